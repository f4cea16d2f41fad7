// The space composite: an L of a segment and a quarter arc, its parameters,
// lengths, split, reversal and projection.
#include <memory>

#include "testing.h"

namespace {

// (0,0,0) -> (2,0,0), then the quarter arc about (2,1,0) up to (3,1,0).
AcGeCompositeCurve3d lineThenArc() {
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  pieces.append(new AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  owned.append(1);
  pieces.append(new AcGeCircArc3d(AcGePoint3d(2, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, -1, 0), 1.0, 0.0,
                                  kPi / 2));
  owned.append(1);
  return AcGeCompositeCurve3d(pieces, owned);
}

TEST(CompositeCurve3d, MembersFollowOneAnother) {
  const AcGeCompositeCurve3d c = lineThenArc();
  ASSERT_EQ(c.numCurves(), 2);
  AcGeInterval iv;
  c.getInterval(iv);
  EXPECT_NEAR(iv.lowerBound(), 0.0, 1e-12);
  EXPECT_NEAR(iv.upperBound(), 1.0 + kPi / 2, 1e-12);  // segment 0..1, arc 0..pi/2
  EXPECT_TRUE(near3(c.evalPoint(0.5), {1, 0, 0}));
  EXPECT_TRUE(near3(c.evalPoint(1.0 + kPi / 2), {3, 1, 0}));
  EXPECT_NEAR(c.length(0.0, 1.0 + kPi / 2), 2.0 + kPi / 2, 1e-9);
  AcGePoint3d s, e;
  ASSERT_TRUE(c.hasStartPoint(s));
  ASSERT_TRUE(c.hasEndPoint(e));
  EXPECT_TRUE(near3(s, {0, 0, 0}));
  EXPECT_TRUE(near3(e, {3, 1, 0}));
  EXPECT_FALSE(c.isClosed());
  EXPECT_TRUE(near3(c.closestPointTo(AcGePoint3d(1, -5, 0)), {1, 0, 0}));
}

TEST(CompositeCurve3d, SplitsReversesAndCopies) {
  const AcGeCompositeCurve3d c = lineThenArc();
  AcGeCurve3d* a = nullptr;
  AcGeCurve3d* b = nullptr;
  c.getSplitCurves(0.5, a, b);
  std::unique_ptr<AcGeCurve3d> first(a), second(b);
  ASSERT_TRUE(first && second);
  AcGePoint3d p;
  ASSERT_TRUE(first->hasEndPoint(p));
  EXPECT_TRUE(near3(p, {1, 0, 0}));
  ASSERT_TRUE(second->hasEndPoint(p));
  EXPECT_TRUE(near3(p, {3, 1, 0}));

  AcGeCompositeCurve3d r = c;
  r.reverseParam();
  ASSERT_TRUE(r.hasStartPoint(p));
  EXPECT_TRUE(near3(p, {3, 1, 0}));
  ASSERT_TRUE(c.hasStartPoint(p));  // the copy was deep
  EXPECT_TRUE(near3(p, {0, 0, 0}));
}

TEST(CompositeCurve3d, ProjectsMemberByMember) {
  const AcGeCompositeCurve3d c = lineThenArc();
  // Onto a slanted plane: the segment stays a segment, the arc (seen at a
  // slant) becomes an elliptical arc.
  const AcGePlane slanted(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 1));
  std::unique_ptr<AcGeEntity3d> projected(c.orthoProject(slanted));
  ASSERT_TRUE(projected);
  ASSERT_EQ(projected->type(), AcGe::kCompositeCrv3d);
  const auto& pc = static_cast<const AcGeCompositeCurve3d&>(*projected);
  ASSERT_EQ(pc.numCurves(), 2);
  EXPECT_EQ(pc.curveAt(0)->type(), AcGe::kLineSeg3d);
  EXPECT_EQ(pc.curveAt(1)->type(), AcGe::kEllipArc3d);
  AcGePoint3d e;
  ASSERT_TRUE(pc.hasEndPoint(e));
  EXPECT_TRUE(near3(e, AcGePoint3d(3, 1, 0).orthoProject(slanted)));
}

}  // namespace
