#pragma once
// Message boxes, system metrics, icons and headless windows.
//
// MessageBoxW never blocks: it goes through the host's dialog recorder
// (core/dialogs.h), which records it, prints it to stderr and answers with
// the queued or default answer a test set, else the box's default button.
//
// There is no screen. Windows are stand-ins that programs (the MFC layer,
// tests) create with vlt::host::createWindow; they carry a class name, a
// text, an icon and a class background brush for GetClassLongW.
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

#define IDI_APPLICATION MAKEINTRESOURCEW(32512)
#define IDI_HAND MAKEINTRESOURCEW(32513)
#define IDI_QUESTION MAKEINTRESOURCEW(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEW(32515)
#define IDI_ASTERISK MAKEINTRESOURCEW(32516)
#define IDI_WINLOGO MAKEINTRESOURCEW(32517)
#define IDI_SHIELD MAKEINTRESOURCEW(32518)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// System metrics (the values of a 1920 x 1080 screen at 96 dpi).
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CMONITORS 80
#define SM_REMOTESESSION 0x1000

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

int GetSystemMetrics(int nIndex);

// The system icons (null instance and an IDI_ id); no icon resources else.
HICON LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName);
BOOL DestroyIcon(HICON hIcon);
BOOL DrawIcon(HDC hDC, int X, int Y, HICON hIcon);

BOOL IsWindow(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
DWORD GetClassLongW(HWND hWnd, int nIndex);
ULONG_PTR GetClassLongPtrW(HWND hWnd, int nIndex);
ULONG_PTR SetClassLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
BOOL SetWindowTextW(HWND hWnd, LPCWSTR lpString);
int GetWindowTextW(HWND hWnd, LPWSTR lpString, int nMaxCount);
int GetWindowTextLengthW(HWND hWnd);

}  // extern "C"

inline int MessageBox(HWND h, LPCWSTR text, LPCWSTR caption, UINT type) {
  return MessageBoxW(h, text, caption, type);
}
inline HICON LoadIcon(HINSTANCE i, LPCWSTR n) { return LoadIconW(i, n); }
inline DWORD GetClassLong(HWND h, int i) { return GetClassLongW(h, i); }
inline ULONG_PTR GetClassLongPtr(HWND h, int i) { return GetClassLongPtrW(h, i); }

namespace vlt::host {

// A headless window with a class name and a class background brush (null:
// none). Its handle is a small number, like a window handle on the platform.
HWND createWindow(std::wstring_view className, HBRUSH background = nullptr);

}  // namespace vlt::host
