// The synchronisation table and its predicates.
#include "vltdocument/syncinfo.h"

#include "vlt_assert/recorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using vlt::SyncInfo;

namespace {

TEST(SyncInfo, HasFifteenRowsInOrder) {
  EXPECT_EQ(SyncInfo::end() - SyncInfo::begin(), 15);
  EXPECT_EQ(SyncInfo::count(), 15u);
  EXPECT_EQ(vlt::synchroSize(), 15u);
  struct Row {
    int kwh, from, to;
    unsigned flags;
  };
  const Row rows[] = {{10, 0, 0, 124},   {10, 1, 1, 124},   {0, 96, 96, 124},  {0, 97, 97, 116},
                      {0, 98, 98, 116},  {0, 99, 99, 124},  {0, 100, 100, 116}, {1, -1, -2, 116},
                      {2, -1, -2, 116},  {4, -1, -2, 116},  {9, -1, -2, 116},  {173, -1, -2, 116},
                      {12, -1, -2, 87},  {14, 1000000, INT_MAX, 86}, {10, 100, 999, 26}};
  for (unsigned k = 0; k < 15; ++k) {
    const vlt::SyncEntry& e = SyncInfo::at(k);
    EXPECT_EQ(e.kwh, rows[k].kwh) << k;
    EXPECT_EQ(e.kwlFrom, rows[k].from) << k;
    EXPECT_EQ(e.kwlTo, rows[k].to) << k;
    EXPECT_EQ(e.flags, rows[k].flags) << k;
    EXPECT_FALSE(SyncInfo::analyzeHeader(&e)) << "no header analyser as loaded";
    // copyAll holds for rows 7 to 12, the ones listed with -1 and -2; the other rows name real
    // bounds, such as 100 to 999 in row 14.
    EXPECT_EQ(SyncInfo::copyAll(&e), k >= 7 && k <= 12) << k;
    EXPECT_EQ(SyncInfo::saveToADB(&e), k < 12) << k;
    EXPECT_EQ(SyncInfo::onExport(&e), k != 14) << k;
    EXPECT_EQ(SyncInfo::syncFromSdbOnUpdate(&e), k != 14) << k;
    EXPECT_TRUE(SyncInfo::saveToNOD(&e)) << k;
    EXPECT_EQ(SyncInfo::isNodMaster(&e), k >= 12) << k;
    EXPECT_EQ(SyncInfo::headersOnly(&e), k == 12) << k;
    // 124 stands in rows 0, 1, 2 and 5; row 14 joins them although its flags are 26.
    EXPECT_EQ(SyncInfo::isSystemDialogData(&e), rows[k].flags == 124 || k == 14) << k;
  }
  EXPECT_THROW(SyncInfo::at(15), std::out_of_range);
  try {
    // EXPECT_THROW checks just the type, so the call is made again to read the message. 15 is the
    // first index past the table.
    SyncInfo::at(15);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "SyncInfo::at(): index out of range");
  }
}

TEST(SyncInfo, ANullEntryAnswersFalse) {
  vlt::smartassert::testing::AssertRecorder asserts;
  EXPECT_FALSE(SyncInfo::isNodMaster(nullptr));
  EXPECT_FALSE(SyncInfo::headersOnly(nullptr));
  EXPECT_FALSE(SyncInfo::copyAll(nullptr));
  EXPECT_FALSE(SyncInfo::syncFromSdbOnUpdate(nullptr));
  EXPECT_FALSE(SyncInfo::isSystemDialogData(nullptr));
  EXPECT_FALSE(SyncInfo::saveToNOD(nullptr));
  EXPECT_FALSE(SyncInfo::saveToADB(nullptr));
  EXPECT_FALSE(SyncInfo::onExport(nullptr));
  EXPECT_FALSE(SyncInfo::analyzeHeader(nullptr));
  // One report from each of the nine calls: a null entry is answered, but not silently.
  EXPECT_EQ(asserts.count("it"), 9u);
}

TEST(SyncInfo, RowsCanBeChangedAtRunTime) {
  // at() gives a reference into the table itself, so a change here is seen by the whole program
  // until it is undone.
  vlt::SyncEntry& row = SyncInfo::at(0);
  row.analyzeHeader = [](const vlt::Blob& b) { return b.size() > 2; };
  EXPECT_TRUE(SyncInfo::analyzeHeader(&row)(vlt::Blob("abc", 3)));
  // Set back to null, because the row test expects no analyser in any row and may run after this
  // one.
  row.analyzeHeader = nullptr;
}

}  // namespace
