// The stationed axis: its curve through the points, stations in plan
// (range and slack, points above and off the axis), tangents, the cross
// section in force, work planes with and without rotation, pieces between
// stations, erasing and transformation, the label, its drawing with and
// without a work plane, and its record through every path.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "display/display.h"
#include "geometry_fixture.h"
#include "testviewport.h"
#include "vltgeometry/geomaxis.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace vlt::geom::test {
namespace {

// Builds axes in memory and reads back what they derive from points, station range and blobs:
// curves, stations, cross sections, work planes and drawings. Most tests start from straight() or
// filledAxis() and add raw byte records made by stationRecord(). Two pieces of state are static on
// the axis class, the erase hook and the work plane shown per database, so the fixture resets them
// around a test. Record tests write with one filer and read with a second one made from the first
// one's output; expectSameAxis() defines which fields must survive.
AcGePoint3d P(double x, double y, double z = 0.0) { return AcGePoint3d(x, y, z); }

// A station record: kind 103, the two cross-section numbers, the station
// and the rotation of the work plane.
vlt::Blob stationRecord(float station, std::int32_t first, std::int32_t second, float rotation = 0.0f,
                        std::uint32_t size = VLT_GeomAxis::kStationRecordSize) {
  // Zeroed first, so fields not written below read as 0. The size must be at least 4, because the
  // kind is copied whatever the size.
  std::vector<unsigned char> bytes(size, 0);
  const std::int32_t kind = VLT_GeomAxis::kStationRecordKind;
  std::memcpy(bytes.data(), &kind, 4);
  // The last field takes 4 bytes at offset 44 and so ends at 48. A shorter record carries its kind
  // and nothing else.
  if (size >= 48) {
    // The layout puts the second number before the first: stationRecord(50, 7, 0) stores 0 at
    // offset 20 and 7 at offset 24.
    std::memcpy(bytes.data() + 20, &second, 4);
    std::memcpy(bytes.data() + 24, &first, 4);
    // The station and the rotation are 4-byte floats, so values such as 20, 50 or 0.5, which a
    // float holds exactly, compare cleanly with the doubles asked for.
    std::memcpy(bytes.data() + 32, &station, 4);
    std::memcpy(bytes.data() + 44, &rotation, 4);
  }
  return vlt::Blob(bytes.data(), size);
}

class AxisTest : public GeometryTest {
 protected:
  // The class is registered before the hierarchy is built, and both come before a test creates an
  // axis. Clearing the hook removes one left by an earlier test, whose captured locals are gone.
  void SetUp() override {
    GeometryTest::SetUp();
    VLT_GeomAxis::rxInit();
    acrxBuildClassHierarchy();
    VLT_GeomAxis::set_subErase({});
  }
  // The plane is looked up by the database pointer, so it is reset before the base class takes the
  // fixture down.
  void TearDown() override {
    VLT_GeomAxis::s_activeWorkingPlane.get(db.get()).reset();
    GeometryTest::TearDown();
  }

