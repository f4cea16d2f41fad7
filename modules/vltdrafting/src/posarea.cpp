// The area positioning symbol: its place on the distribution line, the line
// cut at the outline, the load arrows, transformation and intersections;
// grips and stretching as the line symbol's.
#include "com/guid.h"
#include "common.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "gi/gidraw.h"
#include "outlinecrossing.h"
#include "poslinear.h"
#include "vltbase/drawqueries.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/posarea.h"
#include "vltmodulekit/guard.h"

#include <memory>
#include <optional>

// Draws a symbol on the stretch between two points, leaving a gap where the line passes through
// the symbol's outline, and load arrows that start at that outline. The end points, the distance
// and the two switches are the stored input. setSymbolPosition derives position and X direction
// from them and has to run after they change, since the setters only store. A viewport draw runs
// the base draw first and then commonDraw, which cuts the line with the outline held in symbEnt.
// Grips and stretching go through the templates shared with the line symbol, which come back to
// setSymbolPosition.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPosArea, VLT_CPosSymbol, 31, 7, 0, L"VLT_FLAECHENPOSITIONIERUNG", L"VELTCAD_DBX")

VLT_CPosArea::VLT_CPosArea() : VLT_CPosSymbol(true) {}
VLT_CPosArea::~VLT_CPosArea() = default;

// The getters hand out references into the object, so they hold only while it lives and need it
// open for read. The setters need it open for write and do not move the symbol.
#define VLT_AREA_ACCESSORS(TYPE, NAME)                \
  const TYPE& VLT_CPosArea::get_##NAME() const {     \
    assertReadEnabled();                             \
    return m_##NAME;                                 \
  }                                                  \
  void VLT_CPosArea::put_##NAME(const TYPE& value) { \
    assertWriteEnabled();                            \
    m_##NAME = value;                                \
  }
VLT_AREA_ACCESSORS(AcGePoint3d, StartPoint)
VLT_AREA_ACCESSORS(AcGePoint3d, EndPoint)
VLT_AREA_ACCESSORS(double, SymbolDist)
VLT_AREA_ACCESSORS(int, moveSymbol)
VLT_AREA_ACCESSORS(int, moveSymbolFree)
VLT_AREA_ACCESSORS(AcGeVector3d, LoadXdir)
VLT_AREA_ACCESSORS(AcGeVector3d, LoadYdir)
VLT_AREA_ACCESSORS(int, Load_N)
VLT_AREA_ACCESSORS(int, Load_W)
VLT_AREA_ACCESSORS(int, Load_S)
VLT_AREA_ACCESSORS(int, Load_E)
#undef VLT_AREA_ACCESSORS

void VLT_CPosArea::setSymbolPosition() {
  // Puts the symbol at m_SymbolDist from the start when m_moveSymbol is set, otherwise at the
  // midpoint: from (0,0) to (10,0) with distance 3 it lands on (3,0) or (5,0). The distance is not
  // limited to the line's length. A free symbol keeps its position and its X direction here.
  assertWriteEnabled();
  if (m_moveSymbolFree != 0) return;
  const AcGeVector3d along = m_EndPoint - m_StartPoint;
  // Coincident ends have no direction to normalise, so the zero vector is kept and the symbol
  // lands on the start point.
  const AcGeVector3d dir = along.isZeroLength() ? along : along.normal();
  put_Xdir(dir);
  put_Position(m_moveSymbol != 0 ? m_StartPoint + dir * m_SymbolDist : m_StartPoint + along * 0.5);
}

