// The section polygon's record: every filing path, the fields in order,
// the records of versions 101, 102 and 110, a newer one refused before the
// base part, a differing test value and malformed records in both formats.
#include <cstring>

#include "areaeditor.h"
#include "fixture.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/sectionpolygon.h"

namespace vlt::ck::test {
namespace {

using P = AcGePoint3d;

// Writes section polygons to binary and DXF filers, reads them back and compares them, then feeds
// the reader records it has to refuse. filledPolygon supplies an object with telling values and
// expectPolygonsEqual compares two such objects. Older, newer and false records are written by
// hand in the fixture's record method, field by field in filing order. A change to that order
// therefore has to be made there and in the test of the fresh polygon too, or the reader meets a
// wrong test value at the end.
vlt::Blob partRecord(std::uint32_t size) {
  vlt::Blob b(size);
  // The bytes run 1, 6, 11 up to 251, then wrap to 0. As 5 is odd, the first 256 are all
  // different, so a copy shifted by a few bytes does not compare equal.
  for (std::uint32_t i = 0; i < size; ++i) b.data()[i] = static_cast<std::uint8_t>(i * 5 + 1);
  return b;
}

VLT_CKsectionPolygon* filledPolygon(std::uint32_t recordSize) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 2), AcGePoint2d(2, 3),
                               AcGePoint2d(0, 2)})
    points.append(p);
  // Only the fourth point, (2,3), has a mark, so an arc runs from (4,2) through it to (0,2). Five
  // points give four segments, while the vertex list below has three entries: the two counts need
  // not agree.
  std::vector<double> marks{0, 0, 0, 1, 0};
  VLT_CKsectionPolygon::VertexList vertices(3);
  vertices[0].externalName = L"0100";
  vertices[0].edgeValue = 2.5;
  vertices[0].edgeFlag = Adesk::kTrue;
  // The literal is split because the c that follows is a hexadecimal digit and would join the
  // escape.
  vertices[0].edgeText = "Fl\xe4" "che";  // an ANSI text
  vertices[1].externalName = L"R\x00fc" L"ck";
  vertices[2].edgeText = "  ";
  auto* p = new VLT_CKsectionPolygon(points, vertices, marks, 3, 9, 1);
  p->setBlob(partRecord(recordSize));
  p->setHasReinforcement(true);
  p->setElemType(L"Aussparung");
  p->setSectionMaterial(17);
  return p;
}

// The counts are asserted before the lists are indexed, so a shorter polygon ends the comparison
// instead of being read past its end. Start points have a tolerance; the vertices' fields must
// match exactly.
void expectPolygonsEqual(const VLT_CKsectionPolygon& want, const VLT_CKsectionPolygon& got) {
  const vlt::Blob a = want.getBlob(), b = got.getBlob();
  ASSERT_EQ(a.size(), b.size());
  if (a.size() != 0) {
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size()), 0);
  }
  EXPECT_EQ(got.hasReinforcement(), want.hasReinforcement());
  EXPECT_EQ(got.getSubElemIndex(), want.getSubElemIndex());
  EXPECT_EQ(got.getConstructionStageBirth(), want.getConstructionStageBirth());
  EXPECT_EQ(got.getConstructionStageDeath(), want.getConstructionStageDeath());
  EXPECT_EQ(got.getElemType(), want.getElemType());
  EXPECT_EQ(got.getSectionMaterial(), want.getSectionMaterial());
  ASSERT_EQ(got.getSegmentCount(), want.getSegmentCount());
  for (unsigned i = 0; i < want.getSegmentCount(); ++i) {
    EXPECT_EQ(got.getSegmentAt(i)->getCurveType(), want.getSegmentAt(i)->getCurveType()) << i;
    EXPECT_NEAR(got.getSegmentAt(i)->startPoint().distanceTo(want.getSegmentAt(i)->startPoint()), 0, 1e-9) << i;
  }
  const auto& v = want.getVertices();
  const auto& w = got.getVertices();
  ASSERT_EQ(w.size(), v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(w[i].externalName, v[i].externalName) << i;
    EXPECT_EQ(w[i].edgeValue, v[i].edgeValue) << i;
    EXPECT_EQ(w[i].edgeFlag, v[i].edgeFlag) << i;
    EXPECT_EQ(w[i].edgeText, v[i].edgeText) << i;
  }
}

class SectionPolygonRecord : public SectionTest {
 protected:

