// The system manager: the stores of a drawing, one system each, found by
// id and name; the system record built from the older parameters object;
// the entity lookup.
#include "system_fixture.h"
#include "../store/store_fixture.h"

#include "vltdocument/databaseelementbase.h"
#include "vltdocument/exceptions.h"
#include "vltdocument/generaldata.h"
#include "vltdocument/syspar.h"
#include "vltdocument/systemmanager.h"
#include "vltdocument/usesystem.h"

#include "db/dbapserv.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"

#include <cstddef>
#include <cstring>

namespace vlt::doc::test {
namespace {

using vlt::SystemManager;

// A store `name` in `db` holding the records given.
AcDbObjectId addStore(AcDbDatabase& db, const std::wstring& name,
                      const std::vector<std::pair<vlt::adb::KeyPair, std::vector<std::uint8_t>>>& records) {
  // The returned id is the one getSystemById looks up. An empty list of records gives a store that
  // opens but has no 10/0, which the tests of building from parameters rely on.
  const AcDbObjectId id = makeStoreDictionaries(db, name);
  vlt::adb::NodAdb store(&db);
  EXPECT_EQ(store.open(name, vlt::adb::kVirazuLocking), AD_ERR_NONE);
  for (const auto& [key, bytes] : records)
    store.write(key.first, key.second, bytes.data(), static_cast<unsigned>(bytes.size()), vlt::adb::kFirst);
  return id;
}

// The parameters object of store `name`: "SYSTEM" / "SYST".
void addParameters(AcDbDatabase& db, const std::wstring& name, const ccsys& data) {
  AcDbObjectId veltplus = vlt::dictionary::getVeltPLUS(&db);
  AcDbObjectId store = vlt::acad::get_subDict_id(veltplus, name.c_str(), true, &db);
  const AcDbObjectId system = vlt::acad::get_subDict_id(store, L"SYSTEM", true, &db);
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, system, AcDb::kForWrite), Acad::eOk);
  // Once setAt succeeds the object belongs to the drawing, so it is closed and not deleted.
  // Dictionary and object must both be closed before the manager opens them.
  auto* object = new VLT_CCSysPar(data);
  ASSERT_EQ(dict->setAt(L"SYST", object), Acad::eOk);
  object->close();
  dict->close();
}

// Values that can be told apart in the result: anzkn 40 and igdiv 600 reach the built record as
// they are, whereas iachs 2 does not, since that record holds -3. The flags change the code
// derived from the type: SYSTEM_3 gives iprob 35 with flags 1 and 34 with flags 0.
ccsys parameters(SYSTEM type, int flags) {
  ccsys c;
  c.systemType = type;
  c.flags = flags;
  c.iachs = 2;
  c.anzkn = 40;
  c.maxkn = 50;
  c.igdiv = 600;
  std::wcscpy(c.projectName, L"Hall 3");
  std::strcpy(c.codeName, "EC_2");
  std::strcpy(c.codeCategory, "DE");
  c.nation = 1;
  c.versionString = L"19.1.7";
  return c;
}

class SystemManagerTest : public StoreTest {
 protected:
  // This static function hides the one of the base class, so that one has to be called explicitly.
  // rxInit must come before acrxBuildClassHierarchy, which links the newly registered class into
  // the runtime class tree; without it, objects of the class could not be used in a drawing.
  static void SetUpTestSuite() {
    StoreTest::SetUpTestSuite();
    VLT_CCSysPar::rxInit();
    acrxBuildClassHierarchy();
  }
  // The manager is one instance shared by all tests, and its registries are kept per drawing;
  // state from one test does not vanish with the fixture's reference.
  SystemManager& manager = SystemManager::instance();
};