void VLT_CPosArea::commonDraw(AcGiCommonDraw* draw, const AcDbObjectId&) {
  try {
    AcGiSubEntityTraits& traits = draw->subEntityTraits();
    // A marker of their own lets the two line halves be told apart from other parts of the symbol
    // when picked.
    ++m_nMarker;
    traits.setColor(static_cast<Adesk::UInt16>(get_ColSymbol()));
    traits.setSelectionMarker(m_nMarker);
    // With neither shape nor label there is nothing to leave a gap for, so the line runs through.
    // A true value also implies that symbEnt is set, which the uses of outline below depend on.
    const bool cut = !(get_Shape() == VLTCPositioningStyle::kNone && get_strLabel().IsEmpty()) && symbEnt != nullptr;
    // One object answers both halves and up to four arrows, so a circle's arc is fetched once. It
    // refers to *symbEnt, which has to outlive it.
    const std::optional<vlt::drafting::OutlineCrossings> outline =
        symbEnt != nullptr ? std::optional<vlt::drafting::OutlineCrossings>(std::in_place, *symbEnt) : std::nullopt;
    // The crossing is searched from the symbol outwards. With ends (0,0) and (10,0) and a circle
    // of radius 1 at (5,0), the halves stop at (4,0) and (6,0). If nothing is met, first() leaves
    // firstEnd alone and this half runs on to the far end.
    AcGePoint3d firstEnd = m_EndPoint;
    if (cut) outline->first(get_Position(), m_StartPoint, firstEnd);
    const AcGePoint3d first[] = {m_StartPoint, firstEnd};
    draw->rawGeometry()->polyline(2, first);
    // The second half is drawn up to the outline, not when it does not
    // meet it.
    AcGePoint3d secondEnd = m_StartPoint;
    if (!cut || outline->first(get_Position(), m_EndPoint, secondEnd)) {
      const AcGePoint3d second[] = {m_EndPoint, secondEnd};
      draw->rawGeometry()->polyline(2, second);
    }
    if (m_Load_N != 0 || m_Load_W != 0 || m_Load_S != 0 || m_Load_E != 0) {
      ++m_nMarker;
      traits.setColor(static_cast<Adesk::UInt16>(get_ColSymbol()));
      traits.setSelectionMarker(m_nMarker);
      if (outline.has_value()) {
        // The arrows look for the outline along a hundred metres.
        const double reach = vlt_scaleFacFromMeter(100.0, vlt::drafting::drawingOf(*this));
        // North and south are plus and minus the load Y direction, east and west plus and minus
        // the load X direction, so the arrows turn with the symbol and not with the drawing's
        // axes.
        if (m_Load_N != 0) drawLoadArrow(*outline, m_LoadYdir, reach, draw);
        if (m_Load_W != 0) drawLoadArrow(*outline, -m_LoadXdir, reach, draw);
        if (m_Load_S != 0) drawLoadArrow(*outline, -m_LoadYdir, reach, draw);
        if (m_Load_E != 0) drawLoadArrow(*outline, m_LoadXdir, reach, draw);
      }
    }
  } catch (...) {
  }
}

// Starts the arrow where the ray from the symbol leaves the outline and draws nothing if it meets
// none within reach. The direction is not normalised, so the lengths hold for a unit vector. With
// scale 1, a circle of radius 5 at the origin and direction (1,0), the shaft runs from (5,0) to
// (8,0) and the legs end near (6.10, ±0.62).
void VLT_CPosArea::drawLoadArrow(const vlt::drafting::OutlineCrossings& outline, const AcGeVector3d& direction,
                                 double reach, AcGiCommonDraw* draw) {
  const double s = m_mmScale;
  AcGePoint3d at;
  if (!outline.first(get_Position(), get_Position() + direction * reach, at)) return;
  const AcGePoint3d tip = at + direction * (3.0 * s);
  const AcGePoint3d shaft[] = {at, tip};
  draw->rawGeometry()->polyline(2, shaft);
  for (const double turn : {vlt::drafting::kPi / 10.0, -vlt::drafting::kPi / 10.0}) {
    AcGeVector3d v = direction;
    // Turning by 18 degrees about the symbol's normal keeps the legs in its plane; v is a copy
    // because rotateBy changes the vector in place.
    v.rotateBy(turn, get_Normal());
    const AcGePoint3d leg[] = {tip, tip - v * (2.0 * s)};
    draw->rawGeometry()->polyline(2, leg);
  }
}

// Returning false makes the host call the viewport draw for the viewports, where the real drawing
// is done.
Adesk::Boolean VLT_CPosArea::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CPosArea::subViewportDraw(AcGiViewportDraw* vd) {
  assertReadEnabled();
  VLT_CPosSymbol::subViewportDraw(vd);
  commonDraw(vd, vd->viewportObjectId());
}

