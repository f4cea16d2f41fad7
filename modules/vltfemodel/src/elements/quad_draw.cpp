// The quad element's display (its outline, or the shaded box of its
// thickness, with its local axes and their labels), its explode (the box's
// twelve edges, or a plain face through the node points) and the grips on
// its edges, those of host lines along them.
#include "db/dbents.h"
#include "db/dbgrip.h"
#include "ge/line3d.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vlt_assert/report.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/fefunctions.h"
#include "vltfemodel/quad.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/guard.h"

#include <vector>

namespace {

// Slot numbers in the visual settings. The kQuadShow and kShow values go to getSwitch, kQuadColour
// to getColour and kQuadAxisSize to getSize, so a number has a meaning only together with its
// getter.
constexpr unsigned kQuadShowStructure = 0;
constexpr unsigned kQuadShowAxes = 1;
constexpr unsigned kQuadShowMarkedAxes = 5;
constexpr unsigned kShowQuads = 26;
constexpr unsigned kShowQuadAxes = 68;
constexpr unsigned kQuadColour = 55;
constexpr unsigned kQuadAxisSize = 6;

// Reports a failed status and returns, so the caller carries on either way.
void reportQuadStatus(Acad::ErrorStatus es) {
  if (es != Acad::eOk) VLT_REPORT("acadErrorStatusText(stat)").addValue(static_cast<long>(es), "stat");
}

// The two switches are tested differently: slot 26 counts as on for any value but 0, slot 0 only
// for exactly 1. A 2 is therefore on in the first and off in the second.
bool quadsShown(const vlt::settings::Settings& settings) {
  return settings.getSwitch(kShowQuads) != 0 && settings.getSwitch(kQuadShowStructure) == 1;
}

// Edge i runs from corner i to nextCorner(i); after corner 3 the count wraps to 0, which closes
// the outline.
int nextCorner(int i) { return (i + 1) % VLT_CPLQuad::kCorners; }

}  // namespace

// Slot 1 is the master switch. Under it, slot 68 shows the axes of every quad, while slot 5 shows
// them only for quads whose own coordinate-system flag is set.
bool VLT_CPLQuad::localAxesShown(const vlt::System& system) const {
  const vlt::settings::Settings& settings = system.visSettings();
  if (settings.getSwitch(kQuadShowAxes) != 1) return false;
  return settings.getSwitch(kShowQuadAxes) == 1 ||
         (settings.getSwitch(kQuadShowMarkedAxes) == 1 && const_cast<VLT_CPLQuad*>(this)->showCoordinateSystem());
}

// Fills box[0..3] with one face and box[4..7] with the opposite one; box[i] and box[i + 4] belong
// to the same corner. Each corner uses its own thickness, so the faces need not be parallel. With
// normal (0,0,1), a corner at z = 0 and t = 0.2, centric gives z -0.1 and 0.1, below gives 0 and
// -0.2, above gives 0 and 0.2. The answer is false when the eccentricity has no case in the
// switch.
bool VLT_CPLQuad::thicknessBox(const vlt::System& system, std::array<AcGePoint3d, 2 * kCorners>& box,
                               bool unknownAsCentric) const {
  const auto v = vertices();
  bool known = true;
  // This range test relies on kCentric being the lowest and kAbove the highest eccentricity value;
  // a new value must keep that order.
  const bool centric = unknownAsCentric && (m_excentricity < kCentric || m_excentricity > kAbove);
  for (int i = 0; i < kCorners; ++i) {
    const auto c = static_cast<std::size_t>(i);
    const double t = system.converter().fromAdb(m_nodes[c].thickness);
    AcGePoint3d& a = box[c];
    AcGePoint3d& b = box[c + kCorners];
    switch (centric ? kCentric : m_excentricity) {
      case kCentric:
        a = v[c] - (t / 2) * m_normal;
        b = v[c] + (t / 2) * m_normal;
        break;
      case kBelow:
        a = v[c];
        b = v[c] - t * m_normal;
        break;
      case kAbove:
        a = v[c];
        b = v[c] + t * m_normal;
        break;
      default:
        // The eccentricity is the same for all corners, so an unknown one puts all eight points at
        // the origin. The box is then defined but has no extent, and the caller must look at the
        // answer.
        a = b = AcGePoint3d::kOrigin;
        known = false;
        break;
    }
  }
  return known;
}

// The y axis is normal cross x, which gives a right-handed system: normal (0,0,1) and x (1,0,0)
// yield y (0,1,0). Only x is normalised here; the normal is used as stored.
void VLT_CPLQuad::drawLocalCoordinateSystem(vlt::AcadWorldDraw& draw, const vlt::System& system) const {
  const AcGeVector3d x = m_localXAxis.normal();
  vlt::drawCoordinateSystem(draw, getMiddlePoint(), x, m_normal.crossProduct(x), m_normal,
                            system.visSettings().getSize(kQuadAxisSize));
}

