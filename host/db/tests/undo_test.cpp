#include "dbfixture.h"

namespace vlt::db::test {
namespace {

using UndoTest = DbTest;

void setValue(AcDbObjectId id, int v) {
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->setValue(v);
  ent->close();
}

TEST_F(UndoTest, ChangesAreUndoneAndRedoneStepByStep) {
  db->beginUndoStep();
  const AcDbObjectId id = addEntity(1);
  db->endUndoStep();

  db->beginUndoStep();
  setValue(id, 2);
  setValue(id, 3);  // the same step records the object once
  db->endUndoStep();

  db->beginUndoStep();
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    obj->erase();
    obj->close();
  }
  db->endUndoStep();
  EXPECT_EQ(db->numUndoSteps(), 3);

  ASSERT_EQ(db->undo(), Acad::eOk);  // the erase
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(valueOf(id), 3);
  ASSERT_EQ(db->undo(), Acad::eOk);  // both changes
  EXPECT_EQ(valueOf(id), 1);
  ASSERT_EQ(db->undo(), Acad::eOk);  // the creation
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(db->undo(), Acad::eNotApplicable);

  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(valueOf(id), 1);
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_EQ(valueOf(id), 3);
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(db->redo(), Acad::eNotApplicable);
}

TEST_F(UndoTest, UndoReadsTheRecordBackIntoTheSameObject) {
  const AcDbObjectId id = addEntity(1);
  db->endUndoStep();
  TestEntity* before = nullptr;
  ASSERT_EQ(acdbOpenObject(before, id, AcDb::kForRead), Acad::eOk);
  before->close();
  const int reads = before->reads;
  db->beginUndoStep();
  setValue(id, 7);
  db->endUndoStep();
  db->undo();
  EXPECT_EQ(before->reads, reads + 1);
  EXPECT_EQ(valueOf(id), 1);
}

TEST_F(UndoTest, NothingIsRecordedWhileRecordingIsOff) {
  const AcDbObjectId id = addEntity(1);
  db->endUndoStep();
  const int steps = db->numUndoSteps();
  db->disableUndoRecording(true);
  EXPECT_FALSE(db->undoRecording());
  db->beginUndoStep();
  setValue(id, 2);
  db->endUndoStep();
  db->disableUndoRecording(false);
  EXPECT_EQ(db->numUndoSteps(), steps);
  // A new change after an undo drops the redo steps.
  db->beginUndoStep();
  setValue(id, 3);
  db->endUndoStep();
  db->undo();
  EXPECT_EQ(valueOf(id), 2);
  EXPECT_EQ(db->numRedoSteps(), 1);
  db->beginUndoStep();
  setValue(id, 4);
  db->endUndoStep();
  EXPECT_EQ(db->numRedoSteps(), 0);
}

TEST_F(UndoTest, HeaderVariablesAreUndoneWithTheirStep) {
  db->endUndoStep();
  db->beginUndoStep();
  db->setInsunits(AcDb::kUnitsMeters);
  db->setLuprec(2);
  db->endUndoStep();
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMillimeters);
  EXPECT_EQ(db->luprec(), 4);
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMeters);
  EXPECT_EQ(db->luprec(), 2);
}

}  // namespace
}  // namespace vlt::db::test
