// An arc segment's drawn values worked out in the plan against those of the
// host's arc of the segment, to the bit.
#include "vltbase/polyarc.h"

#include "ge/arc3d.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace vlt::base::test::polyarc_test {
namespace {

struct Vertex {
  // The bulge belongs to the segment that leaves the vertex and is the tangent of a quarter of its
  // included angle, so 1 is a half circle and 0 a straight line. On an open polyline the last
  // vertex's bulge shapes nothing.
  double x, y, bulge;
};

// Returns void because ASSERT_EQ needs it. A failed assertion leaves only this helper, with the
// closed flag and elevation not yet set, and the calling test goes on.
void build(AcDbPolyline& pl, const std::vector<Vertex>& verts, bool closed, double elevation) {
  for (unsigned int i = 0; i < verts.size(); ++i)
    ASSERT_EQ(pl.addVertexAt(i, AcGePoint2d(verts[i].x, verts[i].y), verts[i].bulge), Acad::eOk);
  pl.setClosed(closed);
  pl.setElevation(elevation);
}

// Comparing the bits tells -0.0 from 0.0, which == would not, and lets no rounding difference
// through. The "negative zero height" row depends on this.
bool same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
bool same(const AcGePoint3d& a, const AcGePoint3d& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }
bool same(const AcGeVector3d& a, const AcGeVector3d& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

// Segment i against the host's arc: true when the plan values were given
// (and then they must be the host's bits).
bool checkSegment(const AcDbPolyline& pl, unsigned int i, const char* what) {
  VLT_PolyArcDraw plan;
  // No arc has a negative radius, so -7.0 still standing after a refusal shows that the radius was
  // not written.
  plan.radius = -7.0;
  if (!vlt_planArcSegAt(pl, i, plan)) {
    EXPECT_TRUE(same(plan.radius, -7.0)) << what << " segment " << i << ": values written though not given";
    return false;
  }
  AcGeCircArc3d arc;
  EXPECT_EQ(pl.getArcSegAt(i, arc), Acad::eOk) << what;
  double bulge = 0.0;
  pl.getBulgeAt(i, bulge);
  // The planned start is a vector from the centre, not a point. For a bulge that is not positive
  // it is matched with the end point of the host's arc, while the sweep below is compared without
  // any change of sign.
  const AcGeVector3d start = (bulge > 0.0 ? arc.startPoint() : arc.endPoint()) - arc.center();
  EXPECT_TRUE(same(plan.center, arc.center())) << what << " segment " << i;
  EXPECT_TRUE(same(plan.radius, arc.radius())) << what << " segment " << i;
  EXPECT_TRUE(same(plan.sweep, arc.endAng() - arc.startAng())) << what << " segment " << i;
  EXPECT_TRUE(same(plan.start, start)) << what << " segment " << i;
  return true;
}

TEST(PlanArcSegments, ChosenArcsAreTheHostsArcsToTheBit) {
  // The quarter row's bulge is tan(pi/8), so its sweep is 4 * atan(0.41421...) = pi/2; with 1e6
  // the sweep falls just short of a full turn. The closing arc is fetched further down as
  // cases[10], so a row inserted before it would shift that index.
  struct Case {
    const char* what;
    std::vector<Vertex> verts;
    bool closed;
    double elevation;
    bool given;  // segment 0
  } cases[] = {
      {"half circle, positive", {{0, 0, 1}, {10, 0, 0}}, false, 0.0, true},
      {"half circle, negative", {{0, 0, -1}, {10, 0, 0}}, false, 0.0, true},
      {"quarter at a height", {{-3.5, 2.25, 0.41421356237309503}, {1e3, -7, 0}}, false, 12.5, true},
      {"negative zero height", {{-0.0, -0.0, 0.3}, {-0.0, 5, 0}}, false, -0.0, true},
      {"nearly a circle", {{0, 0, 1e6}, {1, 1, 0}}, false, 0.0, true},
      {"small bulge", {{0, 0, 2e-12}, {100, 0, 0}}, false, 0.0, false},  // host's check says no circle
      {"flat bulge", {{0, 0, 1e-9}, {100, 0, 0}}, false, 0.0, true},
      {"far away", {{1e9, -1e9, -0.7}, {1e9 + 3, -1e9 + 4, 0}}, false, 1e6, true},
      {"tiny", {{1e-6, 1e-6, 0.5}, {2e-6, 1e-6, 0}}, false, 0.0, true},
      {"within tolerance", {{1e-6, 1e-6, 0.5}, {1e-6 + 1.5e-10, 1e-6, 0}}, false, 0.0, false},  // middle near the ends
      {"closing segment", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, -2.5}}, true, 0.0, false},
      {"line", {{0, 0, 0}, {10, 0, 0}}, false, 0.0, false},
      {"coincident", {{1, 1, 1}, {1, 1, 0}}, false, 0.0, false},
  };
  for (const Case& c : cases) {
    AcDbPolyline pl;
    build(pl, c.verts, c.closed, c.elevation);
    EXPECT_EQ(checkSegment(pl, 0, c.what), c.given) << c.what;
    // Later segments are compared when given, but whether they are given is not asserted. On an
    // open polyline the last index starts no segment, so the plan has to refuse it there.
    for (unsigned int i = 1; i < pl.numVerts(); ++i) checkSegment(pl, i, c.what);
  }
  // The closing arc of the closed case is given.
  AcDbPolyline closed;
  build(closed, cases[10].verts, true, 0.0);
  EXPECT_TRUE(checkSegment(closed, 4, "closing segment"));
  // Out of the plan, or an index past the end: the host's arc is asked.
  AcDbPolyline tilted;
  // This is the same arc as the first row, which is given, so the normal alone causes the refusals
  // below.
  build(tilted, {{0, 0, 1}, {10, 0, 0}}, false, 0.0);
  tilted.setNormal(AcGeVector3d(0, 1, 1));
  VLT_PolyArcDraw out;
  EXPECT_FALSE(vlt_planArcSegAt(tilted, 0, out));
  tilted.setNormal(AcGeVector3d(0, 0, -1));
  EXPECT_FALSE(vlt_planArcSegAt(tilted, 0, out));
  EXPECT_FALSE(vlt_planArcSegAt(tilted, 5, out));
}

