// The objects a failed piece of work takes back.
#include "classes/takeback.h"

#include "db/dbmain.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"

#include <algorithm>
#include <stdexcept>

namespace vlt::rebar {

namespace {

std::vector<AcDbObjectId>& listed() {
  static std::vector<AcDbObjectId> ids;
  return ids;
}

}  // namespace

TakeBack::TakeBack(std::vector<AcDbObjectId> ids) : m_Ids(std::move(ids)) {
  listed().insert(listed().end(), m_Ids.begin(), m_Ids.end());
}

TakeBack::~TakeBack() {
  std::vector<AcDbObjectId>& all = listed();
  for (const AcDbObjectId& id : m_Ids) {
    const auto it = std::find(all.begin(), all.end(), id);
    if (it != all.end()) all.erase(it);
  }
}

void TakeBack::eraseAll(AcDbDatabase* db) {
  try {
    VLT_DOZTransactionManager manager(db);
    for (auto it = m_Ids.rbegin(); it != m_Ids.rend(); ++it) {
      if (it->isNull() || it->isErased()) continue;
      AcDbObject* object = nullptr;
      Acad::ErrorStatus es = manager.getObject(object, *it, AcDb::kForWrite);
      VLT_ASSERT_STATUS(es);
      if (es != Acad::eOk || object == nullptr) continue;
      VLT_ASSERT_STATUS(object->erase(true));
    }
  } catch (const std::runtime_error&) {
    VLT_ASSERT(!"no access to the drawing").warning("what was made stays in the drawing");
  }
}

bool TakeBack::holds(const AcDbObjectId& id) {
  if (id.isNull()) return false;
  const std::vector<AcDbObjectId>& all = listed();
  return std::find(all.begin(), all.end(), id) != all.end();
}

}  // namespace vlt::rebar
