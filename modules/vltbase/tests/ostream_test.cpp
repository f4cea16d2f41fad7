// The message stream: pieces and their formats, the three ways a message
// ends, and the titled output in German and English.
#include "vltbase/ostream.h"

#include "acad/commandline.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "ge/matrix2d.h"
#include "ge/matrix3d.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "mfc/exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vltBeep.del();
    vlt::host::resetDialogs();
    vlt::host::setDialogEcho(false);
  }
  void TearDown() override {
    vltBeep.del();
    vlt::host::resetDialogs();
    vlt::host::setSetting("LANG", std::nullopt);
  }

  // The text collected so far, without ending the message.
  static std::wstring collected() { return vltBeep.getStr() ? vltBeep.getStr() : L""; }

  vlt::host::CommandLineCapture commandLine;
};

TEST_F(StreamTest, PiecesAreFormattedWithTheirDefaultFormats) {
  struct Case {
    const char* name;
    void (*stream)();
    std::wstring expected;
  };
  const Case cases[] = {
      {"text and int", [] { vltBeep << L"abc" << 42; }, L"abc42"},
      {"narrow text", [] { vltBeep << "Ma\xdf"; }, L"Ma\u00df"},
      {"CString", [] { vltBeep << CString(L"cs"); }, L"cs"},
      {"wchar_t", [] { vltBeep << L'x'; }, L"x"},
      {"short -1", [] { vltBeep << short(-1); }, L"-1"},
      {"long", [] { vltBeep << -123456L; }, L"-123456"},
      {"unsigned int max", [] { vltBeep << 0xFFFFFFFFu; }, L"4294967295"},
      {"unsigned 64-bit 2^32", [] { vltBeep << (std::uint64_t(1) << 32); }, L"4294967296"},
      {"unsigned long long", [] { vltBeep << 18446744073709551615ull; }, L"18446744073709551615"},
      {"double", [] { vltBeep << 2.5; }, L"2.500000"},
      {"float", [] { vltBeep << 0.5f; }, L"0.500000"},
      {"long double", [] { vltBeep << 1.25L; }, L"1.250000"},
      {"point", [] { vltBeep << AcGePoint3d(1, 2, 3); }, L"X: 1.000000 Y: 2.000000 Z: 3.000000"},
      {"vector", [] { vltBeep << AcGeVector3d(0, 0, -1); }, L"X: 0.000000 Y: 0.000000 Z: -1.000000"},
      {"2d point", [] { vltBeep << AcGePoint2d(4, 5); }, L"X: 4.000000 Y: 5.000000"},
      {"2d matrix", [] { vltBeep << AcGeMatrix2d(); },
       L"1.000000 0.000000 Tx: 0.000000\n0.000000 1.000000 Ty: 0.000000\n0.000000 0.000000     1.000000\n"},
      {"3d matrix",
       [] {
         AcGeMatrix3d m;
         m.entry[0][3] = 7;
         vltBeep << m;
       },
       L"1.000000 0.000000 0.000000 Tx: 7.000000\n0.000000 1.000000 0.000000 Ty: 0.000000\n"
       L"0.000000 0.000000 1.000000 Tz: 0.000000\n0.000000 0.000000 0.000000     1.000000\n"},
      {"null text", [] { vltBeep << static_cast<const wchar_t*>(nullptr) << L"z"; }, L"z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vltBeep.del();
    c.stream();
    EXPECT_EQ(collected(), c.expected);
    EXPECT_EQ(vltBeep.len(), c.expected.size());
  }
  EXPECT_TRUE(commandLine.text().empty());

  vltBeep.del();
  int local = 0;
  vltBeep << static_cast<const void*>(&local);
  const std::wstring address = collected();
  EXPECT_EQ(address.substr(0, 2), L"0x");
  EXPECT_EQ(address.size(), 18u);
}

TEST_F(StreamTest, TextPiecesAreCutAt500Characters) {
  vltBeep << std::wstring(600, L'a').c_str();
  EXPECT_EQ(vltBeep.len(), 500u);
  vltBeep << std::string(600, 'b').c_str();
  EXPECT_EQ(vltBeep.len(), 1000u);
}

TEST_F(StreamTest, APendingFormatServesTheNextPieceOnly) {
  vlt_setStreamFormat(vltBeep, L"%.2f") << 3.14159 << 2.5;
  EXPECT_EQ(collected(), L"3.142.500000");
  EXPECT_EQ(vltBeep.format(), nullptr);

  vltBeep.del();
  vlt_setStreamFormat(vltBeep, L"[%s]") << L"abc" << L"d";
  EXPECT_EQ(collected(), L"[abc]d");

  vltBeep.del();
  vlt_setStreamFormat(vltBeep, L"%05d") << 42;
  vlt_setStreamFormat(vltBeep, L"%x") << 255u;
  vlt_setStreamFormat(vltBeep, L"%I64d") << -(1L << 40);
  vlt_setStreamFormat(vltBeep, L"(%.1f|%.1f|%.1f)") << AcGePoint3d(1, 2, 3);
  EXPECT_EQ(collected(), L"00042ff-1099511627776(1.0|2.0|3.0)");

  // A later format replaces one not yet used.
  vltBeep.del();
  vlt_setStreamFormat(vltBeep, L"%.3f");
  vlt_setStreamFormat(vltBeep, L"%.1f") << 1.0;
  EXPECT_EQ(collected(), L"1.0");
}

TEST_F(StreamTest, AFormatThatDoesNotFitThePieceFallsBackToTheDefault) {
  struct Case {
    const wchar_t* format;
    void (*stream)();
    std::wstring expected;
  };
  const Case cases[] = {
      {L"%d", [] { vltBeep << 2.5; }, L"2.500000"},
      {L"%s", [] { vltBeep << 7; }, L"7"},
      {L"%f", [] { vltBeep << L"text"; }, L"text"},
      {L"%s %s", [] { vltBeep << L"one"; }, L"one"},
      {L"%*d", [] { vltBeep << 5; }, L"5"},
      {L"%n%d", [] { vltBeep << 5; }, L"5"},
      {L"%.2f", [] { vltBeep << AcGePoint2d(1, 2); }, L"X: 1.000000 Y: 2.000000"},
      {L"%S", [] { vltBeep << L"wide"; }, L"wide"},
      {L"%Lf", [] { vltBeep << 1.5; }, L"1.500000"},
      {L"%d%", [] { vltBeep << 3; }, L"3"},
      {L"%p", [] { vltBeep << L'c'; }, L"c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.format, c.format + std::wcslen(c.format)));
    vltBeep.del();
    vlt_setStreamFormat(vltBeep, c.format);
    c.stream();
    EXPECT_EQ(collected(), c.expected);
    EXPECT_EQ(vltBeep.format(), nullptr);
  }
}

TEST_F(StreamTest, APieceIsBoundedByTheScratchBuffer) {
  const std::wstring longFormat = std::wstring(600, L'x') + L"%d";
  vlt_setStreamFormat(vltBeep, longFormat.c_str()) << 1;
  EXPECT_EQ(vltBeep.len(), 501u);
  vlt_setStreamFormat(vltBeep, L"%0600d") << 1;
  EXPECT_EQ(vltBeep.len(), 1002u);
}

TEST_F(StreamTest, EndlAndOutPrintTheCollectedTextVerbatim) {
  vltBeep << endl;
  vltBeep << kVltOut;
  ASSERT_EQ(commandLine.writes().size(), 1u);
  EXPECT_EQ(commandLine.writes()[0], L"\n");

  commandLine.clear();
  vltBeep << L"100% of %d and %s" << endl;
  vltBeep << L"no break " << 5 << kVltOut;
  ASSERT_EQ(commandLine.writes().size(), 2u);
  EXPECT_EQ(commandLine.writes()[0], L"100% of %d and %s\n");
  EXPECT_EQ(commandLine.writes()[1], L"no break 5");
  EXPECT_EQ(vltBeep.getStr(), nullptr);
  EXPECT_EQ(vltBeep.len(), 0u);
}

TEST_F(StreamTest, DelForgetsTextAndFormatAndPrintsNothing) {
  vltBeep << L"abc";
  vlt_setStreamFormat(vltBeep, L"%d");
  vltBeep.del();
  EXPECT_EQ(vltBeep.getStr(), nullptr);
  EXPECT_EQ(vltBeep.format(), nullptr);
  EXPECT_EQ(vltBeep.len(), 0u);
  EXPECT_TRUE(commandLine.text().empty());
}

TEST_F(StreamTest, ALevelOnAnEmptyStreamShowsNothing) {
  vltBeep << kVltWarningBox << kVltHint;
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
  EXPECT_TRUE(commandLine.text().empty());
}

TEST_F(StreamTest, ALevelShowsTheFirst660CharactersAndEmptiesTheStream) {
  vltBeep << std::wstring(400, L'a').c_str() << std::wstring(300, L'b').c_str();
  ASSERT_EQ(vltBeep.len(), 700u);
  vltBeep << kVltWarningBox;
  EXPECT_EQ(vltBeep.getStr(), nullptr);
  EXPECT_EQ(vltBeep.len(), 0u);
  const auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  const std::wstring expected = L"+++ WARNING: \n" + std::wstring(400, L'a') + std::wstring(260, L'b');
  EXPECT_EQ(records[0].text, expected);
  EXPECT_TRUE(commandLine.text().empty());
}

TEST_F(StreamTest, TitledMessagesInEnglishAndGerman) {
  struct Case {
    std::uint16_t level;
    const wchar_t* english;
    const wchar_t* german;
    bool box;
  };
  const Case cases[] = {
      {1, L"\n++ HINT: 50% done", L"\n++ HINWEIS: 50% done", false},
      {2, L"\n+++ WARNING: 50% done", L"\n+++ WARNUNG: 50% done", false},
      {3, L"\n++++ ERROR: 50% done", L"\n++++ FEHLER: 50% done", false},
      {11, L"++ HINT: \n50% done", L"++ HINWEIS: \n50% done", true},
      {12, L"+++ WARNING: \n50% done", L"+++ WARNUNG: \n50% done", true},
      {13, L"++++ ERROR: \n50% done", L"++++ FEHLER: \n50% done", true},
  };
  for (const char* lang : {"en", "de"}) {
    vlt::host::setSetting("LANG", std::string(lang));
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << lang << " level " << c.level);
      commandLine.clear();
      vlt::host::resetDialogs();
      // A leading line feed of the message is dropped.
      EXPECT_EQ(vlt_beepDBX(CString(L"\n50% done"), c.level), 0);
      const std::wstring expected = std::string(lang) == "en" ? c.english : c.german;
      if (c.box) {
        const auto records = vlt::host::dialogRecords();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].text, expected);
        EXPECT_EQ(records[0].type & MB_TYPEMASK, MB_OK);
        EXPECT_TRUE(commandLine.text().empty());
      } else {
        EXPECT_EQ(commandLine.text(), expected);
        EXPECT_TRUE(vlt::host::dialogRecords().empty());
      }
    }
  }
}

