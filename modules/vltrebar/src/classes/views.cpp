// The view classes: the view base, the bar-mark view and the laying views
// of set lists, sets of bars and single bars.
#include "classes/docsets.h"
#include "classes/kindofblock.h"
#include "classes/openbyid.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbextents.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/additions.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/interim.h"
#include "vltrebar/labels.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <stdexcept>


VLT_REBAR_DEFINE_MEMBERS(VLT_CRcSLView, AcDbPolyline, L"VLT_B_ZOROVO_SETLIST_VIEW")
VLT_REBAR_MINIMAL_FILERS(VLT_CRcSLView, AcDbPolyline)
VLT_REBAR_CLASS_ID(VLT_CRcSLView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kLayingViewId)

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcSoBView, AcDbPolyline, L"VLT_B_ZOROVO_SETOFBARS_VIEW")
VLT_REBAR_MINIMAL_FILERS(VLT_CRcSoBView, AcDbPolyline)
VLT_REBAR_CLASS_ID(VLT_CRcSoBView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kLayingViewId)

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcSBView, AcDbPolyline, L"VLT_B_ZOROVO_SINGLEBAR_VIEW")
VLT_REBAR_MINIMAL_FILERS(VLT_CRcSBView, AcDbPolyline)
VLT_REBAR_CLASS_ID(VLT_CRcSBView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kLayingViewId)

VLT_CDocData<std::set<VLT_CRcSLView*>> VLT_CRcSLView::ms_ConvertS2ToS1;
VLT_CDocData<std::set<VLT_CRcSLView*>> VLT_CRcSLView::ms_CalcDistTo1stBar;
VLT_CDocData<std::set<VLT_CRcSBView*>> VLT_CRcSBView::ms_OldSpirals;

using vlt::rebar::openForRead;

// Laying views: their set list, bar mark and spiral data.

const VLT_CBarMark* VLT_CRcSLView::getBarMark() const { return openForRead<VLT_CBarMark>(*this, m_ParentId); }

CString VLT_CRcSLView::getLabel() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getLabel();
  return m_Label;
}

CString VLT_CRcSLView::getAddLabelText() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getAddLabelText();
  return CString();
}

const VLT_CRcSLView* VLT_CRcSoBView::getRcSLView() const { return openForRead<VLT_CRcSLView>(*this, m_ParentId); }

VLT_CRcSLView* VLT_CRcSoBView::getRcSLViewNc() {
  if (m_ParentId.isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(database() != nullptr ? database() : m_ParentId.database());
    return vltGetObject<VLT_CRcSLView>(manager, m_ParentId, AcDb::kForWrite, false);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

const VLT_CSpiralData* VLT_CRcSoBView::getSpiralData() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getSpiralData() : nullptr;
}

const VLT_CBarMark* VLT_CRcSoBView::getBarMark() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getBarMark() : nullptr;
}

int VLT_CRcSoBView::getNrOfChildren4CPRM(const AcDbObjectIdArray* ids) const {
  if (const auto& service = vlt::rebar::interim::services().layingBarsInFrames) return service(*this, ids);
  vlt::rebar::interim::reportMissing("bars of pointer layings in detail frames");
  return 0;
}

const VLT_CViewObject* VLT_CRcSoBView::getChildNrView(int i) const {
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForRead<VLT_CViewObject>(*this, m_ChildIdList[i]);
}

AcGeVector3d VLT_CRcSoBView::getVecArrowNr(int i) const {
  if (const auto& service = vlt::rebar::interim::services().arrowVector) return service(*this, i);
  vlt::rebar::interim::reportMissing("arrow vectors of sets of bars");
  return AcGeVector3d(0, 0, 0);
}

double VLT_CRcSoBView::startAngle() const {
  if (const auto& service = vlt::rebar::interim::services().tangentAngle) return service(*this, false);
  vlt::rebar::interim::reportMissing("tangent angles of sets of bars");
  return 0.0;
}

double VLT_CRcSoBView::endAngle() const {
  if (const auto& service = vlt::rebar::interim::services().tangentAngle) return service(*this, true);
  vlt::rebar::interim::reportMissing("tangent angles of sets of bars");
  return 0.0;
}

int VLT_CRcSoBView::getPartLengthType() const {
  if (const auto& service = vlt::rebar::interim::services().partLengthType) return service(*this);
  vlt::rebar::interim::reportMissing("part-length types of sets of bars");
  return 0;
}

int VLT_CViewObject::getTextBlockPts(AcGiCommonDraw* draw, AcGePoint3d* points, int flag) const {
  if (const auto& service = vlt::rebar::interim::services().textBlockPoints) return service(*this, draw, points, flag);
  vlt::rebar::interim::reportMissing("text-block corners of views");
  return 0;
}

void VLT_CViewObject::getValues4TextBlock(AcGiCommonDraw* draw, const AcGiTextStyle& labelStyle, AcGeMatrix3d& MO,
                                          AcGeMatrix3d& MT, double& gap, AcGePoint2d& label, AcGePoint2d& cell,
                                          AcGeVector3d& dirObj, AcGeVector3d& dirTB, AcGeVector3d& normal,
                                          AcGePoint2d* reference) const {
  if (const auto& service = vlt::rebar::interim::services().textBlockValues) {
    service(*this, draw, labelStyle, MO, MT, gap, label, cell, dirObj, dirTB, normal, reference);
    return;
  }
  vlt::rebar::interim::reportMissing("text-block values of views");
  MO = AcGeMatrix3d::kIdentity;
  MT = AcGeMatrix3d::kIdentity;
  gap = 0.0;
  label = cell = AcGePoint2d(0, 0);
  dirObj = dirTB = AcGeVector3d(1, 0, 0);
  normal = AcDbPolyline::normal();
  if (reference != nullptr) *reference = AcGePoint2d(0, 0);
}

