// The handle a DXF text item holds: hexadecimal digits with blanks around
// them, up to a null character; none for other texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "files/dxf_common.h"

namespace {

// A lone zero is a handle but "00" is not, and a line feed does not count as a blank. Sixteen
// digits fill the 64 bits; a seventeenth overflows and is refused. The last row gives its length,
// 5, so that the null and the "ZZ" after it really are in the text.
TEST(DxfHandleText, DigitsWithBlanksAroundThemAndNothingElse) {
  const struct {
    std::wstring text;
    bool taken;
    std::uint64_t handle;
  } rows[] = {
      {L"1F", true, 0x1F},
      {L"  1f", true, 0x1F},
      {L"1F \t\r", true, 0x1F},
      {L"\t 2A \r", true, 0x2A},
      {L"0", true, 0},
      {L" 0 ", true, 0},
      {L"00", false, 0},
      {L"", false, 0},
      {L" \t\r", false, 0},
      {L"1 F", false, 0},
      {L"G1", false, 0},
      {L"\n1F", false, 0},
      {L"FFFFFFFFFFFFFFFF", true, ~std::uint64_t{0}},
      {L"10000000000000000", false, 0},
      {std::wstring(L"1F\0ZZ", 5), true, 0x1F},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.text.begin(), row.text.end()));
    const vlt::host::DxfItem item = vlt::host::DxfItem::makeText(5, row.text);
    // No row expects 7, so a taken text must have set the handle, even when it is zero.
    std::uint64_t handle = 7;
    EXPECT_EQ(vlt::host::dxffile::handleOf(item, handle), row.taken);
    if (row.taken) {
      EXPECT_EQ(handle, row.handle);
    }
  }
  std::uint64_t handle = 7;
  // 31 is 0x1F, a fine handle as text, but an integer item is refused even under group 5.
  EXPECT_FALSE(vlt::host::dxffile::handleOf(vlt::host::DxfItem::makeInteger(5, 31), handle));
}

}  // namespace
