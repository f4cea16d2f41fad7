// The set-of-bars view's construction and registration, its set list and
// what it takes from it, its children, the editing it hands to the view
// extension, its draw entry, viewport test and label frames, its counts in
// detail frames, the listing, the check and the drawing's sets of views.
#include "vltrebar/sobview.h"

#include "classes/docsets.h"
#include "classes/openbyid.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "mfc/resources.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "views/drawscope.h"
#include "vltbase/doclock.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltbase/gripappdata.h"
#include "vltbase/ostream.h"
#include "vltbase/sscale.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/ptinside.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/resources.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "views/drawnparts.h"

#include <list>
#include <stdexcept>

// Implements the view of one set of bars, which stands between a set list above it and single bar
// views below it. Style, stage, bar mark and version are not stored here but asked of the set
// list, which is opened through m_ParentId; while a drawing runs, the parts opened first are kept
// in a shared record and reused. Drawing passes through commonDraw, which sets up the transaction,
// the drawn-view scope and the lock, tests visibility and then chooses a routine by laying type.
// Editing calls go to the view extension and mostly do nothing without it. Counts and lengths in
// detail frames come from the first frame that contains the view's point.
VLT_REBAR_DEFINE_MEMBERS(VLT_CRcSoBView, AcDbPolyline, L"VLT_B_ZOROVO_SETOFBARS_VIEW")
VLT_REBAR_CLASS_ID(VLT_CRcSoBView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kLayingViewId)

VLT_CDocData<std::set<VLT_CRcSoBView*>> VLT_CRcSoBView::ms_SOB2Delete;
VLT_CDocData<std::set<VLT_CRcSoBView*>> VLT_CRcSoBView::ms_SOB2Reestablish;
double VLT_CRcSoBView::ms_StretchFactor = 1.0;

using vlt::rebar::openForRead;
using vlt::rebar::openForWrite;

namespace {

using vlt::kit::kCaughtException;

CString sobviewText(int id, const wchar_t* fallback) {
  CString out;
  return vlt_loadResString(out, id, fallback);
}

}  // namespace

VLT_CRcSoBView::VLT_CRcSoBView(ViewType type, const AcGePoint3d& insert, double angle, double shownLength,
                               const std::vector<AcGeVector3d>* arrows, int drawAllBars, int cut, int drawSingleDims,
                               int drawBaseLine, VLT_CBarMark* barMark, VLT_CNBEnums::KindOfBlock kindOfBlock,
                               double length, double maxDistOfBars, double lapLength)
    : VLT_CLayingBase(barMark, kindOfBlock, type, insert, angle, 0.0),
      m_ShownLength(shownLength),
      m_DrawAllBars(drawAllBars),
      m_Cut(cut),
      m_DrawSingleDims(drawSingleDims),
      m_DrawBaseLine(drawBaseLine),
      m_Length(length),
      m_MaxDistOfBars(maxDistOfBars),
      m_LapLength(lapLength) {
  // A new view has no set list yet: the numbers of an undefined laying.
  if (const VLT_CRcParam* params = VLT_CRcParam::instance()) {
    // Without parameters the three numbers keep the values the members start with.
    const VLT_CRcParam::BarsDispl shown = params->getNrBarsDispl(VLT_CRcEnums::kUndefined);
    for (int k = 0; k < 3; ++k) m_NrBarsDispl[k] = shown.NrBarsDispl[k];
  }
  if (arrows != nullptr)
    for (const AcGeVector3d& v : *arrows) {
      // Arrows arrive in drawing directions and are stored relative to the view's own angle, so
      // they are turned back by it. With the angle at a quarter turn about an upward normal, an
      // arrow (0,1,0) is stored as (1,0,0).
      AcGeVector3d turned = v;
      turned.rotateBy(-m_Angle, AcDbPolyline::normal());
      m_VecArrowsSoBBV3.push_back(turned);
      // Each arrow gets an empty cut mark, so both vectors have the same length and share an
      // index.
      m_VecCutMarks.emplace_back();
    }
}

