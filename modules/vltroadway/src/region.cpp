// The region of an axis: construction, accessors, its brackets and name on
// the display, and the host's editing through the editor application's
// extension.
#include "vltroadway/region.h"

#include "common.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "gi/gitraits.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"

#include <cfloat>
#include <cmath>

// Represents a stretch of an axis between two points, drawn as a bracket and the region's name at
// either end. Positions and tangents are set from outside; drawing only reads them, apart from the
// name point and text style, which it renews each time. Erasing, listing and transforming are left
// to the extension object, so what they do without one is decided method by method.
ACRX_DXF_DEFINE_MEMBERS(VLT_CVRegion, AcDbEntity, 31, 7, 0, L"VLT_V_REGION", L"DORUZODO_DEZ");

// Shared by all regions and null until set. Unlike the cross-fall band, a region cannot be erased
// or transformed while it is null.
VLT_CVRegion_PE_Impl* VLT_CVRegion::ms_pProtExt = nullptr;

using vlt::kit::kCaughtException;
using vlt::kit::shielded;

// The z of -DBL_MAX, the lowest finite double, tells a region without points from one that really
// lies at the origin. The other two constructors leave both points at their member defaults.
VLT_CVRegion::VLT_CVRegion() : m_ptStart(0.0, 0.0, -DBL_MAX), m_ptEnd(0.0, 0.0, -DBL_MAX) {}

// Regions made with a cross-section id get type 1; the constructor taking a name leaves the type
// and this id at their defaults. Both count as modified from the start.
VLT_CVRegion::VLT_CVRegion(const AcDbSoftPointerId& axisId, AcDbObjectId stcsId)
    : m_regionTyp(1), m_idAssAxis(axisId), m_idStcs(stcsId), m_bModified(1) {}

VLT_CVRegion::VLT_CVRegion(CString regionName, const AcDbSoftPointerId& axisId)
    : m_strRegionName(regionName), m_idAssAxis(axisId), m_bModified(1) {}

VLT_CVRegion::~VLT_CVRegion() = default;

AcGePoint3d VLT_CVRegion::getStartPoint() const {
  assertReadEnabled();
  return m_ptStart;
}

void VLT_CVRegion::setStartPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_ptStart = point;
}

AcGePoint3d VLT_CVRegion::getPtRiwiTangenteStart() const {
  assertReadEnabled();
  return m_ptTangentStart;
}

// Stored as a point but used as a direction: the drawing takes only x and y, and the length does
// not matter.
void VLT_CVRegion::setPtRiwiTangenteStart(const AcGePoint3d& direction) {
  assertWriteEnabled();
  m_ptTangentStart = direction;
}

AcGePoint3d VLT_CVRegion::getEndPoint() const {
  assertReadEnabled();
  return m_ptEnd;
}

void VLT_CVRegion::setEndPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  m_ptEnd = point;
}

AcGePoint3d VLT_CVRegion::getPtRiwiTangenteEnd() const {
  assertReadEnabled();
  return m_ptTangentEnd;
}

void VLT_CVRegion::setPtRiwiTangenteEnd(const AcGePoint3d& direction) {
  assertWriteEnabled();
  m_ptTangentEnd = direction;
}

void VLT_CVRegion::setNamePoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  // Holds only until the next draw, since subWorldDraw puts the name at the outer end of the start
  // bracket's left hook.
  m_ptName = point;
}

AcDbObjectId VLT_CVRegion::getAssAxisId() const {
  assertReadEnabled();
  return m_idAssAxis;
}

void VLT_CVRegion::setRegionName(const CString& name) {
  assertWriteEnabled();
  m_strRegionName = name;
}

void VLT_CVRegion::setStCrSectName(const CString& name) {
  assertWriteEnabled();
  m_strStCrSectName = name;
}

AcDbObjectId VLT_CVRegion::getStcsId() const {
  assertReadEnabled();
  return m_idStcs;
}

void VLT_CVRegion::setStcsId(const AcDbSoftPointerId& id) {
  assertWriteEnabled();
  m_idStcs = id;
}

void VLT_CVRegion::setRegionModified(int modified) {
  assertWriteEnabled();
  m_bModified = modified;
}

void VLT_CVRegion::setBClone(int clone) {
  assertWriteEnabled();
  m_bClone = clone;
}

std::vector<AcDbObjectId> VLT_CVRegion::get3dSolidIdVec() const {
  assertReadEnabled();
  // Returns a copy, so changes to the list take effect only through set3dSolidIdVec.
  return m_vecSolids;
}

void VLT_CVRegion::set3dSolidIdVec(const std::vector<AcDbObjectId>& ids) {
  assertWriteEnabled();
  m_vecSolids = ids;
}

double VLT_CVRegion::getTextSize() const {
  assertReadEnabled();
  return m_textStyle.textSize();
}

void VLT_CVRegion::setTextSize(double size) {
  assertWriteEnabled();
  m_textStyle.setTextSize(size);
}

// ---------------------------------------------------------------------------
// Display

