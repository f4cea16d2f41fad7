// The legacy load entity: its record of every version and its faults, its
// DXF form, grips, stretch and snap points, transformation, erasing and
// cloning, and every filing path of the host.
#include "loads_fixture.h"

#include "vltdocument/plugin_connectedelements.h"
#include "vltgeometry/segmentedcurve.h"

#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbgrip.h"
#include "com/guid.h"
#include "db/drawingfile.h"
#include "db/memorydxffiler.h"

#include <functional>

namespace vlt::elem::test {
namespace {

using legacy::VLT_Load;
using vlt::host::BinaryDwgFiler;
using vlt::smartassert::testing::AssertRecorder;

// A free legacy load on three vertices with a free-load plug-in that has
// its own curve.
VLT_Load* freeLegacyLoad() {
  // The caller owns the returned load: tests keep it in a unique_ptr or give it to a drawing
  // through addEntity.
  auto* load = new VLT_Load();
  load->setDistribution(LD_LINE);
  load->setLoadCases({2, 5});
  load->setUnitText(L"kN/m");
  load->setVertices({vertexAt({0, 0, 0}, 1, L"a"), vertexAt({5, 0, 0}, 2), vertexAt({10, 0, 0}, 3, L"c")});
  load->setProperties().set<std::wstring>(30001, L"Wind");
  auto free = std::make_shared<TestFreeLoad>();
  load->addPlugin(free);
  free->setDistribution(LD_LINE);
  // The plug-in has two vertices of its own against the load's three, so the counts read back (2
  // here, 3 on the load) show which list a value came from.
  free->setVertices({vertexAt({0, 0, 0}, 4), vertexAt({10, 0, 0}, 6)});
  free->setVisCurve(polyline({{0, 0, 0}, {10, 0, 0}}));
  return load;
}

// The DWG record of `load` after its entity fields, with the version word
// replaced by `version` (and the parts newer versions hold cut off).
std::vector<std::uint8_t> entityRecord(const VLT_Load& load) {
  BinaryDwgFiler filer;
  EXPECT_EQ(load.dwgOutFields(&filer), Acad::eOk);
  return filer.data();
}

TEST_F(LoadTest, RecordsOfEveryVersionAndTheNewerOneRefused) {
  std::unique_ptr<VLT_Load> load(freeLegacyLoad());
  vlt::host::testing::TestDrawing drawing;
  // An entity in a real drawing gives a non-null element id, so a record that carries the element
  // can be told from one that leaves it null.
  const AcDbObjectId element = vlt::host::testing::addEntity(drawing.db(), new OpenLoad());
  load->setElement(element);

  // Version 3 as written: everything comes back, the plug-in with its curve.
  {
    BinaryDwgFiler filer;
    ASSERT_EQ(load->dwgOutFields(&filer), Acad::eOk);
    // One filer is written and then read, so it has to go back to its start first.
    filer.rewind();
    VLT_Load back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk);
    EXPECT_EQ(back.getElement(), element);
    EXPECT_EQ(back.getUnitText(), L"kN/m");
    EXPECT_EQ(back.getLoadCases(), (std::set<unsigned int>{2, 5}));
    // Nothing sets an end text on its own: "c" is the text of the last of the three vertices.
    EXPECT_EQ(back.getTextAtEnd(), L"c");
    const auto* free = back.findPlugin<TestFreeLoad>();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free->visCurve(), nullptr);
    EXPECT_EQ(free->visCurve()->getSegmentCount(), 1u);
    EXPECT_EQ(free->getVertices().size(), 2u);
  }