// Must derive the axes exactly as drawLocalCoordinateSystem does, or the labels leave their
// arrows. The last argument follows the axis size: 10 gives 2.
void VLT_CPLQuad::drawLocalCoordinateSystemText(vlt::AcadViewportDraw& draw, const vlt::System& system) const {
  const AcGeVector3d x = m_localXAxis.normal();
  const double size = system.visSettings().getSize(kQuadAxisSize);
  vlt::drawCoordinateSystemText(draw, getMiddlePoint(), x, m_normal.crossProduct(x), m_normal, size, 0.2 * size);
}

// The answer steers the host: kTrue ends the drawing, kFalse makes it call subViewportDraw for
// each viewport. Hidden quads therefore answer kTrue, and the outline or box, which depends on the
// shade mode, is left to the viewport pass.
Adesk::Boolean VLT_CPLQuad::subWorldDraw(AcGiWorldDraw* draw) {
  return vlt::kit::shielded(Adesk::kTrue, [&]() -> Adesk::Boolean {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system || !quadsShown(system->visSettings())) return Adesk::kTrue;
    vlt::AcadWorldDraw wrapper(*draw, *this);
    wrapper.color(system->visSettings().getColour(kQuadColour));
    if (localAxesShown(*system)) drawLocalCoordinateSystem(wrapper, *system);
    // With an extension present, its answer decides whether the viewport pass follows.
    if (ms_pProtExt != nullptr) return ms_pProtExt->worldDraw(this, draw);
    return Adesk::kFalse;
  });
}

// Takes the common draw interface so that both subViewportDraw and the proxy graphics in saveAs
// can use it. An orthotropic quad stays an outline even in shade mode 1.
void VLT_CPLQuad::drawFace(AcGiCommonDraw& draw, const vlt::System& system) const {
  vlt::AcadCommonDraw wrapper(draw, *const_cast<VLT_CPLQuad*>(this));
  wrapper.color(system.visSettings().getColour(kQuadColour));
  if (m_orthotropicElement == 1 || vlt::getShadeMode(database()) != 1) {
    // The outline: an edge on the line of one drawn before is left out; an
    // edge of no length (a triangle's) lies on any line.
    const auto v = vertices();
    std::vector<AcGeLine3d> drawn;
    for (int i = 0; i < kCorners; ++i) {
      const AcGePoint3d& from = v[static_cast<std::size_t>(i)];
      const AcGePoint3d& to = v[static_cast<std::size_t>(nextCorner(i))];
      // Equal points give a line no direction, so they are skipped before the line is built. A
      // triangle with corner 3 on corner 2 draws the edges 0-1, 1-2 and 3-0.
      if (from.isEqualTo(to)) continue;
      const AcGeLine3d line(from, to);
      bool seen = false;
      for (const AcGeLine3d& other : drawn) seen = seen || other.isEqualTo(line);
      if (seen) continue;
      drawn.push_back(line);
      wrapper.line(from, to);
    }
    return;
  }
  // The box: the first face and the four sides, then the sixth face.
  std::array<AcGePoint3d, 2 * kCorners> box;
  // The answer can be ignored because true makes an eccentricity outside the range count as
  // centric.
  thicknessBox(system, box, true);
  draw.subEntityTraits().setFillType(kAcGiFillAlways);
  // Each face is a corner count followed by its indices, so five faces of four corners take 5 * 5
  // = 25 entries, the length passed to shell. Changing a face means changing that length too.
  static const Adesk::Int32 kFaces[] = {4, 0, 1, 2, 3, 4, 1, 5, 6, 2, 4, 2, 6, 7, 3, 4, 3, 7, 4, 0, 4, 0, 4, 5, 1};
  draw.geometry().shell(8, box.data(), 25, kFaces);
  // The order 5, 4, 7, 6 runs round the box the opposite way to the first face's 0, 1, 2, 3, so
  // the two opposite faces have opposite winding.
  const AcGePoint3d top[] = {box[5], box[4], box[7], box[6]};
  static const Adesk::Int32 kTop[] = {4, 0, 1, 2, 3};
  draw.geometry().shell(4, top, 5, kTop);
}

void VLT_CPLQuad::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    vlt::UseSystem system(this);
    if (!system || !quadsShown(system->visSettings())) return;
    drawFace(*draw, *system);
    // Labels wait until the quad is no longer a new object; the axes in subWorldDraw have no such
    // condition.
    if (!isNewObject() && localAxesShown(*system)) {
      vlt::AcadViewportDraw wrapper(*draw, *this);
      wrapper.color(system->visSettings().getColour(kQuadColour));
      drawLocalCoordinateSystemText(wrapper, *system);
    }
    if (ms_pProtExt != nullptr) {
      ms_pProtExt->viewportDraw(this, draw);
    } else {
      AcDbFace::subViewportDraw(draw);
    }
  });
}

