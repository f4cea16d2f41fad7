// The set-list view's construction and registration, its family (bar mark,
// parent view, sets of bars, formwork curve, spiral data), style, labels and
// texts, the non-geometric initialisation, derived flags and the editing it
// hands to the editor application's view extension.
#include "vltrebar/slview.h"

#include "classes/openbyid.h"
#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dbcurve.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gripappdata.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/barmark2arx.h"
#include "vltrebar/bmview.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/soclist.h"
#include "vltrebar/sobview.h"
#include "vltrebar/spiraldata.h"
#include "views/drawnparts.h"

#include <stdexcept>

VLT_REBAR_DEFINE_MEMBERS(VLT_CRcSLView, AcDbPolyline, L"VLT_B_ZOROVO_SETLIST_VIEW")
VLT_REBAR_CLASS_ID(VLT_CRcSLView, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kLayingViewId)

using vlt::rebar::openForRead;
using vlt::rebar::openForWrite;

namespace {

using vlt::kit::kCaughtException;

// The current stage and the length switch of the working drawing.
int currentStage() {
  // Yields -1 when there are no parameters or no set-of-content list, so a view can still be built
  // before either exists; the constructor stores that value as it stands.
  const VLT_CRcParam* params = VLT_CRcParam::instance();
  return params != nullptr && params->getSoCList() != nullptr ? params->getSoCList()->getCurrentSoCId() : -1;
}

int drawLenOfBMSetting() {
  // Without parameters the answer is 1, so the length switch is on by default and not off.
  const VLT_CRcParam* params = VLT_CRcParam::instance();
  return params != nullptr ? params->getDrawLenOfBM() : 1;
}

}  // namespace

// Stage and length switch are read from the working drawing once, at construction; this
// constructor sets up no later link to those settings. No database is touched for the view itself,
// so it starts out without sets of bars.
VLT_CRcSLView::VLT_CRcSLView(ViewType type, const AcGePoint3d& insert, double angle, VLT_CBarMark* barMark,
                             VLT_CNBEnums::KindOfBlock kindOfBlock, double diameter, long multiplier,
                             const CString& material, const CString& label, const CString& text,
                             VLT_CRcEnums::LayingType layingType, int drawTextBlock, int drawAsExtract,
                             VLT_CRcEnums::DrawAsExtractType extractType)
    : VLT_CLayingBase(barMark, kindOfBlock, type, insert, angle, 0.0),
      m_Material(material),
      m_Label(label),
      m_Multiplier(multiplier),
      m_Text(text),
      m_DrawTextBlock(drawTextBlock),
      m_DrawAsExtract(drawAsExtract),
      m_DrawAsExtractType(extractType),
      m_bDrawLenOfBM(drawLenOfBMSetting()) {
  m_Diameter = diameter;
  m_LayingType = layingType;
  m_SoCId = currentStage();
}

// Delegates to the full constructor, so even a view made empty, for instance to be filled by
// reading, first picks up the current stage and length switch. The multiplier starts at 1 and the
// diameter at 0.0.
VLT_CRcSLView::VLT_CRcSLView()
    : VLT_CRcSLView(kUndefined, AcGePoint3d::kOrigin, 0.0, nullptr, VLT_CNBEnums::kNoBlock, 0.0, 1, L"500S",
                    CString(), CString(), VLT_CRcEnums::kUndefined, 1, 0, VLT_CRcEnums::kETNone) {}

// Family.

const VLT_CBarMark* VLT_CRcSLView::getBarMark() const {
  // During a drawing the bar mark opened first, while the set list names it
  // (also the drawing of a set of bars of the set list, which holds it).
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  // The id comparison matters: if m_ParentId has changed since the mark was opened, the remembered
  // pointer belongs to another mark and must not be returned.
  if (drawn.setList == this && drawn.mark != nullptr && drawn.mark->objectId() == m_ParentId) return drawn.mark;
  if (const VLT_CBarMark* held = vlt::rebar::heldFor(*this, drawn.mark, m_ParentId)) return held;
  const VLT_CBarMark* opened = openForRead<VLT_CBarMark>(*this, m_ParentId);
  // Remembered only when this view is the set list being drawn; for other views the shared slot is
  // left to keptFor(). A later call in the same drawing then returns at the first test above.
  if (drawn.setList == this) drawn.mark = opened;
  return vlt::rebar::keptFor(*this, drawn.mark, opened);
}

// Bypasses the parts remembered for a drawing, since those were opened for read; a caller that
// wants to change the mark must come through here and check for null.
VLT_CBarMark* VLT_CRcSLView::getBarMarkNc() { return openForWrite<VLT_CBarMark>(*this, m_ParentId); }

