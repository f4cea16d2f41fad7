// Where the setup object lives, the access functions with their per-drawing
// caches, the units per metre, the save-proxy query and the WBLOCK reactor.
#include "acad/resbuf.h"
#include "db/dbdict.h"
#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbproxy.h"
#include "db/dbsymtb.h"
#include "db/dbxrecord.h"
#include "db/testing/drawings.h"
#include "rx/rxevent.h"
#include "setupfixture.h"
#include "vltbase/doclock.h"

#include <functional>
#include <memory>

namespace {

using vlt::base::testing::SetupFixture;

// The helpers go straight to the dictionaries and objects of the host, not through the vlt_ access
// functions. A test can therefore look at what is stored without creating a setup object or
// filling a cache.
class SetupAccess : public SetupFixture {
 protected:
  // The id of "VELTCAD"/"SETUP" as the drawing holds it (null when missing).
  static AcDbObjectId entry(AcDbDatabase* database, const wchar_t* name = L"SETUP") {
    AcDbDictionary* named = nullptr;
    if (database->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return {};
    AcDbObjectId dictId, id;
    // The result needs no check: if "VELTCAD" is missing, dictId stays null, the open below fails
    // and a null id is returned.
    named->getAt(L"VELTCAD", dictId);
    named->close();
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return {};
    dict->getAt(name, id);
    dict->close();
    return id;
  }
  // Puts `object` under "VELTCAD"/"SETUP" of the drawing.
  static void placeSetupEntry(AcDbDatabase* database, AcDbObject* object) {
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(database->getNamedObjectsDictionary(named, AcDb::kForWrite), Acad::eOk);
    // setAt makes the named objects dictionary the owner and leaves the new dictionary open, so it
    // is closed here but never deleted. The same holds for `object`, which the caller hands over.
    auto* dict = new AcDbDictionary();
    AcDbObjectId dictId;
    ASSERT_EQ(named->setAt(L"VELTCAD", dict, dictId), Acad::eOk);
    named->close();
    ASSERT_EQ(dict->setAt(L"SETUP", object), Acad::eOk);
    object->close();
    dict->close();
  }
  // Reads the scale stored in the object itself, past any cache. The answer -1 means that the id
  // can't be opened as a setup object.
  static double masstabOf(AcDbObjectId id) {
    VLT_CObjSetup* setup = nullptr;
    if (acdbOpenObject(setup, id, AcDb::kForRead) != Acad::eOk) return -1;
    double d = 0;
    setup->getMasstab(d);
    setup->close();
    return d;
  }
};

TEST_F(SetupAccess, ANewDrawingGetsVeltcadSetupWithTheRegistryDefaults) {
  // The default has to be set before the first query, because that query makes the setup object
  // and fills it from the registry.
  setSetupDefault(L"ModelMstb", 20.0);
  EXPECT_TRUE(entry(db.get()).isNull());
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 20.0);
  const AcDbObjectId id = entry(db.get());
  ASSERT_FALSE(id.isNull());
  // A second request must find the object that the scale query made and not put another one in its
  // place.
  EXPECT_EQ(vlt_setupDictId(db.get()), id) << "created once";
  VLT_CObjSetup* setup = nullptr;
  ASSERT_EQ(acdbOpenObject(setup, id, AcDb::kForRead), Acad::eOk);
  short c = 0;
  setup->getColor(0, c);
  EXPECT_EQ(c, 7);
  setup->close();

