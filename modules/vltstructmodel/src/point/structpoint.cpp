// The structural point: construction, accessors, the local frame, naming,
// erase, audit, explode and listing.
#include "vltstructmodel/structpoint.h"

#include "acad/commandline.h"
#include "com/guid.h"
#include "db/dbaudit.h"
#include "vlt_assert/report.h"
#include "ge/tol.h"
#include "vltbase/rightclickrx.h"
#include "vltbase/transactionmanager.h"

#include <cmath>

// Holds a structural point's position, local frame, dimensions and supports, and gives checked
// access to them. The position is kept apart from the frame, whose x, y and z axes are to be unit
// length and mutually perpendicular. The axis setters rebuild the other two axes and pass the
// result through checkFrame and setAxes. Plain values and support records go through guardedSet,
// which drops changes during undo and redo. Erase and audit are handed to the right-click
// extension, explode to the static extension; each answers eOk when its extension is absent.
ACRX_DXF_DEFINE_MEMBERS(VLT_CStructPoint, AcDbEntity, 21, 126, 0, L"VLT_STRUCT_POINT", L"VLT_OE_LOADER_191");

VLT_CStructPointRx* VLT_CStructPoint::ms_pProtExt = nullptr;

VLT_CStructPoint::VLT_CStructPoint() {
  initializeCloneOptions(this);
  m_version = kVersion;
  m_name.fill(L'\0');
}

// Only the position is taken; the second and third arguments have no effect, and the frame keeps
// its initial value.
VLT_CStructPoint::VLT_CStructPoint(const AcGePoint3d& position, double, const AcGeVector3d&) : VLT_CStructPoint() {
  m_position = position;
}

VLT_CStructPoint::~VLT_CStructPoint() = default;

// Common path of the value setters. While an undo or redo is running the new value is silently
// dropped, so the setter does not overwrite what is being restored. Otherwise the write assertion
// precedes the assignment, so that the old state can be recorded for undo.
template <class M>
void VLT_CStructPoint::guardedSet(M& member, const M& value) {
  if (VLT_DOZTransactionManager::getUndoRedoActive()) return;
  acdb_assertWriteEnabled();
  member = value;
}

AcGePoint3d VLT_CStructPoint::position() const {
  assertReadEnabled();
  return m_position;
}
void VLT_CStructPoint::setPosition(const AcGePoint3d& position) {
  assertWriteEnabled();
  m_position = position;
}
AcGeMatrix3d VLT_CStructPoint::transformation() const {
  assertReadEnabled();
  return m_frame;
}
void VLT_CStructPoint::setTransformation(const AcGeMatrix3d& frame) {
  assertWriteEnabled();
  m_frame = frame;
}

namespace {
struct Axes {
  AcGePoint3d origin;
  AcGeVector3d x, y, z;
};
// Splits the matrix into origin and axes; the result is a copy, so changes reach the point only
// through setAxes.
Axes axesOf(const AcGeMatrix3d& m) {
  Axes a;
  m.getCoordSystem(a.origin, a.x, a.y, a.z);
  return a;
}
}  // namespace

AcGeVector3d VLT_CStructPoint::normal() const {
  assertReadEnabled();
  return axesOf(m_frame).z;
}
AcGeVector3d VLT_CStructPoint::xAxis() const {
  assertReadEnabled();
  return axesOf(m_frame).x;
}
AcGeVector3d VLT_CStructPoint::yAxis() const {
  assertReadEnabled();
  return axesOf(m_frame).y;
}

// Reports each broken condition separately, with a tolerance of 0.001 for lengths and angles. It
// returns nothing, so the callers do not branch on the outcome.
void VLT_CStructPoint::checkFrame(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  AcGeTol tol;
  tol.setEqualPoint(0.001);
  tol.setEqualVector(0.001);
  if (!x.isUnitLength(tol)) VLT_REPORT("x.isUnitLength(tol)");
  if (!y.isUnitLength(tol)) VLT_REPORT("y.isUnitLength(tol)");
  if (!z.isUnitLength(tol)) VLT_REPORT("z.isUnitLength(tol)");
  if (!x.isPerpendicularTo(y, tol)) VLT_REPORT("x.isPerpendicularTo( y, tol )");
  if (!x.isPerpendicularTo(z, tol)) VLT_REPORT("x.isPerpendicularTo( z, tol )");
  if (!y.isPerpendicularTo(z, tol)) VLT_REPORT("y.isPerpendicularTo( z, tol )");
}

