// The bar-mark view's construction and registration, its bar mark and set
// of bars, view type and switches, display style, bar ends and hooks, the
// text names of its text block, and the editing it hands to the editor
// application's view extension.
#include "vltrebar/bmview.h"

#include "classes/openbyid.h"
#include "classes/registration.h"
#include "classes/takeback.h"
#include "db/dbapserv.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/docdata.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"
#include "vltrebar/spiraldata.h"
#include "views/drawnparts.h"
#include "constants.h"

#include <cmath>

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcBMView, AcDbPolyline, L"VLT_B_ZOROVO_BARMARK_VIEW")
VLT_REBAR_CLASS_ID(VLT_CRcBMView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kBarMarkId)

using vlt::rebar::openForRead;
using vlt::rebar::openForWrite;

namespace {

using vlt::rebar::constants::kTolerance7Digits;

// Without mesh parameters the answer is false, so the block vector is filed under the null
// viewport id.
bool perViewport() {
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(nullptr);
  return param != nullptr && param->getTbPerVp();
}

bool bmviewIsMainOrStage(VLT_CViewObject::ViewType type) {
  return type == VLT_CViewObject::kOrig_BM || type == VLT_CViewObject::kSoC_BM;
}

}  // namespace

// The vector to the text block is filed by viewport: under the current viewport's id when
// positions are kept per viewport, else under the null id as the one common entry.
VLT_CRcBMView::VLT_CRcBMView(VLT_CRcBase* rcBase, ViewType type, const AcGePoint3d& insert, double angle,
                             const AcGeVector3d& vecToBlock, int mirrored)
    : VLT_CViewObject(rcBase, type, insert, angle, 0.0, VLT_CNBEnums::kNoBlock), m_IsMirrored(mirrored) {
  try {
    VLT_DOZTransactionManager manager(acdbHostApplicationServices()->workingDatabase());
    m_BMViewData.getById(perViewport() ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull).m_VecToBlock =
        vecToBlock;
  } catch (const std::runtime_error&) {
    // The transaction manager may throw; the vector then goes to the common entry, so the view
    // still has a block position.
    m_BMViewData.getById(AcDbObjectId::kNull).m_VecToBlock = vecToBlock;
  }
}

VLT_CRcBMView::~VLT_CRcBMView() { leaveWaitingLists(); }

// Bar mark, set of bars and inherited values.

const VLT_CBarMark* VLT_CRcBMView::getBarMark() const {
  // Without a bar mark id the base object given at construction stands in, provided it is a bar
  // mark. The result can be null, and callers here test for that.
  if (m_BarMarkId.isNull()) return dynamic_cast<const VLT_CBarMark*>(m_pRcBase);
  // During a drawing the bar mark it opened, while the view still names it.
  if (const VLT_CBarMark* held = vlt::rebar::heldFor(*this, vlt::rebar::drawnViewParts.mark, m_BarMarkId))
    return held;
  return openForRead<VLT_CBarMark>(*this, m_BarMarkId);
}

// Follows the same choice as getBarMark, but passes over the bar mark held for a drawing and opens
// the object for write under a document lock.
VLT_CBarMark* VLT_CRcBMView::getBarMarkNc() {
  if (m_BarMarkId.isNull()) return dynamic_cast<VLT_CBarMark*>(m_pRcBase);
  VLT_CSimpleDocLockDBX lock(database());
  return openForWrite<VLT_CBarMark>(*this, m_BarMarkId);
}

const VLT_CRcSoBView* VLT_CRcBMView::getRcSoBView() const { return openForRead<VLT_CRcSoBView>(*this, m_SetOfBarId); }
VLT_CRcSoBView* VLT_CRcBMView::getRcSoBViewNc() { return openForWrite<VLT_CRcSoBView>(*this, m_SetOfBarId); }

