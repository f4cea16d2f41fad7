// The bar mark's class: construction, destruction, its simple accessors and
// its per-drawing values.
#include "vltrebar/barmark.h"

#include "barmark/docvalues.h"
#include "classes/registration.h"
#include "vlt_assert/status_check.h"
#include "vltbase/docdata.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/posmanager.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/shapes.h"
#include "vltrebar/soclist.h"
#include "vltrebar/spiraldata.h"

#include <stdexcept>

// Registers the bar-mark class, builds and destroys its objects and keeps the values that bar
// marks of one drawing share. The static accessors go through barMarkValues, which picks the
// working drawing unless a database is passed. Code elsewhere fills the shared sets and flags,
// reads them and clears them through separate calls, as reading resets nothing. The sets hold
// plain pointers, so the destructor has to take the dying bar mark out of the sets of every
// drawing.
VLT_REBAR_DEFINE_MEMBERS(VLT_CBarMark, AcDbEntity, L"VLT_B_ZOROVO_BARMARK")
VLT_REBAR_CLASS_ID(VLT_CBarMark, VLT_CViewObject::getProtExt() != nullptr, vlt::rebar::kBarMarkId)

VLT_CBarMark2ARX* VLT_CBarMark::ms_pProtExt = nullptr;
bool VLT_CBarMark::ms_NotCompleteVPDrawActive = false;

namespace vlt::rebar {

VLT_CDocData<BarMarkDocValues>& barMarkDocData() {
  static VLT_CDocData<BarMarkDocValues> values;
  return values;
}

}  // namespace vlt::rebar

using vlt::rebar::barMarkValues;

VLT_CBarMark::VLT_CBarMark()
    : VLT_CBarMark(VLT_CExGeoAdds(), VLT_CExDimAdds(), VLT_CBarEndDefAcad(), 0.0, CString(), CString(), 0,
                   VLT_CNBEnums::kNoBlock, nullptr, kUnset, kUnset) {}

VLT_CBarMark::VLT_CBarMark(const VLT_CExGeoAdds& geo, const VLT_CExDimAdds& dim, const VLT_CBarEndDefAcad& barEnds,
                           double bendAngle, const CString& material, const CString& comment, short addNumber,
                           VLT_CNBEnums::KindOfBlock kind, VLT_CRcBMStVar* table, double bendingRadius,
                           double bendingRadiusHook)
    : VLT_CRcBase(this, kind),
      m_GeoData(geo),
      m_DimData(dim),
      m_Material(material),
      m_Comment(comment),
      m_AddNumber(addNumber),
      m_BendAngle(bendAngle),
      m_BendingRadius(bendingRadius),
      m_BendingRadiusHook(bendingRadiusHook),
      m_BarEndDef(barEnds) {
  // A shape with a code overrides the radii passed in: both are asked again through getDBR and
  // getDBRHook. Only kNoCode keeps the arguments.
  if (getShape() != VLT_CNBEnums::kNoCode) {
    m_BendingRadius = getDBR();
    m_BendingRadiusHook = getDBRHook();
  }
  if (table != nullptr) m_StVarId = table->objectId();
  if (getShape() == VLT_CNBEnums::kE1 || getShape() == VLT_CNBEnums::k77) {
    // A reference to the shared slot, so setting it to null below empties the slot itself. The bar
    // mark takes a copy and the pending object is deleted, so one pending spiral serves one bar
    // mark; the next E1 or 77 finds none. Whoever fills the slot must therefore allocate with new
    // and give up ownership.
    VLT_CSpiralData*& pending = barMarkValues().pendingSpiral;
    if (pending != nullptr) {
      m_pSpiralData = std::make_unique<VLT_CSpiralData>(*pending);
      m_pSpiralData->setOwner(this);
      delete pending;
      pending = nullptr;
    }
  }
  // A new bar mark starts in the current stage of the working drawing, or with -1 when the
  // parameters have no stage list.
  if (const VLT_CRcParam* params = VLT_CRcParam::instance(nullptr))
    m_SoCId = params->getSoCList() != nullptr ? params->getSoCList()->getCurrentSoCId() : -1;
}

VLT_CBarMark::~VLT_CBarMark() {
  // No manager, collection or pending notice keeps a bar mark that is gone.
  if (VLT_CPM<VLT_CBarMark>* working = vlt_findRcEnginePM(nullptr); working != nullptr && working->contains(this))
    barMarkValues().askForLike = 0;
  vlt_forgetEverywhere(this);
  // The bar mark may have been collected while another drawing was the working one, so every
  // drawing's sets are searched. A pointer left behind would dangle at the next redraw.
  vlt::rebar::barMarkDocData().forEach([this](vlt::rebar::BarMarkDocValues& values) {
    values.collected4Redraw.erase(this);
    values.collected4Reestablish.erase(this);
    values.stirrup105.erase(this);
  });
}

// Blanks at both ends are dropped, so "  12 " is stored as "12"; blanks inside the label stay.
void VLT_CBarMark::setLabel(const CString& label) {
  assertWriteEnabled();
  m_Label = label;
  m_Label.TrimRight();
  m_Label.TrimLeft();
}

// The bar mark keeps its own copy, so the caller still owns data. The copy needs the new owner
// set, and null removes the spiral data held so far.
void VLT_CBarMark::setSpiralData(const VLT_CSpiralData* data) {
  if (data == nullptr) {
    m_pSpiralData.reset();
    return;
  }
  m_pSpiralData = std::make_unique<VLT_CSpiralData>(*data);
  m_pSpiralData->setOwner(this);
}