// The defaults of a view that has yet to be filled: all bars, single dimensions and the base line
// are switched on, cut is off, and there is no bar mark.
VLT_CRcSoBView::VLT_CRcSoBView()
    : VLT_CRcSoBView(kUndefined, AcGePoint3d::kOrigin, 0.0, 0.0, nullptr, 1, 0, 1, 1, nullptr,
                     VLT_CNBEnums::kNoBlock, 0.0, 0.0, 0.0) {}

VLT_CRcSoBView::~VLT_CRcSoBView() {
  // Both sets hold plain pointers, so the view must leave them before its memory goes.
  vlt::rebar::leaveSets(ms_SOB2Delete, this);
  vlt::rebar::leaveSets(ms_SOB2Reestablish, this);
}

// The set list and what comes from it.

const VLT_CRcSLView* VLT_CRcSoBView::getRcSLView() const {
  // During a drawing the set list opened first, while the view still names it.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  if (const VLT_CRcSLView* held = vlt::rebar::heldFor(*this, drawn.setList, m_ParentId)) return held;
  // Asked in the drawing of another view (a set list of it, its bar mark's
  // count): the drawing set list itself, which is the object an open of its
  // id gives, else the set list last opened for such a question while it
  // keeps the id named.
  if (drawn.view != nullptr && drawn.view != this && !m_ParentId.isNull()) {
    // The view being drawn may be of another class, so its id alone is not enough; the cast makes
    // sure that it really is a set list.
    if (drawn.view->objectId() == m_ParentId)
      if (const auto* drawing = dynamic_cast<const VLT_CRcSLView*>(drawn.view)) return drawing;
    if (drawn.namedSetList != nullptr && drawn.namedSetList->objectId() == m_ParentId) return drawn.namedSetList;
    const VLT_CRcSLView* opened = openForRead<VLT_CRcSLView>(*this, m_ParentId);
    // A failed open does not overwrite the set list remembered so far, but the caller still gets
    // null.
    if (opened != nullptr) drawn.namedSetList = opened;
    return opened;
  }
  return vlt::rebar::keptFor(*this, drawn.setList, openForRead<VLT_CRcSLView>(*this, m_ParentId));
}

// Write access opens the set list by its id and does not use the parts kept for drawing, which are
// held as const.
VLT_CRcSLView* VLT_CRcSoBView::getRcSLViewNc() { return openForWrite<VLT_CRcSLView>(*this, m_ParentId); }

const VLT_CViewObject* VLT_CRcSoBView::getParentView() const { return getRcSLView(); }

VLT_CViewObject* VLT_CRcSoBView::getParentViewNc() { return getRcSLViewNc(); }

const VLT_CSpiralData* VLT_CRcSoBView::getSpiralData() const {
  // A view whose set list cannot be opened is an ordinary case for the getters below. They answer
  // with a neutral value such as null, a null id or 0, so callers must test pointers before using
  // them.
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getSpiralData() : nullptr;
}

const VLT_CBarMark* VLT_CRcSoBView::getBarMark() const {
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr) return nullptr;
  // During a drawing the set list's bar mark opened first, while the set
  // list names it.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  if (const VLT_CBarMark* held = vlt::rebar::heldFor(*this, drawn.mark, setList->getParentId())) return held;
  return vlt::rebar::keptFor(*this, drawn.mark, setList->getBarMark());
}

VLT_CBarMark* VLT_CRcSoBView::getBarMarkNc() {
  // Reaching the bar mark for writing also opens the set list for writing, because the way leads
  // through it.
  VLT_CRcSLView* setList = getRcSLViewNc();
  return setList != nullptr ? setList->getBarMarkNc() : nullptr;
}

const VLT_CRcStyle* VLT_CRcSoBView::getRcStyle() const {
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr) return nullptr;
  // During a drawing the set list's style asked first, while it names it.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  if (const VLT_CRcStyle* held = vlt::rebar::heldFor(*this, drawn.style, setList->getRcStyleId())) return held;
  return vlt::rebar::keptFor(*this, drawn.style, setList->getRcStyle());
}

