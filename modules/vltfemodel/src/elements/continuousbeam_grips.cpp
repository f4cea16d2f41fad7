// The continuous beam's grips: the reference curve's own (moving through
// the beam), the beam's buttons, a point grip per vertex with the buttons
// beside it, a toggle grip per vertex of an automatic split; the clicks,
// the icons and the grip moves.
#include "vlt_assert/report.h"
#include "core/dialogs.h"
#include "vltbase/hostservices.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/continuousbeam.h"
#include "vltfemodel/linear.h"
#include "vltfemodel/node.h"
#include "vltgeometry/gripdraw.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltgeometry/vectoricondraw.h"
#include "vltmodulekit/guard.h"

#include <boost/bind/bind.hpp>

#include <cmath>

// One switch shared by all beams. It hides or shows only the small buttons beside the vertices;
// the grips on the vertices themselves are made either way.
bool VLT_CPLFEContinuousBeam::s_showButtonsAtGripPoints = true;

using Beam = VLT_CPLFEContinuousBeam;
using DrawType = AcDbGripOperations::DrawType;

namespace {

// A row of buttons from a point along a direction.
struct GripButtonRow {
  // The direction is normalised so that a step along it measures exactly size plus gap. With
  // curViewUnitSize 0.5 and gripSize 5 the size is 5 and the gap 1, so the buttons stand 6 drawing
  // units apart.
  GripButtonRow(const AcGePoint3d& at, const AcGeVector3d& direction, double curViewUnitSize, int gripSize)
      : origin(at), dir(direction.normal()) {
    if (curViewUnitSize > 0.) {
      size = curViewUnitSize * 2 * gripSize;
    } else {
      VLT_REPORT("curViewUnitSize > 0.");
      size = 1;
    }
    // Taken after both branches, so the gap also fits the fallback size of 1.
    gap = 0.2 * size;
  }
  // Returns the current place and moves the origin on for the following call. With size 5 and gap
  // 1 along x, a row from x = 10 gives 10, 16, 22.
  AcGePoint3d next() {
    const AcGePoint3d at = origin;
    origin += (size + gap) * dir;
    return at;
  }
  // The place of the next button, not the start of the row; a caller may shift it before the first
  // next().
  AcGePoint3d origin;
  AcGeVector3d dir;
  double size = 1;
  double gap = 0.2;
};

// Builds a bulleted tip: an empty line adds nothing, and the break goes in front of every line but
// the first, giving "* a", a line break, then "* b".
void appendToolTipLine(std::wstring& tip, const std::wstring& line) {
  if (line.empty()) return;
  if (!tip.empty()) tip += L"\n";
  tip += L"* " + line;
}

// Starts at the middle of the unit square. x and y give a direction only, so (-1, -1) and (-1, 0)
// reach equally far for the same length.
void ray(vlt::VectorIconDraw& d, double x, double y, double length) {
  d.line2d(AcGePoint2d(0.5, 0.5), AcGeVector2d(x, y).normal(), length);
}

void drawToggleButtonsIcon(vlt::VectorIconDraw& d, DrawType) {
  // An open path: six points make five strokes, and the last point is not joined to the first.
  const AcGePoint2d path[] = {{0.8, 0.8}, {0.2, 0.8}, {0.2, 0.2}, {0.8, 0.2}, {0.8, 0.4}, {0.3, 0.4}};
  for (int i = 0; i + 1 < 6; ++i) d.line2d(path[i], path[i + 1]);
}
void drawExplodeIcon(vlt::VectorIconDraw& d, DrawType) {
  // The diagonal rays are longer because 0.55 along a diagonal is about 0.39 on each axis, close
  // to the 0.4 of the straight rays; the tips so lie nearly on a square.
  const double rays[8][3] = {{-1, -1, 0.55}, {-1, 0, 0.4}, {-1, 1, 0.55}, {0, 1, 0.4},
                             {1, 1, 0.55},   {1, 0, 0.4},  {1, -1, 0.55}, {0, -1, 0.4}};
  for (const auto& r : rays) ray(d, r[0], r[1], r[2]);
}
void drawRemoveVertexIcon(vlt::VectorIconDraw& d, DrawType) {
  for (const auto& [x, y] : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, 1}, std::pair{1, -1}}) ray(d, x, y, 0.55);
}
void drawFixPositionIcon(vlt::VectorIconDraw& d, DrawType) {
  ray(d, -1, 0, 0.4);
  d.quad2d(AcGePoint2d(0.5, 0.3), AcGePoint2d(0.7, 0.3), AcGePoint2d(0.7, 0.7), AcGePoint2d(0.5, 0.7));
}
void drawSnapBackIcon(vlt::VectorIconDraw& d, DrawType) {
  ray(d, -1, -1, 0.55);
  const AcGePoint2d c(0.5, 0.5);
  // The 0.2 by 0.4 block of the fix icon turned by 45 degrees: a becomes about (0.14, 0.14) and b
  // about (0.14, -0.14), which puts the first corner, c + b, at about (0.64, 0.36).
  const AcGeVector2d a = AcGeVector2d(0.2, 0).rotateBy(M_PI / 4), b = AcGeVector2d(0, -0.2).rotateBy(M_PI / 4);
  d.quad2d(c + b, c + a + b, c + a - b, c - b);
}

