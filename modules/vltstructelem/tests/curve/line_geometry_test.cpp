// The structural line's geometry from its reference: pieces of a stationed
// axis (clamped stations), of an area boundary (across its start, positions
// as distances or fractions of the length, the cached end points), the end
// moves on the boundary, and local frames along a curve.
#include "fixture.h"

#include "db/dbents.h"
#include "vltgeometry/geomaxis.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/curveframes.h"

namespace vlt::be::test {
namespace {

using Mode = vlt::ParameterOnCurve::Mode;
using vlt::geom::VLT_SegmentedCurve;

void expectPoint(const AcGePoint3d& got, const AcGePoint3d& want, double tol = 1e-9) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

class LineGeometryTest : public StructElemTest {
 protected:
  // An axis along X with stations 0 to 100.
  AcDbObjectId addAxis() {
    auto* axis = vlt::geom::VLT_GeomAxis::create();
    axis->setGeomPoints({{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(100, 0, 0)}});
    axis->common().setData("A", 0.0, 100.0, 100.0, AcGeVector3d::kZAxis, 0);
    return add(axis);
  }

  // A square area of side 10 at height z whose boundary starts at `corner`
  // of (0,0), (10,0), (10,10), (0,10), counter-clockwise.
  static VLT_BEArea* square(int corner = 0, double z = 0.0) {
    const AcGePoint3d corners[] = {{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}};
    auto* area = new VLT_BEArea();
    for (int i = 0; i < 4; ++i) {
      const AcGePoint3d& from = corners[(corner + i) % 4];
      const AcGePoint3d& to = corners[(corner + i + 1) % 4];
      area->appendSegment(VLT_SegmentedCurve::createSegment(std::make_shared<AcDbLine>(from, to)),
                          VLT_SegmentedCurve::AF_ALLOW_CLOSED);
    }
    return area;
  }

  // A line on the reference between the two positions.
  AcDbObjectId addLine(VLT_BECurve::ReferenceMode mode, const AcDbObjectId& reference, double p1, double p2,
                       Mode paramMode = vlt::ParameterOnCurve::M_ABSOLUTE) {
    auto* line = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, -5, 0), AcGePoint3d(1, -5, 0)));
    line->setReferenceMode(mode);
    line->setRefElement(reference);
    line->setReferenceParameterMode(paramMode);
    const AcDbObjectId id = add(line);
    open<VLT_BECurve>(id, AcDb::kForWrite)->setRefParameters(p1, p2);
    return id;
  }
};

