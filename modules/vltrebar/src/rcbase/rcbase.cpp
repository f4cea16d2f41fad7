// The reinforcement entity base: children, views, kind of block, erasing,
// the display of legacy objects, bar counts, listing and the per-drawing
// collections.
#include "vltrebar/rcbase.h"

#include "barmark/recordparts.h"
#include "classes/docsets.h"
#include "classes/kindofblock.h"
#include "core/wcrt.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/doclock.h"
#include "vltbase/hostservices.h"
#include "vltbase/ostream.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/assvbars.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/resources.h"
#include "vltrebar/slview.h"

#include <cwchar>
#include <stdexcept>

namespace {

// Implements what the reinforcement entities share around two id lists, children and views. Most
// methods open the listed objects through a transaction manager on the entity's own database and
// take a runtime_error as no access, keeping what was done up to then. Erase lists and missing
// pairs are kept per drawing in function-local statics, outside the entities. Erasing a bar mark
// erases its views as well, while subErase leaves the children alone.
VLT_CDocData<std::set<VLT_CRcBase*>>& rcbaseEraseLists() {
  static VLT_CDocData<std::set<VLT_CRcBase*>> lists;
  return lists;
}

VLT_CDocData<std::set<VLT_CDblStr>>& missingDBR() {
  static VLT_CDocData<std::set<VLT_CDblStr>> sets;
  return sets;
}

const CString& emptyText() {
  // The getters return a reference, so the empty text has to outlive the call.
  static const CString empty;
  return empty;
}

}  // namespace

namespace vlt::rebar {

VLT_CNBEnums::KindOfBlock kindOfOwnerBlock(const AcDbEntity* entity, VLT_CNBEnums::KindOfBlock kept) {
  const wchar_t* name = vlt_BlockTable(entity);
  // Without a block name nothing can be decided, and the kind known so far stays.
  if (name == nullptr) return kept;
  // The whole name is compared without regard to case: "*MODEL_SPACE" gives kNoBlock, a block
  // named "Beam" gives kStdBlock.
  return (_wcsicmp(name, L"*Model_Space") == 0 || _wcsicmp(name, L"*Paper_Space") == 0) ? VLT_CNBEnums::kNoBlock
                                                                                        : VLT_CNBEnums::kStdBlock;
}

// For callers that know the drawing; the class's own addMissingDBR names none.
void addMissingDBR(AcDbDatabase* db, const VLT_CDblStr& pair) { missingDBR().get(db).insert(pair); }

}  // namespace vlt::rebar

VLT_CRcBase::VLT_CRcBase(VLT_CBarMark* barMark, VLT_CNBEnums::KindOfBlock kind)
    : m_pBarMark(barMark), m_KindOfBlock(kind) {
  // kNoBlock from the caller counts as undecided and is worked out from the owner block. Any other
  // kind is taken as given.
  if (kind == VLT_CNBEnums::kNoBlock) calcKindOfBlock();
}

VLT_CRcBase::~VLT_CRcBase() {
  // The sets hold raw pointers, so the object must leave the set of every drawing before its
  // memory goes.
  rcbaseEraseLists().forEach([this](std::set<VLT_CRcBase*>& set) { set.erase(this); });
}

VLT_CNBEnums::KindOfBlock VLT_CRcBase::calcKindOfBlock() {
  m_KindOfBlock = vlt::rebar::kindOfOwnerBlock(this, m_KindOfBlock);
  return m_KindOfBlock;
}

const CString& VLT_CRcBase::getLabel() const { return emptyText(); }
const CString& VLT_CRcBase::getMaterial() const { return emptyText(); }

namespace {

VLT_CRcBMView* openViewAt(const VLT_CRcBase& base, int i, AcDb::OpenMode mode) {
  const AcArray<AcDbObjectId>& ids = base.getViewIds();
  // An index out of range or a null id gives no view, which getAngle turns into 0.0 and
  // getPtInsert into the origin.
  if (i < 0 || i >= ids.length() || ids[i].isNull()) return nullptr;
  try {
    VLT_DOZTransactionManager manager(base.database());
    return vltGetObject<VLT_CRcBMView>(manager, ids[i], mode, true);
  } catch (const std::runtime_error&) {
    return nullptr;
  }
}

}  // namespace

const VLT_CRcBMView* VLT_CRcBase::getViewNr(int i) const { return openViewAt(*this, i, AcDb::kForRead); }