  EXPECT_FALSE(vlt_getByLayerOnlyFromSetup(db.get()));
  EXPECT_FALSE(vlt_getDispCoorZvalFromSetup(db.get()));
  EXPECT_TRUE(vlt_getSmallMmFromSetup(db.get()));
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"POS0");
  CString file;
  vlt_getLayDefFile(file, db.get());
  EXPECT_STREQ(file.GetString(), L"Layers.ldf");
  EXPECT_EQ(vlt_getSetupZDirFromSetup(db.get()), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(vlt_getSetupAngFromSetup(nullptr), 0.0) << "null: the working drawing";
  EXPECT_TRUE(asserts.empty());
}

// The getter caches the scale, so a value written directly to the object goes unnoticed until a
// setter runs. The setters update the object and the cache together.
TEST_F(SetupAccess, SettersStoreAndTheCachedGettersFollowThem) {
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 50.0);
  const AcDbObjectId id = entry(db.get());
  {
    VLT_CObjSetup* setup = nullptr;
    ASSERT_EQ(acdbOpenObject(setup, id, AcDb::kForWrite), Acad::eOk);
    // The object now holds 10 while the cache holds 50, so the next query shows which of the two
    // is asked.
    setup->setMasstab(10.0);  // behind the cache's back
    setup->close();
  }
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 50.0) << "the second query uses the cache";
  EXPECT_EQ(vlt_setDwgScaleToSetup(75.0, db.get()), Acad::eOk);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 75.0);

  EXPECT_EQ(vlt_setSetupAngToSetup(0.5, db.get()), Acad::eOk);
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.5);
  EXPECT_EQ(vlt_setSetupZDirToSetup(AcGeVector3d(1, 0, 0), db.get()), Acad::eOk);
  EXPECT_EQ(vlt_getSetupZDirFromSetup(db.get()), AcGeVector3d(1, 0, 0));
  EXPECT_EQ(vlt_setSmallMmToSetup(false, db.get()), Acad::eOk);
  EXPECT_FALSE(vlt_getSmallMmFromSetup(db.get()));
  EXPECT_EQ(vlt_setByLayerOnlyToSetup(true, db.get()), Acad::eOk);
  EXPECT_TRUE(vlt_getByLayerOnlyFromSetup(db.get()));
  EXPECT_EQ(vlt_setDispCoorZvalToSetup(true, db.get()), Acad::eOk);
  EXPECT_TRUE(vlt_getDispCoorZvalFromSetup(db.get()));
  EXPECT_EQ(vlt_setLastPosition(CString(L"POS12"), db.get()), Acad::eOk);
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"POS12");
  EXPECT_EQ(vlt_setSaveProxyToSetup(true, db.get()), Acad::eNotApplicable) << "nothing is stored";
}

// Both drawings are queried before and after the other one's values change. A cache shared between
// them, or one tied to the working drawing, would return 30 for `db` or 50 for `other`.
TEST_F(SetupAccess, CachesBelongToTheDrawingPassedNotTheWorkingOne) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 50.0);
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);
  ASSERT_EQ(vlt_setDwgScaleToSetup(30.0, other.get()), Acad::eOk);
  ASSERT_EQ(vlt_setSetupAngToSetup(1.5, other.get()), Acad::eOk);
  ASSERT_EQ(vlt_setSetupZDirToSetup(AcGeVector3d(0, 1, 0), other.get()), Acad::eOk);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(other.get()), 30.0);
  EXPECT_EQ(vlt_getSetupAngFromSetup(other.get()), 1.5);
  EXPECT_EQ(vlt_getSetupZDirFromSetup(other.get()), AcGeVector3d(0, 1, 0));
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 50.0) << "the working drawing keeps its own";
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);
  EXPECT_EQ(vlt_getSetupZDirFromSetup(db.get()), AcGeVector3d(0, 0, 1));
  // The objects are checked as well as the caches, since a setter might update the right cache and
  // yet write to the wrong drawing.
  EXPECT_DOUBLE_EQ(masstabOf(entry(other.get())), 30.0);
  EXPECT_DOUBLE_EQ(masstabOf(entry(db.get())), 50.0);
}

