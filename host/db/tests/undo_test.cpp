/*
 * Puts changes between beginUndoStep and endUndoStep and checks what undo and redo make of them.
 * By default a step keeps an object's whole state from before its first change, and undo reads
 * that back into the same object in memory. Gauge instead writes small records through undoFiler,
 * and applyPartialUndo applies them with the same setters, so that putting a value back can itself
 * be recorded for redo. Several tests call endUndoStep right after their setup, to keep the setup
 * out of the step they undo.
 */
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

using UndoTest = DbTest;

// Opens and closes the object on each call, so two calls in one step are two separate opens. The
// ASSERT leaves only this helper, not the test that called it.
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
  // Creation, change and erase: two setValue calls inside one step do not add a step.
  EXPECT_EQ(db->numUndoSteps(), 3);

  ASSERT_EQ(db->undo(), Acad::eOk);  // the erase
  EXPECT_FALSE(id.isErased());
  EXPECT_EQ(valueOf(id), 3);
  ASSERT_EQ(db->undo(), Acad::eOk);  // both changes
  // Goes from 3 straight to 1: the step holds the state before its first change, so 2 is not seen
  // again.
  EXPECT_EQ(valueOf(id), 1);
  ASSERT_EQ(db->undo(), Acad::eOk);  // the creation
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(db->undo(), Acad::eNotApplicable);

  // Redo runs oldest first: the creation, then the value 3, then the erase.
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
  // The pointer is kept after close just to read this counter; that works because undo refills the
  // same object instead of making another.
  const int reads = before->reads;
  db->beginUndoStep();
  setValue(id, 7);
  db->endUndoStep();
  db->undo();
  // Exactly one read more: a single record was read back for the step.
  EXPECT_EQ(before->reads, reads + 1);
  EXPECT_EQ(valueOf(id), 1);
}

TEST_F(UndoTest, AnObjectUpgradedFromNotifyRecordsItsChange) {
  const AcDbObjectId id = addEntity(1);
  db->endUndoStep();
  db->beginUndoStep();
  {
    TestEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForNotify), Acad::eOk);
    EXPECT_FALSE(ent->isWriteEnabled());
    const int violations = vlt::db::openStateViolations();
    // Starts as true so that the check for false shows that the call wrote it.
    Adesk::Boolean wasWritable = true;
    ASSERT_EQ(ent->upgradeFromNotify(wasWritable), Acad::eOk);
    EXPECT_FALSE(wasWritable);
    EXPECT_TRUE(ent->isWriteEnabled());
    ent->setValue(5);
    // Writing after the upgrade counts as a proper write, so the count of open state violations
    // stays put.
    EXPECT_EQ(vlt::db::openStateViolations(), violations);
    // Passes back the false from the upgrade, which returns the object to notify.
    ASSERT_EQ(ent->downgradeToNotify(wasWritable), Acad::eOk);
    EXPECT_FALSE(ent->isWriteEnabled());
    ent->close();
  }
  db->endUndoStep();
  EXPECT_EQ(valueOf(id), 5);
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(valueOf(id), 1) << "the upgraded change was recorded";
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
  // A step begun and ended while recording is off leaves no entry behind.
  EXPECT_EQ(db->numUndoSteps(), steps);
  // A new change after an undo drops the redo steps.
  db->beginUndoStep();
  setValue(id, 3);
  db->endUndoStep();
  db->undo();
  // The change to 2 was not recorded but did happen, so undoing the change to 3 gives 2 and not 1.
  EXPECT_EQ(valueOf(id), 2);
  EXPECT_EQ(db->numRedoSteps(), 1);
  db->beginUndoStep();
  setValue(id, 4);
  db->endUndoStep();
  EXPECT_EQ(db->numRedoSteps(), 0);
}

TEST_F(UndoTest, HeaderVariablesAreUndoneWithTheirStep) {
  // Ends any step still open, so that the next one holds only the two variables.
  db->endUndoStep();
  db->beginUndoStep();
  db->setInsunits(AcDb::kUnitsMeters);
  db->setLuprec(2);
  db->endUndoStep();
  ASSERT_EQ(db->undo(), Acad::eOk);
  // These are the values the fixture's drawing had before the step; one undo restores both.
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMillimeters);
  EXPECT_EQ(db->luprec(), 4);
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMeters);
  EXPECT_EQ(db->luprec(), 2);
}

}  // namespace
}  // namespace vlt::db::test

