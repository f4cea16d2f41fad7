// Chains follow their marks through every clone: copies of all or some
// marks, blocks made of marks, object clones, explode, insert and wblock;
// annotation scales go along by name.
#include "acad/commandline.h"
#include "db/dbannoscale.h"
#include "db/dbblockref.h"
#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbreactor.h"
#include "fixture.h"
#include "rx/rxevent.h"
#include "vltdrafting/entry.h"
#include "win/libloaderapi.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vlt::drafting::test {
namespace {

// Starts every test with one chain of two marks whose heights are 1 and 2. Tests pass only mark
// ids to the clone calls; whatever happens to the chain is the work of the module's reactor.
class CloneTest : public DraftingTest {
 protected:
  void SetUp() override {
    DraftingTest::SetUp();
    // The module's reactor comes with the first drawing loaded.
    if (vlt::drafting::levelMarkReactor() == nullptr) {
      using Entry = AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*);
      // The entry point is looked up in the loaded module and sent the load message by hand. This
      // happens only while no reactor exists, so later tests reuse the one from the first.
      auto entry = reinterpret_cast<Entry>(GetProcAddress(GetModuleHandleW(L"vltdrafting.dbx"), "acrxEntryPoint"));
      ASSERT_NE(entry, nullptr);
      entry(AcRx::kLoadDwgMsg, nullptr);
    }
    // Without the reactor the chains would not follow their marks, so the set-up stops here.
    ASSERT_NE(vlt::drafting::levelMarkReactor(), nullptr);
    chain = addChain();
    // The second point is the mark's reference point and gives the height: y = 1 here and y = 2
    // for the next mark, measured from the chain's reference at the origin.
    first = addMark(chain, {0, 0, 0}, {0, 1, 0});
    second = addMark(chain, {3, 0, 0}, {3, 2, 0});
  }
  // Clones `ids` into `owner` in the context given.
  AcDbIdMapping& cloned(const std::vector<AcDbObjectId>& ids, AcDbObjectId owner, AcDb::DeepCloneType context,
                        Acad::ErrorStatus want = Acad::eOk) {
    // Each call replaces the mapping, so a reference returned by an earlier call dangles
    // afterwards. Read the clones' ids from it before cloning again.
    map = std::make_unique<AcDbIdMapping>();
    map->setDeepCloneContext(context);
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    // The status is only expected, not asserted, so the mapping is returned after a failed clone
    // too.
    EXPECT_EQ(db->deepCloneObjects(array, owner, *map), want);
    return *map;
  }
  static AcDbObjectId cloneOf(const AcDbIdMapping& m, AcDbObjectId id) {
    AcDbIdPair pair(id, AcDbObjectId::kNull, false);
    // A pair can be in the mapping without its object having been cloned, so isCloned() is checked
    // as well. Null means that there is no clone.
    return m.compute(pair) && pair.isCloned() ? pair.value() : AcDbObjectId::kNull;
  }
  AcDbObjectId chainOf(AcDbObjectId mark) {
    return read<VLT_CHoehenKote>(mark, [](VLT_CHoehenKote& m) { return m.getKotenKettenId(); });
  }
  std::vector<AcDbObjectId> marksOf(AcDbObjectId c) {
    const AcDbObjectIdArray ids = read<VLT_CHoehenKotenKette>(c, [](VLT_CHoehenKotenKette& k) { return k.getMarkIds(); });
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
  }
  // Tells whether the mark carries the request to renormalise its chain, which its next
  // transformBy uses up.
  bool renormalising(AcDbObjectId mark) {
    return read<VLT_CHoehenKote>(mark, [](VLT_CHoehenKote& m) { return m.renormalizeRequested(); });
  }
  AcDbObjectId chain, first, second;
  std::unique_ptr<AcDbIdMapping> map;
};

// With both marks in the set the copies get a chain of their own. Its list keeps the source's
// order, and the source chain still lists just its own two marks.
TEST_F(CloneTest, CopyingEveryMarkOfAChainCopiesTheChainForTheCopies) {
  AcDbIdMapping& m = cloned({first, second}, db->modelSpaceId(), AcDb::kDcCopy);
  const AcDbObjectId a = cloneOf(m, first), b = cloneOf(m, second);
  const AcDbObjectId copy = chainOf(a);
  ASSERT_FALSE(copy.isNull());
  EXPECT_NE(copy, chain);
  EXPECT_EQ(chainOf(b), copy);
  EXPECT_EQ(marksOf(copy), (std::vector<AcDbObjectId>{a, b}));
  EXPECT_EQ(marksOf(chain), (std::vector<AcDbObjectId>{first, second}));
  // The copied chain must sit in the same space as the copied marks.
  EXPECT_EQ(read<AcDbEntity>(copy, [](AcDbEntity& e) { return e.ownerId(); }), db->modelSpaceId());
  EXPECT_TRUE(renormalising(a));
  // Still being in flux would mean that the copied ids are not yet translated to the clones.
  EXPECT_FALSE(read<AcDbObject>(copy, [](AcDbObject& o) { return o.isAcDbObjectIdsInFlux(); }));
}

