// Set lists without bar mark in the drawing's laying-view position manager,
// the per-drawing work lists (S2 conversion, first-bar distances, redraws),
// distribution-bar layings and stages, the listing, the comparison and the
// consistency check.
#include "vltrebar/slview.h"

#include "db/dbapserv.h"
#include "mfc/resources.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/ostream.h"
#include "vltbase/utilities.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/assvbars.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/labels.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/resources.h"
#include "vltrebar/sobview.h"
#include "classes/docsets.h"

#include <cmath>

// Keeps, for each drawing, sets of set-list views that wait for work: conversion from S2, a new
// first-bar distance, a redraw. The add functions take views of the working drawing only, other
// code fetches a set, works through it and clears it, and the destructor takes a dying view out.
// Beside that, views that have a label but no parent are entered in the drawing's position
// manager, and changes there mark the bar-mark grids for redrawing. Stage and detail-frame length
// are answered through the bar mark and the first child. The listing, the comparison and the
// consistency check complete the class.
VLT_CDocData<std::set<VLT_CRcSLView*>> VLT_CRcSLView::ms_ConvertS2ToS1;
VLT_CDocData<std::set<VLT_CRcSLView*>> VLT_CRcSLView::ms_CalcDistTo1stBar;
VLT_CDocData<std::set<VLT_CRcSLView*>> VLT_CRcSLView::ms_Collected4Redraw;

namespace {

bool g_slviewListsCheckRunning = false;

CString slviewListsText(int id, const wchar_t* fallback) {
  CString out;
  return vlt_loadResString(out, id, fallback);
}

// A view that is in no drawing yet, or in one other than the working drawing, gives false, so the
// add functions below quietly ignore it.
bool inWorkingDrawing(const VLT_CRcSLView* view) {
  return view != nullptr && view->database() != nullptr &&
         view->database() == acdbHostApplicationServices()->workingDatabase();
}

}  // namespace

// The sets hold plain pointers and do not own the views. Without these calls a destroyed view
// would stay listed, and the next walk through a set would follow a dangling pointer.
VLT_CRcSLView::~VLT_CRcSLView() {
  vlt::rebar::leaveSets(ms_ConvertS2ToS1, this);
  vlt::rebar::leaveSets(ms_CalcDistTo1stBar, this);
  vlt::rebar::leaveSets(ms_Collected4Redraw, this);
  vlt_forgetEverywhere(this);
}

// Position labels.

bool VLT_CRcSLView::posSort(const CString& a, const CString& b) { return vlt::rebar::barMarkLabelLess(a, b); }

CString VLT_CRcSLView::firstPos() { return VLT_CAssvBars::firstPos(); }

CString VLT_CRcSLView::nextPos(const CString& label) { return VLT_CAssvBars::nextPos(label); }

// Marks the grid for -1 in any case and the stage's own grid when the view has a stage. A view of
// stage 3 marks the grids -1 and 3, a view of stage -1 just the first. A grid that does not exist
// is skipped.
void VLT_CRcSLView::objectAddedToPM(const VLT_CRcSLView* view) {
  if (view == nullptr) return;
  if (VLT_CBMGrid* grid = VLT_CBMGrid::getBMGridRC(-1)) VLT_CBarMark::setGridToBeRedrawn(grid);
  if (const int stage = view->getSoCId(); stage >= 0) {
    if (VLT_CBMGrid* grid = VLT_CBMGrid::getBMGridRC(stage)) VLT_CBarMark::setGridToBeRedrawn(grid);
  }
}

// Removal changes the same grids as adding, so both share one path.
void VLT_CRcSLView::objectDeletedFromPM(const VLT_CRcSLView* view) { objectAddedToPM(view); }

void VLT_CRcSLView::newGreatest() { VLT_CBarMark::newGreatest(); }

CString VLT_CRcSLView::msg4Empty() {
  return slviewListsText(322, L"Momentan befinden sich keine Verlegungen ohne zugewiesenen Auszug in der Zeichnung");
}

// Enters the view in the position manager if it belongs there and is missing: it needs a label, no
// parent, a database and no enclosing block. The result is 1 on every path, so it does not tell
// whether the view was added.
int VLT_CRcSLView::correctPM() {
  if (getLabel().IsEmpty() || !m_ParentId.isNull() || database() == nullptr) return 1;
  VLT_CPM<VLT_CRcSLView>& manager = vlt_getNSPM(database());
  // Tested before adding, so repeated calls do not enter the view twice.
  if (manager.contains(this) != 0) return 1;
  if (calcKindOfBlock() != VLT_CNBEnums::kNoBlock) return 1;
  manager.add(this);
  return 1;
}

