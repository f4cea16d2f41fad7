// The message dialog with a "hide" check box (dialog 103).
#include "vltbase/versionwarning.h"

#include "win/wingdi.h"
#include "win/winuser.h"

namespace {

// "Static" is only a placeholder, since OnInitDialog overwrites that control. The check box label
// stays unless the caller passes its own.
const vlt::mfc::DialogControl kEnglishControls[] = {
    {IDOK, L"OK"},
    {VLT_CMessageWithOptionDlg::IDC_CHECK, L"  Hide this dialog for this service pack"},
    {VLT_CMessageWithOptionDlg::IDC_MESSAGE, L"Static"},
};
const vlt::mfc::DialogControl kGermanControls[] = {
    {IDOK, L"OK"},
    {VLT_CMessageWithOptionDlg::IDC_CHECK,
     L"  Diesen Dialog bis zum n\u00e4chsten Servicepack \n  nicht mehr anzeigen"},
    {VLT_CMessageWithOptionDlg::IDC_MESSAGE, L"Static"},
};
const vlt::mfc::DialogTemplate kEnglishDialogs[] = {
    {VLT_CMessageWithOptionDlg::IDD, L"Dialog", kEnglishControls}};
const vlt::mfc::DialogTemplate kGermanDialogs[] = {
    {VLT_CMessageWithOptionDlg::IDD, L"Dialog", kGermanControls}};

VLT_DIALOG_TEMPLATES(en, kEnglishDialogs);
VLT_DIALOG_TEMPLATES(de, kGermanDialogs);

// A stock brush belongs to the system, so it can be handed out on each call and must not be
// deleted.
HBRUSH whiteBrush() { return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)); }

}  // namespace

IMPLEMENT_DYNAMIC(VLT_CMessageWithOptionDlg, CDialog)

BEGIN_MESSAGE_MAP(VLT_CMessageWithOptionDlg, CDialog)
  ON_BN_CLICKED(IDOK, OnOK)
  ON_WM_PAINT()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

VLT_CMessageWithOptionDlg::VLT_CMessageWithOptionDlg(const CString& caption, const CString& text,
                                                     HICON icon, const CString& checkBoxLabel,
                                                     CWnd* parent)
    : CDialog(static_cast<UINT>(IDD), parent),
      m_strCaption(caption),
      m_strText(text),
      m_hIcon(icon),
      m_strCheckBoxLabel(checkBoxLabel) {}

// The base call comes first because it runs DoDataExchange, which sets the check box from
// m_bCheck. An empty label from the caller keeps the text of the language's template.
BOOL VLT_CMessageWithOptionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_strCaption);
  SetDlgItemText(IDC_MESSAGE, m_strText);
  if (!m_strCheckBoxLabel.IsEmpty()) SetDlgItemText(IDC_CHECK, m_strCheckBoxLabel);
  return TRUE;
}

// Runs in both directions: into the box at start and back into m_bCheck on OK. Cancel does no
// transfer, so m_bCheck then keeps its earlier value.
void VLT_CMessageWithOptionDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_CHECK, m_bCheck);
}

// A white client area with the icon centred in the box (25, 25)-(90, 90),
// measured from the client origin.
void VLT_CMessageWithOptionDlg::OnPaint() {
  // Must be constructed even when there is no icon: it validates the update region, and without
  // that Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillRect(&client, CBrush::FromHandle(whiteBrush()));
  if (m_hIcon == nullptr) return;
  CRect box(25, 25, 90, 90);
  // Converts dialog units to pixels, so the box grows with the dialog font.
  MapDialogRect(&box);
  // The +1 rounds an odd remainder up: a mapped width of 131 and a 32 pixel icon give (131 - 32 +
  // 1) / 2 = 50.
  dc.DrawIcon((box.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2,
              (box.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2, m_hIcon);
}

// Gives the controls the same brush as the client area, so that they don't stand out as grey
// patches.
HBRUSH VLT_CMessageWithOptionDlg::OnCtlColor(CDC*, CWnd*, UINT) { return whiteBrush(); }
