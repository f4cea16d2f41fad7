#include "vltadbaccess/memoryadb.h"

#include "records.h"

#include <gtest/gtest.h>

#include <climits>

using namespace vlt::adb;
using vlt::adb::testing::get;
using vlt::adb::testing::keys;
using vlt::adb::testing::put;
using vlt::adb::testing::Records;

namespace {

unsigned readInto(const IAdb& adb, int kwh, int kwl, AdbReadWriteMode mode, std::string& out,
                  ad_error_t& status, unsigned capacity = 64) {
  std::string buffer(capacity, '\0');
  unsigned length = capacity;
  status = adb.read(kwh, kwl, buffer.data(), length, mode);
  out = buffer.substr(0, std::min(length, capacity));
  return length;
}

}  // namespace

TEST(MemoryAdb, ReadModesWalkTheKeysRecords) {
  MemoryAdb adb;
  adb.open(L"mem", kVirazuLocking);
  put(adb, 1, 5, {"a", "bb", "ccc"});
  std::string text;
  ad_error_t status;
  readInto(adb, 1, 5, kFirst, text, status);
  EXPECT_EQ(status, AD_ERR_NONE);
  EXPECT_EQ(text, "a");
  readInto(adb, 1, 5, kNext, text, status);
  EXPECT_EQ(text, "bb");
  readInto(adb, 1, 5, kCurrent, text, status);
  EXPECT_EQ(text, "bb");
  readInto(adb, 1, 5, kNext, text, status);
  EXPECT_EQ(text, "ccc");
  readInto(adb, 1, 5, kNext, text, status);
  EXPECT_EQ(status, AD_ERR_NOTFOUND);
  readInto(adb, 1, 5, kCurrent, text, status);  // a failed read keeps the current record
  EXPECT_EQ(text, "ccc");
  readInto(adb, 1, 6, kFirst, text, status);
  EXPECT_EQ(status, AD_ERR_NOTFOUND);
}

TEST(MemoryAdb, ReadIntoASmallBufferGivesTheLeadingBytesAndTheFullSize) {
  MemoryAdb adb;
  adb.open(L"mem", kVirazuLocking);
  put(adb, 0, 0, {"0123456789"});
  std::string text;
  ad_error_t status;
  EXPECT_EQ(readInto(adb, 0, 0, kFirst, text, status, 4), 10u);
  EXPECT_EQ(status, AD_ERR_BUFFER_TOO_SMALL);
  EXPECT_EQ(text, "0123");
  unsigned length = 100;
  EXPECT_EQ(adb.read(0, 0, nullptr, length, kFirst), AD_ERR_BUFFER_TOO_SMALL);
  EXPECT_EQ(length, 10u);
}

TEST(MemoryAdb, WriteModesDiscardAppendAndReplace) {
  MemoryAdb adb;
  adb.open(L"mem", kVirazuLocking);
  put(adb, 2, 1, {"a", "b", "c"});
  // Append after the current record, which is the one last read.
  std::string text;
  ad_error_t status;
  readInto(adb, 2, 1, kFirst, text, status);
  ASSERT_EQ(adb.write(2, 1, "x", 1, kNext), AD_ERR_NONE);
  EXPECT_EQ(get(adb, 2, 1), (Records{"a", "x", "b", "c"}));
  readInto(adb, 2, 1, kFirst, text, status);
  readInto(adb, 2, 1, kNext, text, status);
  ASSERT_EQ(adb.write(2, 1, "yy", 2, kCurrent), AD_ERR_NONE);
  EXPECT_EQ(get(adb, 2, 1), (Records{"a", "yy", "b", "c"}));
  ASSERT_EQ(adb.write(2, 1, "z", 1, kFirst), AD_ERR_NONE);
  EXPECT_EQ(get(adb, 2, 1), (Records{"z"}));
  // Empty records are records.
  ASSERT_EQ(adb.write(2, 1, nullptr, 0, kNext), AD_ERR_NONE);
  EXPECT_EQ(get(adb, 2, 1), (Records{"z", ""}));
  EXPECT_EQ(adb.write(2, 9, "q", 1, kCurrent), AD_ERR_NOTFOUND);
  EXPECT_EQ(adb.write(-1, 0, "q", 1, kFirst), AD_ERR_BADARGUMENT);
  EXPECT_EQ(adb.write(2, 1, nullptr, 3, kFirst), AD_ERR_BADARGUMENT);
}

