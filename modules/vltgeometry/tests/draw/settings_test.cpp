// The visualisation settings: construction through the owner's defaults,
// sizes and their scaling, switches, the packed colour, assignment and the
// bounds of every table.
#include <gtest/gtest.h>

#include "vlt_assert/recorder.h"
#include "vltgeometry/settings.h"

#include <stdexcept>

namespace {

using vlt::ColourRGBA;
using vlt::settings::Settings;

Settings withDefaults() {
  return Settings([](Settings& s, std::uint32_t version, bool reset) {
    EXPECT_EQ(version, 15u);
    EXPECT_TRUE(reset);
    s.setColour(3, vlt::Colours::Red);
    s.setSize(7, 2.5);
    s.setSwitch(9, 1);
  });
}

TEST(Settings, DefaultsComeFromTheOwner) {
  const Settings s = withDefaults();
  EXPECT_EQ(s.getVersion(), 15u);
  EXPECT_EQ(s.getColour(3), vlt::Colours::Red);
  EXPECT_EQ(s.getColour(4), vlt::Colours::White);
  EXPECT_DOUBLE_EQ(s.getSize(7), 2.5);
  EXPECT_DOUBLE_EQ(s.getSize(8), 1.0);
  EXPECT_EQ(s.getRawSize(8).flags, 0u);
  EXPECT_TRUE(s.isOn(9));
  EXPECT_TRUE(s.isOff(10));
  // The last index is 299, so a table holds 300 entries and the three add up to 3 * 300 = 900.
  EXPECT_EQ(Settings::maxSwitchIndex(), 299u);
  EXPECT_EQ(Settings::numColours() + Settings::numSizes() + Settings::numSwitches(), 900u);
}

TEST(Settings, SwitchesAreOnlyOnAtOne) {
  Settings s = withDefaults();
  // A switch holds a number, not a bool: 2 counts neither as on nor as off, so !isOn() cannot
  // stand in for isOff().
  s.setSwitch(5, 2);
  EXPECT_FALSE(s.isOn(5));
  EXPECT_FALSE(s.isOff(5));
  s.setSwitchRange(20, 22, 1);
  EXPECT_TRUE(s.isOn(20) && s.isOn(21) && s.isOn(22));
  EXPECT_TRUE(s.isOff(23));
  vlt::smartassert::testing::AssertRecorder asserts;
  s.setSwitchRange(30, 25, 1);
  EXPECT_EQ(asserts.count("from <= to"), 1u);
  EXPECT_TRUE(s.isOff(25) && s.isOff(30));
}

TEST(Settings, ScalingStartsFromTheRawSizesAndKeepsAbsoluteOnes) {
  Settings s = withDefaults();
  s.setSizeFlags(1, vlt::settings::size::kAbsolute);
  s.scaleBy(10);
  EXPECT_DOUBLE_EQ(s.getSize(0), 10.0);
  EXPECT_DOUBLE_EQ(s.getSize(1), 1.0);
  EXPECT_DOUBLE_EQ(s.getSize(7), 25.0);
  // Each scaling starts from the raw size, 1.0 * 10, not from the effective size of the last one,
  // which would give 100.
  s.scaleBy(10);
  EXPECT_DOUBLE_EQ(s.getSize(0), 10.0) << "no accumulation";
  s.setSize(5, 2.0);
  EXPECT_DOUBLE_EQ(s.getSize(5), 2.0) << "until the next scaling";
  s.scaleBy(0);
  EXPECT_DOUBLE_EQ(s.getSize(5), 0.0);
  EXPECT_DOUBLE_EQ(s.getSize(1), 1.0);
  s.setSize(6, vlt::settings::size{vlt::settings::size::kAbsolute, 4.0});
  s.scaleBy(3);
  EXPECT_DOUBLE_EQ(s.getSize(6), 4.0);
  // Flags alone change the effective size at the next scaling only.
  s.setSizeFlags(6, 0);
  EXPECT_DOUBLE_EQ(s.getSize(6), 4.0);
  // With the absolute flag gone the raw 4.0 is scaled at last: 4.0 * 3 = 12.
  s.scaleBy(3);
  EXPECT_DOUBLE_EQ(s.getSize(6), 12.0);
}

TEST(Settings, ColoursPackHighestFirst) {
  // Red lands in the top byte and alpha in the lowest; 0.5 * 255 = 127.5 is cut to 127, 0x7F, not
  // rounded up.
  EXPECT_EQ(Settings::from(ColourRGBA(1, 0.5, 0, 1)), 0xFF7F00FFu);
  EXPECT_EQ(Settings::from(vlt::Colours::Purple), 0xA020F0FFu);
}

TEST(Settings, AssignmentCopiesTheTablesAndKeepsTheVersion) {
  Settings a = withDefaults();
  Settings b([](Settings& s, std::uint32_t, bool) { s.setSwitch(1, 1); });
  a.setSwitch(2, 1);
  b = a;
  EXPECT_TRUE(b.isOn(2));
  // Switch 1 was on through b's own callback; finding it off shows that the table is replaced, not
  // merged.
  EXPECT_TRUE(b.isOff(1));
  EXPECT_EQ(b.getColour(3), vlt::Colours::Red);
  Settings& same = b;
  b = same;
  EXPECT_TRUE(b.isOn(2));
}

TEST(Settings, IndicesBeyondTheTablesAreReportedAndThrow) {
  Settings s = withDefaults();
  vlt::smartassert::testing::AssertRecorder asserts;
  EXPECT_THROW(s.getColour(300), std::out_of_range);
  EXPECT_EQ(asserts.count("idx < CI_LAST"), 1u);
  EXPECT_THROW(s.setSize(300, 1.0), std::out_of_range);
  EXPECT_EQ(asserts.count("idx < SI_LAST"), 1u);
  EXPECT_THROW(s.getSwitch(301), std::out_of_range);
  EXPECT_EQ(asserts.count("idx < SW_LAST"), 1u);
  try {
    s.setColour(400, vlt::Colours::Blue);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "array<>: index out of range");
  }
  // A range running past the end sets what lies below it first.
  EXPECT_THROW(s.setSwitchRange(298, 300, 1), std::out_of_range);
  // 300 is one past the last index; the report about it does not stop the writes to 298 and 299.
  EXPECT_EQ(asserts.count("to < SW_LAST"), 1u);
  EXPECT_TRUE(s.isOn(298));
  EXPECT_TRUE(s.isOn(299));
}

}  // namespace
