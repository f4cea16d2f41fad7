// Texts of DXF values decoded: plain ASCII widened as it stands, and a
// caret escape, a \U+ escape or a UTF-8 character found wherever it stands
// in the value (the check looks at eight bytes at a time, then the rest).
#include <gtest/gtest.h>

#include <string>

#include "filers/dxfscan.h"

namespace {

using vlt::host::dxfscan::decodeText;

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

}  // namespace