int VLT_CViewObject::drawBlock(AcGiCommonDraw* draw, AcDbPolyline& frame) {
  if (const auto& service = vlt::rebar::interim::services().drawTextBlock) return service(*this, draw, frame);
  vlt::rebar::interim::reportMissing("text blocks of views");
  return 1;
}

const VLT_CRcSLView* VLT_CRcSBView::getRcSLView() const {
  const auto* setOfBars = openForRead<VLT_CRcSoBView>(*this, m_ParentId);
  return setOfBars != nullptr ? setOfBars->getRcSLView() : nullptr;
}

VLT_CRcSLView* VLT_CRcSBView::getRcSLViewNc() {
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr) return nullptr;
  try {
    VLT_DOZTransactionManager manager(setList->database());
    return vltGetObject<VLT_CRcSLView>(manager, setList->objectId(), AcDb::kForWrite, false);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

const VLT_CSpiralData* VLT_CRcSBView::getSpiralData() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getSpiralData() : nullptr;
}

const VLT_CBarMark* VLT_CRcSBView::getBarMark() const {
  const auto* setOfBars = openForRead<VLT_CRcSoBView>(*this, m_ParentId);
  return setOfBars != nullptr ? setOfBars->getBarMark() : nullptr;
}

double VLT_CRcSBView::getRealNumberOfBars(int, int, const CString&, int) const { return 1.0; }

void VLT_CRcSBView::barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const {
  if (isInExtents(extents) != 0) views.push_back(const_cast<VLT_CRcSBView*>(this));
}

void VLT_CRcSBView::getAllBV1SB(std::set<const VLT_CViewObject*>& views) const { views.insert(this); }

// Set-list view.

VLT_CRcSLView::~VLT_CRcSLView() {
  vlt::rebar::leaveSets(ms_ConvertS2ToS1, this);
  vlt::rebar::leaveSets(ms_CalcDistTo1stBar, this);
  vlt_forgetEverywhere(this);
}

const VLT_CViewObject* VLT_CRcSLView::getChildNrView(int i) const {
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForRead<VLT_CViewObject>(*this, m_ChildIdList[i]);
}

double VLT_CRcSLView::getVE_CM(int* count, std::map<double, int>* lengths) const {
  if (const auto& service = vlt::rebar::interim::services().layingVECM) return service(*this, count, lengths);
  vlt::rebar::interim::reportMissing("detail-frame lengths of layings");
  return 0.0;
}

const VLT_CSpiralData* VLT_CRcSLView::getSpiralData() const {
  if (const VLT_CBarMark* mark = openForRead<VLT_CBarMark>(*this, m_ParentId)) return mark->getSpiralData();
  return VLT_CBarMark::getStaticSpiralData();
}

bool VLT_CRcSLView::posSort(const CString& a, const CString& b) { return vlt::rebar::barMarkLabelLess(a, b); }

void VLT_CRcSLView::addConvertS2ToS1(VLT_CRcSLView* view) {
  if (view == nullptr || view->database() == nullptr) return;
  ms_ConvertS2ToS1.get(view->database()).insert(view);
}

void VLT_CRcSLView::addCalcDistTo1stBar(VLT_CRcSLView* view) {
  if (view == nullptr || view->database() == nullptr) return;
  if (view->database() != acdbHostApplicationServices()->workingDatabase()) return;
  const int type = view->getLayingType();
  if (type == 0 || type == 1 || type == 3 || type == 12) ms_CalcDistTo1stBar.get(view->database()).insert(view);
}

const std::set<VLT_CRcSLView*>& VLT_CRcSLView::getCalcDistTo1stBar(AcDbDatabase* db) {
  return ms_CalcDistTo1stBar.get(db);
}

void VLT_CRcSLView::initNonGeoSL(const double* diameter, const int* multiplier, const CString* material,
                                 const CString* text, const VLT_CRcEnums::LayingType* layingType,
                                 const int* drawTextBlock) {
  assertWriteEnabled();
  if (diameter != nullptr) m_Diameter = *diameter;
  if (multiplier != nullptr) m_Multiplier = *multiplier;
  if (material != nullptr) m_Material = *material;
  if (text != nullptr) m_Text = *text;
  if (layingType != nullptr) m_LayingType = *layingType;
  if (drawTextBlock != nullptr) m_DrawTextBlock = *drawTextBlock;
}

void VLT_CRcSoBView::initGeoSoB(const double* length) {
  assertWriteEnabled();
  if (length != nullptr) m_Length = *length;
}

void VLT_CRcSoBView::setMaxDistOfBars(double distance) {
  assertWriteEnabled();
  m_MaxDistOfBars = distance;
}

void VLT_CRcSoBView::setTBConnection(VLT_CRcEnums::TBConnection connection) {
  assertWriteEnabled();
  m_TBConnection = connection;
}

void VLT_CRcSLView::clearConvertS2ToS1(AcDbDatabase* db) { ms_ConvertS2ToS1.get(db).clear(); }

const std::set<VLT_CRcSLView*>& VLT_CRcSLView::getConvertS2ToS1(AcDbDatabase* db) {
  return ms_ConvertS2ToS1.get(db);
}

VLT_CRcSBView::~VLT_CRcSBView() { vlt::rebar::leaveSets(ms_OldSpirals, this); }

void VLT_CRcSBView::correctOldSpirals(AcDbDatabase* db) {
  // The views' spiral data are corrected with their spiral records; the
  // drawing's set is emptied in any case.
  ms_OldSpirals.get(db).clear();
}