// Replaces the axes and keeps the frame's origin. There is no write assertion here: the three axis
// setters make it before they call.
void VLT_CStructPoint::setAxes(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  checkFrame(x, y, z);
  m_frame.setCoordSystem(axesOf(m_frame).origin, x, y, z);
}

// Turns the frame to a new z axis and keeps x as near as it can. From the world axes, n = (0,0,-2)
// is normalised to (0,0,-1), y becomes z cross x = (0,-1,0) and x stays (1,0,0).
void VLT_CStructPoint::setNormal(const AcGeVector3d& n) {
  assertWriteEnabled();
  Axes a = axesOf(m_frame);
  const AcGeVector3d v = n.normal();
  if (a.z.isEqualTo(v)) return;
  a.z = v;
  // When the new z lies along x their cross product has no direction, so the old y is kept: it is
  // perpendicular to both. For z = (1,0,0) and y = (0,1,0), x then becomes (0,0,-1).
  if (!a.z.isParallelTo(a.x)) a.y = a.z.crossProduct(a.x).normal();
  a.x = a.y.crossProduct(a.z).normal();
  setAxes(a.x, a.y, a.z);
}

// The same for x, with z as the axis to keep. From the world axes, n = (0,1,0) gives y = (-1,0,0)
// and leaves z at (0,0,1), a quarter turn about z.
void VLT_CStructPoint::setXAxis(const AcGeVector3d& n) {
  assertWriteEnabled();
  Axes a = axesOf(m_frame);
  const AcGeVector3d v = n.normal();
  if (a.x.isEqualTo(v)) return;
  a.x = v;
  if (!a.x.isParallelTo(a.z)) a.y = a.z.crossProduct(a.x).normal();
  a.z = a.x.crossProduct(a.y).normal();
  setAxes(a.x, a.y, a.z);
}

// The same for y, with z kept as near as possible.
void VLT_CStructPoint::setYAxis(const AcGeVector3d& n) {
  assertWriteEnabled();
  Axes a = axesOf(m_frame);
  const AcGeVector3d v = n.normal();
  if (a.y.isEqualTo(v)) return;
  a.y = v;
  // Only a y along the old z needs a new z, built from the old x before x is replaced. From the
  // world axes, y = (0,0,1) gives z = (0,-1,0) and x = (1,0,0).
  if (a.y.isParallelTo(a.z)) a.z = a.x.crossProduct(a.y).normal();
  a.x = a.y.crossProduct(a.z).normal();
  // The old z need not be perpendicular to the new y, so it is rebuilt once x is known.
  a.z = a.x.crossProduct(a.y).normal();
  setAxes(a.x, a.y, a.z);
}

// z is derived, so x and y must already be perpendicular unit vectors: they are stored as given.
// The origin is zero, as the position is held elsewhere.
AcGeMatrix3d VLT_CStructPoint::frameFromAxes(const AcGeVector3d& x, const AcGeVector3d& y) {
  const AcGeVector3d z = x.crossProduct(y).normal();
  checkFrame(x, y, z);
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
  return m;
}

// The angle is in degrees and turns x about the normal, starting from the perpendicular the
// geometry library picks. An angle of 90 puts x where y would be at 0. The normal may have a
// length other than 1.
AcGeMatrix3d VLT_CStructPoint::frameFromAngle(double angle, const AcGeVector3d& normal) {
  const AcGeVector3d z = normal.normal();
  AcGeVector3d x = z.perpVector().normal();
  x.rotateBy(angle * M_PI / 180.0, z);
  const AcGeVector3d y = z.crossProduct(x).normal();
  checkFrame(x, y, z);
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
  return m;
}

