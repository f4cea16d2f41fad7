#include "mfc/dialog.h"

#include "core/dialogs.h"
#include "core/wformat.h"
#include "mfc/dialogtemplate.h"
#include "mfc/exceptions.h"
#include "mfc/messagebox.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <locale.h>
#include <mutex>

IMPLEMENT_DYNAMIC(CDialog, CWnd)
IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace {

struct Hook {
  std::mutex mutex;
  std::function<void(CDialog&)> hook;
};

Hook& dialogHook() {
  static Hook instance;
  return instance;
}

// Rounds a * b / c as the platform's MulDiv does.
LONG mulDiv(LONG a, LONG b, LONG c) {
  const long long p = static_cast<long long>(a) * b;
  return static_cast<LONG>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

constexpr LONG kBaseUnitX = 6;
constexpr LONG kBaseUnitY = 13;

// Reads a whole number text in the C locale.
bool parseDouble(const CString& text, double& value) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return false;
  const locale_t previous = uselocale(c);
  wchar_t* end = nullptr;
  errno = 0;
  const double v = std::wcstod(t.GetString(), &end);
  const bool ok = end != t.GetString() && *end == L'\0' && errno != ERANGE;
  uselocale(previous);
  if (ok) value = v;
  return ok;
}

bool parseInteger(const CString& text, long long lo, long long hi, long long& value) {
  CString t(text);
  t.Trim();
  if (t.IsEmpty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  const long long v = std::wcstoll(t.GetString(), &end, 10);
  if (end == t.GetString() || *end != L'\0' || errno == ERANGE || v < lo || v > hi) return false;
  value = v;
  return true;
}

[[noreturn]] void refuse(CDataExchange* dx, const wchar_t* message) {
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  dx->Fail();
}

template <class T>
void exchangeInteger(CDataExchange* dx, int id, T& value, long long lo, long long hi,
                     const wchar_t* fmt) {
  CWnd* dialog = dx->m_pDlgWnd;
  if (!dx->m_bSaveAndValidate) {
    dialog->SetDlgItemText(id, vlt::host::formatWide(fmt, value).c_str());
    return;
  }
  CString text;
  dialog->GetDlgItemText(id, text);
  long long v = 0;
  if (!parseInteger(text, lo, hi, v)) refuse(dx, L"Please enter an integer.");
  value = static_cast<T>(v);
}

}  // namespace

void CDataExchange::Fail() { AfxThrowUserException(); }

void DDX_Check(CDataExchange* dx, int id, int& value) {
  if (dx->m_bSaveAndValidate)
    value = static_cast<int>(dx->m_pDlgWnd->IsDlgButtonChecked(id));
  else
    dx->m_pDlgWnd->CheckDlgButton(id, static_cast<UINT>(value));
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  CWnd* dialog = dx->m_pDlgWnd;
  // The group is the run of buttons from `id` that the dialog has made.
  if (dx->m_bSaveAndValidate) {
    value = -1;
    const CWnd* view = dialog;
    for (int i = 0; i < 64 && view->GetDlgItem(id + i) != nullptr; ++i)
      if (view->IsDlgButtonChecked(id + i) == BST_CHECKED) {
        value = i;
        break;
      }
    return;
  }
  const int count = value >= 0 ? value + 1 : 1;
  for (int i = 0; i < count; ++i) dialog->CheckDlgButton(id + i, i == value ? 1 : 0);
  for (int i = count; i < 64 && static_cast<const CWnd*>(dialog)->GetDlgItem(id + i) != nullptr; ++i)
    dialog->CheckDlgButton(id + i, 0);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  if (dx->m_bSaveAndValidate)
    dx->m_pDlgWnd->GetDlgItemText(id, value);
  else
    dx->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  exchangeInteger(dx, id, value, INT_MIN, INT_MAX, L"%d");
}

void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  exchangeInteger(dx, id, value, 0, UINT_MAX, L"%u");
}

void DDX_Text(CDataExchange* dx, int id, long& value) {
  exchangeInteger(dx, id, value, INT32_MIN, INT32_MAX, L"%I64d");
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  CWnd* dialog = dx->m_pDlgWnd;
  if (!dx->m_bSaveAndValidate) {
    dialog->SetDlgItemText(id, vlt::host::formatWide(L"%.*g", 15, value).c_str());
    return;
  }
  CString text;
  dialog->GetDlgItemText(id, text);
  if (!parseDouble(text, value)) refuse(dx, L"Please enter a number.");
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

CDialog::CDialog(const wchar_t* templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) { m_nModalResult = result; }

void CDialog::MapDialogRect(LPRECT rect) const {
  if (rect == nullptr) return;
  rect->left = mulDiv(rect->left, kBaseUnitX, 4);
  rect->right = mulDiv(rect->right, kBaseUnitX, 4);
  rect->top = mulDiv(rect->top, kBaseUnitY, 8);
  rect->bottom = mulDiv(rect->bottom, kBaseUnitY, 8);
}

INT_PTR CDialog::DoModal() {
  m_nModalResult = -1;
  m_hWnd = reinterpret_cast<HWND>(this);
  if (m_nIDHelp != 0) {
    if (const auto* tmpl = vlt::mfc::findDialogTemplate(m_nIDHelp)) {
      SetWindowText(tmpl->caption);
      for (const auto& control : tmpl->controls) SetDlgItemText(control.id, control.text);
    }
  }
  OnInitDialog();
  SendPaint();
  SendCtlColor(this, CTLCOLOR_DLG);
  std::function<void(CDialog&)> hook;
  {
    auto& h = dialogHook();
    std::lock_guard lock(h.mutex);
    hook = h.hook;
  }
  if (hook) hook(*this);
  for (int round = 0; round < 3 && m_nModalResult == -1; ++round) {
    CString caption, summary;
    GetWindowText(caption);
    for (const auto& [id, control] : children()) {
      CString text;
      control->GetWindowText(text);
      if (!summary.IsEmpty()) summary += L" | ";
      summary.AppendFormat(L"%d: %s", id, text);
      if (control->GetCheck() != 0) summary.AppendFormat(L" [%d]", control->GetCheck());
    }
    const UINT type = m_nIDHelp;
    const int answer = vlt::host::recordDialog(vlt::host::DialogKind::ModalDialog, caption.GetString(),
                                               summary.GetString(), type);
    if (SendCommand(static_cast<UINT>(answer), BN_CLICKED)) continue;
    if (answer == IDOK)
      OnOK();
    else if (answer == IDCANCEL)
      OnCancel();
    else
      EndDialog(answer);
  }
  if (m_nModalResult == -1) m_nModalResult = IDCANCEL;
  m_hWnd = nullptr;
  return m_nModalResult;
}

void vlt::mfc::setDialogHook(std::function<void(CDialog&)> hook) {
  auto& h = dialogHook();
  std::lock_guard lock(h.mutex);
  h.hook = std::move(hook);
}
