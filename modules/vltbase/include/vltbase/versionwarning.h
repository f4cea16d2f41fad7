#pragma once
// The version notice every object reader asks for, and option messages with
// a "hide" check box. The user hears once per drawing and per direction:
// objects of an older version get a notice that saving makes the drawing
// unusable for that version (hidden until the next update of the modules
// when the user ticks the box); objects of a newer version get an error box
// saying that they appear as proxies. The viewer host shows nothing.
#include "core/wintypes.h"
#include "mfc/afx.h"

// After reading a stored format version: tells the user as described above.
// The application name takes no part in the decision. Readers call it for
// every object they read: the form with a plain name costs nothing when the
// versions agree.
void vlt_warnOnNewVersion(int storedVersion, int currentVersion, const CString& appName);
void vlt_warnOnNewVersion(int storedVersion, int currentVersion, const wchar_t* appName);

// Shows the option dialog unless the text value `valueName` under `keyPath`
// (current user) holds this version of the modules; a ticked box writes it.
void vlt_versionDependentMessage(const CString& keyPath, const CString& valueName,
                                 const CString& caption, const CString& text, HICON icon);

// Shows the option dialog unless the integer value `valueName` under
// `keyPath` (current user) is set; a ticked box sets it to 1 for good.
void vlt_ReinfDisplayDependentMessage(const CString& keyPath, const CString& valueName,
                                      const CString& caption, const CString& text, HICON icon,
                                      const CString& checkBoxLabel);

// The version of the modules as the notice stores it ("19/1/3/0").
CString vlt_modulesVersionText();

// A message with an icon and a check box (dialog 103 of the module).
class VLT_CMessageWithOptionDlg : public CDialog {
  DECLARE_DYNAMIC(VLT_CMessageWithOptionDlg)

 public:
  enum { IDD = 103, IDC_CHECK = 1077, IDC_MESSAGE = 1078 };

  // An empty check-box label keeps the template's label.
  VLT_CMessageWithOptionDlg(const CString& caption, const CString& text, HICON icon,
                            const CString& checkBoxLabel, CWnd* parent = nullptr);

  CString m_strCaption;
  CString m_strText;
  HICON m_hIcon = nullptr;
  CString m_strCheckBoxLabel;
  BOOL m_bCheck = FALSE;  // the check-box state after the dialog closed

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  afx_msg void OnPaint();
  afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT type);
  DECLARE_MESSAGE_MAP()
};