VLT_CRcBMView* VLT_CRcBase::getViewNrNc(int i) { return openViewAt(*this, i, AcDb::kForWrite); }

double VLT_CRcBase::getAngle(int i) const {
  const VLT_CRcBMView* view = getViewNr(i);
  return view != nullptr ? view->getAngle4Object() : 0.0;
}

AcGePoint3d VLT_CRcBase::getPtInsert(int i) const {
  const VLT_CRcBMView* view = getViewNr(i);
  return view != nullptr ? view->getPtInsert() : AcGePoint3d::kOrigin;
}

int VLT_CRcBase::isToDelete() const {
  // Without views the answer is 1 even if children remain. With views, children keep the object;
  // with views and no children it is 1 unless the object is already erased.
  if (m_ViewIdList.isEmpty()) return 1;
  if (!m_ChildIdList.isEmpty()) return 0;
  return isErased() ? 0 : 1;
}

double VLT_CRcBase::getRealNumberOfBars(int first, int second, int stage, int withStageViews) const {
  long long sum = 0;
  try {
    VLT_DOZTransactionManager manager(database());
    const VLT_CBarMark* mark = VLT_CBarMark::cast(this);
    if (mark != nullptr && stage >= 0) {
      const VLT_CRcBMView* main = mark->getBMOrig();
      // This value is the smallest 32-bit integer as a double. It stands for "not this stage"
      // instead of a count, so callers must test for it before adding results up.
      if (main != nullptr && main->isVEBar() && stage != mark->getSoCId()) return -2147483648.0;
    }
    for (const AcDbObjectId& id : m_ChildIdList) {
      const auto* laying = vltGetObject<VLT_CRcSLView>(manager, id, AcDb::kForRead, true);
      if (laying == nullptr) continue;
      // A laying view counts only if it draws both its text block and its number of bars; a
      // negative stage accepts every stage. Each result is turned into a whole number before it is
      // added.
      if (laying->getDrawTextBlock() != 0 && laying->getDrawNrOfBars() != 0 &&
          (stage < 0 || stage == laying->getSoCId()))
        sum += static_cast<long long>(laying->getRealNumberOfBars(first, second, CString(), 0));
    }
    if (withStageViews != 0) {
      for (const AcDbObjectId& id : m_ViewIdList) {
        const auto* view = vltGetObject<VLT_CRcBMView>(manager, id, AcDb::kForRead, true);
        if (view != nullptr && view->getViewType() == VLT_CViewObject::kSoC_BM &&
            (view->getSoCId() == stage || stage == -1)) {
          sum += view->getSoCAddNumber();
          // At most one stage view contributes, the first that matches.
          break;
        }
      }
    }
    // The associated bars are found by label and added whatever stage was asked for.
    if (mark != nullptr) sum += VLT_CAssvBars::barNumberForLabel(mark->getLabel());
  } catch (const std::runtime_error&) {
    // No access to the drawing: what was counted.
  }
  return static_cast<double>(sum);
}

void VLT_CRcBase::getAllBV1SB(std::set<const VLT_CViewObject*>& views) const {
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_ChildIdList) {
      // A null id ends the walk instead of being skipped, which fits lists padded with nulls at
      // their end: for A, B, null, null only A and B are visited.
      if (id.isNull()) break;
      if (const auto* laying = vltGetObject<VLT_CRcSLView>(manager, id, AcDb::kForRead, true))
        laying->getAllBV1SB(views);
    }
  } catch (const std::runtime_error&) {
  }
}

void VLT_CRcBase::barsInExtents(std::vector<VLT_CViewObject*>& views, const AcDbExtents& extents) const {
  try {
    VLT_DOZTransactionManager manager(database());
    for (const AcDbObjectId& id : m_ChildIdList) {
      if (id.isNull()) break;
      if (const auto* laying = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForRead, false))
        laying->barsInExtents(views, extents);
    }
  } catch (const std::runtime_error&) {
  }
}

