// The single-bar view's construction and registration, its family (set of
// bars, set list, bar mark) and what it takes from the set list, the
// check, the spiral corner points and the rebuilding of
// spiral bars read from very old records.
#include "vltrebar/sbview.h"

#include "classes/docsets.h"
#include "classes/openbyid.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/spiraldata.h"
#include "views/stagenames.h"

#include <cfloat>
#include <stdexcept>

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcSBView, AcDbPolyline, L"VLT_B_ZOROVO_SINGLEBAR_VIEW")
VLT_REBAR_CLASS_ID(VLT_CRcSBView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kLayingViewId)

VLT_CDocData<std::set<VLT_CRcSBView*>> VLT_CRcSBView::ms_OldSpirals;

using vlt::rebar::openForRead;
using vlt::rebar::openForWrite;

namespace {

// A function-local static is built on first use, so it does not depend on the order in which other
// static objects are constructed. The flag starts at 0.
VLT_CDocData<int>& redrawOnDelete() {
  static VLT_CDocData<int> flags(0);
  return flags;
}

// One flag shared by all single-bar views, not one per object; check() hands it to CheckScope,
// which decides whether that run goes ahead.
bool g_checkRunning = false;

}  // namespace

VLT_CRcSBView::VLT_CRcSBView(ViewType type, const AcGePoint3d& insert, double angle, VLT_CBarMark* barMark,
                             VLT_CNBEnums::KindOfBlock kindOfBlock)
    : VLT_CLayingBase(barMark, kindOfBlock, type, insert, angle, 0.0) {}

VLT_CRcSBView::VLT_CRcSBView() : VLT_CRcSBView(kUndefined, AcGePoint3d::kOrigin, 0.0, nullptr, VLT_CNBEnums::kNoBlock) {}

// ms_OldSpirals holds raw pointers, so a view has to leave the sets before it is gone.
VLT_CRcSBView::~VLT_CRcSBView() { vlt::rebar::leaveSets(ms_OldSpirals, this); }

// Family.

const VLT_CRcSoBView* VLT_CRcSBView::getParentSoB() const { return openForRead<VLT_CRcSoBView>(*this, m_ParentId); }

// Opens the parent for write, which its const counterpart does not; questions that only read
// should go through getParentSoB.
VLT_CRcSoBView* VLT_CRcSBView::getParentSoBNc() { return openForWrite<VLT_CRcSoBView>(*this, m_ParentId); }

const VLT_CViewObject* VLT_CRcSBView::getParentView() const { return getParentSoB(); }

VLT_CViewObject* VLT_CRcSBView::getParentViewNc() { return getParentSoBNc(); }

// The bar keeps only the id of its set of bars, so the set list is reached in two steps. A missing
// link at either step gives null, and the getters below turn that into null, a null id or -1.
const VLT_CRcSLView* VLT_CRcSBView::getRcSLView() const {
  const VLT_CRcSoBView* setOfBars = getParentSoB();
  return setOfBars != nullptr ? setOfBars->getRcSLView() : nullptr;
}

VLT_CRcSLView* VLT_CRcSBView::getRcSLViewNc() {
  VLT_CRcSoBView* setOfBars = getParentSoBNc();
  return setOfBars != nullptr ? setOfBars->getRcSLViewNc() : nullptr;
}

const VLT_CSpiralData* VLT_CRcSBView::getSpiralData() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getSpiralData() : nullptr;
}

// The mark is asked of the set of bars, whereas style and spiral data come from the set list one
// level higher.
const VLT_CBarMark* VLT_CRcSBView::getBarMark() const {
  const VLT_CRcSoBView* setOfBars = getParentSoB();
  return setOfBars != nullptr ? setOfBars->getBarMark() : nullptr;
}

VLT_CBarMark* VLT_CRcSBView::getBarMarkNc() {
  VLT_CRcSoBView* setOfBars = getParentSoBNc();
  return setOfBars != nullptr ? setOfBars->getBarMarkNc() : nullptr;
}

const VLT_CRcStyle* VLT_CRcSBView::getRcStyle() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getRcStyle() : nullptr;
}

AcDbObjectId VLT_CRcSBView::getRcStyleId() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getRcStyleId() : AcDbObjectId::kNull;
}