TEST_F(SetupAccess, AProxyOfANewerVersionStaysAndTheDrawingWorksOnDefaults) {
  setSetupDefault(L"ModelMstb", 40.0);
  // A proxy built by hand takes the place of a setup object that this version can't read. It must
  // be neither replaced nor changed, while the getters still answer with usable values.
  auto* proxy = new AcDbProxyObject();
  vlt::db::ProxyData data;
  data.className = L"VLT_CObjSetup";
  data.dxfName = L"VLT_CObjSetup";
  data.appName = L"VLT_OE_LOADER_191";
  data.data = {0x65, 0x00, 0x01, 0x02};
  proxy->setProxyData(data);
  placeSetupEntry(db.get(), proxy);
  const AcDbObjectId proxyId = entry(db.get());

  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 40.0);
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"POS0");
  // Three getters have met the proxy by now, yet one dialog was shown.
  ASSERT_EQ(vlt::host::dialogRecords().size(), 1u);
  EXPECT_NE(vlt::host::dialogRecords()[0].text.find(L"newer version"), std::wstring::npos);

  // The setter reports success although the proxy can't take the value: 80 lives in the cache for
  // this session alone.
  EXPECT_EQ(vlt_setDwgScaleToSetup(80.0, db.get()), Acad::eOk);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 80.0) << "this session's value";
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u) << "told once";
  ASSERT_EQ(vlt_setLastPosition(CString(L"POS4"), db.get()), Acad::eOk);
  setUndoRedo(true);
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"POS4") << "also during UNDO";
  // The angle setter refuses during UNDO even with a proxy in the entry, so the angle still reads
  // 0 afterwards.
  EXPECT_EQ(vlt_setSetupAngToSetup(1.0, db.get()), Acad::eNotApplicable);
  setUndoRedo(false);
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);

  EXPECT_EQ(entry(db.get()), proxyId) << "the proxy stays in the drawing";
  AcDbObject* kept = nullptr;
  ASSERT_EQ(acdbOpenObject(kept, proxyId, AcDb::kForRead), Acad::eOk);
  ASSERT_TRUE(kept->isAProxy());
  EXPECT_EQ(AcDbProxyObject::cast(kept)->proxyData(), data) << "its data is saved again unchanged";
  kept->close();
}

TEST_F(SetupAccess, WithoutTheSetupClassNothingIsAddedAndTheDrawingWorksOnDefaults) {
  setSetupDefault(L"ModelMstb", 25.0);
  // Takes the runtime class away from the whole process, so it has to be registered again at the
  // end of the test.
  deleteAcRxClass(VLT_CObjSetup::desc());
  AcDbDatabase plain(true, true);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(&plain), 25.0);
  short fresh = 0;
  // The expected flag is read from a fresh object and not written down here, so the test follows a
  // change of the constructor's default.
  VLT_CObjSetup().getSmallMm(fresh);
  EXPECT_EQ(vlt_getSmallMmFromSetup(&plain), fresh != 0) << "a new setup's value";
  EXPECT_EQ(vlt_setDwgScaleToSetup(30.0, &plain), Acad::eOk);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(&plain), 30.0) << "this session's value";
  AcDbDictionary* named = nullptr;
  ASSERT_EQ(plain.getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
  EXPECT_FALSE(named->has(L"VELTCAD")) << "no object of an unregistered class";
  named->close();
  EXPECT_TRUE(vlt::host::dialogRecords().empty()) << "no newer version to tell of";
  // Registers the class again for the tests that follow. The hierarchy has to be rebuilt after
  // rxInit, or the class isn't linked to its parent.
  VLT_CObjSetup::rxInit();
  acrxBuildClassHierarchy();
}

// During UNDO a missing setup object isn't created, so the getters show what their caches hold
// before any read: 0 for the scale, -1 for the angle and an empty position.
TEST_F(SetupAccess, DuringUndoNothingIsCreatedAndTheDirectionAndAngleStay) {
  setUndoRedo(true);
  EXPECT_TRUE(vlt_setupDictId(db.get()).isNull());
  EXPECT_TRUE(entry(db.get()).isNull()) << "nothing created during UNDO";
  EXPECT_EQ(vlt_getDwgScaleFromSetup(db.get()), 0.0) << "the cache, never read";
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), -1.0);
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"");
  // Preset so that the test can tell an untouched string from one that was emptied.
  CString file(L"unchanged");
  vlt_getLayDefFile(file, db.get());
  EXPECT_STREQ(file.GetString(), L"unchanged");

  setUndoRedo(false);
  // With UNDO over, the same call creates the object. UNDO is then switched on again to test the
  // case of a setup that already exists.
  const AcDbObjectId id = vlt_setupDictId(db.get());
  ASSERT_FALSE(id.isNull());
  setUndoRedo(true);
  EXPECT_EQ(vlt_setupDictId(db.get()), id);
  // The angle and the direction refuse to be set during UNDO, whether or not the setup object
  // exists.
  EXPECT_EQ(vlt_setSetupAngToSetup(2.0, db.get()), Acad::eNotApplicable);
  EXPECT_EQ(vlt_setSetupZDirToSetup(AcGeVector3d(1, 0, 0), db.get()), Acad::eNotApplicable);
  // The other values of an existing setup object are stored as ever.
  EXPECT_EQ(vlt_setDwgScaleToSetup(99.0, db.get()), Acad::eOk);
  EXPECT_EQ(vlt_setLastPosition(CString(L"P"), db.get()), Acad::eOk);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 99.0);
  // The reads below run outside UNDO, so they show what was really kept: the refused angle and
  // direction are still at their defaults, while 99 and "P" were stored.
  setUndoRedo(false);
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);
  EXPECT_EQ(vlt_getSetupZDirFromSetup(db.get()), AcGeVector3d(0, 0, 1));
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 99.0);
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"P");
  EXPECT_TRUE(asserts.empty());
}

