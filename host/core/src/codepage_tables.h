#pragma once
// The tables behind core/codepage.h.
#include <cstddef>

namespace vlt::host {

struct CodePageTable {
  unsigned number;
  char16_t upper[128];  // bytes 0x80 to 0xFF
};

extern const CodePageTable kCodePageTables[];
extern const std::size_t kCodePageTableCount;

}  // namespace vlt::host