void VLT_CBarMark::setSMTypeDBX(const CString& type) {
  assertWriteEnabled();
  m_SMType = type;
}

void VLT_CBarMark::setSMText(const CString& text) {
  assertWriteEnabled();
  m_SMText = text;
}

// Counts the vertices of view 0 only; a bar mark without that view has 0.
int VLT_CBarMark::getNumVerts() const {
  const VLT_CRcBMView* view = getViewNr(0);
  return view != nullptr ? static_cast<int>(view->numVerts()) : 0;
}

CString VLT_CBarMark::getNakedType() const { return makeNakedSMType(m_SMType); }

// Per-drawing values.

void VLT_CBarMark::setAskForLike(int value) { barMarkValues().askForLike = value; }
int VLT_CBarMark::getAskForLike() { return barMarkValues().askForLike; }
void VLT_CBarMark::setLongInfo(int value) { barMarkValues().longInfo = value; }
int VLT_CBarMark::getLongInfo() { return barMarkValues().longInfo; }
void VLT_CBarMark::setBGFM(int value) { barMarkValues().bgfm = value; }
int VLT_CBarMark::getBGFM() { return barMarkValues().bgfm; }
// Hands out the slot itself, not a copy: assigning to the result sets the spiral data that the
// constructor takes over and deletes.
VLT_CSpiralData*& VLT_CBarMark::getStaticSpiralData() { return barMarkValues().pendingSpiral; }
long VLT_CBarMark::getDWGVersionNumber() { return barMarkValues().dwgVersion; }
bool VLT_CBarMark::getCopyAndChangeAreaActive() { return barMarkValues().copyAndChangeAreaActive; }
void VLT_CBarMark::setCopyAndChangeAreaActive(bool value) { barMarkValues().copyAndChangeAreaActive = value; }

bool VLT_CBarMark::getFadedOutObjtsExist(const AcDbDatabase* db) {
  // The cast only fits the parameter type of barMarkValues; a null db means the working drawing.
  return barMarkValues(const_cast<AcDbDatabase*>(db)).fadedOutObjectsExist;
}

void VLT_CBarMark::setFadedOutObjtsExist(bool value, AcDbDatabase* db) {
  barMarkValues(db).fadedOutObjectsExist = value;
}

void VLT_CBarMark::addCollected4Redraw(VLT_CBarMark* barMark) {
  if (barMark == nullptr || barMark->database() == nullptr) return;
  // The set belongs to the working drawing, so bar marks of other drawings are turned away, as are
  // those without a database or with a block kind other than kNoBlock.
  if (barMark->database() != vlt::base::detail::workingDatabase()) return;
  if (barMark->kindOfBlock() != VLT_CNBEnums::kNoBlock) return;
  barMarkValues().collected4Redraw.insert(barMark);
}

const std::set<VLT_CBarMark*>& VLT_CBarMark::getCollected4Redraw() { return barMarkValues().collected4Redraw; }
void VLT_CBarMark::clearCollected4Redraw() { barMarkValues().collected4Redraw.clear(); }

void VLT_CBarMark::addCollected4Reestablish(VLT_CBarMark* barMark) {
  // Unlike the redraw set, this one takes every bar mark that is not null, whatever its drawing or
  // block kind.
  if (barMark != nullptr) barMarkValues().collected4Reestablish.insert(barMark);
}

const std::set<VLT_CBarMark*>& VLT_CBarMark::getCollected4Reestablish() {
  return barMarkValues().collected4Reestablish;
}
void VLT_CBarMark::clearCollected4Reestablish() { barMarkValues().collected4Reestablish.clear(); }
const std::set<VLT_CBMGrid*>& VLT_CBarMark::getGridsToBeRedrawn() { return barMarkValues().gridsToBeRedrawn; }
void VLT_CBarMark::deleteGridsToBeRedrawn() { barMarkValues().gridsToBeRedrawn.clear(); }
std::set<VLT_CBarMark*>& VLT_CBarMark::getstaticSetOfStirrup105() { return barMarkValues().stirrup105; }
const std::set<VLT_CBarMark*>& VLT_CBarMark::getSetOfStirrup105() { return barMarkValues().stirrup105; }
void VLT_CBarMark::clearSetOfStirrup105() { barMarkValues().stirrup105.clear(); }

void VLT_CBarMark::newGreatest() { barMarkValues().calculateNewTopPosition = true; }
bool VLT_CBarMark::getCalculateNewTopPosition() { return barMarkValues().calculateNewTopPosition; }
void VLT_CBarMark::clearCalculateNewTopPosition() { barMarkValues().calculateNewTopPosition = false; }

void VLT_CBarMark::setGridToBeRedrawn(VLT_CBMGrid* grid) {
  if (grid == nullptr) return;
  // Noted before the checks below, so the grid is in the set even during undo or redo, without an
  // object id, or when opening it fails.
  barMarkValues().gridsToBeRedrawn.insert(grid);
  if (VLT_DOZTransactionManager::getUndoRedoActive() || grid->objectId().isNull()) return;
  try {
    VLT_DOZTransactionManager manager(nullptr);
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, grid->objectId(), AcDb::kForWrite, true);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk && object != nullptr) {
      // Marks the graphics as changed so that the grid is drawn again; this needs the object open
      // for write, hence the transaction above.
      VLT_ASSERT_STATUS(object->recordGraphicsModified(true));
    }
  } catch (const std::runtime_error&) {
  }
}