  // Versions 1 and 2: the entity fields, the version, the element record,
  // (2) the element, the end word.
  for (Adesk::UInt32 version : {1u, 2u}) {
    VLT_Load source;
    source.setVertices({vertexAt({1, 1, 1}, 9)});
    BinaryDwgFiler filer;
    // The older layouts are put together by hand from the base classes' own writers, because
    // VLT_Load's dwgOutFields writes the current version. The order of the calls is the layout the
    // reader expects.
    ASSERT_EQ(source.AcDbEntity::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(version);
    ASSERT_EQ(source.ElementBase::dwgOutFields(&filer), Acad::eOk);
    if (version == 2) filer.writeSoftPointerId(element);
    filer.writeUInt32(VLT_Load::kMagic);
    filer.rewind();
    VLT_Load back;
    ASSERT_EQ(back.dwgInFields(&filer), Acad::eOk) << version;
    // Version 1 has no place for the element, so the reader must leave it null instead of taking
    // the next word, the end word, for an id.
    EXPECT_EQ(back.getElement(), version == 2 ? element : AcDbObjectId::kNull);
    EXPECT_EQ(back.getVertices()[0].value, 9);
  }

  // Version 4: 301 before the element record.
  {
    VLT_Load source;
    BinaryDwgFiler filer;
    ASSERT_EQ(source.AcDbEntity::dwgOutFields(&filer), Acad::eOk);
    // The record stops right after the version word, one above the current 3, so nothing is there
    // for the reader to use beyond that word.
    filer.writeUInt32(4);
    filer.rewind();
    VLT_Load back;
    EXPECT_EQ(back.dwgInFields(&filer), Acad::eMakeMeProxy);
  }
}

TEST_F(LoadTest, TheCurveClassIsCheckedBeforeAnythingIsCreated) {
  std::unique_ptr<VLT_Load> load(freeLegacyLoad());
  // None of these names can serve as the plug-in's curve: the second is the load's own class, and
  // the third is a host entity, so a class that exists is not enough.
  for (const wchar_t* name : {L"VLT_NoSuchCurve", L"VLT_Load", L"AcDbLine"}) {
    BinaryDwgFiler filer;
    ASSERT_EQ(load->AcDbEntity::dwgOutFields(&filer), Acad::eOk);
    filer.writeUInt32(3);
    ASSERT_EQ(load->ElementBase::dwgOutFields(&filer), Acad::eOk);
    filer.writeSoftPointerId(AcDbObjectId::kNull);
    // The load has one plug-in, so one flag follows the element id. True announces a curve, which
    // begins with its class name.
    filer.writeBool(true);
    filer.writeString(AcString(name));
    // No curve data stands between the name and the end word: the name alone has to decide the
    // answer.
    filer.writeUInt32(VLT_Load::kMagic);
    filer.rewind();
    VLT_Load back;
    AssertRecorder asserts;
    EXPECT_EQ(back.dwgInFields(&filer), Acad::eMakeMeProxy) << name;
    // Assertions are counted by the text of their expression, so this string has to follow the
    // reader's condition when that is reworded.
    EXPECT_EQ(asserts.count("rx"), 1u) << name;
  }
}

TEST_F(LoadTest, AWrongEndWordIsReportedAndStillReads) {
  std::unique_ptr<VLT_Load> load(freeLegacyLoad());
  std::vector<std::uint8_t> record = entityRecord(*load);
  // The end word closes the record, so inverting the last byte damages that word and leaves every
  // field before it intact. The reader raises one assertion and still answers eOk.
  record[record.size() - 1] ^= 0xFF;
  BinaryDwgFiler filer(record, {}, AcDb::kFileFiler, nullptr);
  VLT_Load back;
  AssertRecorder asserts;
  EXPECT_EQ(back.dwgInFields(&filer), Acad::eOk);
  EXPECT_EQ(asserts.count("magicNo == kMagic"), 1u);
}

TEST_F(LoadTest, TheDxfFormCarriesTheLoadAndOldDxfReadsAsAnEmptyLoad) {
  std::unique_ptr<VLT_Load> load(freeLegacyLoad());
  vlt::host::MemoryDxfFiler out;
  ASSERT_EQ(load->dxfOutFields(&out), Acad::eOk);
  out.rewindFiler();
  VLT_Load back;
  ASSERT_EQ(back.dxfInFields(&out), Acad::eOk);
  EXPECT_EQ(back.getUnitText(), L"kN/m");
  EXPECT_EQ(back.numVertices(), 3u);
  const auto* free = back.findPlugin<TestFreeLoad>();
  ASSERT_NE(free, nullptr);
  ASSERT_NE(free->visCurve(), nullptr);
  // The end point is compared as well as the pointer, because a curve created from its class name
  // but left without its data would pass the null check.
  EXPECT_EQ(free->visCurve()->endPoint(), AcGePoint3d(10, 0, 0));

  // The entity's groups alone: an empty load.
  VLT_Load plain;
  vlt::host::MemoryDxfFiler old;
  // The qualified call writes the base entity's groups without VLT_Load's own part.
  ASSERT_EQ(plain.AcDbEntity::dxfOutFields(&old), Acad::eOk);
  old.rewindFiler();
  VLT_Load filled;
  // The target is filled beforehand so that the test sees the reader clear it: one vertex and one
  // plug-in go in, none are left. The load cases are the default {1}.
  filled.setVertices({vertexAt({}, 1)});
  filled.addPlugin(std::make_shared<TestFreeLoad>());
  ASSERT_EQ(filled.dxfInFields(&old), Acad::eOk);
  EXPECT_EQ(filled.numVertices(), 0u);
  EXPECT_EQ(filled.getLoadCases(), (std::set<unsigned int>{1}));
  EXPECT_EQ(filled.findPlugin<TestFreeLoad>(), nullptr);
}

// A load whose element holds a plug-in of a module not loaded: which of its
// plug-ins carried a curve is not known, so neither form reads (the load
// stays a proxy), and a drawing keeps it as stored; read again with the
// plug-in registered, the load has its curve.
TEST_F(LoadTest, ALoadWithAPlugInOfAModuleNotLoadedStaysAProxyKeptAsStored) {
  // The plug-in registry is shared by the whole test program. An ASSERT that fails inside body
  // returns from body alone, so the creator is still registered again for the checks and tests
  // that follow. If unregistering fails, body does not run.
  const auto withoutFreeLoads = [](const std::function<void()>& body) {
    ASSERT_TRUE(ElementPluginRegistry::unregisterCreator(TestFreeLoad::kId, &TestFreeLoad::createPlugin));
    body();
    ElementPluginRegistry::registerCreator(TestFreeLoad::kId, &TestFreeLoad::createPlugin);
  };
  const auto expectWhole = [](AcDbDatabase& db, const AcDbHandle& handle) {
    AcDbObject* obj = nullptr;
    // Object ids belong to one open database while handles are stored with the drawing, so each
    // drawing that is read back is searched by handle.
    ASSERT_EQ(acdbOpenAcDbObject(obj, vlt::host::testing::idOfHandle(db, handle), AcDb::kForRead), Acad::eOk);
    const auto* load = VLT_Load::cast(obj);
    ASSERT_NE(load, nullptr);
    const auto* free = load->findPlugin<TestFreeLoad>();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free->visCurve(), nullptr);
    EXPECT_EQ(free->visCurve()->endPoint(), AcGePoint3d(10, 0, 0));
    obj->close();
  };
  const auto expectProxy = [](AcDbDatabase& db, const AcDbHandle& handle) {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, vlt::host::testing::idOfHandle(db, handle), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(obj->isAProxy());
    obj->close();
  };
  std::unique_ptr<VLT_Load> load(freeLegacyLoad());
  // Both records are written while the plug-in is registered and the unique_ptr still holds the
  // load. The release() further down hands the load to the drawing.
  BinaryDwgFiler record;
  ASSERT_EQ(load->dwgOutFields(&record), Acad::eOk);
  vlt::host::MemoryDxfFiler dxfRecord;
  ASSERT_EQ(load->dxfOutFields(&dxfRecord), Acad::eOk);
  vlt::host::testing::TestDrawing drawing;
  const AcDbHandle handle = vlt::host::testing::addEntity(drawing.db(), load.release()).handle();
  const std::vector<std::uint8_t> bytes = vlt::host::testing::drawingBytes(drawing.db());
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(drawing.db(), dxf).ok());

  // These outlive the lambda on purpose: they are saved while the plug-in is unknown and read once
  // it is registered again.
  std::vector<std::uint8_t> bytesAgain;
  std::string dxfAgain;
  withoutFreeLoads([&] {
    record.rewind();
    dxfRecord.rewindFiler();
    VLT_Load back;
    EXPECT_EQ(back.dwgInFields(&record), Acad::eMakeMeProxy);
    EXPECT_EQ(back.dxfInFields(&dxfRecord), Acad::eMakeMeProxy);

    // The first argument asks for a database without default content, since reading the drawing
    // fills it.
    AcDbDatabase binary(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(binary, bytes).ok());
    expectProxy(binary, handle);
    bytesAgain = vlt::host::testing::drawingBytes(binary);
    vlt::host::testing::expectSameBytes(bytes, bytesAgain);
    AcDbDatabase text(false, true);
    const auto read = vlt::host::readDxf(text, dxf);
    ASSERT_TRUE(read.ok()) << std::string(read.message.begin(), read.message.end());
    expectProxy(text, handle);
    ASSERT_TRUE(vlt::host::writeDxf(text, dxfAgain).ok());
    // The binary drawings are compared whole, the DXF texts only in the load's own record, found
    // by its handle.
    EXPECT_EQ(vlt::host::testing::dxfRecordOf(dxfAgain, handle), vlt::host::testing::dxfRecordOf(dxf, handle));
  });
  AcDbDatabase binary(false, true);
  // The input is what the proxy saved, not the first drawing, so a whole load here proves that
  // nothing was lost while its plug-in was unknown.
  ASSERT_TRUE(vlt::host::readDrawing(binary, bytesAgain).ok());
  expectWhole(binary, handle);
  AcDbDatabase text(false, true);
  ASSERT_TRUE(vlt::host::readDxf(text, dxfAgain).ok());
  expectWhole(text, handle);
}

