/*
 * Copies entities, dictionaries and records within a drawing and into other drawings, then opens
 * the copies to see what came along and where their references point. A deep clone or wblock call
 * fills an id mapping, and the tests look up a source's id there to find its copy. Reactors are
 * registered for the length of a call, either to add objects to the copy or to note the order of
 * its notifications. Drawings returned by a write-out belong to the test, which holds them in a
 * unique pointer.
 */
#include <memory>
#include <string>
#include <vector>

#include "db/dbidmap.h"
#include "dbfixture.h"
#include "rx/rxevent.h"

namespace vlt::db::test {
namespace {

using CloneTest = DbTest;

// Points one test entity at another. The entity is closed again before the copy starts, so the
// clone call finds its sources closed.
void setRef(AcDbObjectId id, AcDbObjectId ref) {
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ent->setRef(ref);
  ent->close();
}

// Null stands both for an entity without a reference and for one that could not be opened, so a
// test that expects null should first see that the entity opens.
AcDbObjectId refOf(AcDbObjectId id) {
  TestEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  const AcDbObjectId ref = ent->ref();
  ent->close();
  return ref;
}

TEST_F(CloneTest, DeepCloneTranslatesReferencesBetweenClones) {
  const AcDbObjectId a = addEntity(1);
  const AcDbObjectId b = addEntity(2);
  const AcDbObjectId outside = addEntity(3);
  // The chain is a to b to outside, and only a and b are copied. One reference thus stays within
  // the set and one leaves it.
  setRef(a, b);
  setRef(b, outside);
  AcDbObjectIdArray ids;
  ids.append(a);
  ids.append(b);
  AcDbIdMapping map;
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  // Each pair is set up with the source's id as its key. The lookup fills in the clone's id and
  // the flags that tell whether it was cloned and was one of the objects asked for.
  AcDbIdPair pa(a, AcDbObjectId::kNull, false), pb(b, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pa));
  ASSERT_TRUE(map.compute(pb));
  EXPECT_TRUE(pa.isCloned());
  EXPECT_TRUE(pa.isPrimary());
  EXPECT_EQ(valueOf(pa.value()), 1);
  EXPECT_EQ(refOf(pa.value()), pb.value());  // translated to the clone
  EXPECT_EQ(refOf(pb.value()), outside);     // outside the set: kept
  EXPECT_EQ(refOf(a), b);                    // the source is untouched
  AcDbObject* clone = nullptr;
  ASSERT_EQ(acdbOpenObject(clone, pa.value(), AcDb::kForRead), Acad::eOk);
  // The clone belongs to the block given as the new owner, here the same model space the sources
  // lie in.
  EXPECT_EQ(clone->ownerId(), db->modelSpaceId());
  clone->close();
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  // Three entities were added and two of them cloned: 3 + 2 = 5.
  EXPECT_EQ(space->entityIds().size(), 5u);
  space->close();
}

// Shows how an application adds its own data to a written-out drawing. The notification comes when
// the objects asked for have been cloned but references are still to be translated, so what is
// cloned here into the same mapping is translated with the rest.
struct WblockReactor : AcRxEventReactor {
  int xlations = 0;
  // Takes the "VELTCAD" dictionary along into a written-out drawing.
  void beginDeepCloneXlation(AcDbIdMapping& idMap, Acad::ErrorStatus*) override {
    // Counted before the context is checked, so the number covers the notifications of other kinds
    // of copy too.
    ++xlations;
    if (idMap.deepCloneContext() != AcDb::kDcWblock) return;
    AcDbDatabase* from = nullptr;
    AcDbDatabase* to = nullptr;
    // Both databases are asked of the mapping, so the reactor keeps no pointers and works for
    // whichever drawings the copy runs between.
    idMap.origDb(from);
    idMap.destDb(to);
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(from->getNamedObjectsDictionary(nod), Acad::eOk);
    AcDbObjectId dictId;
    const Acad::ErrorStatus es = nod->getAt(L"VELTCAD", dictId);
    nod->close();
    // A drawing without this dictionary has nothing to add, and the copy goes on without an error.
    if (es != Acad::eOk) return;
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForRead), Acad::eOk);
    // The ownership flag is a change to the dictionary, so the read open is raised to a write open
    // just for that. The flag matters because a wblock clone follows hard ownership: with soft
    // entries the dictionary would arrive empty.
    ASSERT_EQ(dict->upgradeOpen(), Acad::eOk);
    dict->setTreatElementsAsHard(true);
    dict->downgradeOpen();
    AcDbObject* clone = nullptr;
    // The destination database is passed as the owner, and the final false marks the clone as not
    // one of the objects the caller asked for. The clone may come back null, and otherwise it is
    // open and has to be closed.
    EXPECT_EQ(dict->wblockClone(to, clone, idMap, false), Acad::eOk);
    if (clone != nullptr) clone->close();
    dict->close();
  }
};

