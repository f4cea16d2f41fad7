// The in-drawing store: records in the three modes, sizes and result codes,
// key walks, deletes, opening and the creator; a failing add keeps the old
// records; stores do not outlive their drawing.
#include "store_fixture.h"

#include "db/dbapserv.h"
#include "vltdocument/adbhelpers.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/log.h"

#include <cstring>

namespace vlt::doc::test {
namespace {

using vlt::adb::NodAdb;

// The store is built before the dictionaries exist, so SetUp opens it only after the base class
// has made them; the other way round open() would answer AD_ERR_NOTFOUND. As a member of the
// derived class it is destroyed before the drawing it points to.
class NodAdbTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ASSERT_EQ(store.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE);
  }
  NodAdb store{&db};
};

TEST_F(NodAdbTest, RecordsOfAKeyInTheThreeModes) {
  put(store, 10, 5, {"r0", "r1", "r2"});
  EXPECT_EQ(storeEntries(db, L"DIZID", {L"10", L"5"}), (std::vector<std::wstring>{L"000000", L"000001", L"000002"}));
  EXPECT_EQ(get(store, 10, 5), (Records{"r0", "r1", "r2"}));

  char buffer[8] = {};
  unsigned size = sizeof buffer;
  ASSERT_EQ(store.read(10, 5, buffer, size, vlt::adb::kFirst), AD_ERR_NONE);
  EXPECT_EQ(std::string(buffer, size), "r0");
  // size goes in as the capacity and comes back as the record's length, here 2 after "r0". It must
  // be reset before each read, or the next one would be told of a buffer of two bytes.
  size = sizeof buffer;
  ASSERT_EQ(store.read(10, 5, buffer, size, vlt::adb::kNext), AD_ERR_NONE);
  size = sizeof buffer;
  // kFirst put the index at 0 and kNext moved it to 1; kCurrent leaves it there, so record 1 is
  // read.
  ASSERT_EQ(store.read(10, 5, buffer, size, vlt::adb::kCurrent), AD_ERR_NONE);
  EXPECT_EQ(std::string(buffer, size), "r1") << "another mode reads the current record again";
  ASSERT_EQ(store.write(10, 5, "R1", 2, vlt::adb::kCurrent), AD_ERR_NONE);
  EXPECT_EQ(get(store, 10, 5), (Records{"r0", "R1", "r2"})) << "and writes over it";
  size = sizeof buffer;
  // get() has walked the index to the end, so it is set back to 0 here. Two steps then reach
  // records 1 and 2, and a third finds nothing.
  store.read(10, 5, buffer, size, vlt::adb::kFirst);
  for (int k = 0; k < 2; ++k) {
    size = sizeof buffer;
    EXPECT_EQ(store.read(10, 5, buffer, size, vlt::adb::kNext), AD_ERR_NONE);
  }
  size = sizeof buffer;
  EXPECT_EQ(store.read(10, 5, buffer, size, vlt::adb::kNext), AD_ERR_NOTFOUND) << "after the last record";

  ASSERT_EQ(store.write(10, 5, "only", 4, vlt::adb::kFirst), AD_ERR_NONE);
  EXPECT_EQ(storeEntries(db, L"DIZID", {L"10", L"5"}), (std::vector<std::wstring>{L"000000"}));
  EXPECT_EQ(get(store, 10, 5), (Records{"only"}));
}

TEST_F(NodAdbTest, OneRecordIndexServesEveryKey) {
  put(store, 1, 1, {"a0", "a1"});
  put(store, 2, 2, {"b0", "b1"});
  char buffer[8] = {};
  unsigned size = sizeof buffer;
  // The index belongs to the store and not to a key. This read sets it to 0, the failed kNext on
  // 3/3 leaves it, and kNext on 2/2 moves it to 1. Had the miss counted, 2/2 would be asked for
  // record 2 and have none.
  store.read(1, 1, buffer, size, vlt::adb::kFirst);
  size = sizeof buffer;
  EXPECT_EQ(store.read(3, 3, buffer, size, vlt::adb::kNext), AD_ERR_NOTFOUND);
  size = sizeof buffer;
  ASSERT_EQ(store.read(2, 2, buffer, size, vlt::adb::kNext), AD_ERR_NONE);
  EXPECT_EQ(std::string(buffer, size), "b1") << "a missing key leaves the index; mode 1 reads record 1 of the other key";
}