// Drawing a drawing's proxy graphics while it is written: reads answer a
// new setup's values and add nothing (the file would name an object it does
// not hold); an existing setup is read as ever; afterwards reads make one.
TEST_F(SetupAccess, WhileNoSetupMayBeMadeReadsAnswerANewSetupsValuesAndAddNothing) {
  setSetupDefault(L"ModelMstb", 40.0);
  {
    const vlt::base::setup::NoSetupMadeScope scope;
    // Outside the scope this call would create the object. Here it answers with a null id, and the
    // getters fall back on the values a new setup would have, such as the registry's 40.
    EXPECT_TRUE(vlt_setupDictId(db.get()).isNull());
    EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 40.0);
    EXPECT_EQ(vlt_getSetupZDirFromSetup(db.get()), AcGeVector3d(0, 0, 1));
    EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);
    {
      const vlt::base::setup::NoSetupMadeScope nested;
      EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 40.0);
    }
    // The end of the nested scope must not lift the ban of the outer one, so the scopes have to
    // nest and can't simply clear a flag.
    EXPECT_TRUE(vlt::base::setup::NoSetupMadeScope::active());
    // The getters have run several times by now, and not even the "VELTCAD" dictionary may have
    // appeared.
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(named->has(L"VELTCAD"));
    named->close();
  }
  EXPECT_FALSE(vlt::base::setup::NoSetupMadeScope::active());
  const AcDbObjectId id = vlt_setupDictId(db.get());
  ASSERT_FALSE(id.isNull());
  EXPECT_EQ(vlt_setDwgScaleToSetup(60.0, db.get()), Acad::eOk);
  // This scope lasts to the end of the test. It forbids making a setup, not reading one, so the
  // stored 60 comes back and not the default 40.
  const vlt::base::setup::NoSetupMadeScope scope;
  EXPECT_EQ(vlt_setupDictId(db.get()), id);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 60.0);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(SetupAccess, ACallersOwnManagerSharesTheOpenSetupObject) {
  const AcDbObjectId id = vlt_setupDictId(db.get());
  ASSERT_FALSE(id.isNull());
  // Without host transactions (a save, UNDO) the caller's manager holds the
  // object open for write; the access functions work on that same object.
  VLT_OverrideTransactionManagerMethod direct(false);
  // Declared after `direct`, so it is destroyed first and closes its objects while the overridden
  // mode is still in force.
  VLT_DOZTransactionManager outer(db.get());
  AcDbObject* object = nullptr;
  ASSERT_EQ(outer.getObject(object, id, AcDb::kForWrite), Acad::eOk);
  // The scale is changed on the open object before any getter has asked for it, so the 25 below
  // can come only from this very object.
  ASSERT_EQ(VLT_CObjSetup::cast(object)->setMasstab(25.0), Acad::eOk);
  EXPECT_DOUBLE_EQ(vlt_getDwgScaleFromSetup(db.get()), 25.0);
  // `outer` still has the object open for write, and the host refuses a second open for write. The
  // call succeeds because the access function shares the object that the caller's manager holds.
  EXPECT_EQ(vlt_setLastPosition(CString(L"POS7"), db.get()), Acad::eOk);
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"POS7");
  CString text;
  // Reads through the caller's own pointer, which shows that the value reached the same object and
  // not a copy.
  VLT_CObjSetup::cast(object)->getLastPosition(text);
  EXPECT_STREQ(text.GetString(), L"POS7");
  EXPECT_TRUE(asserts.empty());
}