TEST_F(CloneTest, WblockWritesEntitiesAndWhatAReactorAddsIntoANewDrawing) {
  // A setup dictionary with one entry, and a layer the entity uses.
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* dict = new AcDbDictionary();
  ASSERT_EQ(nod->setAt(L"VELTCAD", dict), Acad::eOk);
  nod->close();
  auto* setup = new AcDbXrecord();
  // The dictionary is still open from being added above, so its entry goes in before it is closed.
  ASSERT_EQ(dict->setAt(L"SETUP", setup), Acad::eOk);
  setup->close();
  dict->close();
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"Bars");
  AcDbObjectId layerId;
  ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
  layer->close();
  layers->close();
  const AcDbObjectId a = addEntity(7);
  const AcDbObjectId b = addEntity(8);
  // The referenced entity is left out of the list that is written out, so this reference has no
  // clone to be translated to.
  setRef(a, b);
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, a, AcDb::kForWrite), Acad::eOk);
  // The layer was added as "Bars" and is found as "BARS", since symbol names are looked up without
  // regard to case.
  ASSERT_EQ(ent->setLayer(L"BARS"), Acad::eOk);
  ent->close();

  WblockReactor reactor;
  vlt::host::hostEvent().addReactor(&reactor);
  AcDbObjectIdArray ids;
  ids.append(a);
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(db->wblock(out, ids, AcGePoint3d(0, 0, 0)), Acad::eOk);
  vlt::host::hostEvent().removeReactor(&reactor);
  // The new drawing passes to the caller, and this pointer frees it at the end of the test, also
  // when a check stops it early.
  std::unique_ptr<AcDbDatabase> owned(out);
  EXPECT_EQ(reactor.xlations, 1);

  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, out->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> entities = space->entityIds();
  space->close();
  // Of the two entities only the first was listed, and the one it refers to is not drawn in by
  // that reference.
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0].database(), out);
  EXPECT_EQ(valueOf(entities[0]), 7);
  // The reference to an entity that stayed behind is null in the new drawing.
  EXPECT_TRUE(refOf(entities[0]).isNull());
  // The layer came along by name.
  TestEntity* copy = nullptr;
  ASSERT_EQ(acdbOpenObject(copy, entities[0], AcDb::kForRead), Acad::eOk);
  const AcDbObjectId copiedLayer = copy->layerId();
  copy->close();
  EXPECT_EQ(copiedLayer.database(), out);
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, copiedLayer, AcDb::kForRead), Acad::eOk);
  // The copied record keeps its own spelling, not the capitals by which the entity's layer was
  // set.
  EXPECT_STREQ(rec->getName(), L"Bars");
  rec->close();
  // The dictionary and its hard-owned entry are in the new drawing's dictionary.
  ASSERT_EQ(out->getNamedObjectsDictionary(nod), Acad::eOk);
  AcDbObjectId outDict;
  // The pointers used for the source's dictionaries are used again here, now for those of the new
  // drawing.
  ASSERT_EQ(nod->getAt(L"VELTCAD", outDict), Acad::eOk);
  nod->close();
  ASSERT_EQ(acdbOpenObject(dict, outDict, AcDb::kForRead), Acad::eOk);
  AcDbObjectId outSetup;
  EXPECT_EQ(dict->getAt(L"SETUP", outSetup), Acad::eOk);
  EXPECT_EQ(outSetup.database(), out);
  // The owner has to be the new drawing's dictionary; an id left untranslated would still name the
  // source's.
  EXPECT_EQ(dict->ownerId(), out->namedObjectsDictionaryId());
  dict->close();
}

