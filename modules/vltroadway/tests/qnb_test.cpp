// The cross-fall band: its display with the DIN switch and the columns
// paired by station, its explosion, its records and the host's editing.
#include "fixture.h"
#include "samples.h"
#include "vltroadway/station.h"

#include "db/dbents.h"
#include "db/dbpoly2d3d.h"
#include "db/dbtext.h"

namespace vlt::roadway::test {
namespace {

using vlt::display::Kind;
using vlt::host::BinaryDwgFiler;

// Builds a band from (station, cross fall) pairs; the point's constructor takes them the other way
// round. Each point is keyed by its converted station, so a station given twice would keep only
// the later point. The caller owns the band.
VLT_CVQnb* band(std::initializer_list<std::pair<double, double>> left,
                std::initializer_list<std::pair<double, double>> right) {
  auto* b = new VLT_CVQnb();
  for (const auto& [station, crossFall] : left)
    b->getPointMapLeft()[vltv_station_real2sword(station)] = new VLT_CVQnbPoint(crossFall, station);
  for (const auto& [station, crossFall] : right)
    b->getPointMapRight()[vltv_station_real2sword(station)] = new VLT_CVQnbPoint(crossFall, station);
  return b;
}

// The polyline through the left side's vertices (the first one drawn).
const vlt::display::Primitive* sideLine(const std::vector<vlt::display::Primitive>& p, std::size_t vertices) {
  for (const auto& primitive : p) {
    if (primitive.kind == Kind::kPolyline && primitive.points.size() == vertices) return &primitive;
  }
  return nullptr;
}

TEST_F(RoadwayTest, TheBandDrawsTheLeftCrossFallsWithTheirSignOrTurnedByDin) {
  // Four decimals, hence "2.5000" below. The zero label "0,0000" has its own fixed spelling, with
  // a comma.
  db->setLuprec(4);
  for (const int din : {0, 1}) {
    std::unique_ptr<VLT_CVQnb> b(band({{0.0, 2.5}, {0.1, 1.0}, {0.2, 2.5}}, {}));
    b->setSuperelevation(2.0);
    b->setBoolDIN(din);
    const std::vector<vlt::display::Primitive> p = drawn(*b);
    const auto* left = sideLine(p, 3);
    ASSERT_NE(left, nullptr);
    // The height is the cross fall times the superelevation: 2.5 * 2.0 = 5.0, and -5.0 with the
    // switch on.
    EXPECT_NEAR(left->points.front().y, din == 1 ? -5.0 : 5.0, 1e-12);
    // Station 0.2 lies at x = 200, so one unit of station is 1000 drawing units.
    EXPECT_NEAR(left->points.back().x, 200.0, 1e-9);
    EXPECT_NE(textNamed(p, din == 1 ? L"-2.5000" : L"2.5000"), nullptr) << din;
    EXPECT_NE(textNamed(p, L"links"), nullptr);
    EXPECT_NE(textNamed(p, L"rechts"), nullptr);
    EXPECT_NE(textNamed(p, L"0,0000"), nullptr);
  }
}

// A right value stands in the column of the left station of its key; a
// left station without one gets none.
TEST_F(RoadwayTest, RightValuesStandAtTheLeftStationOfTheirKey) {
  db->setLuprec(1);
  // The left stations 0.0, 0.1 and 0.3 make the columns. Of the right values, -7.0 goes to 0.1 and
  // -9.0 to 0.3, -8.0 at 0.2 finds no column, and the column at 0.0 stays without a right value.
  std::unique_ptr<VLT_CVQnb> b(band({{0.0, 2.0}, {0.1, 3.0}, {0.3, 4.0}}, {{0.1, -7.0}, {0.2, -8.0}, {0.3, -9.0}}));
  const std::vector<vlt::display::Primitive> p = drawn(*b);
  const auto* station = textNamed(p, L"0+100.0");
  const auto* right = textNamed(p, L"-7.0");
  ASSERT_NE(station, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR(right->center().x, station->center().x, 1e-9) << "in the column of its station";
  EXPECT_EQ(textNamed(p, L"-8.0"), nullptr) << "no left station at 0.2";
  EXPECT_EQ(textNamed(p, L"0+200.0"), nullptr);
  const auto* last = textNamed(p, L"-9.0");
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->center().x, textNamed(p, L"0+300.0")->center().x, 1e-9);
  std::size_t values = 0;
  for (const auto& t : p) {
    // Only texts running downwards are column values; a text in another direction with the same
    // wording, such as an extreme, must not count.
    const bool column = t.kind == Kind::kText && t.direction().isEqualTo(AcGeVector3d(0, -1, 0));
    values += column && (t.text() == L"-7.0" || t.text() == L"-8.0" || t.text() == L"-9.0") ? 1 : 0;
  }
  EXPECT_EQ(values, 2U);
}

TEST_F(RoadwayTest, ALongSideIsDrawnWhole) {
  auto* b = new VLT_CVQnb();
  // Fills the map directly, with a distinct key for each of the 150 points, so that none replaces
  // another.
  for (int i = 0; i < 150; ++i) b->getPointMapLeft()[i * 1000] = new VLT_CVQnbPoint(i % 3, i * 0.001);
  std::unique_ptr<VLT_CVQnb> owned(b);
  EXPECT_NE(sideLine(drawn(*b), 150), nullptr);
  Pieces pieces;
  ASSERT_EQ(b->explode(pieces.array()), Acad::eOk);
  auto* left = AcDb2dPolyline::cast(pieces.at(0));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->numVerts(), 150U);
}

TEST_F(RoadwayTest, TheBandExplodesIntoPlainEntities) {
  db->setLuprec(3);
  std::unique_ptr<VLT_CVQnb> b(band({{0.0, 2.5}, {0.1, 1.0}}, {{0.0, -4.0}, {0.1, -3.0}}));
  b->setBoolDIN(1);
  Pieces pieces;
  ASSERT_EQ(b->explode(pieces.array()), Acad::eOk);
  const std::vector<std::wstring> classes = pieces.classes();
  // Both sides, the zero line; station, left and right value per column;
  // four rows, the vertical between the first vertices, the vertical line;
  // extremes, "0,0000", the name; the legend.
  const std::vector<std::wstring> want = {
      L"AcDb2dPolyline", L"AcDb2dPolyline", L"AcDb2dPolyline", L"AcDbText",       L"AcDbText",       L"AcDbText",
      L"AcDbText",       L"AcDbText",       L"AcDbText",       L"AcDb2dPolyline", L"AcDb2dPolyline", L"AcDb2dPolyline",
      L"AcDb2dPolyline", L"AcDb2dPolyline", L"AcDbLine",       L"AcDbText",       L"AcDbText",       L"AcDbText",
      L"AcDbText",       L"AcDbText",       L"AcDbLine",       L"AcDbText",       L"AcDbLine"};
  // Compares the order as well as the number, because the checks below pick pieces by their index.
  EXPECT_EQ(classes, want);
  // Pieces 0 to 2 are the polylines, 3 is the first column's station, 4 its left value and 5 its
  // right value.
  auto* leftValue = AcDbText::cast(pieces.at(4));
  ASSERT_NE(leftValue, nullptr);
  EXPECT_STREQ(leftValue->textStringConst(), L"-2.500") << "turned by the DIN switch";
  // Three quarters of a turn (3π/2), so the value reads downwards.
  EXPECT_NEAR(leftValue->rotation(), 4.71238898038469, 1e-12);
  EXPECT_STREQ(AcDbText::cast(pieces.at(21))->textStringConst(), L"rechts");
  EXPECT_EQ(AcDbText::cast(pieces.at(21))->rotation(), 0.0);
  // Without right points: no right line, no vertical between the sides.
  std::unique_ptr<VLT_CVQnb> leftOnly(band({{0.0, 2.5}, {0.1, 1.0}}, {}));
  Pieces fewer;
  ASSERT_EQ(leftOnly->explode(fewer.array()), Acad::eOk);
  // Of the 23 pieces, the right line, the vertical between the sides and the two right values fall
  // away, which leaves 19.
  EXPECT_EQ(fewer.size(), 23 - 1 - 1 - 2);
  EXPECT_NE(AcDb2dPolyline::cast(fewer.at(1)), nullptr) << "the zero line after the left side";
}

TEST_F(RoadwayTest, BandRecordsOfOlderVersionsAndNewerOnes) {
  // The versions lie around the changes in layout: 2 has no text size, 99 has one but no end
  // marker, 100 has both, and 106 is newer than the reader accepts.
  for (const int version : {2, 99, 100, 106}) {
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      // The entity's own fields come first in the record, so a temporary band writes them before
      // the version.
      VLT_CVQnb().AcDbEntity::dwgOutFields(&f);
      f.writeInt32(version);
      f.writeVector3d(AcGeVector3d(0, 0, 1));
      // One left point and no right one; its cross fall and station follow at the end of the
      // record.
      f.writeInt32(1);
      f.writeInt32(0);
      f.writeString(L"old");
      f.writeDouble(1.5);
      f.writeSoftPointerId(AcDbSoftPointerId());
      f.writePoint3d(AcGePoint3d(1, 2, 0));
      f.writeDouble(2.0);
      if (version > 2) f.writeDouble(5.0);
      f.writeDouble(2.5);
      f.writeDouble(0.1);
      if (version >= 100) f.writeUInt32(VLT_CVQnb::kEndMarker);
    });
    VLT_CVQnb b;
    // Set before reading, to show that the reader leaves the switch as it was.
    b.setBoolDIN(1);
    const Acad::ErrorStatus es = b.dwgInFields(&in);
    if (version > 105) {
      EXPECT_EQ(es, Acad::eMakeMeProxy);
      continue;
    }
    ASSERT_EQ(es, Acad::eOk) << version;
    EXPECT_EQ(b.getQnbName(), L"old");
    // Version 2 files no text size, so the band keeps 3.5.
    EXPECT_DOUBLE_EQ(b.getTextSizeMM(), version > 2 ? 5.0 : 3.5);
    EXPECT_EQ(b.getPointMapLeft().size(), 1U);
    EXPECT_EQ(b.getBoolDIN(), 1) << "not filed";
    // Shows that the reader took exactly the fields of that version, neither missing the end
    // marker nor expecting one that isn't there.
    EXPECT_TRUE(in.atEnd()) << version;
  }
}