VLT_CRcStyle* VLT_CRcSoBView::getRcStyleNc() {
  VLT_CRcSLView* setList = getRcSLViewNc();
  return setList != nullptr ? setList->getRcStyleNc() : nullptr;
}

AcDbObjectId VLT_CRcSoBView::getRcStyleId() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getRcStyleId() : AcDbObjectId::kNull;
}

void VLT_CRcSoBView::setRcStyle(const CString& name) {
  // Without a set list the new style is dropped and the caller is not told. The other setters that
  // pass a value on to the set list behave the same way.
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setRcStyle(name);
}

void VLT_CRcSoBView::setRcStyleId(const AcDbObjectId& id) {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setRcStyleId(id);
}

int VLT_CRcSoBView::getSoCId() const {
  const VLT_CRcSLView* setList = getRcSLView();
  // -1 stands for no stage; 0 is a valid stage, as the set list's own test for a stage grid shows.
  return setList != nullptr ? setList->getSoCId() : -1;
}

void VLT_CRcSoBView::setSoCId(int id, int flag) {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setSoCId(id, flag);
}

int VLT_CRcSoBView::getCreateVersion() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getCreateVersion() : 0;
}

void VLT_CRcSoBView::setCreateVersion() {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setCreateVersion();
}

int VLT_CRcSoBView::getDrawLenOfBM() const {
  const VLT_CRcSLView* setList = getRcSLView();
  return setList != nullptr ? setList->getDrawLenOfBM() : 0;
}

void VLT_CRcSoBView::setDrawLenOfBM(int value) {
  if (VLT_CRcSLView* setList = getRcSLViewNc()) setList->setDrawLenOfBM(value);
}

// Children.

const VLT_CRcSBView* VLT_CRcSoBView::getChildNrView(int i) const {
  // An index outside the list gives null, so a caller may ask for child 0 without looking at the
  // count first.
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForRead<VLT_CRcSBView>(*this, m_ChildIdList[i]);
}

VLT_CRcSBView* VLT_CRcSoBView::getChildNrViewNc(int i) {
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForWrite<VLT_CRcSBView>(*this, m_ChildIdList[i]);
}

// Reads the same id list as getChildNrView but opens the child as a bar-mark view. The index
// therefore counts through one common list, whatever class the children have.
const VLT_CRcBMView* VLT_CRcSoBView::getExInFwNrView(int i) const {
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForRead<VLT_CRcBMView>(*this, m_ChildIdList[i]);
}

VLT_CRcBMView* VLT_CRcSoBView::getExInFwNrViewNc(int i) {
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForWrite<VLT_CRcBMView>(*this, m_ChildIdList[i]);
}

// A null id holds the place of a bar without a view, so positions in the list keep their meaning.
// For the ids (a, null, b) the result is 1; without a gap it is -1.
int VLT_CRcSoBView::find1stDummyBar() const {
  for (int i = 0; i < m_ChildIdList.length(); ++i)
    if (m_ChildIdList[i].isNull()) return i;
  return -1;
}

// The drawing's sets.

std::set<VLT_CRcSoBView*>& VLT_CRcSoBView::getSOB2Delete() { return ms_SOB2Delete.get(); }
// Forgets the entries only; the views are neither erased nor freed.
void VLT_CRcSoBView::deleteSOB2Delete() { ms_SOB2Delete.get().clear(); }
std::set<VLT_CRcSoBView*>& VLT_CRcSoBView::getSOB2Reestablish() { return ms_SOB2Reestablish.get(); }
void VLT_CRcSoBView::deleteSOB2Reestablish() { ms_SOB2Reestablish.get().clear(); }

void VLT_CRcSoBView::addSOB2Reestablish(VLT_CRcSoBView* view) {
  // A view that is new or has no id yet is not entered.
  if (view == nullptr || view->isNewObject() || view->objectId().isNull()) return;
  ms_SOB2Reestablish.get().insert(view);
}

