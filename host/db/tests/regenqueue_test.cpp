// Entities queued to be drawn anew at the next regeneration of their drawing.
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "dbfixture.h"

#include <gtest/gtest.h>

namespace vlt::db::test {
namespace {

class RegenQueueTest : public DbTest {};

TEST_F(RegenQueueTest, QueuesEachEntityOnceInOrderUntilTheNextRegenerationTakesThem) {
  const AcDbObjectId first = addEntity(1);
  const AcDbObjectId second = addEntity(2);
  // The null id is skipped and the repeat dropped without an error, so these four queue second and
  // then first. The next call adds nothing, since first is already waiting.
  const AcDbObjectId ids[] = {second, AcDbObjectId::kNull, first, second};
  EXPECT_EQ(acdbQueueForRegen(ids, 4), Acad::eOk);
  EXPECT_EQ(acdbQueueForRegen(&first, 1), Acad::eOk);
  EXPECT_EQ(takeRegenQueue(*db), (std::vector<AcDbObjectId>{second, first}));
  EXPECT_TRUE(takeRegenQueue(*db).empty());
}

TEST_F(RegenQueueTest, EachDrawingKeepsItsOwnQueue) {
  AcDbDatabase other;
  const AcDbObjectId here = addEntity(1);
  const AcDbObjectId there = addEntity(2, &other);
  // One call may mix drawings: each id goes to the queue of the database that holds it.
  const AcDbObjectId ids[] = {here, there};
  EXPECT_EQ(acdbQueueForRegen(ids, 2), Acad::eOk);
  EXPECT_EQ(takeRegenQueue(other), std::vector<AcDbObjectId>{there});
  EXPECT_EQ(takeRegenQueue(*db), std::vector<AcDbObjectId>{here});
}

TEST_F(RegenQueueTest, RefusesANullArrayOrANegativeCount) {
  EXPECT_EQ(acdbQueueForRegen(nullptr, 1), Acad::eInvalidInput);
  EXPECT_EQ(acdbQueueForRegen(nullptr, -1), Acad::eInvalidInput);
  // A null array passes with a count of zero, where there is nothing to read; the refused calls
  // above have queued nothing either.
  EXPECT_EQ(acdbQueueForRegen(nullptr, 0), Acad::eOk);
  EXPECT_TRUE(takeRegenQueue(*db).empty());
}

}  // namespace
}  // namespace vlt::db::test
