#include "win/wingdi.h"

#include <cstring>
#include <map>
#include <mutex>

namespace {

enum class Kind { Brush, Pen };

struct GdiObject {
  Kind kind = Kind::Brush;
  LOGBRUSH brush;
  LOGPEN pen;
  bool stock = false;
};

constexpr std::uintptr_t kStockBase = 0x1000;
constexpr std::uintptr_t kCreatedBase = 0x2000;

class GdiTable {
 public:
  GdiTable() {
    auto brush = [](UINT style, COLORREF c) {
      GdiObject o;
      o.kind = Kind::Brush;
      o.brush.lbStyle = style;
      o.brush.lbColor = c;
      o.stock = true;
      return o;
    };
    auto pen = [](UINT style, COLORREF c) {
      GdiObject o;
      o.kind = Kind::Pen;
      o.pen.lopnStyle = style;
      o.pen.lopnColor = c;
      o.stock = true;
      return o;
    };
    objects_[kStockBase + WHITE_BRUSH] = brush(BS_SOLID, RGB(255, 255, 255));
    objects_[kStockBase + LTGRAY_BRUSH] = brush(BS_SOLID, RGB(192, 192, 192));
    objects_[kStockBase + GRAY_BRUSH] = brush(BS_SOLID, RGB(128, 128, 128));
    objects_[kStockBase + DKGRAY_BRUSH] = brush(BS_SOLID, RGB(64, 64, 64));
    objects_[kStockBase + BLACK_BRUSH] = brush(BS_SOLID, RGB(0, 0, 0));
    objects_[kStockBase + NULL_BRUSH] = brush(BS_NULL, 0);
    objects_[kStockBase + WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    objects_[kStockBase + BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
    objects_[kStockBase + NULL_PEN] = pen(PS_NULL, 0);
  }

  HGDIOBJ stock(int i) {
    std::lock_guard lock(mutex_);
    const auto key = kStockBase + static_cast<std::uintptr_t>(i);
    if (i < 0 || objects_.find(key) == objects_.end()) return nullptr;
    return reinterpret_cast<HGDIOBJ>(key);
  }

  HGDIOBJ add(GdiObject o) {
    std::lock_guard lock(mutex_);
    const auto key = kCreatedBase + next_++;
    objects_[key] = o;
    return reinterpret_cast<HGDIOBJ>(key);
  }

  bool remove(HGDIOBJ h) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == objects_.end()) return false;
    if (!it->second.stock) objects_.erase(it);
    return true;
  }

  bool get(const void* h, GdiObject& o) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == objects_.end()) return false;
    o = it->second;
    return true;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_ = 0;
  std::map<std::uintptr_t, GdiObject> objects_;
};

GdiTable& table() {
  static GdiTable t;
  return t;
}

}  // namespace

extern "C" {

HGDIOBJ GetStockObject(int i) { return table().stock(i); }

HBRUSH CreateSolidBrush(COLORREF color) {
  GdiObject o;
  o.brush.lbStyle = BS_SOLID;
  o.brush.lbColor = color;
  return reinterpret_cast<HBRUSH>(table().add(o));
}

HPEN CreatePen(int iStyle, int cWidth, COLORREF color) {
  GdiObject o;
  o.kind = Kind::Pen;
  o.pen.lopnStyle = static_cast<UINT>(iStyle);
  o.pen.lopnWidth.x = cWidth;
  o.pen.lopnColor = color;
  return reinterpret_cast<HPEN>(table().add(o));
}

BOOL DeleteObject(HGDIOBJ ho) { return table().remove(ho) ? TRUE : FALSE; }

int GetObjectW(HANDLE h, int c, LPVOID pv) {
  GdiObject o;
  if (!table().get(h, o)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  const void* data = o.kind == Kind::Brush ? static_cast<const void*>(&o.brush) : &o.pen;
  const int size = o.kind == Kind::Brush ? static_cast<int>(sizeof(LOGBRUSH)) : static_cast<int>(sizeof(LOGPEN));
  if (pv == nullptr) return size;
  // A smaller buffer receives the start of the description, as the
  // platform's 32-bit layout (12 bytes for a brush) expects.
  if (c <= 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const int n = c < size ? c : size;
  std::memcpy(pv, data, static_cast<std::size_t>(n));
  return n;
}

}  // extern "C"
