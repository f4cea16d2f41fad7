#include "vltadbaccess/adbmanager.h"

#include "vltadbaccess/memoryadb.h"
#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

using namespace vlt::adb;
using vlt::smartassert::testing::AssertRecorder;

namespace {

// Store types of this test, each with its own creator.
constexpr auto kNullType = static_cast<AdbType>(40);     // creator makes nothing
constexpr auto kClosedType = static_cast<AdbType>(41);   // creator makes a closed store
constexpr auto kNoCreator = static_cast<AdbType>(42);    // nothing registered
constexpr auto kNullPtrType = static_cast<AdbType>(43);  // a null creator pointer
constexpr auto kOtherMemory = static_cast<AdbType>(44);  // memory store under another number

std::wstring g_lastName;
AdbLockMode g_lastMode = kVirazuLocking;
int g_created = 0;

AdbPtr nullCreator(const std::wstring&, AdbLockMode) { return {}; }
AdbPtr closedCreator(const std::wstring& name, AdbLockMode mode) {
  g_lastName = name;
  g_lastMode = mode;
  ++g_created;
  return std::make_shared<MemoryAdb>();
}

class AdbManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    registerMemoryAdb();
    registerMemoryAdb(kOtherMemory);
    AdbManager::instance().regCreator(kNullType, &nullCreator);
    AdbManager::instance().regCreator(kClosedType, &closedCreator);
    AdbManager::instance().regCreator(kNullPtrType, nullptr);
  }
  void SetUp() override { AdbManager::instance().closeAll(); }
  void TearDown() override { AdbManager::instance().closeAll(); }
  AdbManager& manager() { return AdbManager::instance(); }
};

}  // namespace

TEST_F(AdbManagerTest, OpenSharesAStoreUntilItIsClosedAsOftenAsOpened) {
  AdbPtr first = manager().open(L"a.adb", kMemoryAdb, kVirazuLocking);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isOpen());
  EXPECT_EQ(manager().open(L"a.adb", kMemoryAdb, kVirazuLocking), first);
  std::weak_ptr<IAdb> watch = first;
  first.reset();

  manager().close(L"a.adb", kMemoryAdb);
  EXPECT_FALSE(watch.expired()) << "one use is left";
  manager().close(L"a.adb", kMemoryAdb);
  EXPECT_TRUE(watch.expired()) << "the last close drops the manager's store";
  EXPECT_NE(manager().open(L"a.adb", kMemoryAdb, kVirazuLocking).get(), nullptr);
}

TEST_F(AdbManagerTest, NameAndTypeTellStoresApart) {
  AdbPtr a = manager().open(L"a.adb", kMemoryAdb, kVirazuLocking);
  AdbPtr upper = manager().open(L"A.adb", kMemoryAdb, kVirazuLocking);
  AdbPtr other = manager().open(L"a.adb", kOtherMemory, kVirazuLocking);
  EXPECT_NE(a, upper);
  EXPECT_NE(a, other);
  EXPECT_NE(upper, other);
  a->write(1, 1, "x", 1, kFirst);
  EXPECT_FALSE(upper->exists(1, 1));
  EXPECT_FALSE(other->exists(1, 1));
}

TEST_F(AdbManagerTest, CloseOfAStoreNeverOpenedAndCloseAll) {
  AdbPtr a = manager().open(L"a.adb", kMemoryAdb, kVirazuLocking);
  manager().open(L"a.adb", kMemoryAdb, kVirazuLocking);
  manager().close(L"never.adb", kMemoryAdb);
  manager().close(L"a.adb", kOtherMemory);
  EXPECT_EQ(manager().open(L"a.adb", kMemoryAdb, kVirazuLocking), a);

  std::weak_ptr<IAdb> watch = a;
  a.reset();
  manager().closeAll();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(manager().open(L"a.adb", kMemoryAdb, kVirazuLocking)) << "creators stay";
}

TEST_F(AdbManagerTest, RemoveTakesOneEntryOutWhateverItsUses) {
  AdbPtr a = manager().open(L"a.adb", kMemoryAdb, kVirazuLocking);
  manager().open(L"a.adb", kMemoryAdb, kVirazuLocking);
  AdbPtr b = manager().open(L"b.adb", kMemoryAdb, kVirazuLocking);
  MemoryAdb stranger;
  EXPECT_FALSE(manager().remove(L"a.adb", kMemoryAdb, &stranger)) << "another store under the name stays";
  EXPECT_EQ(manager().open(L"a.adb", kMemoryAdb, kVirazuLocking), a);
  EXPECT_TRUE(manager().remove(L"a.adb", kMemoryAdb, a.get()));
  EXPECT_FALSE(manager().remove(L"a.adb", kMemoryAdb));
  EXPECT_NE(manager().open(L"a.adb", kMemoryAdb, kVirazuLocking), a) << "three uses, all gone";
  EXPECT_EQ(manager().open(L"b.adb", kMemoryAdb, kVirazuLocking), b) << "other entries stay";
  EXPECT_TRUE(manager().remove(L"b.adb", kMemoryAdb));
}

