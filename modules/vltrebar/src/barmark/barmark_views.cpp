// The bar mark's views, children and variable-length table: finding,
// attaching, collecting and merging.
#include "vltrebar/barmark.h"

#include "barmark/docvalues.h"
#include "barmark/writable.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/binarychunk.h"
#include "vltbase/doclock.h"
#include "vltbase/polycompare.h"
#include "vltbase/polygeom.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/bmview.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/slview.h"
#include "views/drawnparts.h"

#include <stdexcept>
#include <utility>

namespace {

// The view ids in index order, opened, skipping what does not open.
template <class F>
void forEachView(const VLT_CBarMark& mark, AcDb::OpenMode mode, bool openErased, F&& f) {
  // The walk ends as soon as the callback returns true. A runtime_error ends it quietly as well;
  // views handled before that keep their changes, and the caller does not learn that the rest were
  // left out.
  if (mark.getViewIds().isEmpty()) return;
  try {
    VLT_DOZTransactionManager manager(mark.database());
    for (const AcDbObjectId& id : mark.getViewIds()) {
      if (!id.isValid()) continue;
      if (auto* view = vltGetObject<VLT_CRcBMView>(manager, id, mode, openErased))
        if (f(*view)) return;
    }
  } catch (const std::runtime_error&) {
  }
}

// Null covers an index out of range, a null id and an object that can't be opened, so callers can
// loop over the ids and test just the pointer.
template <class T>
T* openChildAt(const VLT_CBarMark& mark, int i, AcDb::OpenMode mode, bool openErased) {
  const AcArray<AcDbObjectId>& ids = mark.getChildIds();
  if (i < 0 || i >= ids.length() || ids[i].isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(mark.database());
    return vltGetObject<T>(manager, ids[i], mode, openErased);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// Two view types can carry the shape of a mark, and every search for the main view goes through
// this test.
bool isMainType(const VLT_CRcBMView& view) {
  return view.getViewType() == VLT_CViewObject::kOrig_BM || view.getViewType() == VLT_CViewObject::kVE_BM;
}

bool isStageView(const VLT_CRcBMView& view, int stage) {
  const bool stageType =
      view.getViewType() == VLT_CViewObject::kSoC_BM || view.getViewType() == VLT_CViewObject::kVE_BMSoC;
  return stageType && view.getSoCId() == stage;
}

// The first view the test accepts, opened as asked.
template <class Test>
VLT_CRcBMView* firstView(const VLT_CBarMark& mark, AcDb::OpenMode mode, Test&& accepts) {
  VLT_CRcBMView* found = nullptr;
  forEachView(mark, mode, true, [&](VLT_CRcBMView& view) {
    if (!accepts(view)) return false;
    found = &view;
    return true;
  });
  return found;
}

}  // namespace

namespace vlt::rebar {

// Raises an object that is already open to write access within the transaction. Comparing the
// pointers matters because callers go on writing through the one they hold; a different object
// opened under the same id would not help them.
bool writable(VLT_DOZTransactionManager& manager, AcDbObject* object) {
  if (object == nullptr) return false;
  if (object->isWriteEnabled()) return true;
  AcDbObject* opened = nullptr;
  const Acad::ErrorStatus es = manager.getObject(opened, object->objectId(), AcDb::kForWrite, true);
  VLT_ASSERT_STATUS(es);
  return es == Acad::eOk && opened == object && object->isWriteEnabled();
}

}  // namespace vlt::rebar

const VLT_CRcBMView* VLT_CBarMark::getViewNr(int i) const { return VLT_CRcBase::getViewNr(i); }
VLT_CRcBMView* VLT_CBarMark::getViewNrNc(int i) { return VLT_CRcBase::getViewNrNc(i); }

const VLT_CRcBMView* VLT_CBarMark::getBMOrig() const {
  // While a drawing holds this bar mark: the main view found first, while
  // it is still the first view that opens and of a main type.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  if (drawn.mark != this) return firstView(*this, AcDb::kForRead, isMainType);
  if (const VLT_CRcBMView* held = drawn.mainView; held != nullptr && isMainType(*held)) {
    for (const AcDbObjectId& id : getViewIds()) {
      if (!id.isValid()) continue;
      if (id == held->objectId()) return held;
      // Just the first valid id is compared. If another view stands before the main view, the held
      // one is not used and the search runs again, even though the result may be the same.
      break;
    }
  }
  return drawn.mainView = firstView(*this, AcDb::kForRead, isMainType);
}

// In spite of the non-const result the view is opened for reading. To change it, use getBMOrigNc.
VLT_CRcBMView* VLT_CBarMark::getBMOrig() { return const_cast<VLT_CRcBMView*>(std::as_const(*this).getBMOrig()); }

// Views are opened for writing one after the other until a main view turns up, so those standing
// before it are opened for writing too.
VLT_CRcBMView* VLT_CBarMark::getBMOrigNc() { return firstView(*this, AcDb::kForWrite, isMainType); }

// Finds the first stage view whose stage is the one asked for, or null.
const VLT_CRcBMView* VLT_CBarMark::getBMSoC(int stage) const {
  return firstView(*this, AcDb::kForRead, [&](const VLT_CRcBMView& view) { return isStageView(view, stage); });
}

// Opened for reading like its const counterpart; getBMSoCNc is the one for changes.
VLT_CRcBMView* VLT_CBarMark::getBMSoC(int stage) {
  return const_cast<VLT_CRcBMView*>(std::as_const(*this).getBMSoC(stage));
}

VLT_CRcBMView* VLT_CBarMark::getBMSoCNc(int stage) {
  return firstView(*this, AcDb::kForWrite, [&](const VLT_CRcBMView& view) { return isStageView(view, stage); });
}

int VLT_CBarMark::existACopy() const {
  const auto isCopy = [](const VLT_CRcBMView& view) { return view.getViewType() == VLT_CViewObject::kCopy_BM; };
  return firstView(*this, AcDb::kForRead, isCopy) != nullptr ? 1 : 0;
}

// Takes the shape from the main view, else from the first copy, else from the last view that
// opens. Without any view the output polyline is left untouched.
void VLT_CBarMark::copyShape2Poly(AcDbPolyline& out) const {
  const VLT_CRcBMView* source = getBMOrig();
  if (source == nullptr) {
    const VLT_CRcBMView* last = nullptr;
    forEachView(*this, AcDb::kForRead, true, [&](VLT_CRcBMView& view) {
      // Noted before the type test, so that a mark without a main view or copy still has a shape
      // to offer.
      last = &view;
      if (view.getViewType() != VLT_CViewObject::kCopy_BM) return false;
      source = &view;
      return true;
    });
    if (source == nullptr) source = last;
  }
  if (source != nullptr) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*source, out));
  }
}

