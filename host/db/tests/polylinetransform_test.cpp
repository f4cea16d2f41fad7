// The light-weight polyline's transform: the plan's way against the general
// way, to the bit, over random polylines and transforms.
#include <gtest/gtest.h>

#include "db/dbpl.h"
#include "entities/curves/dbpl_transform.h"
#include "ge/matrix3d.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using vlt::db::PolylineTransforms;

// Comparing bits tells 0.0 from -0.0, which == does not, and lets a NaN match an identical NaN.
std::uint64_t bits(double d) { return std::bit_cast<std::uint64_t>(d); }

// Every value a transform writes, as bits, in one line to compare.
std::string state(const AcDbPolyline& pl) {
  // Five numbers go in for each vertex, so a differing vertex count also makes the strings differ.
  std::string s;
  auto put = [&](double d) { s += std::to_string(bits(d)) + ' '; };
  const AcGeVector3d n = pl.normal();
  put(n.x), put(n.y), put(n.z), put(pl.elevation()), put(pl.thickness());
  put(PolylineTransforms::constantWidth(pl));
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

// Plain data rather than a polyline, so that one random shape can be built several times over with
// identical values.
struct Shape {
  AcGeVector3d normal;
  double elevation = 0.0;
  double thickness = 0.0;
  double constantWidth = 0.0;
  struct Vertex {
    AcGePoint2d point;
    double bulge, start, end;
  };
  std::vector<Vertex> vertices;

  void build(AcDbPolyline& pl) const {
    pl.setNormal(normal);
    pl.setElevation(elevation);
    pl.setThickness(thickness);
    // Zero stands for no constant width; the setter is then not called at all.
    if (constantWidth != 0.0) pl.setConstantWidth(constantWidth);
    for (unsigned i = 0; i < vertices.size(); ++i) {
      const Vertex& v = vertices[i];
      pl.addVertexAt(i, v.point, v.bulge, v.start, v.end);
    }
  }
};

// One seeded engine feeds all the draws, so a run repeats exactly with the same standard library.
// Adding, removing or reordering a draw changes everything drawn after it.
class Random {
 public:
  explicit Random(unsigned seed) : mGen(seed) {}
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(mGen); }
  // Gives 0 to n - 1, so n must be at least 1.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(mGen); }
  bool chance(int percent) { return pick(100) < percent; }
  // A coordinate: mostly ordinary, sometimes a zero of either sign, large,
  // small, near the largest (its products overflow) or below the normal.
  double coordinate() {
    // Cases 0 to 4 come up 5 percent of the time each, leaving 75 percent for the ordinary range.
    switch (pick(20)) {
      case 0: return 0.0;
      case 1: return -0.0;
      case 2: return uniform(-1e12, 1e12);
      case 3: return uniform(-1e-9, 1e-9);
      case 4: return chance(50) ? uniform(-1e300, 1e300) : uniform(-1e-310, 1e-310);
      default: return uniform(-5000.0, 5000.0);
    }
  }
  // Replaces the value by a zero in 15 percent of calls, with either sign equally likely. The
  // argument is drawn beforehand in any case, so the sequence advances the same way.
  double signedZeroOr(double v) { return chance(15) ? (chance(50) ? 0.0 : -0.0) : v; }

 private:
  std::mt19937_64 mGen;
};

