// What the mesh field keeps per drawing: flags in two drawings, the
// deferred redraw by id, the lists a field leaves when it goes, the
// correction of old dimensions, changed and shown labels, the erase list.
#include "fieldfixture.h"

#include "db/dbents.h"
#include "db/dbreactor.h"

#include <map>
#include "vltrebar/shapeadds.h"

namespace vlt::rebar::testing {
namespace {

using FieldState = FieldTest;

// The setters and getters take no drawing, so the working database alone decides whose value is
// touched. The test sets values while db is working, reads zeros after switching to the second
// drawing, then switches back and finds the first drawing's values unchanged.
TEST_F(FieldState, FlagsBelongToTheWorkingDrawing) {
  EXPECT_EQ(VLT_CAcMeshField::getLoadComplete(), 0);
  EXPECT_TRUE(VLT_CAcMeshField::getOBjects2Redraw().empty());
  EXPECT_EQ(VLT_CAcMeshField::meshCorrDimLength(), 0);
  EXPECT_TRUE(VLT_CAcMeshField::getTab2IniStrs().first.IsEmpty());
  EXPECT_TRUE(VLT_CAcMeshField::getTab2IniStrs().second.IsEmpty());
  auto other = std::make_unique<AcDbDatabase>();
  VLT_CAcMeshField::setLoadComplete(1);
  VLT_CAcMeshField::setDwgIsCloseing();
  VLT_CAcMeshField::setBEditActive(1);
  VLT_CAcMeshField::setOnlyWorldDraw(1);
  VLT_CAcMeshField::setBlockInsert(2);
  VLT_CAcMeshField::setCheckStirrup(3);
  VLT_CAcMeshField::setBGFM(4);
  VLT_CAcMeshField::setImportMS(1);
  // From here the same getters answer for the second drawing, which has had nothing set and so
  // gives 0 throughout.
  acdbHostApplicationServices()->setWorkingDatabase(other.get());
  EXPECT_EQ(VLT_CAcMeshField::getLoadComplete(), 0);
  EXPECT_EQ(VLT_CAcMeshField::getDwgIsCloseing(), 0);
  EXPECT_EQ(VLT_CAcMeshField::getBEditActive(), 0);
  EXPECT_EQ(VLT_CAcMeshField::getBlockInsert(), 0);
  // The working drawing must be db again before the other one is destroyed below, and the checks
  // that follow need it as their key.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_EQ(VLT_CAcMeshField::getLoadComplete(), 1);
  EXPECT_EQ(VLT_CAcMeshField::getDwgIsCloseing(), 1);
  EXPECT_EQ(VLT_CAcMeshField::getOnlyWorldDraw(), 1);
  EXPECT_EQ(VLT_CAcMeshField::getBlockInsert(), 2);
  EXPECT_EQ(VLT_CAcMeshField::getCheckStirrup(), 3);
  EXPECT_EQ(VLT_CAcMeshField::getBGFM(), 4);
  EXPECT_EQ(VLT_CAcMeshField::ms_ImportMS.get(), 1);
  // A drawing that goes takes its values along.
  VLT_CAcMeshField::setLoadComplete(0);
  // The size is taken while both drawings exist. It can only fall after the reset if the second
  // drawing had an entry and its destruction removed it.
  const std::size_t kept = VLT_CAcMeshField::ms_LoadComplete.size();
  other.reset();
  EXPECT_LT(VLT_CAcMeshField::ms_LoadComplete.size(), kept);
}

// Counts the modifications closing an object reports.
struct ModifiedCounter : AcDbObjectReactor {
  // operator[] starts a missing id at 0, so the first report gives 1. Reading the count of an
  // object that was never reported likewise gives 0.
  void modified(const AcDbObject* object) override { ++counts[object->objectId()]; }
  std::map<AcDbObjectId, int> counts;
};

// Runs the deferred redraw twice, once with model space current and once with a layout current,
// and tells by the reactor counts which objects were marked as modified. The counts are never
// reset, so the second round's numbers include the first round's.
TEST_F(FieldState, RecordedEntitiesAndBlocksAreRedrawnOnceLoaded) {
  const AcDbObjectId block = addBlock(*db, L"DETAIL");
  const AcDbObjectId modelId = vlt::kit::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId blockEntity =
      vlt::kit::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0)), block);
  const AcDbObjectId reference = vlt::kit::testing::addEntity(*db, new AcDbBlockReference(AcGePoint3d(), block));
  {
    Opened<AcDbEntity> a(modelId, AcDb::kForRead);
    VLT_CAcMeshField::addObject2Redraw(a.ptr);
    // The second call with the same entity must leave no trace, because the ids are kept in a set.
    VLT_CAcMeshField::addObject2Redraw(a.ptr);
    // An entity inside a named block records two things: its own id and the block that owns it.
    // The model space line above adds no block.
    Opened<AcDbEntity> b(blockEntity, AcDb::kForRead);
    VLT_CAcMeshField::addObject2Redraw(b.ptr);
  }
  EXPECT_EQ(VLT_CAcMeshField::getOBjects2Redraw(), (std::set<AcDbObjectId>{modelId, blockEntity}))
      << "each once, by id";
  EXPECT_EQ(VLT_CAcMeshField::getBlocks2Redraw(), std::set<AcDbObjectId>{block}) << "only the named block";

  // The counter lives on the stack while the objects live in the fixture's drawing, so it has to
  // be taken off both objects before the test ends.
  ModifiedCounter counter;
  for (AcDbObjectId id : {blockEntity, reference}) Opened<AcDbEntity>(id, AcDb::kForRead)->addReactor(&counter);
  // An entity erased meanwhile does not open and is skipped.
  ASSERT_EQ(Opened<AcDbEntity>(modelId)->erase(), Acad::eOk);

  // Model space: the entities are not marked, the blocks' references are.
  VLT_CAcMeshField::redrawObject2Redraw();
  // One call empties both lists and sets the load flag to 1, so nothing is redrawn a second time
  // by a later call.
  EXPECT_TRUE(VLT_CAcMeshField::getOBjects2Redraw().empty());
  EXPECT_TRUE(VLT_CAcMeshField::getBlocks2Redraw().empty());
  EXPECT_EQ(VLT_CAcMeshField::getLoadComplete(), 1);
  // The reference was never recorded itself. It is reached through the block DETAIL, while the
  // recorded line inside that block stays at 0 in model space.
  EXPECT_EQ(counter.counts[reference], 1);
  EXPECT_EQ(counter.counts[blockEntity], 0);

  // A layout current: the recorded entities are marked too.
  VLT_CAcMeshField::ms_Objects2Redraw.get().insert({modelId, blockEntity});
  // The lists are filled directly, since the first call emptied them. The erased model space line
  // is among the ids again, so this round also meets an id that does not open.
  VLT_CAcMeshField::ms_Blocks2Redraw.get().insert(block);
  // Back to 0, so that the 1 expected after the second call can only come from that call.
  VLT_CAcMeshField::setLoadComplete(0);
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  VLT_CAcMeshField::redrawObject2Redraw();
  EXPECT_EQ(counter.counts[blockEntity], 1);
  // One report from the model space round plus one from this round makes 2; the block's line gets
  // its first report only now.
  EXPECT_EQ(counter.counts[reference], 2);
  EXPECT_EQ(VLT_CAcMeshField::getLoadComplete(), 1);
  // Without this the objects would keep a pointer to a counter that no longer exists once the test
  // returns.
  for (AcDbObjectId id : {blockEntity, reference}) Opened<AcDbEntity>(id, AcDb::kForRead)->removeReactor(&counter);
}