TEST(PlanArcSegments, RandomArcsAreTheHostsArcsToTheBit) {
  // A fixed seed makes the engine deliver the same numbers in each run.
  std::mt19937_64 random(129);
  std::uniform_real_distribution<double> coordinate(-1e4, 1e4);
  std::uniform_real_distribution<double> bulgeOf(-3.0, 3.0);
  std::uniform_int_distribution<int> scaleOf(-8, 8);
  std::uniform_int_distribution<std::uint64_t> bits;
  int given = 0;
  int segments = 0;
  for (int round = 0; round < 4000; ++round) {
    std::vector<Vertex> verts;
    // Powers of two from 2^-24 to 2^24 change the size of the coordinates without rounding them.
    const double scale = std::ldexp(1.0, 3 * scaleOf(random));
    for (int k = 0; k < 6; ++k) {
      double bulge = bulgeOf(random);
      // For vertices 1 and 4 the bulge is made from random bits. The mask clears the sign and the
      // top exponent bit, which leaves a finite value from 0 to just under 2 with its exponent
      // spread over the whole range down to zero. Odd rounds keep it positive, even rounds negate
      // it.
      if (k % 3 == 1) bulge = std::bit_cast<double>(bits(random) & 0x3FFFFFFFFFFFFFFFull) * (round % 2 ? 1 : -1);
      if (!std::isfinite(bulge) || std::fabs(bulge) > 1e12) bulge = 0.5;
      verts.push_back({coordinate(random) * scale, coordinate(random) * scale, bulge});
    }
    AcDbPolyline pl;
    build(pl, verts, round % 3 == 0, round % 5 == 0 ? 0.0 : coordinate(random));
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
      if (pl.segType(i) != AcDbPolyline::kArc) continue;
      // Counts only what the host itself calls an arc. The closing comparison is strict, so a run
      // that met no arc at all would fail with 0 > 0 instead of passing empty.
      ++segments;
      if (checkSegment(pl, i, "random")) ++given;
    }
  }
  // Nearly every arc is worked out in the plan.
  EXPECT_GT(given, segments * 9 / 10) << given << " of " << segments;
}

}  // namespace
}  // namespace vlt::base::test::polyarc_test
