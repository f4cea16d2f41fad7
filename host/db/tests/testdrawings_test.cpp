// Test drawings as working databases: each one is the working database
// while it lives, and the working database never outlives its drawing,
// whatever order the drawings end in.
#include "db/dbapserv.h"
#include "db/testing/drawings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vlt::host::testing::TestDrawing;

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

TEST(TestDrawings, NestedDrawingsGiveTheWorkingDatabaseBack) {
  AcDbDatabase* before = working();
  {
    TestDrawing outer;
    EXPECT_EQ(working(), &outer.db());
    {
      TestDrawing inner;
      EXPECT_EQ(working(), &inner.db());
    }
    EXPECT_EQ(working(), &outer.db());
  }
  EXPECT_EQ(working(), before);
}

TEST(TestDrawings, DrawingsEndingOutOfOrderLeaveNoDeadWorkingDatabase) {
  AcDbDatabase* const outside = working();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbDatabase* const before = nullptr;
  auto first = std::make_unique<TestDrawing>();
  auto second = std::make_unique<TestDrawing>();
  auto third = std::make_unique<TestDrawing>();
  first.reset();  // not the working one: it stays
  EXPECT_EQ(working(), &third->db());
  second.reset();
  EXPECT_EQ(working(), &third->db());
  // The drawing before the third is gone and none is alive: no working one.
  third.reset();
  EXPECT_EQ(working(), before);

  auto a = std::make_unique<TestDrawing>();
  auto b = std::make_unique<TestDrawing>();
  auto c = std::make_unique<TestDrawing>();
  b.reset();
  c.reset();
  EXPECT_EQ(working(), &a->db()) << "c's drawing before it went first";
  a.reset();
  EXPECT_EQ(working(), before);
  acdbHostApplicationServices()->setWorkingDatabase(outside);
}

}  // namespace