TEST_F(LoadTest, ALegacyLoadGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_Load> c;
  c.make = [] { return freeLegacyLoad(); };
  c.expectEqual = [](const VLT_Load& want, const VLT_Load& got) {
    EXPECT_EQ(got.getUnitText(), want.getUnitText());
    EXPECT_EQ(got.getLoadCases(), want.getLoadCases());
    // The loop indexes both lists up to got's count, so unequal counts must end the comparison
    // here.
    ASSERT_EQ(got.numVertices(), want.numVertices());
    for (unsigned i = 0; i < got.numVertices(); ++i) {
      EXPECT_EQ(got.getVertices()[i].pt, want.getVertices()[i].pt);
      EXPECT_EQ(got.getVertices()[i].value, want.getVertices()[i].value);
      EXPECT_EQ(got.getVertices()[i].text, want.getVertices()[i].text);
    }
    EXPECT_EQ(got.getProperties().get<std::wstring>(30001), L"Wind");
    const auto* free = got.findPlugin<TestFreeLoad>();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(free->visCurve(), nullptr);
    EXPECT_EQ(free->getVertices().size(), 2u);
  };
  // The unit text is one of the values expectEqual compares, so a load before this change and one
  // after it count as different.
  c.change = [](VLT_Load& load) { load.setUnitText(L"kN/m2"); };
  vlt::kit::testing::expectRoundTrips(c);
}

