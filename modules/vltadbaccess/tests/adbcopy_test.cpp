#include "vltadbaccess/adbcopy.h"

#include "records.h"
#include "teststore.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

using namespace vlt::adb;
using vlt::adb::testing::get;
using vlt::adb::testing::keys;
using vlt::adb::testing::put;
using vlt::adb::testing::Records;
using vlt::adb::testing::TestStore;
using vlt::smartassert::testing::AssertRecorder;

namespace {

class AdbCopyTest : public ::testing::Test {
 protected:
  TestStore src, dst;
};

}  // namespace

TEST_F(AdbCopyTest, CopyReplacesTheDestinationKeysRecords) {
  put(src, 1, 1, {"a", "b", "c"});
  put(dst, 1, 1, {"1", "2", "3", "4", "5"});
  copy(src, dst, 1, 1);
  EXPECT_EQ(get(dst, 1, 1), (Records{"a", "b", "c"}));
  EXPECT_EQ(get(src, 1, 1), (Records{"a", "b", "c"}));
}

TEST_F(AdbCopyTest, EmptyRecordsAreCopiedWithTheRecordsAfterThem) {
  put(src, 1, 1, {"", "a", "", "", "b", ""});
  put(dst, 1, 1, {"old"});
  copy(src, dst, 1, 1);
  EXPECT_EQ(get(dst, 1, 1), (Records{"", "a", "", "", "b", ""}));
  put(src, 1, 2, {""});
  copyHeader(src, dst, 1, 2);
  EXPECT_EQ(get(dst, 1, 2), (Records{""}));
}

TEST_F(AdbCopyTest, AMissingSourceKeyLeavesTheDestinationKey) {
  put(dst, 1, 1, {"keep", "me"});
  copy(src, dst, 1, 1);
  copyHeader(src, dst, 1, 1);
  EXPECT_EQ(get(dst, 1, 1), (Records{"keep", "me"}));
}

TEST_F(AdbCopyTest, CopyToAnotherKeyAndOntoItself) {
  put(src, 2, 1, {"a", "b"});
  copy(src, src, 2, 1, 7);
  EXPECT_EQ(get(src, 2, 7), (Records{"a", "b"}));
  copy(src, src, 2, 1);
  copy(src, src, 2, 1, 1);
  EXPECT_EQ(get(src, 2, 1), (Records{"a", "b"}));
}

TEST_F(AdbCopyTest, CopyAGroupWithGapsKeepsTheDestinationsOtherKeys) {
  for (int kwl : {-3, 0, 2, 1000, 70000}) put(src, 5, kwl, {"s" + std::to_string(kwl), ""});
  put(src, 6, 1, {"other group"});
  put(dst, 5, 3, {"d3"});
  copy(src, dst, 5);
  EXPECT_EQ(keys(dst, 5), (KeySet{-3, 0, 2, 3, 1000, 70000}));
  EXPECT_EQ(get(dst, 5, 70000), (Records{"s70000", ""}));
  EXPECT_EQ(get(dst, 5, 3), (Records{"d3"}));
  EXPECT_TRUE(keys(dst, 6).empty());
}

TEST_F(AdbCopyTest, CopyHeaderLeavesOneRecord) {
  put(src, 1, 1, {"h", "x", "y"});
  put(dst, 1, 4, {"1", "2", "3"});
  copyHeader(src, dst, {1, 1}, {1, 4});
  EXPECT_EQ(get(dst, 1, 4), (Records{"h"}));
}

TEST_F(AdbCopyTest, AFailedSourceReadThrowsInsteadOfEndingTheKey) {
  put(src, 1, 1, {"a", "b", "c"});
  put(src, 1, 2, {"z"});
  int reads = 0;
  src.readHook = [&](int, int kwl, AdbReadWriteMode) { return kwl == 1 && ++reads == 2 ? 8 : 0; };
  try {
    sync(src, dst, 1);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "adb::copy(): failed to read.\n");
  }
  EXPECT_EQ(get(dst, 1, 1), (Records{"a"})) << "what was written stays";
  EXPECT_FALSE(dst.exists(1, 2));
}

