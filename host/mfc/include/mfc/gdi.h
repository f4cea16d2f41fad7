#pragma once
// Headless drawing: geometry types, stock objects, icons and a device
// context that records what is drawn on the window it paints, so that tests
// can check painting code.
#include "core/wintypes.h"
#include "win/winuser.h"

#include <cstdint>
#include <vector>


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