// The entity is erased while still open, so its pointer can still be passed on. Its own id is left
// out of the list, but the owning block is recorded, because its references still have to be
// redrawn without the entity.
TEST_F(FieldState, AnErasedEntityRecordsOnlyItsBlock) {
  const AcDbObjectId block = addBlock(*db, L"B2");
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, new AcDbLine(), block);
  Opened<AcDbEntity> e(id);
  ASSERT_EQ(e->erase(), Acad::eOk);
  VLT_CAcMeshField::addObject2Redraw(e.ptr);
  EXPECT_TRUE(VLT_CAcMeshField::getOBjects2Redraw().empty());
  EXPECT_EQ(VLT_CAcMeshField::getBlocks2Redraw().size(), 1u);
}

// These lists hold plain pointers to fields, not ids. A field must therefore take itself out of
// them when it is destroyed, or a later pass over a list would follow a dead pointer.
TEST_F(FieldState, AFieldThatGoesLeavesEveryList) {
  auto* field = new VLT_CAcMeshField();
  field->setRectangular(0);
  const AcDbObjectId id = vlt::kit::testing::addEntity(*db, field);
  VLT_CAcMeshField loose;
  VLT_CAcMeshField::addPolygonalsToReInit(&loose);
  EXPECT_TRUE(VLT_CAcMeshField::getPolygonalsToReInit().empty()) << "not in a drawing";
  {
    // The pointer outlives this scope: closing the object does not destroy it, so the lists keep
    // the entries until the drawing itself goes.
    Opened<> open(id, AcDb::kForRead);
    VLT_CAcMeshField::addPolygonalsToReInit(open.ptr);
    VLT_CAcMeshField::addMeshCorrDim(open.ptr);
    VLT_CAcMeshField::getEraseList()->insert(open.ptr);
    EXPECT_EQ(VLT_CAcMeshField::getPolygonalsToReInit().count(open.ptr), 1u);
    EXPECT_EQ(VLT_CAcMeshField::meshCorrDimLength(), 1);
  }
  // The drawing goes, and its field with it.
  auto other = std::make_unique<AcDbDatabase>();
  auto* far = new VLT_CAcMeshField();
  const AcDbObjectId farId = vlt::kit::testing::addEntity(*other, far);
  {
    Opened<> open(farId, AcDb::kForRead);
    VLT_CAcMeshField::getStaticEraseList().insert(open.ptr);
  }
  // One field was added through getEraseList and the other through getStaticEraseList; both calls
  // lead to the same set, hence 2.
  EXPECT_EQ(VLT_CAcMeshField::getStaticEraseList().size(), 2u) << "one list for every drawing";
  other.reset();
  EXPECT_EQ(VLT_CAcMeshField::getStaticEraseList().size(), 1u);
  // The new drawing is built before the old one is deleted. Until the next line the working
  // database still points at the deleted one, so nothing may use it in between.
  db.reset(new AcDbDatabase());
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_TRUE(VLT_CAcMeshField::getStaticEraseList().empty());
  EXPECT_EQ(VLT_CAcMeshField::meshCorrDimLength(), 0);
  // No expectation follows; the call has to get through the list after the field it held has been
  // destroyed.
  VLT_CAcMeshField::meshCorrDim();
}

