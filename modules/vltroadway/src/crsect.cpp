// The cross section at a station: construction, accessors, the import of a
// section point, its drawing and the host's editing through the editor
// application's extension.
#include "vltroadway/crsect.h"

#include "drawnqueries.h"
#include "db/dbunits.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "ge/matrix3d.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/sscale.h"
#include "vltmodulekit/guard.h"

#include <cmath>

// The DXF name ties stored objects to this class, so changing it would cut off existing drawings.
// The application name must stay the one the module is registered under for loading, as the sample
// does.
ACRX_DXF_DEFINE_MEMBERS(VLT_CV164CrSect, AcDbEntity, 31, 7, 0, L"VLT_V_164CROSSSECTION", L"DORUZODO_DEZ");

// One extension serves all sections. While it is null, each editing override below gives its own
// fallback: erasing and transforming are refused, the others report eOk or do nothing.
VLT_CV164CrSect_PE_Impl* VLT_CV164CrSect::ms_pProtExt = nullptr;

using vlt::kit::kCaughtException;
using vlt::kit::shielded;

VLT_CV164CrSect::VLT_CV164CrSect() = default;

// The section has no place yet: insertion point and normal keep their defaults until
// setPointInsert and setCsecNormal supply them.
VLT_CV164CrSect::VLT_CV164CrSect(VLT_CV164StCrSect* stcs, double crossFallLeft, double crossFallRight)
    : m_dCrossFallLeft(crossFallLeft), m_dCrossFallRight(crossFallRight), m_pStcs(stcs) {}

// Takes the place but no outline, so nothing is drawn until setPolylines has been called.
VLT_CV164CrSect::VLT_CV164CrSect(const AcGePoint3d& insert, const AcGeVector3d& normal, double crossFallLeft,
                                 double crossFallRight, const AcDbObjectId& regionId, const AcDbObjectId& axisId,
                                 double angle2Axis)
    : m_ptInsert(insert),
      m_vecNormal(normal),
      m_dCrossFallLeft(crossFallLeft),
      m_dCrossFallRight(crossFallRight),
      m_dAngle2Axis(angle2Axis),
      m_idRegion(regionId),
      m_idAxis(axisId) {}

VLT_CV164CrSect::~VLT_CV164CrSect() = default;

AcGePoint3d VLT_CV164CrSect::getPointInsert() const {
  assertReadEnabled();
  return m_ptInsert;
}

AcGeVector3d VLT_CV164CrSect::getCsecNormal() const {
  assertReadEnabled();
  return m_vecNormal;
}

double VLT_CV164CrSect::getCrossFallLeft() const {
  assertReadEnabled();
  return m_dCrossFallLeft;
}

double VLT_CV164CrSect::getCrossFallRight() const {
  assertReadEnabled();
  return m_dCrossFallRight;
}

double VLT_CV164CrSect::getAngle2Axis() const {
  assertReadEnabled();
  return m_dAngle2Axis;
}

AcDbObjectId VLT_CV164CrSect::getRegionId() const {
  assertReadEnabled();
  return m_idRegion;
}

// assertWriteEnabled must come before the change in each setter: it checks that the object is open
// for write and has the old state recorded for undo.
void VLT_CV164CrSect::setRegionID(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  m_idRegion = id;
}

AcDbObjectId VLT_CV164CrSect::getAssAxisId() const {
  assertReadEnabled();
  return m_idAxis;
}

void VLT_CV164CrSect::setAxisId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  m_idAxis = id;
}

double VLT_CV164CrSect::getNmRelationView() const {
  assertReadEnabled();
  return m_dNmRelationView;
}

void VLT_CV164CrSect::setNmRelationView(double relation) {
  assertWriteEnabled();
  m_dNmRelationView = relation;
}

Adesk::Boolean VLT_CV164CrSect::getBoolCopy() const {
  assertReadEnabled();
  return m_bCopy;
}

// Returns a reference into the section, unlike getPointInsert, so copy the point if it is needed
// after the section is closed or changed.
const AcGePoint3d& VLT_CV164CrSect::getPointCopy() const {
  assertReadEnabled();
  return m_ptCopy;
}

void VLT_CV164CrSect::setPointCopy(AcGePoint3d point) {
  assertWriteEnabled();
  m_ptCopy = point;
}

int VLT_CV164CrSect::getNumberOfLevelMarksSide() const {
  assertReadEnabled();
  return static_cast<int>(m_levelMarksSide.size());
}

int VLT_CV164CrSect::getNumberOfLevelMarksGround() const {
  assertReadEnabled();
  return static_cast<int>(m_levelMarksGround.size());
}

void VLT_CV164CrSect::setPointInsert(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_ptInsert = point;
}

