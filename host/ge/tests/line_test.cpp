/*
 * Checks the 2d and 3d linear entities against answers worked out by hand, then the 2d crossing
 * against a second calculation written out in the test. The early tests walk tables of small cases
 * or build a few entities and ask for crossings, nearest points, parameters, overlaps, splits and
 * equality. The last test draws entities from a seeded generator, builds the library object from
 * the same plain data and compares hit and point with its own solution. Results that arrive
 * through raw pointers are deleted by the test before the pointer is used again.
 */
#include <cmath>
#include <memory>
#include <random>

#include "testing.h"

namespace {

TEST(Line2d, IntersectionsOfEveryLinearPair) {
  // The members are references, so the entities must outlive the table. The segment written in
  // place in the last row does so only because Case is a braced aggregate, which extends its
  // lifetime; giving Case a constructor would leave that reference dangling.
  struct Case {
    const char* what;
    const AcGeLinearEnt2d& a;
    const AcGeLinearEnt2d& b;
    bool hits;
    AcGePoint2d at;
  };
  // The first two lines are y = x and x + y = 4, which meet at (2, 2). The short segment stops at
  // (1, 3), before that point. The rays from (4, 0) would reach it at parameter 2 and at -2, the
  // latter behind the start.
  const AcGeLine2d diag({0, 0}, AcGePoint2d(1, 1));
  const AcGeLine2d anti({0, 4}, AcGePoint2d(1, 3));
  const AcGeLine2d parallel({0, 1}, AcGeVector2d(2, 2));
  const AcGeLineSeg2d segShort({0, 4}, AcGePoint2d(1, 3));
  const AcGeLineSeg2d segLong({0, 4}, AcGePoint2d(4, 0));
  const AcGeLineSeg2d touching({2, 2}, AcGePoint2d(5, 0));
  const AcGeRay2d rayToward({4, 0}, AcGeVector2d(-1, 1));
  const AcGeRay2d rayAway({4, 0}, AcGeVector2d(1, -1));
  const Case cases[] = {
      {"line/line", diag, anti, true, {2, 2}},
      {"parallel lines", diag, parallel, false, {}},
      {"line/segment short of it", diag, segShort, false, {}},
      {"line/segment", diag, segLong, true, {2, 2}},
      {"segment end touches", segLong, touching, true, {2, 2}},
      {"line/ray toward", diag, rayToward, true, {2, 2}},
      {"line/ray away", diag, rayAway, false, {}},
      {"colinear segments", segLong, AcGeLineSeg2d({1, 3}, AcGePoint2d(2, 2)), false, {}},
  };
  for (const auto& c : cases) {
    AcGePoint2d p;
    EXPECT_EQ(c.a.intersectWith(c.b, p), c.hits) << c.what;
    if (c.hits) {
      EXPECT_TRUE(near2(p, c.at)) << c.what;
    }
    // Swapped operands must agree on whether there is a crossing; the point is checked only for
    // the first order.
    AcGePoint2d q;
    EXPECT_EQ(c.b.intersectWith(c.a, q), c.hits) << c.what << " (swapped)";
  }
}

TEST(Line2d, ClosestPointsAndDistances) {
  struct Case {
    const AcGeLinearEnt2d& e;
    AcGePoint2d p, closest;
  };
  const AcGeLine2d line({0, 0}, AcGeVector2d(1, 0));
  const AcGeLineSeg2d seg({0, 0}, AcGePoint2d(4, 0));
  // The direction has length 2, so parameter and distance differ along this ray: (0, 5) lies at
  // parameter 2.5.
  const AcGeRay2d ray({0, 0}, AcGeVector2d(0, 2));
  const Case cases[] = {
      {line, {3, 5}, {3, 0}},  {line, {-7, -1}, {-7, 0}}, {seg, {2, 3}, {2, 0}},   {seg, {6, 3}, {4, 0}},
      {seg, {-1, -1}, {0, 0}}, {ray, {1, 5}, {0, 5}},     {ray, {1, -5}, {0, 0}},  {seg, {2, 0}, {2, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(near2(c.e.closestPointTo(c.p), c.closest));
    EXPECT_NEAR(c.e.distanceTo(c.p), c.p.distanceTo(c.closest), 1e-12);
    EXPECT_TRUE(c.e.isOn(c.closest));
  }
  // Segment parameters run from 0 to 1, whatever the length. Here (1, 7) drops to (1, 0), and 1 /
  // 4 = 0.25.
  EXPECT_NEAR(seg.paramOf({1, 7}), 0.25, 1e-15);
  EXPECT_TRUE(near2(seg.midPoint(), {2, 0}));
  EXPECT_NEAR(seg.length(), 4, 0);
  EXPECT_NEAR(seg.length(0.25, 0.75), 2, 1e-15);
  // A length becomes a parameter step by dividing by the segment's length: 0.25 + 2 / 4 = 0.75.
  EXPECT_NEAR(seg.paramAtLength(0.25, 2), 0.75, 1e-15);
  // Distance between two segments (curve to curve).
  EXPECT_NEAR(seg.distanceTo(AcGeLineSeg2d({5, 1}, AcGePoint2d(7, 5))), std::sqrt(2.0), 1e-6);
}

TEST(Line3d, IntersectionsAndClosestPoints) {
  const AcGeLineSeg3d a({0, 0, 0}, AcGePoint3d(2, 0, 0));
  const AcGeLineSeg3d b({1, -1, 0}, AcGePoint3d(1, 1, 0));
  const AcGeLineSeg3d skew({1, -1, 1}, AcGePoint3d(1, 1, 1));
  AcGePoint3d p;
  EXPECT_TRUE(a.intersectWith(b, p));
  EXPECT_TRUE(near3(p, {1, 0, 0}));
  EXPECT_FALSE(a.intersectWith(skew, p));
  AcGePoint3d onThis, onOther;
  // The skew segment passes one unit above, so there is no real crossing, but seen along Z the two
  // meet. Each output point lies on its own entity, hence z = 0 and z = 1.
  EXPECT_TRUE(a.projIntersectWith(skew, {0, 0, 1}, onThis, onOther));
  EXPECT_TRUE(near3(onThis, {1, 0, 0}));
  EXPECT_TRUE(near3(onOther, {1, 0, 1}));
  const AcGeLine3d line({0, 0, 0}, AcGeVector3d(1, 1, 0));
  EXPECT_TRUE(near3(line.closestPointTo({2, 0, 5}), {1, 1, 0}));
  // Seen along Y the nearest place on the carrying line is x = 5, beyond the end, so the answer is
  // held at (2, 0, 0).
  EXPECT_TRUE(near3(a.projClosestPointTo({5, 3, 3}, {0, 1, 0}), {2, 0, 0}));
  EXPECT_TRUE(near3(a.closestPointTo({-3, 1, 1}), {0, 0, 0}));
  // Overlap of colinear pieces.
  AcGeLinearEnt3d* common = nullptr;
  // The pieces cover x from 0 to 2 and from 1.5 to 7, so the common part has length 0.5. It is a
  // new entity that the caller deletes.
  ASSERT_TRUE(a.overlap(AcGeLineSeg3d({1.5, 0, 0}, AcGePoint3d(7, 0, 0)), common));
  ASSERT_EQ(common->type(), AcGe::kLineSeg3d);
  EXPECT_NEAR(static_cast<AcGeLineSeg3d*>(common)->length(), 0.5, 1e-15);
  delete common;
  EXPECT_FALSE(a.overlap(b, common));
  // The pointer still held the deleted entity before the call, so null here shows that a failed
  // overlap clears its output.
  EXPECT_EQ(common, nullptr);
}

// With both ends equal there is no direction to divide by. Crossing must fail, the nearest point
// is the point itself, and parameters come back as 0.
TEST(Line3d, DegenerateSegmentIsSafe) {
  const AcGeLineSeg3d dot({1, 1, 1}, AcGePoint3d(1, 1, 1));
  AcGePoint3d p;
  EXPECT_FALSE(dot.intersectWith(AcGeLine3d::kXAxis, p));
  EXPECT_TRUE(near3(dot.closestPointTo({5, 5, 5}), {1, 1, 1}));
  EXPECT_EQ(dot.paramOf({5, 5, 5}), 0.0);
  EXPECT_TRUE(dot.direction().isZeroLength());
  EXPECT_EQ(dot.paramAtLength(0, 3), 0.0);
}

TEST(Line3d, EditingAndEquality) {
  AcGeLineSeg3d s({0, 0, 0}, AcGePoint3d(4, 0, 0));
  AcGeCurve3d* p1 = nullptr;
  AcGeCurve3d* p2 = nullptr;
  // Parameter 0.25 of a length of 4 cuts at x = 1. Both pieces belong to the caller.
  s.getSplitCurves(0.25, p1, p2);
  ASSERT_TRUE(p1 && p2);
  EXPECT_TRUE(p1->isEqualTo(AcGeLineSeg3d({0, 0, 0}, AcGePoint3d(1, 0, 0))));
  EXPECT_TRUE(p2->isEqualTo(AcGeLineSeg3d({1, 0, 0}, AcGePoint3d(4, 0, 0))));
  delete p1;
  delete p2;
  // A cut at the end would leave an empty piece, so none is made and both pointers, stale until
  // now, must come back null.
  s.getSplitCurves(1.0, p1, p2);
  EXPECT_TRUE(p1 == nullptr && p2 == nullptr);
  AcGeLineSeg3d r = s;
  r.reverseParam();
  EXPECT_TRUE(near3(r.startPoint(), {4, 0, 0}));
  EXPECT_FALSE(r.isEqualTo(s));
  s.transformBy(AcGeMatrix3d::translation({0, 1, 0}));
  EXPECT_TRUE(s.isEqualTo(AcGeLineSeg3d({0, 1, 0}, AcGePoint3d(4, 1, 0))));
  EXPECT_TRUE(s.isEqualTo(AcGeLineSeg3d({0, 1, 0}, AcGePoint3d(4, 1 + 1e-11, 0))));
  EXPECT_FALSE(s.isEqualTo(AcGeLineSeg3d({0, 1, 0}, AcGePoint3d(4, 1 + 1e-3, 0))));
  EXPECT_TRUE(s.isEqualTo(AcGeLineSeg3d({0, 1, 0}, AcGePoint3d(4, 1 + 1e-3, 0)), AcGeTol(1e-2, 1e-2)));
  // Lines are equal as sets of points: base point, direction length and sense do not count. For
  // segments the sense does count, as the reversed copy above shows.
  EXPECT_TRUE(AcGeLine3d({0, 0, 0}, AcGePoint3d(1, 0, 0)).isEqualTo(AcGeLine3d({5, 0, 0}, AcGeVector3d(-2, 0, 0))));
  EXPECT_TRUE(s.isKindOf(AcGe::kCurve3d) && s.isKindOf(AcGe::kLinearEnt3d) && !s.isKindOf(AcGe::kLine3d));
  EXPECT_EQ(AcGeLineSeg2d().type(), 22);
}

}  // namespace

// The crossing of two linear entities answers the tests it is made of, on
// the same numbers: neither direction of zero length, not parallel, each
// parameter within its entity's range (by the distance past its end), the
// point that of the first entity's parameter, to the bit.
TEST(Line2d, ACrossingIsTheTestsItIsMadeOf) {
  enum Kind { kLine, kRay, kSegment };
  struct Entity {
    Kind kind;
    AcGePoint2d from;
    AcGeVector2d along;
    std::unique_ptr<AcGeLinearEnt2d> make() const {
      switch (kind) {
        case kLine: return std::make_unique<AcGeLine2d>(from, along);
        case kRay: return std::make_unique<AcGeRay2d>(from, along);
        default: return std::make_unique<AcGeLineSeg2d>(from, from + along);
      }
    }
    // Moves a parameter to the nearest one in range. The difference from the raw value is the
    // overshoot, in units of the direction's length.
    double clamped(double t) const {
      if (kind == kLine) return t;
      if (kind == kRay) return t < 0.0 ? 0.0 : t;
      return t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    }
  };
  // Solves a + s * d1 = b + t * d2. Crossing both sides with d2 removes t and gives s; crossing
  // with d1 gives t. Points and directions are read back from the built entities, so both
  // calculations start from the same doubles.
  const auto expected = [](const Entity& a, const AcGeLinearEnt2d& la, const Entity& b, const AcGeLinearEnt2d& lb,
                           const AcGeTol& tol, AcGePoint2d& p) {
    const AcGeVector2d d1 = la.directionVector(), d2 = lb.directionVector();
    if (d1.isZeroLength(tol) || d2.isZeroLength(tol) || d1.isParallelTo(d2, tol)) return false;
    const double denom = d1.crossProduct(d2);
    if (!(std::fabs(denom) > 0.0)) return false;
    const AcGeVector2d w = lb.pointOnLine() - la.pointOnLine();
    const double s = w.crossProduct(d2) / denom, t = w.crossProduct(d1) / denom;
    // The overshoot is multiplied by the length to make it a distance. Written as a negated <=,
    // the test also turns a NaN into a miss.
    if (!(std::fabs(a.clamped(s) - s) * d1.length() <= tol.equalPoint())) return false;
    if (!(std::fabs(b.clamped(t) - t) * d2.length() <= tol.equalPoint())) return false;
    p = la.evalPoint(s);
    return true;
  };
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937_64 rng(130);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> kindOf(0, 2), shape(0, 5);
  const AcGeTol tols[] = {AcGeContext::gTol, AcGeTol(1e-3, 1e-3), AcGeTol(1e-12, 1e-12)};
  int crossings = 0;
  for (int round = 0; round < 4000; ++round) {
    auto entity = [&](const AcGeVector2d& near) {
      // Draws inside braces are evaluated left to right, so kind, point and direction take their
      // numbers in that order.
      Entity e{static_cast<Kind>(kindOf(rng)), {unit(rng) * 5, unit(rng) * 5}, {unit(rng) * 3, unit(rng) * 3}};
      switch (shape(rng)) {
        case 0: e.along = e.along * 1e-11; break;                            // about zero length
        case 1: e.along = near + AcGeVector2d(unit(rng), unit(rng)) * 1e-12; break;  // about parallel
        case 2: e.along = near * -2.0; break;                                // parallel, reversed
        default: break;
      }
      return e;
    };
    const Entity a = entity(AcGeVector2d(1, 0.5));
    Entity b = entity(a.along);
    if (round % 2 == 1) {
      // b ends just short of or just past a's line, b and a of very
      // different lengths: the range tests weigh the overshoot by the
      // lengths.
      const double scales[] = {1e-3, 1.0, 1e3};
      const double overshoots[] = {-1e-9, -1e-12, 0.0, 1e-12, 1e-9, 1e-6};
      // The parameter on a stays between 0.1 and 0.9, inside the range of all three kinds, so only
      // b's end decides the range test.
      const AcGePoint2d onA = a.from + a.along * (0.5 + 0.4 * unit(rng));
      b.along = AcGeVector2d(unit(rng), unit(rng)) * scales[static_cast<std::size_t>(round / 2) % 3];
      // Puts the crossing at parameter 1 + overshoot of b. With 1e-6 and a length of 1000, b ends
      // 1e-3 short of a; with a length of 1e-3 the gap is only 1e-9. A negative value lets b pass
      // through a.
      b.from = onA - b.along * (1.0 + overshoots[static_cast<std::size_t>(round / 6) % 6]);
      b.kind = kSegment;
    }
    const AcGeTol& tol = tols[round % 3];
    const auto ea = a.make(), eb = b.make();
    AcGePoint2d got, want;
    const bool hit = ea->intersectWith(*eb, got, tol);
    ASSERT_EQ(hit, expected(a, *ea, b, *eb, tol, want)) << round;
    if (!hit) continue;
    ++crossings;
    // Exact comparison on purpose: reordering the arithmetic on either side can change the last
    // digit and fail here.
    ASSERT_TRUE(got.x == want.x && got.y == want.y) << round;
  }
  // Keeps the test from passing on misses alone.
  EXPECT_GT(crossings, 400);
}
