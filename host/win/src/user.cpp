#include "win/winuser.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Window {
  std::wstring className;
  HBRUSH background = nullptr;
  HICON icon = nullptr;
};

constexpr std::uintptr_t kWindowBase = 0x30000;

class WindowTable {
 public:
  HWND add(Window w) {
    std::lock_guard lock(mutex_);
    const auto key = kWindowBase + 4 * ++next_;
    windows_[key] = std::move(w);
    return reinterpret_cast<HWND>(key);
  }
  template <class F>
  bool with(HWND h, F&& f) {
    std::lock_guard lock(mutex_);
    auto it = windows_.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == windows_.end()) return false;
    f(it->second);
    return true;
  }
  bool remove(HWND h) {
    std::lock_guard lock(mutex_);
    return windows_.erase(reinterpret_cast<std::uintptr_t>(h)) != 0;
  }

 private:
  std::mutex mutex_;
  std::uintptr_t next_ = 0;
  std::map<std::uintptr_t, Window> windows_;
};

WindowTable& windows() {
  static WindowTable t;
  return t;
}

}  // namespace

namespace vlt::host {

HWND createWindow(std::wstring_view className, HBRUSH background) {
  return windows().add(Window{std::wstring(className), background, nullptr});
}

}  // namespace vlt::host

extern "C" {

int MessageBoxW(HWND /*hWnd*/, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType) {
  return vlt::host::recordDialog(vlt::host::DialogKind::MessageBox,
                                 lpCaption != nullptr ? lpCaption : L"Error",
                                 lpText != nullptr ? lpText : L"", uType);
}

int MessageBoxExW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType, WORD /*wLanguageId*/) {
  return MessageBoxW(hWnd, lpText, lpCaption, uType);
}

BOOL DestroyIcon(HICON hIcon) { return hIcon != nullptr ? TRUE : FALSE; }

BOOL DrawIcon(HDC /*hDC*/, int /*X*/, int /*Y*/, HICON hIcon) {
  if (hIcon == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;  // nothing to draw on
}

BOOL IsWindow(HWND hWnd) { return windows().with(hWnd, [](Window&) {}) ? TRUE : FALSE; }

BOOL DestroyWindow(HWND hWnd) {
  if (windows().remove(hWnd)) return TRUE;
  SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return FALSE;
}

ULONG_PTR GetClassLongPtrW(HWND hWnd, int nIndex) {
  ULONG_PTR result = 0;
  const bool found = windows().with(hWnd, [&](Window& w) {
    if (nIndex == GCLP_HBRBACKGROUND) result = reinterpret_cast<ULONG_PTR>(w.background);
    if (nIndex == GCLP_HICON) result = reinterpret_cast<ULONG_PTR>(w.icon);
  });
  if (!found) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return result;
}

DWORD GetClassLongW(HWND hWnd, int nIndex) {
  // Handles are small numbers, so they fit the 32-bit result.
  return static_cast<DWORD>(GetClassLongPtrW(hWnd, nIndex));
}

ULONG_PTR SetClassLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  ULONG_PTR old = 0;
  const bool found = windows().with(hWnd, [&](Window& w) {
    if (nIndex == GCLP_HBRBACKGROUND) {
      old = reinterpret_cast<ULONG_PTR>(w.background);
      w.background = reinterpret_cast<HBRUSH>(dwNewLong);
    } else if (nIndex == GCLP_HICON) {
      old = reinterpret_cast<ULONG_PTR>(w.icon);
      w.icon = reinterpret_cast<HICON>(dwNewLong);
    }
  });
  if (!found) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return old;
}

}  // extern "C"
