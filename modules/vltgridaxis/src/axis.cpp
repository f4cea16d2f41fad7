// The grid axis: construction, the settings a member axis takes from its
// raster, the last labels per drawing and the display switches.
#include "vltgridaxis/axis.h"

#include "common.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "com/guid.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltgridaxis/axisraster.h"
#include "vltgridaxis/axisrightclick.h"

#include <algorithm>
#include <cmath>

// Holds the state of one axis and decides, setting by setting, whether it or its raster answers. A
// member axis points to its raster, which is an axis too and may have a raster of its own. Getters
// read the top of that chain, the next raster up or the axis itself; setters go up first and then
// write the axis's own copy. Geometry and the label text stay with the single axis. The curve and
// clipping code call these getters, so a changed rule here also changes what is drawn.
ACRX_DXF_DEFINE_MEMBERS(VLT_CAxis, AcDbCurve, 31, 7, 3071, L"VLT_AXIS", L"VLT_OE_LOADER_191")
ACRX_NO_CONS_DEFINE_MEMBERS(VLT_CAxisRightClick, AcRxObject)

VLT_CDocData<CString> VLT_CAxis::ms_LastLabel[2] = {VLT_CDocData<CString>(CString(L"A")),
                                                     VLT_CDocData<CString>(CString(L"1"))};
VLT_CAxisRightClick* VLT_CAxis::ms_protExt = nullptr;

namespace vlt::gridaxis {

// The first test is an absolute tolerance, which also serves values around zero. The second grows
// with a: at a = 1000 it allows 10 x kEps, while below 100 it is narrower than the first and adds
// nothing. It scales with a alone, so swapping the arguments can change a borderline result. NaN
// compares unequal.
bool nearEqual(double a, double b) {
  const double d = std::fabs(a - b);
  if (d <= kEps) return true;
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * kEps * 0.01;
}

bool nearEqual(const AcGePoint3d& p, const AcGePoint3d& q) {
  return nearEqual(p.x, q.x) && nearEqual(p.y, q.y) && nearEqual(p.z, q.z);
}

// Returns a null id for a null drawing, a table that cannot be opened or a missing entry. The
// table is closed before returning whether or not the entry was found, because an open table would
// block later writers.
AcDbObjectId continuousLinetypeOf(AcDbDatabase* db) {
  AcDbObjectId id;
  if (db == nullptr) return id;
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus es = db->getLinetypeTable(table, AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk || table == nullptr) return id;
  es = table->getAt(L"CONTINUOUS", id);
  VLT_ASSERT_STATUS(es);
  VLT_ASSERT_STATUS(table->close());
  // Judged by the lookup's status; the status of the close is asserted but does not change the
  // result.
  return es == Acad::eOk ? id : AcDbObjectId();
}

namespace {

// The display switches of each drawing.
VLT_CDocData<bool>& clipSwitch() {
  static VLT_CDocData<bool> on(false);
  return on;
}
VLT_CDocData<bool>& adjustSwitch() {
  static VLT_CDocData<bool> on(false);
  return on;
}
// Calling both functions from an initialiser builds the two switches during static initialisation
// instead of at the first query. The comma expression is there for that effect; its value is not
// used.
[[maybe_unused]] const bool g_switchesAttached = (clipSwitch(), adjustSwitch(), true);

}  // namespace

// Asks for a given drawing. The cut functions pass the axis's own drawing here, which need not be
// the current one; the vlt_ functions below name no drawing and leave that choice to VLT_CDocData.
bool axisVpClip(AcDbDatabase* db) { return clipSwitch().get(db); }
bool axisVpAdjust(AcDbDatabase* db) { return adjustSwitch().get(db); }

}  // namespace vlt::gridaxis

void vlt_setAxisVpClip(bool on) { vlt::gridaxis::clipSwitch().set(on); }
bool vlt_getAxisVpClip() { return vlt::gridaxis::clipSwitch().get(); }
void vlt_setAxisVpAdjust(bool on) { vlt::gridaxis::adjustSwitch().set(on); }
bool vlt_getAxisVpAdjust() { return vlt::gridaxis::adjustSwitch().get(); }