// The small-millimetre flag is read from the setup object once while no
// object of the drawing changes: a setter, an edit of the object behind the
// getters' back, undo and another drawing each read it again.
TEST_F(SetupAccess, TheSmallMillimetreFlagIsReadAgainOnlyAfterAChange) {
  // Returns the flag together with the number of objects the managers were asked for during the
  // call, taken as the difference of a running counter. A count of 0 means that the kept flag was
  // used.
  auto asks = [](AcDbDatabase* drawing) {
    const std::size_t before = VLT_DOZTransactionManager::objectsAsked();
    const bool flag = vlt_getSmallMmFromSetup(drawing);
    return std::pair(flag, VLT_DOZTransactionManager::objectsAsked() - before);
  };
  EXPECT_TRUE(entry(db.get()).isNull());
  const bool initial = vlt_getSmallMmFromSetup(db.get());  // makes the setup object: not kept
  EXPECT_FALSE(entry(db.get()).isNull());
  // The first ask made the setup object and kept nothing, so this one may read it again and just
  // its flag is compared. The next ask must open nothing.
  EXPECT_EQ(asks(db.get()).first, initial);
  EXPECT_EQ(asks(db.get()), std::pair(initial, std::size_t{0}));
  ASSERT_EQ(vlt_setSmallMmToSetup(!initial, db.get()), Acad::eOk);
  EXPECT_EQ(asks(db.get()).first, !initial) << "a setter";
  EXPECT_EQ(asks(db.get()), std::pair(!initial, std::size_t{0}));
  // The direct edit gets an undo step of its own, so the undo below takes back this edit and
  // leaves the setter's value standing.
  db->beginUndoStep();
  {
    VLT_CObjSetup* setup = nullptr;
    ASSERT_EQ(acdbOpenObject(setup, entry(db.get()), AcDb::kForWrite), Acad::eOk);
    setup->setSmallMm(short(initial ? 1 : 0));  // behind the getters' back
    setup->close();
  }
  db->endUndoStep();
  EXPECT_EQ(asks(db.get()).first, initial) << "an edit of the object";
  ASSERT_EQ(db->undo(), Acad::eOk);
  EXPECT_EQ(asks(db.get()).first, !initial) << "undo";
  auto other = std::make_unique<AcDbDatabase>();
  // The other drawing gets the opposite of what `db` holds at this point, so a flag kept for the
  // wrong drawing would show in one of the two asks.
  ASSERT_EQ(vlt_setSmallMmToSetup(initial, other.get()), Acad::eOk);
  EXPECT_EQ(asks(other.get()).first, initial) << "another drawing";
  EXPECT_EQ(asks(db.get()).first, !initial);
}