// A copy is read before it joins its database: its filers name the
// database it will join (a module's per-drawing data is that drawing's),
// within one drawing and into another.
TEST_F(CloneTest, CloneFilersNameTheDatabaseTheCopyJoins) {
  const AcDbObjectId a = addEntity(5);
  // Gives the databases that the entity noted from the filers it was read with. The list is copied
  // out before the close, and an entity that cannot be opened gives an empty one.
  auto readsOf = [](AcDbObjectId id) {
    TestEntity* ent = nullptr;
    std::vector<AcDbDatabase*> out;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return out;
    out = ent->readFilerDatabases;
    ent->close();
    return out;
  };
  AcDbObjectIdArray ids;
  ids.append(a);
  AcDbIdMapping map;
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(a, AcDbObjectId::kNull, false);
  ASSERT_TRUE(map.compute(pair));
  const auto sameDrawing = readsOf(pair.value());
  // An empty list would equal an empty expectation below, so it is ruled out first.
  ASSERT_FALSE(sameDrawing.empty());
  // The expected list is the same database repeated to the length found, so the number of reads is
  // left open but each one has to name that database.
  EXPECT_EQ(sameDrawing, std::vector<AcDbDatabase*>(sameDrawing.size(), db.get()));

  // Into another drawing, while the source is the working one.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  AcDbDatabase* out = nullptr;
  ASSERT_EQ(db->wblock(out, ids, AcGePoint3d(0, 0, 0)), Acad::eOk);
  std::unique_ptr<AcDbDatabase> owned(out);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, out->modelSpaceId(), AcDb::kForRead), Acad::eOk);
  const std::vector<AcDbObjectId> copies = space->entityIds();
  space->close();
  ASSERT_EQ(copies.size(), 1u);
  const auto otherDrawing = readsOf(copies[0]);
  ASSERT_FALSE(otherDrawing.empty());
  EXPECT_EQ(otherDrawing, std::vector<AcDbDatabase*>(otherDrawing.size(), out));
}

