// The structural hole: defaults, the extensions, the listing and its
// record (every filing path, versions 1 and 128, 129 refused, DXF by code,
// the parent record's chunk rule, malformed records).
#include "fakes.h"
#include "fixture.h"

#include "acad/commandline.h"
#include "core/settings.h"
#include "db/dbapserv.h"
#include "db/dbaudit.h"
#include "db/dbextents.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructmodel/structhole.h"

namespace vlt::structmodel::test::hole_test {
namespace {

// The edges a hole refers to are made here as entities of the drawing, because both the listing
// and the record work with object ids.
class HoleTest : public StructTest {
 protected:
  // Numbers run upward from first, so lines(3, 4) makes edges 4, 5 and 6, returned in that order.
  std::vector<AcDbObjectId> lines(int n, long first = 1) {
    std::vector<AcDbObjectId> out;
    for (int i = 0; i < n; ++i) out.push_back(addEdge(first + i));
    return out;
  }
  static AcArray<AcDbObjectId> arrayOf(const std::vector<AcDbObjectId>& ids) {
    AcArray<AcDbObjectId> out;
    for (const AcDbObjectId& id : ids) out.append(id);
    return out;
  }
};

TEST_F(HoleTest, ANewHole) {
  VLT_CStructHole h;
  EXPECT_STREQ(h.contentsConst(), L"Opening");
  EXPECT_EQ(h.outerBoundary(), 0);
  EXPECT_EQ(h.width(), 0.0);
  EXPECT_EQ(h.attachment(), AcDbMText::kMiddleCenter);
  EXPECT_EQ(h.versionWord(), 128);
  EXPECT_EQ(h.GetParentEntityNr(), 0);
  // The setting is cleared before the text is compared, so "Aussparung" must have been taken when
  // the hole was constructed and not when it is asked for.
  vlt::host::setSetting("LANG", "de");
  VLT_CStructHole german;
  vlt::host::setSetting("LANG", std::nullopt);
  EXPECT_STREQ(german.contentsConst(), L"Aussparung");
  struct Named : VLT_CStructHoleRx {
    CString defaultName(const VLT_CStructHole*) override { return L"O-1"; }
  } named;
  // The class is given the address of a local, so it has to be cleared before named goes out of
  // scope. Clearing it before the comparison also shows that the hole keeps the name itself.
  VLT_CStructHole::setProtExt(&named);
  VLT_CStructHole byEditor;
  VLT_CStructHole::setProtExt(nullptr);
  EXPECT_STREQ(byEditor.contentsConst(), L"O-1");
}

TEST_F(HoleTest, WithoutAndWithTheEditorsExtension) {
  const AcDbObjectId id = add(new VLT_CStructHole());
  AcDbAuditInfo info;
  AcDbVoidPtrArray set;
  AcDbExtents extents;
  // Erase is not tried here: without an extension it succeeds, and the later steps still need the
  // hole.
  EXPECT_EQ(open<VLT_CStructHole>(id, AcDb::kForWrite)->audit(&info), Acad::eOk) << "no failure without one";
  EXPECT_EQ(open<VLT_CStructHole>(id)->explode(set), Acad::eNotApplicable);
  EXPECT_EQ(open<VLT_CStructHole>(id, AcDb::kForWrite)->getGeomExtents(extents), Acad::eNotApplicable);
  VLT_CRightClickRx::rxInit();
  RightClick extension;
  // This status differs from the eOk and eNotApplicable seen above, so meeting it below proves
  // that it came from the extension.
  extension.answer = Acad::eInvalidInput;
  VLT_CStructHole::desc()->addX(VLT_CRightClickRx::desc(), &extension);
  EXPECT_EQ(open<VLT_CStructHole>(id, AcDb::kForWrite)->audit(&info), Acad::eInvalidInput) << "its status";
  EXPECT_EQ(open<VLT_CStructHole>(id)->explode(set), Acad::eInvalidInput);
  EXPECT_EQ(open<VLT_CStructHole>(id, AcDb::kForWrite)->getGeomExtents(extents), Acad::eInvalidInput);
  // The failing status stops the erase. The hole stays in the drawing, which is why the last line
  // can open it again and erase it.
  EXPECT_EQ(open<VLT_CStructHole>(id, AcDb::kForWrite)->erase(), Acad::eInvalidInput);
  // The descriptor was handed the address of a local, so the extension is taken off while it still
  // exists.
  VLT_CStructHole::desc()->delX(VLT_CRightClickRx::desc());
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"audit", "explode", "extents", "erase"}));
  EXPECT_EQ(open<VLT_CStructHole>(id, AcDb::kForWrite)->erase(), Acad::eOk);
}