// The style belongs to the set list, so setting it through one bar changes what each bar of that
// list answers from getRcStyle. Without a set list the call does nothing.
void VLT_CRcSBView::setRcStyle(const CString& name) {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setRcStyle(name);
}

void VLT_CRcSBView::setRcStyleId(const AcDbObjectId& id) {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setRcStyleId(id);
}

int VLT_CRcSBView::getSoCId() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getSoCId() : -1;
}

void VLT_CRcSBView::setSoCId(int id, int flag) {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setSoCId(id, flag);
}

// The arguments play no part: a single bar counts as the bars of its bundle, so a bundle of two
// answers 2.0.
double VLT_CRcSBView::getRealNumberOfBars(int, int, const CString&, int) const {
  return static_cast<double>(m_Nr4BarBundles);
}

// Accessors.

void VLT_CRcSBView::setDrawS1Line(int value) {
  assertWriteEnabled(true, true);
  m_DrawS1Line = value;
}

void VLT_CRcSBView::setNr4BarBundles(short number) {
  assertWriteEnabled(true, true);
  m_Nr4BarBundles = number;
}

// The stored vectors are unturned and in metres; the result is in drawing units and turned with
// the bar. For example (0.05, 0, 0) with a correction of 1000 and an angle of 90 degrees about +Z
// gives (0, 50, 0). Any index other than 0 takes the second vector.
AcGeVector3d VLT_CRcSBView::getSym4UpBending(int index) const {
  AcGeVector3d v = m_Sym4UpBending[index == 0 ? 0 : 1] * m_nmCorrection;
  return v.rotateBy(m_Angle, AcDbPolyline::normal());
}

void VLT_CRcSBView::setRedrawOnDelete(int value) { redrawOnDelete().get() = value; }

int VLT_CRcSBView::getRedrawOnDelete() { return redrawOnDelete().get(); }

// Check.

void VLT_CRcSBView::check() const {
  vlt::rebar::CheckScope scope(g_checkRunning);
  if (!scope.run()) return;
  VLT_CLayingBase::check();
  VLT_ASSERT(m_DrawS1Line == Adesk::kTrue || m_DrawS1Line == Adesk::kFalse)
      .warning("m_DrawS1Line ==Adesk::kTrue || m_DrawS1Line ==Adesk::kFalse");
  VLT_ASSERT(m_Reestablish == Adesk::kTrue || m_Reestablish == Adesk::kFalse)
      .warning("m_Reestablish==Adesk::kTrue || m_Reestablish==Adesk::kFalse");
  VLT_ASSERT(m_Nr4BarBundles >= 1 && m_Nr4BarBundles <= 3).warning("m_Nr4BarBundles >= 1 && m_Nr4BarBundles <= 3");
  // The strict comparisons also report infinities and NaN, since a NaN fails both of them.
  for (const AcGeVector3d& v : m_Sym4UpBending)
    for (int j = 0; j < 3; ++j)
      VLT_ASSERT(v[j] > -FLT_MAX && v[j] < FLT_MAX)
          .warning("m_Sym4UpBending[i][j]>-FLT_MAX && m_Sym4UpBending[i][j]< FLT_MAX");
  AcGePoint3d start;
  AcGePoint3d end;
  // Without vertices both points stay at the origin and count as equal, so the place test further
  // down passes for an empty polyline.
  if (numVerts() > 0) {
    VLT_ASSERT_STATUS(getStartPoint(start));
    VLT_ASSERT_STATUS(getEndPoint(end));
  }
  for (int j = 0; j < 3; ++j) {
    VLT_ASSERT(start[j] > -DBL_MAX && start[j] < DBL_MAX).warning("startPoint[X] > -DBL_MAX && startPoint[X] < DBL_MAX");
    VLT_ASSERT(end[j] > -DBL_MAX && end[j] < DBL_MAX).warning("endPoint [X] > -DBL_MAX && endPoint [X] < DBL_MAX");
  }
  // A bar seen lengthwise has its place at its start (told, not moved).
  VLT_ASSERT(start.isEqualTo(end) || m_ptInsert.isEqualTo(start)).warning("m_ptInsert == startPoint");
  VLT_ASSERT(m_ViewType == kUndefined || m_ViewType == kSpiral || m_ViewType == kOrig_SB)
      .warning("m_ViewType == kUndefined || m_ViewType == kSpiral || m_ViewType == kOrig_SB");
  VLT_CViewObject::check();
}