void GetLocalSystem(const VLT_CStructPoint* point, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z) {
  point->assertReadEnabled();
  x = point->xAxis();
  y = point->yAxis();
  z = point->normal();
}

// Generates a getter with a read assertion and a setter through guardedSet, so a new value added
// here follows the same undo rule.
#define VLT_STRUCT_POINT_VALUE(TYPE, GET, SET, MEMBER) \
  TYPE VLT_CStructPoint::GET() const {                 \
    assertReadEnabled();                               \
    return MEMBER;                                     \
  }                                                    \
  void VLT_CStructPoint::SET(TYPE v) { guardedSet(MEMBER, v); }

VLT_STRUCT_POINT_VALUE(double, getRX, setRX, m_RX)
VLT_STRUCT_POINT_VALUE(double, getRY, setRY, m_RY)
VLT_STRUCT_POINT_VALUE(double, getBX, setBX, m_BX)
VLT_STRUCT_POINT_VALUE(double, getBY, setBY, m_BY)
VLT_STRUCT_POINT_VALUE(double, getBX1, setBX1, m_BX1)
VLT_STRUCT_POINT_VALUE(double, getBY1, setBY1, m_BY1)
VLT_STRUCT_POINT_VALUE(double, getBX2, setBX2, m_BX2)
VLT_STRUCT_POINT_VALUE(double, getBY2, setBY2, m_BY2)
VLT_STRUCT_POINT_VALUE(double, GetDepth, SetDepth, m_depth)
VLT_STRUCT_POINT_VALUE(Adesk::Int32, getForm, setForm, m_form)
VLT_STRUCT_POINT_VALUE(Adesk::Int32, getHasSpecialConstraint, setHasSpecialConstraint, m_hasSpecialConstraint)
VLT_STRUCT_POINT_VALUE(Adesk::Int32, getHasHalfSpacePiles, setHasHalfSpacePiles, m_hasHalfSpacePiles)
VLT_STRUCT_POINT_VALUE(Adesk::Int32, GetParentEntityNr, SetParentEntityNr, m_block.value().parentEntityNr)
VLT_STRUCT_POINT_VALUE(Adesk::Int32, getCreateMacro, setCreateMacro, m_block.value().createMacro)
#undef VLT_STRUCT_POINT_VALUE

#define VLT_STRUCT_POINT_RECORD(TYPE, GET, SET, MEMBER) \
  const TYPE& VLT_CStructPoint::GET() const {           \
    assertReadEnabled();                                \
    return MEMBER;                                      \
  }                                                     \
  void VLT_CStructPoint::SET(const TYPE& v) { guardedSet(MEMBER, v); }

VLT_STRUCT_POINT_RECORD(VLT_CColumnSup, getOben, setOben, m_oben)
VLT_STRUCT_POINT_RECORD(VLT_CColumnSup, getUnten, setUnten, m_unten)
VLT_STRUCT_POINT_RECORD(VLT_CElasticSupport, getElasticX, setElasticX, m_elasticX)
VLT_STRUCT_POINT_RECORD(VLT_CElasticSupport, getElasticY, setElasticY, m_elasticY)
VLT_STRUCT_POINT_RECORD(VLT_CElasticSupport, getElasticZ, setElasticZ, m_elasticZ)
VLT_STRUCT_POINT_RECORD(VLT_CElasticSupport, getElasticConstr, setElasticConstr, m_elasticConstr)
VLT_STRUCT_POINT_RECORD(tagADB_GPT_KIN, getAdbGptKin, setAdbGptKin, m_adbGptKin)
VLT_STRUCT_POINT_RECORD(tagADB_GPT_HPI, getAdbGptHpi, setAdbGptHpi, m_adbGptHpi)
#undef VLT_STRUCT_POINT_RECORD

double VLT_CStructPoint::slabThickness() const {
  assertReadEnabled();
  return m_slabThickness;
}