// Links both ways: the view gets this mark's id and the mark gets the view's id. The list is not
// searched for an entry already there, so a view added twice is listed twice. A null view adds
// nothing, and the length of the list is returned.
int VLT_CBarMark::addViewDBX(VLT_CRcBMView* view) {
  try {
    VLT_DOZTransactionManager manager(database());
    VLT_ASSERT(vlt::rebar::writable(manager, this));
    VLT_ASSERT(vlt::rebar::writable(manager, view));
    if (view != nullptr) {
      view->setBarMarkId(objectId());
      m_ViewIdList.append(view->objectId());
    }
  } catch (const std::runtime_error&) {
    // When the transaction manager throws, the same link is made without raising the access first;
    // the objects must then already be open for writing.
    if (view != nullptr) {
      view->setBarMarkId(objectId());
      m_ViewIdList.append(view->objectId());
    }
  }
  return m_ViewIdList.length();
}

int VLT_CBarMark::addChildDBX(VLT_CRcSLView* child) {
  // Shared by the normal and the exception path so that both leave the same state: parent id, list
  // entry and the m_NoChildRedraw mark belong together.
  const auto attach = [&] {
    if (child == nullptr) return;
    child->setParentIdDBX(objectId());
    m_ChildIdList.append(child->objectId());
    m_NoChildRedraw = 1;
  };
  try {
    VLT_DOZTransactionManager manager(database());
    VLT_ASSERT(vlt::rebar::writable(manager, this));
    VLT_ASSERT(vlt::rebar::writable(manager, child));
    attach();
  } catch (const std::runtime_error&) {
    attach();
  }
  return m_ChildIdList.length();
}

// Adds this mark's views to what the base class collects. The callback returns false so that the
// walk runs to the end.
void VLT_CBarMark::getAllBV1SB(std::set<const VLT_CViewObject*>& views) const {
  VLT_CRcBase::getAllBV1SB(views);
  forEachView(*this, AcDb::kForRead, true, [&](VLT_CRcBMView& view) {
    views.insert(&view);
    return false;
  });
}

void VLT_CBarMark::barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const {
  VLT_CRcBase::barsInExtents(views, extents);
  forEachView(*this, AcDb::kForRead, true, [&](VLT_CRcBMView& view) {
    // Formwork views are added here after the base class has collected its own, and only those
    // that lie in the extents.
    if (view.getViewType() == VLT_CViewObject::kFormwork_BM && view.isInExtents(extents)) views.push_back(&view);
    return false;
  });
}

