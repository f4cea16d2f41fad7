/*
 * Exercises dialogs that are answered without a user: recordDialog stores what was asked and
 * returns an answer at once. The answer comes from a queue first, then from a default set for the
 * dialog's kind, and last from the default button of a message box or IDOK for a modal dialog.
 * Queue, defaults, records and echo outlive a single call, so the fixture resets them before and
 * after each test.
 */
#include "core/dialogs.h"

#include <gtest/gtest.h>

#include <string>

using namespace vlt::host;

namespace {
struct Dialogs : ::testing::Test {
  void SetUp() override {
    resetDialogs();
    setDialogEcho(false);
  }
  void TearDown() override {
    resetDialogs();
    setDialogEcho(true);
  }
};
}  // namespace

// The low four bits of the type choose the set of buttons, the MB_DEFBUTTON bits the position in
// it: the third button of MB_YESNOCANCEL is IDCANCEL. A position the box does not have falls back
// to the first button, so MB_YESNO with MB_DEFBUTTON4 gives IDYES, and the unknown set 0x0F gives
// IDOK.
TEST_F(Dialogs, MessageBoxAnswersWithItsDefaultButton) {
  struct Case {
    unsigned type;
    int answer;
  } cases[] = {
      {MB_OK | MB_ICONERROR, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_RETRYCANCEL, IDRETRY},
      {MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE},
      {MB_YESNO | MB_DEFBUTTON4, IDYES},
      {0x0Fu, IDOK},
  };
  for (const auto& c : cases)
    EXPECT_EQ(recordDialog(DialogKind::MessageBox, L"T", L"x", c.type), c.answer) << c.type;
  EXPECT_EQ(recordDialog(DialogKind::ModalDialog, L"Dlg", L"", 151), IDOK);
}

TEST_F(Dialogs, QueuedAnswersComeBeforeThePerKindDefault) {
  setDefaultDialogAnswer(DialogKind::MessageBox, IDNO);
  // One queue serves both kinds in the order of asking: the modal dialog takes IDCANCEL, the
  // message box after it IDYES.
  queueDialogAnswer(IDCANCEL);
  queueDialogAnswer(IDYES);
  EXPECT_EQ(recordDialog(DialogKind::ModalDialog, L"", L"", 0), IDCANCEL);
  EXPECT_EQ(recordDialog(DialogKind::MessageBox, L"", L"", MB_YESNO), IDYES);
  // The queue is empty now, so the default of the kind applies and beats the default button, which
  // would be IDYES.
  EXPECT_EQ(recordDialog(DialogKind::MessageBox, L"", L"", MB_YESNO), IDNO);
  EXPECT_EQ(recordDialog(DialogKind::ModalDialog, L"", L"", 0), IDOK);
  clearDefaultDialogAnswer(DialogKind::MessageBox);
  EXPECT_EQ(recordDialog(DialogKind::MessageBox, L"", L"", MB_YESNO), IDYES);
}

TEST_F(Dialogs, RecordsKeepWhatWasAskedAndCanBeCleared) {
  recordDialog(DialogKind::MessageBox, L"Fehler", L"Datei \u00fcberschrieben", MB_OK | MB_ICONERROR);
  auto records = dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].kind, DialogKind::MessageBox);
  EXPECT_EQ(records[0].caption, L"Fehler");
  EXPECT_EQ(records[0].text, L"Datei \u00fcberschrieben");
  EXPECT_EQ(records[0].type, MB_OK | MB_ICONERROR);
  EXPECT_EQ(records[0].answer, IDOK);
  resetDialogs();
  EXPECT_TRUE(dialogRecords().empty());
}

TEST_F(Dialogs, OnlyTheLastRecordsAreKept) {
  for (std::size_t i = 0; i < kKeptDialogRecords + 5; ++i)
    recordDialog(DialogKind::MessageBox, L"", std::to_wstring(i), MB_OK);
  const auto records = dialogRecords();
  ASSERT_EQ(records.size(), kKeptDialogRecords);
  // The five oldest records, with texts 0 to 4, have made room; the rest stay in the order they
  // were asked.
  EXPECT_EQ(records.front().text, L"5");
  EXPECT_EQ(records.back().text, std::to_wstring(kKeptDialogRecords + 4));
}

TEST_F(Dialogs, EchoGoesToStandardError) {
  setDialogEcho(true);
  ::testing::internal::CaptureStderr();
  recordDialog(DialogKind::MessageBox, L"Caption", L"Gr\u00f6\u00dfe", MB_YESNO);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Caption"), std::string::npos);
  EXPECT_NE(err.find("Gr\xc3\xb6\xc3\x9f" "e"), std::string::npos);
  // The echo gives the answer as a number, and IDYES is 6.
  EXPECT_NE(err.find("-> 6"), std::string::npos);
}