bool VLT_CStructPoint::GetCheckParent() const {
  assertReadEnabled();
  return m_block.value().checkParent != 0;
}
void VLT_CStructPoint::SetCheckParent(bool on) { guardedSet(m_block.value().checkParent, std::int32_t{on ? 1 : 0}); }

// Upper support counts 1, lower 2: with presence flags of 0 or 1, both present give 3 and a lower
// one alone gives 2. The record's reading splits the mask the same way.
Adesk::Int32 VLT_CStructPoint::supportMask() const { return m_oben.getPresent() + 2 * m_unten.getPresent(); }

// Fills bx and by in either case; the result is 1 only when both differ from zero by more than
// kSmall. Widths 0.3 and 0 give 0.
int VLT_CStructPoint::GetSupportDims(double& bx, double& by) const {
  assertReadEnabled();
  bx = m_BX;
  by = m_BY;
  constexpr double kSmall = 2.220446e-10;
  return std::fabs(bx) > kSmall && std::fabs(by) > kSmall ? 1 : 0;
}

// Copies fixity, widths and frame from another point; position, number, depth and supports stay
// this point's own. A null source changes nothing.
void VLT_CStructPoint::SetPropW(const VLT_CStructPoint* other) {
  if (other == nullptr) return;
  assertWriteEnabled();
  // Both widths above 0 make it a column. The name is rebuilt from this point's number: number 7
  // gives "Column7" in English, or "Structural point7" without widths.
  const bool column = other->m_BX > 0.0 && other->m_BY > 0.0;
  CString name;
  name.Format(L"%s%d", vlt_structStr(column ? 34 : 35, column ? L"Column" : L"Structural point").GetString(),
              static_cast<int>(m_NR));
  storeName(name.GetString(), kNameChars);
  m_fix = other->m_fix;
  m_BX = other->m_BX;
  m_BY = other->m_BY;
  m_BX1 = other->m_BX1;
  m_BY1 = other->m_BY1;
  m_BX2 = other->m_BX2;
  m_BY2 = other->m_BY2;
  m_frame = other->m_frame;
}

void VLT_CStructPoint::Dump() const {
  acutPrintf(L"\n   point%3d  count%3d  objectId %ld", static_cast<int>(m_NR), static_cast<int>(m_count),
             static_cast<long>(objectId().handle().value()));
}

void VLT_CStructPoint::Info() const {
  assertReadEnabled();
  InfoList(1);
}
void VLT_CStructPoint::InfoList(int) const {}

void VLT_CStructPoint::subList() const {
  AcDbEntity::subList();
  InfoList(0);
}

Acad::ErrorStatus VLT_CStructPoint::subGetClassID(GUID* clsid) const {
  static const GUID kClassId = {0xF8F904E1, 0x7C1D, 0x11D5, {0x8F, 0xBE, 0x00, 0xD0, 0xB7, 0x92, 0x39, 0xED}};
  if (clsid != nullptr) *clsid = kClassId;
  return Acad::eOk;
}

// The extension acts first, then the hook for erase or unerase runs whatever status it gave; that
// status is returned. Without an extension neither hook runs.
Acad::ErrorStatus VLT_CStructPoint::subErase(Adesk::Boolean erasing) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  if (extension == nullptr) return Acad::eOk;
  const Acad::ErrorStatus es = extension->subErase(this, erasing);
  if (erasing) {
    onErase();
  } else {
    onUnerase();
  }
  return es;
}

Acad::ErrorStatus VLT_CStructPoint::audit(AcDbAuditInfo* info) {
  VLT_CRightClickRx* extension = vltRightClickOf(*this);
  if (extension == nullptr) return Acad::eOk;
  return extension->audit(this, info);
}

// Without an extension the entity set is left as it came, still with eOk.
Acad::ErrorStatus VLT_CStructPoint::subExplode(AcDbVoidPtrArray& entitySet) const {
  if (ms_pProtExt == nullptr) return Acad::eOk;
  return ms_pProtExt->explode(this, entitySet);
}