TEST_F(StreamTest, TheStreamHandsItsLevelToTheTitledOutput) {
  vltBeep << L"Stab " << 12 << kVltWarning;
  EXPECT_EQ(commandLine.text(), L"\n+++ WARNING: Stab 12");
  EXPECT_EQ(vltBeep.getStr(), nullptr);
}

TEST_F(StreamTest, LevelsWithoutATitleAreRefusedAndShowNothing) {
  for (std::uint16_t level : {0, 10, 7, 16, 20}) {
    SCOPED_TRACE(level);
    try {
      vlt_beepDBX(CString(L"text"), level);
      ADD_FAILURE() << "no exception";
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
  EXPECT_TRUE(vlt::host::dialogRecords().empty());
  EXPECT_TRUE(commandLine.text().empty());
}

TEST_F(StreamTest, SevereAndProgramErrorsEndTheOperationAfterTheMessage) {
  for (std::uint16_t level : {4, 5, 14, 15}) {
    SCOPED_TRACE(level);
    commandLine.clear();
    vlt::host::resetDialogs();
    bool aborted = false;
    try {
      vltBeep << L"broken" << static_cast<ErrorLevel>(level);
    } catch (const wchar_t*) {
      aborted = true;
    }
    EXPECT_TRUE(aborted);
    const bool shown = level > 10 ? vlt::host::dialogRecords().size() == 1
                                  : commandLine.text().find(L"broken") != std::wstring::npos;
    EXPECT_TRUE(shown);
    EXPECT_EQ(vltBeep.getStr(), nullptr);
  }
}

}  // namespace
