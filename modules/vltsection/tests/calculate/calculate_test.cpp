// The calculation marker: its principal axes and their clipping, drawing
// with and without its main frame, snaps, cloning; its record.
#include "fixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "sectioneditor.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltsection/calculate.h"
#include "vltsection/mainframe.h"

#include <cmath>
#include <numbers>

namespace vlt::ck::test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;

// Adds one helper to the section fixture: tests that size the marker by a main frame add one to
// the drawing and pass its id, and the others pass a null id.
class CalculateTest : public SectionTest {
 protected:
  // A main frame whose extreme points span `mi` to `ma`, scale factor 2.
  AcDbObjectId frame(const AcGePoint3d& mi, const AcGePoint3d& ma) {
    auto* f = new VLT_CKmainFrame();
    f->m_pointMi = mi;
    f->m_pointMa = ma;
    f->setCurrentScaleFactor(2.0);
    return add(f);
  }
};

// The tolerance of 1e-9 takes up the rounding of sines and tangents, on which an exact comparison
// of the points would fail.
bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-9; }

// Both box corners are the origin, which stands for no box. With size 1 an axis reaches 5 units to
// either side of the centroid: at angle 0 the x of p1 is 1 + 5 = 6 and that of p2 is 1 - 5 = -4.
// The shear centre at (2, 1) does not shift the axes.
TEST_F(CalculateTest, WithoutAMainFrameTheAxesAreTenUnitsLongAboutTheCentroid) {
  const VLT_CKcalculate marker(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 1, 0), AcDbObjectId::kNull, 0.0);
  AcGePoint3d p1, p2, p3, p4;
  marker.getPointsOfMainAxis(p1, p2, p3, p4, AcGePoint3d::kOrigin, AcGePoint3d::kOrigin, 1.0);
  EXPECT_TRUE(near(p1, AcGePoint3d(6, 1, 0)));
  EXPECT_TRUE(near(p2, AcGePoint3d(-4, 1, 0)));
  EXPECT_TRUE(near(p3, AcGePoint3d(1, -4, 0)));  // the second axis at the angle less 90 degrees
  EXPECT_TRUE(near(p4, AcGePoint3d(1, 6, 0)));
}

// In these cases the clipped ends run from the lower to the higher coordinate: at angle 0 p1 is
// the left end at x = 1, while in the unclipped test above p1 was the right end.
TEST_F(CalculateTest, TheAxesAreClippedToTheEnlargedBox) {
  // The box (2,2)-(22,12) enlarged by a twentieth: x from 1 to 23, y from 1.5 to 12.5.
  const AcGePoint3d mi(2, 2, 0), ma(22, 12, 0);
  struct Case {
    double angle;
    AcGePoint3d p1, p2, p3, p4;
  };
  // At pi / 2 the two axes trade places, the first vertical and the second horizontal. A slope
  // taken from the tangent is of no use there, as tan(pi / 2) is about 1.6e16 in doubles.
  for (const Case& c : {Case{0.0, {1, 7, 0}, {23, 7, 0}, {12, 1.5, 0}, {12, 12.5, 0}},
                        Case{std::numbers::pi / 2, {12, 1.5, 0}, {12, 12.5, 0}, {1, 7, 0}, {23, 7, 0}}}) {
    const VLT_CKcalculate marker(AcGePoint3d(12, 7, 0), AcGePoint3d(12, 7, 0), AcDbObjectId::kNull, c.angle);
    AcGePoint3d p1, p2, p3, p4;
    marker.getPointsOfMainAxis(p1, p2, p3, p4, ma, mi, 1.0);
    EXPECT_TRUE(near(p1, c.p1)) << c.angle << ": " << p1.x << "," << p1.y;
    EXPECT_TRUE(near(p2, c.p2)) << c.angle << ": " << p2.x << "," << p2.y;
    EXPECT_TRUE(near(p3, c.p3)) << c.angle << ": " << p3.x << "," << p3.y;
    EXPECT_TRUE(near(p4, c.p4)) << c.angle << ": " << p4.x << "," << p4.y;
  }
}