// The custom grip colours with colour 7 as the warm fill.
const vlt::GripColors& autoSplitGripPointColors() {
  // Changed on a copy and made once, so the custom colours used for the other vertices keep their
  // own fill.
  static const vlt::GripColors colours = [] {
    vlt::GripColors c = vlt::getCustomGripPointColors();
    c.fill[static_cast<DrawType>(0)] = 7;
    return c;
  }();
  return colours;
}

// The flags decide both parts of the picture: an automatic split changes the colours, a fixed
// position adds four bars. The bars lie at -0.2 and 1.2, outside the unit square, and so frame the
// grip without covering it.
void drawGripPointIcon(Adesk::UInt32 flags, vlt::VectorIconDraw& d, DrawType type) {
  const bool split = (flags & Beam::Vertex::F_AUTOMATIC_SPLIT) != 0;
  vlt::drawGripPointIcon_GripButton(d, type, split ? autoSplitGripPointColors() : vlt::getCustomGripPointColors());
  if ((flags & Beam::Vertex::F_FIXED) == 0) return;
  d.colourIndex(8);
  d.line2d(AcGePoint2d(-0.2, 0), AcGePoint2d(-0.2, 1));
  d.line2d(AcGePoint2d(1.2, 0), AcGePoint2d(1.2, 1));
  d.line2d(AcGePoint2d(0, -0.2), AcGePoint2d(1, -0.2));
  d.line2d(AcGePoint2d(0, 1.2), AcGePoint2d(1, 1.2));
}

// False also where no system is found for the entity, so callers need no separate test for that.
bool isEditable(const AcDbEntity* entity) {
  vlt::UseSystem system(entity);
  return system && system->editable();
}

// Any answer other than Yes, a failed dialog included, counts as no.
bool asked(const wchar_t* question) { return vlt_messageBox(question, MB_YESNO | MB_ICONQUESTION, 0) == IDYES; }

}  // namespace

// The clicks and moves, with the beam opened by its id.
struct ContinuousBeamGrips {
  // Opens the beam for writing, hands it to fn and closes it again. If the id cannot be opened, or
  // names an object that is no beam, fn is not called and the click does nothing. The reference is
  // good only during fn, so it must not be kept.
  template <class Fn>
  static void withBeam(const AcDbObjectId& id, Fn fn) {
    VLT_DOZTransactionManager tm(acdbHostApplicationServices()->workingDatabase());
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    if (Beam* beam = Beam::cast(object); beam != nullptr) fn(*beam);
    object->close();
  }

