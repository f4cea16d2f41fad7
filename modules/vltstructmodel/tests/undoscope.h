#pragma once
// While it lives the host reports an undo in progress.
#include "vltbase/transactionmanager.h"

namespace vlt::structmodel::test {

struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;
};

}  // namespace vlt::structmodel::test
