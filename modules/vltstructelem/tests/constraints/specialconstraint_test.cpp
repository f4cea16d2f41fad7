/*
 * Checks how constraint values turn into support-condition masks, point codes and line codes, and
 * how the codes turn back. One table drives the values with a full set of results, and the further
 * tests take codes that do not come back as the value they came from and values outside the table.
 * An AssertRecorder lives around the conversions whose reports matter, so that a test can demand
 * either silence or a given message.
 */
#include "vltstructelem/constraints/specialconstraint.h"

#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::SE::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;

// A zero in sln means that the value has no line code. Values 1 to 6 take 128 shifted left by
// value - 1, so 3 gives 512, and 500 to 505 take 1 shifted left by value - 500, so 502 gives 4.
struct Row {
  int value;
  unsigned int mask;
  int spt;
  int sln;
  bool custom;
};

// Every value with its support-condition bits and its codes.
const std::vector<Row> kTable = {
    {1, 0x1, 1, 128, false},       {2, 0x2, 2, 256, false},     {3, 0x4, 3, 512, false},
    {4, 0x8, 4, 1024, false},      {5, 0x10, 5, 2048, false},   {6, 0x20, 6, 4096, false},
    {8, 0x1, 8, 0, true},          {9, 0x2, 9, 0, true},        {10, 0x4, 10, 0, true},
    {11, 0x80, 11, 0, true},       {12, 0x300, 12, 0, true},    {13, 0x400, 13, 0, true},
    {14, 0x1800, 14, 0, true},     {15, 0x7, 15, 0, true},      {16, 0x6, 16, 0, true},
    {17, 0x5, 17, 0, true},        {18, 0x3, 18, 0, true},      {19, 0x38, 19, 0, true},
    {20, 0x1807, 20, 0, true},     {21, 0x407, 21, 0, true},    {22, 0x9, 22, 0, true},
    {23, 0x12, 23, 0, true},       {24, 0x24, 24, 0, true},     {25, 0x3F, 25, 0, true},
    {26, 0xE, 26, 0, true},        {27, 0x15, 27, 0, true},     {28, 0x23, 28, 0, true},
    {500, 0x1, 1, 1, true},        {501, 0x2, 2, 2, true},      {502, 0x4, 3, 4, true},
    {503, 0x8, 4, 8, true},        {504, 0x10, 5, 16, true},    {505, 0x20, 6, 32, true},
};

TEST(SpecialConstraints, EveryValueConvertsAsTheTableSays) {
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.value);
    const auto c = static_cast<SpecialConstraint>(row.value);
    AssertRecorder asserts;
    EXPECT_EQ(sptSpecialConstraintToStandardConstraint(c), row.mask);
    EXPECT_EQ(toADB_SPT(c), row.spt);
    EXPECT_EQ(toADB_SLN(c), row.sln);
    EXPECT_EQ(isCustomDirectionAllowed(c), row.custom);
    // Values 8 to 28 share the line code 0, which reads back as SC_NONE, so only a code other than
    // 0 can be traced to its value.
    if (row.sln != 0) {
      EXPECT_EQ(fromADB_SLN(row.sln), c);
    }
    EXPECT_TRUE(asserts.empty());
  }
}

TEST(SpecialConstraints, PointCodesOneToSixReadBackAsTheDoubledLetters) {
  EXPECT_EQ(toADB_SPT(SC_MXX), 4);
  EXPECT_EQ(fromADB_SPT(4), SC_MXX);
  EXPECT_EQ(toADB_SPT(SC_MX), 4);  // so 4 turns into 503 and back
  EXPECT_EQ(toADB_SPT(static_cast<SpecialConstraint>(20)), 20);
  EXPECT_EQ(fromADB_SPT(20), 20);
  EXPECT_EQ(fromADB_SPT(0), SC_NONE);
  EXPECT_EQ(fromADB_SPT(7), 7);
  EXPECT_EQ(fromADB_SPT(-3), -3);
  // Code 1 reads back as 500 and code 6 as 505.
  for (int code = 1; code <= 6; ++code) EXPECT_EQ(fromADB_SPT(code), 499 + code);
}

TEST(SpecialConstraints, LineCodesAndTheirReports) {
  EXPECT_EQ(toADB_SLN(SC_PZ), 512);
  EXPECT_EQ(fromADB_SLN(512), SC_PZ);
  EXPECT_EQ(toADB_SLN(SC_PZZ), 4);
  EXPECT_EQ(fromADB_SLN(4), SC_PZZ);
  {
    AssertRecorder asserts;
    EXPECT_EQ(toADB_SLN(static_cast<SpecialConstraint>(15)), 0);
    EXPECT_EQ(toADB_SLN(static_cast<SpecialConstraint>(7)), 0);
    EXPECT_EQ(fromADB_SLN(0), SC_NONE);
    EXPECT_TRUE(asserts.empty());
  }
  AssertRecorder asserts;
  EXPECT_EQ(toADB_SLN(SC_NONE), 0);
  ASSERT_EQ(asserts.count("c"), 1u);
  EXPECT_EQ(asserts.last().message(), "unhandled type");
  EXPECT_EQ(fromADB_SLN(3), SC_NONE);  // two bits
  ASSERT_EQ(asserts.count("false"), 1u);
  EXPECT_EQ(asserts.last().message(), "unknown constraint");
  // 8192 is a single bit, but one above 4096, the highest line code in the table.
  EXPECT_EQ(fromADB_SLN(8192), SC_NONE);
  EXPECT_EQ(asserts.count("false"), 2u);
}

TEST(SpecialConstraints, CustomDirectionsAndMasksOutsideTheTable) {
  EXPECT_FALSE(isCustomDirectionAllowed(SC_NONE));
  EXPECT_FALSE(isCustomDirectionAllowed(SC_MZ));
  EXPECT_FALSE(isCustomDirectionAllowed(static_cast<SpecialConstraint>(7)));
  EXPECT_TRUE(isCustomDirectionAllowed(static_cast<SpecialConstraint>(8)));
  EXPECT_TRUE(isCustomDirectionAllowed(SC_PXX));
  EXPECT_TRUE(isCustomDirectionAllowed(static_cast<SpecialConstraint>(-1)));
  EXPECT_TRUE(isCustomDirectionAllowed(static_cast<SpecialConstraint>(1000)));

  AssertRecorder asserts;
  // These values lie around the table's ranges or in its gap at 7, and each gives an empty mask
  // and one report.
  for (int value : {0, 7, 29, 499, 506, -1}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(sptSpecialConstraintToStandardConstraint(static_cast<SpecialConstraint>(value)), 0u);
  }
  EXPECT_EQ(asserts.count("0"), 6u);
}

}  // namespace
}  // namespace vlt::SE::test
