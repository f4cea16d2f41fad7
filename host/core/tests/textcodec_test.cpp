/*
 * Checks the conversions between wide text, where one wchar_t holds a whole code point, and the
 * ANSI code page, UTF-16 and UTF-8. Bad input does not stop a conversion: a replacement character
 * takes its place, or the default character when writing ANSI.
 */
#include "core/textcodec.h"

#include <gtest/gtest.h>

using namespace vlt::host;

TEST(TextCodec, AnsiRoundTripsEveryByte) {
  std::string all;
  // Bytes without a character in the code page, such as 0x81, take part too: they need a wide
  // value of their own to come back unchanged.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::wstring wide = ansiToWide(all);
  // Starts as true, so the check below shows that the call clears the flag when nothing was
  // replaced.
  bool used = true;
  EXPECT_EQ(wideToAnsi(wide, '?', &used), all);
  EXPECT_FALSE(used);
}

TEST(TextCodec, AnsiUsesTheCodePageNotLatin1) {
  EXPECT_EQ(ansiToWide("\x80\x8a\x9f\xe4\xdf"), L"\u20ac\u0160\u0178\u00e4\u00df");
  EXPECT_EQ(wideToAnsi(L"\u20ac \u2013 \u00b5"), "\x80 \x96 \xb5");
}

TEST(TextCodec, UnmappableCharsUseTheDefaultChar) {
  bool used = false;
  // U+1F600 is a single wide character here and gives one #, not one for each half of a surrogate
  // pair.
  EXPECT_EQ(wideToAnsi(L"a\u03a9b\U0001F600", '#', &used), "a#b#");
  EXPECT_TRUE(used);
  // A C1 control that has no glyph in the code page does not map back from
  // the glyph it shares a byte with.
  EXPECT_EQ(wideToAnsi(L"\u0080", '?', &used), "?");
  EXPECT_TRUE(used);
}

TEST(TextCodec, Utf16UsesSurrogatePairsAndLittleEndianBytes) {
  const std::wstring text = L"A\u00e9\U0001F600";
  EXPECT_EQ(wideToUtf16(text), (std::u16string{u'A', 0x00E9, 0xD83D, 0xDE00}));
  const std::string bytes = wideToUtf16LeBytes(text);
  // The length is given because the literal holds null bytes. U+1F600 becomes D83D DE00, each unit
  // with its low byte first.
  EXPECT_EQ(bytes, std::string("A\0\xe9\0\x3d\xd8\x00\xde", 8));
  EXPECT_EQ(utf16LeBytesToWide(bytes), text);
  EXPECT_EQ(utf16LeBytesToWide(bytes + "x"), text);  // odd byte dropped
}

TEST(TextCodec, Utf16LoneSurrogatesDecodeToReplacement) {
  EXPECT_EQ(utf16ToWide(std::u16string{u'a', 0xD800, u'b'}), L"a\ufffdb");
  // A low half before a high half makes no pair, so each is replaced by itself.
  EXPECT_EQ(utf16ToWide(std::u16string{0xDC00, 0xD83D}), L"\ufffd\ufffd");
  EXPECT_EQ(wideToUtf16(std::wstring(1, static_cast<wchar_t>(0x110000))), u"\ufffd");
}

TEST(TextCodec, Utf8RoundTripsAndRejectsMalformedInput) {
  const std::wstring text = L"x\u00e4\u20ac\U0001F600";
  EXPECT_EQ(wideToUtf8(text), "x\xc3\xa4\xe2\x82\xac\xf0\x9f\x98\x80");
  EXPECT_EQ(utf8ToWide(wideToUtf8(text)), text);
  // The replacement counts bytes, not sequences: the cut-off E2 82 gives two characters and F4 90
  // 80 80 gives four.
  struct Case {
    const char* in;
    const wchar_t* out;
  } bad[] = {
      {"\xc0\xaf", L"\ufffd\ufffd"},      // overlong
      {"a\xe2\x82", L"a\ufffd\ufffd"},    // truncated
      {"\xed\xa0\x80", L"\ufffd\ufffd\ufffd"},  // surrogate
      {"\xf4\x90\x80\x80", L"\ufffd\ufffd\ufffd\ufffd"},  // above U+10FFFF
      {"\xff", L"\ufffd"},
  };
  for (const auto& c : bad) EXPECT_EQ(utf8ToWide(c.in), c.out) << c.in;
}