TEST_F(RoadwayTest, BandReadersReplaceThePointsAndKeepTheFirstOfAStation) {
  std::unique_ptr<VLT_CVQnb> want(sampleBand());
  // The sample's two left points become three in the record, two of them at station 0.4. The
  // reader keys by station, so they fall together and two remain, with the cross fall -1.5 and not
  // 7.0.
  want->getPointMapLeft()[999999] = new VLT_CVQnbPoint(7.0, 0.4);  // the key of 0.4 held twice
  BinaryDwgFiler in = dwgOf(*want);
  // Starts with points at stations the record lacks. Had they stayed, the sizes would be larger
  // and station 5.0 would be the last on the left.
  std::unique_ptr<VLT_CVQnb> got(band({{5.0, 1.0}}, {{6.0, 1.0}}));
  ASSERT_EQ(got->dwgInFields(&in), Acad::eOk);
  ASSERT_EQ(got->getPointMapLeft().size(), 2U);
  EXPECT_DOUBLE_EQ(got->getPointMapLeft().rbegin()->second->getCrossFall(), -1.5) << "the first of station 0.4";
  EXPECT_EQ(got->getPointMapRight().size(), 3U);
}

TEST_F(RoadwayTest, TheBandsDxfNormalIsOptional) {
  std::unique_ptr<VLT_CVQnb> plain(sampleBand());
  std::vector<vlt::host::DxfItem> items = dxfOf(*plain);
  for (const auto& item : items) EXPECT_NE(item.code, 210);
  // A band read over one with another normal gets (0, 0, 1).
  auto* tilted = new VLT_CVQnb();
  std::unique_ptr<VLT_CVQnb> owned(tilted);
  tilted->getPointMapLeft()[0] = new VLT_CVQnbPoint(1, 0);
  {
    BinaryDwgFiler in = record([&](BinaryDwgFiler& f) {
      plain->dwgOutFields(&f);
    });
    ASSERT_EQ(tilted->dwgInFields(&in), Acad::eOk);
  }
  ASSERT_EQ(readDxf(*tilted, items), Acad::eOk);
  EXPECT_TRUE(tilted->getQnbNormal().isEqualTo(AcGeVector3d::kZAxis));
  expectSameBand(*plain, *tilted);
}