TEST_F(SystemManagerTest, ADrawingWithoutStoresHasNoSystems) {
  vlt::kit::testing::TestDrawing plain;
  AssertRecorder asserts;
  manager.initFromDatabase(&plain.db());
  // A drawing counts as checked even if it held no store, so an empty result can be told from a
  // drawing never looked at. A null drawing is reported and answers false.
  EXPECT_TRUE(manager.wasDatabaseCheckedAtLeastOnce(&plain.db()));
  EXPECT_FALSE(manager.getSystemByName(&plain.db(), L"DIZID"));
  EXPECT_TRUE(asserts.empty());
  EXPECT_FALSE(manager.wasDatabaseCheckedAtLeastOnce(nullptr));
  EXPECT_EQ(asserts.count("db"), 1u);
}

TEST_F(SystemManagerTest, OneSystemPerStoreByIdAndName) {
  const AcDbObjectId dizid = addStore(db, L"DIZID", {{{10, 0}, systemRecord(0, -3)}});
  const AcDbObjectId second = addStore(db, L"ZWEI", {{{10, 0}, systemRecord(15, -2)}});
  // A data entry lies beside the stores under the same dictionary; the enumeration must pass over
  // it and still count 2.
  vlt::acad::nod_writeGeneralData(&db, L"$VeltPLUS", L"note", L"not a store");
  std::map<std::wstring, AcDbObjectId> stores;
  EXPECT_EQ(vlt::detail::enumerateAdbsInNod(&db, stores), 2u);
  EXPECT_EQ(stores, (std::map<std::wstring, AcDbObjectId>{{L"DIZID", dizid}, {L"ZWEI", second}}));

  manager.initFromDatabase(&db);
  const auto byName = manager.getSystemByName(&db, L"DIZID");
  ASSERT_TRUE(byName);
  EXPECT_EQ(manager.getSystemById(dizid), byName);
  EXPECT_EQ(manager.getSystemByName(&db, L"ZWEI")->get_type(), SYSTEM_1);
  EXPECT_FALSE(manager.getSystemByName(&db, L"dizid")) << "names compare with case";

  // A second initialisation replaces the registry with new systems. byName still holds the old
  // one, so its address cannot be reused and the comparison of pointers is reliable.
  manager.initFromDatabase(&db);
  EXPECT_NE(manager.getSystemByName(&db, L"DIZID"), byName) << "rebuilt";
  EXPECT_EQ(byName->get_type(), RAUM) << "the old system lives on with its holder";

  vlt::kit::testing::TestDrawing other;
  // This store has the same name as the one in the first drawing but another type. getSystemById
  // has no drawing argument and must find the right registry from the id alone, also for the first
  // drawing after the second was initialised.
  const AcDbObjectId elsewhere = addStore(other.db(), L"DIZID", {{{10, 0}, systemRecord(30, 3)}});
  manager.initFromDatabase(&other.db());
  EXPECT_EQ(manager.getSystemById(elsewhere)->get_type(), SYSTEM_3) << "the registry of the id's drawing";
  EXPECT_EQ(manager.getSystemById(dizid)->get_type(), RAUM);
}

