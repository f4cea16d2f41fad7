/*
 * Turns drawing calls into PaintRecord entries on the window instead of pixels. Line and polygon
 * records copy the attributes of the pen or brush selected at that moment, so a later selection
 * leaves earlier records unchanged. The context holds plain pointers to the selected objects,
 * which must therefore outlive their selection.
 */
#include "mfc/gdi.h"

#include "mfc/wnd.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

// Ownership is taken only if creation succeeded, so the destructor never passes a null handle to
// DeleteObject.
CBrush::CBrush(COLORREF color) : m_hObject(CreateSolidBrush(color)), owned_(m_hObject != nullptr) {}

CBrush::~CBrush() {
  if (owned_) DeleteObject(m_hObject);
}

COLORREF CBrush::color() const {
  LOGBRUSH b;
  // Black stands for a missing handle, a failed query and a brush that is not solid, as well as
  // for a truly black brush.
  if (m_hObject == nullptr || GetObjectW(m_hObject, sizeof b, &b) == 0 || b.lbStyle != BS_SOLID) return RGB(0, 0, 0);
  return b.lbColor;
}

CBrush* CBrush::FromHandle(HBRUSH handle) {
  // One wrapper per handle for the life of the process.
  static std::mutex mutex;
  static std::map<HBRUSH, std::unique_ptr<CBrush>> wrappers;
  std::lock_guard lock(mutex);
  // Indexing inserts an empty slot for a new handle, which the next line fills. The returned
  // pointer stays valid as the map grows, because the map owns the wrapper through a unique_ptr.
  auto& b = wrappers[handle];
  if (!b) b = std::make_unique<CBrush>(handle);
  return b.get();
}

CDC::CDC(CWnd* window)
    : window_(window), brush_(CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)))) {}

void CDC::record(PaintRecord r) {
  if (window_ != nullptr) window_->paintRecords().push_back(std::move(r));
}

CPen* CDC::SelectObject(CPen* pen) {
  if (pen == nullptr) return nullptr;
  CPen* old = pen_;
  pen_ = pen;
  return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (brush == nullptr) return nullptr;
  CBrush* old = brush_;
  brush_ = brush;
  return old;
}

CPoint CDC::MoveTo(int x, int y) {
  const CPoint old(x_, y_);
  x_ = x;
  y_ = y;
  return old;
}

CPoint CDC::GetCurrentPosition() const { return CPoint(x_, y_); }

BOOL CDC::LineTo(int x, int y) {
  PaintRecord r;
  r.kind = PaintRecord::Line;
  // The line starts at the current position, which then moves to its end: MoveTo(3, 4) and
  // LineTo(10, -2) leave the next line starting at (10, -2).
  r.points = {POINT{x_, y_}, POINT{x, y}};
  r.penStyle = pen_->style();
  r.penWidth = pen_->width();
  r.penColor = pen_->color();
  record(std::move(r));
  x_ = x;
  y_ = y;
  return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  PaintRecord r;
  r.kind = PaintRecord::Polygon;
  r.points.assign(points, points + count);
  r.penStyle = pen_->style();
  r.penWidth = pen_->width();
  r.penColor = pen_->color();
  r.brush = brush_->m_hObject;
  // The colour is read now and stored beside the handle, so the record still tells it after the
  // brush is gone.
  r.brushColor = brush_->color();
  record(std::move(r));
  return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  if (rect == nullptr) return 0;
  PaintRecord r;
  r.kind = PaintRecord::Text;
  r.rect = *rect;
  r.text = text;
  r.format = format;
  record(std::move(r));
  return 16;
}

int CDC::DrawText(const wchar_t* text, int count, LPRECT rect, UINT format) {
  if (text == nullptr) return 0;
  const std::wstring_view all(text);
  // A negative count takes the whole text and a larger one is clamped: 9 for "ab" gives 2. The
  // text must be terminated even with a count, since its full length is measured first.
  const std::size_t n = count < 0 ? all.size() : std::min(all.size(), static_cast<std::size_t>(count));
  return DrawText(CString(std::wstring(all.substr(0, n)).c_str()), rect, format);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (window_ == nullptr || rect == nullptr) return;
  PaintRecord r;
  r.kind = PaintRecord::FillRect;
  r.rect = *rect;
  // The brush comes from the argument, not from the selection, and a null one is recorded as a
  // null handle.
  r.brush = brush != nullptr ? brush->m_hObject : nullptr;
  record(std::move(r));
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  if (window_ == nullptr || icon == nullptr) return FALSE;
  PaintRecord r;
  r.kind = PaintRecord::DrawIcon;
  r.x = x;
  r.y = y;
  r.icon = icon;
  record(std::move(r));
  return TRUE;
}

int CDC::SetBkMode(int mode) {
  const int old = bkMode_;
  bkMode_ = mode;
  return old;
}

COLORREF CDC::SetBkColor(COLORREF color) {
  const COLORREF old = bkColor_;
  bkColor_ = color;
  return old;
}

COLORREF CDC::SetTextColor(COLORREF color) {
  const COLORREF old = textColor_;
  textColor_ = color;
  return old;
}