TEST_F(CloneTest, WblockCloneObjectsTakesHardOwnedEntriesOnly) {
  // Adds a dictionary with one entry under the given name and returns its id. Both kinds are built
  // alike, so the ownership flag is the one thing that can make their copies differ.
  auto addDict = [&](const ACHAR* name, bool hard) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* dict = new AcDbDictionary();
    AcDbObjectId id;
    EXPECT_EQ(nod->setAt(name, dict, id), Acad::eOk);
    nod->close();
    dict->setTreatElementsAsHard(hard);
    auto* rec = new AcDbXrecord();
    EXPECT_EQ(dict->setAt(L"ENTRY", rec), Acad::eOk);
    rec->close();
    dict->close();
    return id;
  };
  AcDbObjectIdArray ids;
  ids.append(addDict(L"SOFT", false));
  ids.append(addDict(L"HARD", true));
  AcDbDatabase dest;
  AcDbIdMapping map;
  ASSERT_EQ(db->wblockCloneObjects(ids, dest.namedObjectsDictionaryId(), map, AcDb::kDrcIgnore), Acad::eOk);
  // Cloning chosen objects between drawings has a context of its own, apart from that of a whole
  // write-out. A reactor that checks for the write-out context does not act on this one.
  EXPECT_EQ(map.deepCloneContext(), AcDb::kDcWblkObjects);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(dest.getNamedObjectsDictionary(nod), Acad::eOk);
  struct Case {
    const ACHAR* name;
    Adesk::UInt32 entries;
  };
  // Both dictionaries arrive, since both were asked for. The soft one has 0 entries and the hard
  // one 1, because the clone goes on only into what is hard-owned.
  for (const Case& c : {Case{L"SOFT", 0}, Case{L"HARD", 1}}) {
    AcDbObjectId id;
    ASSERT_EQ(nod->getAt(c.name, id), Acad::eOk) << c.name;
    AcDbDictionary* dict = nullptr;
    ASSERT_EQ(acdbOpenObject(dict, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(dict->numEntries(), c.entries) << c.name;
    EXPECT_EQ(dict->ownerId(), dest.namedObjectsDictionaryId());
    AcDbObjectId entry;
    if (c.entries == 1) {
      ASSERT_EQ(dict->getAt(L"ENTRY", entry), Acad::eOk);
      // The entry has to lie in the destination; a dictionary that kept the source's id would also
      // show one entry.
      EXPECT_EQ(entry.database(), &dest);
    }
    dict->close();
  }
  nod->close();
}

// A layer and a dictionary entry whose names the destination holds
// already: kept, replaced, or cloned under a mangled name; a mangled name
// is taken back when unmangling.
TEST_F(CloneTest, DuplicateRecordsAreKeptReplacedOrMangled) {
  // Adds a layer to the given drawing and returns its id. The colour serves as a mark: it tells
  // later which drawing's record a copied entity ended up on.
  auto addLayer = [](AcDbDatabase& d, const ACHAR* name, Adesk::UInt16 color) {
    AcDbLayerTable* layers = nullptr;
    EXPECT_EQ(d.getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
    auto* layer = new AcDbLayerTableRecord();
    layer->setName(name);
    layer->setColorIndex(color);
    AcDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Acad::eOk);
    layer->close();
    layers->close();
    return id;
  };
  // Reads the number in a record of the named objects dictionary. It gives -1 when the key is
  // missing, the object is of another class or the record is empty, so -1 must not be used as a
  // real value in these cases. The chain read from the record belongs to the caller and is
  // released here.
  auto xrecordValue = [](AcDbDatabase& d, const ACHAR* key) {
    AcDbDictionary* nod = nullptr;
    EXPECT_EQ(d.getNamedObjectsDictionary(nod), Acad::eOk);
    AcDbObject* obj = nullptr;
    int value = -1;
    if (nod->getAt(key, obj, AcDb::kForRead) == Acad::eOk) {
      resbuf* chain = nullptr;
      if (auto* rec = AcDbXrecord::cast(obj)) rec->rbChain(&chain);
      value = chain != nullptr ? chain->resval.rlong : -1;
      acutRelRb(chain);
      obj->close();
    }
    nod->close();
    return value;
  };
  addLayer(*db, L"BARS", 1);
  // This name is already in mangled form, with a prefix between it and the plain name. It shows
  // what unmangling takes off and that the other modes leave it as it is.
  addLayer(*db, L"plan$0$COLS", 3);
  const AcDbObjectId onBars = addEntity(1);
  const AcDbObjectId onCols = addEntity(2);
  for (auto [id, layer] : {std::pair(onBars, L"BARS"), std::pair(onCols, L"plan$0$COLS")}) {
    TestEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ent->setLayer(layer), Acad::eOk);
    ent->close();
  }
  const AcDbObjectId setup = addXrecord(L"SETUP", 1);
  // The xref mode takes its prefix from the file name: plan.vdwg turns BARS into plan$0$BARS. The
  // plain mangle mode has no such prefix and gives $0$BARS.
  db->setFilename(L"/drawings/plan.vdwg");

  // In the table, colour 5 means the destination's layer was kept and 1 that the source's came in.
  // Replacing gives colour 1 with the existing layer still true: the record takes the source's
  // contents but keeps its id, so whatever already uses the layer still finds it. Mangling gives a
  // new record beside the old one. Unmangling turns plan$0$COLS into COLS and treats the plain
  // names as the ignoring mode does.
  struct Case {
    AcDb::DuplicateRecordCloning drc;
    const ACHAR* barsLayer;  // of the copy of the entity on BARS
    Adesk::UInt16 color;     // of that layer
    bool existingLayer;      // the destination's own BARS
    const ACHAR* colsLayer;
    const ACHAR* entry;      // where the copy of SETUP went, when it came in
    int destSetup;           // the destination's SETUP afterwards
  } cases[] = {
      {AcDb::kDrcIgnore, L"BARS", 5, true, L"plan$0$COLS", nullptr, 2},
      {AcDb::kDrcReplace, L"BARS", 1, true, L"plan$0$COLS", L"SETUP", 1},
      {AcDb::kDrcMangleName, L"$0$BARS", 1, false, L"plan$0$COLS", L"$0$SETUP", 2},
      {AcDb::kDrcXrefMangleName, L"plan$0$BARS", 1, false, L"plan$0$COLS", L"plan$0$SETUP", 2},
      {AcDb::kDrcUnmangleName, L"BARS", 5, true, L"COLS", nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.drc));
    // Each mode gets a new destination with its own BARS and SETUP, since the copy changes them
    // and the next case needs the clash again.
    AcDbDatabase dest;
    const AcDbObjectId destBars = addLayer(dest, L"BARS", 5);
    addXrecord(L"SETUP", 2, &dest);
    // One mapping for each of the two clone calls, so each lookup below is made in the mapping of
    // the call that copied its source.
    AcDbIdMapping entities, objects;
    AcDbObjectIdArray ids;
    ids.append(onBars);
    ids.append(onCols);
    // The layers are not asked for themselves: they come along because the entities refer to them.
    // The record below is cloned directly, so the two calls try the handling of duplicates both
    // ways.
    ASSERT_EQ(db->wblockCloneObjects(ids, dest.modelSpaceId(), entities, c.drc), Acad::eOk);
    AcDbObjectIdArray entries;
    entries.append(setup);
    ASSERT_EQ(db->wblockCloneObjects(entries, dest.namedObjectsDictionaryId(), objects, c.drc), Acad::eOk);

    for (auto [source, name] : {std::pair(onBars, c.barsLayer), std::pair(onCols, c.colsLayer)}) {
      AcDbIdPair pair(source, AcDbObjectId::kNull, false);
      ASSERT_TRUE(entities.compute(pair));
      TestEntity* copy = nullptr;
      ASSERT_EQ(acdbOpenObject(copy, pair.value(), AcDb::kForRead), Acad::eOk);
      const AcDbObjectId layerId = copy->layerId();
      copy->close();
      AcDbLayerTableRecord* layer = nullptr;
      ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForRead), Acad::eOk);
      EXPECT_STREQ(layer->getName(), name);
      // Only BARS exists on both sides. COLS meets no record of its name in the destination, so
      // its name is all there is to compare.
      if (source == onBars) {
        EXPECT_EQ(layer->colorIndex(), c.color);
        EXPECT_EQ(layerId == destBars, c.existingLayer);
        EXPECT_EQ(layer->ownerId(), dest.layerTableId());
      }
      layer->close();
    }
    if (c.entry != nullptr) {
      // The source's record holds 1 and the destination's 2, so finding 1 shows that the source's
      // value arrived under this key.
      EXPECT_EQ(xrecordValue(dest, c.entry), 1);
    }
    // The destination's record ends as 1 only when replaced; when it is kept or the copy is given
    // a mangled name it still holds 2.
    EXPECT_EQ(xrecordValue(dest, L"SETUP"), c.destSetup);
  }
}