  // The axis from (0,0,h0) to (100,0,h1) with stations 0 to 100.
  static std::unique_ptr<VLT_GeomAxis> straight(double h0 = 0.0, double h1 = 0.0) {
    std::unique_ptr<VLT_GeomAxis> axis(VLT_GeomAxis::create());
    axis->setGeomPoints({{P(0, 0, h0)}, {P(100, 0, h1)}});
    // Stations run over the plan length. With h1 = 10 the line in space is about 100.5 long, yet
    // station 50 is still at x = 50.
    axis->common().setData("A1", 0.0, 100.0, 100.0, AcGeVector3d::kZAxis, 0);
    return axis;
  }
};

// One axis takes several point lists in turn; a new list replaces the old one and its curve. Two
// distinct points give a line, three here give a spline.
TEST_F(AxisTest, TheCurveThroughThePoints) {
  std::unique_ptr<VLT_GeomAxis> axis(VLT_GeomAxis::create());
  EXPECT_EQ(axis->common().getMinS(), 0.0) << "a new axis starts at 0";
  EXPECT_EQ(axis->common().getSecondaryAxisId(), 0);
  EXPECT_TRUE(axis->common().getName().empty());
  axis->setGeomPoints({{P(0, 0)}, {P(4, 0)}});
  EXPECT_EQ(axis->visualisationCurve().getCurveType(), CT_LINE);
  axis->setGeomPoints({{P(0, 0)}, {P(4, 0)}, {P(4, 0)}});
  EXPECT_EQ(axis->visualisationCurve().getCurveType(), CT_LINE) << "repeated points count once";
  axis->setGeomPoints({{P(0, 0), 7, 1.5}, {P(4, 1)}, {P(8, 0)}});
  EXPECT_EQ(axis->visualisationCurve().getCurveType(), CT_SPLINE);
  EXPECT_EQ(axis->getGeomPoints()[0].userInt, 7) << "the caller's fields stay in memory";
  axis->setGeomPoints({{P(1, 1)}});
  EXPECT_EQ(axis->visualisationCurve().getCurve(), nullptr) << "one point makes no curve";
  // An empty blob is dropped by addBlob without a report, so the list stays empty.
  axis->addBlob(vlt::Blob());
  EXPECT_TRUE(axis->getBlobs().empty());
}

TEST_F(AxisTest, StationsInPlan) {
  std::unique_ptr<VLT_GeomAxis> axis = straight(0.0, 10.0);
  AcGePoint3d p;
  // Stations 0.0005 outside the range are accepted and moved to 0.001 inside the end, giving x =
  // 0.001 and 99.999. Those 0.002 outside are refused, and x is not looked at for them.
  struct Case {
    double s;
    Acad::ErrorStatus status;
    double x;
  } cases[] = {{50, Acad::eOk, 50}, {-0.0005, Acad::eOk, 0.001}, {100.0005, Acad::eOk, 99.999},
               {-0.002, Acad::eInvalidInput, 0}, {100.002, Acad::eInvalidInput, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.s);
    EXPECT_EQ(axis->getPointAtStation(k.s, p), k.status);
    if (k.status == Acad::eOk) {
      EXPECT_NEAR(p.x, k.x, 1e-6);
      // The line climbs 10 over 100, so z is a tenth of x: station 50 gives z = 5.
      EXPECT_NEAR(p.z, k.x / 10.0, 1e-6) << "on the 3D curve";
    }
  }
  double s = 0;
  // The axis is at z = 3 here. A closest point in space would shift the answer with the height:
  // for height 7 it is (30 * 100 + 7 * 10) / 10100 of the line, or x of about 30.4. Projecting to
  // plan first keeps it at 30.
  for (double height : {0.0, 7.0, -3.0}) {
    ASSERT_EQ(axis->getStationAtPoint(P(30, 0, height), s), Acad::eOk);
    EXPECT_NEAR(s, 30.0, 1e-6) << "any height above the same plan point";
  }
  ASSERT_EQ(axis->getStationAtPoint(P(40, 5), s), Acad::eOk);
  EXPECT_NEAR(s, 40.0, 1e-6) << "off the plan curve: its closest point";
  // A point past the end is clamped, whereas getPointAtStation refuses a station past the end.
  ASSERT_EQ(axis->getStationAtPoint(P(150, 0), s), Acad::eOk);
  EXPECT_NEAR(s, 100.0, 1e-6) << "beyond the end: the end station";
  AcGeVector3d t;
  ASSERT_EQ(axis->getFirstDerivAtStation(50, t), Acad::eOk);
  // Just the direction is checked, slope included; the length of the derivative is left open.
  EXPECT_TRUE(t.isParallelTo(AcGeVector3d(100, 0, 10)));

  std::unique_ptr<VLT_GeomAxis> empty(VLT_GeomAxis::create());
  // An axis without points answers an error and reports an assertion, once for each of these two
  // calls, hence the count of 2 below.
  EXPECT_EQ(empty->getPointAtStation(0, p), Acad::eEmptyGeometry);
  EXPECT_EQ(empty->getStationAtPoint(p, s), Acad::eEmptyGeometry);
  EXPECT_EQ(asserts.count("!m_geomPoints.empty()"), 2u);
}

// The record in force is the last one at or before the station asked for. Station 10 finds the
// record at 0 with numbers (0, 5) and answers 5; station 50 finds (7, 0) and answers 7. So
// whichever of the two numbers is not zero is the answer.
TEST_F(AxisTest, TheCrossSectionInForce) {
  std::unique_ptr<VLT_GeomAxis> axis = straight();
  axis->addBlob(stationRecord(0.0f, 0, 5));
  // Hex 67 is 103, the station kind with its low byte first, so the blob passes as a station
  // record by kind and fails on size. The length is given because the bytes contain zeros.
  axis->addBlob(vlt::Blob("\x67\0\0\0", 4));  // a station record too short to read: reported, skipped
  axis->addBlob(stationRecord(50.0f, 7, 0));
  EXPECT_EQ(axis->getCrossSectionAt(10), 5);
  EXPECT_EQ(axis->getCrossSectionAt(50), 7);
  // Before the first record no section is in force, which is answered as 0.
  EXPECT_EQ(axis->getCrossSectionAt(-1), 0);
  // A lower bound, because more than one of the lookups above may come across the short record.
  EXPECT_GE(asserts.count("b.size () >= sizeof(typeADB_AXIS_ITB)"), 1u);
  // Blobs of other kinds are not station records.
  std::unique_ptr<VLT_GeomAxis> other = straight();
  vlt::Blob notStation = stationRecord(0.0f, 9, 9);
  // Overwrites the low byte of the kind, turning 103 into 1. The rest is still a full record with
  // 9 in both numbers, so the kind alone keeps the answer from being 9.
  notStation.data()[0] = 1;
  other->addBlob(notStation);
  EXPECT_EQ(other->getCrossSectionAt(10), 0);
}

TEST_F(AxisTest, WorkPlanesAcrossTheAxis) {
  std::unique_ptr<VLT_GeomAxis> axis = straight();
  // The result is optional: a plane, and a matrix from the plane's own coordinates to the world.
  const auto plain = axis->getWorkPlaneAt(20);
  ASSERT_TRUE(plain);
  // x: horizontal, to the right of the axis (down x tangent), the second
  // axis down.
  AcGePoint3d origin;
  AcGeVector3d u, v;
  plain->first.getCoordSystem(origin, u, v);
  EXPECT_TRUE(near(origin, P(20, 0)));
  // Down x tangent is (0,0,-1) x (1,0,0) = (0,-1,0), the right-hand side when looking along +x.
  EXPECT_TRUE(near(u.normal(), AcGeVector3d(0, -1, 0)));
  EXPECT_TRUE(near(v.normal(), AcGeVector3d(0, 0, -1)));
  // The local origin goes to the axis point at station 20, so plane and matrix must agree.
  EXPECT_TRUE(near(P(0, 0).transformBy(plain->second), P(20, 0)));

  // The record sits at the very station asked for, so it is already in force there. Its rotation
  // is 0.5 radians.
  axis->addBlob(stationRecord(20.0f, 1, 0, 0.5f));
  const auto turned = axis->getWorkPlaneAt(20);
  turned->first.getCoordSystem(origin, u, v);
  // angleTo gives an angle without a sign, so this fixes the amount of the turn and not its sense.
  // That u stays level, checked next, shows the turn is about the vertical.
  EXPECT_NEAR(u.normal().angleTo(AcGeVector3d(0, -1, 0)), 0.5, 1e-6) << "turned about the vertical";
  EXPECT_NEAR(u.z, 0.0, 1e-9);
}

TEST_F(AxisTest, PiecesBetweenStations) {
  std::unique_ptr<VLT_GeomAxis> axis = straight(0.0, 10.0);
  // createCurve hands back a new object that the caller owns. It goes into a unique_ptr at once,
  // so a failing assertion further down does not leak it.
  AcDbCurve* piece = nullptr;
  ASSERT_EQ(axis->createCurve(20, 60, piece), Acad::eOk);
  std::unique_ptr<AcDbCurve> owned(piece);
  ASSERT_NE(piece, nullptr);
  EXPECT_NE(VLT_GeomCurve::cast(piece), nullptr);
  AcGePoint3d s, e;
  piece->getStartPoint(s);
  piece->getEndPoint(e);
  // The heights follow the slope of 10 in 100: z = 2 at station 20 and z = 6 at station 60.
  EXPECT_TRUE(near(s, P(20, 0, 2), 0.01));
  EXPECT_TRUE(near(e, P(60, 0, 6), 0.01));
}

TEST_F(AxisTest, ErasingNeedsItsHookAndTransformsChangeNothing) {
  // The database takes over the axis, so release() gives up the pointer and the axis is opened
  // again by its id.
  const AcDbObjectId id = append(straight().release());
  VLT_GeomAxis* axis = nullptr;
  ASSERT_EQ(acdbOpenObject(axis, id, AcDb::kForWrite), Acad::eOk);
  // SetUp left the hook empty, so erasing is refused and the erased flag stays off. With a hook
  // set below, the same call succeeds.
  EXPECT_NE(axis->erase(), Acad::eOk);
  EXPECT_FALSE(axis->isErased());
  int calls = 0;
  bool erasing = false;
  // The static hook keeps references to these locals and must not be called once the test has
  // returned; SetUp clears it before the next test.
  VLT_GeomAxis::set_subErase([&](VLT_GeomAxis&, bool e) {
    ++calls;
    erasing = e;
  });
  EXPECT_EQ(axis->erase(), Acad::eOk);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(erasing);
  // The axis is erased by now but still open, so its members can be used until close().
  AcGePoint3d before;
  axis->getPointAtStation(50, before);
  // The transformation reports success although the axis stays put: station 50 gives exactly the
  // same point before and after.
  EXPECT_EQ(axis->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 5, 5))), Acad::eOk);
  AcGePoint3d after;
  axis->getPointAtStation(50, after);
  EXPECT_EQ(before, after);
  axis->close();
}