  // A record of `version` with two vertices (`vertices` counted) and the
  // test value `test`.
  std::unique_ptr<BinaryDwgFiler> record(int version, int vertices = 2, Adesk::Int32 test = 123456789) {
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(3, 0));
    points.append(AcGePoint2d(0, 3));
    const VLT_CKsectionPolygon plain(points, 0);
    return recordOf(db, [&](BinaryDwgFiler& out) {
      out.writeInt32(version);
      // Called with its class name, so the base class writes its part and not the polygon's own
      // override.
      plain.VLT_SegmentedCurve::dwgOutFields(&out);
      const vlt::Blob b = partRecord(12);
      out.writeUInt32(12);
      out.writeBytes(b.data(), 12);
      out.writeBool(true);
      out.writeInt32(6);
      // The count is the caller's and may be false; the loop below writes two vertices regardless.
      out.writeInt32(vertices);
      for (int i = 0; i < 2; ++i) {
        out.writeString(i == 0 ? L"A" : L"B");
        out.writeDouble(1.5 + i);
        out.writeBoolean(Adesk::kTrue);
        // Edge texts belong to records from version 110 on, the material further down to those
        // from 102 on. A record of 102 thus has the material but no texts.
        if (version >= 110) out.writeString(i == 0 ? L"oben" : L"unten");
      }
      out.writeInt32(3);
      out.writeInt32(4);
      out.writeString(L"Umfahrung");
      if (version >= 102) out.writeUInt32(9);
      out.writeInt32(test);
    });
  }

  // Alive for the whole of each test, because deep cloning a polygon depends on the areas' editor
  // application.
  AreaEditorScope areas;
};

