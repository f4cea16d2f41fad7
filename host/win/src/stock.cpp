// Stock objects, screen metrics and standard icons of the headless display.
#include "win/winuser.h"

#include <cstdint>

namespace {
// Distinct addresses serve as handles.
char stockObjects[6];
char standardIcons[5];
}  // namespace

HGDIOBJ GetStockObject(int object) {
  if (object < 0 || object >= static_cast<int>(sizeof stockObjects)) return nullptr;
  return &stockObjects[object];
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return 1024;
    case SM_CYSCREEN:
      return 768;
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    default:
      return 0;
  }
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name) {
  const auto id = reinterpret_cast<std::uintptr_t>(name);
  if (module != nullptr || id < 32512 || id > 32516) return nullptr;
  return reinterpret_cast<HICON>(&standardIcons[id - 32512]);
}

