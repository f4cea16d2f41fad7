// The version notice: once per drawing and direction, silent in the viewer,
// hidden per version of the modules; the option messages behind it.
#include "vltbase/versionwarning.h"

#include "core/dialogs.h"
#include "core/settings.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "vltbase/registry.h"
#include "vltbase/vltbase.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vlt::host::DialogKind;
using vlt::host::DialogRecord;

// The tests read and write the stored version under this name, so it has to be the name the notice
// itself uses; with another, storedVersion() would stay empty.
constexpr const wchar_t* kWarningValue = L"NEW_VERSION_WARNING";

// Starts each test with no stored values, no recorded dialogs, English texts and `first` as the
// working drawing. GoogleTest builds a new fixture per test, so both drawings are new too, which
// matters because the notice remembers the drawings it has told.
class VersionWarning : public ::testing::Test {
 protected:
  void SetUp() override {
    // A version left under this key would hide the notice and upset the dialog counts.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    vlt::host::resetDialogs();
    vlt::host::setDialogEcho(false);
    vlt::host::setSetting("LANG", std::string("en"));
    acdbHostApplicationServices()->setWorkingDatabase(first.get());
  }
  void TearDown() override {
    // SetUp does not clear the hook, so one left here could tick boxes in a later test.
    vlt::mfc::setDialogHook({});
    // Must happen before the fixture's members are destroyed, or the host would keep a pointer to
    // a deleted drawing.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    vlt::host::setSetting("LANG", std::nullopt);
    vlt::host::setSetting("PRODUCT", std::nullopt);
    vlt::host::resetDialogs();
    vlt::host::setDialogEcho(true);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  }
  static std::vector<DialogRecord> dialogs() { return vlt::host::dialogRecords(); }
  static CString storedVersion() {
    // Stays empty when the value does not exist, which the tests take as "nothing stored".
    CString text;
    vlt_readKey(text, kWarningValue, vlt::base::kSettingsKey, HKEY_CURRENT_USER);
    return text;
  }
  // The next dialog gets its check box ticked.
  static void tickTheBox() {
    // Only the control is ticked; whether the tick reaches the registry depends on how the dialog
    // is closed (see EscapeWritesNothing).
    vlt::mfc::setDialogHook(
        [](CDialog& dialog) { dialog.CheckDlgButton(VLT_CMessageWithOptionDlg::IDC_CHECK, 1); });
  }

  // Built without default contents and without a document, which is enough for a working drawing.
  std::unique_ptr<AcDbDatabase> first = std::make_unique<AcDbDatabase>(false, true);
  std::unique_ptr<AcDbDatabase> second = std::make_unique<AcDbDatabase>(false, true);
};

TEST_F(VersionWarning, OlderObjectsAreNoticedOncePerDrawing) {
  vlt_warnOnNewVersion(3, 5, L"APP");
  // Another application name with the same drawing and direction adds no second dialog.
  vlt_warnOnNewVersion(3, 5, L"OTHER");
  auto records = dialogs();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, DialogKind::ModalDialog);
  EXPECT_EQ(records[0].type, 103u);
  EXPECT_NE(records[0].text.find(L"older version of the modules"), std::wstring::npos);
  EXPECT_NE(records[0].text.find(L"Hide this dialog"), std::wstring::npos);
  EXPECT_TRUE(storedVersion().IsEmpty()) << "closed without the box ticked";

  acdbHostApplicationServices()->setWorkingDatabase(second.get());
  vlt_warnOnNewVersion(3, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 2u) << "another drawing is told again";
}

TEST_F(VersionWarning, NewerObjectsGetAnErrorBoxAndBothDirectionsAreSeparate) {
  vlt_warnOnNewVersion(6, 5, L"APP");
  vlt_warnOnNewVersion(7, 5, L"APP");
  auto records = dialogs();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, DialogKind::MessageBox);
  // The mask separates the icon from the button bits in the same word.
  EXPECT_EQ(records[0].type & MB_ICONMASK, MB_ICONERROR);
  EXPECT_NE(records[0].text.find(L"proxy objects"), std::wstring::npos);
  // 3 is below 5, the other direction, so the flag set by 6 and 7 does not silence it.
  vlt_warnOnNewVersion(3, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 2u) << "the older-version notice still comes once";
  vlt_warnOnNewVersion(5, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 2u);
}

// The equal pair comes first: had it marked the drawing as told, the 4 against 5 that follows
// would show nothing.
TEST_F(VersionWarning, EqualVersionsSetNoFlag) {
  vlt_warnOnNewVersion(5, 5, L"APP");
  EXPECT_TRUE(dialogs().empty());
  vlt_warnOnNewVersion(4, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 1u);
}

TEST_F(VersionWarning, TheViewerShowsNothingButTheDrawingCountsAsTold) {
  vlt::host::setSetting("PRODUCT", std::string("DWG TrueView"));
  vlt_warnOnNewVersion(3, 5, L"APP");
  vlt_warnOnNewVersion(6, 5, L"APP");
  EXPECT_TRUE(dialogs().empty());
  vlt::host::setSetting("PRODUCT", std::nullopt);
  vlt_warnOnNewVersion(3, 5, L"APP");
  vlt_warnOnNewVersion(6, 5, L"APP");
  EXPECT_TRUE(dialogs().empty()) << "silent in any host for that drawing";
  vlt::host::setSetting("PRODUCT", std::string("dwg trueview"));
  // The first drawing already counts as told in both directions, so only the second can show that
  // the lower-case name is not taken for the viewer.
  acdbHostApplicationServices()->setWorkingDatabase(second.get());
  vlt_warnOnNewVersion(3, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 1u) << "the product name is compared exactly";
}

