// Drawing files: the binary format saved, reopened and equal record for
// record; proxies written back unchanged; malformed files refused; DXF
// checked by a real DXF reader and read back equal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "acad/resbuf.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "files/drawingrecord.h"
#include "db/dbreadfindings.h"
#include "db/testing/ezdxf.h"
#include "db/dxffiler.h"
#include "db/dbheadervar.h"
#include "db/dbproxy.h"
#include "db/dbpl.h"
#include "dbfixture.h"
#include "rx/rxdynlinker.h"
#include "rx/rxevent.h"
#include "vlt_testpath.h"

namespace vlt::db::test {
namespace {

namespace fs = std::filesystem;
using vlt::host::BinaryDwgFiler;
using vlt::host::DrawingFileError;

// An object class of a module: a version, a value, a text and a reference.
// Its reader refuses records newer than `readableVersion` with 301.
class TestRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(TestRecord);
  static inline Adesk::Int32 readableVersion = 1;
  Adesk::Int32 version = 1;
  Adesk::Int32 value = 0;
  std::wstring text;
  AcDbObjectId ref;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeInt32(version);
    f->writeInt32(value);
    f->writeString(text.c_str());
    f->writeHardPointerId(ref);
    return f->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    f->readInt32(&version);
    if (version > readableVersion) return Acad::eMakeMeProxy;
    f->readInt32(&value);
    ACHAR* t = nullptr;
    f->readString(&t);
    text = t != nullptr ? t : L"";
    acutDelBuffer(t);
    AcDbHardPointerId id;
    f->readHardPointerId(&id);
    ref = id;
    return f->filerStatus();
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeString(100, L"TestRecord");
    f->writeInt32(90, version);
    f->writeInt32(91, value);
    f->writeString(1, text.c_str());
    f->writeObjectId(340, ref);
    return f->filerStatus();
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(f);
    if (es != Acad::eOk) return es;
    if (!f->atSubclassData(L"TestRecord")) return Acad::eBadDxfSequence;
    resbuf rb{};
    f->readResBuf(&rb);
    version = rb.resval.rlong;
    if (version > readableVersion) return Acad::eMakeMeProxy;
    f->readResBuf(&rb);
    value = rb.resval.rlong;
    f->readResBuf(&rb);
    text = rb.resval.rstring != nullptr ? rb.resval.rstring : L"";
    f->readResBuf(&rb);
    acdbGetObjectId(ref, rb.resval.rlname);
    return f->filerStatus();
  }
};

ACRX_DXF_DEFINE_MEMBERS(TestRecord, AcDbObject, 31, 7, 0, L"VLT_TESTRECORD", L"VLT_TEST")

// A second class under TestRecord's DXF name, told apart by its marker.
class TestRecordTwin : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(TestRecordTwin);
  Adesk::Int32 value = 0;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    return f->writeInt32(value);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
    if (es != Acad::eOk) return es;
    return f->readInt32(&value);
  }
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* f) const override {
    Acad::ErrorStatus es = AcDbObject::dxfOutFields(f);
    if (es != Acad::eOk) return es;
    f->writeString(100, L"TestRecordTwin");
    return f->writeInt32(90, value);
  }
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* f) override {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(f);
    if (es != Acad::eOk) return es;
    if (!f->atSubclassData(L"TestRecordTwin")) return Acad::eBadDxfSequence;
    resbuf rb{};
    f->readResBuf(&rb);
    value = rb.resval.rlong;
    return f->filerStatus();
  }
};

ACRX_DXF_DEFINE_MEMBERS(TestRecordTwin, AcDbObject, 31, 7, 0, L"VLT_TESTRECORD", L"VLT_TEST")

// An entity class that files a version of its own before the host's part.
class LeadingVersionEntity : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(LeadingVersionEntity);
  Adesk::Int32 value = 0;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override {
    f->writeInt32(3);
    Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
    if (es != Acad::eOk) return es;
    return f->writeInt32(value);
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override {
    Adesk::Int32 version = 0;
    f->readInt32(&version);
    Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
    if (es != Acad::eOk) return es;
    return f->readInt32(&value);
  }
};

ACRX_DXF_DEFINE_MEMBERS(LeadingVersionEntity, AcDbEntity, 31, 7, 0, L"VLT_TESTLEADING", L"VLT_TEST")

class SaveRecorder : public AcRxEventReactor {
 public:
  std::vector<std::wstring> events;
  void beginSave(AcDbDatabase*, const ACHAR*) override { events.push_back(L"beginSave"); }
  void saveComplete(AcDbDatabase*, const ACHAR*) override { events.push_back(L"saveComplete"); }
  void abortSave(AcDbDatabase*) override { events.push_back(L"abortSave"); }
};

// A handle as DXF writes it.
std::string handleText(const AcDbObjectId& id) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(id.handle().value()));
  return buffer;
}

class DrawingFileTest : public DbTest {
 protected:
  // The test record of `d` as the proxy it is there, open for read (null
  // when it is none).
  AcDbProxyObject* recordProxyIn(AcDbDatabase& d) const {
    AcDbObjectId id;
    AcDbProxyObject* proxy = nullptr;
    if (d.getAcDbObjectId(id, false, recordId.handle()) != Acad::eOk ||
        acdbOpenObject(proxy, id, AcDb::kForRead) != Acad::eOk)
      return nullptr;
    return proxy;
  }
  // A module's class has its CLASS record in DXF (a test's own class has
  // none): TestRecord's, entered at the start of the section.
  static bool withTestRecordClass(std::string& dxf) {
    const std::string section = "CLASSES\n";
    const auto at = dxf.find(section);
    if (at == std::string::npos) return false;
    dxf.insert(at + section.size(),
               "  0\nCLASS\n  1\nVLT_TESTRECORD\n  2\nTestRecord\n  3\nVLT_TEST\n 90\n0\n280\n0\n281\n0\n");
    return true;
  }
  void SetUp() override {
    DbTest::SetUp();
    TestRecord::rxInit();
    acrxBuildClassHierarchy();
    TestRecord::readableVersion = 1;
    dir = fs::temp_directory_path() / ("vlt_drawingfile_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    DbTest::TearDown();
  }
  std::wstring file(const char* name) const { return vlt::host::utf8ToWide((dir / name).string()); }

  // A drawing with dictionaries, xrecords of every value kind, a layer, an
  // entity, a module's object with a reference, and header variables.
  void fill(AcDbDatabase& d, bool withEntity = true) {
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(d.getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
    auto* dict = new AcDbDictionary();
    AcDbObjectId dictId;
    ASSERT_EQ(nod->setAt(L"VELTCAD", dict, dictId), Acad::eOk);
    static const double point[3] = {1.5, -2.25, 1e-9};
    char bytes[4] = {0, 1, 2, 3};
    ads_binary chunk{4, bytes};
    resbuf* list = acutBuildList(1, L"Stahl \u00e4", 40, 0.1, 10, point, 70, 12, 90, 100000, 160, Adesk::Int64(1) << 40,
                                 310, &chunk, 290, 1, 0);
    for (int i = 0; i < 3; ++i) {
      auto* xrec = new AcDbXrecord();
      xrec->setFromRbChain(*list);
      AcDbObjectId id;
      ASSERT_EQ(dict->setAt((L"SETUP" + std::to_wstring(i)).c_str(), xrec, id), Acad::eOk);
      xrec->close();
    }
    acutRelRb(list);
    auto* rec = new TestRecord();
    rec->value = 42;
    rec->text = L"bar mark";
    rec->ref = d.layerZero();
    ASSERT_EQ(dict->setAt(L"RECORD", rec, recordId), Acad::eOk);
    rec->close();
    dict->close();
    nod->close();
    if (withEntity) addEntity(7, &d);
    d.setInsunits(AcDb::kUnitsMeters);
    d.setLtscale(2.5);
  }

  // Every object's filed record, by handle.
  static std::map<std::uint64_t, std::pair<std::vector<std::uint8_t>, std::vector<std::uint64_t>>> records(
      AcDbDatabase& d, vlt::host::FilerEncoding encoding = vlt::host::FilerEncoding::kFixed) {
    std::map<std::uint64_t, std::pair<std::vector<std::uint8_t>, std::vector<std::uint64_t>>> out;
    d.forEachObjectId([&](AcDbObjectId id) {
      if (id.isErased()) return;
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk) return;
      BinaryDwgFiler f(AcDb::kFileFiler, &d);
      f.setEncoding(encoding);
      obj->dwgOutFields(&f);
      obj->close();
      std::vector<std::uint64_t> refs;
      for (const auto& r : f.references()) refs.push_back(r.id.handle().value() * 4 + std::uint64_t(r.kind));
      out[id.handle().value()] = {f.data(), refs};
    });
    return out;
  }

  // The handles whose records differ (or exist in one drawing only).
  static std::vector<std::uint64_t> differences(AcDbDatabase& a, AcDbDatabase& b) {
    auto ra = records(a), rb = records(b);
    std::vector<std::uint64_t> out;
    for (const auto& [h, r] : ra)
      if (rb.count(h) == 0 || rb[h] != r) out.push_back(h);
    for (const auto& [h, r] : rb)
      if (ra.count(h) == 0) out.push_back(h);
    return out;
  }

  std::vector<std::uint8_t> saved(AcDbDatabase& d) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(vlt::host::writeDrawing(d, bytes).ok());
    return bytes;
  }

