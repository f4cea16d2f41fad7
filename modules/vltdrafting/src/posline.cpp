// The line positioning symbol: placing the symbol on its line, the line
// with its arrowheads, transformation, grips, stretching, extents and
// intersections.
#include "com/guid.h"
#include "common.h"
#include "db/dbents.h"
#include "db/dbextents.h"
#include "gi/gidraw.h"
#include "poslinear.h"
#include "vltbase/drawqueries.h"
#include "vltbase/ostream.h"
#include "vltbase/setupaccess.h"
#include "vltdrafting/posline.h"
#include "vltmodulekit/guard.h"

#include <memory>

// Draws an uninterrupted line between two points, with optional arrowheads, and sets the symbol
// beside it so that its outline touches the line. setSymbolPosition works out that place from the
// ends, the distance and the switches; transformation, grip moves and stretching change the ends
// first and then call it. A free symbol keeps a position of its own and only takes over the line's
// direction. Drawing runs the base symbol first and commonDraw after it, for a viewport as well as
// for saved proxy graphics.
ACRX_DXF_DEFINE_MEMBERS(VLT_CPosLine, VLT_CPosSymbol, 31, 7, 0, L"VLT_LINIENPOSITIONIERUNG", L"VELTCAD_DBX")

VLT_CPosLine::VLT_CPosLine() : VLT_CPosSymbol(false) {}
VLT_CPosLine::~VLT_CPosLine() = default;

// ARG sets how a setter takes its value, by value or by reference. The setters only store, so
// setSymbolPosition has to follow a change of the ends, the distance or the move switches.
#define VLT_LINE_ACCESSORS(TYPE, NAME, ARG)              \
  const TYPE& VLT_CPosLine::get_##NAME() const {        \
    assertReadEnabled();                                \
    return m_##NAME;                                    \
  }                                                     \
  void VLT_CPosLine::put_##NAME(ARG value) {            \
    assertWriteEnabled();                               \
    m_##NAME = value;                                   \
  }
VLT_LINE_ACCESSORS(AcGePoint3d, StartPoint, const AcGePoint3d&)
VLT_LINE_ACCESSORS(AcGePoint3d, EndPoint, const AcGePoint3d&)
VLT_LINE_ACCESSORS(double, SymbolDist, double)
VLT_LINE_ACCESSORS(int, bArrow, int)
VLT_LINE_ACCESSORS(int, moveSymbol, int)
VLT_LINE_ACCESSORS(int, moveSymbolFree, const int&)
#undef VLT_LINE_ACCESSORS

void VLT_CPosLine::setSymbolPosition() {
  assertWriteEnabled();
  const AcGeVector3d along = m_EndPoint - m_StartPoint;
  const AcGeVector3d dir = along.isZeroLength() ? along : along.normal();
  // Set before the test for a free symbol, so that its direction still follows the line while its
  // position stays.
  put_Xdir(dir);
  if (m_moveSymbolFree != 0) return;
  const AcGePoint3d anchor = m_moveSymbol != 0 ? m_StartPoint + dir * m_SymbolDist : m_StartPoint + dir * (along.length() / 2.0);
  // The normal crossed with the line's direction points to the left of the line. It is zero for
  // coincident ends, which could not be normalised further down.
  const AcGeVector3d up = get_Normal().crossProduct(dir);
  const std::unique_ptr<AcDbEntity> outline = outlineAt(anchor);
  if (outline == nullptr || up.isZeroLength()) return;
  // The ray upwards, as a segment beyond the outline.
  AcDbExtents box;
  outline->getGeomExtents(box);
  // The ray is not extended when intersected, so it has to reach past the outline by itself. For a
  // circle of radius 2 around the anchor the box diagonal is 5.66 and the corner lies 2.83 away,
  // giving 15.14; the 1.0 keeps the ray from having no length when the box is a point.
  const double reach = 2.0 * box.minPoint().distanceTo(box.maxPoint()) + anchor.distanceTo(box.maxPoint()) + 1.0;
  AcDbLine ray(anchor, anchor + up.normal() * reach);
  AcGePoint3dArray crossings;
  outline->intersectWith(&ray, AcDb::kOnBothOperands, crossings);
  if (crossings.isEmpty()) return;
  // The distance from anchor to edge is how far the symbol has to rise to stand on the line. For a
  // line from (0,0) to (10,0) and a circle of radius 2 at the midpoint, the crossing is (5,2) and
  // the symbol moves there, so the circle touches the line at (5,0).
  put_Position(anchor + up.normal() * anchor.distanceTo(crossings[0]));
}

