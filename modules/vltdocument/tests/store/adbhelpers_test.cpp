// The helpers around the stores: the ranged synchronisation, record locks,
// the stand-ins of the analysis database's own interface.
#include "store_fixture.h"

#include "vltadbaccess/memoryadb.h"
#include "vltdocument/adbhelpers.h"
#include "vltdocument/adbstubs.h"
#include "vltdocument/exceptions.h"

namespace vlt::doc::test {
namespace {

using vlt::adb::KeySet;
using vlt::adb::MemoryAdb;

// The result code is dropped, so a query that fails without adding keys gives the same empty set
// as a group without keys.
KeySet keysOf(const vlt::adb::IAdb& adb, int kwh) {
  KeySet keys;
  adb.getKeysForKwh(kwh, keys);
  return keys;
}

struct OpenMemoryAdb : MemoryAdb {
  OpenMemoryAdb() { open(L"memory", vlt::adb::kVirazuLocking); }
  std::vector<vlt::adb::KeyPair> deletions;
  ad_error_t del(int kwh, int kwl) override {
    // Noted before the base class answers, so the list shows the deletes that were asked for,
    // whether or not they succeed.
    deletions.emplace_back(kwh, kwl);
    return MemoryAdb::del(kwh, kwl);
  }
};

class RangedSync : public StoreTest {
 protected:
  OpenMemoryAdb src, dst;
  // Remembers the source's update numbers from one pass to the next; a second sync with the same
  // map skips keys whose number has not moved.
  vlt::adb::UpdateNoMap updateNos;
};

TEST_F(RangedSync, TouchesOnlyTheKeysOfItsRange) {
  put(src, 1, 6, {"s6"});
  put(src, 1, 12, {"s12"});
  // The source offers 6 inside the range and 12 outside it. The destination has 5, 8 and 9 inside
  // without a counterpart, and 2 and 10 just outside. So 6 is added, the three are deleted, and 2,
  // 6 and 10 remain.
  for (int kwl : {2, 5, 8, 9, 10}) put(dst, 1, kwl, {std::string("d").append(std::to_string(kwl))});
  put(dst, 2, 7, {"other group"});
  vlt::adb::sync(src, dst, 1, 5, 9, updateNos);
  EXPECT_EQ(keysOf(dst, 1), (KeySet{2, 6, 10}));
  EXPECT_EQ(dst.deletions, (std::vector<vlt::adb::KeyPair>{{1, 5}, {1, 8}, {1, 9}})) << "ascending, in range";
  EXPECT_EQ(get(dst, 1, 6), (Records{"s6"}));
  EXPECT_EQ(get(dst, 1, 2), (Records{"d2"}));
  EXPECT_EQ(get(dst, 2, 7), (Records{"other group"}));
  EXPECT_FALSE(updateNos.contains({1, 12}));

  dst.deletions.clear();
  vlt::adb::sync(src, dst, 1, 9, 5, updateNos);
  EXPECT_TRUE(dst.deletions.empty()) << "a reversed range does nothing";
  EXPECT_EQ(keysOf(dst, 1), (KeySet{2, 6, 10}));
}

TEST_F(RangedSync, CopiesChangedKeysAndEveryKeyOfAStoreWithoutUpdateNumbers) {
  put(src, 1, 5, {"a"});
  put(src, 1, 6, {"b"});
  vlt::adb::sync(src, dst, 1, 0, 10, updateNos);
  // The source's number for key 5 stays as the map has it, so the next pass does not notice this
  // text and leaves it alone.
  put(dst, 1, 5, {"changed in the destination"});
  put(src, 1, 6, {"b2"});
  vlt::adb::sync(src, dst, 1, 0, 10, updateNos);
  EXPECT_EQ(get(dst, 1, 5), (Records{"changed in the destination"})) << "unchanged in the source: not copied";
  EXPECT_EQ(get(dst, 1, 6), (Records{"b2"}));

  // The in-drawing store keeps no update numbers (-1): its keys are copied
  // on every pass.
  vlt::adb::NodAdb nod(&db);
  ASSERT_EQ(nod.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE);
  put(nod, 3, 1, {"first"});
  vlt::adb::sync(nod, dst, 3, 0, 5, updateNos);
  EXPECT_EQ(updateNos.at({3, 1}), -1);
  // The map already holds -1 and the store answers -1 again, yet the key must be copied: equal
  // numbers mean unchanged only for a store that keeps them.
  put(nod, 3, 1, {"second", "and more"});
  vlt::adb::sync(nod, dst, 3, 0, 5, updateNos);
  EXPECT_EQ(get(dst, 3, 1), (Records{"second", "and more"}));
  // And back into a drawing.
  vlt::adb::UpdateNoMap intoDrawing;
  // Needs a map of its own: updateNos holds the numbers of src for the same keys of group 1, and a
  // chance match would skip a copy.
  vlt::adb::sync(dst, nod, 1, 0, 10, intoDrawing);
  EXPECT_EQ(get(nod, 1, 6), (Records{"b2"}));
}

TEST_F(RangedSync, AFailedWriteThrows) {
  put(src, 1, 5, {"a"});
  struct Refusing : OpenMemoryAdb {
    ad_error_t write(int, int, const void*, unsigned, vlt::adb::AdbReadWriteMode) override { return 4; }
  } refusing;
  EXPECT_THROW(vlt::adb::sync(src, refusing, 1, 0, 10, updateNos), vlt::adb::Exception);
}

// Answers locks with results the test can set and does not pass them on to the memory store; the
// call list shows their order.
struct LockingStore : OpenMemoryAdb {
  ad_error_t lockResult = AD_ERR_NONE;
  ad_error_t unlockResult = AD_ERR_NONE;
  std::vector<std::string> calls;
  ad_error_t lock(int kwh, int kwl) override {
    calls.push_back("lock " + std::to_string(kwh) + "/" + std::to_string(kwl));
    return lockResult;
  }
  ad_error_t unlock(int kwh, int kwl) override {
    calls.push_back("unlock " + std::to_string(kwh) + "/" + std::to_string(kwl));
    return unlockResult;
  }
};

TEST_F(StoreTest, LocksHoldTheirKeyForTheirScope) {
  LockingStore store;
  { vlt::adb::Lock lock(store, 10, 3); }
  EXPECT_EQ(store.calls, (std::vector<std::string>{"lock 10/3", "unlock 10/3"}));

  store.unlockResult = 4;
  AssertRecorder asserts;
  { vlt::adb::Lock lock(store, 1, 2); }
  EXPECT_EQ(asserts.count("err == AD_ERR_NONE"), 1u) << "a failing unlock is reported";

  // unlockResult is still 4 as well, but a constructor that throws leaves no object, so no
  // destructor runs and nothing is unlocked.
  store.lockResult = 4;
  try {
    vlt::adb::Lock lock(store, 10, 7);
    ADD_FAILURE() << "a key that does not lock";
  } catch (const vlt::Exception& e) {
    EXPECT_EQ(std::string(e.what()), "adb::Lock: failed to acquire lock for 10/7.");
  }

  vlt::adb::NodAdb nod(&db);
  nod.open(L"DIZID", vlt::adb::kVirazuLocking);
  // The recorder still holds the report of the failing unlock above, which would spoil the check
  // for an empty one.
  asserts.clear();
  EXPECT_NO_THROW({ vlt::adb::Lock lock(nod, 10, 0); });
  EXPECT_TRUE(asserts.empty()) << "locks of the in-drawing store always succeed";
}

TEST(AdbStubs, EachReportsAndAnswersItsValue) {
  AssertRecorder asserts;
  vlt_adb_free_ex(nullptr);
  EXPECT_EQ(vlt_adb_get(nullptr, 10, 0, nullptr, nullptr, 0), 3);
  EXPECT_EQ(vlt_adb_put(nullptr, 10, 0, nullptr, 0, 0), 3);
  EXPECT_EQ(vlt_adb_getupdate_ex(nullptr, 10, 0), -1);
  EXPECT_EQ(vlt_adb_getname(nullptr), nullptr);
  EXPECT_EQ(vlt_adb_status(nullptr), 3);
  // vlt_adb_free_ex returns nothing, so the count of six is what shows that it reports like the
  // other five.
  EXPECT_EQ(asserts.count("false"), 6u);
  EXPECT_EQ(asserts.last().message(), "Attempt to use ADB STUBs!");
}

}  // namespace
}  // namespace vlt::doc::test