  // The filled drawing saved with its record at a version its reader
  // refuses (301) until readableVersion is 2.
  std::vector<std::uint8_t> savedWithNewerRecord(bool withEntity = true) {
    fill(*db, withEntity);
    TestRecord* rec = nullptr;
    EXPECT_EQ(acdbOpenObject(rec, recordId, AcDb::kForWrite), Acad::eOk);
    rec->version = 2;
    rec->close();
    return saved(*db);
  }

  // Once the reader takes the newer record, `kept` saved opens as the original.
  void expectOriginalOnceReadable(AcDbDatabase& kept) {
    TestRecord::readableVersion = 2;
    AcDbDatabase current(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(current, saved(kept)).ok());
    EXPECT_EQ(differences(current, *db), std::vector<std::uint64_t>());
  }

  fs::path dir;
  AcDbObjectId recordId;
};

TEST_F(DrawingFileTest, ASavedDrawingReopensEqualRecordForRecord) {
  fill(*db);
  SaveRecorder recorder;
  vlt::host::hostEvent().addReactor(&recorder);
  ASSERT_EQ(db->saveAs(file("plan.vdwg").c_str()), Acad::eOk);
  vlt::host::hostEvent().removeReactor(&recorder);
  EXPECT_EQ(recorder.events, (std::vector<std::wstring>{L"beginSave", L"saveComplete"}));

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(file("plan.vdwg").c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  EXPECT_EQ(differences(back, *db), std::vector<std::uint64_t>());
  EXPECT_EQ(back.handseed(), db->handseed());
  EXPECT_EQ(back.insunits(), AcDb::kUnitsMeters);
  EXPECT_EQ(back.ltscale(), 2.5);
  EXPECT_FALSE(back.modelSpaceId().isNull());
  EXPECT_EQ(back.layerZero().handle(), db->layerZero().handle());

  AcDbObjectId id;
  ASSERT_EQ(back.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
  TestRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(rec->value, 42);
  EXPECT_EQ(rec->text, L"bar mark");
  EXPECT_EQ(rec->ref, back.layerZero());
  rec->close();

  // Saving the reopened drawing gives the same bytes.
  EXPECT_TRUE(saved(back) == saved(*db));
}

// A binary file of several megabytes, which is read a window at a time
// (records across the windows' edges, and records larger than a window
// between smaller ones: a polyline of many vertices, the model space with
// thousands of entities), opens equal to the drawing; its DXF reads back
// to the same text.
TEST_F(DrawingFileTest, LargeFilesReadEqualAWindowAtATime) {
  fill(*db, false);
  auto addPolyline = [&](unsigned vertices) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* polyline = new AcDbPolyline();
    for (unsigned i = 0; i < vertices; ++i)
      polyline->addVertexAt(i, AcGePoint2d(0.5 * i, (i % 7) * 0.25), (i % 3) * 0.125);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, polyline), Acad::eOk);
    polyline->close();
    space->close();
  };
  for (int i = 0; i < 20000; ++i) {
    addEntity(static_cast<Adesk::UInt16>(1 + i % 250));
    if (i == 6000 || i == 6001) addPolyline(30000);
    if (i == 9000) addPolyline(3);
  }
  const std::vector<std::uint8_t> withRecord = saved(*db);
  // Several windows of 256 KiB.
  ASSERT_GT(withRecord.size(), std::size_t{1} << 20);
  {
    std::ofstream out(dir / "large.vdwg", std::ios::binary);
    out.write(reinterpret_cast<const char*>(withRecord.data()), static_cast<std::streamsize>(withRecord.size()));
  }
  AcDbDatabase binary(false, true);
  ASSERT_EQ(binary.readDwgFile(file("large.vdwg").c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  EXPECT_EQ(differences(binary, *db), std::vector<std::uint64_t>());
  EXPECT_TRUE(saved(binary) == withRecord);
  ASSERT_EQ(binary.dxfOut(file("large.dxf").c_str()), Acad::eOk);
  ASSERT_GT(fs::file_size(dir / "large.dxf"), std::uintmax_t{3} << 19);
  AcDbDatabase text(false, true);
  ASSERT_EQ(text.dxfIn(file("large.dxf").c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  ASSERT_EQ(text.dxfOut(file("again.dxf").c_str()), Acad::eOk);
  std::ifstream first(dir / "large.dxf", std::ios::binary), second(dir / "again.dxf", std::ios::binary);
  EXPECT_TRUE(std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                         std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>()));
}

// A record of a class nobody registered is kept as a proxy and written
// back unchanged; with the class back it reads as before.
TEST_F(DrawingFileTest, AnUnknownClassBecomesAProxyWrittenBackUnchanged) {
  fill(*db);
  const auto original = saved(*db);
  deleteAcRxClass(TestRecord::desc());

  AcDbDatabase withProxy(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(withProxy, original).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbObjectId id;
  ASSERT_EQ(withProxy.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->isAProxy());
  auto* proxy = AcDbProxyObject::cast(obj);
  ASSERT_NE(proxy, nullptr);
  EXPECT_STREQ(proxy->originalDxfName(), L"VLT_TESTRECORD");
  EXPECT_FALSE(proxy->ownerId().isNull());
  // The record as the file holds it: in the compact encoding.
  EXPECT_EQ(proxy->proxyData().data,
            records(*db, vlt::host::FilerEncoding::kCompact)[recordId.handle().value()].first);
  EXPECT_TRUE(proxy->proxyData().compactData);
  obj->close();

  TestRecord::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase again(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(again, saved(withProxy)).ok());
  EXPECT_EQ(differences(again, *db), std::vector<std::uint64_t>());
}

// A host that hears of the file's applications before its objects are read
// registers their classes then: the record reads as its class at once, in
// both formats, and the hook hears each application once.
TEST_F(DrawingFileTest, ClassesRegisteredWhenTheFileNamesTheirApplicationReadAtOnce) {
  fill(*db);
  const auto binary = saved(*db);
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(*db, dxf).ok());
  ASSERT_TRUE(withTestRecordClass(dxf));
  for (const bool asDxf : {false, true}) {
    SCOPED_TRACE(asDxf ? "DXF" : "binary");
    deleteAcRxClass(TestRecord::desc());
    std::vector<std::vector<std::wstring>> heard;
    const auto previous = vlt::host::setClassApplicationsHook([&](const std::vector<std::wstring>& apps) {
      heard.push_back(apps);
      if (std::find(apps.begin(), apps.end(), L"VLT_TEST") != apps.end()) {
        TestRecord::rxInit();
        acrxBuildClassHierarchy();
      }
    });
    AcDbDatabase read(false, true);
    ASSERT_TRUE((asDxf ? vlt::host::readDxf(read, dxf) : vlt::host::readDrawing(read, binary)).ok())
        << vlt::host::lastDrawingFileResult().message;
    vlt::host::setClassApplicationsHook(previous);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(std::count(heard[0].begin(), heard[0].end(), L"VLT_TEST"), 1);
    AcDbObjectId id;
    ASSERT_EQ(read.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
    EXPECT_FALSE(obj->isAProxy());
    const auto* record = TestRecord::cast(obj);
    ASSERT_NE(record, nullptr);
    TestRecord* original = nullptr;
    ASSERT_EQ(acdbOpenObject(original, recordId, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(record->value, original->value);
    EXPECT_EQ(record->text, original->text);
    EXPECT_EQ(record->ref.handle(), original->ref.handle());
    original->close();
    obj->close();
  }
}

// A proxy of a class that files a field before the host's part still
// takes its owner, layer and colour from that part, and the drawing saved
// with the proxy opens as the original once the class is back.
TEST_F(DrawingFileTest, AProxyFindsTheHostPartAfterTheFieldsItsClassFiledFirst) {
  LeadingVersionEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(L"LEADING");
  AcDbObjectId layerId;
  ASSERT_EQ(layers->add(layerId, layer), Acad::eOk);
  layer->close();
  layers->close();
  auto* entity = new LeadingVersionEntity();
  entity->value = 17;
  entity->setLayer(layerId);
  entity->setColorIndex(5);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  space->close();
  entity->close();
  const auto original = saved(*db);
  deleteAcRxClass(LeadingVersionEntity::desc());

  AcDbDatabase withProxy(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(withProxy, original).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbObjectId proxyId;
  ASSERT_EQ(withProxy.getAcDbObjectId(proxyId, false, id.handle()), Acad::eOk);
  AcDbProxyEntity* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, proxyId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(proxy->ownerId(), withProxy.modelSpaceId());
  AcDbLayerTableRecord* onLayer = nullptr;
  ASSERT_EQ(acdbOpenObject(onLayer, proxy->layerId(), AcDb::kForRead), Acad::eOk);
  const ACHAR* layerName = nullptr;
  onLayer->getName(layerName);
  EXPECT_STREQ(layerName, L"LEADING");
  onLayer->close();
  EXPECT_EQ(proxy->colorIndex(), 5);
  // After the version, a 32-bit number, one byte in the compact encoding.
  EXPECT_EQ(proxy->proxyData().basePartOffset, 1u);
  proxy->close();

  LeadingVersionEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase again(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(again, saved(withProxy)).ok());
  EXPECT_EQ(differences(again, *db), std::vector<std::uint64_t>());
  LeadingVersionEntity* back = nullptr;
  AcDbObjectId backId;
  ASSERT_EQ(again.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(back, backId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(back->value, 17);
  back->close();

  // The same through the DXF a plain host writes: the proxy form keeps where
  // the base part begins, so that the record saved again opens as it was.
  deleteAcRxClass(LeadingVersionEntity::desc());
  std::string dxf;
  ASSERT_TRUE(vlt::host::writeDxf(withProxy, dxf).ok());
  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, dxf).ok()) << vlt::host::lastDrawingFileResult().message;
  ASSERT_EQ(fromDxf.getAcDbObjectId(proxyId, false, id.handle()), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(proxy, proxyId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(proxy->proxyData().basePartOffset, 1u);
  proxy->close();
  LeadingVersionEntity::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase viaDxf(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(viaDxf, saved(fromDxf)).ok());
  EXPECT_EQ(records(viaDxf)[id.handle().value()], records(*db)[id.handle().value()]);
  // With the class registered, the DXF reader makes the object of the kept
  // record, with its owner, layer and data.
  AcDbDatabase withClass(false, true);
  ASSERT_TRUE(vlt::host::readDxf(withClass, dxf).ok()) << vlt::host::lastDrawingFileResult().message;
  ASSERT_EQ(withClass.getAcDbObjectId(backId, false, id.handle()), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(back, backId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(back->value, 17);
  EXPECT_EQ(back->ownerId(), withClass.modelSpaceId());
  EXPECT_EQ(back->colorIndex(), 5);
  ASSERT_EQ(acdbOpenObject(onLayer, back->layerId(), AcDb::kForRead), Acad::eOk);
  onLayer->getName(layerName);
  EXPECT_STREQ(layerName, L"LEADING");
  onLayer->close();
  back->close();
  EXPECT_EQ(records(withClass)[id.handle().value()], records(*db)[id.handle().value()]);
  deleteAcRxClass(LeadingVersionEntity::desc());

  // The proxy form of earlier writers names no offset (no 96): the reader
  // finds the base part and says so, and the proxy stays in its place, in
  // its colour, through two saves in either format.
  std::string old;
  {
    std::istringstream in(dxf);
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
      const std::size_t digits = code.find_first_not_of(' ');
      if (digits == std::string::npos || code.substr(digits) != "96") old += code + "\n" + value + "\n";
    }
  }
  ASSERT_NE(old.size(), dxf.size()) << "no 96 taken out";
  for (const bool binaryFirst : {true, false}) {
    SCOPED_TRACE(binaryFirst ? "via .vdwg" : "via DXF");
    AcDbDatabase first(false, true);
    ASSERT_TRUE(vlt::host::readDxf(first, old).ok()) << vlt::host::lastDrawingFileResult().message;
    const auto& findings = vlt::db::readFindings(first);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_NE(findings[0].text.find(L"found at byte 1"), std::wstring::npos);
    AcDbDatabase second(false, true);
    std::string again;
    if (binaryFirst) {
      ASSERT_TRUE(vlt::host::readDrawing(second, saved(first)).ok());
    } else {
      ASSERT_TRUE(vlt::host::writeDxf(first, again).ok());
      ASSERT_TRUE(vlt::host::readDxf(second, again).ok());
    }
    AcDbDatabase third(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(third, saved(second)).ok());
    ASSERT_TRUE(vlt::host::writeDxf(third, again).ok());
    EXPECT_NE(again.find("ACAD_PROXY_ENTITY"), std::string::npos);
    AcDbObjectId kept;
    ASSERT_EQ(third.getAcDbObjectId(kept, false, id.handle()), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(proxy, kept, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(proxy->ownerId(), third.modelSpaceId());
    EXPECT_EQ(proxy->colorIndex(), 5);
    EXPECT_EQ(proxy->proxyData().basePartOffset, 1u);
    proxy->close();
  }
}

// An entity of a module that is not loaded keeps its record, its references
// and the graphics saved with it through a save and an open; the drawing
// saved again is the same file.
TEST_F(DrawingFileTest, AProxyEntityKeepsItsRecordReferencesAndGraphics) {
  const AcDbObjectId target = addEntity(3);
  AcDbEntity* source = nullptr;
  ASSERT_EQ(acdbOpenAcDbEntity(source, addEntity(5), AcDb::kForWrite), Acad::eOk);
  static_cast<TestEntity*>(source)->setRef(target);
  BinaryDwgFiler record(AcDb::kFileFiler, db.get());
  ASSERT_EQ(source->dwgOutFields(&record), Acad::eOk);
  ASSERT_EQ(source->erase(), Acad::eOk);
  source->close();
  vlt::db::ProxyData kept;
  kept.className = L"VltBeam";
  kept.dxfName = L"VLT_BEAM";
  kept.appName = L"VLT_BEAMS";
  kept.proxyFlags = AcDbProxyEntity::kEraseAllowed;
  kept.dwgVersion = 27;
  kept.maintenanceVersion = 3;
  kept.data = record.data();
  for (const auto& r : record.references())
    kept.references.push_back({static_cast<vlt::db::ProxyReference::Kind>(r.kind), r.id});
  ASSERT_FALSE(kept.references.empty());
  kept.graphics = {4, 0, 0, 0, 1, 2, 3, 4};
  auto* proxy = new AcDbProxyEntity();
  proxy->setProxyData(kept);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId proxyId;
  ASSERT_EQ(space->appendAcDbEntity(proxyId, proxy), Acad::eOk);
  proxy->close();
  space->close();

  const auto first = saved(*db);
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, first).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbObjectId id;
  ASSERT_EQ(back.getAcDbObjectId(id, false, proxyId.handle()), Acad::eOk);
  AcDbProxyEntity* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, id, AcDb::kForRead), Acad::eOk);
  const vlt::db::ProxyData& got = read->proxyData();
  EXPECT_EQ(got.className, kept.className);
  EXPECT_EQ(got.appName, kept.appName);
  EXPECT_EQ(got.dwgVersion, 27);
  EXPECT_EQ(got.maintenanceVersion, 3);
  EXPECT_EQ(got.data, kept.data);
  EXPECT_EQ(got.graphics, kept.graphics);
  ASSERT_EQ(got.references.size(), kept.references.size());
  for (std::size_t i = 0; i < got.references.size(); ++i) {
    EXPECT_EQ(got.references[i].kind, kept.references[i].kind);
    EXPECT_EQ(got.references[i].id.database(), &back);
    EXPECT_EQ(got.references[i].id.handle(), kept.references[i].id.handle());
  }
  EXPECT_EQ(read->ownerId(), back.modelSpaceId());
  read->close();
  EXPECT_TRUE(saved(back) == first);
}

TEST_F(DrawingFileTest, AReaderReturning301MakesAProxy) {
  const auto newer = savedWithNewerRecord();

  AcDbDatabase old(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(old, newer).ok());
  AcDbObjectId id;
  old.getAcDbObjectId(id, false, recordId.handle());
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->isAProxy());
  EXPECT_EQ(AcDbProxyObject::cast(obj)->proxyData().data,
            records(*db, vlt::host::FilerEncoding::kCompact)[recordId.handle().value()].first);
  obj->close();
  expectOriginalOnceReadable(old);
}

// A record its class refuses becomes a proxy; in DXF it is written in its
// proxy form (not under its class's name, whose reader would refuse the
// proxy's groups) with its class named by number, and it reads back as the
// proxy it was: the drawing saved from that DXF opens as the original once
// the class reads the record.
TEST_F(DrawingFileTest, ARefusedRecordGoesToDxfInItsProxyFormAndReadsBack) {
  const auto newer = savedWithNewerRecord(false);
  AcDbDatabase old(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(old, newer).ok());
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(old, text).ok());
  EXPECT_EQ(text.find("\nVLT_TESTRECORD\n  5\n"), std::string::npos) << "written under its class's name";
  const std::size_t proxy = text.find("\nACAD_PROXY_OBJECT\n  5\n" + handleText(recordId) + "\n");
  ASSERT_NE(proxy, std::string::npos);
  EXPECT_NE(text.find("\n 90\n499\n 91\n500\n", proxy), std::string::npos) << "the class's number";
  EXPECT_NE(text.find("CLASS\n  1\nVLT_TESTRECORD\n  2\nTestRecord\n  3\nVLT_TEST\n"), std::string::npos);

  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDxf(back, text).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbObjectId id;
  ASSERT_EQ(back.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
  AcDbProxyObject* kept = nullptr;
  ASSERT_EQ(acdbOpenObject(kept, id, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(kept->originalClassName(), L"TestRecord");
  EXPECT_STREQ(kept->originalDxfName(), L"VLT_TESTRECORD");
  EXPECT_STREQ(kept->applicationDescription(), L"VLT_TEST");
  kept->close();
  expectOriginalOnceReadable(back);
}

// Handles of a DXF file: the last handle (which leaves no room and would
// wrap the seed) and texts longer than sixteen digits are refused, not
// clamped; a reference to the last handle makes no slot of it.
TEST_F(DrawingFileTest, DxfHandlesAreRefusedWhenTheyCannotBeHandles) {
  fill(*db);
  std::string good;
  ASSERT_TRUE(vlt::host::writeDxf(*db, good).ok());
  const std::string record = "\n  5\n" + handleText(recordId) + "\n";
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const std::size_t seedAt = good.find("$HANDSEED\n  5\n") + std::strlen("$HANDSEED\n  5\n");
  const std::string seed = good.substr(seedAt, good.find('\n', seedAt) - seedAt);
  const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
      {"the last handle", replaced(record, "\n  5\nFFFFFFFFFFFFFFFF\n"), "last handle"},
      {"seventeen digits", replaced(record, "\n  5\n1" + std::string(16 - handleText(recordId).size(), '0') + handleText(recordId) + "\n"),
       "handle that is none"},
      {"no digits", replaced(record, "\n  5\nxyz\n"), "handle that is none"},
      {"a long seed", replaced("$HANDSEED\n  5\n" + seed + "\n", "$HANDSEED\n  5\n10000000000000000" + seed + "\n"),
       "handle seed"},
  };
  for (const auto& [what, text, reason] : cases) {
    AcDbDatabase d(false, true);
    const auto result = vlt::host::readDxf(d, text);
    EXPECT_EQ(result.status, Acad::eDxfReadFailed) << what;
    EXPECT_NE(result.message.find(vlt::host::utf8ToWide(reason)), std::wstring::npos) << what;
  }
  // A file of entities only whose entity takes the handle before the last
  // leaves no handle for the tables and objects it lacks: refused, and the
  // standard objects that found no handle are not left behind (the leak
  // checker of the sanitized build sees them).
  {
    const std::string line = "  0\nLINE\n  5\nFFFFFFFFFFFFFFFE\n  8\n0\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n1\n 31\n0\n";
    AcDbDatabase d(false, true);
    const auto result = vlt::host::readDxf(d, "  0\nSECTION\n  2\nENTITIES\n" + line + "  0\nENDSEC\n  0\nEOF\n");
    EXPECT_EQ(result.status, Acad::eDxfReadFailed);
    EXPECT_NE(result.message.find(L"is missing"), std::wstring::npos) << vlt::host::wideToUtf8(result.message);
  }
  // A reference to the last handle: the drawing reads, its seed stays
  // where it was, and it is written and read again.
  const std::string pointer = replaced(record, record + "330\nFFFFFFFFFFFFFFFF\n");
  AcDbDatabase d(false, true);
  ASSERT_TRUE(vlt::host::readDxf(d, pointer).ok()) << vlt::host::lastDrawingFileResult().message;
  EXPECT_LT(d.handseed().value(), 0x100000u);
  AcDbDatabase again(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(again, saved(d)).ok()) << vlt::host::lastDrawingFileResult().message;
}

// Reading DXF keeps the handles of BLOCK, ENDBLK and the SEQEND after a
// reference's attributes, so that a drawing read and written again gives
// the same text, and its handle seed stays put.
TEST_F(DrawingFileTest, ADxfReadAndWrittenAgainGivesTheSameText) {
  fill(*db);
  std::string first;
  ASSERT_TRUE(vlt::host::writeDxf(*db, first).ok());
  std::string previous = first;
  for (int round = 0; round < 2; ++round) {
    AcDbDatabase d(false, true);
    ASSERT_TRUE(vlt::host::readDxf(d, previous).ok()) << vlt::host::lastDrawingFileResult().message;
    std::string text;
    ASSERT_TRUE(vlt::host::writeDxf(d, text).ok());
    EXPECT_EQ(text, previous) << "round " << round;
    previous = text;
  }
  // The made-up handles lie below the seed the file names.
  const std::size_t seedAt = first.find("$HANDSEED\n  5\n") + std::strlen("$HANDSEED\n  5\n");
  const std::uint64_t seed = std::stoull(first.substr(seedAt, first.find('\n', seedAt) - seedAt), nullptr, 16);
  for (const char* group : {"\nBLOCK\n  5\n", "\nENDBLK\n  5\n"}) {
    const std::size_t at = first.find(group) + std::strlen(group);
    EXPECT_LT(std::stoull(first.substr(at, first.find('\n', at) - at), nullptr, 16), seed) << group;
  }
}

// What the event reactor hears of saving, opening and DXF, and the message
// a loaded module gets when a drawing is opened.
class FileEvents : public AcRxEventReactor {
 public:
  std::vector<std::string> events;
  void dwgFileOpened(AcDbDatabase*, const ACHAR*) override { events.emplace_back("dwgFileOpened"); }
  void initialDwgFileOpenComplete(AcDbDatabase*) override { events.emplace_back("initialDwgFileOpenComplete"); }
  void beginSave(AcDbDatabase*, const ACHAR*) override { events.emplace_back("beginSave"); }
  void saveComplete(AcDbDatabase*, const ACHAR*) override { events.emplace_back("saveComplete"); }
  void abortSave(AcDbDatabase*) override { events.emplace_back("abortSave"); }
  void beginDxfIn(AcDbDatabase*) override { events.emplace_back("beginDxfIn"); }
  void abortDxfIn(AcDbDatabase*) override { events.emplace_back("abortDxfIn"); }
  void dxfInComplete(AcDbDatabase*) override { events.emplace_back("dxfInComplete"); }
  void beginDxfOut(AcDbDatabase*) override { events.emplace_back("beginDxfOut"); }
  void abortDxfOut(AcDbDatabase*) override { events.emplace_back("abortDxfOut"); }
  void dxfOutComplete(AcDbDatabase*) override { events.emplace_back("dxfOutComplete"); }
};

TEST_F(DrawingFileTest, FilesTellTheEventReactorAndOpeningTellsTheModules) {
  fill(*db, false);
  vlt::host::setSetting("TESTMODULE_LOG", std::nullopt);
  ASSERT_TRUE(acrxLoadModule(L"vlt_testmodule", false)) << vlt::host::lastModuleError();
  struct Case {
    const char* what;
    std::function<Acad::ErrorStatus()> run;
    bool ok;
    std::vector<std::string> events;
    std::string moduleLog;  // the messages the module got since loading
  };
  const std::wstring dwg = file("plan.vdwg"), dxf = file("plan.dxf"), nowhere = file("no/such/dir/plan.vdwg");
  const std::wstring nowhereDxf = file("no/such/dir/plan.dxf");
  std::ofstream(dir / "text.dxf") << "not a drawing\n";
  auto reopen = [](const std::wstring& name, bool asDxf) {
    AcDbDatabase d(false, true);
    return asDxf ? d.dxfIn(name.c_str()) : d.readDwgFile(name.c_str());
  };
  const Case cases[] = {
      {"save", [&] { return db->saveAs(dwg.c_str()); }, true, {"beginSave", "saveComplete"}, "1,"},
      {"failed save", [&] { return db->saveAs(nowhere.c_str()); }, false, {"beginSave", "abortSave"}, "1,"},
      {"open", [&] { return reopen(dwg, false); }, true, {"dwgFileOpened", "initialDwgFileOpenComplete"}, "1,3,"},
      {"failed open", [&] { return reopen(nowhere, false); }, false, {}, "1,3,"},
      {"DXF out", [&] { return db->dxfOut(dxf.c_str()); }, true, {"beginDxfOut", "dxfOutComplete"}, "1,3,"},
      {"failed DXF out", [&] { return db->dxfOut(nowhereDxf.c_str()); }, false,
       {"beginDxfOut", "abortDxfOut"}, "1,3,"},
      {"DXF in", [&] { return reopen(dxf, true); }, true, {"beginDxfIn", "dxfInComplete"}, "1,3,3,"},
      {"failed DXF in", [&] { return reopen(file("text.dxf"), true); }, false, {"beginDxfIn", "abortDxfIn"},
       "1,3,3,"},
  };
  for (const Case& c : cases) {
    FileEvents events;
    vlt::host::hostEvent().addReactor(&events);
    const Acad::ErrorStatus es = c.run();
    vlt::host::hostEvent().removeReactor(&events);
    EXPECT_EQ(es == Acad::eOk, c.ok) << c.what << ": " << vlt::host::lastDrawingFileResult().message;
    EXPECT_EQ(events.events, c.events) << c.what;
    EXPECT_EQ(vlt::host::setting("TESTMODULE_LOG").value_or(""), c.moduleLog) << c.what;
  }
  EXPECT_TRUE(acrxUnloadModule(L"vlt_testmodule"));
  vlt::host::setSetting("TESTMODULE_LOG", std::nullopt);
}

TEST_F(DrawingFileTest, AFailedSaveKeepsTheOldFileAndFiresAbortSave) {
  fill(*db);
  const std::wstring target = file("keep.vdwg");
  ASSERT_EQ(db->saveAs(target.c_str()), Acad::eOk);
  const auto before = fs::file_size(dir / "keep.vdwg");

  // The module's object now fails to file: nothing may replace the file.
  TestRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, recordId, AcDb::kForWrite), Acad::eOk);
  rec->close();
  ASSERT_EQ(acdbOpenObject(rec, recordId, AcDb::kForWrite), Acad::eOk);  // held open for write
  SaveRecorder recorder;
  vlt::host::hostEvent().addReactor(&recorder);
  const Acad::ErrorStatus es = db->saveAs(target.c_str());
  vlt::host::hostEvent().removeReactor(&recorder);
  rec->close();
  EXPECT_NE(es, Acad::eOk);
  EXPECT_EQ(recorder.events, (std::vector<std::wstring>{L"beginSave", L"abortSave"}));
  EXPECT_EQ(fs::file_size(dir / "keep.vdwg"), before);
  EXPECT_FALSE(vlt::host::lastDrawingFileResult().message.empty());
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u) << "no temporary file is left behind";

  EXPECT_NE(db->saveAs(file("missing/dir/x.vdwg").c_str()), Acad::eOk);
}

// A save keeps what it replaces: the mode, a symbolic link (its target is
// replaced), and a read-only file (refused); a temporary left by a killed
// save goes with the next save.
TEST_F(DrawingFileTest, ASaveKeepsWhatItReplaces) {
  fill(*db);
  auto save = [&](const char* name) { return db->saveAs(file(name).c_str()); };
  auto drawingIn = [&](const fs::path& p) {
    AcDbDatabase d(false, true);
    return d.readDwgFile(vlt::host::utf8ToWide(p.string()).c_str()) == Acad::eOk;
  };
  std::ofstream(dir / "modes.vdwg") << "old";
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
    fs::permissions(dir / "modes.vdwg", mode);
    ASSERT_EQ(save("modes.vdwg"), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
    EXPECT_EQ(fs::status(dir / "modes.vdwg").permissions(), mode);
  }
  fs::create_directories(dir / "real");
  std::ofstream(dir / "real" / "target.vdwg") << "old";
  fs::create_symlink("real/target.vdwg", dir / "link.vdwg");
  ASSERT_EQ(save("link.vdwg"), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  EXPECT_TRUE(fs::is_symlink(dir / "link.vdwg"));
  EXPECT_TRUE(drawingIn(dir / "real" / "target.vdwg"));

  std::ofstream(dir / "locked.vdwg") << "old";
  fs::permissions(dir / "locked.vdwg", fs::perms(0444));
  EXPECT_EQ(save("locked.vdwg"), Acad::eWriteFailed);
  EXPECT_NE(vlt::host::lastDrawingFileResult().message.find(L"read-only"), std::wstring::npos);
  EXPECT_EQ(fs::file_size(dir / "locked.vdwg"), 3u);

  const fs::path stale = vlt::host::saveTemporaryOf(dir / "modes.vdwg");
  EXPECT_EQ(stale.filename(), ".modes.vdwg.vlt-save");
  std::ofstream(stale) << "half a drawing";
  ASSERT_EQ(save("modes.vdwg"), Acad::eOk);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(drawingIn(dir / "modes.vdwg"));
}

// Content made in pieces replaces the file whole once every piece is
// written, synced or not; a producer that gives up leaves the old file and
// no temporary behind; the old file's mode stays.
TEST_F(DrawingFileTest, AFileWrittenInPiecesReplacesTheOldOneOnlyWhenComplete) {
  const fs::path target = dir / "pieces.txt";
  const std::wstring name = vlt::host::utf8ToWide(target.string());
  auto bytesOf = [](std::string_view text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  auto contents = [&] {
    std::ifstream in(target);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const vlt::host::FileSync sync : {vlt::host::FileSync::kToDisk, vlt::host::FileSync::kReplaceOnly}) {
    SCOPED_TRACE(sync == vlt::host::FileSync::kToDisk ? "synced" : "replaced only");
    std::ofstream(target) << "old";
    fs::permissions(target, fs::perms(0640));
    const auto gaveUp = vlt::host::writeFileAtomically(
        name, [&](const vlt::host::FilePieceWriter& put) { return put(bytesOf("half of")) && false; }, sync);
    EXPECT_FALSE(gaveUp.ok());
    EXPECT_EQ(contents(), "old");
    EXPECT_FALSE(fs::exists(vlt::host::saveTemporaryOf(target)));

    const auto done = vlt::host::writeFileAtomically(
        name,
        [&](const vlt::host::FilePieceWriter& put) {
          return put(bytesOf("first, ")) && put(bytesOf("")) && put(bytesOf("second"));
        },
        sync);
    ASSERT_TRUE(done.ok()) << vlt::host::wideToUtf8(done.message);
    EXPECT_EQ(contents(), "first, second");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    EXPECT_FALSE(fs::exists(vlt::host::saveTemporaryOf(target)));
  }
}

// Malformed drawings: each is refused with a clear status and message, and
// the reader never crashes or allocates what the data does not hold.
TEST_F(DrawingFileTest, MalformedDrawingsAreRefused) {
  fill(*db);
  const auto good = saved(*db);
  auto withCrc = [](std::vector<std::uint8_t> b) {
    const std::size_t n = b.size() - 4;
    const std::uint32_t crc = vlt::host::crc32(std::span(b).first(n));
    for (int i = 0; i < 4; ++i) b[n + i] = std::uint8_t(crc >> (8 * i));
    return b;
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    DrawingFileError error;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, DrawingFileError::kNotADrawing});
  cases.push_back({"other file", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0}, DrawingFileError::kNotADrawing});
  cases.push_back({"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 20), DrawingFileError::kTruncated});
  cases.push_back({"cut in half", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2), DrawingFileError::kTruncated});
  cases.push_back({"last byte missing", std::vector<std::uint8_t>(good.begin(), good.end() - 1), DrawingFileError::kTruncated});
  auto flipped = good;
  flipped[good.size() / 2] ^= 0x40;
  cases.push_back({"flipped byte", flipped, DrawingFileError::kChecksum});
  auto newer = good;
  newer[8] = 99;
  cases.push_back({"newer format", withCrc(newer), DrawingFileError::kNewerFormat});
  auto maintenance = good;
  maintenance[18] = 4;  // the maintenance release beyond any there can be
  cases.push_back({"impossible maintenance release", withCrc(maintenance), DrawingFileError::kCorrupted});
  auto longer = good;
  longer.push_back(0);
  cases.push_back({"trailing data", longer, DrawingFileError::kCorrupted});
  // The class count of the first section made huge (the checksum fixed).
  auto huge = good;
  for (int i = 0; i < 4; ++i) huge[28 + 12 + i] = 0xFF;
  cases.push_back({"huge class count", withCrc(huge), DrawingFileError::kCorrupted});
  auto badTag = good;
  badTag[28] = 'X';
  cases.push_back({"unknown section", withCrc(badTag), DrawingFileError::kCorrupted});
  // A header variable without a name (which no DXF file could name).
  {
    AcDbDatabase unnamed;
    ASSERT_EQ(unnamed.headerVariables().set(L"", vlt::db::HeaderValue(Adesk::Int16(1))), Acad::eOk);
    cases.push_back({"header variable without a name", saved(unnamed), DrawingFileError::kCorrupted});
  }
  // Object records of the compact format damaged inside (the checksum fixed):
  // counts, numbers and lengths beyond the data.
  std::size_t objects = 28;
  while (objects + 12 <= good.size() && std::memcmp(&good[objects], "OBJS", 4) != 0) {
    std::uint64_t length = 0;
    for (int i = 0; i < 8; ++i) length |= std::uint64_t(good[objects + 4 + i]) << (8 * i);
    objects += 12 + length;
  }
  ASSERT_LT(objects + 16, good.size());
  objects += 12;
  auto manyObjects = good;
  manyObjects[objects + 3] = 0x7F;
  cases.push_back({"object count beyond the data", withCrc(manyObjects), DrawingFileError::kCorrupted});
  auto longNumber = good;
  std::fill(longNumber.begin() + static_cast<std::ptrdiff_t>(objects + 4),
            longNumber.begin() + static_cast<std::ptrdiff_t>(objects + 16), std::uint8_t{0xFF});
  cases.push_back({"number longer than its type", withCrc(longNumber), DrawingFileError::kCorrupted});
  auto longFields = good;
  // The first record's field length, after its handle, class, owner and
  // base offset.
  std::size_t lengthAt = objects + 4;
  for (int number = 0; number < 4; ++number)
    while (good[lengthAt++] >= 0x80) {
    }
  for (int i = 0; i < 3; ++i) longFields[lengthAt + i] = 0xFF;
  longFields[lengthAt + 3] = 0x7F;
  cases.push_back({"fields beyond the data", withCrc(longFields), DrawingFileError::kCorrupted});
  // Whole and checked, but without the tables and dictionary every drawing has.
  AcDbDatabase bare(false, true);
  cases.push_back({"no standard objects", saved(bare), DrawingFileError::kCorrupted});

  for (const Case& c : cases) {
    AcDbDatabase d(false, true);
    const auto result = vlt::host::readDrawing(d, c.bytes);
    EXPECT_EQ(result.status, Acad::eDwgReadFailed) << c.what;
    EXPECT_EQ(result.error, c.error) << c.what;
    EXPECT_FALSE(result.message.empty()) << c.what;
  }

  AcDbDatabase d(false, true);
  EXPECT_EQ(d.readDwgFile(file("absent.vdwg").c_str()), Acad::eReadFailed);
  EXPECT_EQ(vlt::host::lastDrawingFileResult().error, DrawingFileError::kCannotOpen);
  AcDbDatabase full;
  EXPECT_EQ(vlt::host::readDrawing(full, good).error, DrawingFileError::kNotEmpty);
}

// Every file of the corpus beside this source is refused with a message.
TEST_F(DrawingFileTest, TheMalformedCorpusIsRefused) {
  const fs::path corpus = fs::path(VLT_HOST_DB_TEST_DIR) / "corpus";
  ASSERT_TRUE(fs::is_directory(corpus));
  int files = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    const std::wstring name = vlt::host::utf8ToWide(entry.path().string());
    AcDbDatabase d(false, true);
    const Acad::ErrorStatus es = entry.path().extension() == ".dxf" ? d.dxfIn(name.c_str()) : d.readDwgFile(name.c_str());
    EXPECT_NE(es, Acad::eOk) << entry.path();
    EXPECT_FALSE(vlt::host::lastDrawingFileResult().message.empty()) << entry.path();
    ++files;
  }
  EXPECT_GE(files, 4);
}

TEST_F(DrawingFileTest, DxfOutIsCleanForADxfReaderAndReadsBackEqual) {
  fill(*db, false);  // the fixture's entity files no DXF fields
  const std::wstring name = file("plan.dxf");
  ASSERT_EQ(db->dxfOut(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;

  {
    // The dimension style must keep its own handle (its records name it
    // under another group code than other records).
    AcDbDimStyleTable* styles = nullptr;
    ASSERT_EQ(acdbOpenObject(styles, db->dimStyleTableId(), AcDb::kForRead), Acad::eOk);
    AcDbObjectId standard;
    ASSERT_EQ(styles->getAt(L"Standard", standard), Acad::eOk);
    styles->close();
    char handle[24];
    std::snprintf(handle, sizeof handle, "%llX", static_cast<unsigned long long>(standard.handle().value()));
    EXPECT_TRUE(vlt::host::testing::ezdxfAccepts(dir / "plan.dxf",
                                                 "handles = [s.dxf.handle for s in doc.dimstyles]\n"
                                                 "assert handles == [sys.argv[2]], ('dimension styles', handles)\n",
                                                 {handle}));
  }

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.dxfIn(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  EXPECT_EQ(differences(back, *db), std::vector<std::uint64_t>());
  EXPECT_EQ(back.insunits(), AcDb::kUnitsMeters);
}

// Records of classes this host does not have: an entity of a class the
// CLASSES section names, and an object of no listed class.
class DxfProxyTest : public DrawingFileTest {
 protected:
  static std::string hexOf(std::uint64_t v) {
    char b[24];
    std::snprintf(b, sizeof b, "%llX", static_cast<unsigned long long>(v));
    return b;
  }
  static void insertBeforeEnd(std::string& text, const std::string& section, const std::string& what) {
    const std::size_t at = text.find("  2\n" + section + "\n");
    ASSERT_NE(at, std::string::npos) << section;
    text.insert(text.find("  0\nENDSEC\n", at), what);
  }
  // The items of the record with the handle, from the subclass marker on.
  static std::string tailOf(const std::string& text, const std::string& handle, const std::string& marker) {
    const std::size_t record = text.find("\n  5\n" + handle + "\n");
    if (record == std::string::npos) return "";
    const std::size_t from = text.find("100\n" + marker + "\n", record);
    const std::size_t to = text.find("\n  0\n", record);
    return from == std::string::npos || from > to ? "" : text.substr(from, to + 1 - from);
  }

  std::string withUnknownRecords() {
    std::string text;
    EXPECT_TRUE(vlt::host::writeDxf(*db, text).ok());
    const std::uint64_t seed = db->handseed().value();
    beam = hexOf(seed + 0x100);
    note = hexOf(seed + 0x101);
    insertBeforeEnd(text, "CLASSES",
                    "  0\nCLASS\n  1\nVLT_BEAM\n  2\nVltBeam\n  3\nBeam module\n 90\n1\n 91\n1\n280\n0\n281\n1\n");
    insertBeforeEnd(text, "ENTITIES",
                    "  0\nVLT_BEAM\n  5\n" + beam + "\n330\n" + hexOf(db->modelSpaceId().handle().value()) +
                        "\n100\nAcDbEntity\n  8\n0\n100\nVltBeam\n 10\n1.5\n 20\n2.5\n 11\n0.0\n 21\n1.0\n 31\n-2.0\n"
                        " 40\n0.25\n 70\n3\n  1\nIPE 300\n340\n" + hexOf(db->layerZero().handle().value()) +
                        "\n310\n00FF10\n1001\nACAD\n1000\nnote\n");
    insertBeforeEnd(text, "OBJECTS",
                    "  0\nVLT_NOTE\n  5\n" + note + "\n330\n" + hexOf(db->namedObjectsDictionaryId().handle().value()) +
                        "\n100\nVltNote\n  1\nhello\n 90\n70000\n 72\n-3\n");
    return text;
  }
  std::string beam, note;
};

TEST_F(DxfProxyTest, RecordsOfUnknownClassesAreKeptAsProxiesAndWrittenBack) {
  fill(*db, false);
  const std::string text = withUnknownRecords();
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDxf(back, text).ok()) << vlt::host::lastDrawingFileResult().message;

  AcDbObjectId beamId, noteId;
  ASSERT_EQ(back.getAcDbObjectId(beamId, false, AcDbHandle(std::stoull(beam, nullptr, 16))), Acad::eOk);
  ASSERT_EQ(back.getAcDbObjectId(noteId, false, AcDbHandle(std::stoull(note, nullptr, 16))), Acad::eOk);
  AcDbProxyEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, beamId, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(entity->originalClassName(), L"VltBeam");
  EXPECT_STREQ(entity->originalDxfName(), L"VLT_BEAM");
  EXPECT_STREQ(entity->applicationDescription(), L"Beam module");
  EXPECT_EQ(entity->proxyFlags(), 1);
  EXPECT_EQ(entity->ownerId(), back.modelSpaceId());
  AcDbObjectIdArray ids;
  AcDbIntArray kinds;
  entity->getReferences(ids, kinds);
  ASSERT_EQ(ids.length(), 1);
  EXPECT_EQ(ids[0], back.layerZero());
  EXPECT_EQ(kinds[0], int(ProxyReference::kHardPointer));
  const auto& items = entity->proxyData().dxfItems;
  ASSERT_EQ(items.size(), 8u);  // marker, two points, real, integer, text, id, chunk
  EXPECT_TRUE(items[1].planar);
  EXPECT_FALSE(items[2].planar);
  EXPECT_EQ(items[2].item.value, ResItem::Value(AcGePoint3d(0, 1, -2)));
  resbuf* xdata = entity->xData(L"ACAD");
  ASSERT_NE(xdata, nullptr);
  ASSERT_NE(xdata->rbnext, nullptr);
  EXPECT_STREQ(xdata->rbnext->resval.rstring, L"note");
  acutRelRb(xdata);
  entity->close();
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, noteId, AcDb::kForRead), Acad::eOk);
  auto* object = AcDbProxyObject::cast(obj);
  ASSERT_NE(object, nullptr);
  EXPECT_STREQ(object->originalDxfName(), L"VLT_NOTE");
  EXPECT_STREQ(object->originalClassName(), L"");
  obj->close();

  // Written back, the records keep their items; through the binary format too.
  std::string out;
  ASSERT_TRUE(vlt::host::writeDxf(back, out).ok());
  EXPECT_EQ(tailOf(out, beam, "VltBeam"), tailOf(text, beam, "VltBeam"));
  EXPECT_EQ(tailOf(out, note, "VltNote"), tailOf(text, note, "VltNote"));
  EXPECT_NE(out.find("  0\nCLASS\n  1\nVLT_BEAM\n  2\nVltBeam\n  3\nBeam module\n"), std::string::npos);
  EXPECT_NE(tailOf(text, beam, "VltBeam").find("1001\nACAD\n1000\nnote\n"), std::string::npos);

  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(back, bytes).ok());
  AcDbDatabase reopened(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(reopened, bytes).ok()) << vlt::host::lastDrawingFileResult().message;
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(reopened, again).ok());
  EXPECT_EQ(tailOf(again, beam, "VltBeam"), tailOf(text, beam, "VltBeam"));
  EXPECT_EQ(tailOf(again, note, "VltNote"), tailOf(text, note, "VltNote"));
  EXPECT_EQ(differences(reopened, back), std::vector<std::uint64_t>());
}

// A DXF record newer than its class's reader stays a proxy of that class,
// written back as it was read; a reader that knows the version reads it.
TEST_F(DxfProxyTest, ADxfReaderReturning301MakesAProxy) {
  fill(*db, false);
  TestRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, recordId, AcDb::kForWrite), Acad::eOk);
  rec->version = 2;
  const AcDbHandle owner = rec->ownerId().handle();
  rec->close();
  std::string newer;
  ASSERT_TRUE(vlt::host::writeDxf(*db, newer).ok());

  AcDbDatabase old(false, true);
  ASSERT_TRUE(vlt::host::readDxf(old, newer).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbObjectId id;
  ASSERT_EQ(old.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
  AcDbProxyObject* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(proxy->originalDxfName(), L"VLT_TESTRECORD");
  EXPECT_EQ(proxy->ownerId().handle(), owner);
  proxy->close();
  std::string back;
  ASSERT_TRUE(vlt::host::writeDxf(old, back).ok());
  const std::string handle = hexOf(recordId.handle().value());
  EXPECT_NE(tailOf(newer, handle, "TestRecord"), "");
  EXPECT_EQ(tailOf(back, handle, "TestRecord"), tailOf(newer, handle, "TestRecord"));

  TestRecord::readableVersion = 2;
  AcDbDatabase current(false, true);
  ASSERT_TRUE(vlt::host::readDxf(current, back).ok()) << vlt::host::lastDrawingFileResult().message;
  EXPECT_EQ(differences(current, *db), std::vector<std::uint64_t>());
}

// Two classes of one DXF name: each record reads back into its own class by
// its subclass marker, whatever order the classes were registered in.
TEST_F(DrawingFileTest, ClassesSharingADxfNameAreToldApartByTheirMarker) {
  TestRecordTwin::rxInit();
  acrxBuildClassHierarchy();
  fill(*db, false);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  auto* twin = new TestRecordTwin();
  twin->value = 77;
  AcDbObjectId twinId;
  ASSERT_EQ(nod->setAt(L"TWIN", twin, twinId), Acad::eOk);
  twin->close();
  nod->close();
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());

  for (bool twinFirst : {true, false}) {
    if (!twinFirst) {
      deleteAcRxClass(TestRecord::desc());
      TestRecord::rxInit();
      acrxBuildClassHierarchy();
    }
    AcDbDatabase back(false, true);
    ASSERT_TRUE(vlt::host::readDxf(back, text).ok()) << vlt::host::lastDrawingFileResult().message;
    AcDbObjectId id;
    ASSERT_EQ(back.getAcDbObjectId(id, false, twinId.handle()), Acad::eOk);
    TestRecordTwin* readTwin = nullptr;
    ASSERT_EQ(acdbOpenObject(readTwin, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(readTwin->value, 77);
    readTwin->close();
    ASSERT_EQ(back.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
    TestRecord* record = nullptr;
    ASSERT_EQ(acdbOpenObject(record, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(record->value, 42);
    record->close();
  }
  deleteAcRxClass(TestRecordTwin::desc());
}

// Records of two unknown classes of one DXF name keep their own class names,
// found by their subclass markers, and the CLASSES section written back
// keeps both classes.
TEST_F(DxfProxyTest, UnknownClassesSharingADxfNameKeepTheirClasses) {
  fill(*db, false);
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  const std::uint64_t seed = db->handseed().value();
  const std::string a = hexOf(seed + 0x100), b = hexOf(seed + 0x101);
  const std::string owner = hexOf(db->namedObjectsDictionaryId().handle().value());
  insertBeforeEnd(text, "CLASSES",
                  "  0\nCLASS\n  1\nVLT_SHARED\n  2\nSharedA\n  3\nShared\n 90\n0\n 91\n1\n280\n0\n281\n0\n"
                  "  0\nCLASS\n  1\nVLT_SHARED\n  2\nSharedB\n  3\nShared\n 90\n0\n 91\n1\n280\n0\n281\n0\n");
  insertBeforeEnd(text, "OBJECTS",
                  "  0\nVLT_SHARED\n  5\n" + b + "\n330\n" + owner + "\n100\nSharedB\n 90\n2\n"
                  "  0\nVLT_SHARED\n  5\n" + a + "\n330\n" + owner + "\n100\nSharedA\n 90\n1\n");
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDxf(back, text).ok()) << vlt::host::lastDrawingFileResult().message;
  for (const auto& [handle, name] : {std::pair{a, L"SharedA"}, std::pair{b, L"SharedB"}}) {
    AcDbObjectId id;
    ASSERT_EQ(back.getAcDbObjectId(id, false, AcDbHandle(std::stoull(handle, nullptr, 16))), Acad::eOk);
    AcDbProxyObject* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
    EXPECT_STREQ(proxy->originalClassName(), name);
    proxy->close();
  }
  std::string again;
  ASSERT_TRUE(vlt::host::writeDxf(back, again).ok());
  EXPECT_NE(again.find("  1\nVLT_SHARED\n  2\nSharedA\n"), std::string::npos);
  EXPECT_NE(again.find("  1\nVLT_SHARED\n  2\nSharedB\n"), std::string::npos);
}

// A proxy of a drawing file written to DXF and read back keeps its record:
// the drawing saved from that DXF opens with the class as the original.
TEST_F(DrawingFileTest, AProxyKeepsItsRecordThroughDxf) {
  fill(*db, false);
  const auto original = saved(*db);
  deleteAcRxClass(TestRecord::desc());
  AcDbDatabase withProxy(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(withProxy, original).ok());
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(withProxy, text).ok());
  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, text).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbProxyObject* proxy = recordProxyIn(fromDxf);
  ASSERT_NE(proxy, nullptr);
  EXPECT_TRUE(proxy->proxyData().dxfItems.empty());
  // The record as the drawing file held it, in the compact encoding, which
  // the DXF form names (70 2) so that the drawing saved from it says so.
  EXPECT_TRUE(proxy->proxyData().compactData);
  EXPECT_EQ(proxy->proxyData().data,
            records(*db, vlt::host::FilerEncoding::kCompact)[recordId.handle().value()].first);
  EXPECT_EQ(proxy->proxyData().dwgVersion, 31);
  EXPECT_EQ(proxy->proxyData().maintenanceVersion, 7);
  proxy->close();

  TestRecord::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase again(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(again, saved(fromDxf)).ok());
  EXPECT_EQ(differences(again, *db), std::vector<std::uint64_t>());
}

// A record read from DXF while its class was missing stays a proxy of its
// DXF items through a drawing file saved then; once the class is back, that
// drawing file opens it as its object, with what the DXF record held. A
// class that refuses the items leaves the proxy as it was.
TEST_F(DrawingFileTest, AProxyOfADxfRecordOpensAsItsObjectOnceItsClassIsBack) {
  fill(*db, false);
  std::string text;
  ASSERT_TRUE(vlt::host::writeDxf(*db, text).ok());
  ASSERT_TRUE(withTestRecordClass(text));
  deleteAcRxClass(TestRecord::desc());
  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, text).ok()) << vlt::host::lastDrawingFileResult().message;
  AcDbProxyObject* proxy = recordProxyIn(fromDxf);
  ASSERT_NE(proxy, nullptr);
  EXPECT_FALSE(proxy->proxyData().dxfItems.empty());
  EXPECT_TRUE(proxy->proxyData().data.empty());
  proxy->close();
  const auto file = saved(fromDxf);

  TestRecord::rxInit();
  acrxBuildClassHierarchy();
  for (const Adesk::Int32 readable : {1, 0}) {
    SCOPED_TRACE(readable == 1 ? "readable" : "refused");
    TestRecord::readableVersion = readable;
    AcDbDatabase again(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(again, file).ok()) << vlt::host::lastDrawingFileResult().message;
    AcDbObjectId read;
    ASSERT_EQ(again.getAcDbObjectId(read, false, recordId.handle()), Acad::eOk);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(obj, read, AcDb::kForRead), Acad::eOk);
    if (readable == 1) {
      const auto* record = TestRecord::cast(obj);
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->value, 42);
      EXPECT_EQ(record->text, L"bar mark");
      EXPECT_EQ(record->ref, again.layerZero());
      EXPECT_FALSE(record->ownerId().isNull());
      obj->close();
      EXPECT_EQ(differences(again, *db), std::vector<std::uint64_t>());
    } else {
      EXPECT_TRUE(obj->isAProxy());
      obj->close();
      EXPECT_TRUE(saved(again) == file);
    }
  }
  TestRecord::readableVersion = 1;
}