TEST_F(AdbManagerTest, MissingCreatorsGiveNothingWithoutAReport) {
  AssertRecorder asserts;
  EXPECT_FALSE(manager().open(L"x", kNoCreator, kVirazuLocking));
  EXPECT_FALSE(manager().open(L"x", kNullPtrType, kVirazuLocking));
  EXPECT_FALSE(manager().createOnly(L"x", kNoCreator, kVirazuLocking));
  EXPECT_FALSE(manager().createOnly(std::string("x"), kNullPtrType, kVirazuLocking));
  EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(AdbManagerTest, FailedAndClosedCreationsAreReported) {
  AssertRecorder asserts;
  EXPECT_FALSE(manager().open(L"x", kNullType, kVirazuLocking));
  ASSERT_EQ(asserts.count("adb.get()"), 1u);
  EXPECT_EQ(asserts.last().message(), "creation of ADB object failed");
  EXPECT_EQ(asserts.last().level(), vlt::smartassert::lvl_warning);

  AdbPtr closed = manager().open(L"closed", kClosedType, kVirazuLocking);
  ASSERT_TRUE(closed);
  ASSERT_EQ(asserts.count("adb->isOpen()"), 1u);
  EXPECT_EQ(asserts.last().message(), "ADB object has not been opened");
  EXPECT_EQ(manager().open(L"closed", kClosedType, kVirazuLocking), closed) << "entered anyway";
}

TEST_F(AdbManagerTest, FirstCreatorOfATypeWins) {
  AssertRecorder asserts;
  manager().regCreator(kMemoryAdb, &closedCreator);
  ASSERT_EQ(asserts.count("it == m_creators.end()"), 1u);
  EXPECT_EQ(asserts.last().level(), vlt::smartassert::lvl_debug);
  EXPECT_EQ(asserts.last().message(), "adb creator already registered");
  ASSERT_NE(asserts.last().findValue(L"type"), nullptr);
  EXPECT_EQ(*asserts.last().findValue(L"type"), L"1");
  EXPECT_TRUE(manager().open(L"m", kMemoryAdb, kVirazuLocking)->isOpen());
}

TEST_F(AdbManagerTest, CreateOnlyMakesAnUnsharedStoreFromTheName) {
  g_created = 0;
  AdbPtr wide = manager().createOnly(L"wide", kClosedType, kVirazuLocking);
  EXPECT_EQ(g_lastName, L"wide");
  AdbPtr narrow = manager().createOnly(std::string("narrow.adb"), kClosedType, kVirazuLocking);
  EXPECT_EQ(g_lastName, L"narrow.adb");
  EXPECT_EQ(g_created, 2);
  // Not entered: an open makes a store of its own.
  AssertRecorder closedStoreWarning;
  AdbPtr opened = manager().open(L"wide", kClosedType, kVirazuLocking);
  EXPECT_EQ(g_created, 3);
  EXPECT_NE(opened, wide);
}

TEST_F(AdbManagerTest, UseAdbKeepsItsUseWhenDestroyed) {
  std::weak_ptr<IAdb> watch;
  {
    UseAdb use(L"scoped", kMemoryAdb);
    ASSERT_NE(use.operator->(), nullptr);
    use->write(3, 3, "r", 1, kFirst);
    watch = manager().open(L"scoped", kMemoryAdb, kVirazuLocking);
  }
  AdbPtr again = manager().open(L"scoped", kMemoryAdb, kVirazuLocking);
  EXPECT_EQ(again, watch.lock());
  EXPECT_TRUE(again->exists(3, 3));
  // Three opens (the handle's and two here): three closes drop it.
  again.reset();
  for (int i = 0; i < 2; ++i) manager().close(L"scoped", kMemoryAdb);
  EXPECT_FALSE(watch.expired());
  manager().close(L"scoped", kMemoryAdb);
  EXPECT_TRUE(watch.expired());
}

TEST_F(AdbManagerTest, UseAdbWithoutAStoreReportsEachAccess) {
  AssertRecorder asserts;
  UseAdb use(L"none", kNoCreator);
  const UseAdb& constUse = use;
  EXPECT_EQ(use.operator->(), nullptr);
  EXPECT_EQ(constUse.operator->(), nullptr);
  EXPECT_EQ(asserts.count("m_adb.get()"), 2u);
  EXPECT_EQ(asserts.last().message(), "no ADB object available");
  EXPECT_EQ(asserts.last().level(), vlt::smartassert::lvl_debug);
}
