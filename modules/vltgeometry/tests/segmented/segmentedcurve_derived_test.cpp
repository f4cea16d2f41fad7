// The segmented curve's derived curves: projections, offsets (by plane
// normal and towards a direction), splits by parameters into objects of the
// curve's own class, extension beyond either end, stretch points by global
// index, and explosion.
#include "db/dbpl.h"
#include "segmented_fixture.h"

#include <memory>
#include <vector>

namespace vlt::geom::test {
namespace {

// Takes the curves out of an array the caller owns.
std::vector<std::unique_ptr<VLT_SegmentedCurve>> taken(AcDbVoidPtrArray& curves) {
  std::vector<std::unique_ptr<VLT_SegmentedCurve>> out;
  for (int i = 0; i < curves.length(); ++i) {
    out.emplace_back(VLT_SegmentedCurve::cast(static_cast<AcRxObject*>(curves[i])));
    EXPECT_NE(out.back(), nullptr);
  }
  curves.setLogicalLength(0);
  return out;
}

TEST_F(SegmentedTest, ProjectionsKeepEverySegmentJoined) {
  VLT_SegmentedCurve curve;
  addLines(curve, {P(0, 0, 1), P(2, 0, 3), P(2, 2, 5), P(0, 2, 2)});
  const AcGePlane ground(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
  AcDbCurve* out = nullptr;
  ASSERT_EQ(curve.getOrthoProjectedCurve(ground, out), Acad::eOk);
  std::unique_ptr<AcDbCurve> owned(out);
  const VLT_SegmentedCurve* flat = VLT_SegmentedCurve::cast(out);
  ASSERT_NE(flat, nullptr);
  ASSERT_EQ(flat->getSegmentCount(), 3u);
  EXPECT_TRUE(near(flat->startPoint(), P(0, 0)));
  EXPECT_TRUE(near(flat->endPoint(), P(0, 2)));
  AcDbCurve* along = nullptr;
  ASSERT_EQ(curve.getProjectedCurve(ground, AcGeVector3d(1, 0, -1), along), Acad::eOk);
  std::unique_ptr<AcDbCurve> ownedAlong(along);
  EXPECT_TRUE(near(VLT_SegmentedCurve::cast(along)->startPoint(), P(1, 0)));
  EXPECT_EQ(VLT_SegmentedCurve().getOrthoProjectedCurve(ground, out), Acad::eNullEntityPointer);
}

TEST_F(SegmentedTest, OffsetsJoinOnlyWhereTheSegmentsMeetTangentially) {
  // A line and the arc that continues it tangentially.
  VLT_SegmentedCurve fillet;
  ASSERT_TRUE(fillet.appendSegment(lineSeg(P(0, 0), P(2, 0))));
  ASSERT_TRUE(fillet.appendSegment(arcSeg(P(2, 1), 1.0, -kPi / 2, 0.0)));
  AcDbVoidPtrArray curves;
  ASSERT_EQ(fillet.getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kZAxis, 0.5, curves), Acad::eOk);
  auto offsets = taken(curves);
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_EQ(offsets[0]->getSegmentCount(), 2u);
  ASSERT_EQ(fillet.getOffsetCurvesGivenDirection(AcGeVector3d(0, 1, 0), 0.5, curves), Acad::eOk);
  offsets = taken(curves);
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_GT(offsets[0]->startPoint().y, 0.0) << "towards the direction";

  // Two lines at a right angle: the offsets do not meet.
  VLT_SegmentedCurve corner;
  addLines(corner, {P(0, 0), P(2, 0), P(2, 2)});
  curves.append(nullptr);  // emptied first, not deleted
  EXPECT_EQ(corner.getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kZAxis, 0.5, curves), Acad::eDegenerateGeometry);
  EXPECT_TRUE(curves.isEmpty());
  EXPECT_EQ(VLT_SegmentedCurve().getOffsetCurvesGivenPlaneNormal(AcGeVector3d::kZAxis, 1, curves),
            Acad::eNullEntityPointer);
}

// A curve of length 10: lines of 4 and 6.
void fourAndSix(VLT_SegmentedCurve& c) { addLines(c, {P(0, 0), P(4, 0), P(4, 6)}); }

TEST_F(SegmentedTest, SplitsByParametersGiveCurvesOfTheCurvesClass) {
  struct Case {
    std::vector<double> params;
    std::vector<std::pair<double, double>> parts;  // distances along the curve
  } cases[] = {
      {{2, 7}, {{0, 2}, {2, 7}, {7, 10}}},
      {{10}, {{0, 10}}},
      {{0}, {}},
      {{0, 5}, {{0, 5}, {5, 10}}},
      {{5, 10}, {{0, 5}, {5, 10}}},
      {{2, 5, 0}, {{0, 2}, {2, 5}}},
      {{12, 14}, {{0, 10}}},  // both beyond the end: that pair gives nothing
  };
  HookedCurve curve;
  fourAndSix(curve);
  curve.setFirstSegmentGsMarker(9);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.params.size() << " parameters from " << k.params[0]);
    AcGeDoubleArray params;
    for (double p : k.params) params.append(p);
    AcDbVoidPtrArray out;
    ASSERT_EQ(curve.getSplitCurves(params, out), Acad::eOk);
    auto parts = taken(out);
    ASSERT_EQ(parts.size(), k.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      ASSERT_NE(HookedCurve::cast(parts[i].get()), nullptr) << "of the curve's own class";
      EXPECT_EQ(HookedCurve::cast(parts[i].get())->getFirstSegmentGsMarker(), 9) << "with its filed data";
      AcGePoint3d s, e;
      curve.getPointAtDist(k.parts[i].first, s);
      curve.getPointAtDist(k.parts[i].second, e);
      EXPECT_TRUE(near(parts[i]->startPoint(), s, 1e-6));
      EXPECT_TRUE(near(parts[i]->endPoint(), e, 1e-6));
    }
  }
  // [2, 7] runs over the joint: two pieces.
  AcGeDoubleArray params;
  params.append(2);
  params.append(7);
  AcDbVoidPtrArray out;
  curve.getSplitCurves(params, out);
  auto parts = taken(out);
  EXPECT_EQ(parts[1]->getSegmentCount(), 2u);
  curve.splittable = false;
  EXPECT_EQ(curve.getSplitCurves(params, out), Acad::eInvalidInput);
  curve.splittable = true;
  EXPECT_EQ(curve.getSplitCurves(AcGeDoubleArray(), out), Acad::eInvalidInput);
}

