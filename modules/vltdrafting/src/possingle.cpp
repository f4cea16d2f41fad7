// The single positioning symbol: its arrows and their lines from the
// outline, transformation with the mirror rule, grips, stretching, extents
// and intersections.
#include "com/guid.h"
#include "common.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "vltbase/docdata.h"
#include "vltbase/drawqueries.h"
#include "vltbase/gripappdata.h"
#include "poslinear.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/possingle.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <memory>

// Draws a symbol with any number of arrow points, joined to it by lines that begin at the edge of
// its outline. The points live in m_pointAr, and an arrow's place in that array also fixes its
// grip and stretch index. Drawing runs the base first; commonDraw then uses the outline in symbEnt
// and deletes it, so a further draw needs a new one. Moving a grip notes per drawing whether the
// symbol is new, and subTransformBy reads that note to decide whether the arrows move along.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPosSingle, VLT_CPosSymbol, 31, 7, 0, L"VLT_EINZELPOSITIONIERUNG", L"VELTCAD_DBX")

namespace {

// Per drawing: a grip of a new symbol was moved last; its transformations
// leave the arrows.
VLT_CDocData<int> g_newSymbol(0);

// Where the segment first meets the outline; `from` when it does not.
AcGePoint3d lineStart(const AcDbEntity* outline, const AcGePoint3d& from, const AcGePoint3d& to) {
  // Equal points would give a line of no length. Returning `from` also for a missed outline lets
  // callers use the result as a start point without a separate test.
  if (outline == nullptr || from.isEqualTo(to)) return from;
  AcDbLine line(from, to);
  AcGePoint3dArray crossings;
  outline->intersectWith(&line, AcDb::kOnBothOperands, crossings);
  return crossings.isEmpty() ? from : crossings[0];
}

}  // namespace

VLT_CPosSingle::VLT_CPosSingle() : VLT_CPosSymbol(false) {}
VLT_CPosSingle::~VLT_CPosSingle() = default;

// Refuses a point equal, within tolerance, to an existing arrow and returns false, so the list
// gets no duplicates this way.
bool VLT_CPosSingle::addArrow(const AcGePoint3d& point) {
  assertWriteEnabled();
  for (const AcGePoint3d& p : m_pointAr)
    if (p.isEqualTo(point)) return false;
  m_pointAr.append(point);
  return true;
}

void VLT_CPosSingle::removeArrow(int index) {
  assertWriteEnabled();
  VLT_ASSERT(index < m_pointAr.length() && index >= 0);
  if (index < 0 || index >= m_pointAr.length()) return;
  // Later arrows move down by one, so indices and grip numbers taken before the call no longer
  // fit.
  m_pointAr.removeAt(index);
}

void VLT_CPosSingle::put_ArrowPos(int index, const AcGePoint3d& point) {
  assertWriteEnabled();
  VLT_ASSERT(index < m_pointAr.length() && index >= 0);
  if (index < 0 || index >= m_pointAr.length()) return;
  m_pointAr[index] = point;
}

AcGePoint3d VLT_CPosSingle::get_ArrowPos(int iVal) const {
  assertReadEnabled();
  VLT_ASSERT(iVal < m_pointAr.length() && iVal >= 0);
  // An index out of range answers with the symbol's own position, so callers get a usable point
  // but no sign of failure.
  if (iVal < 0 || iVal >= m_pointAr.length()) return get_Position();
  return m_pointAr[iVal];
}

// Finds the arrow whose line passes nearest to the point, within 5 cm in drawing units, or -1.
// With a reach of 0.05 and a line from (0,0) to (10,0), the point (4, 0.03) hits and (4, 0.06)
// does not.
int VLT_CPosSingle::getArrowNumb(const AcGePoint3d& point) const {
  double best = 1e10;
  int found = -1;
  const double reach = vlt_scaleFacFromMeter(0.05, vlt::drafting::workingDatabase());
  for (int i = 0; i < m_pointAr.length(); ++i) {
    const AcGeLineSeg3d segment(get_Position(), m_pointAr[i]);
    const AcGePoint3d c = segment.closestPointTo(point);
    // A nearest point at either end means the pick lies beside or beyond the line and not along
    // it, so that arrow is passed over.
    if (c.isEqualTo(get_Position()) || c.isEqualTo(m_pointAr[i])) continue;
    const double d = c.distanceTo(point);
    if (d < best && d < reach) {
      best = d;
      found = i;
    }
  }
  return found;
}