int& VLT_CRcSoBView::hotGrip() {
  // One number per document, starting at -1. The caller gets a reference and sets the value
  // through it; commonDraw puts it back to -1.
  static VLT_CDocData<int> grips(-1);
  return grips.get();
}

// Editing, handed to the view extension.

void VLT_CRcSoBView::infoEdit() {
  if (VLT_CViewObject2ARX* app = getProtExt()) app->infoEditSoBView(this);
}

Acad::ErrorStatus VLT_CRcSoBView::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // Runs before the extension is asked for, so cycles among the children are audited even when
    // no extension is loaded.
    auditChildCycles(info);
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->auditSoBView(this, info) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcSoBView::getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const {
  if (VLT_CViewObject2ARX* app = getProtExt()) return app->getPlaneSoBView(this, plane, planarity);
  // Here the polyline itself can answer, unlike in the editing methods below, which report success
  // and change nothing when there is no extension.
  return AcDbPolyline::getPlane(plane, planarity);
}

Acad::ErrorStatus VLT_CRcSoBView::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    // The polyline's own transformation is not called from here; moving the view is left entirely
    // to the extension.
    return app != nullptr ? app->transformBySoBView(this, xform) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcSoBView::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                                   int gripSize, const AcGeVector3d& curViewDir,
                                                   int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getGripPointsSoBView(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags)
                          : Acad::eOk;
  });
}

// This older form of the grip query offers no grips; they come from the overload above.
Acad::ErrorStatus VLT_CRcSoBView::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcSoBView::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                                      int bitflags) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // A move by nothing is skipped for a view in a database. One without a database still goes to
    // the extension, even with a zero offset.
    if (database() != nullptr && offset.isZeroLength()) return Acad::eOk;
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->moveGripPointsAtSoBView(this, appData, offset, bitflags) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcSoBView::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    if (app == nullptr) return Acad::eOk;
    // The array may already hold points of other objects. Only those added by this call are
    // scaled: with 2 points before and 4 new ones, the indices 2 to 5 are transformed.
    const int before = stretchPoints.length();
    const Acad::ErrorStatus es = app->getStretchPointsSoBView(this, stretchPoints);
    const AcGeMatrix3d scale = VLT_CDrawScaler::getScaleMatrix();
    for (int i = before; i < stretchPoints.length(); ++i) stretchPoints[i].transformBy(scale);
    return es;
  });
}

Acad::ErrorStatus VLT_CRcSoBView::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->moveStretchPointsAtSoBView(this, indices, offset) : Acad::eOk;
  });
}

// Drawing.