namespace {

// A view outside the database has a null object id; it is then looked up by the id of its
// original, so it finds the original's place in the lists.
AcDbObjectId ownId(const VLT_CViewObject& view) {
  return !view.objectId().isNull() ? view.objectId() : view.getOrigId();
}

// A null id is turned away first, since it would otherwise match a null entry in the list. With
// duplicates the first position wins: in {A, B, B} the id B gives 1.
int indexIn(const AcArray<AcDbObjectId>& ids, const AcDbObjectId& id) {
  if (id.isNull()) return -1;
  for (int i = 0; i < ids.length(); ++i)
    if (ids[i] == id) return i;
  return -1;
}

}  // namespace

// Gives -1 both when there is no bar mark and when the mark doesn't list this view, so test the
// result before using it as an index.
int VLT_CRcBMView::getViewIndex() const {
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr ? indexIn(mark->getViewIds(), ownId(*this)) : -1;
}

int VLT_CRcBMView::getViewIndexSoB() const {
  const VLT_CRcSoBView* setOfBars = getRcSoBView();
  return setOfBars != nullptr ? indexIn(setOfBars->getChildIds(), ownId(*this)) : -1;
}

const VLT_CRcSLView* VLT_CRcBMView::getChildNrView(int i) const {
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr ? mark->getChildNr(i) : nullptr;
}

VLT_CRcSLView* VLT_CRcBMView::getChildNrViewNc(int i) {
  VLT_CBarMark* mark = getBarMarkNc();
  return mark != nullptr ? mark->getChildNrNc(i) : nullptr;
}

// Without a bar mark the result is 0.0, and the text getters below give an empty string, so
// callers can't tell a missing mark from an empty value.
double VLT_CRcBMView::getDiameter() const {
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr ? mark->getDiameter() : 0.0;
}

CString VLT_CRcBMView::getLabel() const {
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr ? mark->getLabel() : CString();
}

CString VLT_CRcBMView::getAddLabelText() const {
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr ? mark->getAddLabelText() : CString();
}

// Counts the vertices of the bar mark, not those of the polyline this view is. A copy answers 1
// without opening the mark, and the types not listed answer 0.
int VLT_CRcBMView::getNumVerts() const {
  switch (m_ViewType) {
    case kOrig_BM:
    case kFormwork_BM:
    case kSoC_BM: {
      const VLT_CBarMark* mark = getBarMark();
      return mark != nullptr ? mark->getNumVerts() : 0;
    }
    case kCopy_BM:
      return 1;
    default:
      return 0;
  }
}

// A set of bars overrules the view: its symbol is given whenever the set can be opened, and the
// view's own entry counts only otherwise. The range test after the assertion keeps a wrong end
// from indexing the two entries.
VLT_CViewObject::BendingSymbol VLT_CRcBMView::getBendingSymbol(int end) const {
  VLT_ASSERT(end == 0 || end == 1);
  if (end != 0 && end != 1) return kNoSymbol;
  if (!m_SetOfBarId.isNull()) {
    if (const VLT_CRcSoBView* setOfBars = getRcSoBView()) return setOfBars->getBendingSymbol(end);
  }
  return static_cast<BendingSymbol>(m_BendingSymbol[end]);
}

// Writes where getBendingSymbol reads. If the set of bars takes the symbol, the view's own entry
// keeps its old value, yet the view itself must still be open for write.
void VLT_CRcBMView::setBendingSymbol(BendingSymbol symbol, int end) {
  assertWriteEnabled();
  VLT_ASSERT(end == 0 || end == 1);
  if (end != 0 && end != 1) return;
  if (!m_SetOfBarId.isNull()) {
    if (VLT_CRcSoBView* setOfBars = getRcSoBViewNc()) {
      setOfBars->setBendingSymbol(symbol, end);
      return;
    }
  }
  m_BendingSymbol[end] = symbol;
}

// View type, flags and switches.