TEST(MemoryAdb, KeysOfAGroupAndOfARange) {
  MemoryAdb adb;
  adb.open(L"mem", kVirazuLocking);
  for (int kwl : {-4, 1, 3, 10, 20, 21}) put(adb, 7, kwl, {"r"});
  put(adb, 6, 2, {"r"});
  put(adb, 8, 2, {"r"});
  EXPECT_EQ(keys(adb, 7), (KeySet{-4, 1, 3, 10, 20, 21}));
  KeySet range{99};  // the queries add to what the set holds
  adb.getKeysForKwhAndRange(7, range, 3, 20);
  EXPECT_EQ(range, (KeySet{3, 10, 20, 99}));
  int kwh = 7, kwl = 3;
  EXPECT_EQ(adb.getNextKey(kwh, kwl), AD_ERR_NONE);
  EXPECT_EQ(kwl, 10);
  kwl = 21;
  EXPECT_EQ(adb.getNextKey(kwh, kwl), AD_ERR_NOTFOUND);
  kwl = INT_MIN;
  EXPECT_EQ(adb.getNextKey(kwh, kwl), AD_ERR_NONE);
  EXPECT_EQ(kwl, -4);
  EXPECT_TRUE(adb.exists(7, 10));
  EXPECT_FALSE(adb.exists(7, 11));
}

TEST(MemoryAdb, DeleteAKeyOrAWholeGroup) {
  MemoryAdb adb;
  adb.open(L"mem", kVirazuLocking);
  for (int kwl : {1, 2, 3}) put(adb, 4, kwl, {"r"});
  put(adb, 5, 1, {"r"});
  EXPECT_EQ(adb.del(4, 2), AD_ERR_NONE);
  EXPECT_EQ(keys(adb, 4), (KeySet{1, 3}));
  EXPECT_EQ(adb.del(4, 2), AD_ERR_NOTFOUND);
  EXPECT_EQ(adb.del(4, -1), AD_ERR_NONE);
  EXPECT_TRUE(keys(adb, 4).empty());
  EXPECT_EQ(keys(adb, 5), (KeySet{1}));
}

TEST(MemoryAdb, UpdateNumbersChangeWithTheKey) {
  MemoryAdb adb;
  adb.open(L"mem", kVirazuLocking);
  put(adb, 1, 1, {"a"});
  put(adb, 1, 2, {"b"});
  const int store = adb.getUpdateNo();
  const int key1 = adb.getUpdateNo(1, 1);
  const int key2 = adb.getUpdateNo(1, 2);
  EXPECT_NE(key1, key2);
  put(adb, 1, 1, {"a2"});
  EXPECT_NE(adb.getUpdateNo(1, 1), key1);
  EXPECT_EQ(adb.getUpdateNo(1, 2), key2);
  EXPECT_NE(adb.getUpdateNo(), store);
  EXPECT_EQ(adb.getIndex(), -1);
}

TEST(MemoryAdb, AClosedStoreRefusesAccessAndKeepsItsRecords) {
  MemoryAdb adb;
  EXPECT_FALSE(adb.isOpen());
  adb.open(L"mem", kVirazuLocking);
  put(adb, 1, 1, {"a"});
  ASSERT_EQ(adb.close(), AD_ERR_NONE);
  EXPECT_FALSE(adb.isOpen());
  std::string text;
  ad_error_t status;
  readInto(adb, 1, 1, kFirst, text, status);
  EXPECT_EQ(status, AD_ERR_NOTOPEN);
  EXPECT_EQ(adb.write(1, 1, "b", 1, kFirst), AD_ERR_NOTOPEN);
  EXPECT_FALSE(adb.exists(1, 1));
  adb.open(L"mem", kVirazuLocking);
  EXPECT_EQ(get(adb, 1, 1), (Records{"a"}));
  EXPECT_EQ(adb.name(), L"mem");
}
