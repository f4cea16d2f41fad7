/*
 * Checks the wording of support condition masks, which must be the same for points and lines, and
 * the comma helper for building such lists.
 */
#include "vltstructelem/texts/supportconditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::be::test {
namespace {

// Text order is not bit order: 0x0040 is MB, yet MB ends the full list, after names held in higher
// bits.
TEST(SupportConditionTexts, ListTheSetBitsInTheirOwnOrder) {
  struct Case {
    unsigned int flags;
    std::wstring text;
  };
  const std::vector<Case> cases = {
      {0, L"none"},
      {0x2000, L"none"},  // outside the mask
      {0x0381, L"PX, PY, PZ, PXX"},
      {0x0040, L"MB"},
      {0x1FFF, L"PX, PY, PZ, PXX, PYY, PZZ, MX, MY, MZ, MXX, MYY, MZZ, MB"},
      {0xFFFFE000u | SPT_IBC_MZZ | SPT_IBC_MX, L"MX, MZZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(SPT_IBC_toString(c.flags), c.text);
    EXPECT_EQ(SLN_IBC_toString(c.flags), c.text);
  }
  // The fallback replaces "none" only when no known bit is set.
  EXPECT_EQ(SPT_IBC_toString(0x2000, L"-"), L"-");
  EXPECT_EQ(SPT_IBC_toString(SPT_IBC_PY, L"-"), L"PY");
}

TEST(SupportConditionTexts, AppendWithCommaSeparatesOnlyBetweenItems) {
  std::wstring text;
  appendWithComma(text, L"PX");
  EXPECT_EQ(text, L"PX");
  appendWithComma(text, L"MY");
  EXPECT_EQ(text, L"PX, MY");
}

}  // namespace
}  // namespace vlt::be::test