TEST_F(VersionWarning, ATickedBoxHidesTheNoticeUntilTheNextVersion) {
  tickTheBox();
  vlt_warnOnNewVersion(3, 5, L"APP");
  EXPECT_EQ(storedVersion(), CString(L"19/1/3/0"));
  // Without this, a later dialog would be ticked as well and could store the version again.
  vlt::mfc::setDialogHook({});
  // The first drawing would be silent anyway; on the second, only the stored version can explain
  // the silence.
  acdbHostApplicationServices()->setWorkingDatabase(second.get());
  vlt_warnOnNewVersion(3, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 1u) << "hidden for this version";

  vlt_writeKey(CString(L"19/1/2/0"), kWarningValue, vlt::base::kSettingsKey, HKEY_CURRENT_USER);
  // Called directly, so no per-drawing flag interferes: the stored 19/1/2/0 is behind the current
  // 19/1/3/0, and the message shows.
  vlt_versionDependentMessage(vlt::base::kSettingsKey, kWarningValue, L"Veltrane", L"text",
                              nullptr);
  EXPECT_EQ(dialogs().size(), 2u) << "hidden for an earlier version only";
}

TEST_F(VersionWarning, EscapeWritesNothing) {
  vlt::mfc::setDialogHook([](CDialog& dialog) {
    dialog.CheckDlgButton(VLT_CMessageWithOptionDlg::IDC_CHECK, 1);
  });
  // The dialog is modal, so its answer must be queued before the call that opens it.
  vlt::host::queueDialogAnswer(IDCANCEL);
  vlt_warnOnNewVersion(3, 5, L"APP");
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_TRUE(storedVersion().IsEmpty());
}

TEST_F(VersionWarning, GermanTexts) {
  vlt::host::setSetting("LANG", std::string("de"));
  vlt_warnOnNewVersion(3, 5, L"APP");
  vlt_warnOnNewVersion(6, 5, L"APP");
  auto records = dialogs();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_NE(records[0].text.find(L"\u00e4lteren Version der Module"), std::wstring::npos);
  EXPECT_NE(records[0].text.find(L"Diesen Dialog bis zum n\u00e4chsten Servicepack"),
            std::wstring::npos);
  EXPECT_NE(records[1].text.find(L"neueren Version"), std::wstring::npos);
}

TEST_F(VersionWarning, ThePermanentOptionMessage) {
  const wchar_t* key = L"Software\\Veltrane\\Test";
  vlt_ReinfDisplayDependentMessage(key, L"Hidden", L"Caption", L"Display changed", nullptr,
                                   L"Do not show again");
  auto records = dialogs();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_NE(records[0].text.find(L"Do not show again"), std::wstring::npos);
  // Stands for "no value": the read leaves it untouched while nothing is stored.
  int hidden = -1;
  vlt_readKey(hidden, L"Hidden", key, HKEY_CURRENT_USER);
  EXPECT_EQ(hidden, -1) << "nothing written without the box";

  tickTheBox();
  vlt_ReinfDisplayDependentMessage(key, L"Hidden", L"Caption", L"Display changed", nullptr, L"");
  vlt_readKey(hidden, L"Hidden", key, HKEY_CURRENT_USER);
  EXPECT_EQ(hidden, 1);
  // Still two dialogs, the unticked and the ticked one; the stored 1 carries no version, so no
  // later version brings the message back.
  vlt_ReinfDisplayDependentMessage(key, L"Hidden", L"Caption", L"Display changed", nullptr, L"");
  EXPECT_EQ(dialogs().size(), 2u) << "hidden for good";
}

TEST_F(VersionWarning, TheDialogShowsItsTextsAndPaintsTheIconCentred) {
  HICON icon = LoadIcon(nullptr, IDI_WARNING);
  // The empty label selects the default text, checked below with its two leading spaces.
  VLT_CMessageWithOptionDlg dialog(L"Caption", L"Message", icon, L"", nullptr);
  CString caption, message, label;
  // The texts are fetched while the dialog is open, since its controls are gone once DoModal
  // returns.
  vlt::mfc::setDialogHook([&](CDialog& d) {
    d.GetWindowText(caption);
    d.GetDlgItemText(VLT_CMessageWithOptionDlg::IDC_MESSAGE, message);
    d.GetDlgItemText(VLT_CMessageWithOptionDlg::IDC_CHECK, label);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(caption, CString(L"Caption"));
  EXPECT_EQ(message, CString(L"Message"));
  EXPECT_EQ(label, CString(L"  Hide this dialog for this service pack"));
  EXPECT_FALSE(dialog.m_bCheck);
  const auto& painted = dialog.paintRecords();
  ASSERT_EQ(painted.size(), 2u);
  // The fill has to come first, or it would cover the icon.
  EXPECT_EQ(painted[0].kind, PaintRecord::FillRect);
  EXPECT_EQ(painted[1].kind, PaintRecord::DrawIcon);
  EXPECT_EQ(painted[1].icon, icon);
  // In dialog units, which MapDialogRect turns into pixels. Only the size counts, and an odd
  // remainder rounds up: a width of 101 with an icon of 32 gives (101 - 32 + 1) / 2 = 35.
  CRect box(25, 25, 90, 90);
  dialog.MapDialogRect(&box);
  EXPECT_EQ(painted[1].x, (box.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2);
  EXPECT_EQ(painted[1].y, (box.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2);
  EXPECT_EQ(dialog.SendCtlColor(dialog.GetDlgItem(VLT_CMessageWithOptionDlg::IDC_MESSAGE),
                                CTLCOLOR_STATIC),
            static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace
