#pragma once
// Module string tables. A module (shared object) declares its texts per
// language as static data and registers them when the library is loaded,
// under its own module handle, with one line in one of its .cpp files:
//
//   static const vlt::host::StringResource kGerman[] = {{14, L"HINWEIS"}, ...};
//   static const vlt::host::StringResource kEnglish[] = {{14, L"HINT"}, ...};
//   VLT_STRING_TABLE(de, kGerman);
//   VLT_STRING_TABLE(en, kEnglish);
//
// Lookup follows the platform's resource rule: texts are kept in bundles of
// 16 ids (id / 16). The current language's table is used when it has any
// text of the id's bundle; else English, then German. So a text that one
// language leaves out of a bundle it otherwise fills is missing in that
// language, while a bundle a language lacks entirely falls back.
#include "core/language.h"
#include "core/wintypes.h"

#include <cstddef>
#include <cstdint>

namespace vlt::host {

struct StringResource {
  UINT id;
  const wchar_t* text;
};

// Keeps a table registered for its lifetime (a static object of the module,
// so from library load to unload).
class StringTableRegistrar {
 public:
  // Registers under the module that holds `table`.
  template <std::size_t N>
  StringTableRegistrar(Language language, const StringResource (&table)[N])
      : StringTableRegistrar(nullptr, static_cast<const void*>(table), language, table, N) {}

  // Registers under an explicit module handle.
  template <std::size_t N>
  StringTableRegistrar(HMODULE module, Language language, const StringResource (&table)[N])
      : StringTableRegistrar(module, nullptr, language, table, N) {}

  StringTableRegistrar(HMODULE module, const void* anchor, Language language,
                       const StringResource* table, std::size_t count);
  ~StringTableRegistrar();
  StringTableRegistrar(const StringTableRegistrar&) = delete;
  StringTableRegistrar& operator=(const StringTableRegistrar&) = delete;

 private:
  std::uint64_t token_;
};

// Text `id` of `module` in the current language (with the fallback above);
// null when the module has no such text. A null module is the main program.
const wchar_t* moduleString(HMODULE module, UINT id);

// Text `id` of `module` by the rule above, starting from `language`.
const wchar_t* moduleString(HMODULE module, UINT id, Language language);

// Whether `module` registered any string table.
bool hasStringTable(HMODULE module);

}  // namespace vlt::host

#define VLT_STRING_TABLE_CAT2(a, b) a##b
#define VLT_STRING_TABLE_CAT(a, b) VLT_STRING_TABLE_CAT2(a, b)
#define VLT_STRING_TABLE(language, table)                                                    \
  static const ::vlt::host::StringTableRegistrar VLT_STRING_TABLE_CAT(vltStringTable_,      \
                                                                       __LINE__)(           \
      ::vlt::host::Language::language, table)

// Copies string `id` of `instance` into `buffer` (at most size - 1 characters,
// always terminated) and returns the number copied; 0 when there is no such
// text. With size 0, stores a pointer to the read-only text itself in
// *reinterpret_cast<const wchar_t**>(buffer) and returns its length.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);
