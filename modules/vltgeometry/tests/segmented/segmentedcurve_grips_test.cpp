// The segmented curve's grips, driven as the host drives them: each segment
// offers its grips, a moved grip moves its segment and the neighbour
// follows (on open and closed chains), zero-length segments of a closed
// chain go, spline grips reach their segment through the manager, stale
// grip records of other curves are ignored; splitting one segment and
// taking the part between two distances.
#include "db/dbspline.h"
#include "segmented_fixture.h"
#include "vltgeometry/gripmanager.h"

#include <memory>

namespace vlt::geom::test {
namespace {

class SegmentGripsTest : public SegmentedTest {
 protected:
  void TearDown() override {
    freeGrips();
    SegmentedTest::TearDown();
  }

  // The grips of the curve, as the host asks for them.
  AcDbGripDataPtrArray& gripsOf(const VLT_SegmentedCurve& curve) {
    freeGrips();
    EXPECT_EQ(curve.getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    return grips;
  }

  // The grip at a point (null when there is none).
  AcDbGripData* gripAt(const AcGePoint3d& p, int skip = 0) {
    for (int i = 0; i < grips.length(); ++i)
      if (grips[i]->gripPoint().isEqualTo(p) && skip-- == 0) return grips[i];
    return nullptr;
  }

  Acad::ErrorStatus move(VLT_SegmentedCurve& curve, std::initializer_list<AcDbGripData*> which,
                         const AcGeVector3d& offset) {
    AcDbVoidPtrArray appData;
    for (AcDbGripData* g : which) appData.append(g->appData());
    return curve.moveGripPointsAt(appData, offset, 0);
  }

  void freeGrips() {
    for (int i = 0; i < grips.length(); ++i) delete grips[i];
    grips.setLogicalLength(0);
  }

  AcDbGripDataPtrArray grips;
};

TEST_F(SegmentGripsTest, TheNeighbourFollowsAMovedGripOnAnOpenChain) {
  // A->B, B->C; the grip at B of the first segment moves to B'.
  for (int which : {0, 1}) {
    SCOPED_TRACE(which);
    HookedCurve curve;
    addLines(curve, {P(0, 0), P(1, 0), P(2, 0)});
    gripsOf(curve);
    AcDbGripData* atB = gripAt(P(1, 0), which);  // the first segment's end, then the second's start
    ASSERT_NE(atB, nullptr);
    ASSERT_EQ(move(curve, {atB}, AcGeVector3d(0, 1, 0)), Acad::eOk);
    EXPECT_EQ(end(curve, 0), P(1, 1));
    EXPECT_EQ(start(curve, 1), P(1, 1));
    EXPECT_EQ(curve.calls["onPreMoveGrips"], 1);
    EXPECT_GE(curve.calls["onGeometryChanged"], 1);
  }
}

TEST_F(SegmentGripsTest, OnAClosedChainTheLastSegmentFollowsTheFirst) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(2, 0), P(1, 2), P(0, 0)});
  gripsOf(curve);
  AcDbGripData* first = gripAt(P(0, 0));
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(move(curve, {first}, AcGeVector3d(-1, 0, 0)), Acad::eOk);
  EXPECT_EQ(start(curve, 0), P(-1, 0));
  EXPECT_EQ(end(curve, 2), P(-1, 0));
  EXPECT_TRUE(curve.isClosed());
}

TEST_F(SegmentGripsTest, ASegmentMovedToZeroLengthGoesOnlyFromAClosedChain) {
  for (bool closed : {true, false}) {
    SCOPED_TRACE(closed);
    HookedCurve curve;
    if (closed) {
      addLines(curve, {P(0, 0), P(2, 0), P(2, 1), P(0, 0)});
    } else {
      addLines(curve, {P(0, 0), P(2, 0), P(2, 1), P(3, 3)});
    }
    gripsOf(curve);
    // The end of the second segment onto its start.
    AcDbGripData* grip = gripAt(P(2, 1));
    ASSERT_NE(grip, nullptr);
    ASSERT_EQ(move(curve, {grip}, AcGeVector3d(0, -1, 0)), Acad::eOk);
    EXPECT_EQ(curve.getSegmentCount(), closed ? 2u : 3u);
  }
}