TEST_F(AdbCopyTest, AFailedWriteThrowsFromEveryCopy) {
  put(src, 1, 1, {"a", "b"});
  put(dst, 1, 9, {"gone"});
  dst.writeHook = [](int, int, AdbReadWriteMode mode) { return mode == kNext ? 6 : 0; };
  UpdateNoMap updateNos;
  const std::function<void()> calls[] = {
      [&] { copy(src, dst, 1, 1); },
      [&] { copy(src, dst, 1); },
      [&] { copy(src, dst, 1, 1, 2); },
      [&] { copy(src, dst, 1, updateNos); },
      [&] { copyRange(src, dst, 1, 0, 5); },
      [&] { sync(src, dst, 1); },
      [&] { syncRange(src, dst, 1, 0, 10); },
  };
  for (const auto& call : calls) {
    updateNos.clear();
    EXPECT_THROW(call(), Exception);
  }
  EXPECT_FALSE(dst.exists(1, 9)) << "the sync's deletions stay";
  EXPECT_TRUE(updateNos.empty()) << "a failed copy is not remembered";
  dst.writeHook = [](int, int, AdbReadWriteMode) { return 6; };
  try {
    copyHeader(src, dst, 1, 1);
    FAIL() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "adb::copy(): failed to write.\n");
  }
}

TEST_F(AdbCopyTest, SyncMakesTheGroupEqual) {
  struct Case {
    const char* name;
    std::vector<int> srcKeys, dstKeys;
    std::vector<KeyPair> deletions;
  } cases[] = {
      {"some obsolete", {1, 3, 5}, {1, 2, 4, 5}, {{3, 2}, {3, 4}}},
      {"all obsolete", {1, 3}, {2, 4}, {{3, -1}}},
      {"empty destination", {1, 3}, {}, {}},
      {"empty source", {}, {2, 4}, {{3, -1}}},
      {"same keys", {1, 2}, {1, 2}, {}},
  };
  for (const Case& c : cases) {
    TestStore from, to;
    for (int kwl : c.srcKeys) put(from, 3, kwl, {"s" + std::to_string(kwl), "", "t"});
    for (int kwl : c.dstKeys) put(to, 3, kwl, {"d"});
    put(to, 4, 1, {"other group"});
    sync(from, to, 3);
    EXPECT_EQ(keys(to, 3), keys(from, 3)) << c.name;
    for (int kwl : c.srcKeys) EXPECT_EQ(get(to, 3, kwl), get(from, 3, kwl)) << c.name;
    EXPECT_EQ(to.deletions, c.deletions) << c.name;
    EXPECT_TRUE(to.exists(4, 1)) << c.name;
  }
}

TEST_F(AdbCopyTest, SyncHeaderCopiesFirstRecordsOnly) {
  put(src, 1, 1, {"h1", "x"});
  put(src, 1, 2, {"h2"});
  put(dst, 1, 2, {"a", "b"});
  put(dst, 1, 3, {"c"});
  syncHeader(src, dst, 1);
  EXPECT_EQ(keys(dst, 1), (KeySet{1, 2}));
  EXPECT_EQ(get(dst, 1, 1), (Records{"h1"}));
  EXPECT_EQ(get(dst, 1, 2), (Records{"h2"}));
}

TEST_F(AdbCopyTest, RangesTouchOnlyTheirKeys) {
  for (int kwl : {5, 10, 15, 20, 25}) put(src, 1, kwl, {"s" + std::to_string(kwl), "x"});
  for (int kwl : {9, 12, 21}) put(dst, 1, kwl, {"d"});
  syncRange(src, dst, 1, 10, 20);
  EXPECT_EQ(keys(dst, 1), (KeySet{9, 10, 15, 20, 21}));
  EXPECT_EQ(get(dst, 1, 15), (Records{"s15", "x"}));
  EXPECT_EQ(dst.deletions, (std::vector<KeyPair>{{1, 12}}));

  TestStore headers;
  put(headers, 1, 30, {"d"});
  put(headers, 1, 11, {"d"});
  syncHeaderRange(src, headers, 1, 10, 20);
  EXPECT_EQ(keys(headers, 1), (KeySet{10, 15, 20, 30}));
  EXPECT_EQ(get(headers, 1, 20), (Records{"s20"}));

  TestStore ranged;
  copyRange(src, ranged, 1, 6, 19);
  EXPECT_EQ(keys(ranged, 1), (KeySet{10, 15}));
  delRange(src, 1, 11, 25);
  EXPECT_EQ(keys(src, 1), (KeySet{5, 10}));
}

