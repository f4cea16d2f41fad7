/*
 * Runs modal dialogs without a user: a hook acts on the controls while a dialog is open, queued
 * answers stand for button clicks, and the tests then compare members, dialog records and paint
 * records. Hook, answers and records outlive a single dialog, so the fixture resets them between
 * tests. Further tests cover run-time classes, string arrays, in-memory window state and the
 * choice of dialog templates by language.
 */
#include "mfc/afx.h"

#include "core/dialogs.h"
#include "core/settings.h"

#include <gtest/gtest.h>

using namespace vlt::host;

namespace {

constexpr int kCheck = 1077;
constexpr int kText = 1078;
constexpr int kEdit = 1079;
// First id of the radio group, which runs to kRadio + 2. m_radio is an index counted from here, so
// its start value 1 means kRadio + 1.
constexpr int kRadio = 1080;
constexpr int kHelp = 9;

class OptionDialog : public CDialog {
  DECLARE_DYNAMIC(OptionDialog)

 public:
  OptionDialog() : CDialog(103u) {}
  int m_check = 0;
  int m_radio = 1;
  double m_value = 2.5;
  CString m_caption = L"Caption";
  HICON m_icon = LoadIcon(nullptr, IDI_WARNING);
  int helpClicks = 0;
  int initCalls = 0;

 protected:
  BOOL OnInitDialog() override {
    ++initCalls;
    CDialog::OnInitDialog();
    // Set after the base class has initialised the dialog, so these texts win over those of a
    // template.
    SetWindowText(m_caption);
    SetDlgItemText(kText, L"Message");
    return TRUE;
  }
  // One routine serves both directions: members fill the controls when the dialog opens, and the
  // controls fill the members on OK.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, kCheck, m_check);
    DDX_Radio(dx, kRadio, m_radio);
    DDX_Text(dx, kEdit, m_value);
  }
  afx_msg void OnHelpButton() { ++helpClicks; }
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
    CRect box(25, 25, 90, 90);
    // The box is given in dialog units and must be pixels before the system metrics are subtracted
    // from it.
    MapDialogRect(&box);
    dc.DrawIcon((box.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2,
                (box.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2, m_icon);
  }
  afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT) {
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(OptionDialog, CDialog)

BEGIN_MESSAGE_MAP(OptionDialog, CDialog)
  ON_BN_CLICKED(IDOK, OnOK)
  ON_BN_CLICKED(kHelp, OnHelpButton)
  ON_WM_PAINT()
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

struct Dialogs : ::testing::Test {
  void SetUp() override {
    resetDialogs();
    setDialogEcho(false);
  }
  void TearDown() override {
    // A hook left in place would act on the dialogs of the next test.
    vlt::mfc::setDialogHook({});
    resetDialogs();
    setDialogEcho(true);
  }
};

}  // namespace

TEST_F(Dialogs, DoModalInitialisesRecordsAndAnswersOkWithDataExchange) {
  OptionDialog dlg;
  vlt::mfc::setDialogHook([](CDialog& d) {
    // The handle exists only while the dialog runs; after DoModal it is null again.
    EXPECT_NE(d.GetSafeHwnd(), nullptr);
    EXPECT_EQ(d.IsDlgButtonChecked(kRadio + 1), BST_CHECKED);  // loaded from the member
    d.CheckDlgButton(kCheck, BST_CHECKED);                      // the user ticks the box
    d.CheckRadioButton(kRadio, kRadio + 2, kRadio + 2);
    // The blanks around the number are accepted, and the member receives 7.25.
    d.SetDlgItemText(kEdit, L" 7.25 ");
  });
  // No answer is queued, so the dialog ends with OK and the changes made by the hook reach the
  // members.
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.initCalls, 1);
  EXPECT_EQ(dlg.m_check, 1);
  EXPECT_EQ(dlg.m_radio, 2);
  EXPECT_DOUBLE_EQ(dlg.m_value, 7.25);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
  const auto records = dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, DialogKind::ModalDialog);
  EXPECT_EQ(records[0].caption, L"Caption");
  // The record's type holds the template id, and its text lists controls as id and text.
  EXPECT_EQ(records[0].type, 103u);
  EXPECT_NE(records[0].text.find(L"1078: Message"), std::wstring::npos);
}

TEST_F(Dialogs, CancelEndsWithoutDataExchange) {
  OptionDialog dlg;
  queueDialogAnswer(IDCANCEL);
  // The hook does tick the box, so m_check staying 0 shows that cancelling skipped the exchange.
  vlt::mfc::setDialogHook([](CDialog& d) { d.CheckDlgButton(kCheck, BST_CHECKED); });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_check, 0);
}

TEST_F(Dialogs, AnswersAreButtonClicksThroughTheMessageMap) {
  OptionDialog dlg;
  // Answers are used in the order they were queued: the help click runs its handler, and the
  // dialog then takes IDOK.
  queueDialogAnswer(kHelp);  // a button that does not end the dialog
  queueDialogAnswer(IDOK);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.helpClicks, 1);
  EXPECT_EQ(dialogRecords().size(), 2u);  // shown again after the help click

  OptionDialog other;
  queueDialogAnswer(42);  // an id without a handler ends the dialog with it
  EXPECT_EQ(other.DoModal(), 42);
}

TEST_F(Dialogs, RefusedInputKeepsTheDialogOpenUntilCancelled) {
  OptionDialog dlg;
  // A decimal comma does not parse as a number, so each OK fails at the exchange and the member
  // keeps 2.5.
  vlt::mfc::setDialogHook([](CDialog& d) { d.SetDlgItemText(kEdit, L"7,5"); });
  // Each OK is refused with a message box; after three tries the dialog ends.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_DOUBLE_EQ(dlg.m_value, 2.5);
  int boxes = 0;
  for (const auto& r : dialogRecords())
    if (r.kind == DialogKind::MessageBox) ++boxes;
  EXPECT_EQ(boxes, 3);
}

TEST_F(Dialogs, HookCanEndTheDialog) {
  OptionDialog dlg;
  vlt::mfc::setDialogHook([](CDialog& d) { d.EndDialog(IDABORT); });
  EXPECT_EQ(dlg.DoModal(), IDABORT);
  // The hook runs before the dialog is recorded, so ending it there leaves no trace.
  EXPECT_TRUE(dialogRecords().empty());
}

TEST_F(Dialogs, PaintingIsRecorded) {
  OptionDialog dlg;
  dlg.DoModal();
  const auto& paint = dlg.paintRecords();
  // Exactly two entries mean that OnPaint ran once: the background fill, then the icon over it.
  ASSERT_EQ(paint.size(), 2u);
  EXPECT_EQ(paint[0].kind, PaintRecord::FillRect);
  EXPECT_EQ(paint[0].brush, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(paint[1].kind, PaintRecord::DrawIcon);
  // 65 x 65 dialog units are 98 x 106 pixels: ((98 - 32 + 1) / 2, (106 - 32 + 1) / 2).
  EXPECT_EQ(paint[1].x, 33);
  EXPECT_EQ(paint[1].y, 37);
  EXPECT_EQ(paint[1].icon, LoadIcon(nullptr, IDI_WARNING));
  // The message goes to the dialog, whose map holds the handler, with the control passed along.
  EXPECT_EQ(dlg.SendCtlColor(dlg.GetDlgItem(kText), CTLCOLOR_STATIC), GetStockObject(WHITE_BRUSH));
}

TEST(MfcObjects, RuntimeClassesAndExceptions) {
  OptionDialog dlg;
  EXPECT_STREQ(dlg.GetRuntimeClass()->m_lpszClassName, "OptionDialog");
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CDialog)));
  EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(CWnd().IsKindOf(RUNTIME_CLASS(CDialog)));
  bool caught = false;
  try {
    AfxThrowInvalidArgException();
  } catch (CInvalidArgException* e) {
    caught = true;
    // The exception was thrown as a pointer to a heap object, so the handler has to release it.
    e->Delete();
  }
  EXPECT_TRUE(caught);
}

TEST(MfcObjects, StringArray) {
  CStringArray a;
  EXPECT_EQ(a.Add(L"x"), 0);
  // Growing keeps "x" and adds two empty elements, which the next lines fill.
  a.SetSize(3);
  a.SetAt(2, L"z");
  a[1] = L"y";
  a.InsertAt(0, L"w");
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a.GetAt(3), L"z");
  // The array is w, x, y, z here; removing two from the front leaves y and z.
  a.RemoveAt(0, 2);
  EXPECT_EQ(a[0], L"y");
  bool thrown = false;
  try {
    // Index 5 lies outside the two remaining elements and must throw rather than read.
    a.GetAt(5);
  } catch (CInvalidArgException* e) {
    thrown = true;
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  // Setting past the end extends the array: index 4 makes the size 5.
  a.SetAtGrow(4, L"e");
  EXPECT_EQ(a.GetSize(), 5);
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
}