// Writes stand-alone graphics only when the proxy setting is on. There is no viewport here, hence
// the null id.
void VLT_CPosArea::saveAs(AcGiWorldDraw* wd, AcDb::SaveType st) {
  vlt::kit::shieldedVoid([&] {
    if (vlt_getSaveProxy() == 0) return;
    VLT_CPosSymbol::saveAs(wd, st);
    commonDraw(wd, AcDbObjectId::kNull);
  });
}

Acad::ErrorStatus VLT_CPosArea::subGetClassID(GUID* pClsid) const {
  if (pClsid == nullptr) return Acad::eInvalidInput;
  // {B5176369-6A16-40E8-BF5D-C6DABC4B962B}
  *pClsid = GUID{0xB5176369, 0x6A16, 0x40E8, {0xBF, 0x5D, 0xC6, 0xDA, 0xBC, 0x4B, 0x96, 0x2B}};
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosArea::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray& geomIds) const {
  return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                            snapPoints, geomIds);
}

Acad::ErrorStatus VLT_CPosArea::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_StartPoint.transformBy(xform);
  m_EndPoint.transformBy(xform);
  // Needed for a free symbol, whose direction setSymbolPosition leaves alone; for the others that
  // call replaces it with the unit vector.
  put_Xdir(m_EndPoint - m_StartPoint);
  if (m_moveSymbolFree != 0) {
    AcGePoint3d p = get_Position();
    put_Position(p.transformBy(xform));
  } else {
    setSymbolPosition();
  }
  // Vectors take the matrix's rotation and scale but not its translation, so a plain move leaves
  // the load directions as they are.
  m_LoadYdir.transformBy(xform);
  m_LoadXdir.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosArea::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                 const int gripSize, const AcGeVector3d& curViewDir,
                                                 const int bitflags) const {
  return vlt::drafting::linearGrips(*this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

Acad::ErrorStatus VLT_CPosArea::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                    const int bitflags) {
  assertWriteEnabled();
  AcDbIntArray indices;
  vltCopyAppData2IntArray(gripAppData, indices);
  // Only a single grip is acted on here. The status returned is AcDbEntity's, not that of the
  // move.
  if (indices.length() == 1) moveGripStretchPointsAt(indices[0], offset);
  return AcDbEntity::subMoveGripPointsAt(gripAppData, offset, bitflags);
}

Acad::ErrorStatus VLT_CPosArea::moveGripStretchPointsAt(int index, const AcGeVector3d& offset) {
  // With texts the indices are 0 line, 1 texts, 2 start, 3 end, 4 symbol; without texts the last
  // three move down by one. The order in which linearGrips adds the grips has to agree.
  return vlt::drafting::linearMoveGrip(*this, index, offset);
}

Acad::ErrorStatus VLT_CPosArea::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::drafting::linearStretchPoints(*this, stretchPoints);
}

Acad::ErrorStatus VLT_CPosArea::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // Selecting all the points moves the whole line; otherwise one grip moves. Without texts,
  // indices 1 and 2 together move only the end, because 2 is tried before 1.
  return vlt::drafting::linearMoveStretch(*this, indices, offset);
}

Acad::ErrorStatus VLT_CPosArea::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    return vlt::drafting::stretchPointExtents(*this, extents);
  });
}

Acad::ErrorStatus VLT_CPosArea::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                                 Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  VLT_CPosSymbol::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  // A fresh outline is built and owned here, since symbEnt serves the drawing. It is declared
  // before crossings, which refers to it, and so is destroyed after it.
  const std::unique_ptr<AcDbEntity> outline = outlineAt(get_Position());
  const std::optional<vlt::drafting::OutlineCrossings> crossings =
      outline != nullptr ? std::optional<vlt::drafting::OutlineCrossings>(std::in_place, *outline) : std::nullopt;
  AcGePoint3d firstEnd = m_EndPoint;
  if (crossings.has_value()) crossings->first(get_Position(), m_StartPoint, firstEnd);
  AcDbLine first(m_StartPoint, firstEnd);
  first.intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  // If the second half misses the outline it ends where the first one did; without an outline both
  // lines span the full length. Results of the base and both lines collect in the same array.
  AcGePoint3d secondEnd = outline != nullptr ? firstEnd : m_StartPoint;
  if (crossings.has_value()) crossings->first(get_Position(), m_EndPoint, secondEnd);
  AcDbLine second(m_EndPoint, secondEnd);
  return second.intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}