// The parent view is looked up under the same m_ParentId as the bar mark; only the class asked for
// differs. Code that sets m_ParentId therefore changes the outcome of both lookups.
const VLT_CViewObject* VLT_CRcSLView::getParentView() const {
  return openForRead<VLT_CRcBMView>(*this, m_ParentId);
}

VLT_CViewObject* VLT_CRcSLView::getParentViewNc() { return openForWrite<VLT_CRcBMView>(*this, m_ParentId); }

// The index counts from 0 in m_ChildIdList. With three ids, 0 to 2 are tried, while -1 and 3 give
// null. Callers that look at neighbours still have to test for null, as a valid index does not
// promise that the set can be opened.
const VLT_CRcSoBView* VLT_CRcSLView::getChildNrView(int i) const {
  if (i < 0 || i >= m_ChildIdList.length()) return nullptr;
  return openForRead<VLT_CRcSoBView>(*this, m_ChildIdList[i]);
}

// The position comes from the bar mark's list of layings, not from anything stored here, so it
// shifts when that list is reordered. A result of -1 has two causes: no bar mark, which is silent,
// or a mark that does not list this view, which also trips the assertion.
int VLT_CRcSLView::getChildIndex() const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return -1;
  const AcArray<AcDbObjectId>& ids = mark->getChildIds();
  int at = -1;
  if (ids.find(objectId(), at)) return at;
  VLT_ASSERT(!"the set list is not among its bar mark's layings");
  return -1;
}

const AcDbCurve* VLT_CRcSLView::getFrameWork() const { return openForRead<AcDbCurve>(*this, m_FrameWorkId); }

AcDbCurve* VLT_CRcSLView::getFrameWorkNc() { return openForWrite<AcDbCurve>(*this, m_FrameWorkId); }

const VLT_CSpiralData* VLT_CRcSLView::getSpiralData() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getSpiralData();
  // Views without a bar mark all fall back on this one static object, so its pointer says nothing
  // about a particular view.
  return VLT_CBarMark::getStaticSpiralData();
}

// Style.

const VLT_CRcStyle* VLT_CRcSLView::getRcStyle() const {
  // The default style is filled in on first use and kept in m_RcStyleId, although the method is
  // const. Just a null id is replaced: an id that is set but not valid stays as it is and leads to
  // the null return below.
  if (m_RcStyleId.isNull()) {
    if (VLT_CViewObject2ARX* app = getProtExt()) m_RcStyleId = app->getDefaultRcStyle();
  }
  if (!m_RcStyleId.isValid()) return nullptr;
  // During a drawing the style opened first, while the set list names it.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  // The remembered style is matched against m_RcStyleId, so the id has to be settled, default
  // included, before this step.
  if (const VLT_CRcStyle* held = vlt::rebar::heldFor(*this, drawn.style, m_RcStyleId)) return held;
  return vlt::rebar::keptFor(*this, drawn.style, openForRead<VLT_CRcStyle>(*this, m_RcStyleId));
}

VLT_CRcStyle* VLT_CRcSLView::getRcStyleNc() {
  // This call is more than a check: it fills a null m_RcStyleId with the default, so that the
  // write open below has an id to work with.
  if (getRcStyle() == nullptr) return nullptr;
  return openForWrite<VLT_CRcStyle>(*this, m_RcStyleId);
}

void VLT_CRcSLView::setRcStyle(const CString& name) {
  // The name is looked up in the working database, whichever database the view lives in. An
  // unknown name leaves the present style untouched and is not reported.
  const VLT_CRcStyle* style = get_RcStyleObj(name, acdbHostApplicationServices()->workingDatabase());
  if (style != nullptr) setRcStyleId(style->objectId());
}

void VLT_CRcSLView::setRcStyleId(const AcDbObjectId& id) {
  // Redraw and undo work is done just for a real change of a view in the working database. A view
  // not yet in a database, or one in another database, simply takes the id.
  if (id != m_RcStyleId && database() != nullptr &&
      database() == acdbHostApplicationServices()->workingDatabase()) {
    // Has to come before the id is assigned at the end, because undo records the state the object
    // has at this moment.
    assertWriteEnabled();
    recordGraphicsModified(true);
    addCollected4Redraw(this);
  }
  m_RcStyleId = id;
}

// Labels and texts.

CString VLT_CRcSLView::getLabel() const {
  // The bar mark's label takes precedence; m_Label counts only when no mark can be had. Changing
  // m_Label alone thus has no visible effect on a view that has a mark.
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getLabel();
  return m_Label;
}