// Here one of two marks is copied, so no second chain arises; the copy is appended behind the
// marks already listed.
TEST_F(CloneTest, CopyingSomeMarksJoinsTheCopiesToTheSourcesChain) {
  AcDbIdMapping& m = cloned({second}, db->modelSpaceId(), AcDb::kDcCopy);
  const AcDbObjectId b = cloneOf(m, second);
  EXPECT_EQ(chainOf(b), chain);
  EXPECT_EQ(marksOf(chain), (std::vector<AcDbObjectId>{first, second, b}));
  EXPECT_TRUE(renormalising(b));
  // Renormalised at its next transformation: the chain's reference goes to
  // the copy with its height... only when it controls the chain, which it
  // does not: the flag is just used up.
  with<VLT_CHoehenKote>(b, AcDb::kForWrite, [](VLT_CHoehenKote& k) { k.transformBy(AcGeMatrix3d::kIdentity); });
  // The request is spent even though the chain's reference stays at the origin, as the next check
  // shows.
  EXPECT_FALSE(renormalising(b));
  EXPECT_TRUE(read<VLT_CHoehenKotenKette>(chain, [](VLT_CHoehenKotenKette& c) { return c.referenzPunkt(); })
                  .isEqualTo(AcGePoint3d(0, 0, 0)));
}

// Unlike a plain copy, these contexts give the clones a new chain even when only some of the marks
// are cloned. The new list must hold the clone alone, without the source marks.
TEST_F(CloneTest, BlocksAndObjectClonesGetAnEmptiedChainTheClonesThenJoin) {
  const AcDbObjectId block = makeBlock(*db, L"MARKS");
  for (const AcDb::DeepCloneType context : {AcDb::kDcBlock, AcDb::kDcObjects}) {
    SCOPED_TRACE(static_cast<int>(context));
    // A block clone goes into the block, an object clone into model space; the copied chain must
    // follow to the same owner.
    const AcDbObjectId owner = context == AcDb::kDcBlock ? block : db->modelSpaceId();
    AcDbIdMapping& m = cloned({second}, owner, context);
    const AcDbObjectId b = cloneOf(m, second);
    const AcDbObjectId copy = chainOf(b);
    EXPECT_NE(copy, chain);
    EXPECT_EQ(marksOf(copy), std::vector<AcDbObjectId>{b});
    EXPECT_EQ(read<AcDbEntity>(copy, [](AcDbEntity& e) { return e.ownerId(); }), owner);
    EXPECT_FALSE(renormalising(b));
  }
  // Neither context may add its clones to the source chain.
  EXPECT_EQ(marksOf(chain), (std::vector<AcDbObjectId>{first, second}));
}

// Heights survive because the chain's reference moves with the marks. Inserted at (10,4), the
// first mark goes from y = 1 to y = 5 and the reference from 0 to 4, so the height is still 5 - 4
// = 1.
TEST_F(CloneTest, ABlockOfMarksExplodedKeepsItsChainAndHeights) {
  auto heightOf = [&](AcDbObjectId id) {
    return read<VLT_CHoehenKote>(id, [](VLT_CHoehenKote& k) {
      double factor = 1.0;
      return k.getHoehe(factor);
    });
  };
  EXPECT_NEAR(heightOf(first), 1.0, 1e-9);
  EXPECT_NEAR(heightOf(second), 2.0, 1e-9);
  const AcDbObjectId block = makeBlock(*db, L"MARKS");
  cloned({first, second}, block, AcDb::kDcBlock);
  AcDbObjectId reference;
  {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* ref = new AcDbBlockReference(AcGePoint3d(10, 4, 0), block);
    ASSERT_EQ(space->appendAcDbEntity(reference, ref), Acad::eOk);
    // The reference and the space are closed before the explode, which opens the reference again
    // and has to add entities to that same space.
    ref->close();
    space->close();
  }
  with<AcDbBlockReference>(reference, AcDb::kForRead, [](AcDbBlockReference& r) { ASSERT_EQ(r.explodeToOwnerSpace(), Acad::eOk); });
  std::vector<AcDbObjectId> marks;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  for (const AcDbObjectId& id : space->entityIds()) {
    // The source marks are in model space too and would otherwise be counted among the exploded
    // ones.
    if (id == first || id == second) continue;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) continue;
    // The exploded chain also lies in this space; the cast keeps marks only, in the order of the
    // space.
    if (VLT_CHoehenKote::cast(object) != nullptr) marks.push_back(id);
    object->close();
  }
  space->close();
  ASSERT_EQ(marks.size(), 2u);
  const AcDbObjectId exploded = chainOf(marks[0]);
  EXPECT_EQ(chainOf(marks[1]), exploded);
  // Compares order as well as content: the chain lists its marks as they follow each other in
  // model space.
  EXPECT_EQ(marksOf(exploded), marks);
  EXPECT_NEAR(heightOf(marks[0]), 1.0, 1e-9);
  EXPECT_NEAR(heightOf(marks[1]), 2.0, 1e-9);
  EXPECT_TRUE(read<VLT_CHoehenKote>(marks[0], [](VLT_CHoehenKote& k) { return k.refPoint(); }).isEqualTo(AcGePoint3d(10, 5, 0)));
}

