/*
 * Checks the two steps from a code page name to readable text: the name becomes a number, and the
 * number picks the table that decodes the bytes. Zero stands for a name that gives no supported
 * page.
 */
#include "core/codepage.h"

#include <gtest/gtest.h>

using namespace vlt::host;

// Case does not matter, but the whole name has to fit: ANSI_12520 gives 0 although it begins with
// a valid name.
TEST(CodePage, NamesAsDrawingsGiveThem) {
  const struct {
    const wchar_t* name;
    unsigned number;
  } cases[] = {
      {L"ANSI_1252", 1252}, {L"ansi_1250", 1250}, {L"ANSI_1258", 1258}, {L"ANSI_874", 874},
      {L"DOS850", 850},     {L"dos437", 437},     {L"DOS866", 866},
      // Double-byte pages, unknown pages and names that only look alike.
      {L"ANSI_932", 0},     {L"ANSI_1259", 0},    {L"ANSI_", 0},        {L"ANSI_12520", 0},
      {L"ANSI-1252", 0},    {L"UTF8", 0},         {L"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(codePageFromName(c.name), c.number) << c.name;
}

// One byte means different letters by page, so a row fails if the wrong table is used: 0xFE is
// U+015F in 1254 and U+017E in 1257.
TEST(CodePage, DecodesTheUpperHalfOfEachPage) {
  const struct {
    unsigned page;
    const char* bytes;
    const wchar_t* text;
  } cases[] = {
      {1252, "W\xe4nde \x80", L"W\u00e4nde \u20ac"},
      {1250, "\x8a\xe8\xf8", L"\u0160\u010d\u0159"},
      {1251, "\xc4\xee\xec", L"\u0414\u043e\u043c"},
      {1253, "\xc1\xe2", L"\u0391\u03b2"},
      {1254, "\xf0\xfe", L"\u011f\u015f"},
      {1257, "\xe0\xfe", L"\u0105\u017e"},
      {850, "\x84\x81\xe1", L"\u00e4\u00fc\u00df"},
      {437, "\x84\xb0", L"\u00e4\u2591"},
      {866, "\x80\xe0", L"\u0410\u0440"},
      // ASCII stays as it is in every page.
      {1256, "abc 123", L"abc 123"},
  };
  for (const auto& c : cases) EXPECT_EQ(codePageToWide(c.page, c.bytes), c.text) << c.page;
}

TEST(CodePage, UndefinedBytesAndUnknownPages) {
  // 0xAA is left undefined by Windows-1253.
  EXPECT_EQ(codePageToWide(1253, "a\xaa"), L"a\ufffd");
  // An unknown page reads as Windows-1252.
  EXPECT_FALSE(isKnownCodePage(932));
  // In page 932 this byte would begin a two-byte character; read as Windows-1252 it is a letter by
  // itself.
  EXPECT_EQ(codePageToWide(932, "\xe4"), L"\u00e4");
}