// Puts a free legacy load into a drawing and keeps it open for write during the test. The drawing
// owns the entity; `entity` and `load` point to the same object, and `free` points to the plug-in
// inside it. TearDown closes the entity before the drawing member is destroyed. A test that closes
// it earlier must set `entity` to null, or it would be closed twice.
class EditTest : public LoadTest {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    id = vlt::host::testing::addEntity(drawing.db(), freeLegacyLoad());
    ASSERT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForWrite), Acad::eOk);
    load = VLT_Load::cast(entity);
    free = load->findPlugin<TestFreeLoad>();
  }
  void TearDown() override {
    if (entity != nullptr) entity->close();
  }

  vlt::host::testing::TestDrawing drawing;
  AcDbObjectId id;
  AcDbEntity* entity = nullptr;
  VLT_Load* load = nullptr;
  TestFreeLoad* free = nullptr;
};

TEST_F(EditTest, GripsMoveTheirVertexUnderTheUniformRule) {
  load->setUDL(true);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(load->subGetGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  EXPECT_EQ(grips[1]->gripPoint(), AcGePoint3d(5, 0, 0));
  AcDbVoidPtrArray appData;
  // The grip's own data is handed back to the move call and tells it which vertex to shift; here
  // only the middle one goes from x 5 to 6.
  appData.append(grips[1]->appData());
  ASSERT_EQ(load->subMoveGripPointsAt(appData, AcGeVector3d(1, 0, 0), 0), Acad::eOk);
  EXPECT_EQ(load->getVertices()[1].pt, AcGePoint3d(6, 0, 0));
  EXPECT_EQ(load->getVertices()[0].pt, AcGePoint3d(0, 0, 0));
  // The vertices began with the values 1, 2 and 3; under the uniform rule the third must now equal
  // the first.
  EXPECT_EQ(load->getVertices()[2].value, load->getVertices()[0].value);
  EXPECT_EQ(free->geometryModified, 1);
  EXPECT_EQ(free->updates, 1);
  // No editor ends the grips here, so the test reports their removal itself and then deletes them,
  // while the manager has already heard of it.
  vlt::GripManager::instance().onGripStatus(id, AcDb::kGripsToBeDeleted);
  for (AcDbGripData* grip : grips) delete grip;
}

TEST_F(EditTest, StretchAndSnapPointsAreTheVertices) {
  AcGePoint3dArray stretch;
  ASSERT_EQ(load->subGetStretchPoints(stretch), Acad::eOk);
  EXPECT_EQ(stretch.length(), 3);
  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  ASSERT_EQ(load->subGetOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), snaps, geomIds), Acad::eOk);
  // The end-point mode answers with the middle vertex too, not just the two ends of the line.
  EXPECT_EQ(snaps.length(), 3);
  EXPECT_EQ(snaps[2], AcGePoint3d(10, 0, 0));
  AcDbIntArray indices;
  indices.append(2);
  // The same index given twice moves the vertex twice: y goes 0, 1, 2. The plug-in is still
  // updated once for the whole call, and an empty index list updates nothing.
  indices.append(2);
  ASSERT_EQ(load->subMoveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(load->getVertices()[2].pt, AcGePoint3d(10, 2, 0));
  EXPECT_EQ(free->updates, 1);
  EXPECT_EQ(load->subMoveStretchPointsAt(AcDbIntArray(), AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(free->updates, 1);

  // Without a free-load plug-in: none of them, status 1.
  load->detachPlugin(free);
  AcGePoint3dArray none;
  AcDbGripDataPtrArray grips;
  const auto one = Acad::eNotImplementedYet;
  EXPECT_EQ(load->subGetStretchPoints(none), one);
  EXPECT_EQ(load->subGetGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), one);
  EXPECT_EQ(load->subMoveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), one);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(grips.isEmpty());
  // The refused stretch left the vertex at y 2, where the double move had put it.
  EXPECT_EQ(load->getVertices()[2].pt, AcGePoint3d(10, 2, 0));
}

