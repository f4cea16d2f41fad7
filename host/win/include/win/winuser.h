#pragma once
// Message boxes, icons and headless windows.
//
// MessageBoxW never blocks: it goes through the host's dialog recorder
// (core/dialogs.h), which records it, prints it to stderr and answers with
// the queued or default answer a test set, else the box's default button.
//
// There is no screen. Windows here are stand-ins that programs and tests
// create with vlt::host::createWindow; they carry a class name, an icon and
// a class background brush for GetClassLongW. Other window handles (those of
// the framework's CWnd) have no class: GetClassLongW gives 0 for them.
#include "core/dialogs.h"
#include "core/wintypes.h"
#include "win/wingdi.h"

#include <cstdint>
#include <string_view>

struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

#ifndef MAKEINTRESOURCEW
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(r) ((reinterpret_cast<std::uintptr_t>(r) >> 16) == 0)
#endif

// Standard icons.
#ifndef IDI_APPLICATION
#define IDI_APPLICATION reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(32512))
#define IDI_HAND reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(32513))
#define IDI_QUESTION reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(32514))
#define IDI_EXCLAMATION reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(32515))
#define IDI_ASTERISK reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(32516))
#define IDI_ERROR IDI_HAND
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_INFORMATION IDI_ASTERISK
#endif

// System metrics.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXICON 11
#define SM_CYICON 12

// Class longs.
#define GCL_HBRBACKGROUND (-10)
#define GCL_HCURSOR (-12)
#define GCL_HICON (-14)
#define GCL_STYLE (-26)
#define GCLP_HBRBACKGROUND (-10)
#define GCLP_HCURSOR (-12)
#define GCLP_HICON (-14)

extern "C" {

int MessageBoxW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType);
int MessageBoxExW(HWND hWnd, LPCWSTR lpText, LPCWSTR lpCaption, UINT uType, WORD wLanguageId);

BOOL DestroyIcon(HICON hIcon);
// TRUE for an icon (there is nothing to draw on).
BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon);

BOOL IsWindow(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
DWORD GetClassLongW(HWND hWnd, int nIndex);
ULONG_PTR GetClassLongPtrW(HWND hWnd, int nIndex);
ULONG_PTR SetClassLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);

// Headless menus: a menu keeps its items (flags, command id, text) for
// whoever shows it; nothing is drawn. Only string and separator items.
HMENU CreatePopupMenu();
HMENU CreateMenu();
BOOL AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem);
BOOL DestroyMenu(HMENU hMenu);
BOOL IsMenu(HMENU hMenu);
// -1 for a handle that is no menu.
int GetMenuItemCount(HMENU hMenu);
// The command id of the item at a position; -1 (as UINT) when there is none.
UINT GetMenuItemID(HMENU hMenu, int nPos);
// The text of an item by position (MF_BYPOSITION) or command id (MF_BYCOMMAND,
// the default): copies at most cchMax - 1 characters and a terminator and
// returns the number copied; with a null buffer the length of the text.
int GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags);

}  // extern "C"

#ifndef MF_STRING
#define MF_STRING 0x00000000u
#define MF_GRAYED 0x00000001u
#define MF_DISABLED 0x00000002u
#define MF_CHECKED 0x00000008u
#define MF_POPUP 0x00000010u
#define MF_SEPARATOR 0x00000800u
#define MF_BYCOMMAND 0x00000000u
#define MF_BYPOSITION 0x00000400u
#endif
#ifndef AppendMenu
#define AppendMenu AppendMenuW
#define GetMenuString GetMenuStringW
#endif

// The headless display: 1024 x 768, icons 32 x 32.
int GetSystemMetrics(int index);
// A distinct handle per standard icon (null module and an IDI_ id); null
// otherwise.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
#ifndef LoadIcon
#define LoadIcon LoadIconW
#endif

inline int MessageBox(HWND h, LPCWSTR text, LPCWSTR caption, UINT type) {
  return MessageBoxW(h, text, caption, type);
}
inline DWORD GetClassLong(HWND h, int i) { return GetClassLongW(h, i); }
inline ULONG_PTR GetClassLongPtr(HWND h, int i) { return GetClassLongPtrW(h, i); }

namespace vlt::host {

// A headless window with a class name and a class background brush (null:
// none). Its handle is a small number, like a window handle on the platform.
HWND createWindow(std::wstring_view className, HBRUSH background = nullptr);

}  // namespace vlt::host