TEST_F(NodAdbTest, ReadSizesAndResultCodes) {
  const char ten[] = "0123456789";
  ASSERT_EQ(store.write(4, 4, ten, 10, vlt::adb::kFirst), AD_ERR_NONE);
  struct Case {
    unsigned capacity;
    bool withBuffer;
    ad_error_t result;
    std::string copied;
  };
  // The record has 10 bytes. A capacity of 4 copies "0123" and reports the buffer as too small, 0
  // copies nothing, 16 copies it whole. Without a buffer the read succeeds and only gives the
  // length. size comes back as 10 in all four cases, so a caller can allocate and read again.
  for (const Case& c : {Case{4, true, AD_ERR_BUFFER_TOO_SMALL, "0123"}, Case{0, true, AD_ERR_BUFFER_TOO_SMALL, ""},
                        Case{16, true, AD_ERR_NONE, "0123456789"}, Case{10, false, AD_ERR_NONE, ""}}) {
    char buffer[16] = {};
    unsigned size = c.capacity;
    EXPECT_EQ(store.read(4, 4, c.withBuffer ? buffer : nullptr, size, vlt::adb::kFirst), c.result) << c.capacity;
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(std::string(buffer), c.copied);
  }

  AssertRecorder asserts;
  // The empty write asserts but still stores a record. Reading it gives a code of its own,
  // distinct from AD_ERR_NOTFOUND for a key that was never written.
  ASSERT_EQ(store.write(4, 5, nullptr, 0, vlt::adb::kFirst), AD_ERR_NONE);
  EXPECT_EQ(asserts.count("data && (len>0)"), 1u);
  unsigned size = 7;
  EXPECT_EQ(store.read(4, 5, nullptr, size, vlt::adb::kFirst), vlt::adb::AD_ERR_EMPTY_RECORD);
  EXPECT_EQ(size, 7u) << "an empty record leaves the size";
  EXPECT_EQ(store.read(4, 6, nullptr, size, vlt::adb::kFirst), AD_ERR_NOTFOUND);
  EXPECT_EQ(vlt::adb::readBlob(store, 4, 4, vlt::adb::kFirst).size(), 10u);
}

TEST_F(NodAdbTest, TheOlderRecordClassIsReadAndOtherObjectsAreRefused) {
  put(store, 6, 1, {"x"});
  AcDbObjectId kwl = vlt::acad::get_subDict_id(nameDict, L"ADBASE", false, &db);
  kwl = vlt::acad::get_subDict_id(kwl, L"6", false, &db);
  kwl = vlt::acad::get_subDict_id(kwl, L"1", false, &db);
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, kwl, AcDb::kForWrite), Acad::eOk);
  // After the store's own record at index 0, index 1 gets a record of the older class and index 2
  // a dictionary, which is no record at all.
  for (const auto& [name, object] : {std::pair<const wchar_t*, AcDbObject*>{L"000001", new VLT_CObjAdbRecord("old", 3)},
                                     {L"000002", new AcDbDictionary()}}) {
    ASSERT_EQ(dict->setAt(name, object), Acad::eOk);
    // setAt() hands the object to the drawing, so it is closed here and not deleted.
    object->close();
  }
  // While dict is open for writing, the store could not open it to read.
  dict->close();
  char buffer[8] = {};
  unsigned size = sizeof buffer;
  store.read(6, 1, buffer, size, vlt::adb::kFirst);
  size = sizeof buffer;
  ASSERT_EQ(store.read(6, 1, buffer, size, vlt::adb::kNext), AD_ERR_NONE);
  EXPECT_EQ(std::string(buffer, size), "old");
  AssertRecorder asserts;
  size = sizeof buffer;
  EXPECT_EQ(store.read(6, 1, buffer, size, vlt::adb::kNext), vlt::adb::AD_ERR_FAILED);
  EXPECT_EQ(asserts.count("oldrec"), 1u);
}

