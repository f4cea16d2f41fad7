// The linear object's edge tests, as tables of lines and arcs in both
// directions and senses, in drawings in metres and millimetres.
#include "fixture.h"

#include <cmath>
#include <optional>

namespace vlt::slabparts::test {
namespace {

const double kQuarter = std::tan(M_PI / 8);     // a quarter turn
const double kThreeQuarters = std::tan(3 * M_PI / 8);

// A straight edge along x, a half circle about (10, 5) bulging right, a
// straight edge back along y = 10.
Outline edgeBorder(bool closed = false) {
  return polyline({{0, 0, 0}, {10, 0, 1}, {10, 10, 0}, {0, 10, 0}}, closed);
}

TEST_F(SlabPartsTest, SegmentsOnTheEdgeInEitherDirection) {
  struct Case {
    const char* name;
    AcGePoint3d start, end;
    double bulge;
    bool onEdge;
  } cases[] = {
      {"line", {0, 0, 0}, {10, 0, 0}, 0, true},
      {"line reversed", {10, 0, 0}, {0, 0, 0}, 0, true},
      {"arc", {10, 0, 0}, {10, 10, 0}, 1, true},
      {"arc reversed, bulge negated", {10, 10, 0}, {10, 0, 0}, -1, true},
      {"arc reversed, same bulge", {10, 10, 0}, {10, 0, 0}, 1, false},
      {"arc as a line", {10, 0, 0}, {10, 10, 0}, 0, false},
      {"within a millimetre", {0, 0.0005, 0}, {10, 0, 0}, 0, true},
      {"half a unit off", {0, 0.5, 0}, {10, 0, 0}, 0, false},
      {"the closing segment", {0, 10, 0}, {0, 0, 0}, 0, false},
  };
  VLT_CLinearObject open(edgeBorder());
  VLT_CLinearObject closed(edgeBorder(true));
  for (const Case& c : cases) {
    EXPECT_EQ(open.isOnEdge(c.start, c.end, c.bulge), c.onEdge) << c.name;
    EXPECT_EQ(closed.isOnEdge(c.start, c.end, c.bulge), c.onEdge) << c.name;
  }
  // A millimetre drawing takes half a unit as on the vertex.
  useMillimetres();
  EXPECT_TRUE(open.isOnEdge({0, 0.5, 0}, {10, 0, 0}, 0));
  // Borders of one vertex or none have no edges.
  AcGePoint3d s, e;
  double b1, b2, b3;
  for (const Outline& few : {polyline({{0, 0, 0}}, false), Outline()}) {
    VLT_CLinearObject small(few);
    EXPECT_FALSE(small.isOnEdge({0, 0, 0}, {0, 0, 0}, 0));
    EXPECT_FALSE(small.isContainedInEdge({0, 0, 0}, {1, 0, 0}, 0, AcGeVector3d::kZAxis, s, e, b1, b2, b3));
  }
}

struct Overlap {
  AcGePoint3d start, end;
  double before, inside, after;
};

struct ContainCase {
  const char* name;
  AcGePoint3d start, end;
  double bulge;
  AcGeVector3d normal;
  std::optional<Overlap> want;
};

void expectContainment(const VLT_CLinearObject& edge, const ContainCase& c) {
  AcGePoint3d s(99, 99, 99), e(99, 99, 99);
  double b1 = 9, b2 = 9, b3 = 9;
  const bool found = edge.isContainedInEdge(c.start, c.end, c.bulge, c.normal, s, e, b1, b2, b3);
  ASSERT_EQ(found, c.want.has_value()) << c.name;
  if (!found) return;
  EXPECT_LT(s.distanceTo(c.want->start), 1e-9) << c.name << ": start " << s.x << "," << s.y;
  EXPECT_LT(e.distanceTo(c.want->end), 1e-9) << c.name << ": end " << e.x << "," << e.y;
  EXPECT_NEAR(b1, c.want->before, 1e-12) << c.name;
  EXPECT_NEAR(b2, c.want->inside, 1e-12) << c.name;
  EXPECT_NEAR(b3, c.want->after, 1e-12) << c.name;
}

TEST_F(SlabPartsTest, WhichPartOfALineLiesOnTheEdge) {
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  const ContainCase cases[] = {
      {"inside", {2, 0, 0}, {5, 0, 0}, 0, z, Overlap{{2, 0, 0}, {5, 0, 0}, 0, 0, 0}},
      // The overlap runs the way the edge does.
      {"inside, reversed", {5, 0, 0}, {2, 0, 0}, 0, z, Overlap{{2, 0, 0}, {5, 0, 0}, 0, 0, 0}},
      {"over the start", {-5, 0, 0}, {5, 0, 0}, 0, z, Overlap{{0, 0, 0}, {5, 0, 0}, 0, 0, 0}},
      {"beyond, touching the end", {10, 0, 0}, {20, 0, 0}, 0, z, std::nullopt},
      {"parallel beside", {0, 1, 0}, {10, 1, 0}, 0, z, std::nullopt},
      {"the closing segment", {0, 10, 0}, {0, 0, 0}, 0, z, std::nullopt},
  };
  VLT_CLinearObject edge(edgeBorder(true));
  for (const ContainCase& c : cases) expectContainment(edge, c);

  // A millimetre drawing: a piece that begins exactly one tolerance before
  // the end of the given line is taken.
  useMillimetres();
  VLT_CLinearObject long_(polyline({{0, 0, 0}, {10000, 0, 0}}, false));
  expectContainment(long_, {"one tolerance in", {-5000, 0, 0}, {1, 0, 0}, 0, z, Overlap{{0, 0, 0}, {1, 0, 0}, 0, 0, 0}});
}

TEST_F(SlabPartsTest, WhichPartOfAnArcLiesOnTheEdge) {
  const AcGeVector3d z = AcGeVector3d::kZAxis;
  const ContainCase cases[] = {
      {"the whole arc", {10, 0, 0}, {10, 10, 0}, 1, z, Overlap{{10, 0, 0}, {10, 10, 0}, 0, 1, 0}},
      {"reversed", {10, 10, 0}, {10, 0, 0}, -1, z, Overlap{{10, 10, 0}, {10, 0, 0}, 0, -1, 0}},
      {"a quarter of it", {10, 0, 0}, {15, 5, 0}, kQuarter, z, Overlap{{10, 0, 0}, {15, 5, 0}, 0, kQuarter, 0}},
      {"a quarter reversed", {15, 5, 0}, {10, 0, 0}, -kQuarter, z,
       Overlap{{15, 5, 0}, {10, 0, 0}, 0, -kQuarter, 0}},
      // Three quarters of the circle from the left: a quarter before the edge.
      {"beyond a half turn", {5, 5, 0}, {10, 10, 0}, kThreeQuarters, z,
       Overlap{{10, 0, 0}, {10, 10, 0}, kQuarter, 1, 0}},
      {"beyond a half turn, reversed", {10, 10, 0}, {5, 5, 0}, -kThreeQuarters, z,
       Overlap{{10, 10, 0}, {10, 0, 0}, 0, -1, -kQuarter}},
      // Seen from below the same arc turns the other way.
      {"normal anti-parallel", {10, 0, 0}, {10, 10, 0}, -1, -z, Overlap{{10, 0, 0}, {10, 10, 0}, 0, -1, 0}},
      {"the other half of the circle", {10, 10, 0}, {10, 0, 0}, 1, z, std::nullopt},
      {"another circle", {10, 0, 0}, {10, 10, 0}, 0.5, z, std::nullopt},
      {"another plane", {10, 0, 0}, {10, 10, 0}, 1, AcGeVector3d::kXAxis, std::nullopt},
  };
  VLT_CLinearObject edge(edgeBorder());
  for (const ContainCase& c : cases) expectContainment(edge, c);
}

}  // namespace
}  // namespace vlt::slabparts::test