namespace {

// The working drawing's current text style, which a new axis starts with.
void takeDrawingDefaults(AcDbObjectId& textStyle) {
  // Without host services or a working drawing the style id stays as the caller had it.
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* db = services != nullptr ? services->workingDatabase() : nullptr;
  if (db != nullptr) textStyle = db->textstyle();
}

}  // namespace

// The text style comes from the working drawing, not from the drawing the axis is later appended
// to.
VLT_CAxis::VLT_CAxis(const AcGePoint3d& start, const AcGePoint3d& end) : m_startPoint(start), m_endPoint(end) {
  takeDrawingDefaults(m_textStyleId);
}

// Angles are in radians. The start and end point fields are only zeroed: an arc is described by
// its centre, radius, angles and normal, and getEnds derives its ends when asked.
VLT_CAxis::VLT_CAxis(const AcGePoint3d& center, double radius, double startAng, double endAng,
                     const AcGeVector3d& normal)
    : m_axisType(kArc),
      m_startPoint(0.0, 0.0, 0.0),
      m_endPoint(0.0, 0.0, 0.0),
      m_dRadius(radius),
      m_dStartAng(startAng),
      m_dEndAng(endAng),
      m_centerPoint(center),
      m_normal(normal) {
  takeDrawingDefaults(m_textStyleId);
}

// Starts as a unit segment along X, to be given its real geometry afterwards. The text style is
// copied from the raster instead of the working drawing. The raster's axis lists are not touched
// here, so until the caller adds the axis to the along list, isAlong() answers 0.
VLT_CAxis::VLT_CAxis(VLT_CAxisRaster& raster)
    : m_startPoint(0.0, 0.0, 0.0),
      m_endPoint(1.0, 0.0, 0.0),
      m_textStyleId(static_cast<const VLT_CAxis&>(raster).m_textStyleId),
      m_pAxisRaster(&raster) {}

VLT_CAxis::~VLT_CAxis() = default;


AcDbObjectId VLT_CAxis::continuousLinetype() const {
  // Looked up at the first use in each drawing (axes are made by the
  // thousand when a drawing is read, most never drawn), then kept; a
  // raster keeps it for its member axes.
  if (m_pAxisRaster != nullptr) return topOfChain().continuousLinetype();
  AcDbDatabase* db = axisDatabase();
  // The id is checked against the current drawing because an axis can be given to another one,
  // where the kept id would be foreign. A failed lookup leaves a null id, so the next call tries
  // again.
  if (m_continuousLinetypeId.isNull() || m_continuousLinetypeId.database() != db) {
    m_continuousLinetypeId = vlt::gridaxis::continuousLinetypeOf(db);
  }
  return m_continuousLinetypeId;
}

// Before the raster class is registered its descriptor is null, and the answer is false.
bool VLT_CAxis::isRasterObject() const {
  const AcRxClass* raster = VLT_CAxisRaster::desc();
  return raster != nullptr && isKindOf(raster);
}

// An axis without a raster is its own top. The walk ends at a null raster pointer, so rasters must
// not be linked in a circle.
const VLT_CAxis& VLT_CAxis::topOfChain() const {
  const VLT_CAxis* axis = this;
  while (axis->m_pAxisRaster != nullptr) axis = axis->m_pAxisRaster;
  return *axis;
}

