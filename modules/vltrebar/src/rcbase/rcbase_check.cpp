// The invariant check of the reinforcement entity base.
#include "vltrebar/rcbase.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/binarychunk.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/debugcheck.h"
#include "vltrebar/layingbase.h"

#include <stdexcept>

namespace {
// Checks a reinforcement entity's flags and list sizes, then opens its children and views and runs
// their own checks. The running flag is shared by all entities and handed to CheckScope, which
// decides whether a call goes ahead. The list checks come first, as they need no drawing.
bool g_rcbaseCheckCheckRunning = false;
}  // namespace

void VLT_CRcBase::check() const {
  vlt::rebar::CheckScope scope(g_rcbaseCheckCheckRunning);
  if (!scope.run()) return;
  VLT_ASSERT(m_NoChildRedraw ==TRUE || m_NoChildRedraw ==FALSE);
  VLT_ASSERT(m_TransformChildren==TRUE || m_TransformChildren==FALSE);
  VLT_ASSERT(m_ChildIdList.length() >= 0);
  VLT_ASSERT(m_ViewIdList.length() >= 0);
  VLT_ASSERT(m_ChildIdList.length() < 100000);
  VLT_ASSERT(m_ViewIdList.length() < 100000);
  // Only a bar mark may have more than one view.
  if (VLT_CBarMark::cast(this) == nullptr) {
    VLT_ASSERT(m_ViewIdList.length() <= 1);
  }
  if (database() == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(database());
    const VLT_CRcBase* pRc1stChild = nullptr;
    for (int i = 0; i < m_ChildIdList.length(); ++i) {
      if (m_ChildIdList[i].isNull()) continue;
      int foundAt = -1;
      VLT_ASSERT(m_ChildIdList.find ( m_ChildIdList[i], foundAt ));
      // find gives the first position of an id, so this holds only without an earlier duplicate:
      // in A, B, A the entry at 2 is found at 0.
      VLT_ASSERT(foundAt == i);
      AcDbObject* object = nullptr;
      if (manager.getObject(object, m_ChildIdList[i], AcDb::kForRead, true) != Acad::eOk || object == nullptr)
        continue;
      // A proxy would fail the casts below, so it ends the whole check, views included.
      if (object->isAProxy()) return;
      const VLT_CRcBase* pRcChild = dynamic_cast<const VLT_CRcBase*>(object);
      const VLT_CLayingBase* pLayingChild = dynamic_cast<const VLT_CLayingBase*>(object);
      VLT_ASSERT(pRcChild || pLayingChild);
      if (i > 0) {
        VLT_ASSERT(!pRc1stChild || !pRcChild || pRcChild->objectId() != pRc1stChild->objectId());
      }
      if (pRc1stChild == nullptr) pRc1stChild = pRcChild;
      if (pLayingChild != nullptr) pLayingChild->check();
    }
    for (const AcDbObjectId& id : m_ViewIdList) {
      // The manager works on this entity's database, so ids of another one are passed over.
      if (id.isNull() || id.database() != database()) continue;
      if (const auto* view = vltGetObject<VLT_CRcBMView>(manager, id, AcDb::kForRead, true)) view->check();
    }
  } catch (const std::runtime_error&) {
    // No access to the drawing: the lists alone are checked.
  }
}