// Proxies keep the versions of their class through a save; drawings of the
// first format, whose proxies lack them, still open.
TEST_F(DrawingFileTest, ProxiesKeepTheirClassVersionsAndOldDrawingsOpen) {
  fill(*db);
  const auto original = saved(*db);
  deleteAcRxClass(TestRecord::desc());
  std::vector<std::uint8_t> bytes = original;
  for (int round = 0; round < 2; ++round) {
    // The second round opens what the drawing with the proxy saved.
    AcDbDatabase withProxy(false, true);
    ASSERT_TRUE(vlt::host::readDrawing(withProxy, bytes).ok());
    AcDbObjectId id;
    ASSERT_EQ(withProxy.getAcDbObjectId(id, false, recordId.handle()), Acad::eOk);
    AcDbProxyObject* proxy = nullptr;
    ASSERT_EQ(acdbOpenObject(proxy, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(proxy->proxyData().dwgVersion, 31) << round;
    EXPECT_EQ(proxy->proxyData().maintenanceVersion, 7) << round;
    // A copy keeps them too.
    AcDbProxyObject copy;
    EXPECT_EQ(copy.copyFrom(proxy), Acad::eOk);
    EXPECT_EQ(copy.proxyData(), proxy->proxyData());
    proxy->close();
    bytes = saved(withProxy);
  }

  const fs::path old = fs::path(VLT_HOST_DB_TEST_DIR) / "drawings" / "format1-proxy.vdwg";
  AcDbDatabase d(false, true);
  ASSERT_EQ(d.readDwgFile(vlt::host::utf8ToWide(old.string()).c_str()), Acad::eOk)
      << vlt::host::lastDrawingFileResult().message;
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(d.getNamedObjectsDictionary(nod, AcDb::kForRead), Acad::eOk);
  AcDbObjectId proxyId;
  EXPECT_EQ(nod->getAt(L"OLDPROXY", proxyId), Acad::eOk);
  nod->close();
  AcDbProxyObject* proxy = nullptr;
  ASSERT_EQ(acdbOpenObject(proxy, proxyId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(proxy->proxyData().data, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
  ASSERT_EQ(proxy->proxyData().references.size(), 1u);
  EXPECT_EQ(proxy->proxyData().references[0].id, d.layerZero());
  EXPECT_EQ(proxy->proxyData().graphics, (std::vector<std::uint8_t>{9, 8, 7}));
  EXPECT_EQ(proxy->proxyFlags(), AcDbProxyObject::kEraseAllowed);
  EXPECT_FALSE(proxy->proxyData().compactData);
  const vlt::db::ProxyData kept = proxy->proxyData();
  proxy->close();

  // Saved in the current format, the old record stays as it was, marked as
  // of the fixed encoding.
  AcDbDatabase resaved(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(resaved, saved(d)).ok()) << vlt::host::lastDrawingFileResult().message;
  ASSERT_EQ(resaved.getAcDbObjectId(proxyId, false, proxyId.handle()), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(proxy, proxyId, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(proxy->proxyData().data, kept.data);
  EXPECT_EQ(proxy->proxyData().graphics, kept.graphics);
  EXPECT_FALSE(proxy->proxyData().compactData);
  proxy->close();
}

// Drawings of the third format (fixed-size values) open as the DXF they
// were made from; saved again they take the current format, in a fraction
// of the room, and reopen record for record.
TEST_F(DrawingFileTest, DrawingsOfTheThirdFormatOpenAndSaveCompact) {
  const fs::path drawings = fs::path(VLT_HOST_DB_TEST_DIR) / "drawings";
  std::ifstream dxfFile(drawings / "standard_entities.dxf", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(dxfFile)), std::istreambuf_iterator<char>());
  AcDbDatabase fromDxf(false, true);
  ASSERT_TRUE(vlt::host::readDxf(fromDxf, text).ok()) << vlt::host::lastDrawingFileResult().message;

  std::ifstream oldFile(drawings / "format3-standard.vdwg", std::ios::binary);
  const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(oldFile)), std::istreambuf_iterator<char>());
  ASSERT_GT(old.size(), 12u);
  EXPECT_EQ(old[8], 3);
  AcDbDatabase third(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(third, old).ok()) << vlt::host::lastDrawingFileResult().message;
  // The old drawing was made when a dimension style read from DXF kept four
  // of its variables and a layer no material: the DXF's style (handle 2B)
  // and its layers with materials (27, 28, 2F) now read whole.
  EXPECT_EQ(differences(third, fromDxf), (std::vector<std::uint64_t>{0x27, 0x28, 0x2B, 0x2F}));

  const std::vector<std::uint8_t> current = saved(third);
  EXPECT_EQ(current[8], vlt::host::kDrawingFormatVersion);
  EXPECT_LT(current.size(), old.size() * 2 / 3);
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, current).ok()) << vlt::host::lastDrawingFileResult().message;
  EXPECT_EQ(differences(back, third), std::vector<std::uint64_t>());
  EXPECT_EQ(back.handseed(), third.handseed());
}

// The graphics module entities keep for a host without their module are
// packed from the fifth format on: a drawing of the fourth format (grid
// axes saved with their module, read here without it) saves in less room,
// and its proxies draw the same bytes after the round trip. Packed graphics
// that do not unpack leave their proxy without graphics, noted, and the
// drawing still opens.
TEST_F(DrawingFileTest, ProxyGraphicsArePackedFromTheFifthFormatOn) {
  const fs::path drawings = fs::path(VLT_HOST_DB_TEST_DIR) / "drawings";
  std::ifstream oldFile(drawings / "format4-grid-axes.vdwg", std::ios::binary);
  const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(oldFile)), std::istreambuf_iterator<char>());
  ASSERT_GT(old.size(), 12u);
  EXPECT_EQ(old[8], 4);
  AcDbDatabase fourth(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(fourth, old).ok()) << vlt::host::lastDrawingFileResult().message;
  std::map<std::uint64_t, std::vector<std::uint8_t>> drawn;
  std::size_t graphicsBytes = 0;
  const auto graphicsOf = [](AcDbDatabase& d) {
    std::map<std::uint64_t, std::vector<std::uint8_t>> out;
    d.forEachObjectId([&](AcDbObjectId id) {
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk) return;
      if (const auto* proxy = AcDbProxyEntity::cast(obj); proxy != nullptr && !proxy->proxyData().graphics.empty())
        out[id.handle().value()] = proxy->proxyData().graphics;
      obj->close();
    });
    return out;
  };
  drawn = graphicsOf(fourth);
  for (const auto& [handle, graphics] : drawn) graphicsBytes += graphics.size();
  ASSERT_GE(drawn.size(), 3u) << "grid axes that draw as proxies";

  const std::vector<std::uint8_t> fifth = saved(fourth);
  EXPECT_EQ(fifth[8], vlt::host::kDrawingFormatVersion);
  EXPECT_LT(fifth.size() + graphicsBytes / 2, old.size()) << "the graphics take less than half their room";
  AcDbDatabase back(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(back, fifth).ok()) << vlt::host::lastDrawingFileResult().message;
  EXPECT_EQ(graphicsOf(back), drawn);
  EXPECT_EQ(differences(back, fourth), std::vector<std::uint64_t>());

  // The packed bytes of the first packed graphics damaged (the checksum
  // made to fit): that proxy draws nothing, and the reader says so.
  std::vector<std::uint8_t> damaged = fifth;
  const std::vector<std::uint8_t>& first = drawn.begin()->second;
  const std::vector<std::uint8_t> packed = vlt::host::packGraphics(first);
  ASSERT_FALSE(packed.empty());
  const auto at = std::search(damaged.begin(), damaged.end(), packed.begin(), packed.end());
  ASSERT_NE(at, damaged.end());
  for (auto p = at; p != at + static_cast<std::ptrdiff_t>(packed.size()); ++p) *p = 0xFF;
  const std::size_t body = damaged.size() - 4;
  const std::uint32_t crc = vlt::host::crc32(std::span<const std::uint8_t>(damaged).first(body));
  for (int i = 0; i < 4; ++i) damaged[body + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  AcDbDatabase hurt(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(hurt, damaged).ok()) << vlt::host::lastDrawingFileResult().message;
  const auto left = graphicsOf(hurt);
  EXPECT_EQ(left.size() + 1, drawn.size());
  EXPECT_EQ(left.count(drawn.begin()->first), 0u);
  const auto& findings = vlt::db::readFindings(hurt);
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                          [](const vlt::db::ReadFinding& f) { return f.text.find(L"do not unpack") != std::wstring::npos; }));
}