TEST_F(LineGeometryTest, AnAxisLineIsThePieceBetweenItsClampedStations) {
  const AcDbObjectId axis = addAxis();
  const AcDbObjectId id = addLine(VLT_BECurve::REF_AXIS, axis, -5.0, 500.0);
  auto line = open<VLT_BECurve>(id);
  // The axis places its end stations within its piece tolerance.
  expectPoint(line->startPoint(), AcGePoint3d(0, 0, 0), 0.01);
  expectPoint(line->endPoint(), AcGePoint3d(100, 0, 0), 0.01);
  EXPECT_EQ(line->getSegmentCount(), 1u);
  EXPECT_EQ(line->getRefParameter1(), -5.0);
  EXPECT_EQ(line->getRefParameter2(), 500.0);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(LineGeometryTest, AnAxisLineWithoutRangeKeepsItsGeometry) {
  const AcDbObjectId axis = addAxis();
  const AcDbObjectId id = addLine(VLT_BECurve::REF_AXIS, axis, 2.0, 8.0);
  open<VLT_BECurve>(id, AcDb::kForWrite)->setRefParameters(5.0, 5.0);
  EXPECT_EQ(asserts.count("m_refData.param2>m_refData.param1"), 1u);
  auto line = open<VLT_BECurve>(id);
  expectPoint(line->startPoint(), AcGePoint3d(2, 0, 0), 0.01);
  expectPoint(line->endPoint(), AcGePoint3d(8, 0, 0), 0.01);
}

TEST_F(LineGeometryTest, AMissingOrWrongReferenceLeavesTheSegments) {
  const AcDbObjectId axis = addAxis();
  // An area line naming an axis: the reference is no area.
  const AcDbObjectId id = addLine(VLT_BECurve::REF_AREA, axis, 2.0, 8.0);
  EXPECT_EQ(asserts.count("area"), 1u);
  auto line = open<VLT_BECurve>(id);
  expectPoint(line->startPoint(), AcGePoint3d(0, -5, 0));
  // Without a reference nothing happens at all.
  asserts.clear();
  auto* free = new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  free->updateGeometry();
  EXPECT_TRUE(asserts.empty());
  delete free;
}

TEST_F(LineGeometryTest, AreaLinesFollowTheBoundary) {
  const AcDbObjectId area = add(square());
  const struct {
    const char* name;
    Mode mode;
    double p1, p2;
    AcGePoint3d start, end;
    double length;
    unsigned segments;
  } cases[] = {
      {"distances", vlt::ParameterOnCurve::M_ABSOLUTE, 5, 25, {5, 0, 0}, {5, 10, 0}, 20, 3},
      // The second position before the first: across the boundary's start.
      {"across the start", vlt::ParameterOnCurve::M_ABSOLUTE, 35, 5, {0, 5, 0}, {5, 0, 0}, 10, 2},
      // Fractions of the boundary length.
      {"fractions", vlt::ParameterOnCurve::M_RELATIVE, 0.125, 0.625, {5, 0, 0}, {5, 10, 0}, 20, 3},
      {"fractions across the start", vlt::ParameterOnCurve::M_RELATIVE, 0.875, 0.125, {0, 5, 0}, {5, 0, 0}, 10, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = addLine(VLT_BECurve::REF_AREA, area, c.p1, c.p2, c.mode);
    auto line = open<VLT_BECurve>(id);
    expectPoint(line->startPoint(), c.start);
    expectPoint(line->endPoint(), c.end);
    EXPECT_NEAR(line->length(), c.length, 1e-9);
    EXPECT_EQ(line->getSegmentCount(), c.segments);
    EXPECT_EQ(line->refData().flags & 1u, 1u);
    expectPoint(line->refData().startPoint, c.start);
    expectPoint(line->refData().endPoint, c.end);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(LineGeometryTest, AnAreaLineKeepsItsEndPointsWhenTheBoundaryChanges) {
  const AcDbObjectId area = add(square());
  // A line as a record of version 3 leaves it: no cached points.
  const AcDbObjectId id = addLine(VLT_BECurve::REF_AREA, area, 5, 25);
  {
    auto line = open<VLT_BECurve>(id);
    EXPECT_EQ(line->getRefParameter1(), 5.0);
    EXPECT_EQ(line->getRefParameter2(), 25.0);
  }
  // The boundary now starts at (10, 0): the cached points lie at 35 and 15.
  {
    std::unique_ptr<VLT_BEArea> moved(square(1));
    open<VLT_BEArea>(area, AcDb::kForWrite)->copyGeometryFrom(*moved);
  }
  open<VLT_BECurve>(id, AcDb::kForWrite)->updateGeometry();
  auto line = open<VLT_BECurve>(id);
  EXPECT_NEAR(line->getRefParameter1(), 35.0, 1e-9);
  EXPECT_NEAR(line->getRefParameter2(), 15.0, 1e-9);
  expectPoint(line->startPoint(), AcGePoint3d(5, 0, 0));
  expectPoint(line->endPoint(), AcGePoint3d(5, 10, 0));
  EXPECT_NEAR(line->length(), 20.0, 1e-9);
}

TEST_F(LineGeometryTest, TheAreasEdgeLinesFollowItWhenItReportsAChange) {
  const AcDbObjectId area = add(square());
  const AcDbObjectId id = addLine(VLT_BECurve::REF_AREA, area, 5, 25);
  const AcDbObjectId point = add(new VLT_BEPoint(AcGePoint3d(1, 2, 3)));
  {
    auto edges = std::make_shared<BEPlugin_AreaEdgeProperties>();
    edges->add(id);
    edges->add(point);
    open<VLT_BEArea>(area, AcDb::kForWrite)->addPlugin(edges);
  }
  // Flags 4 asks for nothing; bit 0 or 1 has every edge line rebuilt. The
  // area is open as the editor opens it, through the drawing's scoped
  // access, so that its lines can read it while it changes.
  double z = 0.0;
  for (const unsigned flags : {4u, 1u, 2u, 3u}) {
    SCOPED_TRACE(flags);
    z += 1.0;
    {
      VLT_DOZTransactionManager tm(db);
      AcDbObject* object = nullptr;
      ASSERT_EQ(tm.getObject(object, area, AcDb::kForWrite), Acad::eOk);
      auto* owner = VLT_BEArea::cast(object);
      ASSERT_NE(owner, nullptr);
      std::unique_ptr<VLT_BEArea> raised(square(0, z));
      owner->copyGeometryFrom(*raised);
      vlt::elem::Plugin_ConnectedElements::triggerOwnerChanged(*owner, flags);
    }
    auto line = open<VLT_BECurve>(id);
    const double want = flags == 4 ? 0.0 : z;
    expectPoint(line->startPoint(), AcGePoint3d(5, 0, want));
    expectPoint(line->endPoint(), AcGePoint3d(5, 10, want));
    EXPECT_EQ(open<VLT_BEPoint>(point)->getPosition(), AcGePoint3d(1, 2, 3));
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(LineGeometryTest, AnEndMovedOnTheBoundaryTakesTheClosestPosition) {
  const AcDbObjectId area = add(square());
  for (Mode mode : {vlt::ParameterOnCurve::M_ABSOLUTE, vlt::ParameterOnCurve::M_RELATIVE}) {
    const bool absolute = mode == vlt::ParameterOnCurve::M_ABSOLUTE;
    const AcDbObjectId id = addLine(VLT_BECurve::REF_AREA, area, absolute ? 5 : 0.125, absolute ? 25 : 0.625, mode);
    open<VLT_BECurve>(id, AcDb::kForWrite)->moveEndOnArea(true, AcGeVector3d(1, -1, 0));
    open<VLT_BECurve>(id, AcDb::kForWrite)->moveEndOnArea(false, AcGeVector3d(0, 3, 0));
    auto line = open<VLT_BECurve>(id);
    EXPECT_NEAR(line->getRefParameter1(), absolute ? 6.0 : 0.15, 1e-9);
    EXPECT_NEAR(line->getRefParameter2(), absolute ? 25.0 : 0.625, 1e-9);
    expectPoint(line->startPoint(), AcGePoint3d(6, 0, 0));
    expectPoint(line->endPoint(), AcGePoint3d(5, 10, 0));
  }
}

TEST_F(LineGeometryTest, FramesAlongACurveStayWithinTheMargins) {
  VLT_BECurve line(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  const std::deque<CurveFrame> one = sampleCurveFrames(line, AcGeVector3d::kZAxis, 0, 4.0, 1.0);
  ASSERT_EQ(one.size(), 1u);
  expectPoint(one[0].point, AcGePoint3d(1, 0, 0));
  const std::deque<CurveFrame> frames = sampleCurveFrames(line, AcGeVector3d::kZAxis, 3, 4.0, 1.0);
  ASSERT_EQ(frames.size(), 4u);
  const double xs[] = {1, 4, 8, 9};
  for (unsigned i = 0; i < 4; ++i) {
    expectPoint(frames[i].point, AcGePoint3d(xs[i], 0, 0));
    EXPECT_TRUE(frames[i].localX.isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(frames[i].localY.isEqualTo(AcGeVector3d::kYAxis));
    EXPECT_TRUE(frames[i].localZ.isEqualTo(AcGeVector3d::kZAxis));
  }
}

}  // namespace
}  // namespace vlt::be::test