void VLT_CPosSingle::commonDraw(AcGiCommonDraw* draw, const AcDbObjectId&) {
  try {
    if (m_pointAr.length() > 0) {
      ++m_nMarker;
      draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(get_ColSymbol()));
      draw->subEntityTraits().setSelectionMarker(m_nMarker);
    }
    // The lines start where they leave the outline, seen along the
    // drawing's up direction.
    const AcGeVector3d up = vlt_getSetupZDirFromSetup(vlt::drafting::drawingOf(*this));
    const AcGePlane plane(get_Position(), get_Normal());
    for (const AcGePoint3d& arrow : m_pointAr) {
      AcGePoint3d start = get_Position();
      if (symbEnt != nullptr) {
        // An arrow may lie off the symbol's plane, where its line would miss the flat outline.
        // With a circle of radius 1 at the origin, up along Z and an arrow at (5,0,3), the search
        // runs towards (5,0,0) and finds (1,0,0); the line is then drawn from there to the real
        // arrow.
        const AcGePoint3d projected = arrow.project(plane, up.isZeroLength() ? get_Normal() : up);
        const AcGePoint3d at = lineStart(symbEnt, get_Position(), projected);
        if (!at.isEqualTo(get_Position())) start = at;
      }
      const AcGePoint3d line[] = {start, arrow};
      draw->rawGeometry()->polyline(2, line);
    }
  } catch (...) {
  }
  // Placed after the catch so that the outline is released even when drawing failed; the null
  // keeps it from being used or deleted twice.
  delete symbEnt;
  symbEnt = nullptr;
}

Adesk::Boolean VLT_CPosSingle::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CPosSingle::subViewportDraw(AcGiViewportDraw* vd) {
  try {
    // The base draw comes first; if it throws, the arrows are left out for this viewport.
    VLT_CPosSymbol::subViewportDraw(vd);
    commonDraw(vd, vd->viewportObjectId());
  } catch (...) {
  }
}

void VLT_CPosSingle::saveAs(AcGiWorldDraw* wd, AcDb::SaveType st) {
  vlt::kit::shieldedVoid([&] {
    if (vlt_getSaveProxy() == 0) return;
    VLT_CPosSymbol::saveAs(wd, st);
    commonDraw(wd, AcDbObjectId::kNull);
  });
}

Acad::ErrorStatus VLT_CPosSingle::subGetClassID(GUID* pClsid) const {
  if (pClsid == nullptr) return Acad::eInvalidInput;
  // {B5176367-6A16-40E8-BF5D-C6DABC4B962B}
  *pClsid = GUID{0xB5176367, 0x6A16, 0x40E8, {0xBF, 0x5D, 0xC6, 0xDA, 0xBC, 0x4B, 0x96, 0x2B}};
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosSingle::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                    const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                    AcDbIntArray& geomIds) const {
  return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                            snapPoints, geomIds);
}