// A mark stores its scales as identifiers that belong to one drawing's collection. Both drawings
// therefore get a scale of the same name, and the inserted mark must carry the target's identifier
// for it.
TEST_F(CloneTest, AnInsertedDrawingBringsItsChainsAndMarksWithTheirScales) {
  AcDbDatabase source;
  makeSymbolBlocks(source);
  makeDimStyle(source, L"LM");
  auto* scalesOf = +[](AcDbDatabase& d) {
    return d.objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  };
  AcDbAnnotationScale fifty(L"1:50", 1.0, 50.0);
  ASSERT_EQ(scalesOf(source)->addContext(&fifty), Acad::eOk);
  ASSERT_EQ(scalesOf(*db)->addContext(&fifty), Acad::eOk);
  // getContext() hands out an object that the caller has to delete, hence the unique_ptr.
  std::unique_ptr<AcDbObjectContext> there(scalesOf(source)->getContext(L"1:50"));
  const AcDbObjectId sourceChain = addChain(nullptr, &source);
  const AcDbObjectId sourceMark = addMark(sourceChain, {0, 0, 0}, {0, 1, 0}, &source, [&](VLT_CHoehenKote& m) {
    m.setAnnoScales({static_cast<long>(there->uniqueIdentifier())});
  });
  (void)sourceMark;
  // Entities are appended, so those from this index onwards are the inserted ones.
  const std::size_t before = read<AcDbBlockTableRecord>(db->modelSpaceId(), [](AcDbBlockTableRecord& s) { return s.entityIds().size(); });
  ASSERT_EQ(db->insert(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 0)), &source), Acad::eOk);
  const std::vector<AcDbObjectId> all = read<AcDbBlockTableRecord>(db->modelSpaceId(), [](AcDbBlockTableRecord& s) { return s.entityIds(); });
  // Exactly one chain and one mark arrive; a chain cloned twice would make it before + 3.
  ASSERT_EQ(all.size(), before + 2);
  AcDbObjectId insertedMark;
  for (std::size_t i = before; i < all.size(); ++i) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, all[i], AcDb::kForRead), Acad::eOk);
    if (VLT_CHoehenKote::cast(object) != nullptr) insertedMark = all[i];
    object->close();
  }
  ASSERT_FALSE(insertedMark.isNull());
  const AcDbObjectId insertedChain = chainOf(insertedMark);
  // The inserted mark must refer to the chain's clone in this drawing, not to the chain left in
  // the source.
  EXPECT_EQ(insertedChain.database(), db);
  EXPECT_EQ(marksOf(insertedChain), std::vector<AcDbObjectId>{insertedMark});
  EXPECT_TRUE(renormalising(insertedMark));
  std::unique_ptr<AcDbObjectContext> here(scalesOf(*db)->getContext(L"1:50"));
  // The expected identifier is looked up by name in the target's collection, not taken from the
  // source.
  EXPECT_EQ(read<VLT_CHoehenKote>(insertedMark, [](VLT_CHoehenKote& k) { return k.getAnnoScales(); }),
            std::set<long>{static_cast<long>(here->uniqueIdentifier())});
}