// Without record 10/0 the manager builds one from the parameters object, writes it into the store
// and loads the system from it. Type SYSTEM_3 with flags 1 becomes iprob 35, which get_type reads
// back as SYSTEM_3.
TEST_F(SystemManagerTest, AStoreWithoutSystemRecordGetsOneFromItsParameters) {
  addStore(db, L"DIZID", {});
  addParameters(db, L"DIZID", parameters(SYSTEM_3, 1));
  manager.initFromDatabase(&db);
  const auto system = manager.getSystemByName(&db, L"DIZID");
  ASSERT_TRUE(system);
  // The store is opened afresh and read, which shows that the built record reached the drawing and
  // is not just held by the system.
  vlt::adb::NodAdb store(&db);
  ASSERT_EQ(store.open(L"DIZID", vlt::adb::kVirazuLocking), AD_ERR_NONE);
  const vlt::Blob built = vlt::adb::readBlob(store, 10, 0, vlt::adb::kFirst);
  ASSERT_EQ(built.size(), vlt::kBuiltSystemRecordSize) << "the store holds it now";
  std::vector<std::uint8_t> bytes(built.data(), built.data() + built.size());
  EXPECT_EQ(valueAt<std::int32_t>(bytes, offsetof(tagADB_SYST, iprob)), 35);
  EXPECT_EQ(valueAt<std::int32_t>(bytes, offsetof(tagADB_SYST, iachs)), -3);
  EXPECT_EQ(valueAt<std::int32_t>(bytes, offsetof(tagADB_SYST, igres)), 28);
  EXPECT_EQ(valueAt<std::int32_t>(bytes, offsetof(tagADB_SYST, anzkn)), 40);
  EXPECT_EQ(valueAt<std::int32_t>(bytes, offsetof(tagADB_SYST, igdiv)), 600);
  EXPECT_EQ(valueAt<float>(bytes, offsetof(tagADB_SYST, box_min)), 1e8f);
  // The frame begins with three floats of 4 bytes, followed by the x, y and z directions. Byte 12
  // is thus the x part of the first direction, 28 the y part of the second (24 + 4) and 44 the z
  // part of the third (36 + 8).
  EXPECT_EQ(valueAt<float>(bytes, offsetof(tagADB_SYST, m_tg) + 12), 1.0f) << "the UCS x direction";
  EXPECT_EQ(valueAt<float>(bytes, offsetof(tagADB_SYST, m_tg) + 44), 1.0f) << "x cross y";

  EXPECT_EQ(system->properties().getCasted<std::wstring>("project.name")->get(), L"Hall 3");
  // The parameters hold the code name and category as narrow characters; the properties give them
  // as wide strings.
  EXPECT_EQ(system->properties().getCasted<std::wstring>("designcode.name")->get(), L"EC_2");
  EXPECT_EQ(system->properties().getCasted<int>("designcode.nation")->get(), 1);
  EXPECT_EQ(system->properties().getCasted<std::wstring>("designcode.category")->get(), L"DE");
  EXPECT_EQ(system->get_type(), SYSTEM_3);
}

TEST_F(SystemManagerTest, TheParametersOfTheDrawingBeingInitialisedCount) {
  // The working drawing has other parameters and a turned user coordinate
  // system: neither may reach the drawing initialised.
  addStore(db, L"DIZID", {});
  addParameters(db, L"DIZID", parameters(SYSTEM_1, 0));
  // The y direction of this coordinate system is the world z axis. If it were used by mistake, the
  // built record would have its 1 at byte 32 of the frame and 0 at byte 28, which the check of the
  // y direction below would notice.
  ASSERT_EQ(db.setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kZAxis), Acad::eOk);
  auto other = std::make_unique<AcDbDatabase>();
  addStore(*other, L"DIZID", {});
  addParameters(*other, L"DIZID", parameters(SYSTEM_3, 0));
  manager.initFromDatabase(other.get());
  const auto system = manager.getSystemByName(other.get(), L"DIZID");
  ASSERT_TRUE(system);
  EXPECT_EQ(system->get_type(), SYSTEM_3);
  vlt::adb::NodAdb store(other.get());
  store.open(L"DIZID", vlt::adb::kVirazuLocking);
  const vlt::Blob built = vlt::adb::readBlob(store, 10, 0, vlt::adb::kFirst);
  std::vector<std::uint8_t> bytes(built.data(), built.data() + built.size());
  EXPECT_EQ(valueAt<std::int32_t>(bytes, offsetof(tagADB_SYST, iprob)), 34) << "plan test on its own UCS";
  EXPECT_EQ(valueAt<float>(bytes, offsetof(tagADB_SYST, m_tg) + 28), 1.0f) << "its UCS y direction";
  // getSystemByName does not initialise a drawing by itself: this one has a store and parameters,
  // but was never passed to initFromDatabase.
  EXPECT_FALSE(manager.getSystemByName(&db, L"DIZID"));
  std::wstring version;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  // This form of nod_readGeneralData has no drawing argument and reads the working one, so the
  // drawing is switched for the call. The old one is put back before the checks that follow, and
  // the last of them shows that nothing was written there.
  acdbHostApplicationServices()->setWorkingDatabase(other.get());
  EXPECT_TRUE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"version_string", version));
  acdbHostApplicationServices()->setWorkingDatabase(working);
  EXPECT_EQ(version, L"19.1.7") << "kept in the drawing initialised";
  EXPECT_FALSE(vlt::acad::nod_readGeneralData(L"$VeltPLUS", L"version_string", version));
}