  static void toggleButtons(const AcDbObjectId&, AcDbGripData*) {
    Beam::s_showButtonsAtGripPoints = !Beam::s_showButtonsAtGripPoints;
  }
  // Sets the flag alone: the vertex stays where it is, so the elements need no update. The index
  // was bound when the grips were made and is therefore checked against the present vertices.
  static void fixVertex(unsigned index, const AcDbObjectId& id, AcDbGripData*) {
    withBeam(id, [&](Beam& b) {
      if (index < b.m_nodes.size()) b.m_nodes[index].flags |= Beam::Vertex::F_FIXED;
    });
  }
  static void unfixVertex(unsigned index, const AcDbObjectId& id, AcDbGripData*) {
    withBeam(id, [&](Beam& b) {
      if (index >= b.m_nodes.size()) return;
      // The flag has to be gone before the segmentator runs, so that the update sees the vertex as
      // free.
      b.m_nodes[index].flags &= ~static_cast<Adesk::UInt32>(Beam::Vertex::F_FIXED);
      b.updateGeometryFromSegmentator();
    });
  }
  // The argument is a position in the set's order, the same number the vertex holds as its
  // subdivisionIndex. Both the subdivision and its vertex are removed before the segmentator runs
  // on what is left.
  static void removeExplicitSubdivPoint(unsigned subdivision, const AcDbObjectId& id, AcDbGripData*) {
    withBeam(id, [&](Beam& b) {
      if (subdivision >= b.m_fixedSubdivisions.size()) {
        VLT_REPORT("it != elem->m_fixedSubdivisions.end()");
        return;
      }
      b.m_fixedSubdivisions.erase(std::next(b.m_fixedSubdivisions.begin(), subdivision));
      for (std::size_t i = 0; i < b.m_nodes.size(); ++i) {
        const Beam::Vertex& v = b.m_nodes[i];
        // The flag is tested as well as the index, because 0 is also the index of vertices read
        // from records that stored none; without the test, removing subdivision 0 could take an
        // unrelated vertex.
        if (v.subdivisionIndex != subdivision || (v.flags & Beam::Vertex::F_MANUAL_SUBDIVISION) == 0) continue;
        // Must come before the removal: v refers into m_nodes and no longer names this vertex once
        // it is erased. The loop ends right after for the same reason.
        b.removeSelfFromNode(v.node);
        b.removeVertexAt(i);
        break;
      }
      b.updateGeometryFromSegmentator();
    });
  }
  // Takes the beam off the node, drops the vertex with its element, then erases the node itself.
  // The button beside the vertex passes ask as false; the grip on the vertex, which is easily
  // clicked by accident, passes true.
  static void removeFreeAutoSplitNode(bool ask, const AcDbObjectId& node, const AcDbObjectId& id, AcDbGripData*) {
    withBeam(id, [&](Beam& b) {
      if (ask && !asked(L"Do you want to remove the left-over node of an automatic splitting operation?")) return;
      for (std::size_t i = 0; i < b.m_nodes.size(); ++i) {
        if (!(b.m_nodes[i] == node)) continue;
        b.removeSelfFromNode(b.m_nodes[i].node);
        b.removeVertexAt(i);
        VLT_DOZTransactionManager tm(acdbHostApplicationServices()->workingDatabase());
        AcDbObject* object = nullptr;
        if (acdbOpenObject(object, node, AcDb::kForWrite) == Acad::eOk) {
          if (!object->isErased()) object->erase();
          object->close();
        }
        return;
      }
    });
  }
  static void removeReferenceGeometry(const AcDbObjectId& id, AcDbGripData*) {
    // Asked before the beam is opened, so a refusal never opens it for writing.
    if (!asked(L"Do you really want to remove the reference geometry?\n\nNote, that the continuous beam with the "
               L"currently created segments will still be kept intact."))
      return;
    withBeam(id, [](Beam& b) {
      // The segmentator goes together with the curve, since the vertex grips count the beam as
      // driven by its curve only while both exist.
      b.setSegmentator(nullptr);
      b.clearReferenceGeometry();
    });
  }

