// The structural point drawn: its disc per switch, colour and facing, the
// local system and its labels, the plug-ins' label; extents, snaps and
// highlighting.
#include "draw_fixture.h"
#include "pointload.h"

#include "db/dbextents.h"
#include "element/properties.h"
#include "vltgeometry/geomcurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/pointdata.h"

namespace vlt::be::test {
namespace {

// Every test starts from the switches and sizes set here, so a test states just what it changes.
// Those changes need no undoing, because SetUp runs again before the next test.
class PointDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (unsigned int on : {0u, 101u, 105u}) settings().setSwitch(on, 1);
    // These start off so that the local system and the point colour appear just in the tests that
    // switch them on.
    for (unsigned int off : {1u, 5u, 109u, 116u}) settings().setSwitch(off, 0);
    settings().setSize(101, 0.8);
    settings().setSize(6, 2.0);
    settings().setSize(4, 0.5);
  }

  // The plug-in and the system are set before the point goes into the drawing, while it can still
  // be changed through the plain pointer. Number 7 and name P give the label "P (7)".
  AcDbObjectId addPoint(bool general, const AcGePoint3d& at = AcGePoint3d(1, 2, 0)) {
    auto* point = new VLT_BEPoint(at);
    if (general) makeGeneral(*point, 7, L"P");
    useSystem(*point);
    return add(point);
  }
};

TEST_F(PointDrawTest, AGeneralPointDrawsItsDiscAndLabel) {
  const AcDbObjectId id = addPoint(true);
  // One drawing is taken and then filtered twice, so disc and label are known to come from the
  // same draw.
  const auto all = drawn(id);
  const auto discs = filledCircles(all);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0].center(), AcGePoint3d(1, 2, 0));
  // The expected radius is half the 0.8 given to size 101 in SetUp.
  EXPECT_DOUBLE_EQ(discs[0].radius(), 0.4);
  EXPECT_TRUE(discs[0].normal().isParallelTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(texts(all), std::vector<std::wstring>{L"P (7)"});
  // Without a general plug-in there is no disc.
  EXPECT_TRUE(filledCircles(drawn(addPoint(false))).empty());
  // Switch 105 off hides general points, switch 0 every point.
  settings().setSwitch(105, 0);
  // The whole drawing is checked, not just its discs, so the label has to go as well.
  EXPECT_TRUE(drawn(id).empty());
  settings().setSwitch(105, 1);
  // Switch 105 is on again by now, so an empty drawing can come from switch 0 alone.
  settings().setSwitch(0, 0);
  EXPECT_TRUE(drawn(id).empty());
}

TEST_F(PointDrawTest, ADiscWhoseNormalLiesInTheViewPlaneFacesTheViewer) {
  const AcDbObjectId id = addPoint(true);
  // With its normal along x the disc would be seen edge-on as a line. The write handle is a
  // temporary and ends with this statement, before the point is drawn.
  open<VLT_BEPoint>(id, AcDb::kForWrite)->setNormal(AcGeVector3d(1, 0, 0));
  const auto discs = filledCircles(drawn(id));
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_TRUE(discs[0].normal().isEqualTo(AcGeVector3d::kZAxis));
}

TEST_F(PointDrawTest, TheDiscTakesThePointColourWithSwitch116) {
  const AcDbObjectId id = addPoint(true);
  settings().setSwitch(116, 1);
  // Colour parts run from 0 to 1 here and become bytes in the traits: green 1.0 gives FF in the
  // middle byte, 0x00FF00.
  settings().setColour(101, vlt::ColourRGBA{0.0, 1.0, 0.0, 1.0});
  const auto discs = filledCircles(drawn(id));
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_TRUE(discs[0].traits.hasTrueColor);
  EXPECT_EQ(discs[0].traits.rgb, 0x00FF00u);
}