TEST_F(CalculateTest, AnAxisAtAnAngleRunsAcrossTheBoxAlongItsShorterChord) {
  // The box (100,-20)-(112,-10) enlarged: x from 99.4 to 112.6, y from -20.5 to -9.5.
  const VLT_CKcalculate marker(AcGePoint3d(105, -16, 0), AcGePoint3d(107, -15, 0), AcDbObjectId::kNull,
                               std::numbers::pi / 6);
  AcGePoint3d p1, p2, p3, p4;
  marker.getPointsOfMainAxis(p1, p2, p3, p4, AcGePoint3d(112, -10, 0), AcGePoint3d(100, -20, 0), 1.5);
  const double t = std::tan(std::numbers::pi / 6);
  EXPECT_TRUE(near(p1, AcGePoint3d(99.4, -16 - 5.6 * t, 0))) << p1.x << "," << p1.y;
  EXPECT_TRUE(near(p2, AcGePoint3d(112.6, -16 + 7.6 * t, 0))) << p2.x << "," << p2.y;
  EXPECT_TRUE(near(p3, AcGePoint3d(105 + 4.5 * t, -20.5, 0))) << p3.x << "," << p3.y;
  EXPECT_TRUE(near(p4, AcGePoint3d(105 - 6.5 * t, -9.5, 0))) << p4.x << "," << p4.y;
}

// An upper corner at the origin is enough to switch the clipping off, even with a lower corner at
// (-5, -5). The size 2 doubles the reach to 10 units on either side, so the x of p1 is 1 + 10 = 11
// and that of p2 is 1 - 10 = -9.
TEST_F(CalculateTest, ABoxAtTheOriginLeavesTheAxesUnclipped) {
  const VLT_CKcalculate marker(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 0, 0), AcDbObjectId::kNull, 0.0);
  AcGePoint3d p1, p2, p3, p4;
  marker.getPointsOfMainAxis(p1, p2, p3, p4, AcGePoint3d::kOrigin, AcGePoint3d(-5, -5, 0), 2.0);
  EXPECT_TRUE(near(p1, AcGePoint3d(11, 0, 0)));
  EXPECT_TRUE(near(p2, AcGePoint3d(-9, 0, 0)));
}

TEST_F(CalculateTest, DrawsItsCentresAndDashedAxesSizedByItsMainFrame) {
  const AcDbObjectId f = frame(AcGePoint3d(10, 10, 0), AcGePoint3d(40, 50, 0));  // distance 50: d = 5
  const AcDbObjectId id = add(new VLT_CKcalculate(AcGePoint3d(20, 30, 0), AcGePoint3d(22, 30, 0), f, 0.0));
  Display display(db);
  display.draw(open<VLT_CKcalculate>(id).object());
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  // The factor is 0.125 for the first circle and 0.15 for the second: 5 * 0.125 = 0.625 and 5 *
  // 0.15 = 0.75.
  EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.625);
  EXPECT_DOUBLE_EQ(circles[1]->radius(), 0.75);
  const auto texts = ofKind(display, Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text(), L"C");
  EXPECT_EQ(texts[1]->text(), L"SC");
  EXPECT_DOUBLE_EQ(texts[0]->height(), 0.625);
  const auto lines = ofKind(display, Kind::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  // Across the box enlarged by a twentieth (x from 8.5 to 41.5), dashed.
  EXPECT_TRUE(near(lines[0]->points.front(), AcGePoint3d(8.5, 30, 0)));
  EXPECT_TRUE(near(lines[0]->points.back(), AcGePoint3d(41.5, 30, 0)));
  EXPECT_DOUBLE_EQ(lines[0]->traits.linetypeScale, 0.0005);
  EXPECT_TRUE(asserts.empty());
}

