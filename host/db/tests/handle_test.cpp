/*
 * Checks the 64-bit drawing handle in both directions: hexadecimal text to value and back, two
 * 32-bit halves, and the old eight-byte form. Text that is no handle gives 0 instead of an error.
 */
#include "db/dbhandle.h"

#include <gtest/gtest.h>

TEST(Handle, HexTextRoundTripsAndRejectsBadText) {
  struct Case {
    const wchar_t* text;
    Adesk::UInt64 value;
  };
  const Case cases[] = {
      {L"0", 0},
      {L"1F", 0x1F},
      {L"abcdef", 0xABCDEF},
      {L"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFull},
      {L"10000000000000000", 0},  // 17 digits
      {L"12G", 0},
      {L"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AcDbHandle(c.text).value(), c.value) << c.text;
  }
  wchar_t buffer[17];
  ASSERT_TRUE(AcDbHandle(0xFFFFFFFFFFFFFFFFull).getIntoAsciiBuffer(buffer, 17));
  EXPECT_STREQ(buffer, L"FFFFFFFFFFFFFFFF");
  // Sixteen digits and the terminator need 17 characters, so a size of 16 is refused.
  EXPECT_FALSE(AcDbHandle(0xFFFFFFFFFFFFFFFFull).getIntoAsciiBuffer(buffer, 16));
  ASSERT_TRUE(AcDbHandle().getIntoAsciiBuffer(buffer));
  EXPECT_STREQ(buffer, L"0");
}

TEST(Handle, HalvesOrderAndOldForm) {
  AcDbHandle h(0x89ABCDEFu, 0x01234567u);
  EXPECT_EQ(h.value(), 0x0123456789ABCDEFull);
  EXPECT_EQ(h.low(), 0x89ABCDEFu);
  EXPECT_EQ(h.high(), 0x01234567u);
  Adesk::UInt8 bytes[8];
  h.copyToOldType(bytes);
  // The old form holds the highest byte first.
  EXPECT_EQ(bytes[0], 0x01);
  EXPECT_EQ(bytes[7], 0xEF);
  AcDbHandle back;
  back.copyFromOldType(bytes);
  EXPECT_EQ(back, h);
  EXPECT_LT(AcDbHandle(5), AcDbHandle(6));
  AcDbHandle n(0xFFFFFFFFu, 0);
  // The carry has to pass from the low half into the high one.
  ++n;
  EXPECT_EQ(n.high(), 1u);
  EXPECT_EQ(n.low(), 0u);
}