// Only the two marks are passed. Finding one chain in the result shows that it was brought along,
// and just once for both marks.
TEST_F(CloneTest, WblockTakesTheChainsAlongIntoTheNewDrawing) {
  AcDbObjectIdArray ids;
  ids.append(first);
  ids.append(second);
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(db->wblock(out, ids, AcGePoint3d::kOrigin), Acad::eOk);
  // The new drawing belongs to the caller, so it is wrapped as soon as the call has succeeded.
  std::unique_ptr<AcDbDatabase> written(out);
  std::vector<AcDbObjectId> marks, chains;
  const std::vector<AcDbObjectId> all = read<AcDbBlockTableRecord>(written->modelSpaceId(), [](AcDbBlockTableRecord& s) { return s.entityIds(); });
  for (const AcDbObjectId& id : all) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    if (VLT_CHoehenKote::cast(object) != nullptr) marks.push_back(id);
    if (VLT_CHoehenKotenKette::cast(object) != nullptr) chains.push_back(id);
    object->close();
  }
  ASSERT_EQ(marks.size(), 2u);
  ASSERT_EQ(chains.size(), 1u);
  EXPECT_EQ(marksOf(chains[0]), marks);
  EXPECT_EQ(chainOf(marks[0]), chains[0]);
  EXPECT_FALSE(renormalising(marks[0]));  // nothing after a wblock
  // Objects wblock-cloned into another drawing are renormalised.
  AcDbDatabase target;
  AcDbIdMapping objects;
  ASSERT_EQ(db->wblockCloneObjects(ids, target.modelSpaceId(), objects, AcDb::kDrcIgnore), Acad::eOk);
  EXPECT_TRUE(renormalising(cloneOf(objects, first)));
  // Both marks were cloned in one call and share one chain in the target.
  EXPECT_EQ(marksOf(chainOf(cloneOf(objects, first))).size(), 2u);
}

// Three scales exist and the source supports two of them. 1:5 is the control: a copy that took
// every scale of the drawing would have three, and one that took none would have an empty set.
TEST_F(CloneTest, ACopyTakesAlongExactlyTheScalesItsSourceSupports) {
  auto* scales = db->objectContextManager()->contextCollection(ACDB_ANNOTATIONSCALES_COLLECTION);
  for (const auto& [name, units] : std::vector<std::pair<const wchar_t*, double>>{{L"1:2", 2}, {L"1:5", 5}, {L"1:9", 9}}) {
    AcDbAnnotationScale made(name, 1.0, units);
    ASSERT_EQ(scales->addContext(&made), Acad::eOk);
  }
  std::set<long> supported;
  for (const wchar_t* name : {L"1:2", L"1:9"}) {
    std::unique_ptr<AcDbObjectContext> s(scales->getContext(name));
    supported.insert(static_cast<long>(s->uniqueIdentifier()));
  }
  with<VLT_CHoehenKote>(second, AcDb::kForWrite, [&](VLT_CHoehenKote& m) { m.setAnnoScales(supported); });
  AcDbIdMapping& m = cloned({second}, db->modelSpaceId(), AcDb::kDcCopy);
  EXPECT_EQ(read<VLT_CHoehenKote>(cloneOf(m, second), [](VLT_CHoehenKote& k) { return k.getAnnoScales(); }), supported);
  // A clone without marks changes nothing.
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  const AcDbObjectId lineId = vlt::host::testing::addEntity(*db, line);
  cloned({lineId}, db->modelSpaceId(), AcDb::kDcCopy, Acad::eOk);
  // The two marks from the set-up and the one copy made above; the line must not have added an
  // entry.
  EXPECT_EQ(marksOf(chain).size(), 3u);
}

// A reactor of the chain that throws while the chain is copied.
struct Throwing : AcDbObjectReactor {
  void copied(const AcDbObject*, const AcDbObject*) override { throw std::runtime_error("copy refused"); }
};

// The exception must not leave the clone call: it comes back as eNotApplicable both times, while
// the message is written for the first failure only.
TEST_F(CloneTest, AnExceptionWhileTheChainsAreClonedFailsTheCloneOnceTold) {
  Throwing throwing;
  // The chain keeps only a pointer to this local object, so it has to be removed again before the
  // test ends.
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForRead, [&](VLT_CHoehenKotenKette& c) { c.addReactor(&throwing); });
  vlt::host::CommandLineCapture capture;
  cloned({first, second}, db->modelSpaceId(), AcDb::kDcCopy, Acad::eNotApplicable);
  cloned({first, second}, db->modelSpaceId(), AcDb::kDcCopy, Acad::eNotApplicable);
  const std::wstring text = capture.text();
  const std::size_t at = text.find(L"Kritischer Fehler");
  EXPECT_NE(at, std::wstring::npos) << text;
  // Searches on from just behind the first hit; a second hit would mean that the repeated failure
  // was reported again.
  EXPECT_EQ(text.find(L"Kritischer Fehler", at + 1), std::wstring::npos);
  with<VLT_CHoehenKotenKette>(chain, AcDb::kForRead, [&](VLT_CHoehenKotenKette& c) { c.removeReactor(&throwing); });
}

}  // namespace
}  // namespace vlt::drafting::test