void VLT_CRcBMView::setViewType(ViewType type) {
  try {
    VLT_DOZTransactionManager manager(database());
    // Only a view that lives in the database and isn't open for write needs the upgrade; one
    // without an object id has nothing to open.
    if (!isWriteEnabled() && !objectId().isNull()) {
      AcDbObject* self = nullptr;
      VLT_ASSERT_STATUS(manager.getObject(self, objectId(), AcDb::kForWrite, false));
    }
  } catch (const std::runtime_error&) {
    // Outside a drawing the view is written as it stands.
  }
  assertWriteEnabled();
  VLT_CViewObject::setViewType(type);
  // The id is kept for kSoC_BM alone. A view going from kSoC_BM with id 3 to kOrig_BM ends at -1,
  // and going back doesn't bring the 3 back.
  if (type != kSoC_BM) m_SoCId = -1;
}

// Lists the accepted types instead of negating kFormwork_BM, so a type added later gives false
// until it is entered here.
bool VLT_CRcBMView::queryTypeNotFormwork() const {
  return m_ViewType == kOrig_BM || m_ViewType == kCopy_BM || m_ViewType == kVE_BM || m_ViewType == kSoC_BM ||
         m_ViewType == kVE_BMSoC;
}

// The stored factor counts for three types only. A kFormwork_BM view with m_rScaleFactor 2.0 still
// answers 1.0.
double VLT_CRcBMView::getScaleFactor() const {
  return m_ViewType == kOrig_BM || m_ViewType == kCopy_BM || m_ViewType == kSoC_BM ? m_rScaleFactor : 1.0;
}

// Main and kSoC_BM views and standard blocks show the addition whatever the stored switch says;
// m_bShowAddition decides for the rest.
int VLT_CRcBMView::getShowAddition() const {
  if (bmviewIsMainOrStage(m_ViewType) || m_KindOfBlock == VLT_CNBEnums::kStdBlock) return 1;
  return m_bShowAddition;
}

void VLT_CRcBMView::setCreateVersion() {
  assertWriteEnabled();
  m_CreateVersion = kVersion;
}

// For VE bars the bar mark's id is the answer, and m_SoCId is not consulted. Without a bar mark
// they give -1.
int VLT_CRcBMView::getSoCId() const {
  if (isVEBar()) {
    const VLT_CBarMark* mark = getBarMark();
    return mark != nullptr ? mark->getSoCId() : -1;
  }
  return m_SoCId;
}

// The current view type decides whether the id is kept, so set the type before the id; in the
// other order the id may be stored as -1.
void VLT_CRcBMView::setSoCId(int id, int) {
  assertWriteEnabled();
  m_SoCId = isVEBar() || m_ViewType == kSoC_BM ? id : -1;
}

// As with the id, the type must already be kSoC_BM, or the number is stored as 0.
void VLT_CRcBMView::setSoCAddNumber(short number) {
  assertWriteEnabled();
  m_SoCAddNumber = m_ViewType == kSoC_BM ? number : 0;
}

// Zero is accepted only for kFormwork_BM; on the other types the call then returns with nothing
// changed. A nonzero value is taken for any type.
void VLT_CRcBMView::setExInFwReestablish(int value) {
  if (value == 0 && m_ViewType != kFormwork_BM) return;
  m_ExInFwReestablish.value() = value;
  // An older view is raised to kVersion once it takes the switch: create version 1099 is replaced,
  // 1100 stays.
  if (getCreateVersion() < 1100) setCreateVersion();
  // The view's own bar ends are brought level with the mark's. They are what barEndDefConst falls
  // back on when the switch is zero or the mark can't be had.
  if (const VLT_CBarMark* mark = getBarMark()) m_BarEndDef = mark->barEndDef();
}

// Being const and without a write check, this can run on a view open for read; the switches must
// stay mutable for it.
void VLT_CRcBMView::nextWdReset() const {
  m_WdNoBlock = m_WdOnlyTextBlock = m_WdOutLine = m_WdNoOutLine = m_WdE1ToggledDim = m_WdNoDim = 0;
}

// Besides the original view and shape kE1 or k77, the spiral's pitches 0 and 2 must both be zero
// within the tolerance. Pitch 1 isn't looked at.
bool VLT_CRcBMView::isE1ViewSwitchable() const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr || m_ViewType != kOrig_BM) return false;
  if (mark->getShape() != VLT_CNBEnums::kE1 && mark->getShape() != VLT_CNBEnums::k77) return false;
  const VLT_CSpiralData* spiral = mark->getSpiralData();
  return spiral != nullptr && std::fabs(spiral->getPitch(0)) <= kTolerance7Digits &&
         std::fabs(spiral->getPitch(2)) <= kTolerance7Digits;
}

// The stored switch may outlive the conditions for it, for instance after a change of shape, so it
// counts only while the view is still switchable.
bool VLT_CRcBMView::isE1ViewToggled() const { return m_bE1ViewToggled != 0 && isE1ViewSwitchable(); }

// Shape kB1 reads the same member that isE1ViewToggled reads for kE1 and k77, so its meaning
// depends on the shape. Exactly two dimension values turn it off.
int VLT_CRcBMView::isB1HookDimOn() const {
  if (m_bE1ViewToggled == 0 || m_VecDimValues.size() == 2) return 0;
  const VLT_CBarMark* mark = getBarMark();
  return mark != nullptr && mark->getShape() == VLT_CNBEnums::kB1 ? m_bE1ViewToggled : 0;
}

// The grid is looked up last, after the type, the m_WdNoDim switch and the parameter have all
// allowed it. Capping depends on this answer too, through isASideCapped.
bool VLT_CRcBMView::isToDrawSchematic() const {
  if (!bmviewIsMainOrStage(m_ViewType) || m_WdNoDim != 0) return false;
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  if (params == nullptr || params->getBMGridOnlySchematic() == 0) return false;
  return VLT_CBMGrid::getBMGrid(this) != nullptr;
}

bool VLT_CRcBMView::isToDrawB2LockVisible() const {
  if (m_ViewType != kOrig_BM && m_ViewType != kCopy_BM) return false;
  const VLT_CRcParam* params = VLT_CRcParam::instance(database());
  if (params == nullptr || params->getB2LockVisible() == 0) return false;
  const VLT_CBarMark* mark = getBarMark();
  // The sign of the bend angle doesn't matter: 0.01 and -0.01 both pass, 0.02 doesn't.
  return mark != nullptr && mark->getShape() == VLT_CNBEnums::kB2 && std::fabs(mark->getBendAngle()) < 0.017;
}

// Schematic views are never capped. Otherwise one end above the tolerance is enough, but only with
// the reestablish switch on: values {0.0, 2.5} give 1 with it and 0 without.
int VLT_CRcBMView::isASideCapped() const {
  if (getBarMark() == nullptr || isToDrawSchematic()) return 0;
  if (m_Capped[0] <= kTolerance7Digits && m_Capped[1] <= kTolerance7Digits) return 0;
  return getExInFwReestablish() != 0 ? 1 : 0;
}

void VLT_CRcBMView::setCapped(int end, double value) {
  assertWriteEnabled();
  if (end == 0 || end == 1) m_Capped[end] = value;
}

// Only the leg positions go back to zero; the number of entries stays, which matters to
// isB1HookDimOn.
void VLT_CRcBMView::resetDims() {
  for (VLT_CDimValues& dim : m_VecDimValues) dim.m_PosLegDim = AcGeVector3d(0.0, 0.0, 0.0);
}

void VLT_CRcBMView::cpyActualBMViewData2All() { m_BMViewData.cpyActual2All(); }

// Handed out by reference, so callers set the value through this call as well as read it. It
// starts at -1.
int& VLT_CRcBMView::getHotGripBM() {
  static VLT_CDocData<int> hotGrips(-1);
  return hotGrips.get();
}

// Display style.

const VLT_CRcStyle* VLT_CRcBMView::getRcStyle() const {
  // A null id is replaced by the default and remembered, even in this const method. From then on
  // getInitialRcStyleObj finds an id and no longer gives the initial style.
  if (m_RcStyleId.isNull()) {
    if (VLT_CViewObject2ARX* app = getProtExt()) m_RcStyleId = app->getDefaultRcStyle();
  }
  // During a drawing the style opened first, while the view still names it.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  if (const VLT_CRcStyle* held = vlt::rebar::heldFor(*this, drawn.style, m_RcStyleId)) return held;
  return vlt::rebar::keptFor(*this, drawn.style, openForRead<VLT_CRcStyle>(*this, m_RcStyleId));
}

VLT_CRcStyle* VLT_CRcBMView::getRcStyleNc() {
  if (m_RcStyleId.isNull()) {
    if (VLT_CViewObject2ARX* app = getProtExt()) m_RcStyleId = app->getDefaultRcStyle();
  }
  return openForWrite<VLT_CRcStyle>(*this, m_RcStyleId);
}

// The one id m_RcStyleId serves bar styles and mesh styles alike. If it is null, this call fills
// in the mesh default where getRcStyle fills in the bar default, so the getter asked first settles
// it.
const VLT_CMeshStyle* VLT_CRcBMView::getMeshStyle() const {
  if (m_RcStyleId.isNull()) {
    if (VLT_CViewObject2ARX* app = getProtExt()) m_RcStyleId = app->getDefaultMeshStyleId();
  }
  return openForRead<VLT_CMeshStyle>(*this, m_RcStyleId);
}

VLT_CMeshStyle* VLT_CRcBMView::getMeshStyleNc() {
  if (m_RcStyleId.isNull()) {
    if (VLT_CViewObject2ARX* app = getProtExt()) m_RcStyleId = app->getDefaultMeshStyleId();
  }
  return openForWrite<VLT_CMeshStyle>(*this, m_RcStyleId);
}

// Unlike getRcStyle, this leaves a null id null: the initial style is only opened, not assigned to
// the view.
const VLT_CRcStyle* VLT_CRcBMView::getInitialRcStyleObj() const {
  if (m_RcStyleId.isNull()) {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? openForRead<VLT_CRcStyle>(*this, app->getInitialRcStyle()) : nullptr;
  }
  return openForRead<VLT_CRcStyle>(*this, m_RcStyleId);
}

// An id that doesn't open as a mesh style is dropped, which is why this method isn't const. The
// next call then goes straight to the initial mesh style.
const VLT_CMeshStyle* VLT_CRcBMView::getInitialMeshStyleObj() {
  if (!m_RcStyleId.isNull()) {
    if (const VLT_CMeshStyle* style = openForRead<VLT_CMeshStyle>(*this, m_RcStyleId)) return style;
    m_RcStyleId = AcDbObjectId::kNull;
  }
  VLT_CViewObject2ARX* app = getProtExt();
  return app != nullptr ? openForRead<VLT_CMeshStyle>(*this, app->getInitialMeshStyle()) : nullptr;
}

void VLT_CRcBMView::setRcStyleId(const AcDbObjectId& id) {
  // Comes before the write check, so giving a view the style it already has works while it is open
  // for read and marks nothing as modified.
  if (id == m_RcStyleId) return;
  assertWriteEnabled();
  recordGraphicsModified();
  m_RcStyleId = id;
  VLT_CBarMark* mark = getBarMarkNc();
  // Without a bar mark the new id stands, but neither the table nor the view extension hears of
  // it.
  if (mark == nullptr) return;
  if (VLT_CRcBMStVar* table = mark->getStVarNc()) {
    // The bar mark's table is a separate object, so it has to be marked for redrawing on its own.
    table->assertWriteEnabled();
    table->recordGraphicsModified();
  }
  // Told last, when the view already has the new id and the table is marked.
  if (VLT_CViewObject2ARX* app = getProtExt()) app->onRcStyleChanged(objectId());
}