// Spiral bars.

void VLT_CRcSBView::getSpiralCornerPts(AcGePoint3d* corners) const {
  // The caller provides room for five points, the last repeating the first to close the outline.
  // The first and last vertices give the axis, and vertex 1 gives the half width through its
  // perpendicular onto that axis. With a = (0,0), b = (10,0) and c = (3,2) the foot is (3,0) and d
  // is (0,-2), so the corners are (0,-2), (0,2), (10,2), (10,-2) and (0,-2).
  AcGePoint3d a;
  AcGePoint3d b;
  AcGePoint3d c;
  const unsigned int n = numVerts();
  if (n > 0) {
    VLT_ASSERT_STATUS(AcDbPolyline::getPointAt(0, a));
    VLT_ASSERT_STATUS(AcDbPolyline::getPointAt(n - 1, b));
  }
  if (n > 1) {
    VLT_ASSERT_STATUS(AcDbPolyline::getPointAt(1, c));
  }
  AcGePoint3d foot = c;
  // Coinciding ends give no axis to drop a perpendicular on: the foot then stays at c, d is zero
  // and the corners fall together on a.
  if (!a.isEqualTo(b)) vlt_LotRX(c, a, b, foot);
  const AcGeVector3d d = foot - c;
  corners[0] = a + d;
  corners[1] = a - d;
  corners[2] = b - d;
  corners[3] = b + d;
  corners[4] = a + d;
}

bool VLT_CRcSBView::correctOldSpiral() {
  VLT_CRcSoBView* parent = getParentSoBNc();
  const VLT_CBarMark* mark = getBarMark();
  const VLT_CSpiralData* data = getSpiralDataNc();
  VLT_ASSERT(parent != nullptr && mark != nullptr && data != nullptr)
      .warning("an old spiral bar without set of bars, bar mark or spiral data is not rebuilt");
  // Nothing has been changed up to here, so a bar that answers false keeps its place and its set
  // keeps its children.
  if (parent == nullptr || mark == nullptr || data == nullptr) return false;
  // Both objects change below: this view takes a new insertion point, its set of bars new
  // children.
  assertWriteEnabled(true, true);
  parent->assertWriteEnabled(true, true);
  const double diameter = mark->getSpiralDiameter(nullptr);
  AcGePoint3d second;
  const Acad::ErrorStatus es = getPointAt(1, second);
  VLT_ASSERT_STATUS(es);
  // The second vertex becomes the insertion point, and this has to come before calcTotalSpiral,
  // which starts from it. If that vertex cannot be read, the present insertion point is used.
  if (es == Acad::eOk) m_ptInsert = second;
  AcGePoint3dArray points;
  data->calcTotalSpiral(m_ptInsert, m_Angle, AcDbPolyline::normal(), diameter, points, m_nmCorrection);
  parent->createChildrenSpiral(&points);
  return true;
}

void VLT_CRcSBView::correctOldSpirals(AcDbDatabase* db) {
  // A null database means the working one.
  AcDbDatabase* drawing = db != nullptr ? db : acdbHostApplicationServices()->workingDatabase();
  std::set<VLT_CRcSBView*>& views = ms_OldSpirals.get(drawing);
  // The loop runs over a copy because a view's destructor takes the view out of the live set,
  // which would upset an iteration over it. Clearing the live set first also means that a second
  // call does not take up the same views again.
  const std::set<VLT_CRcSBView*> pending = views;
  views.clear();
  if (pending.empty() || drawing == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(drawing);
    for (VLT_CRcSBView* view : pending) {
      // Only views that still open are rebuilt.
      auto* open = vltGetObject<VLT_CRcSBView>(manager, view->objectId(), AcDb::kForWrite, false);
      if (open == nullptr || open->getLayingType() != VLT_CRcEnums::kLT_Spiral) continue;
      // The answer is not looked at: a bar that cannot be rebuilt does not keep the remaining ones
      // from their turn.
      open->correctOldSpiral();
    }
  } catch (const std::runtime_error&) {
    VLT_ASSERT(!"no transaction to rebuild old spiral bars");
  }
}
