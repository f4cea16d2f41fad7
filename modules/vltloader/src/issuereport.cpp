/*
 * Joins the fixed header and the caller's lines into one modal error box; the call returns only
 * when the user has closed it.
 */
#include "vltloader/issuereport.h"

#include "mfc/wnd.h"
#include "win/winuser.h"

namespace vlt::loader {

void showIssueReport(const std::wstring& lines) {
  HWND owner = nullptr;
  if (CWinThread* thread = AfxGetThread(); thread != nullptr && thread->m_pMainWnd != nullptr)
    owner = thread->m_pMainWnd->GetSafeHwnd();
  const std::wstring text = std::wstring(kIssueReportHeader) + lines;
  MessageBoxW(owner, text.c_str(), kIssueReportCaption, MB_OK | MB_ICONERROR);
}

}  // namespace vlt::loader