// The bar mark decides whether the name is sought among mesh styles or bar styles; without a mark
// it is a bar style. An unknown name leaves the present style in place.
void VLT_CRcBMView::setRcStyle(const CString& name) {
  const VLT_CBarMark* mark = getBarMark();
  const bool mesh = mark != nullptr && mark->isAStirrup();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (mesh) {
    id = get_MeshStyleObj(name, db);
  } else {
    // Must precede the search, so that styles set up by this call can be found by name.
    if (VLT_CViewObject2ARX* app = getProtExt()) app->initRcStyles(db);
    if (const VLT_CRcStyle* style = get_RcStyleObj(name, db)) id = style->objectId();
  }
  if (!id.isNull()) setRcStyleId(id);
}

// The mesh style is asked only when no bar style can be had. With neither, both values stay at the
// 0.0 set first.
void VLT_CRcBMView::getStyleCapValues(double& first, double& second) const {
  first = second = 0.0;
  if (const VLT_CRcStyle* style = getRcStyle()) {
    first = style->getCappedSupernatant();
    second = style->getCappedGap();
  } else if (const VLT_CMeshStyle* mesh = getMeshStyle()) {
    first = mesh->getCappedSupernatant();
    second = mesh->getCappedGap();
  }
}

// Bar ends and hooks.

VLT_CBarEndDefAcad& VLT_CRcBMView::barEndDef() {
  // With the reestablish switch on, the caller gets the bar mark's own definition, opened for
  // write, so a change reaches beyond this view. Otherwise, or without a mark, it changes the
  // view's copy.
  if (getExInFwReestablish() != 0) {
    if (VLT_CBarMark* mark = getBarMarkNc()) return mark->barEndDef();
  }
  return m_BarEndDef;
}

// Makes the same choice as barEndDef but opens the mark only for read. Keep the two alike, or
// hooks would be read from one place and written to another.
const VLT_CBarEndDefAcad& VLT_CRcBMView::barEndDefConst() const {
  if (getExInFwReestablish() != 0) {
    if (const VLT_CBarMark* mark = getBarMark()) return mark->barEndDef();
  }
  return m_BarEndDef;
}

bool VLT_CRcBMView::hasHook(bool start) const {
  const VLT_CBarEndDefAcad& def = barEndDefConst();
  return (start ? def.getStart() : def.getEnd()).isHook();
}

bool VLT_CRcBMView::hasCoupler(bool start) const {
  const VLT_CBarEndDefAcad& def = barEndDefConst();
  return (start ? def.getStart() : def.getEnd()).isCoupler();
}

unsigned int VLT_CRcBMView::getNrOfHooks() const { return barEndDefConst().numberOfHooks(); }

// Follows the switch like barEndDef, with one difference: when it is on and there is no mark, the
// view's own offset isn't reset instead.
void VLT_CRcBMView::resetEndDimension(bool start) {
  if (getExInFwReestablish() != 0) {
    if (VLT_CBarMark* mark = getBarMarkNc()) mark->resetBarEndDimensioning(start);
    return;
  }
  (start ? m_BarEndDimSpec.dimSpecStart() : m_BarEndDimSpec.dimSpecEnd()).resetOffset();
}

// Nothing happens without a bar mark, as working out the hook needs it. The dimension offset is
// reset after the change because it was set for the former bar end.
void VLT_CRcBMView::addHook(bool start, VLT_CBarEnd::HookType type) {
  assertWriteEnabled();
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  VLT_CBarEndDefAcad::addHook(barEndDef(), start, type, *mark);
  resetEndDimension(start);
}

void VLT_CRcBMView::changeHookType(bool start, VLT_CBarEnd::HookType type) {
  assertWriteEnabled();
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  VLT_CBarEndDefAcad::changeHookType(barEndDef(), start, type, *mark);
  resetEndDimension(start);
}

// Needs no bar mark, so a view's own bar end can be cleared even when none is found.
void VLT_CRcBMView::removeHook(bool start) {
  assertWriteEnabled();
  VLT_CBarEndDefAcad::removeBarEndElement(barEndDef(), start);
  resetEndDimension(start);
}

// Keeps the dimension offset of the end, unlike adding, changing or removing a hook.
void VLT_CRcBMView::flipHook(bool start) {
  assertWriteEnabled();
  VLT_CBarEndDefAcad::flipHook(barEndDef(), start);
}

