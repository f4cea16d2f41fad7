// Inserting a drawing and exploding a block reference into its owner are
// clones of their own contexts: the clone events come in order, references
// between the clones are translated and the clones are placed by the
// insertion's or the reference's transform.
#include "acad/resbuf.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbidmap.h"
#include "dbfixture.h"
#include "rx/rxevent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::db::test {
namespace {

// Records the clone events and what the translation step may do: a clone
// marked as having its ids in flux.
struct CloneEvents : AcRxEventReactor {
  // The entries are in the order of the events, and those of a deep clone carry the number of the
  // mapping's context. The tests can so tell which kind of clone ran as well as when.
  std::vector<std::string> seen;
  bool markInFlux = false;
  bool inFluxAtXlation = false;
  void beginDeepClone(AcDbDatabase*, AcDbIdMapping& m) override { note("begin", m); }
  void beginDeepCloneXlation(AcDbIdMapping& m, Acad::ErrorStatus*) override {
    note("xlation", m);
    if (!markInFlux) return;
    // The mapping may also hold pairs for objects that were not cloned. These are skipped, so the
    // flag is set on clones alone.
    for (const auto& [key, pair] : m.pairs()) {
      AcDbObject* clone = nullptr;
      if (!pair.isCloned() || acdbOpenObject(clone, pair.value(), AcDb::kForWrite) != Acad::eOk) continue;
      // At this event the clones exist but their references still point to the originals. The flag
      // set here must be gone once the translation has run, which the explosion test checks
      // afterwards.
      clone->setAcDbObjectIdsInFlux();
      inFluxAtXlation = clone->isAcDbObjectIdsInFlux();
      clone->close();
    }
  }
  void endDeepClone(AcDbIdMapping& m) override { note("end", m); }
  void beginInsert(AcDbDatabase*, const AcGeMatrix3d&, AcDbDatabase*) override { seen.push_back("beginInsert"); }
  void endInsert(AcDbDatabase*) override { seen.push_back("endInsert"); }
  void note(const char* what, const AcDbIdMapping& m) {
    seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(m.deepCloneContext())));
  }
};

class InsertExplodeTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The reactor is added after the base has made its database, so the events of that set-up are
    // not recorded.
    vlt::host::hostEvent().addReactor(&events);
  }
  void TearDown() override {
    // The host's event source outlives the test, while events is destroyed with the fixture. It
    // has to be taken out first, or later events would reach a dead object.
    vlt::host::hostEvent().removeReactor(&events);
    DbTest::TearDown();
  }
  // A line from (0,0) to (1,0) and an entity referring to it, in `block`.
  static void addLineAndReference(AcDbObjectId block, AcDbObjectId& line, AcDbObjectId& referring) {
    AcDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, block, AcDb::kForWrite), Acad::eOk);
    auto* l = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    // The line goes in first: its id is needed for the reference below, and expectPlacedPair
    // counts on the clones having the same order.
    ASSERT_EQ(record->appendAcDbEntity(line, l), Acad::eOk);
    l->close();
    auto* t = new TestEntity();
    t->setValue(5);
    t->setRef(line);
    ASSERT_EQ(record->appendAcDbEntity(referring, t), Acad::eOk);
    t->close();
    record->close();
  }
  // The entities of model space other than those listed.
  std::vector<AcDbObjectId> newEntities(AcDbDatabase& d, const std::vector<AcDbObjectId>& old) {
    std::vector<AcDbObjectId> out;
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, d.modelSpaceId(), AcDb::kForRead), Acad::eOk);
    // The ids keep the order of the block, so the result can be used by position.
    for (const AcDbObjectId& id : space->entityIds())
      if (std::find(old.begin(), old.end(), id) == old.end()) out.push_back(id);
    space->close();
    return out;
  }
  // The clone's line and the entity referring to it, checked.
  void expectPlacedPair(const std::vector<AcDbObjectId>& made, const AcGePoint3d& start) {
    // Ends the check here if the count is wrong, before the two elements are used.
    ASSERT_EQ(made.size(), 2u);
    AcDbLine* line = nullptr;
    ASSERT_EQ(acdbOpenObject(line, made[0], AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(line->startPoint().isEqualTo(start));
    EXPECT_TRUE(line->endPoint().isEqualTo(start + AcGeVector3d(1, 0, 0)));
    line->close();
    TestEntity* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, made[1], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(t->value(), 5);
    // The clone must refer to the cloned line, not to the original that its source still names.
    EXPECT_EQ(t->ref(), made[0]);
    t->close();
  }
  CloneEvents events;
};

TEST_F(InsertExplodeTest, ExplodingIntoTheOwnerClonesTheBlocksEntitiesThere) {
  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"B");
  AcDbObjectId blockId;
  ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
  block->close();
  blocks->close();
  AcDbObjectId line, referring;
  addLineAndReference(blockId, line, referring);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  // Without rotation or scale the reference is a plain shift, so the line from (0,0) to (1,0) must
  // end up from (10,5) to (11,5).
  auto* ref = new AcDbBlockReference(AcGePoint3d(10, 5, 0), blockId);
  AcDbObjectId refId;
  ASSERT_EQ(space->appendAcDbEntity(refId, ref), Acad::eOk);
  ref->close();
  // Model space is closed before the explosion, which adds its clones to that same record.
  space->close();

  events.markInFlux = true;
  // Reading access is enough, as the explosion adds entities to the owner and leaves the reference
  // as it is.
  ASSERT_EQ(acdbOpenObject(ref, refId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(ref->explodeToOwnerSpace(), Acad::eOk);
  ref->close();
  EXPECT_EQ(events.seen, (std::vector<std::string>{"begin 1", "xlation 1", "end 1"}));
  EXPECT_TRUE(events.inFluxAtXlation);
  // The reference itself is left out, so just the two clones remain.
  const std::vector<AcDbObjectId> made = newEntities(*db, {refId});
  expectPlacedPair(made, AcGePoint3d(10, 5, 0));
  for (const AcDbObjectId& id : made) {
    AcDbObject* clone = nullptr;
    ASSERT_EQ(acdbOpenObject(clone, id, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(clone->isAcDbObjectIdsInFlux());  // the translation has run
    clone->close();
  }
  // The block keeps its own entities, the reference stays.
  EXPECT_FALSE(refId.isErased());
  TestEntity* original = nullptr;
  ASSERT_EQ(acdbOpenObject(original, referring, AcDb::kForRead), Acad::eOk);
  // The translation may change references in the clones alone; the block's own entity still names
  // the block's own line.
  EXPECT_EQ(original->ref(), line);
  original->close();
}

TEST_F(InsertExplodeTest, InsertingADrawingClonesItsModelSpaceWithWhatItNeeds) {
  // A database made this way starts with the default tables and a model space, which the lines
  // below fill.
  AcDbDatabase source;
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(source.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* walls = new AcDbLayerTableRecord();
  walls->setName(L"Walls");
  AcDbObjectId wallsId;
  ASSERT_EQ(layers->add(wallsId, walls), Acad::eOk);
  walls->close();
  layers->close();
  AcDbObjectId line, referring;
  addLineAndReference(source.modelSpaceId(), line, referring);
  AcDbEntity* sourceLine = nullptr;
  ASSERT_EQ(acdbOpenObject(sourceLine, line, AcDb::kForWrite), Acad::eOk);
  // The layer exists in the source alone, so inserting the line has to bring its layer along.
  ASSERT_EQ(sourceLine->setLayer(wallsId), Acad::eOk);
  sourceLine->close();
  // An entity that is there already must survive the insertion, and is left out when the new ones
  // are counted.
  const AcDbObjectId before = addEntity(1);

  AcGeMatrix3d shift;
  shift.setToTranslation(AcGeVector3d(0, 0, 5));
  ASSERT_EQ(db->insert(shift, &source), Acad::eOk);
  // The clone runs inside the pair of insert events and with another context number than the
  // explosion, 6 instead of 1.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"beginInsert", "begin 6", "xlation 6", "end 6", "endInsert"}));
  const std::vector<AcDbObjectId> made = newEntities(*db, {before});
  expectPlacedPair(made, AcGePoint3d(0, 0, 5));
  AcDbEntity* inserted = nullptr;
  ASSERT_EQ(acdbOpenObject(inserted, made[0], AcDb::kForRead), Acad::eOk);
  ACHAR* layerName = inserted->layer();
  EXPECT_STREQ(layerName, L"Walls");
  // The name comes in a buffer of the caller's own, which has to be freed this way.
  acutDelBuffer(layerName);
  EXPECT_EQ(inserted->database(), db.get());
  inserted->close();
  // A drawing cannot be inserted into itself, and a null source is refused with the same status.
  EXPECT_EQ(db->insert(shift, db.get()), Acad::eInvalidInput);
  EXPECT_EQ(db->insert(shift, nullptr), Acad::eInvalidInput);
}

TEST_F(InsertExplodeTest, MarkingARecordReferencedNeedsAnObject) {
  EXPECT_EQ(acdbSetReferenced(db->layerZero()), Acad::eOk);
  // The null id is reported as an error of its own, while the record of layer 0 can be marked.
  EXPECT_EQ(acdbSetReferenced(AcDbObjectId::kNull), Acad::eNullObjectId);
}

}  // namespace
}  // namespace vlt::db::test