// A member axis is reached through its raster, so the top of the chain is asked for the drawing.
// If that is not in a drawing yet, the working one stands in; the result can still be null.
AcDbDatabase* VLT_CAxis::axisDatabase() const {
  AcDbDatabase* db = topOfChain().database();
  if (db != nullptr) return db;
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// ---------------------------------------------------------------------------
// Geometry fields.

AcGePoint3d VLT_CAxis::startPoint() const {
  assertReadEnabled();
  AcGePoint3d p;
  getStartPoint(p);
  return p;
}

AcGePoint3d VLT_CAxis::endPoint() const {
  assertReadEnabled();
  AcGePoint3d p;
  getEndPoint(p);
  return p;
}

Acad::ErrorStatus VLT_CAxis::setStartPoint(const AcGePoint3d& point) {
  // Must come before the assignment: it records the old state for undo and marks the axis as
  // modified. The other geometry setters keep the same order.
  assertWriteEnabled(true, true);
  m_startPoint = point;
  return Acad::eOk;
}

// Changes this axis alone. Unlike the settings further down, geometry is not passed on to the
// raster.
Acad::ErrorStatus VLT_CAxis::setEndPoint(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  m_endPoint = point;
  return Acad::eOk;
}

AcGePoint3d VLT_CAxis::centerPoint() const {
  assertReadEnabled();
  return m_centerPoint;
}

Acad::ErrorStatus VLT_CAxis::setCenterPoint(const AcGePoint3d& point) {
  assertWriteEnabled(true, true);
  m_centerPoint = point;
  return Acad::eOk;
}

double VLT_CAxis::radius() const {
  assertReadEnabled();
  return m_dRadius;
}

// The value is stored unchecked. A radius of zero or less is turned down later, by getParamAtDist.
Acad::ErrorStatus VLT_CAxis::setRadius(double radius) {
  assertWriteEnabled(true, true);
  m_dRadius = radius;
  return Acad::eOk;
}

double VLT_CAxis::startAng() const {
  assertReadEnabled();
  return m_dStartAng;
}

// In radians, stored as given, without bringing it into one turn or comparing it with the end
// angle.
Acad::ErrorStatus VLT_CAxis::setStartAng(double angle) {
  assertWriteEnabled(true, true);
  m_dStartAng = angle;
  return Acad::eOk;
}

double VLT_CAxis::endAng() const {
  assertReadEnabled();
  return m_dEndAng;
}

Acad::ErrorStatus VLT_CAxis::setEndAng(double angle) {
  assertWriteEnabled(true, true);
  m_dEndAng = angle;
  return Acad::eOk;
}

// ---------------------------------------------------------------------------
// Settings.

namespace {

// A setter of a member axis first sets the raster (which passes it on to its
// own raster), then the axis's own field without a write check; an axis of
// its own is checked for write. The raster's status, else eOk.
template <class Set>
Acad::ErrorStatus passOn(VLT_CAxis& axis, VLT_CAxisRaster* raster, Set&& set) {
  // The raster's setter calls passOn again, so the value climbs until an axis without a raster is
  // reached, and that one makes the write check. Member axes skip the check because their raster
  // is the object opened for write.
  if (raster != nullptr) return set(static_cast<VLT_CAxis&>(*raster));
  axis.assertWriteEnabled(true, true);
  return Acad::eOk;
}

}  // namespace

// For a member this is the raster's normal; its own m_normal is a separate copy, which the curve
// code reads for parameters.
AcGeVector3d VLT_CAxis::normal() const {
  if (m_pAxisRaster != nullptr) return m_pAxisRaster->normal();
  assertReadEnabled();
  return m_normal;
}

// The raster turns its own copy up in the same way, so both agree: (0, 0, -1) is kept as (0, 0, 1)
// in each. A slanted downward normal such as (0.6, 0, -0.8) stays as it is.
Acad::ErrorStatus VLT_CAxis::setNormal(const AcGeVector3d& normal) {
  const Acad::ErrorStatus es = passOn(*this, m_pAxisRaster,
      [&](VLT_CAxis& raster) { return raster.setNormal(normal); });
  m_normal = normal;
  // A normal pointing straight down is turned up.
  if (vlt::gridaxis::nearEqual(m_normal.z, -1.0)) m_normal.z = 1.0;
  return es;
}

Acad::ErrorStatus VLT_CAxis::setDTHmm(double height) {
  const Acad::ErrorStatus es = passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setDTHmm(height); });
  // Written even if the raster returned an error, which the caller still receives.
  m_dTHmm = height;
  return es;
}

const CString& VLT_CAxis::posNumber() const {
  assertReadEnabled();
  return m_strPosNumber;
}