Shape randomShape(Random& r) {
  Shape s;
  // Six of the eight picks give the plan's normal, two of them with a negative zero that compares
  // equal to it but differs in bits. The other two are tilted or turned over, which the plan's way
  // must refuse.
  switch (r.pick(8)) {
    case 0: s.normal = AcGeVector3d(-0.0, 0.0, 1.0); break;
    case 1: s.normal = AcGeVector3d(0.0, -0.0, 1.0); break;
    case 2: s.normal = AcGeVector3d(0.3, -0.2, 0.9).normal(); break;
    case 3: s.normal = AcGeVector3d(0.0, 0.0, -1.0); break;
    default: s.normal = AcGeVector3d::kZAxis;
  }
  s.elevation = r.signedZeroOr(r.uniform(-300.0, 300.0));
  s.thickness = r.signedZeroOr(r.chance(70) ? 0.0 : r.uniform(-50.0, 50.0));
  if (r.chance(15)) s.elevation = r.coordinate();
  // Decided per shape first, so that many shapes have no arcs whatever; with a chance per vertex
  // alone, longer polylines would nearly all have some, and transformBy refuses arcs under uneven
  // transforms.
  const bool bulges = r.chance(40);
  const bool widths = r.chance(20);
  if (r.chance(15)) s.constantWidth = r.uniform(0.1, 4.0);
  // 0 to 8 vertices: the empty polyline is among the shapes.
  const int count = r.pick(9);
  for (int i = 0; i < count; ++i) {
    Shape::Vertex v{AcGePoint2d(r.uniform(-5000.0, 5000.0), r.uniform(-5000.0, 5000.0)), 0.0, 0.0, 0.0};
    if (r.chance(10)) v.point.x = r.coordinate();
    if (r.chance(10)) v.point.y = r.coordinate();
    if (bulges && r.chance(60)) v.bulge = r.uniform(-2.0, 2.0);
    if (widths) v.start = r.uniform(0.0, 3.0), v.end = r.uniform(0.0, 3.0);
    s.vertices.push_back(v);
  }
  return s;
}

AcGePoint3d randomPoint(Random& r) {
  return {r.uniform(-1e4, 1e4), r.uniform(-1e4, 1e4), r.signedZeroOr(r.uniform(-100.0, 100.0))};
}

// Zeros of the matrix turned to negative zeros at random.
void signZeros(Random& r, AcGeMatrix3d& m) {
  for (auto& row : m.entry)
    for (double& e : row)
      if (e == 0.0 && r.chance(30)) e = -0.0;
}

// The kinds of transform: those that keep the plan first (the callers'
// scalings, turns and moves, alone and in turn), then those that do not.
struct Kind {
  // Printed with failures, together with the round.
  const char* name;
  // True where the plan's way may accept, not where it must: the test asks for more than half of
  // the plan polylines here, and for none at all where this is false.
  bool keepsPlan;
  AcGeMatrix3d (*make)(Random&);
};