// The event reactor hears each copy in order, with the drawing copied into;
// a failing status from the translation notification fails the copy, and a
// written-out drawing is then given up.
struct CloneEvents : AcRxEventReactor {
  using AcRxEventReactor::beginWblock;
  std::vector<std::string> events;
  // Noted so that the test can tell which drawing the copy was announced for. The pointers are
  // only compared, and one may name a drawing that a failed write-out has since given up.
  std::vector<AcDbDatabase*> targets;  // of beginDeepClone
  Acad::ErrorStatus failWith = Acad::eOk;
  void wblockNotice(AcDbDatabase*) override { events.emplace_back("wblockNotice"); }
  // This is the form with an insertion point. Overriding one form would hide the others of the
  // same name, which is why the base class's are brought in above.
  void beginWblock(AcDbDatabase*, AcDbDatabase*, const AcGePoint3d*&) override { events.emplace_back("beginWblock"); }
  void otherWblock(AcDbDatabase*, AcDbIdMapping&, AcDbDatabase*) override { events.emplace_back("otherWblock"); }
  void abortWblock(AcDbDatabase*) override { events.emplace_back("abortWblock"); }
  void endWblock(AcDbDatabase*) override { events.emplace_back("endWblock"); }
  void beginWblockObjects(AcDbDatabase*, AcDbIdMapping&) override { events.emplace_back("beginWblockObjects"); }
  void beginDeepClone(AcDbDatabase* to, AcDbIdMapping&) override {
    events.emplace_back("beginDeepClone");
    targets.push_back(to);
  }
  void beginDeepCloneXlation(AcDbIdMapping&, Acad::ErrorStatus* status) override {
    events.emplace_back("beginDeepCloneXlation");
    // The status is written only to make the copy fail; otherwise it is left as the caller passed
    // it.
    if (failWith != Acad::eOk) *status = failWith;
  }
  void abortDeepClone(AcDbIdMapping&) override { events.emplace_back("abortDeepClone"); }
  void endDeepClone(AcDbIdMapping&) override { events.emplace_back("endDeepClone"); }
};