namespace vlt::db::test {
namespace {

// An object that records its own changes for undo, a code and the old
// value each, instead of its whole state.
class Gauge : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(Gauge);
  enum Code : Adesk::Int16 { kSetLevel = 1, kSetName = 2 };
  int level() const { return mLevel; }
  const std::wstring& name() const { return mName; }
  void setLevel(int v) {
    // The first argument switches off the automatic record of the whole state, as the setter
    // writes its own below. The second still marks the object as modified.
    assertWriteEnabled(false, true);
    // Null when nothing is being recorded, as with undo off or an object outside a database; the
    // value is then changed without a record.
    if (AcDbDwgFiler* f = undoFiler()) {
      // Class, code, old value: applyPartialUndo gets the class as an argument and reads on from
      // the code, so both sides must keep this order.
      f->writeAddress(Gauge::desc());
      f->writeInt16(kSetLevel);
      // Has to come before the assignment, since the record needs the old value.
      f->writeInt32(mLevel);
    }
    mLevel = v;
  }
  void setName(const std::wstring& v) {
    assertWriteEnabled(false, true);
    if (AcDbDwgFiler* f = undoFiler()) {
      f->writeAddress(Gauge::desc());
      f->writeInt16(kSetName);
      f->writeString(mName.c_str());
    }
    mName = v;
  }
  Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* filer, AcRxClass* cls) override {
    // A record written by a base class has another layout, so it goes up before anything is read
    // from the filer.
    if (cls != Gauge::desc()) return AcDbObject::applyPartialUndo(filer, cls);
    Adesk::Int16 code = 0;
    filer->readInt16(&code);
    if (code == kSetLevel) {
      Adesk::Int32 v = 0;
      filer->readInt32(&v);
      // Going through the setter records the value being replaced, which lets the undo be redone.
      setLevel(v);
    } else if (code == kSetName) {
      ACHAR* text = nullptr;
      filer->readString(&text);
      // The name is copied into a wstring before the text that readString allocated is freed.
      setName(text != nullptr ? text : L"");
      acdbFree(text);
    }
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    // Counts whole-object reads, so a test can show that undo used the small records.
    ++fullReads;
    return AcDbObject::dwgInFields(filer);
  }
  int fullReads = 0;

 private:
  int mLevel = 0;
  std::wstring mName;
};

ACRX_DXF_DEFINE_MEMBERS(Gauge, AcDbObject, 0, 0, 0, L"VLT_GAUGE", L"VLT_TEST")

class PartialUndoTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // The class has to be registered and linked into the hierarchy before a test makes a Gauge.
    Gauge::rxInit();
    acrxBuildClassHierarchy();
  }
  void TearDown() override {
    // The base goes first, so the descriptor still exists while the fixture is torn down.
    DbTest::TearDown();
    deleteAcRxClass(Gauge::desc());
  }
  template <class F>
  void change(AcDbObjectId id, F f) {
    Gauge* g = nullptr;
    ASSERT_EQ(acdbOpenObject(g, id, AcDb::kForWrite), Acad::eOk);
    f(*g);
    g->close();
  }
  std::pair<int, std::wstring> state(AcDbObjectId id) {
    Gauge* g = nullptr;
    EXPECT_EQ(acdbOpenObject(g, id, AcDb::kForRead), Acad::eOk);
    // An ASSERT can't be used in a function that returns a value, so a failed open is noted above
    // and gives (0, "") here.
    if (g == nullptr) return {};
    auto s = std::make_pair(g->level(), g->name());
    g->close();
    return s;
  }
};

TEST_F(PartialUndoTest, ObjectsRecordingTheirOwnChangesAreUndoneAndRedone) {
  AcDbObjectId id;
  db->beginUndoStep();
  {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* g = new Gauge();
    ASSERT_EQ(nod->setAt(L"GAUGE", g, id), Acad::eOk);
    g->close();
    nod->close();
  }
  db->endUndoStep();
  Gauge* raw = nullptr;
  ASSERT_EQ(acdbOpenObject(raw, id, AcDb::kForRead), Acad::eOk);
  raw->close();

  db->beginUndoStep();
  // The records are level 0, name "", level 5, and from the second open name "north". Applied
  // newest first they end at (0, ""); oldest first would end at (5, "north").
  change(id, [](Gauge& g) {
    g.setLevel(5);
    g.setName(L"north");
    g.setLevel(7);
  });
  change(id, [](Gauge& g) { g.setName(L"south"); });
  db->endUndoStep();
  db->beginUndoStep();
  change(id, [](Gauge& g) { g.setLevel(9); });
  db->endUndoStep();

  using S = std::pair<int, std::wstring>;
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(state(id), S(7, L"south"));
  ASSERT_EQ(db->undo(), Acad::eOk);  // newest record first
  EXPECT_EQ(state(id), S(0, L""));
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_EQ(state(id), S(7, L"south"));
  ASSERT_EQ(db->redo(), Acad::eOk);
  EXPECT_EQ(state(id), S(9, L"south"));
  // Undoes steps that were redone before, so redo must have left records too.
  ASSERT_EQ(db->undo(), Acad::eOk);
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(state(id), S(0, L""));
  EXPECT_EQ(raw->fullReads, 0) << "partial records do not read the whole object";

  // Nothing is recorded where undo is off, nor outside a database.
  db->disableUndoRecording(true);
  change(id, [](Gauge& g) { EXPECT_EQ(g.undoFiler(), nullptr); });
  db->disableUndoRecording(false);
  Gauge loose;
  EXPECT_EQ(loose.undoFiler(), nullptr);
  // The null filer is not touched: the class is not Gauge, so the call goes straight to the base,
  // which refuses it.
  EXPECT_EQ(loose.applyPartialUndo(nullptr, AcDbObject::desc()), Acad::eNotThatKindOfClass);
}

}  // namespace
}  // namespace vlt::db::test