// Edges 4, 5 and 6 are listed after 5 was erased, and the erased one appears as -5. Each number is
// padded to five columns; the first shares the row with the label and the others start a new one.
TEST_F(HoleTest, TheListingWithAnErasedLine) {
  std::vector<AcDbObjectId> ids = lines(3, 4);
  ASSERT_EQ(open<VLT_CStructEdge>(ids[1], AcDb::kForWrite)->erase(), Acad::eOk);
  AcArray<AcDbObjectId> a = arrayOf(ids);
  VLT_CStructHole h(a);
  EXPECT_EQ(h.infoLines(), (std::vector<std::wstring>{L"", L"Opening", L"      Edges       4    ", L"-5   6    "}));
}

// One number stands beside the label, then rows of 15 follow: 2 to 16 and 17 to 31. The 31st
// number fills its row exactly, which leaves an empty row at the end.
TEST_F(HoleTest, ManyLinesWrapAsTheAreasDo) {
  AcArray<AcDbObjectId> ids = arrayOf(lines(31));
  VLT_CStructHole h(ids);
  const std::vector<std::wstring> out = h.infoLines();
  ASSERT_EQ(out.size(), 2u + 4u);
  EXPECT_EQ(out[2], L"      Edges       1    ");
  EXPECT_EQ(out[3].size(), 15u * 5u);
  EXPECT_EQ(out[4].substr(0, 5), L"17   ");
  EXPECT_EQ(out[5], L"");
}

void fill(VLT_CStructHole& h, const std::vector<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> a;
  for (const AcDbObjectId& id : ids) a.append(id);
  h.setEdgeIdArray(a);
  h.SetParentEntityNr(42);
  h.CountSet(3);
}

TEST_F(HoleTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CStructHole> c;
  c.make = [] {
    // The working database is asked for at each call, so the edges land in the drawing that is
    // current when the harness makes the object.
    AcDbDatabase& drawing = *acdbHostApplicationServices()->workingDatabase();
    auto* h = new VLT_CStructHole();
    fill(*h, {vlt::host::testing::addEntity(drawing, new VLT_CStructEdge()),
              vlt::host::testing::addEntity(drawing, new VLT_CStructEdge())});
    return h;
  };
  c.expectEqual = [](const VLT_CStructHole& want, const VLT_CStructHole& got) {
    EXPECT_EQ(got.GetParentEntityNr(), want.GetParentEntityNr());
    // Only the number of edges is compared, because copying into another drawing can give the
    // copies other ids.
    AcArray<AcDbObjectId> a, b;
    want.getEdgeIdArray(a);
    got.getEdgeIdArray(b);
    EXPECT_EQ(a.length(), b.length());
    EXPECT_EQ(got.versionWord(), 128);
  };
  c.change = [](VLT_CStructHole& h) { h.SetParentEntityNr(7); };
  vlt::kit::testing::expectRoundTrips(c);
}

// The hole's part of a record of `version` after the entity's part.
void writeStored(AcDbDwgFiler& out, int version, const std::vector<AcDbObjectId>& ids) {
  // The order of these writes is the format, since a binary record names no fields: version,
  // count, number of edges, the ids and, above version 1, the parent number as a four-byte chunk.
  out.writeInt32(version);
  out.writeInt32(5);
  out.writeUInt32(static_cast<Adesk::UInt32>(ids.size()));
  for (const AcDbObjectId& id : ids) out.writeHardPointerId(id);
  if (version > 1) {
    Adesk::Int32 parent = 9;
    out.writeBChunk(ads_binary{4, reinterpret_cast<char*>(&parent)});
  }
}

