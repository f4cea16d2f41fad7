// What adding texts allocates (the program counts its allocations): a sum
// is returned as it was made, not copied once more.
#include "db/testing/allocationcount.h"
#include "mfc/cstring.h"

#include <gtest/gtest.h>

namespace {

using vlt::testing::allocationsOf;

TEST(CStringAllocations, ASumIsNotCopiedOnItsWayOut) {
  const CString a(L"a text longer than any small buffer");
  const CString b(L" and a second one as long as that");
  CString sum, withText, withChar, fromText, fromChar;
  // Each sum: its first operand's copy and that copy grown; a third for the
  // copy of the finished sum before.
  EXPECT_EQ(allocationsOf([&] { sum = a + b; }), 2);
  EXPECT_EQ(allocationsOf([&] { withText = a + L" and a text after it"; }), 2);
  EXPECT_EQ(allocationsOf([&] { fromText = L"a text before it, then " + b; }), 2);
  EXPECT_EQ(allocationsOf([&] { withChar = a + L'!'; }), 2);
  EXPECT_EQ(allocationsOf([&] { fromChar = L'>' + b; }), 1);
  EXPECT_EQ(sum, CString(L"a text longer than any small buffer and a second one as long as that"));
  EXPECT_EQ(withText, CString(L"a text longer than any small buffer and a text after it"));
  EXPECT_EQ(fromText, CString(L"a text before it, then  and a second one as long as that"));
  EXPECT_EQ(withChar, CString(L"a text longer than any small buffer!"));
  EXPECT_EQ(fromChar, CString(L"> and a second one as long as that"));
}

}  // namespace