TEST_F(AxisTest, TheLabelAndTheDrawing) {
  std::unique_ptr<VLT_GeomAxis> axis = straight();
  EXPECT_EQ(axis->label(), L"Axis: A1");
  axis->common().setSecondaryAxisId(2);
  // Secondary number 2 appears as the letter C, two on from A. With number 0 the label has no
  // suffix.
  EXPECT_EQ(axis->label(), L"Axis: A1.C (secondary)");
  const AcDbObjectId id = append(axis.release());
  VLT_GeomAxis* drawn = nullptr;
  ASSERT_EQ(acdbOpenObject(drawn, id, AcDb::kForRead), Acad::eOk);
  {
    vlt::display::Display display;
    display.draw(drawn);
    // The order of the primitives is not assumed: the flags gather over the whole scene, and
    // anything that is not text counts as the curve.
    bool curve = false, label = false;
    for (const auto& p : display.scene().primitives()) {
      curve = curve || p.kind != vlt::display::Kind::kText;
      label = label || p.text() == L"Axis: A1.C (secondary)";
    }
    EXPECT_TRUE(curve);
    EXPECT_TRUE(label);
  }
  // With a work plane shown the world draw gives nothing, the viewport draw
  // the label and the dot at its station.
  VLT_GeomAxis::s_activeWorkingPlane.get(db.get()) = VLT_GeomAxis::WorkingPlane{30.0, AcGePlane(P(30, 0), AcGeVector3d::kXAxis)};
  {
    vlt::display::Display display;
    display.draw(drawn);
    // The checks on centre and radius run just when a circle turns up, so this flag is what fails
    // the test if there is none.
    bool circle = false;
    for (const auto& p : display.scene().primitives()) {
      if (p.kind == vlt::display::Kind::kCircle) {
        circle = true;
        EXPECT_TRUE(near(p.center(), P(30, 0), 1e-6));
        EXPECT_NEAR(p.radius(), 0.025, 1e-12);
      }
    }
    EXPECT_TRUE(circle);
  }
  drawn->close();
}

