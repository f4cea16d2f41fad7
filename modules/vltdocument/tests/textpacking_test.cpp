// Text packed into the 32-bit words of analysis-database records.
#include "vltdocument/textpacking.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using vlt::adb::charsToWords;
using vlt::adb::wordsToChars;

namespace {

// The vector is one word longer than the count passed on. Every comparison includes that last
// word, so a write past the end shows as a changed 0xDEADBEEF.
std::vector<std::uint32_t> pack(const char* text, int words) {
  std::vector<std::uint32_t> out(words + 1, 0xDEADBEEF);  // one guard word
  charsToWords(out.data(), words, text);
  return out;
}

TEST(TextPacking, CharactersGoLowestByteFirstWithBlanksAfter) {
  // a, b and c are 0x61, 0x62 and 0x63, a blank is 0x20; the first character lands in the lowest
  // byte.
  EXPECT_EQ(pack("abc", 2), (std::vector<std::uint32_t>{0x20636261, 0x20202020, 0xDEADBEEF}));
  EXPECT_EQ(pack("abcdefgh", 2), (std::vector<std::uint32_t>{0x64636261, 0x68676665, 0xDEADBEEF}));
  EXPECT_EQ(pack("abcdefghij", 2), (std::vector<std::uint32_t>{0x64636261, 0x68676665, 0xDEADBEEF}))
      << "cut after the last word";
  EXPECT_EQ(pack("abcdef", 1), (std::vector<std::uint32_t>{0x64636261, 0xDEADBEEF}));
  EXPECT_EQ(pack("", 1), (std::vector<std::uint32_t>{0x20202020, 0xDEADBEEF}));
  EXPECT_EQ(pack("abc", 0), (std::vector<std::uint32_t>{0xDEADBEEF})) << "no word, nothing written";
  // Taken as a signed char, 0xE4 would extend to 0xFFFFFFE4 and spoil the three bytes above it.
  EXPECT_EQ(pack("\xE4", 1), (std::vector<std::uint32_t>{0x202020E4, 0xDEADBEEF})) << "bytes taken unsigned";
}

// The result is the index of the last character kept, so an empty text gives -1.
TEST(TextPacking, UnpackingEndsTheTextAndCutsTrailingBlanks) {
  struct Case {
    std::vector<std::uint32_t> words;
    const char* text;
    int last;
  };
  const Case cases[] = {
      {{0x20636261, 0x20202020}, "abc", 2},
      {{0x20202020, 0x20202020}, "", -1},
      {{0x00636261, 0x20206665}, "abc", 2},  // a NUL ends the text before the blanks are cut
      {{0x61202020}, "   a", 3},
      {{}, "", -1},
  };
  for (const Case& c : cases) {
    char buffer[32];
    // Filled with x so that a missing end of text shows up in the string comparison.
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(wordsToChars(c.words.data(), static_cast<int>(c.words.size()), buffer), c.last) << c.text;
    EXPECT_STREQ(buffer, c.text);
  }
  std::vector<std::uint32_t> words = pack("round trip", 4);
  // Four words of four characters plus the terminating NUL.
  char buffer[17];
  EXPECT_EQ(wordsToChars(words.data(), 4, buffer), 9);
  EXPECT_STREQ(buffer, "round trip");
}

}  // namespace
