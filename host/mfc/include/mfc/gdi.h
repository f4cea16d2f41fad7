#pragma once
// Headless drawing: geometry types, stock objects, icons, pens and brushes,
// and device contexts that record what is drawn on their window, so that
// tests can check drawing code.
#include "core/wintypes.h"
#include "mfc/cstring.h"
#include "win/wingdi.h"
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

// Pen styles.
#ifndef PS_SOLID
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5
#endif

// Text format flags of DrawText (0: top left, clipped, one word per line
// as it fits).
#ifndef DT_TOP
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_SINGLELINE 0x0020
#define DT_NOCLIP 0x0100
#endif

// A brush: a wrapper of a handle it does not own (FromHandle, the handle
// constructor), or a solid brush of a colour that it made and deletes.
class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(HBRUSH handle) : m_hObject(handle) {}
  explicit CBrush(COLORREF color);
  ~CBrush();
  CBrush(const CBrush&) = delete;
  CBrush& operator=(const CBrush&) = delete;
  static CBrush* FromHandle(HBRUSH handle);
  operator HBRUSH() const { return m_hObject; }
  // The colour of a solid brush (by the handle's description); black for
  // none or another style.
  COLORREF color() const;
  HBRUSH m_hObject = nullptr;

 private:
  bool owned_ = false;
};

// A cosmetic pen: style, width and colour.
class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) : style_(style), width_(width), color_(color) {}
  CPen(const CPen&) = delete;
  CPen& operator=(const CPen&) = delete;
  int style() const { return style_; }
  int width() const { return width_; }
  COLORREF color() const { return color_; }

 private:
  int style_ = PS_SOLID;
  int width_ = 1;
  COLORREF color_ = RGB(0, 0, 0);
};

class CWnd;

// What a device context drew.
struct PaintRecord {
  enum Kind { FillRect, DrawIcon, Line, Polygon, Text } kind = FillRect;
  RECT rect;            // FillRect; Text: the rectangle
  HBRUSH brush = nullptr;
  int x = 0;            // DrawIcon
  int y = 0;
  HICON icon = nullptr;
  std::vector<POINT> points;  // Line: from and to; Polygon: its corners
  int penStyle = PS_SOLID;    // Line, Polygon: the selected pen
  int penWidth = 1;
  COLORREF penColor = 0;
  COLORREF brushColor = 0;    // Polygon: the selected brush's colour
  CString text;               // Text
  UINT format = 0;
};

// A device context starts with a black pen of width 1, the white stock
// brush and the current position (0, 0). Drawing is recorded on its
// window (nothing without one).
class CDC {
 public:
  explicit CDC(CWnd* window = nullptr);
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  void FillRect(LPCRECT rect, CBrush* brush);
  BOOL DrawIcon(int x, int y, HICON icon);
  BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }
  int SetBkMode(int mode);
  COLORREF SetBkColor(COLORREF color);
  COLORREF SetTextColor(COLORREF color);
  HDC GetSafeHdc() const { return nullptr; }

  // Select a pen or brush; the answer is the one selected before (null for
  // a null argument, which changes nothing).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  // The current position; MoveTo answers the one before.
  CPoint MoveTo(int x, int y);
  CPoint GetCurrentPosition() const;
  // A line from the current position in the current pen; the position
  // moves to its end.
  BOOL LineTo(int x, int y);
  // A closed polygon outlined in the current pen and filled with the
  // current brush; fewer than two points draw nothing (FALSE).
  BOOL Polygon(const POINT* points, int count);
  // The text in the rectangle with the format flags; the answer is the
  // height of the text (one line of 16 logical units), 0 when nothing was
  // drawn.
  int DrawText(const CString& text, LPRECT rect, UINT format);
  int DrawText(const wchar_t* text, int count, LPRECT rect, UINT format);

 private:
  void record(PaintRecord r);
  CWnd* window_;
  int bkMode_ = 2;
  COLORREF bkColor_ = 0xFFFFFF;
  COLORREF textColor_ = 0;
  CPen defaultPen_;
  CPen* pen_ = &defaultPen_;
  CBrush* brush_;
  LONG x_ = 0;
  LONG y_ = 0;
};

// The device context of a window's client area.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window) : CDC(window) {}
};

// The device context of a window's paint handler.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window) : CDC(window) {}
};
