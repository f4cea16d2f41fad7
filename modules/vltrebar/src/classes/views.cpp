// The view classes: the bar-mark view and the laying views of set lists,
// sets of bars and single bars.
#include "classes/docsets.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <stdexcept>

VLT_CViewObject2ARX* VLT_CViewObject::ms_pProtExt = nullptr;

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcBMView, AcDbPolyline, L"VLT_B_ZOROVO_BARMARK_VIEW")
VLT_REBAR_MINIMAL_FILERS(VLT_CRcBMView, AcDbPolyline)
VLT_REBAR_CLASS_ID(VLT_CRcBMView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kBarMarkId)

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
VLT_CDocData<std::set<VLT_CRcSBView*>> VLT_CRcSBView::ms_OldSpirals;

VLT_CRcSLView::~VLT_CRcSLView() { vlt::rebar::leaveSets(ms_ConvertS2ToS1, this); }

const VLT_CRcStyle* VLT_CRcSLView::getRcStyle() const {
  AcDbObjectId id = m_RcStyleId;
  if (id.isNull()) {
    if (VLT_CViewObject2ARX* app = VLT_CViewObject::getProtExt()) id = app->currentRcStyleId();
  }
  if (!id.isValid()) return nullptr;
  VLT_CRcStyle* style = nullptr;
  if (acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk || style == nullptr) return nullptr;
  VLT_ASSERT_STATUS(style->close());
  return style;
}

void VLT_CRcSLView::setRcStyleId(const AcDbObjectId& id) {
  assertWriteEnabled();
  m_RcStyleId = id;
}

void VLT_CRcSLView::addConvertS2ToS1(VLT_CRcSLView* view) {
  if (view == nullptr || view->database() == nullptr) return;
  ms_ConvertS2ToS1.get(view->database()).insert(view);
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