Acad::ErrorStatus VLT_CPosSingle::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGePoint3d position = get_Position();
  put_Position(position.transformBy(xform));
  AcDbDatabase* db = vlt::drafting::drawingOf(*this);
  // A reference into the drawing's data, so the assignment below updates the stored note.
  int& newSymbol = g_newSymbol.get(db);
  if (newSymbol == 0) {
    for (AcGePoint3d& arrow : m_pointAr) arrow.transformBy(xform);
  } else {
    // The arrows stay put in this transformation, and the note is renewed: it lasts while the
    // object is new and is cleared by the first transformation that finds it no longer so.
    newSymbol = isNewObject() ? 1 : 0;
  }
  AcGeVector3d x = get_Xdir();
  put_Xdir(x.transformBy(xform));
  // A mirror across a vertical line swaps left and right alignments.
  AcGePoint3d origin;
  AcGeVector3d ax;
  AcGeVector3d ay;
  AcGeVector3d az;
  xform.getCoordSystem(origin, ax, ay, az);
  // In a right-handed system X cross Z is minus Y, so equality with Y means a mirror. Flipping X
  // gives (0,1,0) for both and swaps the alignment; flipping Y also matches, but its Y points down
  // and the text keeps its side. Other alignments are not changed.
  if (ax.crossProduct(az).isEqualTo(ay) && ay.y > 0.0) {
    if (get_TextAlignment() == AcDb::kTextLeft) {
      put_TextAlignment(AcDb::kTextRight);
    } else if (get_TextAlignment() == AcDb::kTextRight) {
      put_TextAlignment(AcDb::kTextLeft);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosSingle::moveGripStretchPointsAt(int index, const AcGeVector3d& offset) {
  // Index 0 moves symbol and arrows, then come the texts if there are any, then the symbol alone,
  // then the arrows from b on. With texts, index 4 is the second arrow.
  const int b = !get_strTxtTop().IsEmpty() || !get_strTxtDown().IsEmpty() ? 3 : 2;
  if (index >= b) {
    if (index - b < m_pointAr.length()) m_pointAr[index - b] += offset;
  } else if (index == 0) {
    put_Position(get_Position() + offset);
    for (AcGePoint3d& arrow : m_pointAr) arrow += offset;
  } else if (index == 1 && b == 3) {
    put_vecTxtTop(get_vecTxtTop() + offset);
    put_vecTxtDown(get_vecTxtDown() + offset);
  } else {
    put_Position(get_Position() + offset);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosSingle::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                   const int gripSize, const AcGeVector3d& curViewDir,
                                                   const int bitflags) const {
  const Acad::ErrorStatus es = VLT_CPosSymbol::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  if (VLT_CPosSymbol2ARX* editor = getProtExt()) {
    // The extension's grips have to come between the base's and the arrows', because
    // moveGripStretchPointsAt counts arrows from the end of the list's fixed part.
    editor->getAdditionalGrips(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
    for (const AcGePoint3d& arrow : m_pointAr) vltAddGripPoint(grips, arrow, 0);
  }
  return es;
}

Acad::ErrorStatus VLT_CPosSingle::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                      const int bitflags) {
  assertWriteEnabled();
  AcDbIntArray indices;
  vltCopyAppData2IntArray(gripAppData, indices);
  // Noted before the move so that transformations following it find the current state. Of several
  // grips only the first is moved.
  g_newSymbol.get(vlt::drafting::drawingOf(*this)) = isNewObject() ? 1 : 0;
  if (indices.length() > 0) moveGripStretchPointsAt(indices[0], offset);
  return AcDbEntity::subMoveGripPointsAt(gripAppData, offset, bitflags);
}

Acad::ErrorStatus VLT_CPosSingle::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  const Acad::ErrorStatus es = VLT_CPosSymbol::subGetStretchPoints(stretchPoints);
  // The position and then the arrows follow the base's points, in the order the move indices
  // expect.
  stretchPoints.append(get_Position());
  for (const AcGePoint3d& arrow : m_pointAr) stretchPoints.append(arrow);
  return es;
}

Acad::ErrorStatus VLT_CPosSingle::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    AcDbIntArray left = indices;
    auto drop = [&](int i) {
      const int at = left.find(i);
      if (at >= 0) left.removeAt(at);
    };
    int s = 1;
    if (!get_strTxtTop().IsEmpty() || !get_strTxtDown().IsEmpty()) {
      // The texts are kept as offsets and follow the symbol, so moving them as well would shift
      // them twice.
      if (left.contains(2) && left.contains(1)) drop(1);
      if (left.contains(0) && left.contains(1)) drop(1);
      s = 2;
    }
    // s is the symbol alone and 0 the symbol with its arrows; both would move it twice. With
    // texts, the selection 0, 1, 2, 3 shrinks to 2 and 3, so symbol and first arrow move once.
    if (left.contains(s) && left.contains(0)) drop(0);
    Acad::ErrorStatus es = Acad::eOk;
    for (int i = left.length() - 1; i >= 0; --i) es = moveGripStretchPointsAt(left[i], offset);
    return es;
  });
}

Acad::ErrorStatus VLT_CPosSingle::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return vlt::drafting::stretchPointExtents(*this, extents);
  });
}

Acad::ErrorStatus VLT_CPosSingle::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                                   Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  Acad::ErrorStatus es = VLT_CPosSymbol::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  if (m_pointAr.isEmpty()) return es;
  // One outline, owned here, serves all the arrows, and without arrows it is not built. The lines
  // run towards the arrow itself, not its projection, and the status returned is the last line's.
  const std::unique_ptr<AcDbEntity> outline = outlineAt(get_Position());
  for (const AcGePoint3d& arrow : m_pointAr) {
    AcDbLine line(lineStart(outline.get(), get_Position(), arrow), arrow);
    es = line.intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  }
  return es;
}

Acad::ErrorStatus VLT_CPosSingle::subExplode(AcDbVoidPtrArray& entitySet) const {
  VLT_CPosSymbol2ARX* editor = getProtExt();
  // Exploding is left to the editor extension; without it the call succeeds and adds nothing to
  // the set.
  return editor != nullptr ? editor->explode(this, entitySet) : Acad::eOk;
}