int VLT_CRcSoBView::commonDraw(AcGiCommonDraw* draw) {
  if (draw == nullptr || vlt::rebar::viewdraw::drawSuppressed()) return 0;
  // Locals are destroyed in reverse order, so the lock goes first, then the drawn-view scope and
  // the transaction last. Objects opened during the drawing thus stay within the transaction for
  // as long as the scope can hand them out.
  const auto transaction = vlt::rebar::viewdraw::scopedTransaction(database());
  const vlt::rebar::DrawnViewScope drawn(*this);
  VLT_CSimpleDocLockDBX lock(database());
  if (commonDrawBase(draw) == 0) return 0;
  // Null when the platform draws directly, set when the module's own viewport wrapper does. A set
  // list marked as not drawn in the real world appears through the wrapper only.
  auto* wrapper = VLT_CGiViewportDraw::cast(draw);
  if (const VLT_CRcSLView* setList = getRcSLView(); setList != nullptr && setList->getNoRealWD() != 0 && wrapper == nullptr)
    return 0;
  const int marker = wrapper != nullptr ? wrapper->markerToDraw() : -1;
  // The hot grip is forgotten on a plain redraw of the whole view. During a drag, or while a
  // single marker is drawn, it has to survive.
  if (!draw->isDragging() && draw->regenType() == kAcGiStandardDisplay && marker == -1) hotGrip() = -1;
  const VLT_CRcEnums::LayingType type = getLayingType();
  if (isVisibleInVP(draw, type) == 0) return 0;
  // The text offsets must match the laying type before the drawing routine runs. BV2 gets three
  // zero vectors if it has none, a spiral keeps what it has, and other types lose offsets left
  // over from an earlier type.
  if (m_VecBV2LapText.empty() && type == VLT_CRcEnums::kLT_BV2) {
    m_VecBV2LapText.assign(3, AcGeVector3d(0, 0, 0));
  } else if (!m_VecBV2LapText.empty() && type != VLT_CRcEnums::kLT_BV2 && type != VLT_CRcEnums::kLT_Spiral) {
    m_VecBV2LapText.clear();
  }
  // Compares a check value of the scaled insertion point with the one stored last. Only a change
  // queues the bar mark for a redraw, so repeated regenerations do not queue it again. While
  // dragging the test is skipped, since the position is not final.
  if (!draw->isDragging()) {
    AcGePoint3d insert = m_ptInsert;
    insert.transformBy(VLT_CDrawScaler::getScaleMatrix());
    const double xyz[3] = {insert.x, insert.y, insert.z};
    const int check = PvmuChkEnt(xyz, this);
    if (check != m_InsPtCheck) {
      m_InsPtCheck = check;
      if (VLT_CBarMark::getProtExt() != nullptr) {
        if (VLT_CBarMark* mark = getBarMarkNc()) VLT_CBarMark::addCollected4Redraw(mark);
      }
    }
  }
  switch (type) {
    case VLT_CRcEnums::kLT_BV1:
    case VLT_CRcEnums::kLT_BV2:
    case VLT_CRcEnums::kLT_Harp:
      return commonDrawBV1(draw);
    case VLT_CRcEnums::kLT_BV3:
      return commonDrawBV3(draw);
    case VLT_CRcEnums::kLT_S1:
      return commonDrawS1(draw);
    case VLT_CRcEnums::kLT_S1S:
      return commonDrawS1S(draw);
    case VLT_CRcEnums::kLT_Spiral:
      return commonDrawSpiral(draw);
    case VLT_CRcEnums::kCutLin: {
      if (const VLT_CRcStyle* style = getRcStyle()) style->set_RcLine(draw, this, VLT_CRcEnums::kCutLine);
      AcGePoint3d p = m_ptInsert;
      // The point is drawn at the first bar if there is one, otherwise at the view's own insertion
      // point.
      if (const VLT_CRcSBView* first = getChildNrView(0)) p = first->getPtInsert();
      draw->rawGeometry()->polypoint(1, &p);
      // The label goes into the frame that belongs to this viewport, which is created here if need
      // be.
      drawBlock(draw, getLabelFrameNc(draw));
      return 1;
    }
    // An unhandled type draws nothing and still returns 1.
    default:
      return 1;
  }
}

int VLT_CRcSoBView::isVisibleInVP(AcGiCommonDraw* draw, VLT_CRcEnums::LayingType type) const {
  if (isVisibleInVPNeeded(draw) == 0) return 1;
  // Views outside the working drawing count as visible without a test.
  if (database() == nullptr || database() != acdbHostApplicationServices()->workingDatabase()) return 1;
  if (m_ViewType != static_cast<ViewType>(6) && m_ViewType != kSpiral) return 1;
  std::vector<AcGePoint3d> points;
  switch (type) {
    // For these types no single point can speak for the whole laying, so they are drawn in every
    // viewport.
    case VLT_CRcEnums::kLT_BV1:
    case VLT_CRcEnums::kLT_BV2:
    case VLT_CRcEnums::kLT_Harp:
    case VLT_CRcEnums::kCutLin:
      return 1;
    case VLT_CRcEnums::kLT_BV3:
    case VLT_CRcEnums::kLT_S1:
    case VLT_CRcEnums::kLT_S1S:
      // The other tested types are judged by the place of their text block. Types that reach the
      // default hand over an empty list and leave the answer to ptsVisibleInVP.
      points.push_back(getPt4TextBlock());
      break;
    default:
      break;
  }
  return ptsVisibleInVP(points, draw);
}

