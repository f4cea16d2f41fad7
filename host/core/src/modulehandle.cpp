#include "core/modulehandle.h"

#include "core/objectfile.h"

#include <dlfcn.h>
#include <link.h>

namespace vlt::host {

HMODULE moduleHandleOf(const void* address) {
  const std::optional<std::string> file = objectFileOf(address);
  if (!file) return nullptr;
  // RTLD_NOLOAD returns the existing handle (and takes a reference, which
  // we give back at once: the object stays loaded by whoever loaded it).
  void* handle = file->empty() ? nullptr : dlopen(file->c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) handle = dlopen(nullptr, RTLD_LAZY);
  if (handle != nullptr) dlclose(handle);
  return static_cast<HMODULE>(handle);
}

std::filesystem::path modulePath(HMODULE module) {
  if (module == nullptr) return {};
  char path[4096] = {};
  if (dlinfo(module, RTLD_DI_ORIGIN, path) != 0) return {};
  // RTLD_DI_ORIGIN gives the folder; the link map gives the file name.
  struct link_map* map = nullptr;
  if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr ||
      map->l_name[0] == '\0')
    return {};
  return std::filesystem::path(map->l_name);
}

}  // namespace vlt::host