// Fields on the stack are accepted here, unlike in addPolygonalsToReInit, which ignores a field
// that is not in a drawing.
TEST_F(FieldState, OldDimensionsAreCorrectedForFieldsWithExtractAdditions) {
  VLT_CAcMeshField without;
  VLT_CAcMeshField with;
  VLT_CExtractAdds adds;
  adds.setShape(VLT_CNBEnums::kB1);
  with.setExtractAdds(&adds);
  VLT_CAcMeshField::addMeshCorrDim(&without);
  VLT_CAcMeshField::addMeshCorrDim(&with);
  VLT_CAcMeshField::addMeshCorrDim(&with);
  // Three calls leave two entries, because the field added twice counts once.
  EXPECT_EQ(VLT_CAcMeshField::meshCorrDimLength(), 2);
  VLT_CAcMeshField::meshCorrDim();
  // The list is emptied whole, so a skipped field does not wait there for another pass.
  EXPECT_EQ(VLT_CAcMeshField::meshCorrDimLength(), 0) << "corrected, the one without additions skipped";
}

// The first half compares a field's labels with the shared set of visible labels, the second half
// checks how label changes are collected as pairs.
TEST_F(FieldState, LabelsShownAndChanged) {
  VLT_CAcMeshField field;
  EXPECT_FALSE(field.isLabelIn()) << "no label shown";
  field.rowNc(0)[0].setLabel(L"3");
  VLT_CAcMeshField::getStaticVisibleLabels() = {L"1", L"2"};
  // The field has the label 3 and the set holds 1 and 2, so there is no match until 3 is inserted
  // below.
  EXPECT_FALSE(field.isLabelIn());
  VLT_CAcMeshField::getStaticVisibleLabels().insert(L"3");
  EXPECT_TRUE(field.isLabelIn());
  // The set is static and outlives the field, so it is cleared here to keep the labels from
  // reaching other tests.
  VLT_CAcMeshField::getStaticVisibleLabels().clear();

  VLT_CAcMeshField::addLabel2Change({L"5", L"4"});
  VLT_CAcMeshField::addLabel2Change({L"2", L"9"});
  VLT_CAcMeshField::addLabel2Change({L"5", L"4"});
  const auto& pairs = VLT_CAcMeshField::getLabels2Change();
  // The pair 5 and 4 was added twice and is kept once, which leaves two pairs from three calls.
  // The pair starting with 2 comes first although it was added later.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs.begin()->first, CString(L"2")) << "ordered by the new label";
  VLT_CAcMeshField::clearLabels2Change();
  EXPECT_TRUE(VLT_CAcMeshField::getLabels2Change().empty());
}

}  // namespace
}  // namespace vlt::rebar::testing