// One store opens but has neither a system record nor parameters, the other has incomplete
// dictionaries. Both are reported and left out, and the initialisation runs to its end.
TEST_F(SystemManagerTest, StoresWithoutUsableRecordsGiveNoSystem) {
  addStore(db, L"DIZID", {});
  makeStoreDictionaries(db, L"BROKEN", false);
  AssertRecorder asserts;
  manager.initFromDatabase(&db);
  EXPECT_FALSE(manager.getSystemByName(&db, L"DIZID"));
  EXPECT_FALSE(manager.getSystemByName(&db, L"BROKEN"));
  EXPECT_EQ(asserts.count("nod && nod->isOpen()"), 1u);
  EXPECT_EQ(asserts.count("false"), 1u);
  EXPECT_EQ(asserts.count("success"), 1u);
}

TEST_F(SystemManagerTest, ADrawingsSystemsGoWithIt) {
  // The drawing is held by a pointer so that it can be destroyed in the middle of the test.
  auto other = std::make_unique<vlt::kit::testing::TestDrawing>();
  const AcDbObjectId id = addStore(other->db(), L"DIZID", {{{10, 0}, systemRecord(0, -3)}});
  AcDbDatabase* gone = &other->db();
  manager.initFromDatabase(gone);
  // A weak pointer watches the system without keeping it alive. It expires only if the manager
  // gives up its own reference when the drawing is destroyed.
  std::weak_ptr<vlt::System> watch = manager.getSystemById(id);
  EXPECT_FALSE(watch.expired());
  other.reset();
  EXPECT_TRUE(watch.expired());
}

// A database element: an entity that records its store.
class ElementEntity : public AcDbEntity, public vlt::doc::DatabaseElementBase {
 public:
  ACRX_DECLARE_MEMBERS(ElementEntity);
  // Id and name are kept as given, without checking that they belong together; the lookup tests
  // need pairs that contradict each other.
  void setNodDatabaseId(const AcDbObjectId& id, const std::wstring& name) override {
    id_ = id;
    name_ = name;
  }
  AcDbObjectId getNodDatabaseId() const override { return id_; }
  const std::wstring& getNodDatabaseName() const override { return name_; }

 private:
  AcDbObjectId id_;
  std::wstring name_;
};

ACRX_DXF_DEFINE_MEMBERS(ElementEntity, AcDbEntity, 21, 126, 0, L"VLT_TEST_ELEMENT", L"VLT_TEST")

class UseSystemTest : public SystemManagerTest {
 protected:
  static void SetUpTestSuite() {
    SystemManagerTest::SetUpTestSuite();
    ElementEntity::rxInit();
    // The hierarchy has to be built again, because ElementEntity was registered after the base
    // class had built it.
    acrxBuildClassHierarchy();
  }
  void SetUp() override {
    SystemManagerTest::SetUp();
    // The stores are added without calling initFromDatabase. The first UseSystem lookup has to do
    // that, so asking the manager directly before it would find nothing.
    dizid = addStore(db, L"DIZID", {{{10, 0}, systemRecord(0, -3)}});
    zwei = addStore(db, L"ZWEI", {{{10, 0}, systemRecord(15, -2)}});
  }
  AcDbObjectId onLayer(const wchar_t* layer) {
    AcDbLayerTable* table = nullptr;
    db.getLayerTable(table, AcDb::kForWrite);
    // setLayer needs a layer that exists in the drawing, so a missing one is added first. The
    // table owns the new record after add; it is closed, not deleted.
    if (!table->has(layer)) {
      auto* record = new AcDbLayerTableRecord();
      record->setName(layer);
      table->add(record);
      record->close();
    }
    table->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId id = vlt::kit::testing::addEntity(db, line);
    AcDbEntity* entity = nullptr;
    acdbOpenObject(entity, id, AcDb::kForWrite);
    entity->setLayer(layer);
    // The line must be closed here, since an object open for writing cannot be opened for reading
    // by withEntity.
    entity->close();
    return id;
  }
  // The entity is open only while `check` runs, so a pointer to it must not be kept. If opening
  // fails, the assertion leaves just this helper: the check is skipped and the test goes on.
  template <class Check>
  void withEntity(const AcDbObjectId& id, Check check) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    check(entity);
    entity->close();
  }
  AcDbObjectId dizid, zwei;
};