// The kept small-millimetre flag follows every way the setup object behind
// it changes, each made after a first (kept) ask: its setter while a
// caller's manager holds it open for write (asked before and after), a list
// of values set on it, a new setup object under the drawing's entry, undo,
// and another drawing.
TEST_F(SetupAccess, TheKeptSmallMillimetreFlagFollowsEveryWayOfChange) {
  // The change made on the setup while a caller's manager holds it open for
  // write, the flag asked before it; the flag asked after it.
  const auto whileHeld = [&](const std::function<void(VLT_CObjSetup&)>& change) {
    // Host transactions are off, so `outer` itself holds the object open for write over all three
    // steps.
    VLT_OverrideTransactionManagerMethod direct(false);
    VLT_DOZTransactionManager outer(db.get());
    AcDbObject* object = nullptr;
    EXPECT_EQ(outer.getObject(object, entry(db.get()), AcDb::kForWrite), Acad::eOk);
    // This ask is part of the test: it makes the flag kept as false, so the ask after the change
    // would repeat false if the change went unnoticed.
    EXPECT_FALSE(vlt_getSmallMmFromSetup(db.get()));
    change(*VLT_CObjSetup::cast(object));
    return vlt_getSmallMmFromSetup(db.get());
  };
  // Each row names a starting value and a change that has to leave the drawing's flag true. The
  // rows that start with false reach true directly, while the undo row goes from true to false and
  // back.
  const struct {
    const char* way;
    bool initial;
    // Changes the drawing's flag to true; the flag asked then.
    std::function<bool()> change;
  } ways[] = {
      {"its setter while held open for write", false,
       [&] { return whileHeld([](VLT_CObjSetup& setup) { setup.setSmallMm(short(1)); }); }},
      {"a list of values while held open for write", false,
       [&] {
         return whileHeld([](VLT_CObjSetup& setup) {
           // The trailing 0 ends the list and isn't part of the data. The list belongs to the
           // caller, who frees it with acutRelRb once the setup has taken its value.
           resbuf* list = acutBuildList(79, 1, 0);
           setup.processLispList(list);
           acutRelRb(list);
         });
       }},
      {"a new setup object under the entry",
       false,
       [&] {
         AcDbObjectId dictId;
         AcDbDictionary* named = nullptr;
         EXPECT_EQ(db->getNamedObjectsDictionary(named, AcDb::kForRead), Acad::eOk);
         named->getAt(L"VELTCAD", dictId);
         named->close();
         AcDbDictionary* dict = nullptr;
         EXPECT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
         auto* setup = new VLT_CObjSetup();
         // Set before the object enters the drawing, so no setter runs on a stored setup.
         setup->setSmallMm(short(1));
         AcDbObjectId id;
         // setAt on a key in use swaps the entry to the new object. The kept flag came from the
         // former one, so it has to be dropped although that object itself wasn't edited.
         EXPECT_EQ(dict->setAt(L"SETUP", setup, id), Acad::eOk);
         setup->close();
         dict->close();
         return vlt_getSmallMmFromSetup(db.get());
       }},
      {"undo",
       true,
       [&] {
         db->beginUndoStep();
         EXPECT_EQ(vlt_setSmallMmToSetup(false, db.get()), Acad::eOk);
         db->endUndoStep();
         // Asked between the step and its undo so that false is the kept value. Without this ask
         // the undo might be answered by the true kept from earlier.
         EXPECT_FALSE(vlt_getSmallMmFromSetup(db.get()));
         EXPECT_EQ(db->undo(), Acad::eOk);
         return vlt_getSmallMmFromSetup(db.get());
       }},
      {"another drawing",
       false,
       [&] {
         auto other = std::make_unique<AcDbDatabase>();
         EXPECT_EQ(vlt_setSmallMmToSetup(true, other.get()), Acad::eOk);
         EXPECT_TRUE(vlt_getSmallMmFromSetup(other.get()));
         // Asking the other drawing must not leave its true behind as the answer for this one.
         EXPECT_FALSE(vlt_getSmallMmFromSetup(db.get())) << "this drawing's";
         EXPECT_EQ(vlt_setSmallMmToSetup(true, db.get()), Acad::eOk);
         return vlt_getSmallMmFromSetup(db.get());
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    // The rows share one drawing, and each leaves the flag true, so the starting value is set anew
    // every time.
    ASSERT_EQ(vlt_setSmallMmToSetup(w.initial, db.get()), Acad::eOk);
    EXPECT_EQ(vlt_getSmallMmFromSetup(db.get()), w.initial);
    // The second ask makes sure that the flag is kept before the change is made. Otherwise a row
    // could pass simply because it reads for the first time.
    EXPECT_EQ(vlt_getSmallMmFromSetup(db.get()), w.initial) << "kept";
    EXPECT_TRUE(w.change());
  }
}

TEST_F(SetupAccess, AnEntryThatIsNoSetupObjectGivesTheFallbacks) {
  // An Xrecord is neither a setup object nor a proxy for one. The getters then give fixed
  // fallbacks, such as scale 1 and a small-millimetre flag of false where a new setup has true.
  // The setters refuse, whereas with a proxy the scale is accepted for the session.
  placeSetupEntry(db.get(), new AcDbXrecord());
  EXPECT_EQ(vlt_getDwgScaleFromSetup(db.get()), 1.0);
  EXPECT_EQ(vlt_getSetupAngFromSetup(db.get()), 0.0);
  EXPECT_EQ(vlt_getSetupZDirFromSetup(db.get()), AcGeVector3d(0, 0, 1));
  EXPECT_STREQ(vlt_getLastPosition(db.get()).GetString(), L"POS0");
  EXPECT_FALSE(vlt_getSmallMmFromSetup(db.get()));
  EXPECT_EQ(vlt_setDwgScaleToSetup(5.0, db.get()), Acad::eNotApplicable);
  EXPECT_EQ(vlt_setSmallMmToSetup(true, db.get()), Acad::eNotApplicable);
}

// The editor application's document extension, answering the units only.
class UnitsExtension : public VLT_CSimpleDocLock2ARX {
 public:
  // An answer of 0 stands for an application that can't tell the units.
  explicit UnitsExtension(double answer) : m_answer(answer) {}
  void lockDocument(AcDbDatabase*) override {}
  void unlockDocument() override {}
  int getVpMaximizedState(int, int) override { return 0; }
  double unitsPerMeter() override { return m_answer; }
  int isPointInsideRegion(const AcDbRegion*, const AcGePoint3d&) override { return 0; }

 private:
  double m_answer;
};

TEST_F(SetupAccess, UnitsPerMetreComeFromTheInsertionUnitsOrTheApplication) {
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsMillimeters), Acad::eOk);
  EXPECT_NEAR(vlt_getScaleFacFromSetup(db.get()), 1000.0, 1e-9);
  // With 1000 units per metre, 2500 units are 2.5 m, and the second call goes the opposite way.
  EXPECT_NEAR(vlt_scaleFacToMeter(2500, db.get()), 2.5, 1e-12);
  EXPECT_NEAR(vlt_scaleFacFromMeter(2.5, db.get()), 2500, 1e-9);
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsCentimeters), Acad::eOk);
  EXPECT_NEAR(vlt_getScaleFacFromSetup(db.get()), 100.0, 1e-9);

  // Unitless, no application answer, no registry value: 1, not cached.
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsUndefined), Acad::eOk);
  UnitsExtension noAnswer(0.0);
  VLT_CProtExtBase::setProtExt(&noAnswer);
  EXPECT_EQ(vlt_getScaleFacFromSetup(db.get()), 1.0);
  // The registry value is set after a query that fell back to 1. Had that 1 been cached, the next
  // query would not see the 100.
  setSetupDefault(L"ScaleFacToMeter", 100.0);
  EXPECT_EQ(vlt_getScaleFacFromSetup(db.get()), 100.0) << "nothing was cached";

  // The application answers: the drawing takes millimetres.
  UnitsExtension answer1000(1000.0);
  VLT_CProtExtBase::setProtExt(&answer1000);
  // The application's answer goes before the registry value, which is still 100 here. As 1000
  // units per metre are millimetres, the query also writes that unit into the drawing.
  EXPECT_EQ(vlt_getScaleFacFromSetup(db.get()), 1000.0);
  EXPECT_EQ(db->insunits(), AcDb::kUnitsMillimeters);
  EXPECT_NEAR(vlt_getScaleFacFromSetup(db.get()), 1000.0, 1e-9);
}

