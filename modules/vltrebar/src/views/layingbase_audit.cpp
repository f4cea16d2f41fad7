// The audit of a laying tree: children that lead back to their parent.
#include "db/dbaudit.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/layingbase.h"

#include <set>
#include <stdexcept>
#include <vector>

namespace {

std::wstring handleText(const AcDbObjectId& id) {
  wchar_t text[32] = {};
  id.handle().getIntoAsciiBuffer(text);
  return text;
}

// Whether the children below `from` (a visited set, so that every cycle
// ends) reach `target`.
bool leadsTo(VLT_DOZTransactionManager& manager, const AcDbObjectId& from, const AcDbObjectId& target) {
  std::vector<AcDbObjectId> open{from};
  std::set<AcDbObjectId> seen;
  while (!open.empty()) {
    const AcDbObjectId id = open.back();
    open.pop_back();
    if (id == target) return true;
    if (id.isNull() || !seen.insert(id).second) continue;
    const auto* laying = vltGetObject<VLT_CLayingBase>(manager, id, AcDb::kForRead, true);
    if (laying == nullptr) continue;
    for (const AcDbObjectId& child : laying->getChildIds()) open.push_back(child);
  }
  return false;
}

}  // namespace

void VLT_CLayingBase::auditChildCycles(AcDbAuditInfo* info) {
  if (info == nullptr || info->auditPass() != AcDbAuditInfo::PASS1 || database() == nullptr || objectId().isNull())
    return;
  try {
    VLT_DOZTransactionManager manager(database());
    for (int i = m_ChildIdList.length() - 1; i >= 0; --i) {
      const AcDbObjectId child = m_ChildIdList[i];
      if (child.isNull() || !leadsTo(manager, child, objectId())) continue;
      info->errorsFound(1);
      const std::wstring value = L"child " + handleText(child) + L" leads back to this view";
      if (info->fixErrors()) {
        assertWriteEnabled();
        m_ChildIdList.removeAt(i);
        info->errorsFixed(1);
        info->printError(L"children", value.c_str(), L"a tree of views", L"the child is taken out");
      } else {
        info->printError(L"children", value.c_str(), L"a tree of views", L"left as it is");
      }
    }
  } catch (const std::runtime_error&) {
    // Without access to the drawing there is no tree to audit.
  }
}