TEST_F(SegmentedTest, ExtendingTheFirstOrTheLastSegment) {
  VLT_SegmentedCurve curve;
  fourAndSix(curve);
  ASSERT_EQ(curve.extend(5.0), Acad::eOk);
  EXPECT_DOUBLE_EQ(curve.length(), 10.0) << "inside the curve nothing changes";
  // Beyond the end: the whole curve reaches the asked length.
  ASSERT_EQ(curve.extend(12.0), Acad::eOk);
  EXPECT_NEAR(curve.length(), 12.0, 1e-9);
  EXPECT_TRUE(near(curve.endPoint(), P(4, 8)));
  EXPECT_EQ(VLT_SegmentedCurve().extend(1.0), Acad::eInvalidInput);
}

TEST_F(SegmentedTest, StretchPointsByTheirGlobalIndex) {
  HookedCurve curve;
  fourAndSix(curve);
  AcDbIntArray indices;
  indices.append(2);  // the first point of the second segment
  ASSERT_EQ(curve.moveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(start(curve, 1), P(4, 1));
  EXPECT_EQ(end(curve, 0), P(4, 0)) << "the other segment's point at the joint stays";
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  // An index beyond the last point is reported and skipped.
  indices.setAt(0, 9);
  ASSERT_EQ(curve.moveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(asserts.count("iSeg < iSegCount"), 1u);
  // A curve that may not change moves nothing.
  curve.modifiable = false;
  indices.setAt(0, 0);
  EXPECT_EQ(curve.moveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eNotApplicable);
  EXPECT_EQ(start(curve, 0), P(0, 0));
  EXPECT_EQ(HookedCurve().moveStretchPointsAt(indices, AcGeVector3d(0, 1, 0)), Acad::eNullEntityPointer);
}

TEST_F(SegmentedTest, ExplosionGivesTheWrappedCurves) {
  VLT_SegmentedCurve curve;
  auto polyline = std::make_shared<AcDbPolyline>();
  polyline->addVertexAt(0, AcGePoint2d(0, 0));
  polyline->addVertexAt(1, AcGePoint2d(2, 0));
  polyline->addVertexAt(2, AcGePoint2d(2, 2));
  ASSERT_TRUE(curve.appendSegment(VLT_SegmentedCurve::createSegment(polyline)));
  ASSERT_TRUE(curve.appendSegment(arcSeg(P(3, 2), 1.0, kPi, 0.0)));
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(curve.explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  EXPECT_NE(AcDbPolyline::cast(static_cast<AcRxObject*>(pieces[0])), nullptr);
  EXPECT_NE(AcDbArc::cast(static_cast<AcRxObject*>(pieces[1])), nullptr);
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcRxObject*>(pieces[i]);
  EXPECT_EQ(VLT_SegmentedCurve().explode(pieces), Acad::eNullEntityPointer);
}

}  // namespace
}  // namespace vlt::geom::test