TEST_F(NodAdbTest, KeyWalksAndQueries) {
  for (int kwl : {9, 1, 5}) put(store, 3, kwl, {"k"});
  std::vector<int> walked;
  int kwh = 3;
  // -1 lies before the first key, so the walk starts with 1. Each successful call replaces kwl by
  // the next key in ascending order, whatever the order of the writes.
  int kwl = -1;
  while (store.getNextKey(kwh, kwl) == AD_ERR_NONE) walked.push_back(kwl);
  EXPECT_EQ(walked, (std::vector<int>{1, 5, 9}));
  EXPECT_EQ(kwh, 3);
  // getNextKey needs a key that exists, or -1, to start from: with 3, between 1 and 5, it does not
  // go on to 5.
  kwl = 3;
  EXPECT_EQ(store.getNextKey(kwh, kwl), AD_ERR_NOTFOUND) << "a key between the keys";
  kwh = 4;
  kwl = -1;
  EXPECT_EQ(store.getNextKey(kwh, kwl), AD_ERR_NOTFOUND) << "no such group";

  vlt::adb::KeySet keys{100};
  EXPECT_EQ(store.getKeysForKwhAndRange(3, keys, 5, 9), AD_ERR_NONE);
  EXPECT_EQ(keys, (vlt::adb::KeySet{5, 9, 100})) << "both ends count; keys already there stay";
  keys.clear();
  EXPECT_EQ(store.getKeysForKwh(3, keys), AD_ERR_NONE);
  EXPECT_EQ(keys, (vlt::adb::KeySet{1, 5, 9}));
  EXPECT_EQ(store.getKeysForKwh(8, keys), AD_ERR_NOTFOUND);
  EXPECT_TRUE(store.exists(3, 5));
  EXPECT_FALSE(store.exists(3, 6));

  // An entry whose name is no number counts as key 0.
  AcDbObjectId group = vlt::acad::get_subDict_id(nameDict, L"ADBASE", false, &db);
  group = vlt::acad::get_subDict_id(group, L"3", false, &db);
  vlt::acad::get_subDict_id(group, L"abc", true, &db);
  keys.clear();
  store.getKeysForKwh(3, keys);
  EXPECT_EQ(keys, (vlt::adb::KeySet{0, 1, 5, 9}));
  EXPECT_TRUE(store.exists(3, 0));
}

TEST_F(NodAdbTest, DeletesOfKeysAndGroups) {
  put(store, 2, 1, {"a", "b"});
  put(store, 2, 2, {"c"});
  EXPECT_EQ(store.del(2, 1), AD_ERR_NONE);
  EXPECT_FALSE(store.exists(2, 1));
  EXPECT_EQ(get(store, 2, 2), (Records{"c"}));
  EXPECT_EQ(store.del(2, 1), AD_ERR_NOTFOUND);

  // Group 7 does not exist yet. The delete makes it on the way to the key, so the key is not found
  // but the group is there afterwards.
  EXPECT_EQ(store.del(7, 1), AD_ERR_NOTFOUND);
  vlt::adb::KeySet keys;
  EXPECT_EQ(store.getKeysForKwh(7, keys), AD_ERR_NONE) << "the delete left an empty group behind";
  EXPECT_TRUE(keys.empty());
  // A kwl of -1 stands for the whole group. It succeeds once on the empty group 7 and then has
  // nothing left to delete.
  EXPECT_EQ(store.del(7, -1), AD_ERR_NONE);
  EXPECT_EQ(store.getKeysForKwh(7, keys), AD_ERR_NOTFOUND);
  EXPECT_EQ(store.del(7, -1), AD_ERR_NOTFOUND);

  EXPECT_EQ(store.del(2, -1), AD_ERR_NONE);
  EXPECT_EQ(storeEntries(db, L"DIZID", {}), std::vector<std::wstring>{});
  AssertRecorder asserts;
  store.del(-1, 0);
  EXPECT_EQ(asserts.count("kwh >= 0"), 1u);
}

TEST_F(NodAdbTest, AFailedAddInModeZeroKeepsTheOldRecords) {
  put(store, 10, 1, {"first", "second"});
  // No handle left: the drawing refuses every new object.
  ASSERT_EQ(db.setHandseed(AcDbHandle(~Adesk::UInt64{0})), Acad::eOk);
  AssertRecorder asserts;
  // kFirst would replace both records. They are still there after the failure, so a refused add
  // costs the caller only the new record.
  EXPECT_EQ(store.write(10, 1, "new", 3, vlt::adb::kFirst), vlt::adb::AD_ERR_FAILED);
  EXPECT_EQ(asserts.count("es == Acad::eOk"), 1u);
  EXPECT_EQ(get(store, 10, 1), (Records{"first", "second"}));
  EXPECT_EQ(store.write(10, 1, "next", 4, vlt::adb::kNext), vlt::adb::AD_ERR_FAILED);
  EXPECT_EQ(get(store, 10, 1), (Records{"first", "second"})) << "the record at the index stays as well";
}

