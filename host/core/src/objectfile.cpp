#include "core/objectfile.h"

#include <link.h>

#include <cstdint>

namespace vlt::host {

std::optional<std::string> objectFileOf(const void* address) {
  struct Search {
    std::uintptr_t address;
    std::optional<std::string> file;
  } search{reinterpret_cast<std::uintptr_t>(address), std::nullopt};
  if (address == nullptr) return std::nullopt;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto& s = *static_cast<Search*>(data);
        for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
          const ElfW(Phdr)& segment = info->dlpi_phdr[i];
          if (segment.p_type != PT_LOAD) continue;
          const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
          if (s.address >= start && s.address - start < segment.p_memsz) {
            s.file = info->dlpi_name != nullptr ? info->dlpi_name : "";
            return 1;
          }
        }
        return 0;
      },
      &search);
  return search.file;
}

}  // namespace vlt::host
