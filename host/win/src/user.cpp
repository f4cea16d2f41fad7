#include "win/winuser.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <mutex>
#include <string>

namespace {

struct Window {
  std::wstring className;
  std::wstring text;
  HBRUSH background = nullptr;
  HICON icon = nullptr;
};

constexpr std::uintptr_t kWindowBase = 0x30000;
constexpr std::uintptr_t kIconBase = 0x7F00;  // + the IDI_ number's low byte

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

bool isSystemIcon(HICON icon) {
  const auto v = reinterpret_cast<std::uintptr_t>(icon);
  return v >= kIconBase + 0x00 && v <= kIconBase + 0x06;
}

}  // namespace

namespace vlt::host {

HWND createWindow(std::wstring_view className, HBRUSH background) {
  return windows().add(Window{std::wstring(className), L"", background, nullptr});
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

int GetSystemMetrics(int nIndex) {
  switch (nIndex) {
    case SM_CXSCREEN: return 1920;
    case SM_CYSCREEN: return 1080;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 20;
    case SM_CXFULLSCREEN: return 1920;
    case SM_CYFULLSCREEN: return 1080 - 23 - 40;
    case SM_MOUSEPRESENT: return 0;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CMONITORS: return 1;
    default: return 0;
  }
}

HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName) {
  const auto id = reinterpret_cast<std::uintptr_t>(lpIconName);
  if (hInstance == nullptr && IS_INTRESOURCE(lpIconName) && id >= 32512 && id <= 32518)
    return reinterpret_cast<HICON>(kIconBase + (id - 32512));
  SetLastError(1814);  // ERROR_RESOURCE_NAME_NOT_FOUND
  return nullptr;
}

BOOL DestroyIcon(HICON hIcon) { return isSystemIcon(hIcon) ? TRUE : FALSE; }

BOOL DrawIcon(HDC /*hDC*/, int /*X*/, int /*Y*/, HICON hIcon) {
  if (!isSystemIcon(hIcon)) {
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

BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString) {
  const bool found = windows().with(hWnd, [&](Window& w) { w.text = lpString != nullptr ? lpString : L""; });
  if (!found) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return found ? TRUE : FALSE;
}

int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount) {
  int copied = 0;
  const bool found = windows().with(hWnd, [&](Window& w) {
    if (lpString == nullptr || nMaxCount <= 0) return;
    copied = static_cast<int>(std::min<std::size_t>(w.text.size(), static_cast<std::size_t>(nMaxCount - 1)));
    std::wmemcpy(lpString, w.text.data(), static_cast<std::size_t>(copied));
    lpString[copied] = L'\0';
  });
  if (!found) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return copied;
}

int GetWindowTextLengthW(HWND hWnd) {
  int n = 0;
  if (!windows().with(hWnd, [&](Window& w) { n = static_cast<int>(w.text.size()); }))
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return n;
}

}  // extern "C"
