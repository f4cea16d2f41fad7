#include "vltrcstd/plugin.h"

#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "core/textcodec.h"

#include <atomic>

// Compiled into every plug-in file: each file counts its own objects and
// locks (the helper library is built with hidden symbols).
namespace vlt::rcstd {

namespace {
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

// The texts every plug-in module carries (German only).
const vlt::host::StringResource kGermanStrings[] = {
    {IDS_UNKNOWN_CONCRETE, L"Unbekannter Betontyp"},
    {IDS_UNKNOWN_STEEL, L"Unbekannte Stahlsorte"},
};
VLT_STRING_TABLE(de, kGermanStrings);
}  // namespace

namespace module {
void objectCreated() { ++g_objects; }
void objectDestroyed() { --g_objects; }
void lock() { ++g_locks; }
void unlock() { --g_locks; }
bool canUnload() { return g_objects == 0 && g_locks == 0; }
}  // namespace module

std::wstring modulePathOf(const void* address) {
  HMODULE module = vlt::host::moduleHandleOf(address);
  std::filesystem::path path = vlt::host::modulePath(module);
  if (path.empty()) return {};
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return vlt::host::utf8ToWide((ec ? path : absolute).string());
}

std::wstring loadPluginString(const PluginIdentity& id, UINT stringId) {
  for (const StringResource& s : id.strings)
    if (s.id == stringId) return s.text;
  // The module found once: looking it up by address walks every loaded object.
  static const HMODULE self = vlt::host::moduleHandleOf(kGermanStrings);
  const wchar_t* text = vlt::host::moduleString(self, stringId);
  return text != nullptr ? text : L"Unknown Error";
}

}  // namespace vlt::rcstd
