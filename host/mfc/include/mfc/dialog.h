#pragma once
// Headless modal dialogs. DoModal never blocks:
//   1. the dialog opens (m_hWnd set) and OnInitDialog runs (the base version
//      transfers the members to the controls with DoDataExchange);
//   2. the paint and control-colour handlers run once, when mapped, so their
//      drawing can be checked (CWnd::paintRecords);
//   3. the dialog hook a test set (vlt::mfc::setDialogHook) runs: it may set
//      controls as a user would, or end the dialog itself;
//   4. the dialog is recorded through the host's dialog recorder (caption,
//      control texts, template id), which gives the answer: the button the
//      user "presses" (IDOK by default, or what a test queued or set);
//   5. the answer is sent as a button click through the message map; without
//      an entry IDOK runs OnOK (data exchange, then end with IDOK) and IDCANCEL
//      OnCancel (end without data exchange); another id ends the dialog with it.
// A click that does not end the dialog (a refused OnOK) is followed by the
// next answer, up to three times; then the dialog ends with IDCANCEL.
#include "mfc/wnd.h"

#include <functional>

class CDialog;

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  // Ends a failed exchange (after telling the user): throws CUserException.
  [[noreturn]] void Fail();
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// Check box state <-> int (0, 1, 2).
void DDX_Check(CDataExchange* dx, int id, int& value);
// Index of the checked button of the radio group that starts at `id` <-> int
// (-1: none).
void DDX_Radio(CDataExchange* dx, int id, int& value);
// Edit text <-> value. Numbers are read in the C locale; text that is not a
// number is refused with a message box and ends the exchange.
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  explicit CDialog(const wchar_t* templateName, CWnd* parent = nullptr);

  virtual INT_PTR DoModal();
  void EndDialog(int result);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  // Converts dialog units to pixels with the base units of the dialog font
  // (6 x 13 pixels for 4 x 8 dialog units).
  void MapDialogRect(LPRECT rect) const;

  virtual BOOL OnInitDialog();
  UINT templateId() const { return m_nIDHelp; }
  int modalResult() const { return m_nModalResult; }

 protected:
  virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDHelp = 0;
  CString m_lpszTemplateName;
  CWnd* m_pParentWnd = nullptr;
  int m_nModalResult = -1;
};

// A page of a property sheet; shown only through the editor applications.
class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  CPropertyPage() = default;
  explicit CPropertyPage(UINT templateId, UINT captionId = 0) : CDialog(templateId) {
    (void)captionId;
  }
};

namespace vlt::mfc {

// Runs in step 3 of every DoModal; an empty function removes the hook.
void setDialogHook(std::function<void(CDialog&)> hook);

}  // namespace vlt::mfc