// The null main frame id is reported, but drawing goes on at size 1, so the radii are the bare
// factors 0.125 and 0.15.
TEST_F(CalculateTest, WithoutItsMainFrameItReportsAndDrawsAtUnitSize) {
  const AcDbObjectId id = add(new VLT_CKcalculate(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), {}, 0.0));
  Display display(db);
  display.draw(open<VLT_CKcalculate>(id).object());
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.125);
  EXPECT_DOUBLE_EQ(circles[1]->radius(), 0.15);
  EXPECT_EQ(asserts.count("!this->m_idMainFrame.isNull()"), 1u);

  const AcDbObjectId empty = add(new VLT_CKcalculate());
  Display none(db);
  none.draw(open<VLT_CKcalculate>(empty).object());
  EXPECT_TRUE(none.scene().primitives().empty());
}

// In a drawing read again the main frame's extreme points span nothing
// until the editor application refreshes them: the marker draws at unit
// size, as without a main frame, not at size 0.
TEST_F(CalculateTest, AMainFrameWithoutExtentsLeavesTheUnitSize) {
  // The upper point at the origin also leaves the axes unclipped, hence the length of 2 * 5 = 10
  // below.
  const AcDbObjectId f = frame(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0));
  const AcDbObjectId id = add(new VLT_CKcalculate(AcGePoint3d(20, 30, 0), AcGePoint3d(22, 30, 0), f, 0.0));
  Display display(db);
  display.draw(open<VLT_CKcalculate>(id).object());
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_DOUBLE_EQ(circles[0]->radius(), 0.125);
  EXPECT_DOUBLE_EQ(circles[1]->radius(), 0.15);
  const auto lines = ofKind(display, Kind::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0]->points.front().distanceTo(lines[0]->points.back()), 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(lines[0]->traits.linetypeScale, 0.001);
  EXPECT_TRUE(asserts.empty());
}

// The centre and node modes answer with the two centres, centroid first; the near mode gives at
// least two points; the quadrant mode is refused and adds nothing.
TEST_F(CalculateTest, SnapsToItsCentresOrItsAxesByMode) {
  const VLT_CKcalculate empty;
  AcGePoint3dArray points;
  AcDbIntArray ids;
  EXPECT_EQ(empty.getOsnapPoints(AcDb::kOsModeCen, 0, {}, {}, AcGeMatrix3d(), points, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[0], AcGePoint3d::kOrigin);
  EXPECT_EQ(points[1], AcGePoint3d::kOrigin);

  const VLT_CKcalculate marker(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 1, 0), AcDbObjectId::kNull, 0.0);
  points.setLogicalLength(0);
  EXPECT_EQ(marker.getOsnapPoints(AcDb::kOsModeNode, 0, {}, {}, AcGeMatrix3d(), points, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 2);
  EXPECT_EQ(points[1], AcGePoint3d(2, 1, 0));
  points.setLogicalLength(0);
  EXPECT_EQ(marker.getOsnapPoints(AcDb::kOsModeNear, 0, AcGePoint3d(3, 1.2, 0), {}, AcGeMatrix3d(), points, ids),
            Acad::eOk);
  EXPECT_GE(points.length(), 2);
  points.setLogicalLength(0);
  EXPECT_EQ(marker.getOsnapPoints(AcDb::kOsModeQuad, 0, {}, {}, AcGeMatrix3d(), points, ids), Acad::eInvalidInput);
  EXPECT_EQ(points.length(), 0);
}

TEST_F(CalculateTest, IsNeverCopied) {
  const AcDbObjectId id = add(new VLT_CKcalculate(AcGePoint3d(1, 1, 0), AcGePoint3d(2, 1, 0), {}, 0.3));
  // A non-null value that is not dereferenced: it shows that deepClone itself sets the pointer to
  // null.
  AcDbObject* clone = reinterpret_cast<AcDbObject*>(1);
  AcDbIdMapping map;
  EXPECT_EQ(open<VLT_CKcalculate>(id)->deepClone(nullptr, clone, map), Acad::eOk);
  EXPECT_EQ(clone, nullptr);
}

// The coordinates and the angle differ from one another, so two fields swapped in filing would
// show as a difference. The caller owns the marker until it is added.
VLT_CKcalculate* filledMarker(AcDbObjectId frame) {
  return new VLT_CKcalculate(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0), frame, 0.25);
}

