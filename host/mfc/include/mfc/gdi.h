#pragma once
// Headless drawing: geometry types, stock objects, icons and a device
// context that records what is drawn on the window it paints, so that tests
// can check painting code.
#include "core/wintypes.h"

#include <cstdint>
#include <vector>

struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HICON__;
using HICON = HICON__*;
struct HDC__;
using HDC = HDC__*;
using HGDIOBJ = void*;

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct POINT {
  LONG x = 0;
  LONG y = 0;
};

class CRect : public RECT {
 public:
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  CRect(const RECT& r) : RECT(r) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

class CPoint : public POINT {
 public:
  CPoint() = default;
  CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
};

#ifndef WHITE_BRUSH
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#endif

#ifndef SM_CXICON
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXICON 11
#define SM_CYICON 12
#endif

// Standard icons (resource ids given as pointers).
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

// A distinct handle per stock object; null for an unknown one.
HGDIOBJ GetStockObject(int object);

// Screen metrics of the headless display: 1024 x 768, icons 32 x 32.
int GetSystemMetrics(int index);

// A distinct handle per standard icon (module null); null otherwise.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);
#ifndef LoadIcon
#define LoadIcon LoadIconW
#endif

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(HBRUSH handle) : m_hObject(handle) {}
  static CBrush* FromHandle(HBRUSH handle);
  operator HBRUSH() const { return m_hObject; }
  HBRUSH m_hObject = nullptr;
};

class CWnd;

// What a device context drew.
struct PaintRecord {
  enum Kind { FillRect, DrawIcon } kind = FillRect;
  RECT rect;            // FillRect
  HBRUSH brush = nullptr;
  int x = 0;            // DrawIcon
  int y = 0;
  HICON icon = nullptr;
};

class CDC {
 public:
  explicit CDC(CWnd* window = nullptr) : window_(window) {}
  virtual ~CDC() = default;
  void FillRect(LPCRECT rect, CBrush* brush);
  BOOL DrawIcon(int x, int y, HICON icon);
  BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }
  int SetBkMode(int mode);
  COLORREF SetBkColor(COLORREF color);
  COLORREF SetTextColor(COLORREF color);
  HDC GetSafeHdc() const { return nullptr; }

 private:
  CWnd* window_;
  int bkMode_ = 2;
  COLORREF bkColor_ = 0xFFFFFF;
  COLORREF textColor_ = 0;
};

// The device context of a window's paint handler.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window) : CDC(window) {}
};
