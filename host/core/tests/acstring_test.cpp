/*
 * Checks that text given as wide characters, narrow code page bytes or UTF-8 ends up as the same
 * string, and that searching, cutting, comparing and formatting treat it alike. The tests build
 * their own strings and share no state.
 */
#include "core/acstring.h"

#include "core/wformat.h"

#include <gtest/gtest.h>

#include <set>

TEST(AcString, NarrowAndWideConstruction) {
  const AcString wide(L"Ma\u00dfe \u20ac");
  const AcString narrow("Ma\xdf" "e \x80");
  EXPECT_EQ(wide, narrow);
  EXPECT_STREQ(wide.kszPtr(), "Ma\xdf" "e \x80");
  EXPECT_STREQ(AcString("Ma\xc3\x9f" "e", AcString::Utf8).kwszPtr(), L"Ma\u00dfe");
  // Omega has no byte in the narrow code page, so the narrow form holds a question mark in its
  // place.
  EXPECT_STREQ(AcString(L"\u03a9").kszPtr(), "?");
  EXPECT_TRUE(AcString(static_cast<const char*>(nullptr)).isEmpty());
  EXPECT_TRUE(AcString(static_cast<const ACHAR*>(nullptr)).isEmpty());
  EXPECT_EQ(AcString(L"abc").length(), 3u);
}

TEST(AcString, QueriesUsedByCallers) {
  const AcString id(L"vlt.beam");
  EXPECT_TRUE(id.isAscii());
  EXPECT_FALSE(AcString(L"\u00e4").isAscii());
  EXPECT_FALSE(id.isEmpty());
  EXPECT_EQ(id.find(L'.'), 3);
  EXPECT_EQ(id.find(AcString(L"beam")), 4);
  EXPECT_EQ(id.find(L'x'), -1);
  EXPECT_EQ(id.substr(4), AcString(L"beam"));
  EXPECT_EQ(id.substr(0, 3), AcString(L"vlt"));
  // A start past the end gives an empty string and not an error; getAt answers such an index with
  // a null character.
  EXPECT_EQ(id.substr(99), AcString());
  EXPECT_EQ(id.substrRev(2), AcString(L"am"));
  EXPECT_EQ(AcString(L"  x \t").trim(), AcString(L"x"));
  EXPECT_EQ(AcString(L"\u00e4b").makeUpper(), AcString(L"\u00c4B"));
  EXPECT_EQ(AcString(L"ABC").compareNoCase(AcString(L"abc")), 0);
  EXPECT_EQ(id.getAt(99), L'\0');
}

TEST(AcString, OrderedByCodeUnitsAndFormattable) {
  std::set<AcString> names{AcString(L"b"), AcString(L"B"), AcString(L"a")};
  std::wstring joined;
  for (const auto& n : names) joined += n.kwszPtr();
  // The order is B (66), a (97), b (98); sorting by the rules of a language would put the two
  // forms of b together.
  EXPECT_EQ(joined, L"Bab");
  EXPECT_EQ(vlt::host::format(L"<%s>", AcString(L"x") + AcString(L"y")), L"<xy>");
}