// Puts the dimension text of one bar end back to its default place. The views are opened for
// writing and erased ones are left out.
void VLT_CBarMark::resetBarEndDimensioning(bool start) {
  forEachView(*this, AcDb::kForWrite, false, [&](VLT_CRcBMView& view) {
    VLT_CDimSpec& spec = start ? view.barEndDimSpec().dimSpecStart() : view.barEndDimSpec().dimSpecEnd();
    spec.resetOffset();
    AcGePoint3d point;
    double angle = 0.0;
    // The accessors for front and back are different types, hence two calls instead of one with a
    // chosen argument: the start reads the polyline from its front, the end from its back. Of the
    // two results just the angle is used.
    if (start)
      m_BarEndDef.getDefaultTextValues(true, VLT_CPolyAccessorFrontAcad(view), point, angle);
    else
      m_BarEndDef.getDefaultTextValues(false, VLT_CPolyAccessorBackAcad(view), point, angle);
    spec.rotationAngle(angle);
    return false;
  });
}

// The const form opens for reading and finds erased children too, so a caller that minds has to
// ask isErased.
const VLT_CRcSLView* VLT_CBarMark::getChildNr(int i) const {
  return openChildAt<VLT_CRcSLView>(*this, i, AcDb::kForRead, true);
}
// On a non-const mark the same call opens for writing and leaves erased children out. Which
// overload runs depends on the constness of the mark, so a loop moved from a const to a non-const
// method changes its behaviour.
VLT_CRcSLView* VLT_CBarMark::getChildNr(int i) { return openChildAt<VLT_CRcSLView>(*this, i, AcDb::kForWrite, false); }
VLT_CRcSLView* VLT_CBarMark::getChildNrNc(int i) {
  return openChildAt<VLT_CRcSLView>(*this, i, AcDb::kForWrite, false);
}

// Returns -1 as soon as one child has a null id or does not open, because the count would be
// incomplete; callers must tell that from 0. Erased children open but are not counted.
int VLT_CBarMark::getNrSpiralChildren() const {
  int count = 0;
  for (int i = 0; i < m_ChildIdList.length(); ++i) {
    if (m_ChildIdList[i].isNull()) return -1;
    const VLT_CRcSLView* child = getChildNr(i);
    if (child == nullptr) return -1;
    if (!child->isErased() && child->getLayingType() == VLT_CRcEnums::kLT_Spiral) ++count;
  }
  return count;
}

// Just kE1 and k77 can have a spiral child. The first child of view type kSpiral that has children
// itself is returned; null ids are skipped here and do not end the search.
const VLT_CRcSLView* VLT_CBarMark::getSpiralChild() const {
  if (getShape() != VLT_CNBEnums::kE1 && getShape() != VLT_CNBEnums::k77) return nullptr;
  for (int i = 0; i < m_ChildIdList.length(); ++i) {
    if (m_ChildIdList[i].isNull()) continue;
    const VLT_CRcSLView* child = getChildNr(i);
    if (child != nullptr && child->getNrOfChildren() > 0 && child->getViewType() == VLT_CViewObject::kSpiral)
      return child;
  }
  return nullptr;
}