// The text names of the text block's parts.

int VLT_CRcBMView::getRcEnumLabel() const {
  // Needs a valid bar mark id; a mark known only through the base object gives 19. So does a
  // formwork view, even with a valid id.
  if (!m_BarMarkId.isNull() && m_BarMarkId.isValid() &&
      (m_ViewType == kOrig_BM || m_ViewType == kCopy_BM || m_ViewType == kVE_BM || m_ViewType == kSoC_BM ||
       m_ViewType == kVE_BMSoC))
    return 0;
  return 19;
}

// A copy shares 2 with the original view here, while getRcEnumNrDiam tells them apart as 16 and 1.
int VLT_CRcBMView::getRcEnumDist() const {
  if (!m_BarMarkId.isNull() && m_BarMarkId.isValid()) {
    if (m_ViewType == kOrig_BM || m_ViewType == kFormwork_BM || m_ViewType == kCopy_BM || m_ViewType == kSoC_BM)
      return 2;
    if (isVEBar()) return 10;
  }
  return 22;
}

int VLT_CRcBMView::getRcEnumNrDiam() const {
  if (!m_BarMarkId.isNull() && m_BarMarkId.isValid()) {
    if (bmviewIsMainOrStage(m_ViewType)) return 1;
    if (m_ViewType == kCopy_BM) return 16;
    if (isVEBar()) return 3;
  }
  return 21;
}

// The shape goes before the view type: a kOrig_BM view gives 12 for kE1, 11 for kE3 and 2 for kB1.
// Here a bar mark from the base object counts too, since no id is tested.
int VLT_CRcBMView::getRcEnumText() const {
  if (const VLT_CBarMark* mark = getBarMark()) {
    if (mark->getShape() == VLT_CNBEnums::kE1 || mark->getShape() == VLT_CNBEnums::k77) return 12;
    if (mark->getShape() == VLT_CNBEnums::kE3) return 11;
    if (bmviewIsMainOrStage(m_ViewType)) return 2;
    if (isVEBar()) return 11;
  }
  return 20;
}

// Editing handed to the view extension.

void VLT_CRcBMView::infoEdit() {
  if (VLT_CViewObject2ARX* app = getProtExt()) app->infoEditBMView(this);
}

int VLT_CRcBMView::infoEditMultiEnabled(const AcDbObjectIdArray& ids) const {
  VLT_CViewObject2ARX* app = getProtExt();
  return app != nullptr ? app->infoEditMultiEnabledBMView(this, ids) : 0;
}

int VLT_CRcBMView::veltExplodeEnabled() const {
  VLT_CViewObject2ARX* app = getProtExt();
  return app != nullptr ? app->explodeEnabledBMView(this) : 0;
}

Acad::ErrorStatus VLT_CRcBMView::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->auditBMView(this, info) : Acad::eOk;
  });
}

// Without the view extension erasing is refused, whereas audit passes with eOk.
Acad::ErrorStatus VLT_CRcBMView::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // While the id is held, erasing reports success without reaching the extension; undoing an
    // erase is still handed on.
    if (erasing && vlt::rebar::TakeBack::holds(objectId())) return Acad::eOk;
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->eraseBMView(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CRcBMView::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->explodeBMView(this, entitySet) : Acad::eCannotExplodeEntity;
  });
}

// Without the extension this succeeds with the array untouched, so eOk doesn't promise any curves.
Acad::ErrorStatus VLT_CRcBMView::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getOffsetCurvesBMView(this, offsetDist, offsetCurves) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcBMView::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                 const int gripSize, const AcGeVector3d& curViewDir,
                                                 const int bitflags) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getGripPointsBMView(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags)
                          : Acad::eOk;
  });
}

// Adds no points; grips are given only through the overload with grip data.
Acad::ErrorStatus VLT_CRcBMView::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcBMView::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getStretchPointsBMView(this, stretchPoints) : Acad::eOk;
  });
}