// Work lists.

void VLT_CRcSLView::addConvertS2ToS1(VLT_CRcSLView* view) {
  if (!inWorkingDrawing(view)) return;
  ms_ConvertS2ToS1.get(view->database()).insert(view);
}

void VLT_CRcSLView::addCalcDistTo1stBar(VLT_CRcSLView* view) {
  if (!inWorkingDrawing(view)) return;
  // Only these four laying types are entered; a view of another type is ignored without notice.
  const VLT_CRcEnums::LayingType type = view->getLayingType();
  if (type == VLT_CRcEnums::kLT_BV1 || type == VLT_CRcEnums::kLT_BV2 || type == VLT_CRcEnums::kLT_Harp ||
      type == VLT_CRcEnums::kCutLin)
    ms_CalcDistTo1stBar.get(view->database()).insert(view);
}

void VLT_CRcSLView::addCollected4Redraw(VLT_CRcSLView* view) {
  if (!inWorkingDrawing(view)) return;
  ms_Collected4Redraw.get(view->database()).insert(view);
}

void VLT_CRcSLView::clearConvertS2ToS1(AcDbDatabase* db) { ms_ConvertS2ToS1.get(db).clear(); }

// The reference is to the live set. Adding a view or clearing the list during a walk changes the
// set under the caller, so copy it first if the work may do either.
const std::set<VLT_CRcSLView*>& VLT_CRcSLView::getConvertS2ToS1(AcDbDatabase* db) { return ms_ConvertS2ToS1.get(db); }

const std::set<VLT_CRcSLView*>& VLT_CRcSLView::getCalcDistTo1stBar(AcDbDatabase* db) {
  return ms_CalcDistTo1stBar.get(db);
}

// Empties the list only; the views themselves are not touched.
void VLT_CRcSLView::clearCalcDistTo1stBar(AcDbDatabase* db) { ms_CalcDistTo1stBar.get(db).clear(); }

const std::set<VLT_CRcSLView*>& VLT_CRcSLView::getCollected4Redraw(AcDbDatabase* db) {
  return ms_Collected4Redraw.get(db);
}

void VLT_CRcSLView::clearCollected4Redraw(AcDbDatabase* db) { ms_Collected4Redraw.get(db).clear(); }

// Only queues the view and draws nothing itself. The const_cast is needed because the set holds
// non-const pointers.
void VLT_CRcSLView::completeRedraw(int) const { addCollected4Redraw(const_cast<VLT_CRcSLView*>(this)); }

// Distribution bars and stages.

int VLT_CRcSLView::isItVELaying() const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return 0;
  // The first view of the bar mark alone decides; a missing bar mark or an empty one gives 0.
  const VLT_CRcBMView* first = mark->getViewNr(0);
  return first != nullptr && first->getViewType() == kVE_BM ? 1 : 0;
}

int VLT_CRcSLView::getSoCId() const {
  // For such a laying the stage belongs to the bar mark, and the number stored in this view is not
  // consulted.
  if (isItVELaying() != 0) {
    if (const VLT_CBarMark* mark = getBarMark()) return mark->getSoCId();
  }
  return m_SoCId;
}

// Writes the view's own number. While isItVELaying holds, getSoCId goes on answering from the bar
// mark.
void VLT_CRcSLView::setSoCId(int id, int) { m_SoCId = id; }

double VLT_CRcSLView::getVE_CM(int* count, std::map<double, int>* lengths) const {
  const VLT_CRcSoBView* first = getChildNrView(0);
  if (first == nullptr) return 0.0;
  const double length = first->getCPRMLength();
  // Outside a detail frame the length is 0, and the method returns before it touches count or
  // lengths. Callers must set both beforehand.
  if (length <= 2.220446e-10) return length;
  if (count != nullptr) *count = 1;
  // A multiplier of 0 gives no key.
  if (lengths != nullptr && m_Multiplier != 0) {
    // The total is shared out over the multiplier and the map counts pieces by length. A length of
    // 12.5 with multiplier 2 adds 2 under the key 6.25. Rounding makes nearly equal lengths fall
    // on one key; the map accumulates over several calls, whereas count is simply set to 1.
    const double key = vlt_round(length / static_cast<double>(m_Multiplier), 2);
    (*lengths)[key] += static_cast<int>(m_Multiplier);
  }
  return length;
}

// Listing and comparison.