TEST_F(PointDrawTest, TheLocalSystemShowsWithPointDataAndItsLabelsWithoutIt) {
  settings().setSwitch(1, 1);
  settings().setSwitch(109, 1);
  const AcDbObjectId id = addPoint(true);
  {
    const auto all = drawn(id);
    const auto labels = texts(withMarker(all, VLT_BEPoint::kAxisLabelsGsMarker));
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"X", L"Y", L"Z"}));
    EXPECT_EQ(all.size(), 5u) << "disc, label and three axis labels, no tripod without point data";
  }
  open<VLT_BEPoint>(id, AcDb::kForWrite)->addPlugin(std::make_shared<BEPlugin_PointData>());
  // Point data adds an unfixed number of primitives, so the test asks for more than the five
  // counted before.
  EXPECT_GT(drawn(id).size(), 5u) << "the tripod";
  // With switch 5 alone, only while highlighted.
  settings().setSwitch(109, 0);
  // Switch 1 stays on from the start of the test; what changes is that 109 gives way to 5.
  settings().setSwitch(5, 1);
  EXPECT_TRUE(withMarker(drawn(id), VLT_BEPoint::kAxisLabelsGsMarker).empty());
  open<VLT_BEPoint>(id, AcDb::kForWrite)->highlight();
  EXPECT_FALSE(withMarker(drawn(id), VLT_BEPoint::kAxisLabelsGsMarker).empty());
  open<VLT_BEPoint>(id)->unhighlight();
  EXPECT_TRUE(isHighlightedElement(*open<VLT_BEPoint>(id).object())) << "open for read: kept";
  // The highlight mark goes when the point is open for write, so code that highlights a point must
  // also open it for write to clear it.
  open<VLT_BEPoint>(id, AcDb::kForWrite)->unhighlight();
  EXPECT_FALSE(isHighlightedElement(*open<VLT_BEPoint>(id).object()));
}

TEST_F(PointDrawTest, ALoadPointDrawsNeitherDiscNorAxisLabels) {
  // These are the switches that gave a general point its axis labels, so their absence here is due
  // to the load plug-in.
  settings().setSwitch(1, 1);
  settings().setSwitch(109, 1);
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  makeGeneral(*point, 7, L"P");
  point->addPlugin(std::make_shared<PointLoad>());
  useSystem(*point);
  const auto all = drawn(add(point));
  EXPECT_TRUE(filledCircles(all).empty());
  EXPECT_TRUE(withMarker(all, VLT_BEPoint::kAxisLabelsGsMarker).empty());
  EXPECT_EQ(texts(all), std::vector<std::wstring>{L"P (7)"}) << "its plug-ins draw";
}

TEST_F(PointDrawTest, ExtentsAndSnapsAreThePosition) {
  const AcDbObjectId id = addPoint(false, AcGePoint3d(3, 4, 5));
  auto point = open<VLT_BEPoint>(id);
  AcDbExtents extents;
  ASSERT_EQ(point->getGeomExtents(extents), Acad::eOk);
  // The extents are a tiny cube, not a bare point: each side is one point tolerance long, half of
  // it on either side of the position.
  const double half = 0.5 * vlt::geom::gTol().equalPoint();
  EXPECT_TRUE(extents.minPoint().isEqualTo(AcGePoint3d(3 - half, 4 - half, 5 - half)));
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(3 + half, 4 + half, 5 + half)));
  // The modes answered with eOk all come down to the one position; the others are refused with
  // eInvalidInput.
  const struct {
    AcDb::OsnapMode mode;
    Acad::ErrorStatus status;
  } cases[] = {{AcDb::kOsModeEnd, Acad::eOk},   {AcDb::kOsModeMid, Acad::eOk},  {AcDb::kOsModeCen, Acad::eOk},
               {AcDb::kOsModeNode, Acad::eOk},  {AcDb::kOsModeQuad, Acad::eOk}, {AcDb::kOsModeNear, Acad::eOk},
               {AcDb::kOsModeIns, Acad::eInvalidInput}, {AcDb::kOsModePerp, Acad::eInvalidInput},
               {AcDb::kOsModeApint, Acad::eInvalidInput}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    AcGePoint3dArray snaps;
    AcDbIntArray geomIds;
    EXPECT_EQ(point->getOsnapPoints(c.mode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), snaps, geomIds),
              c.status);
    // A refused mode must also leave the snap array empty, not just return an error.
    EXPECT_EQ(snaps.length(), c.status == Acad::eOk ? 1 : 0);
  }
}

}  // namespace
}  // namespace vlt::be::test