// Compares stored values exactly, without a tolerance, since the records carry full doubles. The
// sizes are asserted before the loops so that a shorter list is not indexed past its end.
void expectSameAxis(const VLT_GeomAxis& want, const VLT_GeomAxis& got) {
  EXPECT_EQ(got.common().getName(), want.common().getName());
  EXPECT_EQ(got.common().getMinS(), want.common().getMinS());
  EXPECT_EQ(got.common().getMaxS(), want.common().getMaxS());
  EXPECT_EQ(got.common().getArcLength(), want.common().getArcLength());
  EXPECT_EQ(got.common().getZAxis(), want.common().getZAxis());
  EXPECT_EQ(got.common().getSecondaryAxisId(), want.common().getSecondaryAxisId());
  ASSERT_EQ(got.getBlobs().size(), want.getBlobs().size());
  for (std::size_t i = 0; i < want.getBlobs().size(); ++i) EXPECT_TRUE(got.getBlobs()[i] == want.getBlobs()[i]);
  ASSERT_EQ(got.getGeomPoints().size(), want.getGeomPoints().size());
  for (std::size_t i = 0; i < want.getGeomPoints().size(); ++i) {
    EXPECT_EQ(got.getGeomPoints()[i].point, want.getGeomPoints()[i].point);
    // Compared with 0 and not with the wanted axis: filledAxis() sets 3 on its first point, and
    // the record does not carry the caller's fields.
    EXPECT_EQ(got.getGeomPoints()[i].userInt, 0);
  }
  EXPECT_EQ(got.visualisationCurve().getCurveType(), want.visualisationCurve().getCurveType());
}

