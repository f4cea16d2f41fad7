// Document locks through the editor application's extensions, the
// maximized-viewport latch, undo suppression and the placement queries.
#include "access_fixture.h"

#include "core/dialogs.h"
#include "vltbase/doclock.h"
#include "vltbase/hostservices.h"
#include "vltbase/regionprotext.h"

#include <string>
#include <vector>

namespace vlt::base::test {
namespace {

// Records the calls an editor application would receive.
class FakeDocumentExtension : public VLT_CSimpleDocLock2ARX {
 public:
  // The text tells a given database from a null one, so the order and the kind of each call can be
  // compared as a list.
  void lockDocument(AcDbDatabase* db) override { calls.push_back(db ? "lock db" : "lock current"); }
  void unlockDocument() override { calls.push_back("unlock"); }
  // Records both arguments and answers with whatever state the test has put into maximized.
  int getVpMaximizedState(int a, int b) override {
    calls.push_back("vp " + std::to_string(a) + " " + std::to_string(b));
    return maximized;
  }
  double unitsPerMeter() override { return 1000.0; }
  int isPointInsideRegion(const AcDbRegion*, const AcGePoint3d&) override { return 0; }

  std::vector<std::string> calls;
  int maximized = 0;
};

// The geometry calls just report success; the lock calls and the command name are what these tests
// look at.
class FakeRegionExtension : public VLT_CRegion2ARX {
 public:
  Acad::ErrorStatus erase(VLT_CRegion*, int) override { return Acad::eOk; }
  Acad::ErrorStatus explode(const VLT_CRegion*, AcDbVoidPtrArray&) override { return Acad::eOk; }
  Acad::ErrorStatus transformBy(VLT_CRegion*, const AcGeMatrix3d&) override { return Acad::eOk; }
  Acad::ErrorStatus getGripPoints(const VLT_CRegion*, AcDbGripDataPtrArray&, double, int,
                                  const AcGeVector3d&, int) override {
    return Acad::eOk;
  }
  Acad::ErrorStatus moveGripPointsAt(VLT_CRegion*, const AcDbIntArray&, const AcGeVector3d&, int,
                                     const AcDbVoidPtrArray&) override {
    return Acad::eOk;
  }
  // A null database is recorded apart from a call to lockCurrentDocument, so a lock built with
  // nullptr can be told from one built without an argument.
  void lockDocument(AcDbDatabase* db) override { calls.push_back(db ? "lock db" : "lock null"); }
  void lockCurrentDocument() override { calls.push_back("lock current"); }
  void unlockDocument() override { calls.push_back("unlock"); }
  CString getCurrentCmd() override { return L"MOVE"; }

