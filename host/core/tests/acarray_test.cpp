/*
 * Checks AcArray: growth, editing, searching, bounds and value semantics. The editing operations
 * run from a table, each on a fresh array, and are compared through a text form of the contents.
 * Indexes out of range behave in two ways: editing calls ignore them, while element access throws.
 */
#include "core/acarray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

AcArray<int> make(std::initializer_list<int> v) { return AcArray<int>(v); }

// Puts a comma after every element, the last included, so an empty array gives an empty text.
std::string text(const AcArray<int>& a) {
  std::string s;
  for (int v : a) s += std::to_string(v) + ",";
  return s;
}

TEST(AcArray, AppendReturnsIndexAndGrowsByGrowLength) {
  AcArray<int> a;
  // A default array has a grow length of 8 but reserves nothing before the first append.
  EXPECT_EQ(a.growLength(), 8);
  EXPECT_EQ(a.physicalLength(), 0);
  EXPECT_EQ(a.append(5), 0);
  EXPECT_EQ(a.append(6), 1);
  EXPECT_EQ(a.length(), 2);
  // Only a lower bound is tested, which leaves the exact growth open.
  EXPECT_GE(a.physicalLength(), 8);
  // Ten appends with a grow length of 3 pass the reserved size more than once, so the last check
  // also shows that the elements survive growing.
  AcArray<int> b(0, 3);
  for (int i = 0; i < 10; ++i) b.append(i);
  EXPECT_EQ(b.length(), 10);
  EXPECT_GE(b.physicalLength(), 10);
  EXPECT_EQ(b.at(9), 9);
}

TEST(AcArray, EditingTable) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*edit)(AcArray<int>&);
    const char* expected;
  };
  // Two rows take their source from the array being edited, insertAt(0, a[2]) and append(a): the
  // value must be the one from before the edit. Growing the logical length fills with zeros, and
  // shrinking the physical length below the logical one cuts elements off.
  const Case cases[] = {
      {"insert front", [](AcArray<int>& a) { a.insertAt(0, 9); }, "9,1,2,3,"},
      {"insert at end appends", [](AcArray<int>& a) { a.insertAt(3, 9); }, "1,2,3,9,"},
      {"insert past end ignored", [](AcArray<int>& a) { a.insertAt(7, 9); }, "1,2,3,"},
      {"insert own element", [](AcArray<int>& a) { a.insertAt(0, a[2]); }, "3,1,2,3,"},
      {"remove middle", [](AcArray<int>& a) { a.removeAt(1); }, "1,3,"},
      {"remove bad index ignored", [](AcArray<int>& a) { a.removeAt(-1).removeAt(3); }, "1,2,3,"},
      {"remove first/last", [](AcArray<int>& a) { a.removeFirst().removeLast(); }, "2,"},
      {"remove value", [](AcArray<int>& a) { EXPECT_TRUE(a.remove(2)); EXPECT_FALSE(a.remove(7)); }, "1,3,"},
      {"remove sub array", [](AcArray<int>& a) { a.removeSubArray(0, 1); }, "3,"},
      {"remove all", [](AcArray<int>& a) { a.removeAll(); }, ""},
      {"reverse", [](AcArray<int>& a) { a.reverse(); }, "3,2,1,"},
      {"swap", [](AcArray<int>& a) { a.swap(0, 2); }, "3,2,1,"},
      {"grow logical length", [](AcArray<int>& a) { a.setLogicalLength(5); }, "1,2,3,0,0,"},
      {"shrink logical length", [](AcArray<int>& a) { a.setLogicalLength(1); }, "1,"},
      {"shrink physical length", [](AcArray<int>& a) { a.setPhysicalLength(2); }, "1,2,"},
      {"append self", [](AcArray<int>& a) { a.append(a); }, "1,2,3,1,2,3,"},
      {"set all", [](AcArray<int>& a) { a.setAll(4); }, "4,4,4,"},
      {"set at", [](AcArray<int>& a) { a.setAt(1, 8).setAt(5, 8); }, "1,8,3,"},
  };
  for (const auto& c : cases) {
    // Built anew for each row, so no edit can affect the next one.
    AcArray<int> a = make({1, 2, 3});
    c.edit(a);
    EXPECT_EQ(text(a), c.expected) << c.what;
  }
}

TEST(AcArray, SearchFromAStartIndex) {
  const AcArray<int> a = make({4, 5, 4, 6});
  int i = -1;
  EXPECT_TRUE(a.find(4, i));
  EXPECT_EQ(i, 0);
  // The third argument is the first index looked at: starting from 1 skips the 4 at index 0 and
  // finds the one at index 2.
  EXPECT_TRUE(a.find(4, i, 1));
  EXPECT_EQ(i, 2);
  EXPECT_FALSE(a.find(7, i));
  EXPECT_EQ(i, 2);  // untouched on failure
  EXPECT_TRUE(a.contains(6));
  // The 5 stands at index 1, before the start.
  EXPECT_FALSE(a.contains(5, 2));
  EXPECT_EQ(a.findFrom(6, 0), 3);
  EXPECT_EQ(a.find(9), -1);
}

TEST(AcArray, OutOfRangeAccessThrowsInsteadOfTouchingMemory) {
  AcArray<int> a = make({1});
  // Index 1 equals the length, the first one out of range.
  EXPECT_THROW(a[1], std::out_of_range);
  EXPECT_THROW(a.at(-1), std::out_of_range);
  AcArray<int> empty;
  EXPECT_THROW(empty.first(), std::out_of_range);
  EXPECT_THROW(empty.last(), std::out_of_range);
  // An empty array has no storage to point to, so the result must be checked before use.
  EXPECT_EQ(empty.asArrayPtr(), nullptr);
}

TEST(AcArray, CopiesAreIndependentAndMovesEmptyTheSource) {
  AcArray<std::string> a;
  a.append("x");
  AcArray<std::string> b = a;
  // Writing through the copy must leave the original alone.
  b[0] = "y";
  EXPECT_EQ(a[0], "x");
  EXPECT_TRUE(a != b);
  AcArray<std::string> c = std::move(b);
  EXPECT_EQ(c.length(), 1);
  // AcArray promises an empty source after a move, which is more than the language asks of a
  // moved-from object.
  EXPECT_TRUE(b.isEmpty());
  b.append("z");  // still usable
  EXPECT_EQ(b.length(), 1);
}

}  // namespace