// The label belongs to the single axis and is not passed on; otherwise naming one axis would
// rename its raster.
Acad::ErrorStatus VLT_CAxis::setPosNumber(const CString& label) {
  assertWriteEnabled(true, true);
  m_strPosNumber = label;
  return Acad::eOk;
}

// The read check is made on the top of the chain, as that is the field being read. The reference
// points into that object, so it follows later changes and must not outlive it.
const AcDbObjectId& VLT_CAxis::textStyleId() const {
  const VLT_CAxis& top = topOfChain();
  top.assertReadEnabled();
  return top.m_textStyleId;
}

Acad::ErrorStatus VLT_CAxis::setTextStyleId(const AcDbObjectId& id) {
  const Acad::ErrorStatus es = passOn(*this, m_pAxisRaster,
      [&](VLT_CAxis& raster) { return raster.setTextStyleId(id); });
  m_textStyleId = id;
  return es;
}

// The raster is checked for read, but the colour is the axis's own, so along and cross axes of one
// raster can differ. Setting a member's colour also sets the raster's, which is left with the
// colour passed last.
Adesk::UInt16 VLT_CAxis::textColorIndex() const {
  if (m_pAxisRaster != nullptr) {
    m_pAxisRaster->assertReadEnabled();
  } else {
    assertReadEnabled();
  }
  return m_textColorIndex;
}

Acad::ErrorStatus VLT_CAxis::setTextColorIndex(Adesk::UInt16 color) {
  // The raster's status is dropped here, and the caller gets eOk in any case.
  passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setTextColorIndex(color); });
  m_textColorIndex = color;
  return Acad::eOk;
}

ACHAR* VLT_CAxis::linetype() const {
  const VLT_CAxis& top = topOfChain();
  top.assertReadEnabled();
  // The qualified name calls the base version directly. A plain call would come back to this
  // override without end.
  return top.AcDbEntity::linetype();
}

AcDbObjectId VLT_CAxis::linetypeId() const {
  if (m_pAxisRaster != nullptr) return m_pAxisRaster->linetypeId();
  assertReadEnabled();
  return AcDbEntity::linetypeId();
}

Acad::ErrorStatus VLT_CAxis::setLinetype(AcDbObjectId linetypeId, Adesk::Boolean doSubents) {
  passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setLinetype(linetypeId, doSubents); });
  // Returns the status of the axis's own base call; the raster's is not reported.
  return AcDbCurve::setLinetype(linetypeId, doSubents);
}

Acad::ErrorStatus VLT_CAxis::setLinetype(const ACHAR* name, Adesk::Boolean doSubents) {
  passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setLinetype(name, doSubents); });
  return AcDbCurve::setLinetype(name, doSubents);
}

int VLT_CAxis::bCircleSize() const {
  const VLT_CAxis& top = topOfChain();
  top.assertReadEnabled();
  return top.m_bCircleSize;
}

Acad::ErrorStatus VLT_CAxis::setbCircleSize(int on) {
  const Acad::ErrorStatus es = passOn(*this, m_pAxisRaster,
      [&](VLT_CAxis& raster) { return raster.setbCircleSize(on); });
  m_bCircleSize = on;
  return es;
}

Adesk::UInt16 VLT_CAxis::symbolType() const {
  const VLT_CAxis& top = topOfChain();
  top.assertReadEnabled();
  return top.m_symbolType;
}

Acad::ErrorStatus VLT_CAxis::setSymbolType(int type) {
  const Acad::ErrorStatus es = passOn(*this, m_pAxisRaster,
      [&](VLT_CAxis& raster) { return raster.setSymbolType(type); });
  // Narrowed to 16 bits, so 65537 is stored as 1. The raster receives the full value and narrows
  // it itself.
  m_symbolType = static_cast<Adesk::UInt16>(type);
  return es;
}

int VLT_CAxis::angleZero() const {
  const VLT_CAxis& top = topOfChain();
  top.assertReadEnabled();
  return top.m_bAngleZero;
}

