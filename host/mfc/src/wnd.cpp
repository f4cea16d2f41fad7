/*
 * Keeps window state in memory: text, flags, check marks and child controls are members of CWnd. A
 * control comes into being when a non-const call first names its id, while const queries leave a
 * missing one missing and answer with empty text or zero. The Send methods find a handler through
 * the message maps and call it directly, without a queue.
 */
#include "mfc/wnd.h"

#include "core/wformat.h"

#include <cwchar>
#include <cwctype>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  // The entry with message 0 ends the table, and the null base function in the map ends the chain;
  // findEntry has no other stop.
  static const AFX_MSGMAP_ENTRY entries[] = {{0u, 0u, 0u, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// The walk starts at the map of the object's own class and goes on to its bases, so the first
// match lets a derived class replace a base handler.
const AFX_MSGMAP_ENTRY* CWnd::findEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr;
       map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->message != 0; ++e)
      if (e->message == message && e->code == code && e->id == id) return e;
  }
  return nullptr;
}

int CWnd::GetWindowText(wchar_t* buffer, int size) const {
  if (buffer == nullptr || size <= 0) return 0;
  // One place is kept for the terminator: "abcdef" with size 4 copies 3 characters and returns 3.
  const int n = text_.GetLength() < size - 1 ? text_.GetLength() : size - 1;
  std::wmemcpy(buffer, text_.GetString(), static_cast<std::size_t>(n));
  buffer[n] = L'\0';
  return n;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  // The result tells the earlier state, not success: disabling an enabled window returns FALSE.
  const BOOL wasDisabled = !enabled_;
  enabled_ = enable ? TRUE : FALSE;
  return wasDisabled;
}

BOOL CWnd::ShowWindow(int command) {
  const BOOL wasVisible = visible_;
  visible_ = command != SW_HIDE;
  return wasVisible;
}

void CWnd::GetClientRect(LPRECT rect) const {
  if (rect != nullptr) *rect = RECT{};
}

CWnd* CWnd::GetDlgItem(int id) {
  // Asking for an unknown id creates the control, so this overload never returns null. The parent
  // owns the child, and the pointer lives as long as the parent's entry.
  auto& child = children_[id];
  if (!child) {
    child = std::make_unique<CWnd>();
    child->id_ = id;
    child->parent_ = this;
    // The child's own address serves as its handle, which makes it unique among living windows;
    // under a parent without a handle the child gets none either.
    child->m_hWnd = m_hWnd != nullptr ? reinterpret_cast<HWND>(child.get()) : nullptr;
  }
  return child.get();
}

const CWnd* CWnd::GetDlgItem(int id) const {
  auto it = children_.find(id);
  return it != children_.end() ? it->second.get() : nullptr;
}

void CWnd::SetDlgItemText(int id, const wchar_t* text) { GetDlgItem(id)->SetWindowText(text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  const CWnd* item = GetDlgItem(id);
  text = item != nullptr ? item->text_ : CString();
  return text.GetLength();
}

int CWnd::GetDlgItemText(int id, wchar_t* buffer, int size) const {
  const CWnd* item = GetDlgItem(id);
  if (item == nullptr) {
    if (buffer != nullptr && size > 0) buffer[0] = L'\0';
    return 0;
  }
  return item->GetWindowText(buffer, size);
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  // The formatted temporary lives until the end of the full expression, so its pointer is good for
  // the whole call.
  SetDlgItemText(id, isSigned ? vlt::host::formatWide(L"%d", static_cast<int>(value)).c_str()
                              : vlt::host::formatWide(L"%u", value).c_str());
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  const wchar_t* p = text.GetString();
  wchar_t* end = nullptr;
  const long long v = isSigned ? std::wcstoll(p, &end, 10) : static_cast<long long>(std::wcstoull(p, &end, 10));
  // The number must fill the trimmed text: "12x" stops at the x and fails, and empty text leaves
  // end at p. Unsigned input above the long long range turns negative in the cast and is refused
  // by v >= 0, as is "-1".
  const bool ok = end != p && *end == L'\0' && (isSigned ? (v >= INT32_MIN && v <= INT32_MAX)
                                                         : (v >= 0 && v <= UINT32_MAX));
  if (translated != nullptr) *translated = ok ? TRUE : FALSE;
  return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) { GetDlgItem(id)->check_ = static_cast<int>(check); }

UINT CWnd::IsDlgButtonChecked(int id) const {
  const CWnd* item = GetDlgItem(id);
  return item != nullptr ? static_cast<UINT>(item->check_) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
  // Missing buttons are created on the way. A checkId outside the range clears the whole group.
  for (int id = firstId; id <= lastId; ++id) GetDlgItem(id)->check_ = id == checkId ? 1 : 0;
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
  for (int id = firstId; id <= lastId; ++id)
    if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
  return 0;
}

BOOL CWnd::SendCommand(UINT id, UINT code) {
  const AFX_MSGMAP_ENTRY* e = findEntry(WM_COMMAND, code, id);
  // FALSE tells the caller that no handler ran, whatever a handler that does run may do.
  if (e == nullptr || e->handler == nullptr) return FALSE;
  (this->*(e->handler))();
  return TRUE;
}

BOOL CWnd::SendPaint() {
  const AFX_MSGMAP_ENTRY* e = findEntry(WM_PAINT, 0, 0);
  if (e == nullptr || e->handler == nullptr) return FALSE;
  (this->*(e->handler))();
  return TRUE;
}

HBRUSH CWnd::SendCtlColor(CWnd* control, UINT type) {
  const AFX_MSGMAP_ENTRY* e = findEntry(WM_CTLCOLOR, 0, 0);
  if (e == nullptr || e->ctlColor == nullptr) return nullptr;
  // The context is bound to the control, so anything the handler draws is recorded there and not
  // on this window.
  CDC dc(control);
  return (this->*(e->ctlColor))(&dc, control, type);
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return nullptr; }

CWinThread* AfxGetThread() {
  // One object serves every caller in the process, so m_pMainWnd is shared state.
  static CWinThread thread;
  return &thread;
}

CWnd* AfxGetMainWnd() { return AfxGetThread()->m_pMainWnd; }