TEST_F(DrawingFileTest, MalformedDxfIsRefused) {
  fill(*db);
  std::string good;
  ASSERT_TRUE(vlt::host::writeDxf(*db, good).ok());
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no EOF", good.substr(0, good.rfind("  0\nEOF"))},
      {"cut inside a group", good.substr(0, good.size() / 2) + "\n 40\n"},
      {"text instead of a code", "  0\nSECTION\nxx\nHEADER\n"},
      {"no section", "  0\nXRECORD\n  5\n1F\n  0\nEOF\n"},
      {"objects without entities", "  0\nSECTION\n  2\nOBJECTS\n  0\nXRECORD\n100\nAcDbXrecord\n  0\nENDSEC\n  0\nEOF\n"},
      {"section without end", "  0\nSECTION\n  2\nOBJECTS\n  0\nEOF\n"},
      {"nothing but the end", "  0\nEOF\n"},
      {"nothing at all", ""},
      {"a header only", "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  0\nENDSEC\n  0\nEOF\n"},
  };
  for (const auto& [what, text] : cases) {
    AcDbDatabase d(false, true);
    const auto result = vlt::host::readDxf(d, text);
    EXPECT_EQ(result.status, Acad::eDxfReadFailed) << what;
    EXPECT_FALSE(result.message.empty()) << what;
  }
}

}  // namespace
}  // namespace vlt::db::test
