// Headless menus: the items a program appends, kept until the menu is
// destroyed, for the code that would show it (or a test) to read back.
#include "win/winuser.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct MenuItem {
  UINT flags = 0;
  UINT_PTR id = 0;
  std::wstring text;
};

constexpr std::uintptr_t kMenuBase = 0x50000;

class MenuTable {
 public:
  HMENU add() {
    std::lock_guard lock(mutex_);
    const auto key = kMenuBase + 4 * ++next_;
    menus_[key];
    return reinterpret_cast<HMENU>(key);
  }
  bool remove(HMENU h) {
    std::lock_guard lock(mutex_);
    return menus_.erase(reinterpret_cast<std::uintptr_t>(h)) != 0;
  }
  template <class F>
  bool with(HMENU h, F&& f) {
    std::lock_guard lock(mutex_);
    auto it = menus_.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == menus_.end()) return false;
    f(it->second);
    return true;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_ = 0;
  std::map<std::uintptr_t, std::vector<MenuItem>> menus_;
};

MenuTable& menus() {
  static MenuTable table;
  return table;
}

const MenuItem* find(const std::vector<MenuItem>& items, UINT item, UINT flags) {
  if ((flags & MF_BYPOSITION) != 0) return item < items.size() ? &items[item] : nullptr;
  auto it = std::find_if(items.begin(), items.end(), [&](const MenuItem& m) {
    return (m.flags & MF_SEPARATOR) == 0 && m.id == item;
  });
  return it != items.end() ? &*it : nullptr;
}

}  // namespace

extern "C" {

HMENU CreatePopupMenu() { return menus().add(); }
HMENU CreateMenu() { return menus().add(); }

BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
  const bool separator = (uFlags & MF_SEPARATOR) != 0;
  return menus().with(hMenu, [&](std::vector<MenuItem>& items) {
    items.push_back({uFlags, uIDNewItem, separator || lpNewItem == nullptr ? std::wstring() : std::wstring(lpNewItem)});
  }) ? TRUE : FALSE;
}

BOOL DestroyMenu(HMENU hMenu) { return menus().remove(hMenu) ? TRUE : FALSE; }

BOOL IsMenu(HMENU hMenu) {
  return menus().with(hMenu, [](std::vector<MenuItem>&) {}) ? TRUE : FALSE;
}

int GetMenuItemCount(HMENU hMenu) {
  int count = -1;
  menus().with(hMenu, [&](std::vector<MenuItem>& items) { count = static_cast<int>(items.size()); });
  return count;
}

UINT GetMenuItemID(HMENU hMenu, int nPos) {
  UINT id = static_cast<UINT>(-1);
  menus().with(hMenu, [&](std::vector<MenuItem>& items) {
    if (nPos < 0 || static_cast<std::size_t>(nPos) >= items.size()) return;
    const MenuItem& m = items[static_cast<std::size_t>(nPos)];
    if ((m.flags & (MF_SEPARATOR | MF_POPUP)) == 0) id = static_cast<UINT>(m.id);
  });
  return id;
}

int GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags) {
  int copied = 0;
  menus().with(hMenu, [&](std::vector<MenuItem>& items) {
    const MenuItem* m = find(items, uIDItem, flags);
    if (m == nullptr) return;
    if (lpString == nullptr) {
      copied = static_cast<int>(m->text.size());
      return;
    }
    if (cchMax <= 0) return;
    copied = static_cast<int>(std::min<std::size_t>(m->text.size(), static_cast<std::size_t>(cchMax - 1)));
    std::copy_n(m->text.data(), copied, lpString);
    lpString[copied] = L'\0';
  });
  return copied;
}

}  // extern "C"