TEST_F(SectionPolygonRecord, GoesThroughEveryFilingPath) {
  for (std::uint32_t size : {0u, 36u, 400u}) {
    SCOPED_TRACE(size);
    vlt::kit::testing::ObjectCase<VLT_CKsectionPolygon> c;
    c.make = [size] { return filledPolygon(size); };
    c.expectEqual = expectPolygonsEqual;
    c.change = [](VLT_CKsectionPolygon& p) { p.setSectionMaterial(3); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(SectionPolygonRecord, AFreshPolygonWritesItsFieldsInOrder) {
  VLT_CKsectionPolygon fresh;
  fresh.addExternalNameOfVertexI(L"N");
  // A record size of 0 is followed by no bytes, and the one vertex by its four fields. Since the
  // whole buffers are compared, a field that moved or changed its width fails here even when
  // writer and reader still agree with each other.
  auto expected = recordOf(fresh.database(), [&](BinaryDwgFiler& out) {
    out.writeInt32(110);
    fresh.VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    out.writeBool(false);
    out.writeInt32(0);
    out.writeInt32(1);
    out.writeString(L"N");
    out.writeDouble(0.0);
    out.writeBoolean(Adesk::kFalse);
    out.writeString(L"");
    out.writeInt32(0);
    out.writeInt32(0);
    out.writeString(L"");
    out.writeUInt32(0);
    out.writeInt32(123456789);
  });
  EXPECT_EQ(dwgOf(fresh)->data(), expected->data());
}

TEST_F(SectionPolygonRecord, OlderVersionsLeaveOutTheMaterialAndTheEdgeTexts) {
  struct Case {
    int version;
    Adesk::UInt32 material;
    const char* firstText;
  };
  // Version 101 has no material, so the 42 set beforehand stays; from 102 on the 9 in the record
  // replaces it. The text oben comes only with 110.
  for (const Case& c : {Case{101, 42, ""}, Case{102, 9, ""}, Case{110, 9, "oben"}}) {
    SCOPED_TRACE(c.version);
    VLT_CKsectionPolygon p;
    p.setSectionMaterial(42);
    // Shows that the read starts a new list: appending would give three vertices.
    p.addExternalNameOfVertexI(L"old");
    asserts.clear();
    ASSERT_EQ(p.dwgInFields(record(c.version).get()), Acad::eOk);
    EXPECT_TRUE(asserts.empty());
    EXPECT_EQ(p.getSectionMaterial(), c.material) << "an older record leaves the material";
    ASSERT_EQ(p.getVertices().size(), 2u) << "the read replaces the vertices";
    EXPECT_EQ(p.getVertices()[0].externalName, CString(L"A"));
    EXPECT_EQ(p.getVertices()[1].edgeValue, 2.5);
    EXPECT_EQ(p.getVertices()[0].edgeText, c.firstText);
    EXPECT_EQ(p.getElemType(), CString(L"Umfahrung"));
    EXPECT_EQ(p.getSubElemIndex(), 6);
    EXPECT_EQ(p.getConstructionStageDeath(), 4);
    EXPECT_TRUE(p.hasReinforcement());
    EXPECT_EQ(p.getSegmentCount(), 3u);
  }
}

TEST_F(SectionPolygonRecord, ANewerVersionIsRefusedBeforeTheBasePartAndAnotherTestValueToo) {
  VLT_CKsectionPolygon p;
  // 111 is one above the version the polygon writes. The refusal has to come before the base part
  // is read, which would bring three segments; eMakeMeProxy makes the database keep the data as a
  // proxy.
  auto newer = record(111);
  EXPECT_EQ(p.dwgInFields(newer.get()), Acad::eMakeMeProxy);
  EXPECT_EQ(p.getSegmentCount(), 0u) << "nothing after the version is read";
  asserts.clear();
  VLT_CKsectionPolygon q;
  // Everything before the test value is well formed, so only the 987 can cause the refusal.
  EXPECT_EQ(q.dwgInFields(record(110, 2, 987).get()), Acad::eMakeMeProxy);
  EXPECT_FALSE(asserts.empty()) << "the differing test value is reported";
}

TEST_F(SectionPolygonRecord, ANewerRecordStaysAProxyWrittenBackUnchanged) {
  vlt::kit::testing::expectNewerRecordStaysAProxy(filledPolygon(36), [](AcDbObject& o, AcDbDwgFiler& out) {
    auto& p = static_cast<VLT_CKsectionPolygon&>(o);
    out.writeInt32(111);
    p.VLT_SegmentedCurve::dwgOutFields(&out);
    out.writeUInt32(0);
    out.writeInt32(42);
  });
}

TEST_F(SectionPolygonRecord, TheListingNamesItsFields) {
  std::unique_ptr<VLT_CKsectionPolygon> p(filledPolygon(36));
  std::wstring lines;
  for (const auto& f : vlt::kit::recordOf<VLT_CKsectionPolygon>().list(*p)) lines += f.name + L": " + f.value + L"\n";
  for (const wchar_t* wanted : {L"record: 36 bytes", L"has reinforcement: 1", L"sub-element index: 1",
                                L"vertices: 3 items", L"construction stage of birth: 3",
                                L"construction stage of death: 9", L"element type: Aussparung",
                                L"section material: 17"}) {
    EXPECT_NE(lines.find(wanted), std::wstring::npos) << vlt::host::wideToUtf8(wanted) << "\n"
                                                      << vlt::host::wideToUtf8(lines);
  }
}

TEST_F(SectionPolygonRecord, MalformedRecordsFail) {
  // A negative count and the largest 32-bit one, each followed by just two vertices. The count
  // comes from the record and must not be taken on trust.
  for (int count : {-1, 0x7FFFFFFF}) {
    VLT_CKsectionPolygon p;
    EXPECT_NE(p.dwgInFields(record(110, count).get()), Acad::eOk) << count;
  }
  auto whole = record(110);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Cuts 60 bytes from the end, then 57, and so on down to 3, which makes 20 records. Even the
  // last, with nearly everything in place, has to fail.
  for (std::size_t cut = bytes.size() - 60; cut < bytes.size(); cut += 3) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CKsectionPolygon p;
    EXPECT_NE(p.dwgInFields(&in), Acad::eOk) << cut;
  }
}

TEST_F(SectionPolygonRecord, MalformedDxfRecordsFail) {
  std::unique_ptr<VLT_CKsectionPolygon> source(filledPolygon(36));
  const std::vector<DxfItem> items = dxfOf(*source);
  {
    VLT_CKsectionPolygon p;
    // The unchanged items must read well first, or the failures below would say nothing about the
    // changes made.
    EXPECT_EQ(p.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    expectPolygonsEqual(*source, p);
  }
  // The polygon has three vertices, so 4 asks for just one more than the items hold.
  for (std::int64_t count : {-1, 4, 1000000}) {
    std::vector<DxfItem> changed = items;
    for (DxfItem& item : changed)
      if (item.code == 93) item.integer = count;
    VLT_CKsectionPolygon p;
    EXPECT_NE(p.dxfInFields(dxfReading(changed, db).get()), Acad::eOk) << count;
  }
  for (std::size_t keep = items.size() - 8; keep < items.size(); ++keep) {
    const std::vector<DxfItem> cut(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(keep));
    VLT_CKsectionPolygon p;
    EXPECT_NE(p.dxfInFields(dxfReading(cut, db).get()), Acad::eOk) << keep;
  }
}

}  // namespace
}  // namespace vlt::ck::test