TEST_F(CloneTest, TheEventReactorHearsEachCopy) {
  const AcDbObjectId entity = addEntity(1);
  AcDbObjectIdArray ids;
  ids.append(entity);
  enum class Op { kDeepClone, kDeepCloneDeferred, kWblockObjects, kWblock };
  // A copy within a drawing and a clone of chosen objects give the same events whether they fail
  // or not: the end is still told after a failed translation. Only the write-out changes its
  // course, with the two abort notifications in place of the other-database and end ones.
  const std::vector<std::string> deepClone = {"beginDeepClone", "beginDeepCloneXlation", "endDeepClone"};
  const std::vector<std::string> wblockObjects = {"beginWblockObjects", "beginDeepClone", "beginDeepCloneXlation",
                                                  "endDeepClone"};
  const std::vector<std::string> wblock = {"wblockNotice", "beginWblock", "beginDeepClone", "beginDeepCloneXlation",
                                           "otherWblock",  "endDeepClone", "endWblock"};
  struct Case {
    Op op;
    Acad::ErrorStatus failWith;
    std::vector<std::string> events;
  } cases[] = {
      {Op::kDeepClone, Acad::eOk, deepClone},
      {Op::kDeepClone, Acad::eInvalidInput, deepClone},
      {Op::kDeepCloneDeferred, Acad::eOk, {"beginDeepClone"}},
      {Op::kWblockObjects, Acad::eOk, wblockObjects},
      {Op::kWblockObjects, Acad::eInvalidInput, wblockObjects},
      {Op::kWblock, Acad::eOk, wblock},
      {Op::kWblock, Acad::eInvalidInput,
       {"wblockNotice", "beginWblock", "beginDeepClone", "beginDeepCloneXlation", "abortDeepClone", "abortWblock"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.op) << " failing with " << int(c.failWith));
    CloneEvents events;
    // The reactor is made anew for each case, so its list starts empty and holds the events of one
    // operation.
    events.failWith = c.failWith;
    AcDbDatabase dest;
    AcDbDatabase* out = nullptr;
    AcDbIdMapping map;
    vlt::host::hostEvent().addReactor(&events);
    Acad::ErrorStatus es = Acad::eOk;
    switch (c.op) {
      case Op::kDeepClone: es = db->deepCloneObjects(ids, db->modelSpaceId(), map); break;
      // The last argument puts the translation off, so the call stops after the cloning and the
      // begin event is the only one heard.
      case Op::kDeepCloneDeferred: es = db->deepCloneObjects(ids, db->modelSpaceId(), map, true); break;
      case Op::kWblockObjects: es = db->wblockCloneObjects(ids, dest.modelSpaceId(), map, AcDb::kDrcIgnore); break;
      case Op::kWblock: es = db->wblock(out, ids, AcGePoint3d(0, 0, 0)); break;
    }
    vlt::host::hostEvent().removeReactor(&events);
    // Takes over the drawing of a successful write-out. For the other operations, and after a
    // failure, the pointer is null and there is nothing to free.
    std::unique_ptr<AcDbDatabase> written(out);
    // The status the reactor set comes back unchanged as the result of the whole call.
    EXPECT_EQ(es, c.failWith);
    EXPECT_EQ(events.events, c.events);
    // The drawing copied into is the separate one when chosen objects are cloned, the newly made
    // one for a write-out, and the source itself for a copy within the drawing.
    AcDbDatabase* expectedTarget = c.op == Op::kWblockObjects ? &dest : c.op == Op::kWblock ? out : db.get();
    if (c.op == Op::kWblock && c.failWith != Acad::eOk) {
      EXPECT_EQ(out, nullptr) << "a failed write-out gives no drawing";
    } else {
      ASSERT_EQ(events.targets.size(), 1u);
      EXPECT_EQ(events.targets[0], expectedTarget);
    }
  }
}