void VLT_CV164CrSect::setCsecNormal(const AcGeVector3d& normal) {
  assertWriteEnabled();
  m_vecNormal = normal;
}

// Changes the kept values only. The drawn outline comes from setPolylines and is not recomputed
// from the new cross falls.
void VLT_CV164CrSect::setCrossFalls(double left, double right) {
  assertWriteEnabled();
  m_dCrossFallLeft = left;
  m_dCrossFallRight = right;
}

void VLT_CV164CrSect::setAngle2Axis(double angle) {
  assertWriteEnabled();
  m_dAngle2Axis = angle;
}

// Only the value 1 makes subWorldDraw add the second view, which then lies at the point given to
// setPointCopy.
void VLT_CV164CrSect::setBoolCopy(Adesk::Boolean copy) {
  assertWriteEnabled();
  m_bCopy = copy;
}

// Replaces the whole outline. Vertices are offsets from the insertion point, x across the road and
// y upwards; the second view uses the same offsets from its own point.
void VLT_CV164CrSect::setPolylines(Polylines polylines) {
  assertWriteEnabled();
  m_polylines = std::move(polylines);
}

// Replaces both lists at once. They have the same type, so the compiler does not notice swapped
// arguments: ground comes first, then side.
void VLT_CV164CrSect::setLevelMarks(IdList ground, IdList side) {
  assertWriteEnabled();
  m_levelMarksGround = std::move(ground);
  m_levelMarksSide = std::move(side);
}

// Appends one vertex with y negated and returns 1, or appends the substitute and returns 0 when
// the point's number is exactly 128 above the previous one. After 256, number 384 takes the
// substitute, while 257 at (3, 2) gives (3, -2). No member of the section is touched.
int VLT_CV164CrSect::importSTCSElem_101(tagADB_SECT_PPT point, Vertices& vertices, int& previousNumber,
                                        AcGePoint2d substitute) {
  AcGePoint2d vertex(static_cast<double>(point.fX), -static_cast<double>(point.fY));
  int result = 1;
  // The sum is formed in long long because a previous number near the int limit would overflow
  // when 128 is added.
  if (static_cast<long long>(point.lNumber) == static_cast<long long>(previousNumber) + 128) {
    vertex = substitute;
    result = 0;
  }
  vertices.push_back(vertex);
  // Updated in both cases, so the next call compares with this point even if its own coordinates
  // were not used.
  previousNumber = point.lNumber;
  return result;
}

// ---------------------------------------------------------------------------
// Display: the section view standing at the insertion point and, when asked,
// the second view lying flat at its point.

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// Each pair of consecutive vertices of every polyline as a two-point polyline.
template <class Place>
void drawSegments(AcGiWorldDraw* draw, const VLT_CV164CrSect::Polylines& polylines, Place place) {
  draw->subEntityTraits().setFillType(kAcGiFillNever);
  // Replaces the marker 0 set by subWorldDraw. Both views draw under marker 2, so the marker does
  // not tell which view was picked.
  draw->subEntityTraits().setSelectionMarker(2);
  for (const VLT_CV164CrSect::Vertices& vertices : polylines) {
    // Starting at 1 lets an empty or single-vertex polyline draw nothing, without an unsigned
    // size() - 1 that would wrap at zero. Seven vertices give six segments.
    for (std::size_t i = 1; i < vertices.size(); ++i) {
      const AcGePoint3d points[2] = {place(vertices[i - 1]), place(vertices[i])};
      draw->geometry().polyline(2, points, nullptr, -1);
    }
  }
}

}  // namespace

Adesk::Boolean VLT_CV164CrSect::subWorldDraw(AcGiWorldDraw* draw) {
  return shielded(Adesk::Boolean(true), [&] {
    // Nothing is drawn during a drag. Returning true tells the host that the graphics are complete
    // and no viewport drawing is needed.
    if (draw->isDragging()) return Adesk::Boolean(true);
    draw->subEntityTraits().setSelectionMarker(0);
    worldDrawCsecPls(draw);
    if (m_bCopy == 1) drawSecondViewOfCsec(draw);
    return Adesk::Boolean(true);
  });
}