TEST_F(EditTest, AFreeLoadFollowsTransformsOnlyAtItsPoints) {
  VLT_Load::VertexList vertices = load->getVertices();
  // A vertex placed by parameter does not take its position from its point, so the move must leave
  // it at z 0 while its neighbour, placed by point, goes to z 2.
  vertices[0].posSource = LoadVertex::PS_PARAM;
  load->setVertices(vertices);
  AcGeMatrix3d move;
  move.setToTranslation(AcGeVector3d(0, 0, 2));
  ASSERT_EQ(load->subTransformBy(move), Acad::eOk);
  EXPECT_EQ(load->getVertices()[0].pt, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(load->getVertices()[1].pt, AcGePoint3d(5, 0, 2));
  EXPECT_EQ(free->updates, 1);

  // Any non-null id makes the load element-bound, so its own serves. The same move then answers
  // eOk but changes nothing: z stays 2 instead of 4, and no second update is counted.
  load->setElement(id);
  ASSERT_EQ(load->subTransformBy(move), Acad::eOk);
  EXPECT_EQ(load->getVertices()[1].pt, AcGePoint3d(5, 0, 2));
  EXPECT_EQ(free->updates, 1);
}

TEST_F(EditTest, ErasingALoadTakesItOutOfItsElementsConnections) {
  auto* host = new OpenLoad();
  auto first = std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::SoftPointers);
  auto second = std::make_shared<Plugin_ConnectedElements>(Plugin_ConnectedElements::SoftPointers);
  host->addPlugin(first);
  host->addPlugin(second);
  first->add(id);
  second->add(id);
  const AcDbObjectId element = vlt::host::testing::addEntity(drawing.db(), host);
  free->setElement(element);
  entity->close();
  // The load is opened again below for erasing; null tells TearDown that this pointer is already
  // closed.
  entity = nullptr;

  AcDbEntity* toErase = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(toErase, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(toErase->erase(), Acad::eOk);
  toErase->close();
  AcDbEntity* opened = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(opened, element, AcDb::kForRead), Acad::eOk);
  auto* asElement = dynamic_cast<ElementBase*>(opened);
  int connected = 0;
  // Two plug-ins of the same class held the load's id, so all plug-ins are walked: a total of 0
  // means both let go of it, where looking up a single one could miss the other.
  for (auto it = asElement->getConstPluginIterator(); !it.done(); it.step())
    if (auto* c = dynamic_cast<Plugin_ConnectedElements*>(it.item().get())) connected += c->contains(id) ? 1 : 0;
  opened->close();
  EXPECT_EQ(connected, 0);
}

