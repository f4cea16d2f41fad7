// Unique numbering of a drawing's model-space entities.
#include "vltdocument/numbering.h"

#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

#include <boost/optional/optional_io.hpp>

#include <map>

namespace {

using vlt::numbering::NumberingBucket;
using vlt::smartassert::testing::AssertRecorder;
using vlt::kit::testing::TestDrawing;

// Without a block the line goes to the model space, which is where the numbering looks.
AcDbObjectId addLine(AcDbDatabase& db, AcDbObjectId block = AcDbObjectId::kNull) {
  return vlt::kit::testing::addEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), block);
}

// Numbers the entities as the map says; others carry none.
NumberingBucket::NumberOf numbersFrom(const std::map<AcDbObjectId, int>& numbers) {
  // The map is captured by value, because callers pass temporaries and the function may be called
  // after they are gone.
  return [numbers](const AcDbObjectId& id) -> boost::optional<int> {
    auto it = numbers.find(id);
    return it == numbers.end() ? boost::none : boost::optional<int>(it->second);
  };
}

TEST(Numbering, AnEmptyModelSpaceStartsAtOne) {
  TestDrawing drawing;
  auto bucket = NumberingBucket::acquire(&drawing.db(), numbersFrom({}));
  // Asking for the next number does not use it up: the first entity below still gets 1.
  EXPECT_EQ(bucket->nextFreeNo(), 1);
  const AcDbObjectId a = addLine(drawing.db());
  const AcDbObjectId b = addLine(drawing.db());
  // Both lines were added after acquire, so the bucket first meets them here and numbers them in
  // the order of asking.
  EXPECT_EQ(bucket->getOrCreateNo(a), 1);
  EXPECT_EQ(bucket->getOrCreateNo(b), 2);
  EXPECT_EQ(bucket->getOrCreateNo(a), 1);
  EXPECT_EQ(bucket->getIdByNo(2), b);
  EXPECT_FALSE(bucket->getIdByNo(3));
}

TEST(Numbering, TheNumbersEntitiesCarryAreTaken) {
  TestDrawing drawing;
  const AcDbObjectId first = addLine(drawing.db());
  const AcDbObjectId second = addLine(drawing.db());
  const AcDbObjectId unnumbered = addLine(drawing.db());
  auto bucket = NumberingBucket::acquire(&drawing.db(), numbersFrom({{first, 5}, {second, 2}}));
  // One above the highest number carried, 5 + 1. The gaps at 1, 3 and 4 are not filled.
  EXPECT_EQ(bucket->nextFreeNo(), 6);
  EXPECT_EQ(bucket->getIdByNo(5), first);
  // acquire leaves an entity without a number alone; 6 is held by nobody until someone asks.
  EXPECT_FALSE(bucket->getIdByNo(6));
  EXPECT_EQ(bucket->getOrCreateNo(unnumbered), 6) << "numbered when asked";

  // allocate: an entity with a number keeps it; a number held by another
  // entity stays with that entity for getIdByNo.
  AssertRecorder asserts;
  EXPECT_FALSE(bucket->allocate(first, 9));
  EXPECT_EQ(bucket->getOrCreateNo(first), 5);
  EXPECT_EQ(asserts.count("find_no == m_impl->id2no.end()"), 1u);
  const AcDbObjectId late = addLine(drawing.db());
  // The two directions are kept apart: the new entity does get 2 as its number, while the way from
  // 2 back to an entity still leads to the earlier holder. The clash raises an assertion but the
  // call returns true.
  EXPECT_TRUE(bucket->allocate(late, 2));
  EXPECT_EQ(bucket->getOrCreateNo(late), 2);
  EXPECT_EQ(bucket->getIdByNo(2), second);
  EXPECT_EQ(asserts.count("ok.second == true"), 1u);

  // Copies share the numbering.
  NumberingBucket copy = *bucket;
  const AcDbObjectId another = addLine(drawing.db());
  // 6 went to the unnumbered line and allocating 2 did not move the counter, so 7 is next. The
  // original knows it too.
  EXPECT_EQ(copy.getOrCreateNo(another), 7);
  EXPECT_EQ(bucket->getIdByNo(7), another);
}

TEST(Numbering, ANumberGivenTwiceStaysWithTheFirstEntity) {
  TestDrawing drawing;
  const AcDbObjectId a = addLine(drawing.db());
  const AcDbObjectId b = addLine(drawing.db());
  AssertRecorder asserts;
  auto bucket = NumberingBucket::acquire(&drawing.db(), numbersFrom({{a, 3}, {b, 3}}));
  EXPECT_EQ(asserts.count("ok.second == true"), 1u);
  EXPECT_EQ(bucket->getOrCreateNo(a), 3);
  // Both entities keep the 3 they carry; only the lookup by number has to choose one.
  EXPECT_EQ(bucket->getOrCreateNo(b), 3);
  // The entity with the lower id holds the number.
  EXPECT_EQ(bucket->getIdByNo(3), std::min(a, b));
}

// Each line set up here except one has its own reason to be left out: another drawing, erased,
// paper space, or inside a block definition.
TEST(Numbering, OnlyLiveModelSpaceEntitiesOfTheDrawingGivenAreCollected) {
  TestDrawing other;
  addLine(other.db());
  TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  const AcDbObjectId kept = addLine(db);
  const AcDbObjectId erased = addLine(db);
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, erased, AcDb::kForWrite), Acad::eOk);
  // An erased object remains in the database, only marked, so the collection has to skip it.
  object->erase();
  object->close();
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId paper;
  table->getAt(ACDB_PAPER_SPACE, paper);
  table->close();
  addLine(db, paper);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"PART");
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId blockId;
  table->add(blockId, block);
  // Record and table are closed before a line is added, since the block must be opened again for
  // that.
  block->close();
  table->close();
  addLine(db, blockId);

  std::vector<AcDbObjectId> asked;
  NumberingBucket::acquire(&other.db() == &db ? nullptr : &db, [&](const AcDbObjectId& id) -> boost::optional<int> {
    asked.push_back(id);
    // Every answer is "no number"; the function serves only to record which ids are asked for.
    return boost::none;
  });
  EXPECT_EQ(asked, std::vector<AcDbObjectId>{kept});

  // The drawing given, not the working one.
  std::vector<AcDbObjectId> inOther;
  NumberingBucket::acquire(&other.db(), [&](const AcDbObjectId& id) -> boost::optional<int> {
    inOther.push_back(id);
    return boost::none;
  });
  // Stops the test here when the list is empty, as its first element is read next.
  ASSERT_EQ(inOther.size(), 1u);
  EXPECT_EQ(inOther[0].database(), &other.db());
}

TEST(Numbering, AnEmptyFunctionThrowsAtItsFirstCall) {
  TestDrawing drawing;
  // No entity means no call, so the empty function goes unnoticed. With one line in the model
  // space the same acquire throws.
  EXPECT_NO_THROW(NumberingBucket::acquire(&drawing.db(), NumberingBucket::NumberOf()));
  addLine(drawing.db());
  EXPECT_THROW(NumberingBucket::acquire(&drawing.db(), NumberingBucket::NumberOf()), boost::bad_function_call);
}

}  // namespace