// Tells whether the dimension is set off to the inside. The tests build on each other: the setting
// for cut or uncut views, then cut, which always means yes, then the extract switch of the set
// list, which means no. Only a forced question gets as far as the style and the scale.
int VLT_CRcSoBView::offset2Inside(AcGiCommonDraw* draw, bool force) const {
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  const int setting = params == nullptr ? 0 : (m_Cut != 0 ? params->getLinLay2InsideCut() : params->getLinLay2Inside());
  if (setting == 0 && !force) return 0;
  if (m_Cut != 0) return 1;
  if (const VLT_CRcSLView* setList = getRcSLView(); setList != nullptr && setList->getDrawAsExtract() != 0) return 0;
  if (!force) return 1;
  const VLT_CRcStyle* style = getRcStyle();
  double scale = 0.0;
  // A forced question cannot be settled without a style and a scale, so the answer is no.
  if (style == nullptr || getScale(draw, scale) == 0) return 0;
  if (style->getAlways() != 0) return 1;
  // The small allowance lets a scale through that lies a rounding error above the limit. With a
  // correction of 1 and a limit of 50, a scale of 50.001 still gives 1, while 100 gives 0.
  return scale / m_nmCorrection - 0.0011920928955078125 <= style->getFromScale() ? 1 : 0;
}

AcDbPolyline& VLT_CRcSoBView::getLabelFrameNc(const AcGiCommonDraw* draw) {
  AcDbObjectId key;
  // Only a viewport draw names a viewport. Other draws, and a null pointer, share the frame under
  // the null id.
  if (const auto* viewport = dynamic_cast<const AcGiViewportDraw*>(draw)) key = viewport->viewportObjectId();
  std::unique_ptr<AcDbPolyline>& frame = m_LabelFrames[key];
  // Frames are made on first use and live on the heap, so the reference returned stays good when
  // further viewports add entries.
  if (frame == nullptr) frame = std::make_unique<AcDbPolyline>();
  return *frame;
}

const AcDbPolyline& VLT_CRcSoBView::getLabelFrame(const AcGiCommonDraw* draw) const {
  // A query on a const view may therefore add an empty frame for a viewport not met before.
  return const_cast<VLT_CRcSoBView*>(this)->getLabelFrameNc(draw);
}

Acad::ErrorStatus VLT_CRcSoBView::getGeomExtentsOnlyTextBlock(AcDbExtents& extents, double angle,
                                                              const AcGePoint3d& base, int flag) const {
  auto* self = const_cast<VLT_CRcSoBView*>(this);
  const int kept = self->m_DrawBaseLine;
  self->m_DrawBaseLine = 0;
  // Puts the base-line switch back on leaving the method, even through an exception. Otherwise a
  // mere measurement would leave the view without its base line.
  struct Restore {
    int& member;
    int kept;
    ~Restore() { member = kept; }
  } restore{self->m_DrawBaseLine, kept};
  // A copy is passed on, so the caller's base point stays as it is.
  AcGePoint3d origin = base;
  return getGeomExtents(extents, angle, origin, flag);
}

// Detail frames.

VLT_CCPRMFrame* getCPRMFrame4Pt(const AcGePoint3d& point) {
  // The first frame that contains the point wins, so where frames overlap the order of the list
  // decides.
  for (VLT_CCPRMFrame* frame : VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get())
    if (frame != nullptr && vltTestPtInside(point, *frame, 0) != 0) return frame;
  return nullptr;
}

int VLT_CRcSoBView::getNrOfChildren4CPRM(int* fromFrame) const {
  // Set first, so the flag is defined on every early return; it becomes 1 only when the count
  // really comes from a frame.
  if (fromFrame != nullptr) *fromFrame = 0;
  const int count = getNrOfChildren();
  if (getLayingType() != VLT_CRcEnums::kLT_BV3 || VLT_CCPRMFrame::ms_AllCPRMFramesMDI.get().empty()) return count;
  // With a spacing of practically zero no number of bars can be worked out, so the plain count of
  // children stands.
  if (std::fabs(m_MaxDistOfBars) <= 0.0011920928955078125) return count;
  const VLT_CCPRMFrame* frame = getCPRMFrame4Pt(m_ptInsert);
  if (frame == nullptr) return count;
  std::list<double> lengths;
  frame->getLengthOfEveryLaying(lengths);
  int sum = 0;
  // Bars are counted for each laying by itself and then added, since every laying is spaced
  // separately; counting over the total length could give another number.
  for (double length : lengths) sum += calcNrOfBars(m_MaxDistOfBars * 100.0, length);
  if (fromFrame != nullptr) *fromFrame = 1;
  return sum;
}