TEST_F(SegmentGripsTest, ZeroOffsetsAndForbiddenEditsMoveNothing) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0)});
  gripsOf(curve);
  ASSERT_GT(grips.length(), 0);
  EXPECT_EQ(move(curve, {grips[0]}, AcGeVector3d()), Acad::eOk);
  EXPECT_EQ(curve.calls["onPreMoveGrips"], 0);
  curve.zeroOffset = true;
  EXPECT_EQ(move(curve, {grips[0]}, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(curve.startPoint(), P(0, 0));
  EXPECT_EQ(curve.calls["onGeometryChanged"], 0) << "no hook after the offset was taken back";

  // Without segment grips (or edits) only the derived entity's grips.
  curve.setSegmentedCurveGripPointsEnabled(false);
  EXPECT_EQ(gripsOf(curve).length(), 0);
  curve.setSegmentedCurveGripPointsEnabled(true);
  curve.modifiable = false;
  EXPECT_EQ(gripsOf(curve).length(), 0);
  EXPECT_EQ(curve.calls["onGetGripPoints"], 3) << "every grip creation asks the derived entity";
}

TEST_F(SegmentGripsTest, GripRecordsOfAnotherCurveAreIgnored) {
  HookedCurve three;
  addLines(three, {P(0, 0), P(1, 0), P(2, 0), P(3, 0)});
  gripsOf(three);
  AcDbGripData* ofThird = gripAt(P(3, 0));
  ASSERT_NE(ofThird, nullptr);
  // The record names segment 2, which a curve of one segment does not have.
  HookedCurve one;
  addLines(one, {P(0, 0), P(1, 0)});
  ASSERT_EQ(move(one, {ofThird}, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(one.endPoint(), P(1, 0));
  EXPECT_EQ(one.startPoint(), P(0, 0));
  // A record of the other curve's first segment names a segment this one
  // has, but it is still the other curve's grip.
  AcDbGripData* ofFirst = gripAt(P(0, 0));
  ASSERT_NE(ofFirst, nullptr);
  ASSERT_EQ(move(one, {ofFirst}, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(one.startPoint(), P(0, 0));
}

TEST_F(SegmentGripsTest, SplineGripsMoveTheirSegmentThroughTheManager) {
  auto* curve = new HookedCurve();
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {P(1, 0), P(2, 1), P(3, 0)}) fit.append(p);
  addLines(*curve, {P(0, 0), P(1, 0)});
  ASSERT_TRUE(curve->appendSegment(VLT_SegmentedCurve::createSegment(std::make_shared<AcDbSpline>(fit))));
  const AcDbObjectId id = append(curve);
  HookedCurve* open = nullptr;
  ASSERT_EQ(acdbOpenObject(open, id, AcDb::kForWrite), Acad::eOk);
  gripsOf(*open);
  AcDbGripData* middle = gripAt(P(2, 1));
  ASSERT_NE(middle, nullptr);
  ASSERT_NE(vlt::GripManager::getGripInfo(middle), nullptr) << "a grip of the manager";
  ASSERT_EQ(move(*open, {middle}, AcGeVector3d(0, 1, 0)), Acad::eOk);
  const AcDbSpline* spline = AcDbSpline::cast(open->getSegmentAt(1)->getCurve());
  AcGePoint3d moved;
  ASSERT_EQ(spline->getFitPointAt(1, moved), Acad::eOk);
  EXPECT_TRUE(near(moved, P(2, 2)));
  // A record that names a segment the curve no longer has: reported, and
  // nothing moves.
  ASSERT_TRUE(open->removeSegmentAt(1));
  ASSERT_EQ(move(*open, {middle}, AcGeVector3d(0, 1, 0)), Acad::eOk);
  EXPECT_EQ(asserts.count("k < elem->m_segs.size()"), 1u);
  open->close();
}

TEST_F(SegmentedTest, SplittingOneSegmentAtAPoint) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(4, 0), P(4, 4)});
  unsigned index = 99;
  ASSERT_TRUE(curve.splitSegmentAt(P(1, 0), &index));
  EXPECT_EQ(index, 0u);
  ASSERT_EQ(curve.getSegmentCount(), 3u);
  EXPECT_EQ(end(curve, 0), P(1, 0));
  EXPECT_EQ(start(curve, 1), P(1, 0));
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  EXPECT_FALSE(curve.splitSegmentAt(P(9, 9)));
  EXPECT_FALSE(HookedCurve().splitSegmentAt(P(0, 0)));
  EXPECT_EQ(asserts.count("!empty()"), 1u);
  // At a joint the following segment is asked to split at its start: a
  // line gives no two pieces there, and the curve stays.
  EXPECT_FALSE(curve.splitSegmentAt(P(4, 0)));
  EXPECT_EQ(curve.getSegmentCount(), 3u);
}

TEST_F(SegmentedTest, ThePartBetweenTwoDistances) {
  VLT_SegmentedCurve curve;
  addLines(curve, {P(0, 0), P(4, 0), P(4, 6)});
  struct Case {
    double from, to;
    unsigned segments;
    AcGePoint3d start, end;
  } cases[] = {
      {0, 10, 2, P(0, 0), P(4, 6)},  // the whole curve
      {1, 3, 1, P(1, 0), P(3, 0)},   // inside one segment
      {2, 7, 2, P(2, 0), P(4, 3)},   // across the joint
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.from << ".." << k.to);
    VLT_SegmentedCurve* part = nullptr;
    ASSERT_EQ(curve.createCurve(k.from, k.to, part), Acad::eOk);
    std::unique_ptr<VLT_SegmentedCurve> owned(part);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getSegmentCount(), k.segments);
    EXPECT_TRUE(near(part->startPoint(), k.start));
    EXPECT_TRUE(near(part->endPoint(), k.end));
  }
}

}  // namespace
}  // namespace vlt::geom::test