TEST_F(NodAdbTest, OpeningNeedsTheThreeUpperDictionaries) {
  vlt::kit::testing::TestDrawing other;
  AcDbDatabase& plain = other.db();
  NodAdb none(&plain);
  EXPECT_EQ(none.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NOTFOUND) << "no VELTPLUS";
  const AcDbObjectId name = makeStoreDictionaries(plain, L"DIZID", false);
  EXPECT_EQ(none.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NOTFOUND) << "no ADBASE";
  EXPECT_EQ(none._dbId(), name) << "the name dictionary is kept all the same";
  EXPECT_FALSE(none.isOpen());
  EXPECT_FALSE(none.exists(10, 0));
  AssertRecorder asserts;
  unsigned size = 4;
  char buffer[4];
  EXPECT_EQ(none.read(10, 0, buffer, size, vlt::adb::kFirst), AD_ERR_NOTFOUND);
  EXPECT_EQ(none.write(10, 0, "x", 1, vlt::adb::kFirst), AD_ERR_NOTFOUND);
  EXPECT_EQ(asserts.count("isOpen()"), 2u);

  EXPECT_EQ(none.open(L"DIZID", static_cast<vlt::adb::AdbLockMode>(3)), AD_ERR_NOTFOUND);
  EXPECT_EQ(asserts.count("lockMode == kVirazuLocking"), 1u);
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store._dbId(), nameDict);
}

TEST_F(NodAdbTest, CloseLogsTheDrawingAndForgetsIt) {
  struct Lines : vlt::ILogListener {
    std::vector<std::string> lines;
    void onLog(const std::string&, const std::string&, vlt::LogLevel, const std::string& text) override {
      lines.push_back(text);
    }
  };
  auto lines = std::make_shared<Lines>();
  vlt::addLogListener("adb.nod", lines);
  EXPECT_EQ(store.close(), AD_ERR_NONE);
  vlt::clearLogs();
  ASSERT_EQ(lines->lines.size(), 1u);
  EXPECT_EQ(lines->lines[0], "close()") << "a drawing without file names";
  EXPECT_FALSE(store.isOpen());
  EXPECT_EQ(store.database(), nullptr);
  // close() dropped the drawing, so open() has to find one itself. The working drawing is here the
  // same one the store had before.
  EXPECT_EQ(store.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE) << "the working drawing is taken";
  EXPECT_EQ(store.database(), &db);
}

TEST_F(StoreTest, TheCreatorReturnsStoresOpenOrNot) {
  // The module registers it for store type 0 when it is loaded.
  vlt::adb::AdbPtr open = vlt::adb::AdbManager::instance().open(L"DIZID", vlt::adb::kNodAdb, vlt::adb::kVirazuLocking);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->isOpen());
  AssertRecorder asserts;
  vlt::adb::AdbPtr missing = vlt::adb::AdbManager::instance().open(L"NONE", vlt::adb::kNodAdb, vlt::adb::kVirazuLocking);
  ASSERT_TRUE(missing) << "the dictionaries are missing: returned unopened";
  // A missing store comes back as an object and not as null, so a caller has to ask isOpen() and
  // not only test the pointer.
  EXPECT_FALSE(missing->isOpen());
  EXPECT_EQ(asserts.count("adb->isOpen()"), 1u);
}