TEST_F(AdbCopyTest, ReversedRangesAreReportedAndKeysOutsideARangeLeftAlone) {
  put(src, 1, 10, {"a"});
  {
    AssertRecorder asserts;
    copyRange(src, dst, 1, 20, 10);
    syncRange(src, dst, 1, 20, 10);
    syncHeaderRange(src, dst, 1, 20, 10);
    delRange(src, 1, 20, 10);
    EXPECT_EQ(asserts.count("kwlFrom <= kwlTo"), 4u);
    EXPECT_TRUE(keys(dst, 1).empty());
    EXPECT_TRUE(src.exists(1, 10));
  }
  // A store that answers a range query with a key outside it.
  put(src, 1, 99, {"outside"});
  put(dst, 1, 98, {"outside"});
  src.extraRangeKeys = {99};
  dst.extraRangeKeys = {98};
  AssertRecorder asserts;
  syncRange(src, dst, 1, 0, 20);
  copyRange(src, dst, 1, 0, 20);
  delRange(dst, 1, 0, 20);
  EXPECT_EQ(asserts.count("*it >= kwlFrom && *it <= kwlTo"), 4u);
  EXPECT_EQ(asserts.last().message(), "out of range");
  EXPECT_FALSE(dst.exists(1, 99));
  EXPECT_TRUE(dst.exists(1, 98));
}

TEST_F(AdbCopyTest, UpdateNumbersCopyChangedKeysOnly) {
  put(src, 1, 1, {"a"});
  put(src, 1, 2, {"b"});
  UpdateNoMap updateNos;
  copy(src, dst, 1, updateNos);
  EXPECT_EQ(get(dst, 1, 2), (Records{"b"}));
  EXPECT_EQ(updateNos.size(), 2u);

  put(dst, 1, 1, {"changed in the destination"});
  put(dst, 1, 2, {"changed in the destination"});
  put(src, 1, 2, {"b2"});
  src.reads = 0;
  copy(src, dst, 1, updateNos);
  EXPECT_EQ(get(dst, 1, 1), (Records{"changed in the destination"})) << "unchanged: not copied";
  EXPECT_EQ(get(dst, 1, 2), (Records{"b2"}));
  EXPECT_EQ(updateNos.at({1, 2}), src.getUpdateNo(1, 2));

  // sync by update numbers deletes as sync does and keeps the map's entries.
  put(dst, 1, 3, {"obsolete"});
  src.del(1, 1);
  sync(src, dst, 1, updateNos);
  EXPECT_EQ(keys(dst, 1), (KeySet{2}));
  EXPECT_TRUE(updateNos.contains({1, 1}));

  copy(src, dst, 1, 2, updateNos);
  put(src, 1, 2, {"b3"});
  copy(src, dst, 1, 2, updateNos);
  EXPECT_EQ(get(dst, 1, 2), (Records{"b3"}));
}

TEST_F(AdbCopyTest, AStoreWithoutUpdateNumbersIsCopiedOnEveryPass) {
  src.countsUpdates = false;
  put(src, 1, 1, {"a"});
  UpdateNoMap updateNos;
  copy(src, dst, 1, updateNos);
  EXPECT_EQ(updateNos.at({1, 1}), -1);
  put(src, 1, 1, {"a2"});
  copy(src, dst, 1, updateNos);
  EXPECT_EQ(get(dst, 1, 1), (Records{"a2"})) << "an unknown update number is no unchanged one";
  put(src, 1, 1, {"a3", "b3"});
  copy(src, dst, 1, 1, updateNos);
  EXPECT_EQ(get(dst, 1, 1), (Records{"a3", "b3"}));
  put(src, 1, 1, {"a4"});
  sync(src, dst, 1, updateNos);
  EXPECT_EQ(get(dst, 1, 1), (Records{"a4"})) << "the sync overloads copy such keys too";
}