// Lays the outline flat at the insertion point, tilts it upright about the X axis, then turns it
// about the vertical to suit the normal. With insertion (19, -82, 0), normal (1, 0, 0) and angle
// 0, c is 270 degrees; about the downward axis that is a quarter turn counterclockwise, so vertex
// (5.25, -0.13) lands at (19, -76.75, -0.13).
int VLT_CV164CrSect::worldDrawCsecPls(AcGiWorldDraw* draw) {
  const AcGePoint3d& p = m_ptInsert;
  const AcGeMatrix3d upright = AcGeMatrix3d::rotation(kHalfPi, AcGeVector3d::kXAxis, p);
  const double c = m_vecNormal.angleTo(AcGeVector3d(0.0, -1.0, 0.0), AcGeVector3d::kZAxis);
  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(c - m_dAngle2Axis, AcGeVector3d(0.0, 0.0, -1.0), p);
  // The right-hand matrix acts first. Swapped, the tilt about the fixed X axis would hit an
  // already turned outline, which would then stand correctly only when there is no turn.
  const AcGeMatrix3d m = turn * upright;
  drawSegments(draw, m_polylines, [&](const AcGePoint2d& v) {
    AcGePoint3d point(p.x + v.x, p.y + v.y, 0.0);
    return point.transformBy(m);
  });
  return 1;
}

int VLT_CV164CrSect::drawSecondViewOfCsec(AcGiWorldDraw* draw) {
  const AcGePoint3d& q = m_ptCopy;
  const double s = getNmForPoint(q);
  // Dividing by the relation shrinks the view: at 10, a vertex 5.25 across lies 0.525 from the
  // point. The view stays in the plane z = 0 whatever the z of its point.
  drawSegments(draw, m_polylines, [&](const AcGePoint2d& v) { return AcGePoint3d(q.x + v.x / s, q.y + v.y / s, 0.0); });
  return 1;
}

double VLT_CV164CrSect::getNmForPoint(const AcGePoint3d& point) const {
  assertReadEnabled();
  const ads_point user = {point.x, point.y, point.z};
  // Preset with the point itself, so the query below gets defined coordinates even if the
  // conversion writes nothing.
  ads_point world = {point.x, point.y, point.z};
  const bool converted = acdbUcs2Wcs(user, world, false);
  VLT_ASSERT(converted);
  const double r = vlt_nm_checkEnt(world, 0, nullptr);
  const double d = std::fabs(r - 1e10);
  // A relation equal to 1e10 within tolerance is replaced by 1, which draws the view at full size.
  // The relative part allows about 0.022 at that magnitude; any other value is returned unchanged.
  if (d <= 2.220446e-10 || (r != 0.0 && d <= std::fabs(r) * 2.220446e-10 * 0.01)) return 1.0;
  return r;
}

// ---------------------------------------------------------------------------
// Editing through the extension; without one the section cannot be erased
// and stays as it is.

Acad::ErrorStatus VLT_CV164CrSect::subErase(Adesk::Boolean erasing) {
  return shielded(Acad::eCannotBeErasedByCaller, [&] {
    VLT_CV164CrSect_PE_Impl* extension = ms_pProtExt;
    // The flag is passed on as it came, so the extension also decides about unerasing, when
    // erasing is false.
    return extension != nullptr ? extension->eraseCrSect(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CV164CrSect::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded(kCaughtException, [&] {
    VLT_CV164CrSect_PE_Impl* extension = ms_pProtExt;
    return extension != nullptr ? extension->transformCrSectBy(this, xform) : Acad::eNotApplicable;
  });
}

Acad::ErrorStatus VLT_CV164CrSect::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                                    AcDbIntArray& geomIds) const {
  return shielded(kCaughtException, [&] {
    VLT_CV164CrSect_PE_Impl* extension = ms_pProtExt;
    // Without an extension the arrays stay as they came and the status is still eOk, so the
    // section simply shows no grips.
    return extension != nullptr ? extension->getCrSectGripPoints(this, gripPoints, osnapModes, geomIds) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CV164CrSect::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return shielded(kCaughtException, [&] {
    VLT_CV164CrSect_PE_Impl* extension = ms_pProtExt;
    return extension != nullptr ? extension->moveCrSectGripPointsAt(this, indices, offset) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CV164CrSect::subExplode(AcDbVoidPtrArray& entitySet) const {
  return shielded(kCaughtException, [&] {
    VLT_CV164CrSect_PE_Impl* extension = ms_pProtExt;
    // The same holds here: eOk alone does not mean that entities were added, so a caller has to
    // look at the set.
    return extension != nullptr ? extension->explodeCrSect(this, entitySet) : Acad::eOk;
  });
}

void VLT_CV164CrSect::subList() const {
  vlt::kit::shieldedVoid([&] {
    if (VLT_CV164CrSect_PE_Impl* extension = ms_pProtExt; extension != nullptr) extension->listCrSect(this);
  });
}

Acad::ErrorStatus VLT_CV164CrSect::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                     const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                     AcDbIntArray& geomIds) const {
  // Snapping goes to a shared helper instead of the extension, so it does not depend on
  // ms_pProtExt being set.
  return shielded(kCaughtException, [&] {
    return vlt::roadway::drawnOsnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                          snapPoints, geomIds);
  });
}