  // The vertex of the node; a vertex without node by its index (every such
  // vertex has the same null node).
  static void moveVertex(unsigned index, const AcDbObjectId& node, AcDbEntity* entity, const AcDbObjectId& id, void*,
                         const AcGeVector3d& offset) {
    // Leaves before F_FIXED is set below, so a grip picked up and put down in place does not fix
    // the vertex.
    if (offset.isZeroLength()) return;
    Beam* b = Beam::cast(entity);
    if (b == nullptr) {
      VLT_REPORT("elem");
      return;
    }
    if (!isEditable(b)) return;
    b->assertWriteEnabled();
    // Found by node rather than by the bound index, so the right vertex is met even if its
    // position in the list has changed. Vertices of an automatic split are passed over, as they
    // are not to be moved here.
    auto vertex = std::find_if(b->m_nodes.begin(), b->m_nodes.end(), [&](const Beam::Vertex& v) {
      return v == node && (v.flags & Beam::Vertex::F_AUTOMATIC_SPLIT) == 0;
    });
    if (node.isNull()) {
      vertex = index < b->m_nodes.size() ? b->m_nodes.begin() + static_cast<long>(index) : b->m_nodes.end();
      if (vertex != b->m_nodes.end() && (vertex->flags & Beam::Vertex::F_AUTOMATIC_SPLIT) != 0) return;
    }
    if (vertex == b->m_nodes.end()) return;
    vertex->flags |= Beam::Vertex::F_FIXED;
    // The elements hold their own end points and are matched by position, so the old point is
    // needed after the vertex has moved.
    const AcGePoint3d old = vertex->point;
    vertex->point = old + offset;
    auto& beams = b->m_beams;
    bool moved = false;
    // Looks for the element that starts at the old point and takes the one before it along. With
    // elements 0-5, 5-10 and 10-15, moving the vertex at 5 sets the start of the second and the
    // end of the first. For the first element, the last one follows if it ends at the same point,
    // which keeps a closed beam closed.
    for (std::size_t i = 0; i < beams.size() && !moved; ++i) {
      if (!beams[i]->getStartPoint().isEqualTo(old)) continue;
      beams[i]->setStartPoint(vertex->point);
      if (i > 0) {
        beams[i - 1]->setEndPoint(vertex->point);
      } else if (beams.size() > 1 && beams.back()->getEndPoint().isEqualTo(old)) {
        beams.back()->setEndPoint(vertex->point);
      }
      moved = true;
    }
    // The last vertex of an open beam starts no element, so the loop finds nothing and only the
    // end of the last element moves.
    if (!moved && !beams.empty() && beams.back()->getEndPoint().isEqualTo(old)) beams.back()->setEndPoint(vertex->point);
    b->recordGraphicsModified(true);
    Beam::addMovedElement(id);
  }

  // The curve's handlers expect the curve as their entity, while the grips belong to the beam;
  // this passes the curve in its place. A missing segmentator is only reported and the move still
  // runs, but without beam, handler or curve nothing is moved.
  static void moveForwarder(const vlt::GripManager::MoveFn& move, AcDbEntity* entity, const AcDbObjectId& id,
                            void* appData, const AcGeVector3d& offset) {
    Beam* b = Beam::cast(entity);
    if (b == nullptr) VLT_REPORT("elem");
    if (!move) VLT_REPORT("moveHandler");
    if (b != nullptr && b->m_segmentator == nullptr) VLT_REPORT("elem->m_segmentator");
    if (b == nullptr || !move || b->m_refGeometry == nullptr) return;
    move(b->m_refGeometry.get(), id, appData, offset);
  }
};

// Keeps one vertex more than elements. With four vertices and three elements, removing vertex 1
// stretches element 0 to the end of element 1 and erases element 1; vertex 0 takes the first
// element with it, vertex 3 the last. The node is not told, so callers call removeSelfFromNode
// first. An index out of range changes nothing.
void VLT_CPLFEContinuousBeam::removeVertexAt(std::size_t index) {
  if (index >= m_nodes.size()) return;
  m_nodes.erase(m_nodes.begin() + static_cast<long>(index));
  // The element ending at the vertex runs on to the end of the one that
  // started there.
  if (index > 0 && index < m_beams.size()) {
    // The end point is taken over before the erase, which would drop the element it comes from.
    m_beams[index - 1]->setEndPoint(m_beams[index]->getEndPoint());
    m_beams.erase(m_beams.begin() + static_cast<long>(index));
  } else if (index == 0 && !m_beams.empty()) {
    m_beams.pop_front();
  } else if (index == m_beams.size() && !m_beams.empty()) {
    m_beams.pop_back();
  }
}

