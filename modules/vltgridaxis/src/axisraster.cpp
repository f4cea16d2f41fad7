// The axis raster's data: construction, the member axes it owns, the cross
// settings, the spacing records and the generation switches.
#include "vltgridaxis/axisraster.h"

#include "com/guid.h"
#include "common.h"
#include "rasterkept.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"

// The DXF name given here identifies the entity in DXF files, so changing it would cut off the
// rasters already stored there.
ACRX_DXF_DEFINE_MEMBERS(VLT_CAxisRaster, AcDbEntity, 31, 7, 0, L"VLT_AXISRASTER", L"VLT_OE_LOADER_191")

namespace {

// Family and end indexes are 0 or 1: another one is reported.
bool validIndex(int i) {
  // Reports a bad index, while the return value lets the caller go on without touching the arrays.
  VLT_ASSERT(i == 0 || i == 1)(i).error("a raster's family or end index is 0 or 1");
  return i == 0 || i == 1;
}

// For getters, which must return something: index 2 is reported and then read as 0. Setters test
// validIndex themselves and store nothing.
int indexOr0(int i) { return validIndex(i) ? i : 0; }

}  // namespace

VLT_CAxisRaster::VLT_CAxisRaster(const AcGePoint3d& start, const AcGePoint3d& end) : VLT_CAxis(start, end) {
  // The cross family starts with the base axis's own text height, colours and caption switches,
  // and differs only once its setters are called.
  m_dTHmmCross = m_dTHmm;
  m_textColorIndexCross = m_textColorIndex;
  m_axisColorIndexCross = colorIndex();
  m_strPosNumberCross = L"1";
  m_bCaptionCross[0] = m_bCaptionStart;
  m_bCaptionCross[1] = m_bCaptionEnd;
  m_bCircleSize = 1;
  // A raster never starts with a base axis of no length.
  AcGePoint3d s, e;
  VLT_ASSERT_STATUS(getStartPoint(s));
  VLT_ASSERT_STATUS(getEndPoint(e));
  if (vlt::gridaxis::nearEqual(s, e)) {
    // Moving the end along the normal's arbitrary X axis gives the base axis a direction. The
    // class is named so that the raster's own version of the setter is not run during
    // construction.
    VLT_ASSERT_STATUS(VLT_CAxis::setEndPoint(s + vlt_GetArbitraryXAxis(normal())));
  }
}

VLT_CAxisRaster::~VLT_CAxisRaster() {
  // Comes first because KeptRasters holds a plain pointer to this raster, and a later take() would
  // otherwise hand out a destroyed object. The kept bytes are discarded unread.
  dropKept();
  releaseAxes(kAlong);
  releaseAxes(kCross);
  for (VLT_CAxis* axis : m_vecAxisScratch) delete axis;
}

// Deletes the family's members and empties the list; null slots are harmless. It does not call
// settle(), since the record readers use it while they fill the raster.
void VLT_CAxisRaster::releaseAxes(int family) {
  for (VLT_CAxis*& axis : m_vecAxis[family]) {
    delete axis;
    axis = nullptr;
  }
  m_vecAxis[family].clear();
}

std::uint64_t& vlt::gridaxis::membersMade() {
  // One counter per thread, raised for each appended member and not lowered when members are
  // deleted.
  thread_local std::uint64_t made = 0;
  return made;
}

// The family's list owns the new axis, and the returned pointer is only for filling it in. Like
// releaseAxes it runs during a read, so it does not call settle().
VLT_CAxis* VLT_CAxisRaster::appendMember(int family) {
  ++vlt::gridaxis::membersMade();
  auto* axis = new VLT_CAxis(*this);
  m_vecAxis[family].push_back(axis);
  return axis;
}

void VLT_CAxisRaster::setRasterType(RasterType type) {
  // Settled before the change, as in the other setters: a kept record read afterwards would
  // overwrite the new value through takeRest.
  settle();
  assertWriteEnabled(true, true);
  m_rasterType = type;
}

void VLT_CAxisRaster::setInsertCorner(int corner) {
  settle();
  assertWriteEnabled(true, true);
  m_insertCorner = static_cast<InsertCorner>(corner);
}

