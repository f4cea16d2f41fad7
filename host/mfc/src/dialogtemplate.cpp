#include "mfc/dialogtemplate.h"

#include "core/modulehandle.h"
#include "mfc/resources.h"

#include <mutex>
#include <vector>

namespace vlt::mfc {
namespace {

struct Registration {
  std::uint64_t token;
  HMODULE module;  // null until resolved from the templates' address
  vlt::host::Language language;
  const DialogTemplate* templates;
  std::size_t count;
};

struct Registry {
  std::mutex mutex;
  std::vector<Registration> entries;
  std::uint64_t nextToken = 1;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

DialogTemplateRegistrar::DialogTemplateRegistrar(HMODULE module, vlt::host::Language language,
                                                 const DialogTemplate* templates,
                                                 std::size_t count) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  token_ = r.nextToken++;
  r.entries.push_back(Registration{token_, module, language, templates, count});
}

DialogTemplateRegistrar::~DialogTemplateRegistrar() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.entries, [this](const Registration& e) { return e.token == token_; });
}

const DialogTemplate* findDialogTemplate(UINT id) {
  const std::vector<HINSTANCE> order = resourceSearchOrder();
  const vlt::host::Language current = vlt::host::currentLanguage();
  const vlt::host::Language languages[] = {current, vlt::host::Language::en,
                                           vlt::host::Language::de};
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  for (auto& e : r.entries)
    if (e.module == nullptr) e.module = vlt::host::moduleHandleOf(e.templates);
  for (HINSTANCE module : order)
    for (vlt::host::Language language : languages)
      for (const auto& e : r.entries) {
        if (e.module != module || e.language != language) continue;
        for (std::size_t i = 0; i < e.count; ++i)
          if (e.templates[i].id == id) return &e.templates[i];
      }
  return nullptr;
}

}  // namespace vlt::mfc