// Adds the reference curve's grips first, then the beam's two buttons, then the grips of the
// vertices that the curve's grips leave uncovered. A beam that is not editable gets no grips, and
// that is no error.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                            const int gripSize, const AcGeVector3d& curViewDir,
                                                            const int bitflags) const {
  return vlt::kit::shielded(Acad::eOk, [&] {
    if (!isEditable(this)) return Acad::eOk;
    assertReadEnabled();
    using G = ContinuousBeamGrips;
    vlt::GripManager::ScopedCreator creator(objectId(), grips);
    // The stretch of the array that holds the curve's grips; it stays empty without a curve, so
    // that no vertex is then skipped as covered.
    int first = 0, count = 0;
    if (m_refGeometry != nullptr) {
      first = grips.length();
      const unsigned before = creator.getRecentGripsMarker();
      const Acad::ErrorStatus es =
          m_refGeometry->subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
      if (es != Acad::eOk)
        VLT_REPORT("es == Acad::eOk").error("Segmentator and SegmentedCurve should handle 'old' grips.");
      // The markers count the manager's grips of this query, not the
      // array's: the reference curve puts its segments' own grips there too.
      AcDbGripDataPtrArray recent;
      creator.getRecentGrips(recent);
      for (int i = static_cast<int>(before); i < recent.length(); ++i) {
        vlt::GripManager::GripInfo* info = recent[i] != nullptr ? vlt::GripManager::getGripInfo(recent[i]) : nullptr;
        if (info == nullptr) {
          VLT_REPORT("info");
          continue;
        }
        // Binding copies the present handler before the assignment replaces it, so the forwarder
        // still calls the curve's own one.
        info->moveFn = boost::bind(&G::moveForwarder, info->moveFn, boost::placeholders::_1, boost::placeholders::_2,
                                   boost::placeholders::_3, boost::placeholders::_4);
      }
      // Counted before the two buttons are added, so a button that happens to lie on a vertex does
      // not hide the vertex's grip.
      count = grips.length() - first;
      if (es == Acad::eOk) {
        GripButtonRow row(startPoint() + AcGeVector3d(0, 0.5, 0), AcGeVector3d::kXAxis, curViewUnitSize, gripSize);
        creator.createToggleGrip(row.next(), &G::removeReferenceGeometry, &drawExplodeIcon,
                                 L"Explode (remove reference geometry)", {}, {});
        creator.createToggleGrip(row.next(), &G::toggleButtons, &drawToggleButtonsIcon,
                                 L"Toggle buttons at continuous beam segment connection points", {}, {});
        // The third button (no tip, no picture, removing the reference
        // geometry as the first does) is not created.
      }
    }
    // Fixing, releasing and removing a subdivision make sense only while the segmentator can place
    // the vertices on the curve again; otherwise the vertices get plain point grips.
    const bool full = m_segmentator != nullptr && m_refGeometry != nullptr;
    for (unsigned index = 0; index < m_nodes.size(); ++index) {
      const Vertex& v = m_nodes[index];
      int last = first + count;
      if (last > grips.length()) {
        VLT_REPORT("last < grips.length()");
        last = grips.length();
      }
      bool covered = false;
      // A second grip on the same point would compete with the curve's, so the vertex gets neither
      // grip nor buttons.
      for (int g = first; g < last && !covered; ++g)
        covered = grips[g] != nullptr && grips[g]->gripPoint().isEqualTo(v.point);
      if (covered) continue;
      GripButtonRow row(v.point, AcGeVector3d::kXAxis, curViewUnitSize, gripSize);
      // Leaves the vertex's own grip clear: with size 5 and gap 1 the first button stands 7 units
      // from the vertex and the second 13.
      row.origin += (row.size + 2 * row.gap) * row.dir;
      std::wstring tip;
      const vlt::GripManager::IconFn icon = boost::bind(&drawGripPointIcon, v.flags, boost::placeholders::_1,
                                                        boost::placeholders::_2);
      if ((v.flags & Vertex::F_AUTOMATIC_SPLIT) != 0) {
        // True only if this beam is the node's single member. It stays false when the node cannot
        // be opened, so removal is not offered on a guess.
        bool superfluous = false;
        {
          VLT_DOZTransactionManager tm(acdbHostApplicationServices()->workingDatabase());
          AcDbObject* object = nullptr;
          if (acdbOpenObject(object, v.node, AcDb::kForRead) == Acad::eOk) {
            if (const auto* node = VLT_CPLNode::cast(object); node != nullptr) {
              const auto members = node->getConMembersCopy();
              superfluous = members.size() == 1 && *members.begin() == objectId();
            }
            object->close();
          } else {
            VLT_REPORT("n");
          }
        }
        const wchar_t* remove = L"Remove vertex (automatic split result - now superfluous)";
        const AcDbObjectId node = v.node;
        if (superfluous && s_showButtonsAtGripPoints)
          creator.createToggleGrip(row.next(),
                                   boost::bind(&G::removeFreeAutoSplitNode, false, node, boost::placeholders::_1,
                                               boost::placeholders::_2),
                                   &drawRemoveVertexIcon, remove, {}, {});
        if (superfluous) {
          creator.createToggleGrip(v.point,
                                   boost::bind(&G::removeFreeAutoSplitNode, true, node, boost::placeholders::_1,
                                               boost::placeholders::_2),
                                   icon, remove, {}, {});
        } else {
          // The click does nothing on purpose: the grip only shows the vertex and explains in its
          // tip why it stays.
          creator.createToggleGrip(v.point, [](const AcDbObjectId&, AcDbGripData*) {}, icon,
                                   L"Vertex is result of automatic split and the node is still in use by more than "
                                   L"one element.",
                                   {}, {});
        }
        // Vertices of an automatic split end here, so they get no fix button and no movable grip.
        continue;
      }
      if (full) {
        if ((v.flags & Vertex::F_FIXED) != 0) {
          appendToolTipLine(tip, L"Position is fixed");
          // With the buttons hidden, next() is not called either; the tip still tells the state.
          if (s_showButtonsAtGripPoints)
            creator.createToggleGrip(row.next(),
                                     boost::bind(&G::unfixVertex, index, boost::placeholders::_1, boost::placeholders::_2),
                                     &drawSnapBackIcon, L"Snap back to reference geometry", {}, {});
        } else {
          appendToolTipLine(tip, L"Click & move to fix position");
          if (s_showButtonsAtGripPoints)
            creator.createToggleGrip(row.next(),
                                     boost::bind(&G::fixVertex, index, boost::placeholders::_1, boost::placeholders::_2),
                                     &drawFixPositionIcon, L"Fix position", {}, {});
        }
        if ((v.flags & Vertex::F_MANUAL_SUBDIVISION) != 0) {
          appendToolTipLine(tip, L"Position is result of manual subdivision");
          if (s_showButtonsAtGripPoints)
            creator.createToggleGrip(row.next(),
                                     boost::bind(&G::removeExplicitSubdivPoint, v.subdivisionIndex,
                                                 boost::placeholders::_1, boost::placeholders::_2),
                                     &drawRemoveVertexIcon, L"Remove vertex (manual subdivision)", {}, {});
        }
      }
      appendToolTipLine(tip, L"Click, then right-click for options");
      const AcDbObjectId node = v.node;
      // Node and index are both bound, because moveVertex falls back on the index when the node is
      // null.
      creator.createPointGrip(v.point,
                              boost::bind(&G::moveVertex, index, node, boost::placeholders::_1, boost::placeholders::_2,
                                          boost::placeholders::_3, boost::placeholders::_4),
                              icon, tip, {}, {});
    }
    return Acad::eOk;
  });
}