TEST_F(SetupAccess, TheApplicationsUnitsAnswerIsKeptForTheDrawingAsked) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  ASSERT_EQ(db->setInsunits(AcDb::kUnitsUndefined), Acad::eOk);
  ASSERT_EQ(other->setInsunits(AcDb::kUnitsUndefined), Acad::eOk);
  // No insertion unit has 250 to the metre, so the answer can't be stored in the drawing as a unit
  // and has to be cached for it.
  UnitsExtension answer250(250.0);
  VLT_CProtExtBase::setProtExt(&answer250);
  EXPECT_NEAR(vlt_getScaleFacFromSetup(other.get()), 250.0, 1e-9);
  EXPECT_EQ(other->insunits(), AcDb::kUnitsUndefined) << "no units of that size";
  // From here on the application no longer answers, so a further 250 can come only from the cache
  // of `other`.
  UnitsExtension noAnswer(0.0);
  VLT_CProtExtBase::setProtExt(&noAnswer);
  EXPECT_NEAR(vlt_getScaleFacFromSetup(other.get()), 250.0, 1e-9) << "kept for that drawing";
  EXPECT_EQ(vlt_getScaleFacFromSetup(db.get()), 1.0) << "the working drawing asks for itself";
  // Sets the default and drops the value cached for the working drawing, which then takes the new
  // 100.
  vlt_setDefaultScaleFacToMeter(100.0);
  EXPECT_EQ(vlt_getScaleFacFromSetup(db.get()), 100.0);
  EXPECT_NEAR(vlt_getScaleFacFromSetup(other.get()), 250.0, 1e-9) << "only the working drawing forgets";
}

