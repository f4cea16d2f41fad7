#include "core/stringtable.h"

#include "core/modulehandle.h"

#include <dlfcn.h>

#include <cwchar>
#include <mutex>
#include <vector>

namespace vlt::host {
namespace {

struct Registration {
  std::uint64_t token;
  const void* anchor;  // address inside the module, resolved on first lookup
  HMODULE module;
  Language language;
  const StringResource* table;
  std::size_t count;
};

struct Registry {
  std::mutex mutex;
  std::vector<Registration> tables;
  std::uint64_t nextToken = 1;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

HMODULE mainProgram() {
  void* handle = dlopen(nullptr, RTLD_LAZY);
  if (handle != nullptr) dlclose(handle);
  return static_cast<HMODULE>(handle);
}

// Resolves deferred handles; the caller holds the lock.
void resolve(Registry& r) {
  for (auto& t : r.tables)
    if (t.module == nullptr && t.anchor != nullptr) t.module = moduleHandleOf(t.anchor);
}

bool hasText(const StringResource& s) { return s.text != nullptr && s.text[0] != L'\0'; }

}  // namespace

StringTableRegistrar::StringTableRegistrar(HMODULE module, const void* anchor, Language language,
                                           const StringResource* table, std::size_t count) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  token_ = r.nextToken++;
  r.tables.push_back(Registration{token_, anchor, module, language, table, count});
}

StringTableRegistrar::~StringTableRegistrar() {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.tables, [this](const Registration& t) { return t.token == token_; });
}

const wchar_t* moduleString(HMODULE module, UINT id, Language language) {
  if (module == nullptr) module = mainProgram();
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  resolve(r);
  Language order[3] = {language};
  std::size_t languages = 1;
  for (Language fallback : {Language::en, Language::de})
    if (fallback != language) order[languages++] = fallback;
  for (std::size_t i = 0; i < languages; ++i) {
    bool bundle = false;
    for (const auto& t : r.tables) {
      if (t.module != module || t.language != order[i]) continue;
      for (std::size_t k = 0; k < t.count; ++k) {
        const StringResource& s = t.table[k];
        if (!hasText(s) || s.id / 16 != id / 16) continue;
        if (s.id == id) return s.text;
        bundle = true;
      }
    }
    if (bundle) return nullptr;
  }
  return nullptr;
}

const wchar_t* moduleString(HMODULE module, UINT id) {
  return moduleString(module, id, currentLanguage());
}

bool hasStringTable(HMODULE module) {
  if (module == nullptr) module = mainProgram();
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  resolve(r);
  for (const auto& t : r.tables)
    if (t.module == module) return true;
  return false;
}

}  // namespace vlt::host

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size) {
  if (buffer == nullptr || size < 0) return 0;
  const wchar_t* text = vlt::host::moduleString(instance, id);
  if (size == 0) {
    *reinterpret_cast<const wchar_t**>(buffer) = text;
    return text == nullptr ? 0 : static_cast<int>(std::wcslen(text));
  }
  if (text == nullptr) {
    buffer[0] = L'\0';
    return 0;
  }
  std::size_t n = std::wcslen(text);
  if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
  std::wmemcpy(buffer, text, n);
  buffer[n] = L'\0';
  return static_cast<int>(n);
}