// Sorts the moved grips in two: the manager's own run their handlers through onMove, the others
// are the curve's and go on to it with their indices unchanged. Both ways lead to
// onMovedGripPointsOfReferenceCurve, which fits the elements to the moved curve.
Acad::ErrorStatus VLT_CPLFEContinuousBeam::subMoveGripPointsAt(const AcDbVoidPtrArray& indices,
                                                               const AcGeVector3d& offset, const int bitflags) {
  return vlt::kit::shielded(Acad::eOk, [&] {
    if (!isEditable(this)) return Acad::eOk;
    assertWriteEnabled();
    AcDbVoidPtrArray mine, others;
    vlt::GripManager::instance().filterMyAppData(database(), indices, mine, others);
    vlt::GripManager::instance().onMove(this, mine, offset, [this] { onMovedGripPointsOfReferenceCurve(); });
    if (!others.isEmpty() && m_refGeometry != nullptr && !offset.isZeroLength()) {
      const Acad::ErrorStatus es = m_refGeometry->subMoveGripPointsAt(others, offset, bitflags);
      // The curve refused the move, so the elements are left as they are and its error is passed
      // on.
      if (es != Acad::eOk) return es;
      return onMovedGripPointsOfReferenceCurve();
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLFEContinuousBeam::onMovedGripPointsOfReferenceCurve() {
  assertWriteEnabled();
  // Without a segmentator the elements keep their places, but the beam is still entered as moved
  // below.
  if (m_segmentator != nullptr) updateGeometryFromSegmentator();
  // Tested after the update, which may change the elements; a beam left with none is not entered
  // as moved.
  if (m_beams.empty()) return Acad::eInvalidInput;
  addMovedElement(objectId());
  return Acad::eOk;
}

// The curve is told as well, since its segments' own grips are not the manager's.
void VLT_CPLFEContinuousBeam::subGripStatus(const AcDb::GripStat status) {
  vlt::kit::shieldedVoid([&] {
    vlt::GripManager::instance().onGripStatus(objectId(), status);
    if (m_refGeometry != nullptr) m_refGeometry->subGripStatus(status);
  });
}