// Searches for reading and then opens the one match for writing, so the other children are not
// opened for writing. Erased children are not asked for in the second step, so the result can be
// null although the search found one.
VLT_CRcSLView* VLT_CBarMark::getSpiralChildNc() {
  assertWriteEnabled();
  const VLT_CRcSLView* found = getSpiralChild();
  if (found == nullptr) return nullptr;
  try {
    VLT_DOZTransactionManager manager(database());
    return vltGetObject<VLT_CRcSLView>(manager, found->objectId(), AcDb::kForWrite, false);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// Answers 1 or 0 in three ways: stirrups look for placed meshes of the stage, VE bars look at
// their running metres, and other bars look for a child of that stage.
int VLT_CBarMark::existChild4SoC(int stage) const {
  if (isAStirrup()) {
    std::vector<VLT_CMeshPlaced*> placed;
    getAllMeshPlaced(placed, stage);
    return placed.empty() ? 0 : 1;
  }
  // A VE bar without a stage of its own, with m_SoCId at 0 or below, fits every stage. It must
  // also have a running length above zero, which is compared with the machine epsilon.
  if (const VLT_CRcBMView* main = getBMOrig(); main != nullptr && main->isVEBar())
    return (m_SoCId <= 0 || m_SoCId == stage) && getVE_CM(nullptr, nullptr) > 2.220446049250313e-10 ? 1 : 0;
  for (int i = 0; i < m_ChildIdList.length(); ++i)
    if (const VLT_CRcSLView* child = getChildNr(i); child != nullptr && child->getSoCId() == stage) return 1;
  return 0;
}

const VLT_CRcBMStVar* VLT_CBarMark::getStVar() const {
  if (m_StVarId.isNull()) return nullptr;
  // A drawing of one of this bar mark's views opens it once.
  vlt::rebar::DrawnViewParts& drawn = vlt::rebar::drawnViewParts;
  // Comparing the ids drops the held table as soon as m_StVarId points to another one. A null is
  // not taken as held, so a failed open is tried again at the next call.
  if (drawn.mark == this && drawn.stVar != nullptr && drawn.stVar->objectId() == m_StVarId) return drawn.stVar;
  try {
    VLT_DOZTransactionManager manager(database());
    const VLT_CRcBMStVar* table = vltGetObject<VLT_CRcBMStVar>(manager, m_StVarId, AcDb::kForRead, true);
    if (drawn.mark == this) drawn.stVar = table;
    return table;
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

// Opens the table for writing under a document lock, which is taken before the transaction starts.
VLT_CRcBMStVar* VLT_CBarMark::getStVarNc() {
  if (m_StVarId.isNull()) return nullptr;
  VLT_CRcBMStVar* table = nullptr;
  try {
    VLT_CSimpleDocLockDBX lock;
    VLT_DOZTransactionManager manager(database());
    AcDbObject* object = nullptr;
    const Acad::ErrorStatus es = manager.getObject(object, m_StVarId, AcDb::kForWrite, true);
    VLT_ASSERT_STATUS(es);
    table = es == Acad::eOk && object != nullptr && !object->isAProxy() ? VLT_CRcBMStVar::cast(object) : nullptr;
  } catch (const std::runtime_error&) {
  }
  // A table that can't be opened, is a proxy or has another class costs the mark its reference:
  // from then on it counts as having no variable lengths. Calling this is therefore not a mere
  // query.
  if (table == nullptr) m_StVarId = AcDbObjectId::kNull;
  return table;
}

// Moves the views of the other mark to this one and then erases the other. Nothing happens during
// undo or redo.
void VLT_CBarMark::getAllViewsFrom(VLT_CBarMark* other, int keepAll) {
  if (other == nullptr || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  try {
    VLT_DOZTransactionManager manager(database());
    VLT_CSimpleDocLockDBX lock;
    VLT_ASSERT(vlt::rebar::writable(manager, this));
    VLT_ASSERT(vlt::rebar::writable(manager, other));
    if (m_Label != other->m_Label) VLT_CAcMeshField::addLabel2Change({m_Label, other->m_Label});
    const VLT_CBMGrid* grid = isAStirrup() ? VLT_CBMGrid::getBMGridSM(-1) : VLT_CBMGrid::getBMGridRC(-1);
    // Runs from the back, and addViewDBX appends, so the views arrive in reverse: a, b, c are
    // added as c, b, a.
    for (int i = other->m_ViewIdList.length() - 1; i >= 0; --i) {
      auto* view = vltGetObject<VLT_CRcBMView>(manager, other->m_ViewIdList[i], AcDb::kForWrite, true);
      if (view == nullptr) continue;
      const bool main = view->getViewType() == VLT_CViewObject::kOrig_BM;
      // With keepAll at 0 and no grid every view moves, and the other mark's main view is turned
      // into a copy, or into formwork for stirrups, because this mark must not receive a second
      // main view.
      if (keepAll == 0 && grid == nullptr) {
        if (main) view->setViewType(isAStirrup() ? VLT_CViewObject::kFormwork_BM : VLT_CViewObject::kCopy_BM);
        addViewDBX(view);
      } else if (!main) {
        addViewDBX(view);
      } else {
        // Otherwise the other mark's main view is not taken over but retyped and erased, while its
        // remaining views move. correctPM passes 1 and so comes this way.
        view->setViewType(VLT_CViewObject::kFormwork_BM);
        if (!view->isErased()) {
          VLT_ASSERT_STATUS(view->erase());
        }
      }
    }
    // Emptied before the erase, since the moved views now carry this mark's id and must not be
    // listed by both marks.
    other->m_ViewIdList.setLogicalLength(0);
    const Acad::ErrorStatus es = other->erase();
    // The erase can be refused, as subErase does without its protocol extension. A mark of the
    // working database outside any block is then noted in collected4Redraw, now without views.
    if (es == Acad::eCannotBeErasedByCaller && other->database() == vlt::base::detail::workingDatabase() &&
        other->m_KindOfBlock == VLT_CNBEnums::kNoBlock)
      vlt::rebar::barMarkValues().collected4Redraw.insert(other);
  } catch (const std::runtime_error&) {
  }
}