std::unique_ptr<BinaryDwgFiler> stored(AcDbDatabase* db, int version, const std::vector<AcDbObjectId>& ids) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  VLT_CStructHole entity;
  // The qualified call files the entity's part alone. A virtual call would add the hole's own
  // current record in front of the one written by hand.
  entity.AcDbEntity::dwgOutFields(&out);
  writeStored(out, version, ids);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(HoleTest, StoredVersions) {
  const std::vector<AcDbObjectId> ids = lines(2);
  for (int v : {1, 128}) {
    SCOPED_TRACE(v);
    VLT_CStructHole h;
    ASSERT_EQ(h.dwgInFields(stored(db, v, ids).get()), Acad::eOk);
    // Version 1 ends after the ids, so the parent number stays at its default 0; version 128
    // brings the 9 from the chunk.
    EXPECT_EQ(h.GetParentEntityNr(), v == 1 ? 0 : 9);
    EXPECT_EQ(h.GetCount(), 5);
    AcArray<AcDbObjectId> back;
    h.getEdgeIdArray(back);
    EXPECT_EQ(back.length(), 2);
    EXPECT_EQ(h.versionWord(), 128);
    EXPECT_STREQ(h.contentsConst(), L"Opening") << "no text is filed";
  }
  VLT_CStructHole newer;
  EXPECT_EQ(newer.dwgInFields(stored(db, 129, ids).get()), Acad::eMakeMeProxy);
  // The record holds a count of 5, so 0 shows that reading stopped at the version word.
  EXPECT_EQ(newer.GetCount(), 0);
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CStructHole(), [](AcDbObject& open, AcDbDwgFiler& out) {
    static_cast<AcDbEntity&>(open).AcDbEntity::dwgOutFields(&out);
    writeStored(out, 129, {});
  });
}

TEST_F(HoleTest, DxfByCode) {
  const std::vector<AcDbObjectId> ids = lines(2);
  VLT_CStructHole source;
  fill(source, ids);
  std::vector<DxfItem> items = dxfOf(source);
  items.push_back(DxfItem::makeInteger(95, 3));  // unknown: skipped
  struct Case {
    std::vector<std::uint8_t> chunk;
    int parent;
  };
  // One byte is too short for the number, so the 42 set beforehand stays. Of eight bytes the first
  // four, 7 0 0 0, give 7 and the rest are ignored.
  const Case cases[] = {{{1}, 42}, {{7, 0, 0, 0, 1, 2, 3, 4}, 7}};
  for (const Case& c : cases) {
    std::vector<DxfItem> changed = items;
    for (DxfItem& item : changed) {
      if (item.code == 310) item.bytes = c.chunk;
    }
    VLT_CStructHole back;
    back.SetParentEntityNr(42);
    ASSERT_EQ(back.dxfInFields(dxfReading(changed, db).get()), Acad::eOk);
    EXPECT_EQ(back.GetParentEntityNr(), c.parent) << c.chunk.size();
    AcArray<AcDbObjectId> got;
    back.getEdgeIdArray(got);
    EXPECT_EQ(got.length(), 2);
  }
  std::vector<DxfItem> newer = items;
  for (DxfItem& item : newer) {
    if (item.code == 70) item = DxfItem::makeInteger(70, 129);
  }
  VLT_CStructHole a;
  EXPECT_EQ(a.dxfInFields(dxfReading(newer, db).get()), Acad::eMakeMeProxy);
  // The items end just before the hole's subclass marker, so the reader finds no part of its own.
  std::vector<DxfItem> none;
  for (const DxfItem& item : items) {
    if (item.code == 100 && item.text == L"VLT_STRUCT_HOLE") break;
    none.push_back(item);
  }
  VLT_CStructHole b;
  EXPECT_EQ(b.dxfInFields(dxfReading(none, db).get()), Acad::eBadDxfSequence);
}

TEST_F(HoleTest, MalformedRecordsFailWithoutHarm) {
  VLT_CStructHole source;
  fill(source, lines(3));
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Each length from 0 to one byte short of the whole is tried, so a cut falls inside every field
  // as well as between fields. The references stay complete, and the failure comes from the
  // missing bytes alone.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CStructHole h;
    EXPECT_NE(h.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace vlt::structmodel::test::hole_test