TEST_F(UseSystemTest, EntitiesFindTheSystemOfTheStoreTheirLayerNames) {
  // The store name is what follows the first nine characters of the layer: "123456789ZWEI" gives
  // "ZWEI". A layer of exactly nine characters leaves no name and is quietly without a system,
  // while a name that no store has is reported.
  withEntity(onLayer(L"123456789ZWEI"), [&](AcDbEntity* entity) {
    vlt::UseSystem use(entity);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->get_type(), SYSTEM_1);
    EXPECT_EQ(&use.get(), manager.getSystemByName(&db, L"ZWEI").get());
    EXPECT_STREQ(use.layer().name(), L"123456789ZWEI");
  });
  AssertRecorder asserts;
  withEntity(onLayer(L"123456789"), [&](AcDbEntity* entity) {
    vlt::UseSystem use(entity);
    EXPECT_TRUE(use.empty());
  });
  EXPECT_TRUE(asserts.empty()) << "nine characters name no store";
  withEntity(onLayer(L"XXXXXXXXXNONE"), [&](AcDbEntity* entity) { EXPECT_TRUE(vlt::UseSystem(entity).empty()); });
  EXPECT_EQ(asserts.count("found"), 1u);
  EXPECT_EQ(asserts.last().message(), "system not found");
  EXPECT_TRUE(manager.wasDatabaseCheckedAtLeastOnce(&db)) << "the first lookup initialised the drawing";
}

TEST_F(UseSystemTest, DatabaseElementsFindTheirStoreByIdThenByName) {
  ElementEntity byId;
  byId.setDatabaseDefaults(&db);
  // The id decides before the name: no store is called WRONG, yet the system of ZWEI is found.
  byId.setNodDatabaseId(zwei, L"WRONG");
  {
    vlt::UseSystem use(&byId);
    ASSERT_TRUE(use) << "an element outside a drawing whose store id belongs to one";
    EXPECT_EQ(use->get_type(), SYSTEM_1);
  }
  ElementEntity byName;
  // With a null id the name is used. The entity lies on layer 0, which names no store, so the
  // system found cannot come from the layer.
  byName.setNodDatabaseId(AcDbObjectId::kNull, L"ZWEI");
  const AcDbObjectId id = vlt::kit::testing::addEntity(db, &byName);
  withEntity(id, [&](AcDbEntity* entity) {
    vlt::UseSystem use(entity);
    ASSERT_TRUE(use);
    EXPECT_EQ(&*use, manager.getSystemByName(&db, L"ZWEI").get());
    EXPECT_STREQ(use.layer().name(), L"0") << "the layer is taken when asked for";
  });
}

TEST_F(UseSystemTest, WithoutEntityOrDrawingThereIsNoSystem) {
  AssertRecorder asserts;
  vlt::UseSystem none(nullptr);
  EXPECT_FALSE(none);
  EXPECT_EQ(asserts.count("ent"), 1u);
  // get and the dereference throw on an empty UseSystem, but the arrow operator returns a null
  // pointer. Code using the arrow has to test the object first.
  EXPECT_THROW(none.get(), vlt::Exception);
  EXPECT_THROW(*none, vlt::Exception);
  EXPECT_EQ(none.operator->(), nullptr);

  // A line that was never added to a drawing gives no drawing to search, so the lookup reports it
  // and stays empty.
  AcDbLine loose(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  vlt::UseSystem outside(&loose);
  EXPECT_TRUE(outside.empty());
  EXPECT_EQ(asserts.count("0"), 1u);
}

}  // namespace
}  // namespace vlt::doc::test