// An object that leaves itself out of copies (eOk with no clone).
struct NotCopied : TestEntity {
 protected:
  // Success without a clone tells the caller to go on with the other objects. Nothing is put into
  // the mapping, so a later lookup of this object finds no pair.
  Acad::ErrorStatus subDeepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const override {
    clone = nullptr;
    return Acad::eOk;
  }
};

TEST_F(CloneTest, AnObjectMayLeaveItselfOutOfACopy) {
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  auto* skip = new NotCopied();
  AcDbObjectId skipId;
  ASSERT_EQ(space->appendAcDbEntity(skipId, skip), Acad::eOk);
  skip->close();
  space->close();
  const AcDbObjectId kept = addEntity(1);
  AcDbObjectIdArray ids;
  ids.append(skipId);
  ids.append(kept);
  AcDbIdMapping map;
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), map), Acad::eOk);
  AcDbIdPair pair(skipId, AcDbObjectId::kNull, false);
  EXPECT_FALSE(map.compute(pair));
  // The same pair is used again with another key. The object that follows the skipped one has to
  // be copied as usual.
  pair.setKey(kept);
  EXPECT_TRUE(map.compute(pair));
  // A second clone of the same key into the same mapping makes nothing new.
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, kept, AcDb::kForRead), Acad::eOk);
  AcDbObject* owner = nullptr;
  // The space is opened for write because it is passed as the owner a new clone would be added to.
  ASSERT_EQ(acdbOpenObject(owner, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObject* again = nullptr;
  EXPECT_EQ(obj->deepClone(owner, again, map), Acad::eOk);
  // The mapping already holds a clone for this key, so the call succeeds and gives null. This
  // keeps an object reached along two paths from being copied twice into one mapping.
  EXPECT_EQ(again, nullptr);
  owner->close();
  obj->close();
}

TEST_F(CloneTest, CloneAndCopyFromGiveEqualObjectsOutsideTheDatabase) {
  const AcDbObjectId id = addEntity(42);
  TestEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
  // A clone is not added to a database, so nothing else owns it and the test has to free it.
  std::unique_ptr<TestEntity> copy(static_cast<TestEntity*>(ent->clone()));
  ent->close();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->database(), nullptr);
  EXPECT_EQ(copy->value(), 42);
  // Copying takes over the value into an object that exists already, here one that was never in a
  // database.
  TestEntity other;
  EXPECT_EQ(other.copyFrom(copy.get()), Acad::eOk);
  EXPECT_EQ(other.value(), 42);
  AcDbXrecord rec;
  // The two classes are not related in the way copying needs, so the call refuses with a status.
  EXPECT_EQ(rec.copyFrom(copy.get()), Acad::eNotThatKindOfClass);
}

}  // namespace
}  // namespace vlt::db::test