CString VLT_CRcSLView::getAddLabelText() const {
  if (const VLT_CBarMark* mark = getBarMark()) return mark->getAddLabelText();
  return m_AddLabelText;
}

// Copies label, material and diameter from the mark into the view's own members, which getLabel()
// falls back on once the mark is out of reach. The additional label text is not among them.
// Without a mark the old values stay.
void VLT_CRcSLView::syncSettingsWithBarmark() {
  if (!m_ParentId.isValid()) return;
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  m_Label = mark->getLabel();
  m_Material = mark->getMaterial();
  m_Diameter = mark->getDiameter();
}

// Initialisation.

void VLT_CRcSLView::initNonGeoSL(const double* diameter, const long* multiplier, const CString* material,
                                 const CString* text, const VLT_CRcEnums::LayingType* layingType,
                                 const int* drawTextBlock, const int* drawAsExtract,
                                 const AcGeVector3d* exInFwViewDir, const int* asSingleBarLay, const int* harpLong,
                                 const int* doubleShear, const short* lenFromVertex,
                                 const VLT_CRcEnums::DrawAsExtractType* extractType) {
  // Comes before the assignments so that undo holds the old values of them all. Each argument is a
  // pointer so that "leave alone" differs from "set to zero": null for drawTextBlock keeps the
  // present value, a pointer to 0 switches it off.
  assertWriteEnabled();
  if (diameter != nullptr) m_Diameter = *diameter;
  if (multiplier != nullptr) m_Multiplier = *multiplier;
  if (material != nullptr) m_Material = *material;
  if (text != nullptr) m_Text = *text;
  if (layingType != nullptr) m_LayingType = *layingType;
  if (drawTextBlock != nullptr) m_DrawTextBlock = *drawTextBlock;
  if (drawAsExtract != nullptr) m_DrawAsExtract = *drawAsExtract;
  if (exInFwViewDir != nullptr) m_ExInFwViewDir = *exInFwViewDir;
  if (asSingleBarLay != nullptr) m_AsSingleBarLay = *asSingleBarLay;
  if (harpLong != nullptr) m_HarpLong = *harpLong;
  if (doubleShear != nullptr) m_bDoubleShear = *doubleShear;
  if (lenFromVertex != nullptr) m_LenFromVertex = *lenFromVertex;
  if (extractType != nullptr) m_DrawAsExtractType = *extractType;
}

// Derived flags.

int VLT_CRcSLView::isDoubleShear() const {
  // The flag is worked out on first demand and then settled, so later changes to the first set of
  // bars do not alter it through this method. Derivation needs an arc with a length other than
  // zero; the sign is ignored, so -120 counts and 0 does not.
  if (m_bDoubleShearStillUndefined != 0) {
    const VLT_CRcSoBView* first = getChildNrView(0);
    const bool derived = first != nullptr && first->getPartLengthType() == VLT_CRcEnums::kPLArc &&
                         std::abs(first->getShownLength()) > 2.220446e-10;
    // The derived value is filed: it goes through a write open of the view,
    // which records undo; when the view cannot be opened for write, the
    // value holds for this call only.
    VLT_CRcSLView* writable = nullptr;
    // Applies to a view that is in a database and not open for write. One that is new or already
    // open for write skips this block and is changed directly further down.
    if (database() != nullptr && !objectId().isNull() && !isWriteEnabled()) {
      try {
        VLT_DOZTransactionManager manager(database());
        writable = vltGetObject<VLT_CRcSLView>(manager, objectId(), AcDb::kForWrite, false);
        if (writable != nullptr) {
          writable->assertWriteEnabled();
          // Derivation can only switch the flag on: a stored 1 remains 1 even when the first set
          // is no arc.
          if (derived) writable->m_bDoubleShear = 1;
          writable->m_bDoubleShearStillUndefined = 0;
        }
      } catch (const std::runtime_error&) {
        writable = nullptr;
      }
      // Here the "still undefined" mark has not been cleared, so the next call derives the value
      // again.
      if (writable == nullptr) return derived ? 1 : m_bDoubleShear;
      return writable->m_bDoubleShear;
    }
    if (derived) m_bDoubleShear = 1;
    m_bDoubleShearStillUndefined = 0;
  }
  return m_bDoubleShear;
}

int VLT_CRcSLView::getTurnStVarDir() const {
  const VLT_CBarMark* mark = getBarMark();
  // Reports 0 when the bar mark has no getStVar() object, whatever is stored. The stored direction
  // is not erased and shows again once the mark has one.
  if (mark == nullptr || mark->getStVar() == nullptr) return 0;
  return m_ExtData.value().m_TurnStVarDir;
}

