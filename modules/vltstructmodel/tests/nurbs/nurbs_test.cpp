// The NURBS structural line: its curve queries, that it draws nothing, and
// its record (every filing path, version 127 with the notice, 129 refused,
// 52 without the subclass, the strict version group, malformed records).
#include "fixture.h"

#include "core/dialogs.h"
#include "db/gedwgio.h"
#include "display/display.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructmodel/nurbsstructuraledge.h"

namespace vlt::structmodel::test::nurbs_test {
namespace {

class NurbsTest : public StructTest {};

// The fitted curve starts at the origin and ends at (10, 0, 1), the ends the queries are compared
// with. Every call fits the same points, so two results can be compared as equal curves.
AcGeNurbCurve3d arc() {
  AcGePoint3dArray fit;
  fit.append(AcGePoint3d(0, 0, 0));
  fit.append(AcGePoint3d(5, 3, 0));
  fit.append(AcGePoint3d(10, 0, 1));
  return AcGeNurbCurve3d(fit);
}

// The queries are chained so that each checks its inverse: a parameter gives a point, the point
// gives back the parameter and a distance, and the distance gives back the point.
TEST_F(NurbsTest, CurveQueries) {
  const AcGeNurbCurve3d curve = arc();
  VLT_CNurbsStructuralEdge e(curve);
  double start = 0, end = 0;
  ASSERT_EQ(e.getStartParam(start), Acad::eOk);
  ASSERT_EQ(e.getEndParam(end), Acad::eOk);
  AcGePoint3d p0, p1;
  ASSERT_EQ(e.getStartPoint(p0), Acad::eOk);
  ASSERT_EQ(e.getEndPoint(p1), Acad::eOk);
  EXPECT_TRUE(p0.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(p1.isEqualTo(AcGePoint3d(10, 0, 1)));
  // This is the middle of the parameter range, which need not be half the length. The distance is
  // therefore compared with the curve's own length from start to mid.
  const double mid = (start + end) / 2;
  AcGePoint3d at;
  ASSERT_EQ(e.getPointAtParam(mid, at), Acad::eOk);
  EXPECT_TRUE(at.isEqualTo(curve.evalPoint(mid)));
  double param = 0;
  ASSERT_EQ(e.getParamAtPoint(at, param), Acad::eOk);
  EXPECT_NEAR(param, mid, 1e-6);
  double dist = 0;
  ASSERT_EQ(e.getDistAtPoint(at, dist), Acad::eOk);
  EXPECT_NEAR(dist, curve.length(start, mid), 1e-6);
  AcGePoint3d back;
  ASSERT_EQ(e.getPointAtDist(dist, back), Acad::eOk);
  EXPECT_TRUE(back.isEqualTo(at, AcGeTol()));
  AcGeVector3d d;
  ASSERT_EQ(e.getFirstDeriv(at, d), Acad::eOk);
  EXPECT_FALSE(d.isZeroLength());
  // Off the curve: 3.
  const AcGePoint3d off(5, -20, 0);
  EXPECT_EQ(e.getParamAtPoint(off, param), Acad::eInvalidInput);
  EXPECT_EQ(e.getDistAtPoint(off, dist), Acad::eInvalidInput);
  EXPECT_EQ(e.getFirstDeriv(off, d), Acad::eInvalidInput);
  // The point is set to a value that is not on the curve, so an output written in spite of the
  // refusal would show. Extending the curve is what is refused here; the call below passes false.
  AcGePoint3d closest(1, 1, 1);
  EXPECT_EQ(e.getClosestPointTo(off, closest, true), Acad::eNotImplementedYet);
  EXPECT_TRUE(closest.isEqualTo(AcGePoint3d(1, 1, 1))) << "left as it was";
  // The given point is (11, 0, 1), beyond the end of the curve. Without extension the nearest
  // point is the end itself, (10, 0, 1).
  ASSERT_EQ(e.getClosestPointTo(p1 + AcGeVector3d(1, 0, 0), closest, false), Acad::eOk);
  EXPECT_TRUE(closest.isEqualTo(p1, AcGeTol()));
}

// Copy construction and assignment are separate paths, so each result is compared with the source
// curve.
TEST_F(NurbsTest, CopiesTakeTheCurveOnly) {
  VLT_CNurbsStructuralEdge a(arc());
  a.setColorIndex(4);
  VLT_CNurbsStructuralEdge b(a);
  EXPECT_TRUE(b.curve().isEqualTo(a.curve()));
  VLT_CNurbsStructuralEdge c;
  c = a;
  EXPECT_TRUE(c.curve().isEqualTo(a.curve()));
}

TEST_F(NurbsTest, ItDrawsNothing) {
  add(new VLT_CNurbsStructuralEdge(arc()));
  vlt::display::Display display(db);
  // Drawing nothing counts as success: the block draws with eOk although the scene receives no
  // primitive.
  EXPECT_EQ(display.drawBlock(db->modelSpaceId()), Acad::eOk);
  EXPECT_TRUE(display.scene().primitives().empty());
}

TEST_F(NurbsTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CNurbsStructuralEdge> c;
  c.make = [] { return new VLT_CNurbsStructuralEdge(arc()); };
  c.expectEqual = [](const VLT_CNurbsStructuralEdge& want, const VLT_CNurbsStructuralEdge& got) {
    EXPECT_TRUE(got.curve().isEqualTo(want.curve()));
  };
  // The new curve runs through two points instead of three, so it cannot equal the one from make
  // and a change that is lost or not undone shows.
  c.change = [](VLT_CNurbsStructuralEdge& e) {
    AcGePoint3dArray fit;
    fit.append(AcGePoint3d(0, 0, 0));
    fit.append(AcGePoint3d(1, 1, 0));
    e.setCurve(AcGeNurbCurve3d(fit));
  };
  vlt::kit::testing::expectRoundTrips(c);
}

std::unique_ptr<BinaryDwgFiler> stored(AcDbDatabase* db, int version) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  VLT_CNurbsStructuralEdge entity;
  entity.AcDbEntity::dwgOutFields(&out);
  // The version word is the only thing that varies here; the curve follows in the same form for
  // 127 and 129. What differs between the two reads is thus decided by the version alone.
  out.writeInt32(version);
  AcGeDwgIO::outFields(&out, arc());
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(NurbsTest, StoredVersions) {
  vlt::host::setDialogEcho(false);
  // Earlier dialog records are dropped so that the notice found below can only come from this
  // read.
  vlt::host::resetDialogs();
  VLT_CNurbsStructuralEdge older;
  ASSERT_EQ(older.dwgInFields(stored(db, 127).get()), Acad::eOk);
  EXPECT_TRUE(older.curve().isEqualTo(arc()));
  // The older record gets the notice that saving leaves it behind.
  const auto told = vlt::host::dialogRecords();
  EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const auto& record) {
    return record.text.find(L"older version of the modules") != std::wstring::npos;
  }));
  vlt::host::setDialogEcho(true);
  VLT_CNurbsStructuralEdge newer;
  EXPECT_EQ(newer.dwgInFields(stored(db, 129).get()), Acad::eMakeMeProxy);
  EXPECT_EQ(newer.curve().numControlPoints(), 0) << "the curve unread";
  // The callback files the entity's part, the version 129 and a curve, which is the record that
  // has to survive as a proxy.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CNurbsStructuralEdge(arc()),
                                                  [](AcDbObject& open, AcDbDwgFiler& out) {
                                                    static_cast<AcDbEntity&>(open).AcDbEntity::dwgOutFields(&out);
                                                    out.writeInt32(129);
                                                    AcGeDwgIO::outFields(&out, arc());
                                                  });
}