int VLT_CRcBase::eraseViews() {
  assertWriteEnabled();
  // Taken before the loop empties the list, so the result is the number of entries listed, not of
  // views really erased.
  const int count = m_ViewIdList.length();
  try {
    VLT_DOZTransactionManager manager(database());
    while (!m_ViewIdList.isEmpty() && !m_ViewIdList[0].isNull()) {
      auto* view = vltGetObject<VLT_CRcBMView>(manager, m_ViewIdList[0], AcDb::kForWrite, true);
      // The entry goes as soon as the view is fetched, so each pass shortens the list, also when
      // no view came back. If the fetch throws, the id stays listed.
      m_ViewIdList.removeFirst();
      if (view == nullptr) continue;
      VLT_ASSERT(view->isWriteEnabled());
      if (!view->isErased()) {
        VLT_ASSERT_STATUS(view->erase());
      }
    }
  } catch (const std::runtime_error&) {
  }
  return count;
}

int VLT_CRcBase::eraseChildren() {
  assertWriteEnabled();
  const int count = m_ChildIdList.length();
  try {
    VLT_DOZTransactionManager manager(database());
    while (!m_ChildIdList.isEmpty()) {
      const AcDbObjectId id = m_ChildIdList[0];
      // Unlike in eraseViews, the id leaves the list before the child is opened, so it is gone
      // even if opening throws. Null ids are dropped and the loop goes on.
      m_ChildIdList.removeFirst();
      if (id.isNull()) continue;
      auto* child = vltGetObject<VLT_CRcBase>(manager, id, AcDb::kForWrite, true);
      if (child != nullptr && !child->isErased()) {
        VLT_ASSERT_STATUS(child->erase());
      }
    }
  } catch (const std::runtime_error&) {
  }
  return count;
}

// Drawing an object that has no display of its own erases it, so a derived class that should stay
// visible must override this.
Adesk::Boolean VLT_CRcBase::subWorldDraw(AcGiWorldDraw*) {
  return vlt::kit::shielded(Adesk::kTrue, [&] {
    if (isErased()) return Adesk::kTrue;
    try {
      VLT_DOZTransactionManager manager(database());
      // The host draws with the object open for read, so it is opened again for write before it
      // can be erased.
      auto* self = vltGetObject<VLT_CRcBase>(manager, objectId(), AcDb::kForWrite, false);
      if (self != nullptr && !self->isErased()) {
        VLT_ASSERT_STATUS(self->erase());
      }
    } catch (const std::runtime_error&) {
    }
    return Adesk::kTrue;
  });
}

Acad::ErrorStatus VLT_CRcBase::subErase(Adesk::Boolean erasing) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    VLT_ASSERT(isWriteEnabled());
    // OOPS is refused before the base class is called, so the object stays erased.
    if (!erasing && vltGetCurrentCmd() == L"OOPS") return Acad::eNotApplicable;
    const Acad::ErrorStatus es = AcDbEntity::subErase(erasing);
    // Comes after the base class's erase and does not depend on its status. Only bar marks take
    // their views with them.
    if (erasing && VLT_CBarMark::cast(this) != nullptr) eraseViews();
    return es;
  });
}

VLT_COStream& operator<<(VLT_COStream& stream, const VLT_CRcBase& object) {
  CString label;
  vlt_loadResString(label, 515, L"Einf\u00fcgepunkt");
  stream << L"\n" << label << L":               " << object.getPtInsert(0);
  return stream;
}

void VLT_CRcBase::subList() const {
  vlt::kit::shieldedVoid([&] { vltBeep << *this << endl; });
}

std::set<VLT_CRcBase*>& VLT_CRcBase::getStaticEraseList() { return rcbaseEraseLists().get(); }
const std::set<VLT_CRcBase*>& VLT_CRcBase::getEraseList() { return getStaticEraseList(); }
void VLT_CRcBase::addToEraseList(VLT_CRcBase* object) { getStaticEraseList().insert(object); }
bool VLT_CRcBase::containEraseList(const VLT_CRcBase* object) {
  // The cast only matches the set's key type; the object is not changed.
  return getStaticEraseList().count(const_cast<VLT_CRcBase*>(object)) != 0;
}
void VLT_CRcBase::clearEraseList() { getStaticEraseList().clear(); }
std::set<VLT_CDblStr>& VLT_CRcBase::getStaticMissingDBR() { return missingDBR().get(); }
const std::set<VLT_CDblStr>& VLT_CRcBase::getMissingDBR() { return getStaticMissingDBR(); }
void VLT_CRcBase::addMissingDBR(const VLT_CDblStr& pair) { getStaticMissingDBR().insert(pair); }