void VLT_CRcSLView::setTurnStVarDir(int value) {
  assertWriteEnabled();
  m_ExtData.value().m_TurnStVarDir = value;
}

void VLT_CRcSLView::toggleTurnStVarDir() {
  assertWriteEnabled();
  // Works on the stored value, not on what getTurnStVarDir() reports: 0 becomes 1, and any other
  // value, such as 1 or 2, becomes 0.
  m_ExtData.value().m_TurnStVarDir = m_ExtData.value().m_TurnStVarDir == 0 ? 1 : 0;
}

VLT_CViewObject::BendingSymbol VLT_CRcSLView::getBendingSymbol(int end) const {
  VLT_ASSERT(end == 0 || end == 1)(end);
  // Every end other than 0 maps to the second entry, so the index stays within 0 and 1 even if the
  // assertion lets a wrong value pass.
  return m_BendingSymbol[end == 0 ? 0 : 1];
}

void VLT_CRcSLView::setBendingSymbol(BendingSymbol symbol, int end) {
  VLT_ASSERT(end == 0 || end == 1)(end);
  assertWriteEnabled();
  m_BendingSymbol[end == 0 ? 0 : 1] = symbol;
}

void VLT_CRcSLView::setCreateVersion() {
  assertWriteEnabled();
  m_CreateVersion = kVersion;
}

// Editing, handed to the view extension.

void VLT_CRcSLView::infoEdit() {
  if (VLT_CViewObject2ARX* app = getProtExt()) app->infoEditSLView(this);
}

int VLT_CRcSLView::veltExplodeEnabled() const {
  VLT_CViewObject2ARX* app = getProtExt();
  return app != nullptr ? app->explodeEnabledSLView(this) : 0;
}

Acad::ErrorStatus VLT_CRcSLView::audit(AcDbAuditInfo* info) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // The check for cycles among the children runs first and does not depend on the view
    // extension; what it finds does not enter the returned status directly.
    auditChildCycles(info);
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->auditSLView(this, info) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcSLView::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(Acad::eCannotBeErasedByCaller, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    // Without the extension erasing is refused, whereas audit() and the transformation report eOk
    // in that case: a view must not vanish while the code that handles its erasure is not loaded.
    return app != nullptr ? app->eraseSLView(this, erasing) : Acad::eCannotBeErasedByCaller;
  });
}

Acad::ErrorStatus VLT_CRcSLView::subExplode(AcDbVoidPtrArray& entitySet) const {
  return vlt::kit::shielded(Acad::eCannotExplodeEntity, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    // With no extension the entity set is left as it came, and the error tells the caller that
    // nothing was exploded.
    return app != nullptr ? app->explodeSLView(this, entitySet) : Acad::eCannotExplodeEntity;
  });
}

Acad::ErrorStatus VLT_CRcSLView::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    // With no extension the view keeps its place and eOk is still returned, so the status alone
    // does not prove that it moved.
    return app != nullptr ? app->transformBySLView(this, xform) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcSLView::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                                  const AcGeVector3d& curViewDir, int bitflags) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getGripPointsSLView(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags)
                          : Acad::eOk;
  });
}

// This overload adds no points and succeeds; grips come from the overload above, which fills
// AcDbGripData objects.
Acad::ErrorStatus VLT_CRcSLView::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcSLView::subMoveGripPointsAt(const AcDbVoidPtrArray& appData, const AcGeVector3d& offset,
                                                     int bitflags) {
  return vlt::kit::shielded(kCaughtException, [&] {
    // A zero offset is dropped early for an existing view, but passed on while isNewObject()
    // holds, so the extension still gets its call for a view just being created.
    if (!isNewObject() && offset.isZeroLength()) return Acad::eOk;
    AcDbIntArray indices;
    // The extension works with integer grip indices, so they have to be taken out of the grips'
    // application data first.
    vltCopyAppData2IntArray(appData, indices);
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->moveGripPointsAtSLView(this, indices, offset, bitflags) : Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CRcSLView::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->getStretchPointsSLView(this, stretchPoints) : Acad::eOk;
  });
}

// Unlike the grip version, this one passes a zero offset on as well, and the indices go through
// unchanged. They refer to the points filled in by subGetStretchPoints(), so the order of those
// points must match on both sides of the extension.
Acad::ErrorStatus VLT_CRcSLView::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(kCaughtException, [&] {
    VLT_CViewObject2ARX* app = getProtExt();
    return app != nullptr ? app->moveStretchPointsAtSLView(this, indices, offset) : Acad::eOk;
  });
}
