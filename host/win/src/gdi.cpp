#include "win/winerror.h"
#include "win/winbase.h"
#include "win/wingdi.h"

#include <cstring>
#include <map>
#include <mutex>

namespace {

constexpr std::uintptr_t kBrushBase = 0x2000;

class BrushTable {
 public:
  HBRUSH add(const LOGBRUSH& b) {
    std::lock_guard lock(mutex_);
    const auto key = kBrushBase + 4 * ++next_;
    brushes_[key] = b;
    return reinterpret_cast<HBRUSH>(key);
  }
  bool remove(const void* h) {
    std::lock_guard lock(mutex_);
    return brushes_.erase(reinterpret_cast<std::uintptr_t>(h)) != 0;
  }
  bool get(const void* h, LOGBRUSH& b) {
    std::lock_guard lock(mutex_);
    auto it = brushes_.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == brushes_.end()) return false;
    b = it->second;
    return true;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_ = 0;
  std::map<std::uintptr_t, LOGBRUSH> brushes_;
};

BrushTable& brushes() {
  static BrushTable t;
  return t;
}

// Which stock brush `h` is: WHITE_BRUSH ... NULL_BRUSH, or -1.
int stockBrush(const void* h) {
  if (h == nullptr) return -1;
  for (int i = WHITE_BRUSH; i <= NULL_BRUSH; ++i)
    if (GetStockObject(i) == h) return i;
  return -1;
}

bool describe(const void* h, LOGBRUSH& b) {
  if (brushes().get(h, b)) return true;
  static constexpr COLORREF kStockColours[] = {RGB(255, 255, 255), RGB(192, 192, 192),
                                               RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
  const int i = stockBrush(h);
  if (i < 0) return false;
  b = LOGBRUSH{};
  if (i == NULL_BRUSH) {
    b.lbStyle = BS_NULL;
  } else {
    b.lbStyle = BS_SOLID;
    b.lbColor = kStockColours[i];
  }
  return true;
}

}  // namespace

extern "C" {

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH b;
  b.lbStyle = BS_SOLID;
  b.lbColor = color;
  return brushes().add(b);
}

BOOL DeleteObject(HGDIOBJ ho) {
  if (brushes().remove(ho) || stockBrush(ho) >= 0) return TRUE;
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

int GetObjectW(HANDLE h, int c, LPVOID pv) {
  LOGBRUSH b;
  if (!describe(h, b)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  constexpr int size = static_cast<int>(sizeof(LOGBRUSH));
  if (pv == nullptr) return size;
  if (c <= 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const int n = c < size ? c : size;
  std::memcpy(pv, &b, static_cast<std::size_t>(n));
  return n;
}

}  // extern "C"