// The proxy graphics: the world drawing and, when it leaves the rest to the
// viewport drawing, the outline or box of that drawing.
void VLT_CPLQuad::saveAs(AcGiWorldDraw* draw, AcDb::SaveType) {
  vlt::kit::shieldedVoid([&] {
    // A true answer means the world drawing was complete or the quads are hidden, so nothing may
    // be added.
    if (worldDraw(draw)) return;
    vlt::UseSystem system(this);
    if (system && quadsShown(system->visSettings())) drawFace(*draw, *system);
  });
}

// The new entities are handed over through the set, and the caller becomes their owner. An
// extension must be present, although none of its methods is called here.
Acad::ErrorStatus VLT_CPLQuad::subExplode(AcDbVoidPtrArray& entitySet) const {
  if (ms_pProtExt == nullptr) return Acad::eInvalidInput;
  if (ms_explodeMode.get(database()) == kExplodeToFace) {
    AcGePoint3d p[kCorners];
    for (int i = 0; i < kCorners; ++i)
      reportQuadStatus(VLT_FE::getNodePoint(m_nodes[static_cast<std::size_t>(i)].nodeId, p[i]));
    // The four flags make all edges of the face visible.
    entitySet.append(new AcDbFace(p[0], p[1], p[2], p[3], true, true, true, true));
    return Acad::eOk;
  }
  vlt::UseSystem system(this);
  if (!system) {
    VLT_REPORT("system");
    return Acad::eInvalidInput;
  }
  std::array<AcGePoint3d, 2 * kCorners> box;
  // Passing false keeps an unknown eccentricity from being taken as centric, so it is reported
  // here, unlike in drawFace.
  if (!thicknessBox(*system, box, false)) VLT_REPORT("0");
  const AcGePoint3d* a = box.data();
  const AcGePoint3d* b = box.data() + kCorners;
  // Four edges of the first face, four of the opposite one and the four joining a[i] to b[i].
  const std::pair<AcGePoint3d, AcGePoint3d> edges[] = {
      {a[0], a[1]}, {a[1], a[2]}, {a[2], a[3]}, {a[3], a[0]}, {a[0], b[0]}, {b[0], b[1]},
      {b[1], a[1]}, {b[1], b[2]}, {a[2], b[2]}, {b[2], b[3]}, {a[3], b[3]}, {b[3], b[0]},
  };
  for (const auto& [from, to] : edges) entitySet.append(new AcDbLine(from, to));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLQuad::subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize,
                                                const int gripSize, const AcGeVector3d& viewDir,
                                                const int bitflags) const {
  assertReadEnabled();
  // The list is rebuilt on each call, and cleared before the extension check so that no grips of
  // an earlier call remain.
  m_gripEdges.clear();
  if (ms_pProtExt == nullptr) return Acad::eNotImplementedYet;
  const auto v = vertices();
  bool any = false;
  for (int c = 0; c < kCorners; ++c) {
    const auto edge = static_cast<std::size_t>(c);
    // append stands left of the ||, so it runs for each edge even after one has succeeded. The
    // edge number is stored as the grip's segment, which subMoveGripPointsAt turns back into two
    // corners.
    any = m_gripEdges.append(edge, v[edge], v[static_cast<std::size_t>(nextCorner(c))], grips, viewUnitSize, gripSize,
                             viewDir, bitflags) ||
          any;
  }
  return any ? Acad::eOk : Acad::eNotImplementedYet;
}

Acad::ErrorStatus VLT_CPLQuad::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& modes,
                                                AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (ms_pProtExt == nullptr) return Acad::eNotImplementedYet;
  // Calls the AcDbEntity version directly, passing over any grip handling of AcDbFace.
  return AcDbEntity::subGetGripPoints(points, modes, geomIds);
}

// Depends on the grips collected by the last subGetGripPoints call. Only the first entry of
// gripAppData is used; an empty array or a zero offset succeeds without a change.
Acad::ErrorStatus VLT_CPLQuad::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   const int bitflags) {
  assertWriteEnabled();
  if (ms_pProtExt == nullptr || m_gripEdges.empty()) return Acad::eNotImplementedYet;
  if (gripAppData.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  const vlt::fe::SegmentGrips::Grip* grip = m_gripEdges.find(gripAppData[0]);
  if (grip == nullptr || grip->segment >= static_cast<std::size_t>(kCorners)) {
    VLT_REPORT("0");
    return Acad::eNotImplementedYet;
  }
  const int c = static_cast<int>(grip->segment);
  // For segment 3 this is corner 0, so the closing edge moves corners 3 and 0.
  const int d = nextCorner(c);
  const auto v = vertices();
  AcGePoint3d start = v[static_cast<std::size_t>(c)];
  AcGePoint3d end = v[static_cast<std::size_t>(d)];
  // move works on copies of the two corners, and they are written back only when it succeeds;
  // otherwise the quad keeps its shape.
  if (vlt::fe::SegmentGrips::move(*grip, start, end, offset, bitflags) == Acad::eOk) {
    setVertexAt(static_cast<Adesk::UInt16>(c), start);
    setVertexAt(static_cast<Adesk::UInt16>(d), end);
    addMovedElement(objectId());
  }
  return Acad::eOk;
}
