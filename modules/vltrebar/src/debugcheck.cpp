// The module's debug-check switch and guard.
#include "vltrebar/debugcheck.h"

#include "vltbase/transactionmanager.h"

extern "C" {
int DebugCheckActive = 1;
}

namespace vlt::rebar {

CheckScope::CheckScope(bool& guard) : m_guard(guard) {
  if (DebugCheckActive == 0 || m_guard || VLT_DOZTransactionManager::getUndoRedoActive()) return;
  m_guard = true;
  m_run = true;
}

CheckScope::~CheckScope() {
  if (m_run) m_guard = false;
}

}  // namespace vlt::rebar
