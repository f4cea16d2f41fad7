// Texts of DXF values decoded: plain ASCII widened as it stands, and a
// caret escape, a \U+ escape or a UTF-8 character found wherever it stands
// in the value (the check looks at eight bytes at a time, then the rest);
// plain reals read where they stand as the general parser reads them.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "filers/dxfscan.h"

namespace {

using vlt::host::dxfscan::decodeText;
using vlt::host::dxfscan::parseReal;
using vlt::host::dxfscan::readReal;

TEST(DxfScanText, EscapesAndWideCharactersAreFoundAtEveryPlace) {
  struct Special {
    std::string bytes;
    std::wstring decoded;
  };
  const Special specials[] = {
      {"^J", L"\n"},
      {"^ ", L"^"},
      {"\\U+00E4", L"\u00e4"},
      {"\xC3\xA4", L"\u00e4"},
  };
  for (std::size_t length = 0; length <= 19; ++length) {
    std::string plain;
    for (std::size_t i = 0; i < length; ++i) plain += static_cast<char>('a' + i % 26);
    std::wstring out = L"old";
    decodeText(plain, 0, out);
    EXPECT_EQ(out, std::wstring(plain.begin(), plain.end())) << length;
    for (const Special& special : specials) {
      for (std::size_t at = 0; at <= length; ++at) {
        const std::string bytes = plain.substr(0, at) + special.bytes + plain.substr(at);
        const std::wstring expected =
            std::wstring(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(at)) + special.decoded +
            std::wstring(plain.begin() + static_cast<std::ptrdiff_t>(at), plain.end());
        decodeText(bytes, 0, out);
        EXPECT_EQ(out, expected) << "\"" << bytes << "\"";
      }
    }
  }
}

// The plain reals, read where they stand, against the general parser: the
// same answer and the same bits.
std::uint64_t bitsOf(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The answer and the value's bits of both readers, for the text and each
// of its beginnings.
void expectSame(const std::string& text) {
  for (std::size_t n = 0; n <= text.size(); ++n) {
    const std::string_view s(text.data(), n);
    double plain = 0.25, general = 0.25;
    const bool plainTakes = readReal(s, plain);
    const bool generalTakes = parseReal(s, general);
    ASSERT_EQ(plainTakes, generalTakes) << "\"" << s << "\"";
    if (plainTakes) {
      ASSERT_EQ(bitsOf(plain), bitsOf(general)) << "\"" << s << "\"";
    }
  }
}

TEST(DxfScanReals, PlainFormsAndTheirNeighboursReadAsTheGeneralParserReadsThem) {
  const std::vector<std::string> cases = {
      "0", "0.0", "-0.0", "-0", "30.0", "-0.3", ".5", "5.", "-.5", "-5.", "00012.50", "0.000000000000001",
      "123456789012345", "-123456789012345", "12345678.9012345", "999999999999999.", "0.123456789012345",
      // Past the plain form: too many digits, an exponent, a second point,
      // signs and blanks, a decimal comma, nothing at all.
      "1234567890123456", "0.1234567890123456", "9007199254740993", "1e5", "1.5e-3", "1.5.", "..5", "+1", "- 1",
      " 1", "1 ", "1\t", "", "-", ".", "-.", "1,5", "1-", "--1", "0x10", "inf", "nan", "1.7976931348623157e308"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    expectSame(text);
  }
}

TEST(DxfScanReals, RandomPlainRealsReadAsTheirCorrectlyRoundedValues) {
  std::mt19937_64 random(132);
  for (int round = 0; round < 20000; ++round) {
    std::string text = random() % 3 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 17);
    const int point = static_cast<int>(random() % (digits + 2)) - 1;  // -1: none
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (point == digits) text += '.';
    SCOPED_TRACE(text);
    expectSame(text);
    double plain = 0.0, exact = 0.0;
    if (!readReal(text, plain)) continue;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), exact);
    ASSERT_EQ(result.ptr, text.data() + text.size());
    ASSERT_EQ(bitsOf(plain), bitsOf(exact));
  }
}

}  // namespace