namespace {

constexpr double kRegionHalfPi = 1.5707963267948966;
constexpr double kQuarterPi = 0.7853981633974483;

// The angle of a tangent direction about the z axis in [0, 2 pi); 0 for a
// zero direction.
double tangentAngle(const AcGePoint3d& direction) {
  if (direction.x == 0.0 && direction.y == 0.0) return 0.0;
  const double a = std::atan2(direction.y, direction.x);
  // atan2 gives values from -pi to pi; the lower half is moved up by a full turn. Direction (0,
  // -1) gives -pi/2 and so 3 pi/2.
  return a < 0.0 ? a + 2.0 * M_PI : a;
}

AcGePoint3d along(const AcGePoint3d& from, double angle) {
  // One bracket arm away from the given point in the xy plane; z is kept.
  return {from.x + VLT_CVRegion::kBracketArm * std::cos(angle), from.y + VLT_CVRegion::kBracketArm * std::sin(angle),
          from.z};
}

// The bracket across the axis at `at`, its hooks turned by `hook` from the
// arms; the outer end of the left hook.
AcGePoint3d drawBracket(AcGiWorldDraw* draw, const AcGePoint3d& at, double angle, double leftHook, double rightHook) {
  // The arms stand a quarter turn and three quarter turns from the tangent, so left and right are
  // as seen along the axis. At the origin with angle 0 and arm length L they end at (0, L) and (0,
  // -L).
  const AcGePoint3d left = along(at, angle + kRegionHalfPi);
  const AcGePoint3d right = along(at, angle + 3.0 * kRegionHalfPi);
  // The order makes one stroke: left hook, bar, right hook. The point on the axis needs no vertex,
  // as it lies midway on the bar. For the start bracket above, with hooks at pi/4 and 7 pi/4, the
  // outer ends are about (0.71 L, 1.71 L) and (0.71 L, -1.71 L).
  const AcGePoint3d points[4] = {along(left, angle + leftHook), left, right, along(right, angle + rightHook)};
  draw->geometry().polyline(4, points, nullptr, -1);
  return points[0];
}

AcGeVector3d textDirection(const AcGePoint3d& tangent) {
  const AcGeVector3d direction(tangent.x, tangent.y, 0.0);
  // A text needs a direction with a length, so an unset tangent falls back to the x axis, which
  // matches the angle 0 of tangentAngle.
  return direction.isZeroLength() ? AcGeVector3d::kXAxis : direction;
}

}  // namespace

Adesk::Boolean VLT_CVRegion::subWorldDraw(AcGiWorldDraw* draw) {
  // True also after an exception: the host then takes the drawing as complete and does not ask for
  // it per viewport.
  return shielded(Adesk::Boolean(true), [&] {
    if (draw->isDragging()) draw->subEntityTraits().setSelectionMarker(0);
    if (AcDbDatabase* db = vlt::roadway::databaseOf(this); db != nullptr) {
      // Loaded anew on each draw so that the names follow the database's current text style. A
      // region without a database keeps the style it has.
      VLT_ASSERT_STATUS(fromAcDbTextStyle(m_textStyle, db->textstyle()));
    }
    // The start bracket's hooks point forward, the end bracket's backward.
    m_ptName = drawBracket(draw, m_ptStart, tangentAngle(m_ptTangentStart), kQuarterPi, 7.0 * kQuarterPi);
    // The name starts at the outer end of the left hook and runs along the tangent.
    draw->geometry().text(m_ptName, m_vecNormal, textDirection(m_ptTangentStart), m_strRegionName.GetString(), -1,
                          false, m_textStyle);
    // Kept local, because m_ptName stands for the name at the start only. The hooks at 3 pi/4 and
    // 5 pi/4 point back into the region.
    const AcGePoint3d endName =
        drawBracket(draw, m_ptEnd, tangentAngle(m_ptTangentEnd), 3.0 * kQuarterPi, 5.0 * kQuarterPi);
    draw->geometry().text(endName, m_vecNormal, textDirection(m_ptTangentEnd), m_strRegionName.GetString(), -1, false,
                          m_textStyle);
    return Adesk::Boolean(true);
  });
}

// ---------------------------------------------------------------------------
// Editing through the extension

Acad::ErrorStatus VLT_CVRegion::subErase(Adesk::Boolean erasing) {
  return shielded(Acad::eCannotBeErasedByCaller, [&] {
    VLT_CVRegion_PE_Impl* extension = ms_pProtExt;
    // The extension's status is the result, and the base class is not called here. Without an
    // extension the erase is refused, and so is an unerase.
    return extension != nullptr ? extension->eraseRegion(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

void VLT_CVRegion::subList() const {
  vlt::kit::shieldedVoid([&] {
    // Without an extension nothing is listed, not even the base class's part.
    if (VLT_CVRegion_PE_Impl* extension = ms_pProtExt; extension != nullptr) extension->listRegion(this);
  });
}

Acad::ErrorStatus VLT_CVRegion::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded(kCaughtException, [&] {
    VLT_CVRegion_PE_Impl* extension = ms_pProtExt;
    // Without the editor application the region cannot be transformed.
    return extension != nullptr ? extension->transformRegionBy(this, xform) : Acad::eNotApplicable;
  });
}

Acad::ErrorStatus VLT_CVRegion::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                  const AcGePoint3d&, const AcGeMatrix3d&,
                                                  AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  return shielded(kCaughtException, [&] {
    assertReadEnabled();
    // Only the end point mode is served. The two points are added to whatever the array already
    // holds.
    if (osnapMode != AcDb::kOsModeEnd) return Acad::eInvalidInput;
    snapPoints.append(m_ptStart);
    snapPoints.append(m_ptEnd);
    return Acad::eOk;
  });
}