TEST_F(EditTest, ALoadWithAnElementLoadIsNotClonedAlone) {
  AcDbIdMapping map;
  AcDbObject* clone = nullptr;
  load->addPlugin(std::make_shared<TestElementLoad>());
  // Refusal must also leave the output pointer as it was, so the caller does not take null for a
  // clone.
  EXPECT_EQ(load->subDeepClone(nullptr, clone, map, true), Acad::eNotApplicable);
  EXPECT_EQ(load->subWblockClone(nullptr, clone, map, true), Acad::eNotApplicable);
  EXPECT_EQ(clone, nullptr);

  // An element-bound plug-in votes for a clone only with its element.
  free->setElement(id);
  ElementCloneContext ctx;
  // Three answers are traced: without an id map the plug-in agrees; with a map that lacks its
  // element it refuses; once the element has a pair in the map it agrees, even though that pair
  // names no clone and is marked as not cloned.
  EXPECT_TRUE(free->canElementBeCloned(ctx));
  ctx.idMap = &map;
  EXPECT_FALSE(free->canElementBeCloned(ctx));
  map.assign(AcDbIdPair(id, AcDbObjectId::kNull, false));
  EXPECT_TRUE(free->canElementBeCloned(ctx));
}

TEST_F(LoadTest, AuditGoesToTheExtensionAndTheEntityDrawsNothing) {
  struct PE : legacy::LoadPE {
    Acad::ErrorStatus audit(AcDbEntity*, AcDbAuditInfo*) override {
      ++calls;
      return Acad::eInvalidInput;
    }
    int calls = 0;
  } pe;
  VLT_Load load;
  EXPECT_EQ(load.audit(nullptr), Acad::eOk);
  VLT_Load::setProtExt(&pe);
  EXPECT_EQ(load.audit(nullptr), Acad::eInvalidInput);
  // The extension is held statically by the class and `pe` is local to this test, so it must be
  // taken out before `pe` goes out of scope.
  VLT_Load::setProtExt(nullptr);
  // Of the two audits, only the one made while the extension was set reached it.
  EXPECT_EQ(pe.calls, 1);
  GUID guid{};
  EXPECT_EQ(load.subGetClassID(&guid), Acad::eNotImplementedYet);
  EXPECT_FALSE(load.subWorldDraw(nullptr));
}

}  // namespace
}  // namespace vlt::elem::test