TEST_F(CalculateTest, KeepsItsColourInTheDrawingReadAgain) {
  const AcDbObjectId id = add(filledMarker(AcDbObjectId::kNull));
  open<VLT_CKcalculate>(id, AcDb::kForWrite)->setColorIndex(3);
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    EXPECT_EQ(open<VLT_CKcalculate>(idIn(*back, id))->colorIndex(), 3);
  }
}

TEST_F(CalculateTest, ItsRecordGoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<VLT_CKcalculate> c;
  c.make = [] { return filledMarker(AcDbObjectId::kNull); };
  c.expectEqual = [](const VLT_CKcalculate& want, const VLT_CKcalculate& got) {
    EXPECT_EQ(got.valuesPresent(), want.valuesPresent());
    EXPECT_EQ(got.centroid(), want.centroid());
    EXPECT_EQ(got.shearCentre(), want.shearCentre());
    EXPECT_EQ(got.angle(), want.angle());
  };
  // The marker's deepClone yields no object, so there is no clone to compare.
  c.deepClones = false;
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(CalculateTest, ARecordOfTheOlderFormReadsWithoutTheEntityPart) {
  const AcDbObjectId f = frame(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  auto in = recordOf(db, [&](BinaryDwgFiler& out) {
    out.writeInt32(110);
    out.writeBool(true);
    out.writePoint3d(AcGePoint3d(5, 6, 0));
    out.writePoint3d(AcGePoint3d(7, 8, 0));
    out.writeSoftPointerId(f);
    out.writeDouble(1.5);
    out.writeInt32(123456789);
  });
  VLT_CKcalculate m;
  // Set before reading: the record carries no colour, and the 4 must survive to show that a
  // missing entity part leaves the object's own colour alone.
  m.setColorIndex(4);
  EXPECT_EQ(m.dwgInFields(in.get()), Acad::eOk);
  EXPECT_TRUE(m.valuesPresent());
  EXPECT_EQ(m.centroid(), AcGePoint3d(5, 6, 0));
  EXPECT_EQ(m.shearCentre(), AcGePoint3d(7, 8, 0));
  EXPECT_EQ(m.mainFrameId(), f);
  EXPECT_EQ(m.angle(), 1.5);
  EXPECT_EQ(m.colorIndex(), 4);
}

TEST_F(CalculateTest, ANewerOrMalformedRecordIsRefused) {
  struct Case {
    int version;
    Adesk::Int32 marker;
    Acad::ErrorStatus status;
  };
  // One value differs from a readable record in each case: version 111 instead of 110, or a
  // closing 5 instead of 123456789. Either one asks for a proxy.
  for (const Case& c : {Case{111, 123456789, Acad::eMakeMeProxy}, Case{110, 5, Acad::eMakeMeProxy}}) {
    auto in = recordOf(db, [&](BinaryDwgFiler& out) {
      out.writeInt32(c.version);
      out.writeBool(true);
      out.writePoint3d(AcGePoint3d(5, 6, 0));
      out.writePoint3d(AcGePoint3d(7, 8, 0));
      out.writeSoftPointerId(AcDbObjectId::kNull);
      out.writeDouble(1.5);
      out.writeInt32(c.marker);
    });
    VLT_CKcalculate m;
    EXPECT_EQ(m.dwgInFields(in.get()), c.status) << c.version << " " << c.marker;
  }
  // The version comes first, so a record of 111 and one flag is enough to be refused; the fields
  // behind it need not exist.
  vlt::kit::testing::expectNewerRecordStaysAProxy(filledMarker(AcDbObjectId::kNull), [](AcDbObject&, AcDbDwgFiler& out) {
    out.writeInt32(111);
    out.writeBool(true);
  });
}

}  // namespace
}  // namespace vlt::ck::test