TEST_F(StoreTest, StoresOfADrawingGoWithIt) {
  auto other = std::make_unique<vlt::kit::testing::TestDrawing>();
  makeStoreDictionaries(other->db(), L"DIZID");
  vlt::adb::AdbManager& manager = vlt::adb::AdbManager::instance();
  // No drawing is passed: the store binds to the working one, which is the drawing made last.
  vlt::adb::AdbPtr bound = manager.open(L"DIZID", vlt::adb::kNodAdb, vlt::adb::kVirazuLocking);
  ASSERT_TRUE(bound);
  put(*bound, 1, 1, {"in the other drawing"});
  std::weak_ptr<vlt::adb::IAdb> watch = bound;
  // Leaves the test without a strong reference. Destroying the drawing must make the manager let
  // go of its own, or the weak pointer would not expire.
  bound.reset();
  other.reset();
  EXPECT_TRUE(watch.expired()) << "closed and taken out of the manager";

  // Same name and type as before: a store left in the manager would be handed out again, bound to
  // a drawing that is gone.
  vlt::adb::AdbPtr fresh = manager.open(L"DIZID", vlt::adb::kNodAdb, vlt::adb::kVirazuLocking);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(dynamic_cast<vlt::adb::NodAdb&>(*fresh).database(), &db) << "a new store for the drawing current now";
  EXPECT_FALSE(fresh->exists(1, 1));

  // A store somebody still holds is closed all the same.
  auto third = std::make_unique<vlt::kit::testing::TestDrawing>();
  // Built directly and not through the manager, so the end of the drawing has to reach the store
  // itself.
  NodAdb held(&third->db());
  third.reset();
  EXPECT_EQ(held.database(), nullptr);
  EXPECT_FALSE(held.isOpen());
}

TEST_F(StoreTest, UsePlAdbServesTheWorkingDrawingOnly) {
  {
    vlt::adb::UsePlAdb use(vlt::path(L"/projects/bridge.adb"));
    EXPECT_TRUE(use.nod().isOpen());
    auto* nod = dynamic_cast<const vlt::adb::NodAdb*>(&static_cast<const vlt::adb::UsePlAdb&>(use).nod());
    ASSERT_NE(nod, nullptr);
    EXPECT_EQ(nod->database(), &db);

    vlt::kit::testing::TestDrawing other;  // the working drawing now
    // The first helper is still alive and holds the store of db. That drawing is no longer the
    // working one, so nod() must throw rather than return its store.
    vlt::adb::UsePlAdb elsewhere(vlt::path(L"/projects/bridge.adb"));
    AssertRecorder asserts;
    try {
      elsewhere.nod();
      ADD_FAILURE() << "a store of another drawing was handed out";
    } catch (const vlt::IOErrorException& e) {
      EXPECT_EQ(std::string(e.what()), "failed to open NOD adb '/projects/bridge.adb'.");
    }
    EXPECT_EQ(asserts.count("m_nod.get()"), 1u);
    EXPECT_EQ(asserts.last().message(), "no NOD ADB object available");
  }
  // Both helpers gave their uses back: the next acquisition makes a new store.
  std::weak_ptr<vlt::adb::IAdb> watch;
  {
    vlt::adb::UsePlAdb use(vlt::path(L"x"));
    use.nod();
  }
  vlt::adb::AdbPtr again = vlt::adb::AdbManager::instance().open(L"DIZID", vlt::adb::kNodAdb, vlt::adb::kVirazuLocking);
  watch = again;
  // Gives back the one use taken by the open above. If a helper had kept a use, the manager would
  // hold on to the store and the weak pointer would not expire after the reset below.
  vlt::adb::AdbManager::instance().close(L"DIZID", vlt::adb::kNodAdb);
  again.reset();
  EXPECT_TRUE(watch.expired()) << "no use was left behind";
}

TEST_F(StoreTest, UsePlAdbWithoutAFileStoreThrows) {
  vlt::adb::UsePlAdb use(vlt::path(L"/projects/hall.adb"));
  AssertRecorder asserts;
  try {
    use.file();
    ADD_FAILURE() << "no creator for store type 2";
  } catch (const vlt::IOErrorException& e) {
    EXPECT_EQ(std::string(e.what()), "failed to open FILE adb '/projects/hall.adb'.");
  }
  // One failure is reported at three places: the lookup of the creator, the creator function and
  // the helper's empty pointer.
  EXPECT_EQ(asserts.count("m_file.get()"), 1u);
  EXPECT_EQ(asserts.count("it != m_creators.end()"), 1u) << "this build reports a type without creator";
  EXPECT_EQ(asserts.count("createAdbFn"), 1u);
}

}  // namespace
}  // namespace vlt::doc::test