TEST_F(NurbsTest, DxfForms) {
  VLT_CNurbsStructuralEdge source(arc());
  const std::vector<DxfItem> items = dxfOf(source);
  // The subclass marker, then the version as a 90 group.
  auto marker = std::find_if(items.begin(), items.end(),
                             [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CNURBSSTRUCTURALEDGE"; });
  ASSERT_NE(marker, items.end());
  // The marker must be followed by another item before marker + 1 may be dereferenced.
  ASSERT_NE(marker + 1, items.end());
  EXPECT_EQ((marker + 1)->code, 90);
  EXPECT_EQ((marker + 1)->integer, 128);
  VLT_CNurbsStructuralEdge back;
  ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
  EXPECT_TRUE(back.curve().isEqualTo(source.curve()));
  std::vector<DxfItem> newer = items;
  // The iterator belongs to items and cannot be used on the copy, so its offset is taken instead.
  // The item after the marker is then replaced by version 129.
  newer[static_cast<std::size_t>(marker - items.begin()) + 1] = DxfItem::makeInteger(90, 129);
  VLT_CNurbsStructuralEdge a;
  EXPECT_EQ(a.dxfInFields(dxfReading(newer, db).get()), Acad::eMakeMeProxy);
  std::vector<DxfItem> other = items;
  // The number 128 is right and only the group code differs, so the failure shows that the code
  // itself is checked.
  other[static_cast<std::size_t>(marker - items.begin()) + 1] = DxfItem::makeInteger(70, 128);
  VLT_CNurbsStructuralEdge b;
  EXPECT_NE(b.dxfInFields(dxfReading(other, db).get()), Acad::eOk) << "the version must be a 90 group";
  // The range stops before the marker, which leaves the entity's groups and nothing of this class.
  std::vector<DxfItem> none(items.begin(), marker);
  VLT_CNurbsStructuralEdge c;
  EXPECT_EQ(c.dxfInFields(dxfReading(none, db).get()), Acad::eBadDxfSequence);
}

TEST_F(NurbsTest, MalformedRecordsFailWithoutHarm) {
  VLT_CNurbsStructuralEdge source(arc());
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Every third length is tried, starting with the empty record. The loop stops below the full
  // size, so each part lacks at least one byte and must not read as eOk.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 3) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CNurbsStructuralEdge e;
    EXPECT_NE(e.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace vlt::structmodel::test::nurbs_test
