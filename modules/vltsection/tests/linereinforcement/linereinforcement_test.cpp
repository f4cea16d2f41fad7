// The line reinforcement's record: every filing path, the fields in order,
// the older layout, the versions around the current one, a wrong layout
// marker and records that are malformed or end early.
#include <cstring>

#include "fixture.h"
#include "lineelementcheck.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/linereinforcement.h"
#include "vltsection/sectionpolygon.h"

namespace vlt::ck::test {
namespace {

// Byte i holds i * 7 cut to eight bits, so byte 36 is 252 and byte 37 is 259 - 256 = 3. As 7 is
// odd, the pattern repeats only after 256 bytes, and a record read back shifted by a few bytes
// compares unequal. Size 0 gives an empty blob.
vlt::Blob layerRecord(std::uint32_t size) {
  vlt::Blob b(size);
  for (std::uint32_t i = 0; i < size; ++i) b.data()[i] = static_cast<std::uint8_t>(i * 7);
  return b;
}

// The caller owns the new layer. The numbers 3, 5 and 11 are the stage of birth, the stage of
// death and the sub-element index; they differ so that swapped fields show. The generated flag is
// set because a fresh layer writes false.
VLT_CKlineReinforcement* filledLayer(std::uint32_t recordSize) {
  vlt::Blob record = layerRecord(recordSize);
  auto* l = new VLT_CKlineReinforcement(record, AcGePoint3d(1, 2, 0), AcGePoint3d(7, 2, 0), 3, 5, 11);
  l->setExternalNameOfVertexI(0, L"S1");
  l->setExternalNameOfVertexI(1, L"E1");
  l->setIsItGeneratedReinforcement(true);
  return l;
}

// An ASSERT inside the line element check returns from that helper alone, so the flag is compared
// even after a size mismatch. The section polygon is left out here and has its own test with
// mapped ids.
void expectLayersEqual(const VLT_CKlineReinforcement& want, const VLT_CKlineReinforcement& got) {
  expectLineElementsEqual(want, got);
  EXPECT_EQ(got.getIsItGeneratedReinforcement(), want.getIsItGeneratedReinforcement());
}

// Builds records by hand, independent of the class's own writer, so a test can choose the layout
// marker, the version or a name count that does not fit the data. The tail decides everything
// after the generated flag.
class LineReinforcementRecord : public SectionTest {
 protected:
  // A record up to the generated flag, then `tail`.
  template <class Tail>
  std::unique_ptr<BinaryDwgFiler> record(Tail&& tail, int names = 2) {
    // Supplies just the segmented curve's part; the fields after it are written one by one below.
    const VLT_CKlineReinforcement plain(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), 0);
    return recordOf(db, [&](BinaryDwgFiler& out) {
      plain.VLT_SegmentedCurve::dwgOutFields(&out);
      // The length goes ahead of the bytes and has to match them, or the reader takes the
      // following fields from the wrong place.
      out.writeUInt32(72);
      const vlt::Blob b = layerRecord(72);
      out.writeBytes(b.data(), 72);
      // Sub-element index 4, then the two construction stages 1 and 2.
      out.writeInt32(4);
      out.writeInt32(1);
      out.writeInt32(2);
      out.writeInt32(names);
      // At most two names are written whatever the count claims: 2 writes A and B, while -1 writes
      // none and 0x7FFFFFFF writes two.
      for (int i = 0; i < std::max(names, 0) && i < 2; ++i) out.writeString(i == 0 ? L"A" : L"B");
      out.writeBool(true);
      tail(out);
    });
  }
  // The tail of the current layout: marker 123456788, the version and a null section polygon. The
  // version is captured by value because the returned function runs after this call has ended.
  static auto newer(int version) {
    return [version](BinaryDwgFiler& out) {
      out.writeInt32(123456788);
      out.writeInt32(version);
      out.writeSoftPointerId(AcDbObjectId::kNull);
    };
  }
  // Gives the id of a section polygon in the test database, for checks that a reference is kept,
  // filed or replaced.
  AcDbObjectId polygon() { return add(new VLT_CKsectionPolygon()); }
};

// Runs the filing paths with an empty record, one of 72 bytes and one of 400 bytes.
TEST_F(LineReinforcementRecord, GoesThroughEveryFilingPath) {
  for (std::uint32_t size : {0u, 72u, 400u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKlineReinforcement> c;
    c.make = [size] { return filledLayer(size); };
    c.expectEqual = expectLayersEqual;
    // filledLayer sets the flag to true, so clearing it is a change that expectLayersEqual can
    // see.
    c.change = [](VLT_CKlineReinforcement& l) { l.setIsItGeneratedReinforcement(false); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(LineReinforcementRecord, KeepsTheGeneratedFlagAndTheSectionPolygonInBothFormats) {
  const AcDbObjectId p = polygon();
  const AcDbObjectId id = add(filledLayer(72));
  // The polygon is set once the layer is in the database, so both ends of the reference have ids
  // that can be looked up in the reopened drawing.
  open<VLT_CKlineReinforcement>(id, AcDb::kForWrite)->setIdSectionPolygon(p);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto l = open<VLT_CKlineReinforcement>(idIn(*back, id));
    EXPECT_TRUE(l->getIsItGeneratedReinforcement());
    // The reopened drawing is another database with ids of its own, so the old polygon id is
    // mapped with idIn before it is compared.
    EXPECT_EQ(l->getIdSectionPolygon(), idIn(*back, p));
  }
}

// Compares raw bytes, so a field added, dropped or moved in the writer fails here even when reader
// and writer still agree with each other. The tail is the false flag, marker 123456788, version
// 110 and a null polygon.
TEST_F(LineReinforcementRecord, AFreshLayerWritesItsFieldsInOrder) {
  VLT_CKlineReinforcement fresh;
  auto expected = recordOf(fresh.database(), [&](BinaryDwgFiler& out) {
    writeNewFrame(fresh, out);
    out.writeBool(false);
    out.writeInt32(123456788);
    out.writeInt32(110);
    out.writeSoftPointerId(AcDbObjectId::kNull);
  });
  EXPECT_EQ(dwgOf(fresh)->data(), expected->data());
}

TEST_F(LineReinforcementRecord, TheListingNamesItsFields) {
  std::unique_ptr<VLT_CKlineReinforcement> l(filledLayer(72));
  std::wstring lines;
  // Joins the listing into one text of "name: value" lines; a wanted text may then be a name with
  // its value or a name alone, as with the flag and the polygon.
  for (const auto& f : vlt::kit::recordOf<VLT_CKlineReinforcement>().list(*l)) lines += f.name + L": " + f.value + L"\n";
  for (const wchar_t* wanted : {L"sub-element index: 11", L"construction stage of birth: 3",
                                L"construction stage of death: 5", L"generated: ", L"section polygon: ",
                                L"record: 72 bytes", L"vertex names: 2 items"}) {
    EXPECT_NE(lines.find(wanted), std::wstring::npos) << vlt::host::wideToUtf8(wanted) << "\n"
                                                      << vlt::host::wideToUtf8(lines);
  }
}

// Marker 123456789 stands directly after the flag and ends the older layout, with no version and
// no polygon behind it. The polygon set before the read must therefore survive it.
TEST_F(LineReinforcementRecord, AnOlderLayoutEndsAfterTheFlagAndKeepsTheSectionPolygon) {
  const AcDbObjectId p = polygon();
  VLT_CKlineReinforcement l;
  l.setIdSectionPolygon(p);
  // Drops reports from the setup, so that the check below sees those of the read alone.
  asserts.clear();
  ASSERT_EQ(l.dwgInFields(record([](BinaryDwgFiler& out) { out.writeInt32(123456789); }).get()), Acad::eOk);
  EXPECT_TRUE(asserts.empty());
  EXPECT_EQ(l.getIdSectionPolygon(), p);
  EXPECT_TRUE(l.getIsItGeneratedReinforcement());
  EXPECT_EQ(l.getSubElemIndex(), 4);
  EXPECT_EQ(l.getExternalNameCount(), 2u);
  EXPECT_EQ(l.getBlob().size(), 72u);
}

// The reported condition is "ver > 103": 104 meets it and reads silently, 103 misses it and is
// reported once but still read. Version 111 is refused without a report, and marker 5 is refused
// with one.
TEST_F(LineReinforcementRecord, VersionsUpTo103AreReportedAndReadANewerOneOrAnotherMarkerIsRefused) {
  struct Case {
    std::function<void(BinaryDwgFiler&)> tail;
    Acad::ErrorStatus status;
    std::size_t oldReports;
    bool reported;
  };
  const Case cases[] = {
      {newer(110), Acad::eOk, 0, false},
      {newer(104), Acad::eOk, 0, false},
      {newer(103), Acad::eOk, 1, true},
      {newer(111), Acad::eMakeMeProxy, 0, false},
      {[](BinaryDwgFiler& out) { out.writeInt32(5); }, Acad::eMakeMeProxy, 0, true},
  };
  for (const Case& c : cases) {
    VLT_CKlineReinforcement l;
    // A real polygon is set first, so a null id afterwards shows that the record's null reference
    // was read.
    l.setIdSectionPolygon(polygon());
    asserts.clear();
    EXPECT_EQ(l.dwgInFields(record(c.tail).get()), c.status);
    EXPECT_EQ(asserts.count("ver > 103"), c.oldReports);
    EXPECT_EQ(!asserts.empty(), c.reported);
    if (c.status == Acad::eOk) {
      EXPECT_TRUE(l.getIdSectionPolygon().isNull()) << "read from the record";
    }
  }
}

// The writer produces a version 111 record whose extra value 42 follows the fields known to
// version 110. It must come back unchanged although the class cannot read it.
TEST_F(LineReinforcementRecord, ANewerRecordStaysAProxyWrittenBackUnchanged) {
  vlt::kit::testing::expectNewerRecordStaysAProxy(filledLayer(72), [](AcDbObject& o, AcDbDwgFiler& out) {
    auto& l = static_cast<VLT_CKlineReinforcement&>(o);
    l.VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    for (int i = 0; i < 3; ++i) out.writeInt32(0);
    out.writeInt32(0);
    out.writeBool(false);
    out.writeInt32(123456788);
    out.writeInt32(111);
    out.writeSoftPointerId(AcDbObjectId::kNull);
    out.writeInt32(42);
  });
}

// Covers name counts that cannot be right and data that stops inside the record's last 40 bytes.
TEST_F(LineReinforcementRecord, MalformedRecordsFail) {
  for (int names : {-1, 0x7FFFFFFF}) {
    VLT_CKlineReinforcement l;
    EXPECT_NE(l.dwgInFields(record(newer(110), names).get()), Acad::eOk) << names;
  }
  auto whole = record(newer(110));
  const std::vector<std::uint8_t> bytes = whole->data();
  // Steps of 3 from 40 missing bytes give 14 cuts, the last one byte short of the whole. The 72
  // record bytes alone keep the subtraction from going below zero.
  for (std::size_t cut = bytes.size() - 40; cut < bytes.size(); cut += 3) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    // The references are passed whole, so the shortened bytes are the one thing wrong with the
    // input.
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CKlineReinforcement l;
    EXPECT_NE(l.dwgInFields(&in), Acad::eOk) << cut;
  }
}

TEST_F(LineReinforcementRecord, MalformedDxfRecordsFail) {
  std::unique_ptr<VLT_CKlineReinforcement> source(filledLayer(72));
  const std::vector<DxfItem> items = dxfOf(*source);
  {
    // The unchanged items must read first; otherwise the failures below could come from the items
    // themselves and prove nothing about the changes.
    VLT_CKlineReinforcement l;
    EXPECT_EQ(l.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    expectLayersEqual(*source, l);
  }
  // Group 94 carries the vertex name count, 2 in the source. The replacements are a negative
  // count, one too many and one far beyond the data.
  for (std::int64_t count : {-1, 3, 1000000}) {
    std::vector<DxfItem> changed = items;
    for (DxfItem& item : changed)
      if (item.code == 94) item.integer = count;
    VLT_CKlineReinforcement l;
    EXPECT_NE(l.dxfInFields(dxfReading(changed, db).get()), Acad::eOk) << count;
  }
  // Leaves out the last six items down to the last one, so even a single missing item at the end
  // has to fail the read.
  for (std::size_t keep = items.size() - 6; keep < items.size(); ++keep) {
    const std::vector<DxfItem> cut(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(keep));
    VLT_CKlineReinforcement l;
    EXPECT_NE(l.dxfInFields(dxfReading(cut, db).get()), Acad::eOk) << keep;
  }
}

}  // namespace
}  // namespace vlt::ck::test