double VLT_CRcSoBView::getCPRMLength() const {
  AcGePoint3d point = m_ptInsert;
  // For this type the position of the first bar, not that of the view, decides which frame
  // applies.
  if (getLayingType() == VLT_CRcEnums::kLT_S1S) {
    if (const VLT_CRcSBView* first = getChildNrView(0)) point = first->getPtInsert();
  }
  const VLT_CCPRMFrame* frame = getCPRMFrame4Pt(point);
  // A result of 0 tells getVE_CM in the set list that no frame applies.
  if (frame == nullptr) return 0.0;
  const VLT_CBarMark* mark = getBarMark();
  // The addition is a percentage: 5 gives the factor 1.05, and without a bar mark the factor is 1.
  const double factor = 1.0 + (mark != nullptr ? mark->getVECPRMAddition() : 0.0) / 100.0;
  const VLT_CRcSLView* setList = getRcSLView();
  const double bars = setList != nullptr ? setList->getRealNumberOfBars(1, 1, CString(), 0) : 0.0;
  std::list<double> lengths;
  frame->getLengthOfEveryLaying(lengths);
  double sum = 0.0;
  // With 10 bars, lengths of 4 and 6 and an addition of 5 percent, the sum is 42 + 63 = 105.
  // Without a set list the number of bars is 0 and so is the result.
  for (double length : lengths) sum += factor * (bars * length);
  return sum;
}

// Listing and check.

void VLT_CRcSoBView::subList() const {
  vlt::kit::shieldedVoid([&] {
    assertReadEnabled();
    // Must be in place before the first text is loaded, so that the ids below are looked up in
    // this module's resources.
    vlt::mfc::ResourceOverride resources(vlt::rebar::moduleInstance());
    vltBeep << L"\n" << sobviewText(10759, L"Stabstahlverlegung") << endl;
    if (getBarMark() == nullptr) vltBeep << sobviewText(40188, L"Kein Auszug zugeordnet") << endl;
    vltBeep << sobviewText(1224, L"Position") << L" : " << getLabel() << endl;
    vltBeep << sobviewText(10035, L"Verlegeart") << L" : " << layingTypeAsStr(getLayingType());
    // The number of part lengths belongs to the set list and is shown only when there is more than
    // one.
    if (const VLT_CRcSLView* setList = getRcSLView(); setList != nullptr && setList->getNrOfChildren() > 1)
      vltBeep << L", " << setList->getNrOfChildren() << L" " << sobviewText(40189, L"Teill\u00e4ngen");
    vltBeep << endl;
    if (VLT_CViewObject2ARX* app = getProtExt())
      vltBeep << sobviewText(10728, L"Stabstahlstil") << L" : " << app->getRcStyleName(getRcStyleId()) << endl;
    vltBeep << sobviewText(515, L"Einf\u00fcgepunkt") << L" : " << m_ptInsert << endl;
    ACHAR* layerName = layer();
    vltBeep << sobviewText(1041, L"Layer") << L" : " << (layerName != nullptr ? layerName : L"") << endl;
    // The layer name is a buffer owned by this method once layer() has returned it.
    if (layerName != nullptr) acutDelBuffer(layerName);
  });
}

void VLT_CRcSoBView::check() const {
  static bool running = false;
  vlt::rebar::CheckScope scope(running);
  if (!scope.run()) return;
  VLT_ASSERT(VLT_CRcSoBView::cast(this) != nullptr).warning("this && VLT_CRcSoBView::cast(this)");
}