TEST_F(SetupAccess, TheSaveProxyQueryReadsTheHostSetting) {
  ASSERT_EQ(db->setSaveproxygraphics(0), Acad::eOk);
  EXPECT_EQ(vlt_getSaveProxy(), 0);
  EXPECT_FALSE(vlt_getSaveProxyFromSetup(nullptr));
  ASSERT_EQ(db->setSaveproxygraphics(1), Acad::eOk);
  EXPECT_EQ(vlt_getSaveProxy(), 1);
  VLT_CSaveProxyDbx* instance = VLT_CSaveProxyDbx::instance();
  EXPECT_EQ(VLT_CSaveProxyDbx::instance(), instance);
  VLT_CSaveProxyDbx::destroy();
  // The addresses aren't compared, as the new instance may well be allocated where the destroyed
  // one was.
  EXPECT_NE(VLT_CSaveProxyDbx::instance(), nullptr);

  // A drawing passed is asked itself, not the working one.
  auto other = std::make_unique<AcDbDatabase>(true, true);
  // The working drawing is at 1 at this point, so the opposite value here shows which drawing was
  // asked.
  ASSERT_EQ(other->setSaveproxygraphics(0), Acad::eOk);
  EXPECT_FALSE(vlt_getSaveProxyFromSetup(other.get()));
  EXPECT_NE(VLT_CSaveProxyDbx::m_pInstance.get(other.get()), nullptr) << "its holder exists";
  EXPECT_TRUE(vlt_getSaveProxyFromSetup(db.get()));
}

class WblockReactor : public SetupAccess {
 protected:
  // The reactor is added after the base set-up and removed before the base tear-down, so it
  // listens only while the fixture's drawing is in place.
  void SetUp() override {
    SetupAccess::SetUp();
    acrxEvent->addReactor(&reactor);
  }
  void TearDown() override {
    // The reactor is a member of the fixture, and the event object keeps a plain pointer to it, so
    // it has to be taken off before the fixture is destroyed.
    acrxEvent->removeReactor(&reactor);
    SetupAccess::TearDown();
  }
  AcDbObjectIdArray oneLine() {
    AcDbObjectIdArray ids;
    ids.append(vlt::host::testing::addEntityAsIs(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
    return ids;
  }
  // Finds the dictionary through the owner of the setup object. False is also the answer when
  // there is no setup object or one of the two can't be opened, so a test has to store a setup
  // first.
  static bool treatedAsHard(AcDbDatabase* database) {
    const AcDbObjectId setupId = entry(database);
    AcDbObject* setup = nullptr;
    if (acdbOpenObject(setup, setupId, AcDb::kForRead) != Acad::eOk) return false;
    const AcDbObjectId dictId = setup->ownerId();
    setup->close();
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return false;
    const bool hard = dict->isTreatElementsAsHard();
    dict->close();
    return hard;
  }
  VLT_NODEdReactor reactor;
};

TEST_F(WblockReactor, AWblockTakesTheSetupAlongAndLeavesTheSourceAsItWas) {
  ASSERT_EQ(vlt_setDwgScaleToSetup(33.0, db.get()), Acad::eOk);
  const AcDbObjectIdArray ids = oneLine();
  AcDbDatabase* out = nullptr;
  // Just the line is selected. The setup isn't reachable from it and travels only because its
  // dictionary counts as a hard owner during the wblock.
  ASSERT_EQ(db->wblock(out, ids, AcGePoint3d(0, 0, 0)), Acad::eOk);
  // wblock hands the new database to the caller, who has to delete it.
  std::unique_ptr<AcDbDatabase> written(out);
  const AcDbObjectId copied = entry(written.get());
  ASSERT_FALSE(copied.isNull());
  // The copy has to carry the value, too: 33 was set above and differs from the default of 50.
  EXPECT_DOUBLE_EQ(masstabOf(copied), 33.0);
  EXPECT_FALSE(treatedAsHard(db.get())) << "the source dictionary gets its treatment back";
  EXPECT_TRUE(asserts.empty());
}

TEST_F(WblockReactor, OtherClonesTakeNothingOfIt) {
  ASSERT_EQ(vlt_setDwgScaleToSetup(33.0, db.get()), Acad::eOk);
  const AcDbObjectIdArray ids = oneLine();
  AcDbIdMapping idMap;
  ASSERT_EQ(db->deepCloneObjects(ids, db->modelSpaceId(), idMap), Acad::eOk);
  // The keys of the mapping are the ids of the source objects, so the setup's id among them would
  // mean that it was cloned along with the line.
  for (const auto& [key, pair] : idMap.pairs()) EXPECT_NE(key, entry(db.get()));
  EXPECT_FALSE(treatedAsHard(db.get()));
}

}  // namespace