// The caller owns the axis returned. Its values differ from one another so that swapped or lost
// fields show: the arc length 24.5 is not the range 25 - (-5) = 30, the name has a non-ASCII byte,
// and one blob is no station record.
VLT_GeomAxis* filledAxis() {
  VLT_GeomAxis* axis = VLT_GeomAxis::create();
  axis->setGeomPoints({{P(0, 0), 3, 2.5}, {P(10, 4, 1)}, {P(20, 0, 2)}});
  axis->common().setData("Achse \xE4", -5.0, 25.0, 24.5, AcGeVector3d(0, 0.1, 1).normal(), 3);
  axis->addBlob(stationRecord(0.0f, 2, 0));
  axis->addBlob(vlt::Blob("\x01\x02\x03", 3));
  return axis;
}

TEST_F(AxisTest, TheRecordThroughEveryPath) {
  vlt::kit::testing::ObjectCase<VLT_GeomAxis> c;
  c.make = filledAxis;
  c.expectEqual = expectSameAxis;
  c.change = [](VLT_GeomAxis& axis) { axis.common().setName("B2"); };
  // A line of Python for the ezdxf library: the model space must hold exactly one entity under
  // this DXF name.
  c.ezdxfChecks = "assert len(doc.modelspace().query('VLT_GEOM_AXIS')) == 1\n";
  // The secondary-axis number (3) passes whole through the host's binary filer.
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(AxisTest, TheBlobsAskedForFollowEveryChange) {
  // The queue of blobs asked for before a change shows the change: adding,
  // clearing, and reading either form of the record.
  std::unique_ptr<VLT_GeomAxis> axis(VLT_GeomAxis::create());
  // The reference is held through all the changes below, so the axis has to update this one
  // container in place. Replacing it would leave the reference dangling.
  const VLT_GeomAxis::Blobs& shown = axis->getBlobs();
  EXPECT_TRUE(shown.empty());
  axis->addBlob(stationRecord(1.0f, 2, 0));
  axis->addBlob(vlt::Blob());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0] == stationRecord(1.0f, 2, 0));
  EXPECT_EQ(axis->getCrossSectionAt(5.0), 2);
  axis->clearBlobs();
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(axis->getCrossSectionAt(5.0), 0);
  std::unique_ptr<VLT_GeomAxis> filled(filledAxis());
  vlt::host::BinaryDwgFiler out;
  ASSERT_EQ(filled->dwgOutFields(&out), Acad::eOk);
  // The reader needs both the bytes and the references the writer collected.
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  ASSERT_EQ(axis->dwgInFields(&in), Acad::eOk);
  // Reading replaces the blobs: the list was empty and now holds the two from filledAxis().
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1] == vlt::Blob("\x01\x02\x03", 3));
  EXPECT_EQ(axis->getGeomPoints().size(), 3u);
  EXPECT_EQ(axis->getGeomPoints()[1].point, P(10, 4, 1));
  vlt::host::MemoryDxfFiler dxf;
  // The record is written without blobs, then one is added, so reading it back has something to
  // remove.
  axis->clearBlobs();
  ASSERT_EQ(axis->dxfOutFields(&dxf), Acad::eOk);
  axis->addBlob(stationRecord(1.0f, 2, 0));
  vlt::host::MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxf.items());
  ASSERT_EQ(axis->dxfInFields(&dxfIn), Acad::eOk);
  EXPECT_TRUE(shown.empty()) << "the record read had none";
  // A damaged record read part of the way leaves the two the same too.
  std::vector<std::uint8_t> cut = out.data();
  // Without its last 20 bytes the read ends in an error after some fields are already in. What
  // remains is not spelled out; it is compared with a new axis given the same bytes.
  cut.resize(cut.size() - 20);
  vlt::host::BinaryDwgFiler part(cut, out.references());
  EXPECT_NE(axis->dwgInFields(&part), Acad::eOk);
  std::unique_ptr<VLT_GeomAxis> fresh(VLT_GeomAxis::create());
  vlt::host::BinaryDwgFiler again(cut, out.references());
  fresh->dwgInFields(&again);
  // The new axis makes its queue after the failed read, while the held one existed before it.
  // Equal contents show that the older queue followed the partial read.
  ASSERT_EQ(shown.size(), fresh->getBlobs().size());
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i] == fresh->getBlobs()[i]);
}