Acad::ErrorStatus VLT_CAxisRaster::setDTHmmCross(double height) {
  settle();
  assertWriteEnabled(true, true);
  m_dTHmmCross = height;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxisRaster::setTextColorIndexCross(Adesk::UInt16 color) {
  settle();
  assertWriteEnabled(true, true);
  m_textColorIndexCross = color;
  return Acad::eOk;
}

void VLT_CAxisRaster::setAxisColorIndexCross(Adesk::UInt16 color) {
  settle();
  assertWriteEnabled(true, true);
  m_axisColorIndexCross = color;
  // Existing members carry their own colour, so the setting alone would not reach them. Slots may
  // be null.
  for (VLT_CAxis* axis : m_vecAxis[kCross]) {
    if (axis != nullptr) axis->setColorIndex(color, true);
  }
  recordGraphicsModified(true);
}

void VLT_CAxisRaster::setAxisColorIndexAlong(Adesk::UInt16 color) {
  settle();
  assertWriteEnabled(true, true);
  // The along family has no colour field of its own; the raster's entity colour serves as its
  // setting.
  setColorIndex(color, true);
  for (VLT_CAxis* axis : m_vecAxis[kAlong]) {
    if (axis != nullptr) axis->setColorIndex(color, true);
  }
  recordGraphicsModified(true);
}

void VLT_CAxisRaster::setPosNumberCross(const CString& label) {
  settle();
  assertWriteEnabled(true, true);
  m_strPosNumberCross = label;
}

int VLT_CAxisRaster::captionCross(int i) const {
  settle();
  return m_bCaptionCross[indexOr0(i)];
}

Acad::ErrorStatus VLT_CAxisRaster::setCaptionCross(int i, int on) {
  settle();
  assertWriteEnabled(true, true);
  // A bad index changes nothing, yet the result is still eOk.
  if (validIndex(i)) m_bCaptionCross[i] = on;
  return Acad::eOk;
}

int VLT_CAxisRaster::create(int family) const {
  settle();
  return m_bCreate[indexOr0(family)];
}

void VLT_CAxisRaster::setCreate(int family, int on) {
  settle();
  assertWriteEnabled(true, true);
  if (validIndex(family)) m_bCreate[family] = on;
}

double VLT_CAxisRaster::lapLength(int family, int end) const {
  settle();
  // The second index is 0 for the lap at the start and 1 for the lap at the end. lapLength(1, 2)
  // is reported and returns the value at [1][0].
  return m_dLapLength[indexOr0(family)][indexOr0(end)];
}

Acad::ErrorStatus VLT_CAxisRaster::setLapLength(int family, int end, double length) {
  settle();
  assertWriteEnabled(true, true);
  if (validIndex(family) && validIndex(end)) m_dLapLength[family][end] = length;
  return Acad::eOk;
}

double VLT_CAxisRaster::summaryLen(int family) const {
  settle();
  return m_dSummaryLen[indexOr0(family)];
}

void VLT_CAxisRaster::setSummaryLen(int family, double length) {
  settle();
  assertWriteEnabled(true, true);
  if (validIndex(family)) m_dSummaryLen[family] = length;
}

const std::vector<VLT_CDistNr>& VLT_CAxisRaster::axisArray(int family) const {
  settle();
  return m_vecAxisArray[indexOr0(family)];
}

// Hands out the list itself, so changes go straight into the raster and must be made while it is
// open for write. For a bad family the caller gets a scratch list that is emptied on each such
// call.
std::vector<VLT_CDistNr>& VLT_CAxisRaster::axisArrayNc(int family) {
  settle();
  assertWriteEnabled(true, true);
  if (validIndex(family)) return m_vecAxisArray[family];
  m_vecAxisArrayScratch.clear();
  return m_vecAxisArrayScratch;
}

const VLT_CDistNr& VLT_CAxisRaster::distNr(int family, unsigned k) const {
  settle();
  // Static, so that the reference returned for an index past the end stays valid. An empty family
  // gives this record even for k = 0.
  static const VLT_CDistNr kNone{};
  const std::vector<VLT_CDistNr>& records = m_vecAxisArray[indexOr0(family)];
  VLT_ASSERT(k < records.size())(k)(records.size()).error("no spacing record of this index");
  return k < records.size() ? records[k] : kNone;
}

const std::vector<VLT_CAxis*>& VLT_CAxisRaster::vecAxis(int family) const {
  settle();
  return m_vecAxis[indexOr0(family)];
}

// Axes put into the list belong to the raster, which deletes them; whoever takes one out has to
// delete it. Slots may be set to null.
std::vector<VLT_CAxis*>& VLT_CAxisRaster::vecAxisNc(int family) {
  settle();
  assertWriteEnabled(true, true);
  if (validIndex(family)) return m_vecAxis[family];
  // A list that belongs to no family: what was put there goes now.
  for (VLT_CAxis* axis : m_vecAxisScratch) delete axis;
  // Without clearing, the next such call or the destructor would delete the same axes again.
  m_vecAxisScratch.clear();
  return m_vecAxisScratch;
}

Acad::ErrorStatus VLT_CAxisRaster::subGetClassID(GUID* pClsid) const {
  // A null pClsid is accepted and still returns eOk.
  assertReadEnabled();
  // {5D8A052C-FFEE-4B2D-ADD8-EDCDA13C0763}
  if (pClsid != nullptr) *pClsid = GUID{0x5D8A052C, 0xFFEE, 0x4B2D, {0xAD, 0xD8, 0xED, 0xCD, 0xA1, 0x3C, 0x07, 0x63}};
  return Acad::eOk;
}
