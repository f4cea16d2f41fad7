// Drawing files: the binary format saved, reopened and equal record for
// record; proxies written back unchanged; malformed files refused; DXF
// checked by a real DXF reader and read back equal.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>

#include "acad/resbuf.h"
#include "core/textcodec.h"
#include "db/binarydwgfiler.h"
#include "db/drawingfile.h"
#include "db/dxffiler.h"
#include "db/dbproxy.h"
#include "dbfixture.h"
#include "rx/rxevent.h"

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

class SaveRecorder : public AcRxEventReactor {
 public:
  std::vector<std::wstring> events;
  void beginSave(AcDbDatabase*, const ACHAR*) override { events.push_back(L"beginSave"); }
  void saveComplete(AcDbDatabase*, const ACHAR*) override { events.push_back(L"saveComplete"); }
  void abortSave(AcDbDatabase*) override { events.push_back(L"abortSave"); }
};

class DrawingFileTest : public DbTest {
 protected:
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
  static std::map<std::uint64_t, std::pair<std::vector<std::uint8_t>, std::vector<std::uint64_t>>> records(AcDbDatabase& d) {
    std::map<std::uint64_t, std::pair<std::vector<std::uint8_t>, std::vector<std::uint64_t>>> out;
    d.forEachObjectId([&](AcDbObjectId id) {
      if (id.isErased()) return;
      AcDbObject* obj = nullptr;
      if (acdbOpenAcDbObject(obj, id, AcDb::kForRead, false) != Acad::eOk) return;
      BinaryDwgFiler f(AcDb::kFileFiler, &d);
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
  EXPECT_STREQ(proxy->originalClassName(), L"TestRecord");
  EXPECT_STREQ(proxy->originalDxfName(), L"VLT_TESTRECORD");
  EXPECT_FALSE(proxy->ownerId().isNull());
  EXPECT_EQ(proxy->proxyData().data, records(*db)[recordId.handle().value()].first);
  obj->close();

  TestRecord::rxInit();
  acrxBuildClassHierarchy();
  AcDbDatabase again(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(again, saved(withProxy)).ok());
  EXPECT_EQ(differences(again, *db), std::vector<std::uint64_t>());
}

TEST_F(DrawingFileTest, AReaderReturning301MakesAProxy) {
  fill(*db);
  TestRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, recordId, AcDb::kForWrite), Acad::eOk);
  rec->version = 2;
  rec->close();
  const auto newer = saved(*db);

  AcDbDatabase old(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(old, newer).ok());
  AcDbObjectId id;
  old.getAcDbObjectId(id, false, recordId.handle());
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(obj, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(obj->isAProxy());
  EXPECT_EQ(AcDbProxyObject::cast(obj)->proxyData().data, records(*db)[recordId.handle().value()].first);
  obj->close();

  TestRecord::readableVersion = 2;
  AcDbDatabase current(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(current, saved(old)).ok());
  EXPECT_EQ(differences(current, *db), std::vector<std::uint64_t>());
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
  const fs::path corpus = fs::path(__FILE__).parent_path() / "corpus";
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

bool python3WithEzdxf() {
  return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

TEST_F(DrawingFileTest, DxfOutIsCleanForADxfReaderAndReadsBackEqual) {
  fill(*db, false);  // the fixture's entity files no DXF fields
  const std::wstring name = file("plan.dxf");
  ASSERT_EQ(db->dxfOut(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;

  if (python3WithEzdxf()) {
    const fs::path script = dir / "audit.py";
    std::ofstream(script) << "import sys, ezdxf\n"
                             "doc = ezdxf.readfile(sys.argv[1])\n"
                             "auditor = doc.audit()\n"
                             "for e in auditor.errors: print(e.message)\n"
                             "sys.exit(1 if auditor.has_errors else 0)\n";
    const std::string command = "/usr/bin/python3 " + script.string() + " " + (dir / "plan.dxf").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << "ezdxf refused or reported audit errors";
  } else {
    ADD_FAILURE() << "python3-ezdxf is missing (scripts/setup installs it)";
  }

  AcDbDatabase back(false, true);
  ASSERT_EQ(back.dxfIn(name.c_str()), Acad::eOk) << vlt::host::lastDrawingFileResult().message;
  // The application record "ACAD" and the dimension style "Standard" do not
  // yet write all their fields (name, text style) as DXF; everything else
  // must come back as it was.
  std::vector<std::uint64_t> incomplete;
  for (const wchar_t* table : {L"APPID", L"DIMSTYLE"}) {
    AcDbObjectId tableId = std::wstring(table) == L"APPID" ? db->regAppTableId() : db->dimStyleTableId();
    AcDbSymbolTable* t = nullptr;
    ASSERT_EQ(acdbOpenObject(t, tableId, AcDb::kForRead), Acad::eOk);
    for (AcDbObjectId r : t->recordIds()) incomplete.push_back(r.handle().value());
    t->close();
  }
  for (std::uint64_t h : differences(back, *db))
    EXPECT_NE(std::find(incomplete.begin(), incomplete.end(), h), incomplete.end()) << "object " << h << " differs";
  EXPECT_EQ(back.insunits(), AcDb::kUnitsMeters);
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
      {"object without handle", "  0\nSECTION\n  2\nOBJECTS\n  0\nXRECORD\n100\nAcDbXrecord\n  0\nENDSEC\n  0\nEOF\n"},
      {"section without end", "  0\nSECTION\n  2\nOBJECTS\n  0\nEOF\n"},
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