const Kind kKinds[] = {
    {"uniform scaling", true,
     [](Random& r) {
       // Factors spread evenly over the powers of two from 2^-16 (about 1.5e-5) to just under
       // 2^17, which keeps clear of the tiny scalings expected to be refused.
       const double f = std::ldexp(r.uniform(1.0, 2.0), r.pick(33) - 16);
       return AcGeMatrix3d::scaling(f, randomPoint(r));
     }},
    {"turn in the plan", true,
     [](Random& r) {
       AcGeMatrix3d m;
       return m.setToRotation(r.uniform(-7.0, 7.0), AcGeVector3d::kZAxis, randomPoint(r));
     }},
    {"move", true,
     [](Random& r) { return AcGeMatrix3d::translation(randomPoint(r) - AcGePoint3d::kOrigin); }},
    {"scaling, turn and move", true,
     [](Random& r) {
       AcGeMatrix3d turn;
       // Whole quarter turns only: 0, 90, 180 or 270 degrees.
       turn.setToRotation(r.pick(4) * 1.5707963267948966, AcGeVector3d::kZAxis);
       // Applied from right to left: the scaling first, then the turn, then the move.
       return AcGeMatrix3d::translation(randomPoint(r) - AcGePoint3d::kOrigin) * turn *
              AcGeMatrix3d::scaling(r.uniform(0.01, 100.0), randomPoint(r));
     }},
    {"negative uniform scaling", true,
     [](Random& r) { return AcGeMatrix3d::scaling(-r.uniform(0.1, 10.0), randomPoint(r)); }},
    {"zeros of either sign", true,
     [](Random& r) {
       AcGeMatrix3d m = AcGeMatrix3d::scaling(r.uniform(0.1, 10.0), randomPoint(r));
       signZeros(r, m);
       return m;
     }},
    {"stretch in the plan", true,
     [](Random& r) {
       AcGeMatrix3d m = AcGeMatrix3d::translation(randomPoint(r) - AcGePoint3d::kOrigin);
       // The shear can outweigh the diagonal and turn the plan over: 0.1 * 0.1 - 3 * 3 is
       // negative. Such matrices are part of why only a majority has to be accepted.
       m.entry[0][0] = r.uniform(0.1, 10.0), m.entry[0][1] = r.uniform(-3.0, 3.0);
       m.entry[1][0] = r.uniform(-3.0, 3.0), m.entry[1][1] = r.uniform(0.1, 10.0);
       m.entry[2][2] = r.uniform(0.1, 10.0);
       return m;
     }},
    {"fourth row", true,
     [](Random& r) {
       AcGeMatrix3d m = AcGeMatrix3d::scaling(r.uniform(0.1, 10.0), randomPoint(r));
       // Overwrites one entry of the row that is 0 0 0 1 in an affine matrix, with zero, a value
       // near 0 or a value near 2. Both ways must treat such a row alike, down to the bits.
       m.entry[3][r.pick(4)] = r.chance(30) ? 0.0 : r.uniform(-0.01, 0.01) + (r.chance(50) ? 2.0 : 0.0);
       return m;
     }},
    {"tiny and huge scalings", false,
     [](Random& r) {
       // Extremes for squared lengths: 1e200 squared is beyond the largest double, and 1e-160
       // squared falls below the normal range.
       const double factors[] = {1e-7, 1e-11, 1e200, -1e-160};
       return AcGeMatrix3d::scaling(factors[r.pick(4)], randomPoint(r));
     }},
    {"mirror in the plan", false,
     [](Random& r) {
       AcGeMatrix3d m = AcGeMatrix3d::scaling(r.uniform(0.1, 10.0), randomPoint(r));
       // Negating x alone turns the plan over. The negative uniform scaling above negates x and y
       // together, which within the plan is a half turn, and so it keeps the plan.
       m.entry[0][0] *= -1.0;
       return m;
     }},
    {"tilt", false,
     [](Random& r) {
       AcGeMatrix3d m;
       // The axis lies in the plan and the angle stays away from 0 and pi, where the plan would be
       // mapped onto a parallel of itself.
       return m.setToRotation(r.uniform(0.1, 3.0), AcGeVector3d(1.0, r.uniform(-1.0, 1.0), 0.0), randomPoint(r));
     }},
    {"any matrix", false,
     [](Random& r) {
       AcGeMatrix3d m;
       for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 4; ++j) m.entry[i][j] = r.uniform(-3.0, 3.0);
       return m;
     }},
};