TEST(MfcObjects, WindowStateKeptInMemory) {
  CWnd w;
  w.SetDlgItemText(5, L"abcdef");
  // Room for three characters and the terminator, so "abcdef" is cut to "abc".
  wchar_t buf[4];
  EXPECT_EQ(w.GetDlgItemText(5, buf, 4), 3);
  EXPECT_STREQ(buf, L"abc");
  // Reading does not create control 6; it yields length 0.
  EXPECT_EQ(w.GetDlgItemText(6, buf, 4), 0);
  // As a UINT, -12 is 4294967284; the cast back to int after reading restores it.
  w.SetDlgItemInt(7, static_cast<UINT>(-12));
  BOOL ok = FALSE;
  EXPECT_EQ(static_cast<int>(w.GetDlgItemInt(7, &ok)), -12);
  EXPECT_TRUE(ok);
  w.SetDlgItemText(7, L"12x");
  w.GetDlgItemInt(7, &ok);
  EXPECT_FALSE(ok);
  // FALSE means that the control was not disabled before the call.
  EXPECT_FALSE(w.GetDlgItem(5)->EnableWindow(FALSE));
  EXPECT_FALSE(w.GetDlgItem(5)->IsWindowEnabled());
  EXPECT_EQ(AfxGetThread()->m_pMainWnd, nullptr);
}

namespace {
const vlt::mfc::DialogControl kEnglishControls[] = {{IDOK, L"OK"},
                                                    {kCheck, L"  Hide this dialog"}};
const vlt::mfc::DialogControl kGermanControls[] = {{IDOK, L"OK"},
                                                   {kCheck, L"  Nicht mehr anzeigen"}};
const vlt::mfc::DialogTemplate kEnglishDialogs[] = {{103, L"Dialog", kEnglishControls}};
// Dialog 104 exists only in German and has no controls, which gives the fallback case below
// something to find.
const vlt::mfc::DialogTemplate kGermanDialogs[] = {{103, L"Dialog", kGermanControls},
                                                   {104, L"Nur deutsch"}};
VLT_DIALOG_TEMPLATES(en, kEnglishDialogs);
VLT_DIALOG_TEMPLATES(de, kGermanDialogs);

class PlainDialog : public CDialog {
 public:
  explicit PlainDialog(UINT id) : CDialog(id) {}
};
}  // namespace

// Covers the order of choice: the set language first, English for the unregistered fr, and German
// for 104, which English lacks. An unknown id leaves the texts empty.
TEST_F(Dialogs, TemplatesGiveTheTextsTheDialogOpensWith) {
  struct Case {
    const char* lang;
    UINT id;
    const wchar_t* caption;
    const wchar_t* checkLabel;
  } cases[] = {
      {"en", 103, L"Dialog", L"  Hide this dialog"},
      {"de", 103, L"Dialog", L"  Nicht mehr anzeigen"},
      {"fr", 103, L"Dialog", L"  Hide this dialog"},
      {"en", 104, L"Nur deutsch", L""},
      {"en", 999, L"", L""},
  };
  for (const auto& c : cases) {
    vlt::host::setSetting("LANG", c.lang);
    PlainDialog dlg(c.id);
    CString label;
    // The hook refers to this round's label, so each round installs a new one.
    vlt::mfc::setDialogHook([&](CDialog& d) { d.GetDlgItemText(kCheck, label); });
    dlg.DoModal();
    CString caption;
    // The text stays in the object after the dialog has closed, so it can still be read.
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, c.caption) << c.lang << " " << c.id;
    EXPECT_EQ(label, c.checkLabel) << c.lang << " " << c.id;
  }
  // The last hook refers to a label that no longer exists and must be gone before the next dialog
  // opens.
  vlt::mfc::setDialogHook({});
  // Dropping the value keeps the last language from carrying over into other tests.
  vlt::host::setSetting("LANG", std::nullopt);
  // OnInitDialog runs after the template, so it can replace the texts.
  OptionDialog option;
  option.DoModal();
  CString caption;
  option.GetWindowText(caption);
  EXPECT_EQ(caption, L"Caption");
}
