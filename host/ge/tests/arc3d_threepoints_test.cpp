// The arc through three points must come out exactly as the construction
// through a plane and a flat arc gives it, double for double.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "testing.h"

namespace {

// What an arc holds, as plain doubles: centre, normal, reference, radius and angles.
using Values = std::array<double, 12>;

Values valuesOf(const AcGeCircArc3d& arc) {
  const AcGePoint3d c = arc.center();
  const AcGeVector3d n = arc.normal(), r = arc.refVec();
  return {c.x, c.y, c.z, n.x, n.y, n.z, r.x, r.y, r.z, arc.radius(), arc.startAng(), arc.endAng()};
}

// The reference: the three points taken into the plane through them, the flat
// arc through them there, and its centre taken back. A refused arc is left as it was.
AcGe::ErrorCondition throughPlane(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c, Values& out) {
  out = valuesOf(AcGeCircArc3d());
  const AcGeTol& tol = AcGeContext::gTol;
  if (a.isEqualTo(b, tol)) return AcGe::kEqualArg1Arg2;
  if (a.isEqualTo(c, tol)) return AcGe::kEqualArg1Arg3;
  if (b.isEqualTo(c, tol)) return AcGe::kEqualArg2Arg3;
  const AcGeVector3d n = (b - a).crossProduct(c - b);
  if (n.length() <= tol.equalVector() * (b - a).length() * (c - b).length()) return AcGe::kLinearlyDependentArg1Arg2Arg3;
  const AcGePlane plane(a, b - a, c - a);
  AcGeCircArc2d flat;
  AcGe::ErrorCondition e2 = AcGe::kOk;
  flat.set(AcGePoint2d(0, 0), b.convert2d(plane), c.convert2d(plane), e2);
  if (e2 != AcGe::kOk) return e2;
  const AcGePoint3d center(plane, flat.center());
  const AcGeVector3d unit = n.normal(), ref = (a - center).normal();
  out = {center.x, center.y, center.z, unit.x, unit.y, unit.z, ref.x, ref.y, ref.z,
         flat.radius(), 0.0, flat.endAng() - flat.startAng()};
  return AcGe::kOk;
}

bool same(double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); }

::testing::AssertionResult matchesReference(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
  AcGeCircArc3d arc;
  AcGe::ErrorCondition error = AcGe::kOk;
  arc.set(a, b, c, error);
  const Values got = valuesOf(arc);
  Values want{};
  const AcGe::ErrorCondition wantError = throughPlane(a, b, c, want);
  auto failure = [&] {
    return ::testing::AssertionFailure() << std::hexfloat << " for (" << a.x << ", " << a.y << ", " << a.z << ") ("
                                         << b.x << ", " << b.y << ", " << b.z << ") (" << c.x << ", " << c.y << ", "
                                         << c.z << "): ";
  };
  if (error != wantError) return failure() << "error " << error << " vs " << wantError;
  for (std::size_t i = 0; i < got.size(); ++i)
    if (!same(got[i], want[i])) return failure() << "value " << i << ": " << got[i] << " vs " << want[i];
  return ::testing::AssertionSuccess();
}

// A bulge segment's start, middle and end in a frame: the middle is the
// chord's middle moved by the sagitta, as a light-weight polyline places it.
struct Frame {
  AcGePoint3d origin;
  AcGeVector3d x, y;
  AcGePoint3d at(const AcGePoint2d& p) const { return origin + x * p.x + y * p.y; }
};

void expectBulgeArcMatches(const Frame& f, const AcGePoint2d& p, const AcGePoint2d& q, double bulge) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const AcGePoint2d mid((p.x + q.x) / 2 + dy * bulge / 2, (p.y + q.y) / 2 - dx * bulge / 2);
  EXPECT_TRUE(matchesReference(f.at(p), f.at(mid), f.at(q))) << "bulge " << bulge;
}

const Frame kFrames[] = {
    {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, 12.5}, {1, 0, 0}, {0, 1, 0}},
    {{3, -4, 7}, AcGeVector3d(0.6, 0.8, 0), AcGeVector3d(0, 0.6, 0.8).orthoProject(AcGeVector3d(0.6, 0.8, 0))},
    {{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}},  // a mirrored frame: the normal points down
};

TEST(CircArc3d, ThreePointArcMatchesThePlaneConstruction) {
  struct Case {
    AcGePoint2d p, q;
    double bulge;
  };
  const Case cases[] = {
      {{0, 0}, {2, 0}, 1},            // half circles both ways
      {{0, 0}, {2, 0}, -1},
      {{0, 0}, {2, 0}, 0.414213562373095},  // about a quarter
      {{1, 1}, {-3, 2}, 1e-9},        // nearly straight
      {{1, 1}, {-3, 2}, -1e-11},
      {{0, 0}, {1, 0}, 2e-12},        // just an arc
      {{0, 0}, {5, 5}, 50},           // nearly a full circle
      {{0, 0}, {5, 5}, -1e6},
      {{0, 0}, {1e-7, 0}, 0.5},       // a tiny chord
      {{0, 0}, {1e-11, 0}, 1},        // a chord at the point tolerance
      {{1e7, -1e7}, {1e7 + 3, -1e7 + 1}, 0.3},  // far from the origin
      {{-2e9, 5e8}, {-2e9 + 0.25, 5e8}, -0.7},
      {{12345.678, 9876.54321}, {12346.1, 9875.9}, std::tan(0.1)},
  };
  for (const Frame& f : kFrames)
    for (const Case& c : cases) expectBulgeArcMatches(f, c.p, c.q, c.bulge);
}

TEST(CircArc3d, ThreePointArcMatchesThePlaneConstructionOnRefusals) {
  const AcGePoint3d o(0, 0, 0), x(1, 0, 0), far(2, 0, 0), up(1, 1, 0);
  const AcGePoint3d triples[][3] = {
      {o, o, up},    {o, up, o},   {up, o, o},  // equal points
      {o, x, far},   {far, o, x},               // on one line
      {o, {1, 1e-14, 0}, far},                  // all but on one line
      {o, {1e-10, 0, 0}, {0, 1e-10, 0}},        // points at the tolerance
  };
  for (const auto& t : triples) EXPECT_TRUE(matchesReference(t[0], t[1], t[2]));
}

TEST(CircArc3d, ThreePointArcMatchesThePlaneConstructionOnRandomPoints) {
  std::mt19937_64 random(20261218);
  std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0), exponent(-8.0, 3.0), spread(-4.0, 4.0);
  for (int i = 0; i < 4000; ++i) {
    const AcGePoint3d a(coordinate(random), coordinate(random), coordinate(random));
    const double scale = std::pow(10.0, exponent(random));
    const auto near = [&] {
      return a + AcGeVector3d(spread(random), spread(random), i % 2 ? spread(random) : 0.0) * scale;
    };
    const AcGePoint3d b = near(), c = near();
    ASSERT_TRUE(matchesReference(a, b, c));
    const Frame& f = kFrames[i % 4];
    expectBulgeArcMatches(f, {a.x, a.y}, {b.x, b.y}, std::tan(spread(random)) * (i % 3 ? 1.0 : 1e-6));
  }
}

}  // namespace