TEST_F(RoadwayTest, TheBandMovesItsStartHasNoGripsAndIsNotDeepCloned) {
  std::unique_ptr<VLT_CVQnb> b(sampleBand());
  ASSERT_EQ(b->transformBy(AcGeMatrix3d::translation(AcGeVector3d(10, 5, 0))), Acad::eOk);
  // The sample starts at (0, -40, 0), so the translation by (10, 5, 0) takes it to (10, -35, 0).
  EXPECT_TRUE(b->getStartPoint().isEqualTo(AcGePoint3d(10, -35, 0)));
  EXPECT_DOUBLE_EQ(b->getNmRelation(), 1.0);
  EXPECT_EQ(b->getPointMapLeft().size(), 2U);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(b->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  // Declared before the extension that writes to it, so that it is destroyed after it.
  Calls calls;
  const TestQnbExtension extension(calls);
  // Asked again with the extension in place: the answer is the same, and the log at the end shows
  // no entry for it.
  EXPECT_EQ(b->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  // The database takes the band over here. b is null from now on, so the object is reached through
  // its id.
  const AcDbObjectId id = append(b.release());
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(object->erase(true), Acad::eOk);
  // Takes the erasure back, which the extension is told as 0, so that the band is present again
  // when it is listed.
  EXPECT_EQ(object->erase(false), Acad::eOk);
  AcDbEntity::cast(object)->list();
  object->close();
  // Compares the whole log, so a further call or another order would fail.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"eraseQnb 1", "eraseQnb 0", "listQnb"}));
}

}  // namespace
}  // namespace vlt::roadway::test
