/*
 * Checks the text helpers behind messages: joining number sets, filling placeholders, replacing
 * text and widening it. The placeholder cases rest on the replacement rules tested after them,
 * above all that inserted text is not searched again.
 */
#include "vltstructelem/texts/messageformat.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vlt::be::test {
namespace {

TEST(MessageTexts, JoinListsTheNumbersInAscendingOrder) {
  EXPECT_EQ(join(std::set<unsigned int>{3, 1, 2}, std::string(",")), "1,2,3");
  EXPECT_EQ(join(std::set<unsigned int>{}, std::string(",")), "");
  EXPECT_EQ(join(std::set<unsigned int>{7}, std::string(", ")), "7");
  // 4294967295 is the largest 32-bit unsigned value; a signed conversion would print -1.
  EXPECT_EQ(join(std::set<unsigned int>{12, 4294967295u}, std::wstring(L", ")), L"12, 4294967295");
  EXPECT_EQ(join(std::set<unsigned int>{}, std::wstring(L", ")), L"");
}

TEST(MessageTexts, ArgumentsReplaceEveryPlaceholder) {
  EXPECT_EQ(MessageFormat("Load on Structural Area %1").arg("%1", 12).text(), "Load on Structural Area 12");
  MessageFormat twice("%1 and %1 of %2");
  twice.arg("%1", 2.5).arg("%2", std::string("LC"));
  EXPECT_EQ(twice.text(), "2.5 and 2.5 of LC");
  // Filling in arguments leaves the template readable: text() has the values, message() still the
  // placeholders.
  EXPECT_EQ(twice.message(), "%1 and %1 of %2");
  EXPECT_EQ(MessageFormat("no placeholder").arg("%1", 3).text(), "no placeholder");
  // A value holding the placeholder is not expanded again.
  EXPECT_EQ(MessageFormat("%1").arg("%1", "%1%1").arg("%2", 1).text(), "%1%1");
}

TEST(MessageTexts, ReplaceAllSearchesOnAfterTheReplacement) {
  // Each of the three letters is replaced once, giving six. Searching the inserted text again
  // would never end.
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replaceAll("abcabc", "bc", ""), "aa");
  EXPECT_EQ(replaceAll("", "x", "y"), "");
  // An empty search text leaves the text alone (and ends).
  EXPECT_EQ(replaceAll("text", "", "y"), "text");
  // An empty placeholder matches nothing, so the value 5 is dropped.
  EXPECT_EQ(MessageFormat("Area %1").arg("", 5).text(), "Area %1");
}

TEST(MessageTexts, WidenKeepsEveryCharacter) {
  EXPECT_EQ(widen("Load 12, LC 3"), L"Load 12, LC 3");
  EXPECT_EQ(widen(""), L"");
  // The explicit length 3 carries the embedded null through; a plain literal would stop after "a".
  EXPECT_EQ(widen(std::string("a\0b", 3)), std::wstring(L"a\0b", 3));
}

}  // namespace
}  // namespace vlt::be::test