Acad::ErrorStatus VLT_CAxis::setAngleZero(int on) {
  const Acad::ErrorStatus es = passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setAngleZero(on); });
  m_bAngleZero = on;
  return es;
}

// A member ignores its own field: an along axis takes the raster's start caption, and an axis not
// in the along list counts as a cross axis and takes captionCross(0). The clipping code treats
// exactly 1 as a bubble at this end.
int VLT_CAxis::captionStart() const {
  if (m_pAxisRaster != nullptr) return isAlong() ? m_pAxisRaster->captionStart() : m_pAxisRaster->captionCross(0);
  assertReadEnabled();
  return m_bCaptionStart;
}

int VLT_CAxis::captionEnd() const {
  if (m_pAxisRaster != nullptr) return isAlong() ? m_pAxisRaster->captionEnd() : m_pAxisRaster->captionCross(1);
  assertReadEnabled();
  return m_bCaptionEnd;
}

Acad::ErrorStatus VLT_CAxis::setCaptionStart(int on) {
  passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setCaptionStart(on); });
  m_bCaptionStart = on;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::setCaptionEnd(int on) {
  passOn(*this, m_pAxisRaster, [&](VLT_CAxis& raster) { return raster.setCaptionEnd(on); });
  m_bCaptionEnd = on;
  return Acad::eOk;
}

char VLT_CAxis::reservedByte() const {
  // A raster's byte is the one at the end of its record.
  if (const VLT_CAxisRaster* raster = VLT_CAxisRaster::cast(this)) raster->settle();
  return m_binReserved.value();
}

int VLT_CAxis::bExplTurnText() const { return topOfChain().m_bExplTurnText; }

// Makes no open check at any level, unlike the setters built on passOn, and reports eOk
// throughout.
Acad::ErrorStatus VLT_CAxis::setbExplTurnText(int turned) {
  if (m_pAxisRaster != nullptr) m_pAxisRaster->setbExplTurnText(turned);
  m_bExplTurnText = turned;
  return Acad::eOk;
}

// Found by comparing pointers in the raster's along list, so the answer depends on membership and
// not on direction. The list is searched anew at each call, which the caption getters make for a
// member.
int VLT_CAxis::isAlong() const {
  if (m_pAxisRaster == nullptr) return 0;
  const std::vector<VLT_CAxis*>& along = m_pAxisRaster->vecAxis(VLT_CAxisRaster::kAlong);
  return std::find(along.begin(), along.end(), this) != along.end() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// The last labels.

namespace {

// After the assertion a wrong index falls back to 0, so the callers always index within the two
// entries.
int labelIndex(int i) {
  VLT_ASSERT(i == 0 || i == 1)(i).error("a last label's index is 0 or 1");
  return i == 1 ? 1 : 0;
}

}  // namespace

const CString& VLT_CAxis::lastLabel(int i) { return ms_LastLabel[labelIndex(i)].get(); }

// The reference is the stored value itself; writing through it changes the last label without a
// call to setLastLabel.
CString& VLT_CAxis::lastLabelNc(int i) { return ms_LastLabel[labelIndex(i)].get(); }

void VLT_CAxis::setLastLabel(int i, const CString& label) {
  if (i != 0 && i != 1) {
    // Called for its assertion alone. Returning here keeps a wrong index from overwriting entry 0:
    // lastLabel(2) reads entry 0, but setLastLabel(2, ...) stores nothing.
    labelIndex(i);
    return;
  }
  ms_LastLabel[i].set(label);
}

// A null pointer is accepted and still gives eOk. The id is how COM clients find the class, so it
// has to stay the same.
Acad::ErrorStatus VLT_CAxis::subGetClassID(GUID* pClsid) const {
  assertReadEnabled();
  // {5D8A052B-FFEE-4B2D-ADD8-EDCDA13C0763}
  if (pClsid != nullptr) *pClsid = GUID{0x5D8A052B, 0xFFEE, 0x4B2D, {0xAD, 0xD8, 0xED, 0xCD, 0xA1, 0x3C, 0x07, 0x63}};
  return Acad::eOk;
}