void VLT_CPosLine::commonDraw(AcGiCommonDraw* draw, const AcDbObjectId& viewportId) {
  assertReadEnabled();
  ++m_nMarker;
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(get_ColSymbol()));
  draw->subEntityTraits().setSelectionMarker(m_nMarker);
  const AcGePoint3d line[] = {m_StartPoint, m_EndPoint};
  draw->rawGeometry()->polyline(2, line);
  // An object in no database yet has no viewport scale, so its arrowheads take a fixed 0.1 m in
  // the working drawing's units; otherwise twice the millimetre scale for this viewport applies.
  double leg = vlt_scaleFacFromMeter(0.1, vlt::drafting::workingDatabase());
  if (database() != nullptr) leg = 2.0 * getmmScale(database(), viewportId);
  if (m_bArrow != 1) return;
  // Both ends get two legs 18 degrees off the line, pointing inwards. With leg 2 on a line from
  // (0,0) to (10,0) they end near (1.90, ±0.62) and (8.10, ±0.62).
  for (const double turn : {vlt::drafting::kPi / 10.0, -vlt::drafting::kPi / 10.0}) {
    AcGeVector3d v = get_Xdir();
    v.rotateBy(turn, get_Normal());
    // The X direction may have come from a transformation as the plain difference of the ends;
    // normalising keeps the legs at the length of leg.
    if (!v.isZeroLength()) v.normalize();
    const AcGePoint3d start[] = {m_StartPoint, m_StartPoint + v * leg};
    const AcGePoint3d end[] = {m_EndPoint, m_EndPoint - v * leg};
    draw->rawGeometry()->polyline(2, start);
    draw->rawGeometry()->polyline(2, end);
  }
}

Adesk::Boolean VLT_CPosLine::subWorldDraw(AcGiWorldDraw*) { return Adesk::kFalse; }

void VLT_CPosLine::subViewportDraw(AcGiViewportDraw* vd) {
  assertReadEnabled();
  VLT_CPosSymbol::subViewportDraw(vd);
  // commonDraw catches nothing itself, so exceptions are stopped here before they reach the host.
  try {
    commonDraw(vd, vd->viewportObjectId());
  } catch (...) {
  }
}

void VLT_CPosLine::saveAs(AcGiWorldDraw* wd, AcDb::SaveType st) {
  vlt::kit::shieldedVoid([&] {
    if (vlt_getSaveProxy() == 0) return;
    VLT_CPosSymbol::saveAs(wd, st);
    commonDraw(wd, AcDbObjectId::kNull);
  });
}

Acad::ErrorStatus VLT_CPosLine::subGetClassID(GUID* pClsid) const {
  if (pClsid == nullptr) return Acad::eInvalidInput;
  // {B5176368-6A16-40E8-BF5D-C6DABC4B962B}
  *pClsid = GUID{0xB5176368, 0x6A16, 0x40E8, {0xBF, 0x5D, 0xC6, 0xDA, 0xBC, 0x4B, 0x96, 0x2B}};
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosLine::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray& geomIds) const {
  return vlt_getOsnapPoints(this, osnapMode, static_cast<int>(gsSelectionMark), pickPoint, lastPoint, viewXform,
                            snapPoints, geomIds);
}

// Moves the ends first, because the direction and the derived position are computed from them.
// Only a free symbol's position goes through the matrix; otherwise it is derived anew, with
// m_SymbolDist kept as stored.
Acad::ErrorStatus VLT_CPosLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  m_StartPoint.transformBy(xform);
  m_EndPoint.transformBy(xform);
  put_Xdir(m_EndPoint - m_StartPoint);
  if (m_moveSymbolFree != 0) {
    AcGePoint3d p = get_Position();
    put_Position(p.transformBy(xform));
  } else {
    setSymbolPosition();
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPosLine::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                 const int gripSize, const AcGeVector3d& curViewDir,
                                                 const int bitflags) const {
  return vlt::drafting::linearGrips(*this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

Acad::ErrorStatus VLT_CPosLine::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                    const int bitflags) {
  assertWriteEnabled();
  AcDbIntArray indices;
  vltCopyAppData2IntArray(gripAppData, indices);
  // Several grips moved at once change nothing here; the index comes from the application data
  // attached to the grip.
  if (indices.length() == 1) moveGripStretchPointsAt(indices[0], offset);
  return AcDbEntity::subMoveGripPointsAt(gripAppData, offset, bitflags);
}

Acad::ErrorStatus VLT_CPosLine::moveGripStretchPointsAt(int index, const AcGeVector3d& offset) {
  return vlt::drafting::linearMoveGrip(*this, index, offset);
}

Acad::ErrorStatus VLT_CPosLine::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::drafting::linearStretchPoints(*this, stretchPoints);
}

Acad::ErrorStatus VLT_CPosLine::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  return vlt::drafting::linearMoveStretch(*this, indices, offset);
}

Acad::ErrorStatus VLT_CPosLine::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // The extents are those of the stretch points, so a change to which points can be stretched
    // also changes the extents.
    return vlt::drafting::stretchPointExtents(*this, extents);
  });
}

Acad::ErrorStatus VLT_CPosLine::subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                                 Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const {
  VLT_CPosSymbol::subIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
  // The line is tested at full length, as it is drawn, with no gap at the outline. Arrowheads are
  // not tested, and the status returned is the line's.
  AcDbLine line(m_StartPoint, m_EndPoint);
  return line.intersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

// Reads the members directly, without the getters' check that the object is open for read.
VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CPosLine& line) {
  stream << L"\n" << L"StartPoint" << L":     " << line.m_StartPoint;
  stream << L"\n" << L"EndPoint" << L":       " << line.m_EndPoint;
  stream << L"\n" << L"Symboldist" << L":     " << line.m_SymbolDist;
  stream << L"\n" << L"MoveSymbolFree" << L": " << line.m_moveSymbolFree;
  stream << L"\n" << L"MoveSymbol" << L":     " << line.m_moveSymbol;
  stream << L"\n" << L"--------------------------------------------------";
  return stream;
}
