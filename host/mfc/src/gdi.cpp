#include "mfc/gdi.h"

#include "mfc/wnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

CBrush* CBrush::FromHandle(HBRUSH handle) {
  // One wrapper per handle for the life of the process.
  static std::mutex mutex;
  static std::map<HBRUSH, std::unique_ptr<CBrush>> wrappers;
  std::lock_guard lock(mutex);
  auto& b = wrappers[handle];
  if (!b) b = std::make_unique<CBrush>(handle);
  return b.get();
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (window_ == nullptr || rect == nullptr) return;
  PaintRecord r;
  r.kind = PaintRecord::FillRect;
  r.rect = *rect;
  r.brush = brush != nullptr ? brush->m_hObject : nullptr;
  window_->paintRecords().push_back(r);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) {
  if (window_ == nullptr || icon == nullptr) return FALSE;
  PaintRecord r;
  r.kind = PaintRecord::DrawIcon;
  r.x = x;
  r.y = y;
  r.icon = icon;
  window_->paintRecords().push_back(r);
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
