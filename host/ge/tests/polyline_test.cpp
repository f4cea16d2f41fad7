/*
 * Tests polylines and composite curves, whose parameters are pieced together from their parts. A
 * polyline counts one unit of parameter for each leg whatever its length, while a composite adds
 * up the parameter ranges of its curves, so parameter and length have to be converted into each
 * other. The tests also fix who deletes what: curves made by explode, split and copy belong to the
 * caller, and ownership flags decide for the curves given to a composite.
 */
#include <cmath>

#include "testing.h"

namespace polyline_test {

namespace {

AcGePoint3dArray pts3(std::initializer_list<AcGePoint3d> l) {
  AcGePoint3dArray a;
  for (const auto& p : l) a.append(p);
  return a;
}

TEST(Polyline3d, ParametersAreVertexIndices) {
  // An L: (0,0,0) -> (4,0,0) -> (4,3,0) -> (4,3,12).
  const AcGePolyline3d pl(pts3({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {4, 3, 12}}));
  EXPECT_EQ(pl.numKnots(), 4);
  EXPECT_EQ(pl.numControlPoints(), 4);
  EXPECT_TRUE(near3(pl.controlPointAt(2), {4, 3, 0}));
  EXPECT_TRUE(near3(pl.startPoint(), {0, 0, 0}));
  EXPECT_TRUE(near3(pl.endPoint(), {4, 3, 12}));
  struct Case {
    double t;
    AcGePoint3d p;
    double lengthFrom0;
  };
  // The legs are 4, 3 and 12 long. At 2.25 two whole legs and a quarter of the third are passed: 4
  // + 3 + 3 = 10, at (4, 3, 3). Each row is checked in both directions, from parameter to length
  // and point and back.
  const Case cases[] = {{0, {0, 0, 0}, 0}, {0.5, {2, 0, 0}, 2}, {1, {4, 0, 0}, 4},
                        {1.5, {4, 1.5, 0}, 5.5}, {2.25, {4, 3, 3}, 10}, {3, {4, 3, 12}, 19}};
  for (const auto& c : cases) {
    EXPECT_TRUE(near3(pl.evalPoint(c.t), c.p)) << c.t;
    EXPECT_NEAR(pl.length(0, c.t), c.lengthFrom0, 1e-12) << c.t;
    EXPECT_NEAR(pl.paramAtLength(0, c.lengthFrom0), c.t, 1e-12) << c.t;
    EXPECT_NEAR(pl.paramOf(c.p), c.t, 1e-12) << c.t;
    double t = -1;
    EXPECT_TRUE(pl.isOn(c.p, t));
    EXPECT_NEAR(t, c.t, 1e-12);
  }
  // Measured backwards from the end, 9 of the last leg's 12 is three quarters of a unit: 3 - 0.75
  // = 2.25.
  EXPECT_NEAR(pl.paramAtLength(3, 9, false), 2.25, 1e-12);
  // This uses up the last leg and goes 1 further into the leg of length 3: 2 - 1/3.
  EXPECT_NEAR(pl.paramAtLength(3, 13, false), 1 + 2.0 / 3, 1e-12);
  EXPECT_NEAR(pl.paramAtLength(0, 100), 3, 0);  // clamped at the end
  AcGeVector3dArray d;
  pl.evalPoint(2.5, 1, d);
  // The derivative is by the parameter, so it is the whole leg vector and not a unit direction.
  EXPECT_TRUE(near3(d[0], {0, 0, 12}));
  EXPECT_FALSE(pl.isOn(AcGePoint3d(1, 1, 0)));
  EXPECT_TRUE(near3(pl.closestPointTo({6, 1, -3}), {4, 1, 0}));
  AcGePlane plane;
  EXPECT_FALSE(pl.isPlanar(plane));
  const AcGePolyline3d flat(pts3({{0, 0, 1}, {4, 0, 1}, {4, 3, 1}}));
  ASSERT_TRUE(flat.isPlanar(plane));
  EXPECT_TRUE(plane.normal().isParallelTo(AcGeVector3d::kZAxis));
}

TEST(Polyline3d, ExplodeSplitReverseAndDegenerateInput) {
  const AcGePolyline3d pl(pts3({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}));
  AcGeVoidPointerArray pieces;
  AcGeIntArray isNew;
  ASSERT_TRUE(pl.explode(pieces, isNew));
  ASSERT_EQ(pieces.length(), 2);
  auto* s1 = static_cast<AcGeCurve3d*>(pieces[1]);
  EXPECT_EQ(s1->type(), AcGe::kLineSeg3d);
  EXPECT_NEAR(s1->length(0, 1), 3, 1e-15);
  // The array holds void pointers, so each piece must be cast back to the curve type before it is
  // deleted; deleting through void* is undefined.
  for (void* p : pieces) delete static_cast<AcGeCurve3d*>(p);
  AcGeCurve3d* a = nullptr;
  AcGeCurve3d* b = nullptr;
  // The first part keeps the corner and ends at (4, 1.5, 0), with parameters 0 to 2. The second is
  // a single leg whose parameters start again at 0.
  pl.getSplitCurves(1.5, a, b);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->length(0, 2), 5.5, 1e-12);
  EXPECT_NEAR(b->length(0, 1), 1.5, 1e-12);
  delete a;
  delete b;
  AcGePolyline3d rev = pl;
  rev.reverseParam();
  // Reversed, t stands for the old 2 - t, so 0.5 is the old 1.5.
  EXPECT_TRUE(near3(rev.evalPoint(0.5), {4, 1.5, 0}));
  AcGePolyline3d closed(pts3({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
  EXPECT_TRUE(closed.isClosed());
  EXPECT_FALSE(pl.isClosed());
  // Empty and single-point polylines answer without failing.
  const AcGePolyline3d empty;
  EXPECT_TRUE(near3(empty.evalPoint(0.7), {0, 0, 0}));
  EXPECT_EQ(empty.length(0, 1), 0.0);
  EXPECT_TRUE(near3(empty.controlPointAt(3), {0, 0, 0}));
  const AcGePolyline3d single(pts3({{1, 2, 3}}));
  EXPECT_TRUE(near3(single.evalPoint(5), {1, 2, 3}));
  EXPECT_EQ(single.paramAtLength(0, 1), 0.0);
}

TEST(Polyline3d, ApproximatesACurveWithinTheChordTolerance) {
  const AcGeCircArc3d circle({0, 0, 0}, AcGeVector3d(0, 0, 1), 10);
  const double eps = 0.01;
  const AcGePolyline3d pl(circle, eps);
  // Without this the loop could run zero times and pass. Equal chords would number at least 71:
  // the sag 10 (1 - cos h) stays within 0.01 up to a half angle h of about 0.0447.
  ASSERT_GE(pl.numFitPoints(), 3);
  for (int i = 0; i + 1 < pl.numFitPoints(); ++i) {
    // A chord is farthest from its arc at its middle, so this one point bounds the whole segment.
    const AcGePoint3d mid = pl.fitPointAt(i) + (pl.fitPointAt(i + 1) - pl.fitPointAt(i)) * 0.5;
    EXPECT_LE(10 - mid.distanceTo(AcGePoint3d::kOrigin), eps);
    EXPECT_NEAR(pl.fitPointAt(i).distanceTo(AcGePoint3d::kOrigin), 10, 1e-12);
  }
  EXPECT_TRUE(pl.isClosed());
}

TEST(CompositeCurve2d, GlobalParametersAndQueries) {
  // A segment (0,0)-(2,0) then a half circle to (2,2) bulging to the right.
  AcGeVoidPointerArray list;
  list.append(new AcGeLineSeg2d({0, 0}, AcGePoint2d(2, 0)));
  // A bulge of 1 is the tangent of a quarter of 180 degrees: a half circle, here with centre (2,
  // 1) and radius 1.
  list.append(new AcGeCircArc2d({2, 0}, AcGePoint2d(2, 2), 1.0, false));
  AcGeIntArray owned;
  // One flag for each curve; 1 hands the curve over to the composite, which is why the test never
  // deletes these two.
  owned.append(1);
  owned.append(1);
  const AcGeCompositeCurve2d cc(list, owned);
  ASSERT_EQ(cc.numCurves(), 2);
  AcGeInterval iv;
  cc.getInterval(iv);
  // The segment takes 1 of the parameter range though it is 2 long, and the arc takes pi; the
  // length further down is therefore 2 + pi.
  EXPECT_NEAR(iv.upperBound(), 1 + kPi, 1e-12);
  int seg = -1;
  EXPECT_NEAR(cc.globalToLocalParam(0.5, seg), 0.5, 1e-15);
  EXPECT_EQ(seg, 0);
  // Less the segment's range of 1, this is pi / 2 on the arc, its rightmost point (3, 1).
  EXPECT_NEAR(cc.globalToLocalParam(1 + kPi / 2, seg), kPi / 2, 1e-12);
  EXPECT_EQ(seg, 1);
  EXPECT_NEAR(cc.localToGlobalParam(kPi / 2, 1), 1 + kPi / 2, 1e-12);
  EXPECT_TRUE(near2(cc.evalPoint(1 + kPi / 2), {3, 1}));
  EXPECT_NEAR(cc.length(0, iv.upperBound()), 2 + kPi, 1e-12);
  EXPECT_NEAR(cc.paramOf({4, 1}), 1 + kPi / 2, 1e-12);
  AcGePointOnCurve2d poc;
  cc.getClosestPointTo({1, -3}, poc);
  EXPECT_TRUE(near2(poc.point(), {1, 0}));
  EXPECT_TRUE(near2(poc.deriv(1), {2, 0}));
  EXPECT_TRUE(cc.isOn({3, 1}));
  EXPECT_FALSE(cc.isOn({1, 1}));
  AcGePoint2d lo, hi;
  cc.boundBlock().getMinMaxPoints(lo, hi);
  EXPECT_TRUE(near2(lo, {0, 0}));
  // The 3 comes from the bulge of the arc; its end points alone would give 2.
  EXPECT_TRUE(near2(hi, {3, 2}));
  EXPECT_TRUE(cc.boundBlock().isDisjoint(AcGeBoundBlock2d({5, 5}, {6, 6})));
  // Copies are deep; the list points at the composite's own curves.
  AcGeCompositeCurve2d copy = cc;
  copy.transformBy(AcGeMatrix2d::translation({0, 10}));
  EXPECT_TRUE(near2(cc.evalPoint(0), {0, 0}));
  AcGeVoidPointerArray mine;
  copy.getCurveList(mine);
  EXPECT_TRUE(near2(static_cast<AcGeCurve2d*>(mine[0])->evalPoint(0), {0, 10}));
  // Splitting inside the arc: the segment and half the arc, then the rest.
  AcGeCurve2d* first = nullptr;
  AcGeCurve2d* rest = nullptr;
  cc.getSplitCurves(1 + kPi / 2, first, rest);
  ASSERT_TRUE(first && rest);
  AcGeInterval i1, i2;
  // The pieces' own ranges are read first, so that nothing is assumed about where their parameters
  // begin.
  first->getInterval(i1);
  rest->getInterval(i2);
  EXPECT_NEAR(first->length(i1.lowerBound(), i1.upperBound()), 2 + kPi / 2, 1e-12);
  EXPECT_NEAR(rest->length(i2.lowerBound(), i2.upperBound()), kPi / 2, 1e-12);
  EXPECT_TRUE(near2(rest->evalPoint(i2.lowerBound()), {3, 1}));
  delete first;
  delete rest;
  cc.getSplitCurves(1.0, first, rest);  // at the joint
  ASSERT_TRUE(first && rest);
  // A split at a joint leaves no curve of zero length behind in the first part.
  EXPECT_EQ(static_cast<AcGeCompositeCurve2d*>(first)->numCurves(), 1);
  delete first;
  delete rest;
  // Both pointers still hold deleted curves here, so the call has to set them to null when there
  // is nothing to split off.
  cc.getSplitCurves(0.0, first, rest);
  EXPECT_TRUE(first == nullptr && rest == nullptr);
  // Without ownership flags the caller keeps its curves.
  AcGeLineSeg2d kept({0, 0}, AcGePoint2d(1, 0));
  AcGeVoidPointerArray borrowed;
  borrowed.append(&kept);
  { AcGeCompositeCurve2d temp(borrowed); }
  EXPECT_TRUE(near2(kept.endPoint(), {1, 0}));
}

}  // namespace

}  // namespace polyline_test
