// Scoped database access: shared and nested contexts, the order of their
// ends, direct opening while saving or undoing, locked layers.
#include "access_fixture.h"

#include "vltbase/baseeventreactor.h"

#include <stdexcept>

namespace vlt::base::test {
namespace {

using TransactionManagerTest = AccessTest;

// The outer manager creates the context and its transaction. The inner one finds a context for the
// same drawing and joins it, so its end must neither commit nor close anything.
TEST_F(TransactionManagerTest, NestedManagersShareOneTransactionAndTheOuterCommits) {
  AcDbObject* written = nullptr;
  {
    VLT_DOZTransactionManager outer(db.get());
    EXPECT_EQ(outer.db(), db.get());
    ASSERT_EQ(outer.getObject(written, modelLine, AcDb::kForWrite), Acad::eOk);
    AcDbLine::cast(written)->setEndPoint(AcGePoint3d(5, 0, 0));
    {
      // Without arguments the manager takes the working database, which is the same drawing as the
      // outer one's.
      VLT_DOZTransactionManager inner;  // the working database
      AcDbObject* read = nullptr;
      ASSERT_EQ(inner.getObject(read, modelLine, AcDb::kForRead), Acad::eOk);
      EXPECT_EQ(read, written) << "the inner manager sees the outer's object";
      // False means that this manager shares a context it did not put on the stack.
      EXPECT_FALSE(inner.pushedContext());
      EXPECT_EQ(activeTransactions(), 1);
    }
    EXPECT_EQ(activeTransactions(), 1) << "ending the inner one changes nothing";
    EXPECT_TRUE(written->isWriteEnabled());
  }
  EXPECT_EQ(activeTransactions(), 0);
  EXPECT_EQ(stackDepth(), 0u);
  EXPECT_FALSE(written->isReadEnabled()) << "committed and closed";
  // Opening the line again outside any manager shows that the new end point was committed and not
  // rolled back.
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, modelLine, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->endPoint(), AcGePoint3d(5, 0, 0));
  line->close();
  EXPECT_TRUE(asserts.empty());
}

// The second constructor argument forces a context of its own even though one for this drawing
// exists. Depth and transaction count go from 1 to 2 and back to 1, because the inner scope ends
// first.
TEST_F(TransactionManagerTest, AForcedManagerNestsATransactionEndedFirst) {
  VLT_DOZTransactionManager outer(db.get());
  {
    VLT_DOZTransactionManager inner(db.get(), true);
    EXPECT_TRUE(inner.pushedContext());
    EXPECT_EQ(activeTransactions(), 2);
    EXPECT_EQ(stackDepth(), 2u);
    AcDbObject* obj = nullptr;
    EXPECT_EQ(inner.getObject(obj, modelLine, AcDb::kForRead), Acad::eOk);
  }
  EXPECT_EQ(activeTransactions(), 1);
  EXPECT_EQ(stackDepth(), 1u);
  EXPECT_TRUE(asserts.empty());
}

// The outer manager's transaction is no longer the host's top one while a
// forced manager lives: its opens go through the top transaction.
TEST_F(TransactionManagerTest, AManagerBelowANestedTransactionOpensThroughTheTopOne) {
  // Both managers live to the end of the test. Locals are destroyed in reverse order, so the
  // forced one ends first and nothing is reported.
  VLT_DOZTransactionManager outer(db.get());
  VLT_DOZTransactionManager inner(db.get(), true);
  AcDbObject* viaInner = nullptr;
  ASSERT_EQ(inner.getObject(viaInner, modelLine, AcDb::kForRead), Acad::eOk);
  AcDbObject* viaOuter = nullptr;
  EXPECT_EQ(outer.getObject(viaOuter, modelLine, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(viaOuter, viaInner);
  // The other line has not been opened yet, so this checks a first opening through the lower
  // manager and not just a second request for an open object.
  AcDbObject* written = nullptr;
  EXPECT_EQ(outer.getObject(written, paperLine, AcDb::kForWrite), Acad::eOk);
  ASSERT_NE(written, nullptr);
  EXPECT_TRUE(written->isWriteEnabled());
  EXPECT_TRUE(asserts.empty());
}

// The managers are held by pointers so that the outer one can be ended first. Its context can't be
// taken off the stack while another lies above it, so it is set aside as pending and finished once
// the upper one has gone.
TEST_F(TransactionManagerTest, AContextWhoseCreatorEndsBelowTheTopWaitsForTheOnesAbove) {
  auto outer = std::make_unique<VLT_DOZTransactionManager>(db.get());
  auto inner = std::make_unique<VLT_DOZTransactionManager>(db.get(), true);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(inner->getObject(obj, modelLine, AcDb::kForWrite), Acad::eOk);
  outer.reset();
  EXPECT_EQ(asserts.count("0"), 1u) << "ending out of order is reported";
  // Nothing has been ended yet: both contexts are still on the stack and both transactions still
  // run.
  EXPECT_EQ(stackDepth(), 2u);
  EXPECT_EQ(VLT_DOZTransactionManager::s_pendingContexts.size(), 1u);
  EXPECT_EQ(activeTransactions(), 2);
  // Ending the top context also finishes the pending one below it, which takes the stack from 2 to
  // 0 in one step.
  inner.reset();
  EXPECT_EQ(stackDepth(), 0u);
  EXPECT_TRUE(VLT_DOZTransactionManager::s_pendingContexts.empty());
  EXPECT_EQ(activeTransactions(), 0) << "both transactions ended, inner first";
  EXPECT_FALSE(obj->isReadEnabled());
}

TEST_F(TransactionManagerTest, WhileSavingManagersShareOneDirectContext) {
  VLT_CBaseEventReactor reactor;
  // Tells the reactor that a save has begun; from here until saveComplete, new managers open
  // objects directly and start no transaction.
  reactor.beginSave(db.get(), L"drawing.vdwg");
  AcDbObject* first = nullptr;
  {
    VLT_DOZTransactionManager outer(db.get());
    ASSERT_EQ(outer.getObject(first, modelLine, AcDb::kForRead), Acad::eOk);
    {
      // A second direct context would try to open for write an object the first one already holds
      // for read, so both managers have to use the same one.
      VLT_DOZTransactionManager inner(db.get(), true);  // forcing plays no part
      AcDbObject* second = nullptr;
      ASSERT_EQ(inner.getObject(second, modelLine, AcDb::kForWrite), Acad::eOk);
      EXPECT_EQ(second, first) << "opened once, upgraded for write";
      EXPECT_TRUE(first->isWriteEnabled());
      EXPECT_EQ(stackDepth(), 1u);
      EXPECT_EQ(activeTransactions(), 0);
    }
    // The object belongs to the shared context and not to the manager that asked for it, so the
    // end of the inner manager leaves it open.
    EXPECT_TRUE(first->isWriteEnabled()) << "still open until the outer manager ends";
  }
  EXPECT_FALSE(first->isReadEnabled());
  reactor.saveComplete(db.get(), L"drawing.vdwg");
  VLT_DOZTransactionManager after(db.get());
  EXPECT_EQ(activeTransactions(), 1) << "transactions again after the save";
}

// An object the direct context holds for read cannot be upgraded while
// somebody else reads it too: the request for write fails instead of handing
// out an object that is not open for write.
TEST_F(TransactionManagerTest, ADirectContextRefusesWriteWhileAnotherReaderHoldsTheObject) {
  // Switches the working drawing to direct opening for the lifetime of this object. It is declared
  // before the manager, so it outlives it.
  VLT_OverrideTransactionManagerMethod direct(false);
  VLT_DOZTransactionManager manager(db.get());
  AcDbObject* obj = nullptr;
  ASSERT_EQ(manager.getObject(obj, modelLine, AcDb::kForRead), Acad::eOk);
  // This second reader comes from outside the context. With two readers the object can't be
  // upgraded, because that needs the caller to be its sole reader.
  AcDbLine* other = nullptr;
  ASSERT_EQ(acdbOpenObject(other, modelLine, AcDb::kForRead), Acad::eOk);
  // A pointer that is neither null nor valid shows that a failed call sets the output to null and
  // doesn't leave it as it was.
  AcDbObject* written = reinterpret_cast<AcDbObject*>(0x1);
  EXPECT_EQ(manager.getObject(written, modelLine, AcDb::kForWrite), Acad::eWasOpenForRead);
  EXPECT_EQ(written, nullptr);
  EXPECT_FALSE(obj->isWriteEnabled());
  // With the other reader gone the same request succeeds and returns the object already held, now
  // open for write.
  other->close();
  ASSERT_EQ(manager.getObject(written, modelLine, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(written, obj);
  EXPECT_TRUE(written->isWriteEnabled());
}

TEST_F(TransactionManagerTest, NullIdsAndEndedContextsAreRefused) {
  AcDbObject* obj = reinterpret_cast<AcDbObject*>(0x1);
  // The context lives as long as its creator. The second manager joins it without prolonging its
  // life.
  auto creator = std::make_unique<VLT_DOZTransactionManager>(db.get());
  VLT_DOZTransactionManager sharer(db.get());
  EXPECT_EQ(sharer.getObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  EXPECT_EQ(obj, nullptr);
  // Ends the shared context while the second manager still exists. Its next request must be
  // refused with an error and a null pointer, not served from a context that has ended.
  creator.reset();
  obj = reinterpret_cast<AcDbObject*>(0x1);
  EXPECT_EQ(sharer.getObject(obj, modelLine, AcDb::kForRead), Acad::eNotApplicable);
  EXPECT_EQ(obj, nullptr);
  // The null id and the ended context together leave two reports.
  EXPECT_EQ(asserts.count("0"), 2u);
}

TEST_F(TransactionManagerTest, NoDatabaseThrows) {
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  try {
    VLT_DOZTransactionManager manager;
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Failed to determine current AcDbDatabase.");
  }
  // Asking for the flag without a working drawing gives false and, unlike creating a manager,
  // doesn't throw.
  EXPECT_FALSE(VLT_DOZTransactionManager::getUndoRedoActive());
}

// An entity on a locked layer, in both kinds of context.
TEST_F(TransactionManagerTest, ALockedLayerIsUnlockedForTheContextAndLockedAgain) {
  for (bool transactions : {true, false}) {
    SCOPED_TRACE(transactions ? "transaction" : "direct");
    // Declared outside the inner block, so the manager and its context end first and the layer is
    // checked while the chosen mode still holds.
    VLT_OverrideTransactionManagerMethod mode(transactions);
    {
      VLT_DOZTransactionManager manager(db.get());
      AcDbObject* obj = nullptr;
      // The last argument decides whether a locked layer may be unlocked. With false the request
      // fails and the layer stays untouched.
      EXPECT_EQ(manager.getObject(obj, lockedLine, AcDb::kForWrite, false, false),
                Acad::eOnLockedLayer);
      EXPECT_EQ(obj, nullptr);
      EXPECT_TRUE(isLocked(locked)) << "nothing unlocked without the switch";
      ASSERT_EQ(manager.getObject(obj, lockedLine, AcDb::kForWrite, false, true), Acad::eOk);
      EXPECT_TRUE(obj->isWriteEnabled());
      EXPECT_FALSE(isLocked(locked));
      // The context remembers the ids of the layers it has unlocked; that set tells it which ones
      // to lock again when it ends.
      EXPECT_EQ(manager.context()->unlockedLayers().count(locked), 1u);
    }
    EXPECT_TRUE(isLocked(locked)) << "locked again when the context ended";
  }
  EXPECT_TRUE(asserts.empty());
}

// A context left pending by its creator is still used by a manager that
// shares it; unlocking a layer there must not go through the ended creator.
TEST_F(TransactionManagerTest, APendingContextUnlocksThroughTheManagerThatAsks) {
  auto creator = std::make_unique<VLT_DOZTransactionManager>(db.get());
  VLT_DOZTransactionManager sharer(db.get());
  // Puts a second context on top, so that the creator's context can't end when its creator does.
  auto forced = std::make_unique<VLT_DOZTransactionManager>(db.get(), true);
  creator.reset();  // its context waits below the forced one
  ASSERT_EQ(VLT_DOZTransactionManager::s_pendingContexts.size(), 1u);
  std::shared_ptr<TransactionContextBase> context = sharer.context();
  ASSERT_NE(context, nullptr);
  // The creator is gone but its context is still in use, so code working with a context must allow
  // for a null creator.
  EXPECT_EQ(context->creator(), nullptr);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(sharer.getObject(obj, lockedLine, AcDb::kForWrite, false, true), Acad::eOk);
  EXPECT_FALSE(isLocked(locked));
  // Gives up the test's own reference before the forced manager ends, so that it can't keep the
  // pending context alive.
  context.reset();
  forced.reset();
  EXPECT_EQ(stackDepth(), 0u);
  EXPECT_EQ(activeTransactions(), 0);
  // The unlocked layer is locked again when the pending context ends, not already when its creator
  // ended.
  EXPECT_TRUE(isLocked(locked));
  EXPECT_EQ(sharer.getObject(obj, lockedLine, AcDb::kForRead), Acad::eNotApplicable);
}

TEST_F(TransactionManagerTest, TheUndoCommandsSetTheFlag) {
  struct Case {
    const wchar_t* command;
    bool active;
  };
  // The expected values alternate between true and false, so each call has to change the flag and
  // a call that does nothing is noticed. The comparison covers the whole name and its case: "undo"
  // and "UNDOX" both clear the flag, as does null.
  for (const Case& c : {Case{L"U", true}, Case{L"undo", false}, Case{L"UNDO", true},
                        Case{nullptr, false}, Case{L"MREDO", true}, Case{L"LINE", false},
                        Case{L"REDO", true}, Case{L"UNDOX", false}}) {
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(c.command);
    EXPECT_EQ(VLT_DOZTransactionManager::getUndoRedoActive(), c.active)
        << (c.command != nullptr ? c.command : L"(null)");
  }
  EXPECT_TRUE(asserts.empty());
  // The recorder counts by the text of the failed condition, so the string below has to match the
  // assertion in the code character for character.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"#UNDO");
  EXPECT_EQ(asserts.count("!cmdStr || cmdStr[0] != L'#'"), 1u);
  {
    // The manager's transaction is running when the flag goes from false to true, which is the
    // combination the assertion guards against.
    VLT_DOZTransactionManager manager(db.get());
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
    EXPECT_EQ(asserts.count(
                  "bUndoRedoActive == bUndoRedoActiveOld || "
                  "!acdbCurDwg()->transactionManager()->numActiveTransactions()"),
              1u)
        << "a change while transactions run is reported";
  }
  // The flag belongs to the working drawing.
  AcDbDatabase other(false, true);
  // The other drawing has a flag of its own, still false. Going back to the first drawing finds
  // the value set there.
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  EXPECT_FALSE(VLT_DOZTransactionManager::getUndoRedoActive());
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  EXPECT_TRUE(VLT_DOZTransactionManager::getUndoRedoActive());
}

TEST_F(TransactionManagerTest, DuringUndoObjectsComeFromADirectContextOrNotAtAll) {
  // Created before the flag is set, so it holds a transaction context that stays in use after the
  // undo begins.
  VLT_DOZTransactionManager before(db.get());  // a transaction context
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  // Setting the flag while a transaction runs has itself left a report, which would spoil the
  // counts below.
  asserts.clear();
  AcDbObject* obj = reinterpret_cast<AcDbObject*>(0x1);
  EXPECT_EQ(before.getObject(obj, modelLine, AcDb::kForRead), Acad::eNotApplicable)
      << "a read through a transaction while undoing is refused";
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(asserts.count("0"), 1u);
  {
    // No forcing is asked for: the undo flag alone makes the manager put a direct context on the
    // stack instead of joining the transaction below.
    VLT_DOZTransactionManager during(db.get());
    EXPECT_TRUE(during.pushedContext()) << "a direct context on top of the transaction";
    EXPECT_EQ(stackDepth(), 2u);
    ASSERT_EQ(during.getObject(obj, modelLine, AcDb::kForRead), Acad::eOk);
    EXPECT_NE(obj, nullptr);
  }
  // A write while undoing is reported and still carried out.
  asserts.clear();
  EXPECT_EQ(before.getObject(obj, paperLine, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(asserts.count("0"), 1u);
}

// UNDO runs in the working drawing; a drawing read beside it is not being
// undone, and its objects come out of its transaction as usual.
TEST_F(TransactionManagerTest, UndoInTheWorkingDrawingLeavesReadsOfAnotherDrawingAlone) {
  // Built with a default drawing, because the test needs a model space to put its line in.
  AcDbDatabase other(true, true);
  const AcDbObjectId otherLine = appendLine(other, other.modelSpaceId());
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  ASSERT_TRUE(VLT_DOZTransactionManager::getUndoRedoActive());
  {
    // The flag is looked up for the drawing the manager works on, which is not being undone, so a
    // normal transaction is started.
    VLT_DOZTransactionManager manager(&other);
    AcDbObject* obj = nullptr;
    EXPECT_EQ(manager.getObject(obj, otherLine, AcDb::kForRead), Acad::eOk);
    EXPECT_NE(obj, nullptr);
    EXPECT_EQ(other.transactionManager()->numActiveTransactions(), 1);
  }
  EXPECT_EQ(other.transactionManager()->numActiveTransactions(), 0);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(TransactionManagerTest, TheOverrideRestoresTheDrawingItStartedOn) {
  AcDbDatabase other(false, true);
  {
    // Changes the setting of the drawing that is the working one now and remembers which drawing
    // that was.
    VLT_OverrideTransactionManagerMethod override(false);
    EXPECT_FALSE(VLT_DOZTransactionManager::getTransactionsAllowed());
    // Changing the working drawing in between checks that the destructor goes back to the
    // remembered drawing and not to whichever is current then.
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed());
  }
  EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed(&other));
  EXPECT_TRUE(VLT_DOZTransactionManager::getTransactionsAllowed(db.get()))
      << "restored on the drawing that was working at the start";
  // The other database is a local, so it must not be the working drawing when it is destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
}

TEST_F(TransactionManagerTest, LayersUnlockAndLockThroughAManagerOrAlone) {
  EXPECT_EQ(vltUnlockObjLayer(db->layerZero(), false), AcDbObjectId::kNull) << "not an entity";
  // Returns the id of the layer it has unlocked, which the caller needs to lock it again. A null
  // id means that there is nothing to lock.
  EXPECT_EQ(vltUnlockObjLayer(lockedLine, false), locked);
  EXPECT_FALSE(isLocked(locked));
  {
    VLT_DOZTransactionManager manager(db.get());
    // The layer is changed inside the manager's transaction, so the result is checked after that
    // manager has ended.
    vltLockLayer(manager, locked);
    EXPECT_EQ(activeTransactions(), 1) << "the layer is committed with the manager's context";
  }
  EXPECT_TRUE(isLocked(locked));
  // The id of a line is not a layer's; the call reports it once and returns normally.
  vltLockLayer(modelLine);
  EXPECT_EQ(asserts.count("0"), 1u) << "not a layer";
}

}  // namespace
}  // namespace vlt::base::test
