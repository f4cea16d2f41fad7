// The structural area's record: every filing path through the harness,
// stored formats 1 to 128 (129 refused), the edge property records and
// their mismatch, DXF by code with what the listed groups cut or drop, and
// malformed records.
#include "fixture.h"

#include "core/dialogs.h"
#include "db/dbapserv.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructmodel/structarea.h"

#include <algorithm>

namespace vlt::structmodel::test::area_record_test {
namespace {

// Empties the dialog log before each test, so a test that counts messages sees only its own.
class AreaRecordTest : public StructTest {
 protected:
  void SetUp() override {
    StructTest::SetUp();
    vlt::host::setDialogEcho(false);
    vlt::host::resetDialogs();
  }
};

// The same count gives the same records each time, so a test can write them and later build the
// expected ones afresh. Record 1 holds the value 11 and the reals 1.0, 1.1, 1.2, 1.3 and 1.4.
std::vector<tagDWG_GAR_BOUN> records(int n) {
  std::vector<tagDWG_GAR_BOUN> out;
  for (int i = 0; i < n; ++i) {
    tagDWG_GAR_BOUN r;
    r.value = 10 + i;
    for (int k = 0; k < 5; ++k) r.reals[k] = i + 0.1 * k;
    out.push_back(r);
  }
  return out;
}

// Gives the fields values that can be told apart after filing. 40000 and 70000 do not fit a signed
// 16-bit integer, so a path that cuts them shows up in the comparison.
void fill(VLT_CStructArea& a, const std::vector<AcDbObjectId>& lines, const AcDbObjectId& surface) {
  a.setContents(L"A1\\PSlab");
  AcArray<AcDbObjectId> ids;
  for (const AcDbObjectId& id : lines) ids.append(id);
  a.setEdgeIdArray(ids);
  a.SetNr(40000);
  a.SetFix(63);
  a.SetNOM(70000);
  a.SetNOR(4);
  a.SetITP(9);
  a.SetThickness(0.25);
  a.SetCB(-1.5);
  a.SetCQ(3.0);
  a.setLoads(1, 2.5, 20.0, 2, 3.5, 25.0);
  a.SetCoon(1);
  a.setExtSurfaceId(surface);
  a.setExtensionWord({1, 2, 3, 4});
  // One record for each boundary line, since a differing count makes the reader drop them all.
  a.setEdgeRecords(records(static_cast<int>(lines.size())));
  a.setRecordValid(0);
  a.CountSet(2);
}

// Compares a filed copy with its source field by field. The version word is checked against 128
// and not against the source, because a read area takes the current format whatever it was stored
// as.
void expectSame(const VLT_CStructArea& want, const VLT_CStructArea& got) {
  EXPECT_STREQ(got.GetName().GetString(), want.GetName1().GetString()) << "the name from the label";
  EXPECT_EQ(got.GetNr(), want.GetNr());
  EXPECT_EQ(got.getIBC(), want.getIBC());
  EXPECT_EQ(got.GetNOG(), want.GetNOG());
  EXPECT_EQ(got.GetNOM(), want.GetNOM());
  EXPECT_EQ(got.GetNOR(), want.GetNOR());
  EXPECT_EQ(got.GetITP(), want.GetITP());
  EXPECT_EQ(got.thicknesses(), want.thicknesses());
  EXPECT_EQ(got.GetCB(), want.GetCB());
  EXPECT_EQ(got.GetCQ(), want.GetCQ());
  EXPECT_EQ(got.DeadLc(), want.DeadLc());
  EXPECT_EQ(got.DeadLoad(), want.DeadLoad());
  EXPECT_EQ(got.DeadTemp(), want.DeadTemp());
  EXPECT_EQ(got.LiveLc(), want.LiveLc());
  EXPECT_EQ(got.LiveLoad(), want.LiveLoad());
  EXPECT_EQ(got.LiveTemp(), want.LiveTemp());
  EXPECT_EQ(got.IsCoon(), want.IsCoon());
  EXPECT_EQ(got.hasExtSurface(), want.hasExtSurface());
  EXPECT_EQ(got.extensionWord(), want.extensionWord());
  EXPECT_EQ(got.edgeRecords(), want.edgeRecords());
  EXPECT_EQ(got.recordValid(), want.recordValid());
  // Only the number of boundary ids is compared, as the edges of a copy in another drawing have
  // ids of their own.
  AcArray<AcDbObjectId> a, b;
  want.getEdgeIdArray(a);
  got.getEdgeIdArray(b);
  EXPECT_EQ(a.length(), b.length());
  EXPECT_STREQ(got.contentsConst(), want.contentsConst());
  EXPECT_EQ(got.versionWord(), 128);
}

TEST_F(AreaRecordTest, GoesThroughEveryFilingPath) {
  // The first pass files an area as constructed, the second one with its fields filled and four
  // edges in the working database.
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled);
    vlt::kit::testing::ObjectCase<VLT_CStructArea> c;
    c.make = [filled] {
      auto* a = new VLT_CStructArea();
      if (filled) {
        AcDbDatabase& drawing = *acdbHostApplicationServices()->workingDatabase();
        std::vector<AcDbObjectId> lines;
        for (int i = 0; i < 4; ++i) lines.push_back(vlt::host::testing::addEntity(drawing, new VLT_CStructEdge()));
        // The external surface is a soft pointer, which a wblock does not
        // follow: the records' tests give it.
        fill(*a, lines, AcDbObjectId::kNull);
      }
      return a;
    };
    c.expectEqual = expectSame;
    // The new value differs from the 4 that fill() sets, and expectSame() compares this field, so
    // the change can be noticed.
    c.change = [](VLT_CStructArea& a) { a.SetNOR(11); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

// Imitates an older DXF record by leaving out groups of a current one, then reads the whole record
// for comparison.
TEST_F(AreaRecordTest, OlderDxfCutsAndLeavesWhatItLacks) {
  std::vector<AcDbObjectId> lines{addEdge(1), addEdge(2)};
  VLT_CStructArea source;
  fill(source, lines, addPoint());
  std::vector<DxfItem> listed;
  bool ours = false;
  for (const DxfItem& item : dxfOf(source)) {
    // Each subclass marker sets the flag anew, so groups are dropped only in the area's own
    // section. The text label's section uses some of the same codes and must stay complete.
    if (item.code == 100) ours = item.text == L"VLT_STRUCT_AREA";
    const int c = item.code;
    if (ours && ((c >= 90 && c <= 99) || (c >= 42 && c <= 45) || (c >= 450 && c <= 464))) continue;
    listed.push_back(item);
  }
  VLT_CStructArea back;
  ASSERT_EQ(back.dxfInFields(dxfReading(listed, db).get()), Acad::eOk);
  // Without the wide groups only the 16-bit ones are left: 40000 comes back as -25536, and the
  // 70000 below as 4464.
  EXPECT_EQ(back.GetNr(), static_cast<Adesk::Int16>(40000));
  EXPECT_EQ(back.GetNOM(), static_cast<Adesk::Int16>(70000));
  EXPECT_EQ(back.GetNOR(), 4);
  EXPECT_EQ(back.DeadLc(), 0);
  EXPECT_EQ(back.IsCoon(), 0);
  EXPECT_TRUE(back.edgeRecords().empty());
  EXPECT_EQ(back.GetCount(), 0);
  // These three lie in groups that were not dropped, so they match the source even in the
  // shortened record.
  EXPECT_EQ(back.thicknesses(), source.thicknesses());
  EXPECT_EQ(back.extensionWord(), source.extensionWord());
  EXPECT_TRUE(back.hasExtSurface());
  // The whole record keeps them.
  VLT_CStructArea whole;
  ASSERT_EQ(whole.dxfInFields(dxfReading(dxfOf(source), db).get()), Acad::eOk);
  EXPECT_EQ(whole.DeadLc(), 1);
  EXPECT_EQ(whole.LiveTemp(), 25.0);
  EXPECT_EQ(whole.IsCoon(), 1);
  EXPECT_EQ(whole.GetNOM(), 70000);
  EXPECT_EQ(whole.edgeRecords(), records(2));
  // Read again in place (as undo does), the boundary is not added to.
  ASSERT_EQ(whole.dxfInFields(dxfReading(dxfOf(source), db).get()), Acad::eOk);
  AcArray<AcDbObjectId> edges;
  whole.getEdgeIdArray(edges);
  EXPECT_EQ(edges.length(), 2);
}

TEST_F(AreaRecordTest, DxfByCode) {
  VLT_CStructArea source;
  std::vector<DxfItem> items = dxfOf(source);
  auto at = std::find_if(items.begin(), items.end(), [](const DxfItem& i) { return i.code == 41; });
  ASSERT_NE(at, items.end());
  at = items.insert(at, DxfItem::makeReal(40, 9.0));  // a sixth 40: ignored
  for (DxfItem& item : items) {
    if (item.code == 310) item.bytes = {7, 8};
  }
  // A code the area does not use, placed at the end: the read must pass over it and still succeed.
  items.push_back(DxfItem::makeInteger(1071, 3));
  VLT_CStructArea back;
  // Filled beforehand so that bytes the short chunk does not cover can be seen to survive: {7, 8}
  // over {1, 2, 3, 4} gives {7, 8, 3, 4}.
  back.setExtensionWord({1, 2, 3, 4});
  ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
  EXPECT_EQ(back.thicknesses(), source.thicknesses());
  EXPECT_EQ(back.extensionWord(), (VLT_StructAreaWord{7, 8, 3, 4})) << "two bytes keep the last two";
  std::vector<DxfItem> newer = items;
  for (DxfItem& item : newer) {
    // 200 is above the highest format known, 128, so the area must ask to be kept as a proxy.
    if (item.code == 70) item = DxfItem::makeInteger(70, 200);
  }
  VLT_CStructArea a;
  EXPECT_EQ(a.dxfInFields(dxfReading(newer, db).get()), Acad::eMakeMeProxy);
  std::vector<DxfItem> none;
  for (const DxfItem& item : items) {
    // Stops before the area's marker, leaving a record with the label's part alone, which is a
    // sequence error and not an empty area.
    if (item.code == 100 && item.text == L"VLT_STRUCT_AREA") break;
    none.push_back(item);
  }
  VLT_CStructArea b;
  EXPECT_EQ(b.dxfInFields(dxfReading(none, db).get()), Acad::eBadDxfSequence);
}

// The area's part of a record of `format` after the label's part.
struct Stored {
  // With the defaults this is a current record with an empty boundary and no edge records. Setting
  // the record count apart from the ids is how a test makes the two disagree.
  int format = 128;
  std::vector<AcDbObjectId> ids;
  Adesk::Int32 records = -1;  // the ids' count when negative
  AcDbObjectId surface{};
};

// Writes the items one by one instead of calling the area's own writer, so the test holds the
// stored layout fixed on its own. Every format has the items up to the boundary ids, and the later
// ones depend on the format.
void writeStored(AcDbDwgFiler& out, const Stored& s) {
  const int v = s.format;
  out.writeInt32(v);
  out.writeInt32(2);
  out.writeInt32(17);
  out.writeInt32(64);
  for (Adesk::Int32 i : {3, 5, 6, 8}) out.writeInt32(i);
  // Five thicknesses, then two further reals; the fifth thickness, 0.34, is the one checked after
  // reading.
  for (double d : {0.3, 0.31, 0.32, 0.33, 0.34, 1.0, 2.0}) out.writeDouble(d);
  out.writeInt32(1);
  out.writeDouble(2.5);
  out.writeDouble(20.0);
  out.writeInt32(2);
  out.writeDouble(3.5);
  out.writeDouble(25.0);
  out.writeUInt32(static_cast<Adesk::UInt32>(s.ids.size()));
  for (const AcDbObjectId& id : s.ids) out.writeHardPointerId(id);
  // The surface came with format 3 and the four-byte word with format 2, yet the surface stands
  // first in the record. Format 2 therefore goes straight from the ids to the word.
  if (v > 2) out.writeSoftPointerId(s.surface);
  if (v > 1) {
    std::uint8_t word[4] = {9, 8, 7, 6};
    out.writeBChunk(ads_binary{4, reinterpret_cast<char*>(word)});
  }
  if (v > 3) {
    const Adesk::Int32 m = s.records < 0 ? static_cast<Adesk::Int32>(s.ids.size()) : s.records;
    out.writeInt32(m);
    for (const tagDWG_GAR_BOUN& r : records(std::max(m, 0))) {
      out.writeInt32(r.value);
      for (double d : r.reals) out.writeDouble(d);
    }
    if (v > 103) {
      out.writeBoolean(true);
      out.writeInt32(5);
    }
    if (v >= 127) out.writeInt32(0);
  }
}

std::unique_ptr<BinaryDwgFiler> storedRecord(AcDbDatabase* db, const Stored& s) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  VLT_CStructArea entity;
  entity.setContents(L"S17\\Pwith text");
  // The qualified call writes the label's part alone. A plain call would add the area's current
  // fields ahead of the hand-written ones.
  entity.AcDbMText::dwgOutFields(&out);
  writeStored(out, s);
  // The new filer starts at the beginning of the bytes. It gets the references as well, and the
  // same database, so that the ids in the record can be resolved.
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(AreaRecordTest, EveryStoredFormatReads) {
  const std::vector<AcDbObjectId> ids{addEdge(1), addEdge(2), addEdge(3)};
  const AcDbObjectId surface = addPoint();
  // The formats lie on both sides of each step in the layout: 1 to 4 add one item group each, 104
  // adds two items over 103, and 127 adds the last integer.
  for (int v : {1, 2, 3, 4, 103, 104, 127, 128}) {
    SCOPED_TRACE(v);
    Stored s{v, ids};
    s.surface = surface;
    VLT_CStructArea a;
    ASSERT_EQ(a.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
    EXPECT_EQ(a.versionWord(), 128);
    EXPECT_STREQ(a.GetName().GetString(), L"S17");
    EXPECT_EQ(a.GetNr(), 17);
    EXPECT_EQ(a.GetNOR(), 6);
    EXPECT_EQ(a.thicknesses()[4], 0.34);
    EXPECT_EQ(a.LiveTemp(), 25.0);
    AcArray<AcDbObjectId> back;
    a.getEdgeIdArray(back);
    EXPECT_EQ(back.length(), 3);
    EXPECT_EQ(a.hasExtSurface(), v > 2);
    EXPECT_EQ(a.extensionWord(), v > 1 ? (VLT_StructAreaWord{9, 8, 7, 6}) : (VLT_StructAreaWord{0, 0, 0, 0}));
    EXPECT_EQ(a.edgeRecords().size(), v > 3 ? 3u : 0u);
    // An area read without edge records has the flag at -1, and one whose records were accepted
    // has 0.
    EXPECT_EQ(a.recordValid(), v > 3 ? 0 : -1);
    EXPECT_EQ(a.IsCoon(), v > 103 ? 1 : 0);
    EXPECT_EQ(a.afterCoon(), v > 103 ? 5 : 0);
  }
  VLT_CStructArea newer;
  EXPECT_EQ(newer.dwgInFields(storedRecord(db, Stored{129, ids}).get()), Acad::eMakeMeProxy);
  // The number in the record is 17, so 0 shows that the refusal comes before the area takes over
  // its fields.
  EXPECT_EQ(newer.GetNr(), 0);
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CStructArea(), [](AcDbObject& open, AcDbDwgFiler& out) {
    static_cast<AcDbMText&>(open).AcDbMText::dwgOutFields(&out);
    writeStored(out, Stored{129, {}});
  });
}

TEST_F(AreaRecordTest, EdgeRecordsThatDoNotMatchAreDropped) {
  const std::vector<AcDbObjectId> ids{addEdge(1), addEdge(2), addEdge(3)};
  Stored s{128, ids};
  // Two records for three ids. The boundary itself must survive, the records must go as a whole,
  // and the user is told once.
  s.records = 2;
  VLT_CStructArea a;
  ASSERT_EQ(a.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
  AcArray<AcDbObjectId> back;
  a.getEdgeIdArray(back);
  EXPECT_EQ(back.length(), 3);
  EXPECT_TRUE(a.edgeRecords().empty());
  EXPECT_EQ(a.recordValid(), -1);
  const std::vector<vlt::host::DialogRecord> shown = vlt::host::dialogRecords();
  ASSERT_EQ(shown.size(), 1u) << "once per read";
  EXPECT_EQ(shown[0].text,
            L"Properties of edges in area 17 are corrupted and will be deleted totally.\nPlease redefine them.");
  // Written as none the next time.
  auto again = dwgOf(a);
  VLT_CStructArea b;
  ASSERT_EQ(b.dwgInFields(again.get()), Acad::eOk);
  EXPECT_TRUE(b.edgeRecords().empty());
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
  // Zero records keep the flag and show nothing.
  s.records = 0;
  VLT_CStructArea c;
  ASSERT_EQ(c.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
  EXPECT_EQ(c.recordValid(), -1);
  EXPECT_EQ(vlt::host::dialogRecords().size(), 1u);
}

// Two ids are set, one of them null, and only the real one is there after a round trip through the
// binary record.
TEST_F(AreaRecordTest, ANullBoundaryIdIsDropped) {
  VLT_CStructArea source;
  AcArray<AcDbObjectId> ids;
  ids.append(addEdge(1));
  ids.append(AcDbObjectId::kNull);
  source.setEdgeIdArray(ids);
  VLT_CStructArea back;
  ASSERT_EQ(back.dwgInFields(dwgOf(source).get()), Acad::eOk);
  AcArray<AcDbObjectId> got;
  back.getEdgeIdArray(got);
  EXPECT_EQ(got.length(), 1);
}

TEST_F(AreaRecordTest, MalformedRecordsFailWithoutHarm) {
  const std::vector<AcDbObjectId> ids{addEdge(1), addEdge(2)};
  VLT_CStructArea source;
  fill(source, ids, addPoint());
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Tries the empty record and then every seventh length below the full one, so cuts fall inside
  // items as well as between them. Each must give an error.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    // The references are passed whole, so only the missing bytes can make the read fail.
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CStructArea a;
    EXPECT_NE(a.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  // A negative count and the largest 32-bit one: both must be turned down as counts, without an
  // attempt to read or reserve that many records.
  for (Adesk::Int32 m : {-1, 0x7FFFFFFF}) {
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    VLT_CStructArea entity;
    entity.AcDbMText::dwgOutFields(&out);
    // Format 4 with zero records ends with the record count itself, as the items that follow it
    // start with later formats. That makes the last four bytes the ones to overwrite.
    Stored s{4, {}};
    s.records = 0;
    writeStored(out, s);
    // Replace the record count, the last Int32 written.
    std::vector<std::uint8_t> data = out.data();
    std::memcpy(data.data() + data.size() - 4, &m, 4);
    BinaryDwgFiler in(data, out.references(), AcDb::kFileFiler, db);
    VLT_CStructArea a;
    EXPECT_EQ(a.dwgInFields(&in), Acad::eMakeMeProxy) << m;
  }
}

}  // namespace
}  // namespace vlt::structmodel::test::area_record_test
