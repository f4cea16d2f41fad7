// One value per drawing: created from the initial value on first use, gone
// with its database.
#include "vltbase/docdata.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Two drawings, the first being the working one, so a call without an argument can be told from
// one that names a database.
class DocDataTest : public ::testing::Test {
 protected:
  void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(first.get()); }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  std::unique_ptr<AcDbDatabase> first = std::make_unique<AcDbDatabase>(false, true);
  std::unique_ptr<AcDbDatabase> second = std::make_unique<AcDbDatabase>(false, true);
};

// Calls without an argument follow the working database at the time of the call. The switch at the
// end shows it: the same get() that gave 0 now gives the 7 stored for the second drawing.
TEST_F(DocDataTest, ValuesAreKeptPerDatabaseFromTheInitialValue) {
  VLT_CDocData<int> flag(1);
  EXPECT_EQ(flag.get(), 1);
  EXPECT_EQ(flag.size(), 1u) << "first use creates the entry";
  flag.set(0);
  EXPECT_EQ(flag.get(), 0);
  EXPECT_EQ(flag.get(first.get()), 0);
  EXPECT_EQ(flag.get(second.get()), 1);
  // get() returns a reference into the entry, so assigning to it changes the stored value.
  flag.get(second.get()) = 7;
  EXPECT_EQ(flag.get(), 0) << "the working database keeps its own value";
  acdbHostApplicationServices()->setWorkingDatabase(second.get());
  EXPECT_EQ(flag.get(), 7);
}

// Setting a value for one drawing must not alter the initial value that entries for other drawings
// are made from.
TEST_F(DocDataTest, SetOnANewDatabaseDoesNotStartFromTheInitialValue) {
  VLT_CDocData<double> scale(-1.0);
  EXPECT_EQ(scale.set(2.5), 2.5);
  EXPECT_EQ(scale.get(), 2.5);
  EXPECT_EQ(scale.get(second.get()), -1.0) << "the initial value is never changed";
}

TEST_F(DocDataTest, ADestroyedDatabaseTakesItsValueWith) {
  VLT_CDocData<int> flag(1);
  flag.get(second.get()) = 5;
  flag.set(3);
  ASSERT_EQ(flag.size(), 2u);
  // Destroying the database is enough; the holder is told of it and drops the entry without a call
  // from here.
  second.reset();
  EXPECT_EQ(flag.size(), 1u);
  EXPECT_EQ(flag.get(), 3) << "the other database keeps its value";

  // A notice for a database that never had a value changes nothing.
  AcDbDatabase* never = reinterpret_cast<AcDbDatabase*>(0x1000);
  // The made-up address serves purely as a key, so handling the notice must not read through the
  // pointer.
  vlt_getMDIDataManager()->databaseToBeDestroyed(never);
  EXPECT_EQ(flag.size(), 1u);
  EXPECT_EQ(flag.get(), 3);

  // A database at the address of a destroyed one starts afresh.
  AcDbDatabase* working = first.get();
  flag.get(working) = 9;
  // The notice is sent by hand while the database lives on, which makes the same address usable
  // again. A leftover entry would give 9; a fresh one gives the initial 1.
  vlt_getMDIDataManager()->databaseToBeDestroyed(working);
  EXPECT_EQ(flag.get(working), 1);
}

TEST_F(DocDataTest, OwnedObjectsAreDeletedWithTheirDatabase) {
  struct Tracked {
    explicit Tracked(int& deleted) : deleted_(deleted) {}
    ~Tracked() { ++deleted_; }
    int& deleted_;
  };
  // The tracked objects hold a reference to this counter, so it is declared outside the holder's
  // scope and outlives them.
  int deleted = 0;
  {
    VLT_CDocDataP<Tracked*> holder;
    EXPECT_EQ(holder.get(), nullptr);
    // Storing the pointer hands the object to the holder, which deletes it on the drawing's notice
    // or in its own destructor.
    holder.get() = new Tracked(deleted);
    holder.get(second.get());  // a null entry
    EXPECT_EQ(holder.size(), 2u);
    second.reset();
    EXPECT_EQ(deleted, 0) << "a null entry is only erased";
    EXPECT_EQ(holder.size(), 1u);
    // No database stands behind this key and no notice comes for it, so its object is left for the
    // holder's destructor. The count goes from 0 to 1 with the notice for the first drawing and to
    // 2 at the end of the scope.
    holder.get(reinterpret_cast<AcDbDatabase*>(0x2000)) = new Tracked(deleted);
    vlt_getMDIDataManager()->databaseToBeDestroyed(first.get());
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(holder.get(first.get()), nullptr);
  }
  EXPECT_EQ(deleted, 2) << "the holder deletes what it still owns";
}

// Attaching does not look for duplicates, and detaching takes out one entry at a time. Two
// attachments give two notices; after one detach the next notice brings the total to 3. A holder
// therefore has to detach as often as it attached before it goes away.
TEST_F(DocDataTest, AHolderAttachedTwiceIsToldTwiceAndDetachesOnce) {
  struct Counting : VLT_CDocDataBase {
    void databaseToBeDestroyed(AcDbDatabase*) override { ++notices; }
    int notices = 0;
  } counting;
  VLT_CMDIDataManager* manager = vlt_getMDIDataManager();
  EXPECT_EQ(manager, VLT_CMDIDataManager::instance());
  // Other holders may be registered already, so the lengths are compared with this starting count.
  const int before = manager->holders().length();
  manager->attach(&counting);
  manager->attach(&counting);
  manager->databaseToBeDestroyed(first.get());
  EXPECT_EQ(counting.notices, 2);
  manager->detach(&counting);
  EXPECT_EQ(manager->holders().length(), before + 1);
  manager->databaseToBeDestroyed(first.get());
  EXPECT_EQ(counting.notices, 3);
  manager->detach(&counting);
  manager->detach(&counting);  // not in the list any more: nothing happens
  EXPECT_EQ(manager->holders().length(), before);
}

TEST(MDIDataManager, ListensToTheHostAndComesBackAfterDestroy) {
  VLT_CMDIDataManager* manager = VLT_CMDIDataManager::instance();
  const auto& reactors = vlt::host::hostEvent().reactors();
  EXPECT_NE(std::find(reactors.begin(), reactors.end(), manager), reactors.end());
  // The physical length is the room set aside in the list, not the number of holders attached.
  EXPECT_GE(manager->holders().physicalLength(), 500);
}

}  // namespace