TEST(PolylineTransform, ThePlansWayGivesTheGeneralWaysBits) {
  Random r(20261230);
  for (const Kind& kind : kKinds) {
    int inPlan = 0;
    int plans = 0;
    for (int round = 0; round < 600; ++round) {
      const Shape shape = randomShape(r);
      const AcGeMatrix3d m = kind.make(r);
      // Three equal polylines, since each way changes its own in place: transformBy, the plan's
      // way and the general way.
      AcDbPolyline byTransform, byPlan, byGeneral;
      shape.build(byTransform), shape.build(byPlan), shape.build(byGeneral);
      // Serves for byTransform as well, which was built from the same shape.
      const std::string before = state(byPlan);
      const bool planned = PolylineTransforms::inPlan(byPlan, m);
      const Acad::ErrorStatus general = PolylineTransforms::inAnyPlane(byGeneral, m);
      // Has to be worked out before transformBy runs, as it describes the polyline going in.
      const bool arcsRefused = byTransform.hasBulges() && !m.isUniScaledOrtho();
      const Acad::ErrorStatus es = byTransform.transformBy(m);
      SCOPED_TRACE(std::string(kind.name) + ", round " + std::to_string(round));
      if (planned) {
        ++inPlan;
        EXPECT_EQ(general, Acad::eOk);
        EXPECT_EQ(state(byPlan), state(byGeneral));
      } else {
        EXPECT_EQ(state(byPlan), before);  // refused, left as it was
      }
      // transformBy: the general way's result, or refused for arcs under a
      // transform that would not keep them arcs.
      EXPECT_EQ(es, arcsRefused ? Acad::eNotApplicable : general);
      if (es == Acad::eOk) {
        EXPECT_EQ(general, Acad::eOk);
        EXPECT_EQ(state(byTransform), state(byGeneral));
      } else {
        EXPECT_EQ(state(byTransform), before);
      }
      const AcGeVector3d n = shape.normal;
      // Adds 1 for a non-empty polyline with the plan's normal; == lets negative zeros count.
      // About 600 * 6/8 * 8/9 = 400 of the rounds qualify, so the plan's way must accept more than
      // about 200.
      plans += n.x == 0.0 && n.y == 0.0 && n.z == 1.0 && !shape.vertices.empty();
    }
    // The plan's way is taken for most plan polylines where it may be, and
    // never where the image leaves the plan.
    if (kind.keepsPlan)
      EXPECT_GT(inPlan, plans / 2) << kind.name;
    else
      EXPECT_EQ(inPlan, 0) << kind.name;
  }
}

// The cases the plan's way leaves to the general one, each left untouched
// (the setters refuse coordinates that are not numbers, so those are not
// among them).
TEST(PolylineTransform, ThePlansWayRefusesWhatLeavesThePlan) {
  struct Case {
    const char* name;
    AcGeVector3d normal;
    double elevation;
    AcGePoint2d vertex;
    AcGeMatrix3d xform;
  };
  // Starts from the identity and negates x only.
  AcGeMatrix3d mirror;
  mirror.entry[0][0] = -1.0;
  AcGeMatrix3d tilt;
  tilt.setToRotation(0.5, AcGeVector3d::kXAxis);
  const AcGePoint2d p(3.0, 4.0);
  // Each row breaks one condition while the rest stays ordinary. For the overflow, the coordinates
  // still fit (3 * 1e300), but the square of the factor, 1e600, does not.
  const Case cases[] = {
      {"tilted polyline", AcGeVector3d(0.6, 0.0, 0.8), 1.0, p, AcGeMatrix3d::scaling(2.0)},
      {"polyline turned over", AcGeVector3d(0.0, 0.0, -1.0), 1.0, p, AcGeMatrix3d::scaling(2.0)},
      {"mirrored", AcGeVector3d::kZAxis, 1.0, p, mirror},
      {"tilted", AcGeVector3d::kZAxis, 1.0, p, tilt},
      {"collapsed", AcGeVector3d::kZAxis, 1.0, p, AcGeMatrix3d::scaling(1e-6)},
      {"length overflows", AcGeVector3d::kZAxis, 1.0, p, AcGeMatrix3d::scaling(1e300)},
  };
  for (const Case& c : cases) {
    AcDbPolyline pl;
    pl.setNormal(c.normal);
    pl.setElevation(c.elevation);
    pl.addVertexAt(0, c.vertex);
    pl.addVertexAt(1, AcGePoint2d(7.0, -1.0));
    // Taken after building, so the comparison below catches a refusal that comes only once
    // something has been written.
    const std::string before = state(pl);
    EXPECT_FALSE(PolylineTransforms::inPlan(pl, c.xform)) << c.name;
    EXPECT_EQ(state(pl), before) << c.name;
  }
}

}  // namespace