  std::vector<std::string> calls;
};

class DocLockTest : public AccessTest {
 protected:
  // The registered extensions are local objects of the test bodies, so both registrations are
  // cleared before another test can run into them.
  void TearDown() override {
    VLT_CProtExtBase::setProtExt(nullptr);
    vlt::base::setRegionProtExt(nullptr);
    AccessTest::TearDown();
  }
};

TEST_F(DocLockTest, WithoutEditorApplicationLocksDoNothing) {
  { VLT_CSimpleDocLockDBXBase lock(db.get()); }
  { VLT_CSimpleDocLockDBXBase lock; }
  { VLT_CSimpleDocLockDBX lock; }
  { VLT_CSimpleDocLockDBX lock(nullptr); }
  // Both start at 7 to show that the query writes 0 to each of them, even with no extension to
  // ask.
  int maximized = 7;
  int latch = 7;
  VLT_CVpMaximizedState state(maximized, latch);
  EXPECT_EQ(maximized, 0);
  EXPECT_EQ(latch, 0);
  EXPECT_EQ(vltGetCurrentCmd(), CString());
  EXPECT_TRUE(asserts.empty());
}

// The two lock classes go through different extensions: the DBXBase class through the document
// extension, the other through the region extension. In each scope both locks are taken first and
// the destructors then give one unlock each.
TEST_F(DocLockTest, LocksArePairedThroughTheExtensions) {
  FakeDocumentExtension document;
  FakeRegionExtension region;
  VLT_CProtExtBase::setProtExt(&document);
  vlt::base::setRegionProtExt(&region);
  {
    VLT_CSimpleDocLockDBXBase a(db.get());
    VLT_CSimpleDocLockDBXBase b;
  }
  EXPECT_EQ(document.calls, (std::vector<std::string>{"lock db", "lock current", "unlock", "unlock"}));
  {
    VLT_CSimpleDocLockDBX a;
    VLT_CSimpleDocLockDBX b(db.get());
  }
  EXPECT_TRUE(asserts.empty());
  { VLT_CSimpleDocLockDBX c(nullptr); }
  // The null database is reported but still passed on, and the unlock still follows, so the
  // pairing holds in this case too.
  EXPECT_EQ(asserts.count("this && pDatabase"), 1u);
  EXPECT_EQ(region.calls, (std::vector<std::string>{"lock current", "lock db", "unlock", "unlock",
                                                    "lock null", "unlock"}));
  EXPECT_EQ(vltGetCurrentCmd(), CString(L"MOVE"));
}

// The latch outlives each query and carries the state to the next. With latch 0 and state 1 the
// answer is 0 and the latch becomes 1; the next two queries with state 1 answer 1. State 0 then
// clears both, so another maximized state would again be passed over once.
TEST_F(DocLockTest, TheFirstMaximizedQueryReadsAsNotMaximized) {
  FakeDocumentExtension document;
  VLT_CProtExtBase::setProtExt(&document);
  int latch = 0;
  const int states[] = {1, 1, 1, 0};
  const int expectedMaximized[] = {0, 1, 1, 0};
  const int expectedLatch[] = {1, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    document.maximized = states[i];
    // A value the query does not produce here, so an output left unwritten would be noticed.
    int maximized = -1;
    VLT_CVpMaximizedState state(maximized, latch);
    EXPECT_EQ(maximized, expectedMaximized[i]) << i;
    EXPECT_EQ(latch, expectedLatch[i]) << i;
  }
  EXPECT_EQ(document.calls.front(), "vp 0 0");
}

// Each scope puts back the recording state it found and does not simply switch recording on. The
// inner scope with false turns recording on inside the outer one, and its end has to return to
// off.
TEST_F(DocLockTest, UndoSuppressionNestsAndStaysWithItsDrawing) {
  ASSERT_TRUE(db->undoRecording());
  {
    VLT_CDisableUndoRecording outer(true);
    EXPECT_FALSE(db->undoRecording());
    {
      VLT_CDisableUndoRecording inner(false);
      EXPECT_TRUE(db->undoRecording());
    }
    EXPECT_FALSE(db->undoRecording());
  }
  EXPECT_TRUE(db->undoRecording());

  // The working drawing changes inside the scope: the end still resumes the
  // drawing the scope started on, and leaves the other alone.
  AcDbDatabase other(false, true);
  {
    VLT_CDisableUndoRecording scope;
    acdbHostApplicationServices()->setWorkingDatabase(&other);
  }
  EXPECT_TRUE(db->undoRecording());
  EXPECT_TRUE(other.undoRecording());
  // The other drawing is a local that ends with this test, so it must not remain the working
  // database.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(DocLockTest, ModelSpaceAndBlockNames) {
  EXPECT_EQ(vltInModelSpace(modelLine), 1);
  EXPECT_EQ(vltInModelSpace(paperLine), 0);
  // The layer's id is valid, but its owner is not model space, so the answer is 0 and no assertion
  // is reported.
  EXPECT_EQ(vltInModelSpace(db->layerZero()), 0) << "owned by the layer table";
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(entity, modelLine, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(vltInModelSpace(entity), 1);
  // For an entity in a drawing the function gives the name of the block that owns it.
  EXPECT_STREQ(vlt_BlockTable(entity), L"*Model_Space");
  entity->close();
  ASSERT_EQ(acdbOpenAcDbEntity(entity, paperLine, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(vltInModelSpace(entity), 0);
  EXPECT_STREQ(vlt_BlockTable(entity), L"*Paper_Space");
  entity->close();

  // The line lives on the stack and belongs to no drawing, so there is no owner to look up; both
  // queries have to cope without reporting an assertion.
  AcDbLine loose;
  EXPECT_EQ(vlt_BlockTable(&loose), nullptr) << "not in a database";
  EXPECT_EQ(vltInModelSpace(&loose), 0);
  EXPECT_TRUE(asserts.empty());
}

// The fixture's drawing remains the working one, so the lookup has to find the database through
// the id itself. It must also leave no transaction open in that other drawing.
TEST_F(DocLockTest, AnObjectIsLookedAtInItsOwnDrawing) {
  AcDbDatabase other(true, true);
  const AcDbObjectId otherLine = appendLine(other, other.modelSpaceId());
  EXPECT_EQ(vltInModelSpace(otherLine), 1);
  EXPECT_EQ(other.transactionManager()->numActiveTransactions(), 0);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DocLockTest, AppendingToABlock) {
  // Records from earlier tests are dropped, because the number of dialogs is checked below.
  vlt::host::resetDialogs();
  vlt::host::setDialogEcho(false);
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0));
  AcDbObjectId id;
  // On success the drawing owns the line, which comes back closed with its id filled in, and the
  // transaction used for it has ended.
  EXPECT_EQ(vlt_AddToDatabaseDbx(line, id, db->modelSpaceId()), 1);
  ASSERT_FALSE(id.isNull());
  EXPECT_FALSE(line->isReadEnabled()) << "closed";
  EXPECT_EQ(vltInModelSpace(id), 1);
  EXPECT_EQ(activeTransactions(), 0);
  EXPECT_TRUE(vlt::host::dialogRecords().empty());

  auto* stray = new AcDbLine();
  AcDbObjectId strayId;
  // The id names a layer record and not a block. The call returns 0, leaves the id null and shows
  // one message, and the entity is not taken over.
  EXPECT_EQ(vlt_AddToDatabaseDbx(stray, strayId, db->layerZero()), 0);
  EXPECT_TRUE(strayId.isNull());
  const auto records = vlt::host::dialogRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].text, L"Failed to get block table record!");
  // Only the button bits are compared, so an icon flag in the same value would not matter.
  EXPECT_EQ(records[0].type & MB_TYPEMASK, MB_OK);
  delete stray;  // still the caller's

  // An entity that is already in the drawing cannot be appended again.
  AcDbObjectId twice;
  // The block opens this time and the append fails, hence the other message. The failure must
  // still end the transaction. The line is not deleted here, since the drawing owns it from the
  // first call.
  EXPECT_EQ(vlt_AddToDatabaseDbx(line, twice, db->modelSpaceId()), 0);
  EXPECT_EQ(vlt::host::dialogRecords().back().text, L"Failed to append entity!");
  EXPECT_EQ(activeTransactions(), 0);

  auto* again = new AcDbLine();
  // A null block id fails in the same way as one of the wrong kind, and the new line again stays
  // with the caller.
  EXPECT_EQ(vlt_AddToDatabaseDbx(again, strayId, AcDbObjectId::kNull), 0);
  EXPECT_EQ(vlt::host::dialogRecords().back().text, L"Failed to get block table record!");
  delete again;
  vlt::host::resetDialogs();
  // Dialog echo is global and the fixture does not restore it, so it is switched back on here.
  vlt::host::setDialogEcho(true);
}

}  // namespace
}  // namespace vlt::base::test