TEST_F(AxisTest, OlderNewerAndDamagedRecords) {
  std::unique_ptr<VLT_GeomAxis> axis(filledAxis());
  vlt::host::BinaryDwgFiler out;
  ASSERT_EQ(axis->dwgOutFields(&out), Acad::eOk);
  std::vector<std::uint8_t> bytes = out.data();
  // The version follows the entity part; find it by the record's layout:
  // rewrite a version-1 record by hand.
  vlt::host::BinaryDwgFiler v1;
  VLT_GeomAxis blank;
  // The qualified call writes the entity part alone, which lets the test lay out the axis's own
  // fields by hand after it.
  blank.AcDbEntity::dwgOutFields(&v1);
  v1.writeInt32(1);
  axis->visualisationCurve().dwgOutFields(&v1);
  v1.writeDouble(1.0);
  v1.writeDouble(2.0);
  v1.writeDouble(3.0);
  v1.writeVector3d(AcGeVector3d::kZAxis);
  v1.writeString(AcString(L"old"));
  // One blob is announced, and its length of 0 follows. Then comes a point count of 0.
  v1.writeUInt32(1);
  v1.writeUInt32(0);  // a blob of 0 bytes from another writer
  v1.writeUInt32(0);
  const unsigned char reserved = 0;
  // ads_binary holds a pointer to plain char, so the const has to be cast away though the byte is
  // just read.
  v1.writeBChunk(ads_binary{1, reinterpret_cast<char*>(const_cast<unsigned char*>(&reserved))});
  v1.writeInt32(0x11111111);  // a wrong end word: reported, read all the same
  vlt::host::BinaryDwgFiler in(v1.data(), v1.references());
  std::unique_ptr<VLT_GeomAxis> old(VLT_GeomAxis::create());
  // Set beforehand to a value that is not the default, so it shows whether reading version 1
  // leaves the number alone.
  old->common().setSecondaryAxisId(4);
  ASSERT_EQ(old->dwgInFields(&in), Acad::eOk);
  EXPECT_EQ(old->common().getName(), "old");
  EXPECT_EQ(old->common().getSecondaryAxisId(), 4) << "version 1 has no number";
  // Reading keeps an empty blob, whereas addBlob drops it, so the count is 1.
  ASSERT_EQ(old->getBlobs().size(), 1u);
  EXPECT_TRUE(old->getBlobs()[0].empty());
  EXPECT_TRUE(old->getGeomPoints().empty());
  EXPECT_EQ(asserts.count("magicNo == kMagic"), 1u);

  // A blob longer than the data left fails without a huge block.
  vlt::host::BinaryDwgFiler big;
  blank.AcDbEntity::dwgOutFields(&big);
  big.writeInt32(2);
  axis->visualisationCurve().dwgOutFields(&big);
  for (int i = 0; i < 3; ++i) big.writeDouble(0);
  big.writeVector3d(AcGeVector3d::kZAxis);
  big.writeString(AcString(L"x"));
  // Version 2 has one more value between the name and the blob count; version 1 goes straight on
  // to the count.
  big.writeBoolean(0);
  big.writeUInt32(1);
  // The length claims 4294967280 bytes and nothing follows it.
  big.writeUInt32(0xFFFFFFF0u);
  vlt::host::BinaryDwgFiler damaged(big.data(), big.references());
  std::unique_ptr<VLT_GeomAxis> broken(VLT_GeomAxis::create());
  EXPECT_NE(broken->dwgInFields(&damaged), Acad::eOk);

  // DXF without the form: an empty axis.
  vlt::host::MemoryDxfFiler dxf;
  ASSERT_EQ(blank.AcDbEntity::dxfOutFields(&dxf), Acad::eOk);
  vlt::host::MemoryDxfFiler dxfIn;
  dxfIn.setItems(dxf.items());
  // Starts from a filled axis, so the read has to clear the old points and not merely leave a new
  // axis empty.
  std::unique_ptr<VLT_GeomAxis> fromDxf(filledAxis());
  EXPECT_EQ(fromDxf->dxfInFields(&dxfIn), Acad::eOk);
  EXPECT_TRUE(fromDxf->getGeomPoints().empty());
}

}  // namespace
}  // namespace vlt::geom::test
