// A plan polyline scaled about a point by its coordinates alone, against the
// polyline's own transform, to the bit.
#include <gtest/gtest.h>

#include "views/planscaling.h"

#include "db/dbpl.h"
#include "ge/matrix3d.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

using vlt::rebar::viewdraw::scaleInPlan;

std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// The width a vertex added without widths takes (the polyline left as it was).
double constantWidth(AcDbPolyline& pl) {
  const unsigned at = pl.numVerts();
  double start = -1.0;
  double end = -1.0;
  EXPECT_EQ(pl.addVertexAt(at, AcGePoint2d(0.0, 0.0), 0.0, -1.0, -1.0), Acad::eOk);
  EXPECT_EQ(pl.getWidthsAt(at, start, end), Acad::eOk);
  EXPECT_EQ(pl.removeVertexAt(at), Acad::eOk);
  return start;
}

// Every value the transform writes, as bits, in one line to compare.
std::string state(AcDbPolyline& pl) {
  std::string s;
  auto put = [&](double d) { s += std::to_string(bits(d)) + ' '; };
  const AcGeVector3d n = pl.normal();
  put(n.x), put(n.y), put(n.z), put(pl.elevation()), put(pl.thickness()), put(constantWidth(pl));
  s += pl.isClosed() ? "closed " : "open ";
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    double start = 0.0;
    double end = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, bulge);
    pl.getWidthsAt(i, start, end);
    put(p.x), put(p.y), put(bulge), put(start), put(end);
  }
  return s;
}

void copyInto(AcDbPolyline& from, AcDbPolyline& to) {
  to.setNormal(from.normal());
  to.setElevation(from.elevation());
  to.setThickness(from.thickness());
  to.setClosed(from.isClosed());
  for (unsigned i = 0; i < from.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    double start = 0.0;
    double end = 0.0;
    from.getPointAt(i, p);
    from.getBulgeAt(i, bulge);
    from.getWidthsAt(i, start, end);
    to.addVertexAt(i, p, bulge, start, end);
  }
}

// Scaled both ways; whether the plan way took it.
bool scaledAlike(AcDbPolyline& pl, double f, const AcGePoint3d& c) {
  AcDbPolyline host;
  copyInto(pl, host);
  AcDbPolyline mine;
  copyInto(pl, mine);
  EXPECT_EQ(host.transformBy(AcGeMatrix3d::scaling(f, c)), Acad::eOk);
  const std::string before = state(mine);
  const bool taken = scaleInPlan(mine, f, c);
  if (taken) {
    EXPECT_EQ(state(mine), state(host)) << "factor " << f;
  } else {
    EXPECT_EQ(state(mine), before) << "refused, yet changed";
  }
  return taken;
}

double anyBits(std::mt19937_64& g) {
  for (;;) {
    const double d = std::bit_cast<double>(g());
    if (std::isfinite(d) && std::fabs(d) < 1e150) return d;
  }
}

TEST(PlanScaling, ScaledPolylinesAreTheTransformsToTheBit) {
  std::mt19937_64 g(130);
  std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
  std::uniform_real_distribution<double> exponent(-16.0, 16.0);
  int taken = 0;
  const int runs = 3000;
  for (int run = 0; run < runs; ++run) {
    AcDbPolyline pl;
    const double spread = std::exp2(std::floor(exponent(g)) * 1.5);
    const int n = 1 + static_cast<int>(g() % 7);
    for (int i = 0; i < n; ++i) {
      double x = coordinate(g) * spread;
      double y = coordinate(g) * spread;
      if (g() % 9 == 0) x = g() % 2 ? 0.0 : -0.0;
      if (g() % 9 == 0) y = g() % 2 ? 0.0 : -0.0;
      if (g() % 17 == 0) x = anyBits(g);
      const double bulge = g() % 3 == 0 ? 0.0 : std::uniform_real_distribution<double>(-3.0, 3.0)(g);
      pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(x, y), bulge, 0.0, 0.0);
    }
    pl.setClosed(g() % 2 == 0);
    const double heights[] = {0.0, -0.0, 12.5, -1e-9, coordinate(g)};
    pl.setElevation(heights[g() % 5]);
    const double thicknesses[] = {0.0, -0.0, 3.0, -2.25, coordinate(g)};
    pl.setThickness(thicknesses[g() % 5]);
    const double factors[] = {2.0, 0.5, 10.0, 0.1, 1.0 / 3.0, 25.4, 0x1p-16, 0x1p16,
                              std::exp2(exponent(g)), std::bit_cast<double>(bits(1.0) + g() % 4096)};
    const double f = factors[g() % 10];
    // The centre's coordinates, a zero of either sign now and then (where
    // the signs of the zeros the product adds decide the result's).
    auto centre = [&](double d) { return g() % 4 == 0 ? (g() % 2 ? 0.0 : -0.0) : d; };
    const AcGePoint3d c(centre(coordinate(g) * spread), centre(coordinate(g)), centre(coordinate(g)));
    if (scaledAlike(pl, f, c)) ++taken;
  }
  // Nearly all of them take the plan way (only a huge coordinate scaled past
  // the finite refuses).
  EXPECT_GT(taken, runs * 9 / 10);
}

// What the plan way refuses, each left untouched for the transform.
TEST(PlanScaling, RefusedCasesAreLeftToTheTransform) {
  struct Case {
    const char* what;
    AcGeVector3d normal;
    double factor;
    double width;
    double constantWidth;
  };
  const Case cases[] = {
      {"a tilted normal", AcGeVector3d(0.0, 0.6, 0.8), 2.0, 0.0, 0.0},
      {"the normal turned over", AcGeVector3d(0.0, 0.0, -1.0), 2.0, 0.0, 0.0},
      {"a factor under 2^-16", AcGeVector3d::kZAxis, 0x1p-17, 0.0, 0.0},
      {"a factor past 2^16", AcGeVector3d::kZAxis, 0x1p17, 0.0, 0.0},
      {"a negative factor", AcGeVector3d::kZAxis, -2.0, 0.0, 0.0},
      {"a vertex with a width", AcGeVector3d::kZAxis, 2.0, 0.5, 0.0},
      {"a constant width no vertex shows", AcGeVector3d::kZAxis, 2.0, 0.0, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcDbPolyline pl;
    pl.setConstantWidth(c.constantWidth);
    pl.setNormal(c.normal);
    pl.addVertexAt(0, AcGePoint2d(1.0, 2.0), 0.5, 0.0, 0.0);
    pl.addVertexAt(1, AcGePoint2d(4.0, -3.0), 0.0, c.width, 0.0);
    pl.addVertexAt(2, AcGePoint2d(7.0, 1.0), 0.0, 0.0, 0.0);
    const std::string before = state(pl);
    EXPECT_FALSE(scaleInPlan(pl, c.factor, AcGePoint3d(3.0, 4.0, 0.0)));
    EXPECT_EQ(state(pl), before);
  }
  AcDbPolyline empty;
  EXPECT_FALSE(scaleInPlan(empty, 2.0, AcGePoint3d::kOrigin));
}

}  // namespace
