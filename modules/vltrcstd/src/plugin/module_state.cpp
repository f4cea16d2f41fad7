#include "vltrcstd/plugin.h"

#include "core/modulehandle.h"
#include "core/textcodec.h"

#include <atomic>

// Compiled into every plug-in file: each file counts its own objects and
// locks (the helper library is built with hidden symbols).
namespace vlt::rcstd {

namespace {
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};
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
  switch (stringId) {
    case IDS_UNKNOWN_CONCRETE: return L"Unbekannter Betontyp";
    case IDS_UNKNOWN_STEEL: return L"Unbekannte Stahlsorte";
    default: return L"Unknown Error";
  }
}

}  // namespace vlt::rcstd
