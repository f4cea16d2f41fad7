// Each database operation files objects with its own filer type: objects
// decide from it what to keep (the copy filer leaves ids out, the undo
// filer is not a file), so a wrong type is a fault even when the bytes are
// right.
#include <functional>
#include <set>
#include <vector>

#include "db/dbidmap.h"
#include "db/drawingfile.h"
#include "dbfixture.h"

namespace vlt::db::test {
namespace {

// An entity that notes the filer type of every binary read and write.
class TypeLog : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(TypeLog);
  // Shared by all instances, because the operations make copies that the test never holds; the
  // test empties both before each run.
  static inline std::vector<AcDb::FilerType> outs, ins;
  int value = 0;
  void setValue(int v) {
    // Has to come before the assignment: this is where the object's old state is filed for undo,
    // and the undo case expects 7 back after 8 was set.
    assertWriteEnabled();
    value = v;
  }
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    // Noted before the base class files its part, so the call is logged even if the base fails.
    outs.push_back(filer->filerType());
    const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt32(value);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    ins.push_back(filer->filerType());
    const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    Adesk::Int32 v = 0;
    filer->readInt32(&v);
    value = v;
    return filer->filerStatus();
  }
};

ACRX_DXF_DEFINE_MEMBERS(TypeLog, AcDbEntity, 31, 0, 0, L"VLT_TYPELOG", L"VLT_TEST")

class FilerTypeTest : public DbTest {
 protected:
  // The hierarchy is built again after rxInit, since a newly registered class is not part of it
  // until then.
  void SetUp() override {
    DbTest::SetUp();
    TypeLog::rxInit();
    acrxBuildClassHierarchy();
  }
  // Puts a TypeLog holding 7 into model space and closes it, so that a case can open it in the
  // mode it needs. The copyFrom and undo cases compare against this 7.
  AcDbObjectId addLogged() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* ent = new TypeLog();
    ent->value = 7;
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    space->close();
    return id;
  }
};

// Compares sets, so a case states which filer types occur, not how often or in what order; an
// operation may file the same object several times.
TEST_F(FilerTypeTest, EachOperationFilesWithItsOwnType) {
  using T = std::set<AcDb::FilerType>;
  struct Case {
    const char* what;
    std::function<void(AcDbObjectId)> run;
    T outs, ins;
  };
  const Case cases[] = {
      {"save and open",
       [&](AcDbObjectId) {
         std::vector<std::uint8_t> bytes;
         ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
         // Built without the default contents, as the drawing read in brings its own.
         AcDbDatabase back(false, true);
         ASSERT_TRUE(vlt::host::readDrawing(back, bytes).ok());
       },
       T{AcDb::kFileFiler}, T{AcDb::kFileFiler}},
      {"clone",
       [&](AcDbObjectId id) {
         AcDbObject* obj = nullptr;
         ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
         // The clone belongs to no database, so the caller has to delete it.
         delete obj->clone();
         obj->close();
       },
       T{AcDb::kCopyFiler}, T{AcDb::kCopyFiler}},
      {"copyFrom",
       [&](AcDbObjectId id) {
         AcDbObject* obj = nullptr;
         ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eOk);
         TypeLog copy;
         EXPECT_EQ(copy.copyFrom(obj), Acad::eOk);
         obj->close();
         EXPECT_EQ(copy.value, 7);
       },
       T{AcDb::kCopyFiler}, T{AcDb::kCopyFiler}},
      {"deep clone",
       [&](AcDbObjectId id) {
         AcDbObjectIdArray ids;
         ids.append(id);
         AcDbIdMapping map;
         // Two types are expected: the object is copied with one filer, then the ids inside the
         // copy are translated with another.
         ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
       },
       T{AcDb::kDeepCloneFiler, AcDb::kIdXlateFiler}, T{AcDb::kDeepCloneFiler, AcDb::kIdXlateFiler}},
      {"wblock clone",
       [&](AcDbObjectId id) {
         AcDbObjectIdArray ids;
         ids.append(id);
         AcDbDatabase dest;
         AcDbIdMapping map;
         ASSERT_EQ(db->wblockCloneObjects(ids, dest.modelSpaceId(), map, AcDb::kDrcIgnore), Acad::eOk);
       },
       T{AcDb::kWblockCloneFiler, AcDb::kIdXlateFiler}, T{AcDb::kWblockCloneFiler, AcDb::kIdXlateFiler}},
      {"undo",
       [&](AcDbObjectId id) {
         // The step encloses only the change from 7 to 8, so undo() restores the value and does
         // not take back the entity itself.
         db->beginUndoStep();
         TypeLog* ent = nullptr;
         ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
         ent->setValue(8);
         ent->close();
         db->endUndoStep();
         ASSERT_EQ(db->undo(), Acad::eOk);
         ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
         EXPECT_EQ(ent->value, 7);
         ent->close();
       },
       T{AcDb::kUndoFiler}, T{AcDb::kUndoFiler}},
  };
  for (const Case& c : cases) {
    // A new entity for each case, so that a value changed by one case cannot reach the next.
    const AcDbObjectId id = addLogged();
    // Closes the step that holds the append, keeping it apart from the step the undo case opens.
    db->endUndoStep();
    // Cleared only now, since adding the entity may file it too; what is compared below comes from
    // run alone.
    TypeLog::outs.clear();
    TypeLog::ins.clear();
    // A failed ASSERT inside a case leaves its lambda only, so the comparisons below still run.
    c.run(id);
    EXPECT_EQ(T(TypeLog::outs.begin(), TypeLog::outs.end()), c.outs) << c.what;
    EXPECT_EQ(T(TypeLog::ins.begin(), TypeLog::ins.end()), c.ins) << c.what;
  }
}

}  // namespace
}  // namespace vlt::db::test
