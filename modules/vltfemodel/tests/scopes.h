#pragma once
// Scopes the FE tests run parts of themselves in: the host replaying undo,
// and a language of the texts.
#include "core/settings.h"
#include "vltbase/transactionmanager.h"

#include <optional>
#include <string>

namespace vlt::fe::test {

struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;
};

class Language {
 public:
  explicit Language(const char* code) : before_(vlt::host::setting("LANG")) { vlt::host::setSetting("LANG", code); }
  ~Language() { vlt::host::setSetting("LANG", before_); }
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

 private:
  std::optional<std::string> before_;
};

}  // namespace vlt::fe::test