void VLT_CRcSLView::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    vltBeep << L"\n" << slviewListsText(10759, L"Stabstahlverlegung") << endl;
    if (getBarMark() == nullptr) vltBeep << slviewListsText(40188, L"Kein Auszug zugeordnet") << endl;
    vltBeep << slviewListsText(1224, L"Position") << L" : " << getLabel() << endl;
    vltBeep << slviewListsText(10035, L"Verlegeart") << L" : " << layingTypeAsStr(getLayingType()) << L", "
            << getNrOfChildren() << L" " << slviewListsText(40189, L"Teill\u00e4ngen") << endl;
    if (VLT_CViewObject2ARX* app = getProtExt())
      vltBeep << slviewListsText(10728, L"Stabstahlstil") << L" : " << app->getRcStyleName(getRcStyleId()) << endl;
    vltBeep << slviewListsText(515, L"Einf\u00fcgepunkt") << L" : " << m_ptInsert << endl;
    ACHAR* layerName = layer();
    vltBeep << slviewListsText(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
    // layer() hands over a buffer that the caller has to release.
    if (layerName != nullptr) acutDelBuffer(layerName);
  });
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CRcSLView& view) {
  CString label;
  vlt_loadResString(label, 515, L"Einf\u00fcgepunkt");
  stream << L"\n" << label << L":               " << view.getPtInsert();
  return stream;
}

// Two set lists count as equal when their diameters agree; label, material and laying type play no
// part.
bool VLT_CRcSLView::operator==(const VLT_CRcSLView& other) const {
  const double a = getDiameter();
  const double b = other.getDiameter();
  const double d = std::fabs(a - b);
  if (d <= 2.220446e-10) return true;
  // The relative tolerance matters for large values only: at 1000 it allows about 2.2e-9, while
  // below 100 the absolute test above is the wider one.
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * 2.220446e-10 * 0.01;
}

// Check.

void VLT_CRcSLView::check() const {
  vlt::rebar::CheckScope scope(g_slviewListsCheckRunning);
  if (!scope.run()) return;
  VLT_CLayingBase::check();
  VLT_ASSERT(m_ViewType == kOrig_SL || m_ViewType == kSpiral || m_ViewType == kUndefined)(static_cast<int>(m_ViewType));
  VLT_ASSERT(m_Diameter >= 0.0 && m_Diameter < 1000000.0)(m_Diameter);
  VLT_ASSERT(m_Multiplier >= 0 && m_Multiplier < 1000000)(m_Multiplier);
  const int type = m_LayingType;
  // The gaps at 4, 6 and 8 are the numbers that convertOldLayingType replaces on reading.
  VLT_ASSERT(type == 0 || type == 1 || type == 2 || type == 3 || type == 5 || type == 7 || type == 9 || type == 10 ||
             type == 11 || type == 12)(type);
  for (int flag : {m_DrawTextBlock, m_DrawAsExtract, m_AsSingleBarLay, m_Alignment, m_HarpLong, m_bDoubleShear,
                   m_bDrawPartLenDim, m_bDrawGroupLine, m_bDrawNrOfBars, m_bDrawLenOfBM, m_NoRealWorldDraw,
                   m_bDrawGroupLineBetween, m_bDoubleShearStillUndefined})
    VLT_ASSERT(flag == 0 || flag == 1)(flag);
  VLT_ASSERT(m_StVarAlign >= 0 && m_StVarAlign <= 2)(static_cast<int>(m_StVarAlign));
  VLT_ASSERT(m_DrawAsExtractType >= 0 && m_DrawAsExtractType <= 2)(static_cast<int>(m_DrawAsExtractType));
  for (BendingSymbol symbol : m_BendingSymbol) VLT_ASSERT(symbol >= 0 && symbol <= 5)(static_cast<int>(symbol));
  VLT_ASSERT(m_ConnectedTo.isNull());
  // The lowest float value is allowed as a special case beside the normal range of plus or minus
  // one million.
  VLT_ASSERT(m_DistTo1stBar == -3.4028235e38 || (m_DistTo1stBar > -1000000.0 && m_DistTo1stBar < 1000000.0))
  (m_DistTo1stBar);
  VLT_ASSERT(m_LenFromVertex >= -1)(m_LenFromVertex);
  VLT_ASSERT(m_CreateVersion >= 0)(m_CreateVersion);
  if (const VLT_CBarMark* mark = getBarMark()) {
    VLT_ASSERT(mark->getSMType().IsEmpty());
  }
  // The angle records are checked one by one through their own check(), which has its own running
  // flag.
  for (const auto& [id, record] : m_SLSoBData.records()) record.check();
}
