/*
 * Checks the wide C runtime functions by the platform's rules: a number is read as far as the text
 * allows and clamped to its type, comparison ignores case, and formatting keeps to the given
 * count.
 */
#include "core/wcrt.h"

#include <gtest/gtest.h>

#include <climits>

TEST(WCrt, NumberConversionsReadTheLeadingNumberInTheCLocale) {
  EXPECT_DOUBLE_EQ(_wtof(L"7,5"), 7.0);
  EXPECT_DOUBLE_EQ(_wtof(L"  -2.5e2xyz"), -250.0);
  EXPECT_DOUBLE_EQ(_wtof(L"abc"), 0.0);
  EXPECT_DOUBLE_EQ(_wtof(nullptr), 0.0);
  EXPECT_EQ(_wtoi(L" 12/B"), 12);
  EXPECT_EQ(_wtoi(L"-7"), -7);
  EXPECT_EQ(_wtoi(L"x1"), 0);
  EXPECT_EQ(_wtoi(L"99999999999"), INT_MAX);
  EXPECT_EQ(_wtoi(L"-99999999999"), INT_MIN);
  EXPECT_EQ(_wtol(L"4294967296"), 2147483647L);  // the platform's long is 32-bit
  EXPECT_EQ(_wtoi64(L"4294967296"), 4294967296LL);
  EXPECT_EQ(_wtoi64(L"-9223372036854775808"), LLONG_MIN);
}

TEST(WCrt, CaseInsensitiveComparison) {
  EXPECT_EQ(_wcsicmp(L"Stahl", L"STAHL"), 0);
  // Letters are folded before they are compared; by plain code a (97) would come after B (66).
  EXPECT_LT(_wcsicmp(L"a", L"B"), 0);
  EXPECT_EQ(_wcsnicmp(L"ABCx", L"abcy", 3), 0);
  EXPECT_NE(_wcsnicmp(L"ABCx", L"abcy", 4), 0);
}

TEST(WCrt, PrintfFamilyIsBounded) {
  wchar_t buf[6];
  EXPECT_EQ(swprintf_s(buf, 6, L"%s%d", L"ab", 12), 4);
  EXPECT_STREQ(buf, L"ab12");
  // Six letters and the terminator need seven places. swprintf_s then leaves an empty string,
  // where _snwprintf below keeps the part that fits.
  EXPECT_EQ(swprintf_s(buf, 6, L"%s", L"abcdef"), -1);
  EXPECT_STREQ(buf, L"");
  wchar_t raw[4] = {L'x', L'x', L'x', L'x'};
  EXPECT_EQ(_snwprintf(raw, 3, L"%d", 12345), -1);
  EXPECT_EQ(std::wstring(raw, 4), L"123x");  // cut, no terminator, nothing past count
  EXPECT_EQ(_snwprintf(raw, 3, L"%d", 12), 2);
  EXPECT_STREQ(raw, L"12");
  // Only counts, without a buffer: pi=3.14 has seven characters.
  EXPECT_EQ(_scwprintf(L"%S=%.2f", "pi", 3.14159), 7);
}
