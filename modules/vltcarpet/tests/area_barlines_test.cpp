// Bar lines through the carpet area: the crossings of lines with outlines
// (vertices, touches, edges along the line, arcs, retries), the area with
// its holes and a sub-area within it, the starting edge, the cutting at
// holes and sub-areas, the outline pushed outward with and without a
// limit, the clean-up of loops, and the partitions along a cutting curve.
#include "carpetparts.h"
#include "fixture.h"

#include "db/dbpl.h"
#include "ge/arc2d.h"
#include "ge/compositecurve2d.h"
#include "ge/line2d.h"
#include "ge/matrix2d.h"
#include "vltcarpet/area.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vlt::carpet::test::area_barlines_test {
namespace {

// Makes protected members of the area reachable for the tests. It adds no data of its own, so
// copying an area into it loses nothing.
struct OpenArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::addCurvePart;
  using VLT_CROLMAT_Area::cutBarsAtArea;
  using VLT_CROLMAT_Area::cutBarsAtHole;
  using VLT_CROLMAT_Area::getIntersectionPointsOfArea;
  using VLT_CROLMAT_Area::intersect;
  using VLT_CROLMAT_Area::m_dBasicDiamLowerEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperXsi;
  using VLT_CROLMAT_Area::m_lstOfAreas;
  using VLT_CROLMAT_Area::m_lstOfHoles;
  using VLT_CROLMAT_Area::m_vecOfBoundary;
  using VLT_CROLMAT_Area::removeIsolatedAreas;
  using VLT_CROLMAT_Area::ControlPoint;

  // Wraps the plain areas that partitionAreaPoly returns, so that their outline data can be
  // inspected.
  explicit OpenArea(const VLT_CROLMAT_Area& area) : VLT_CROLMAT_Area(area) {}
  // Builds an outline of straight edges (bulge 0). A staggering list shorter than the outline is
  // filled up with 0, and surplus entries are ignored, which lets kStaggering serve outlines of
  // four to eight vertices.
  explicit OpenArea(const std::vector<AcGePoint2d>& points = {}, const std::vector<double>& staggering = {}) {
    for (std::size_t i = 0; i < points.size(); ++i)
      m_vecOfBoundary.push_back({points[i], 0.0, i < staggering.size() ? staggering[i] : 0.0});
  }
  // The single-outline scan of the area's own outline, measured from the
  // line's point nearest to its first vertex.
  std::vector<double> scan(const AcGeLine2d& line, std::vector<double>* values = nullptr) const {
    std::vector<double> params;
    std::vector<double> found;
    // The origin is the foot of the first vertex on the line, and the direction is made a unit
    // vector, so parameters are true lengths from there. For kL and y = 1 the origin is (0,1). The
    // outline must have at least one vertex, since front() is taken from it.
    getIntersectionPointsOfArea(m_vecOfBoundary, line, line.closestPointTo(m_vecOfBoundary.front().m_pt),
                                line.directionVector().normal(), params, found);
    if (values != nullptr) *values = found;
    return params;
  }
};

using Points = std::vector<AcGePoint2d>;
using Doubles = std::vector<double>;



AcGeLine2d horizontal(double y) { return AcGeLine2d(AcGePoint2d(0, y), AcGeVector2d(1, 0)); }

// Compares the sizes first and leaves on a mismatch, so the loop cannot read past the shorter
// list. That only ends this helper; the calling test carries on.
void expectNear(const Doubles& got, const Doubles& want, double tol = 1e-9) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// A closed composite curve of straight pieces through the points.
std::unique_ptr<AcGeCompositeCurve2d> chain(const Points& points, bool closed) {
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  // Three points give two pieces when open and three when closed. An open chain needs at least one
  // point, as the unsigned size would wrap below zero.
  const std::size_t count = closed ? points.size() : points.size() - 1;
  for (std::size_t i = 0; i < count; ++i) {
    // The modulo leads the last piece of a closed chain back to the first point; in an open chain
    // it has no effect.
    pieces.append(new AcGeLineSeg2d(points[i], points[(i + 1) % points.size()]));
    // The 1 hands the piece over to the composite curve, which is why nothing here deletes it.
    owned.append(1);
  }
  auto curve = std::make_unique<AcGeCompositeCurve2d>();
  curve->setCurveList(pieces, owned);
  return curve;
}

const Points kSquare = rectangle(0, 0, 1, 1);
// The inner edge from (2,1) to (4,1) lies on y = 1, with the outline coming up to it at one end
// and going on upward at the other.
const Points kL = {{0, 0}, {2, 0}, {2, 1}, {4, 1}, {4, 3}, {0, 3}};
// The notch lies between x = 1 and x = 3 with its bottom on y = 1. At both ends of that bottom the
// outline turns upward, unlike the inner edge of kL.
const Points kU = {{0, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
const Points kDiamond = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
const Doubles kStaggering = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};

class AreaBarLines : public CarpetTest {};

TEST_F(AreaBarLines, CrossingsOfALineWithOneOutline) {
  struct Case {
    const char* what;
    Points outline;
    AcGeLine2d line;
    Doubles params;
    // Left empty where the values themselves are not compared; their number is checked in each
    // case.
    Doubles values;
  };
  // In the first case the line enters through the left edge (0.4) and leaves through the right one
  // (0.2). Along the L's inner edge it enters at the left edge, entry 5 with 0.6, and leaves at x
  // = 4 with 0.4 of the edge above. The diamond's first vertex is (1,0), so on y = 1 the origin is
  // (1,1) and the side vertices lie at -1 and 1.
  const Case cases[] = {
      {"square across", kSquare, horizontal(0.5), {0, 1}, {0.4, 0.2}},
      {"square along its top edge: the touching run keeps the pair", kSquare, horizontal(1), {0, 1}, {}},
      {"L along its inner edge: the counting run joins the stretches", kL, horizontal(1), {0, 4}, {0.6, 0.4}},
      {"U along the notch's bottom: odd", kU, horizontal(1), {0, 3, 4}, {}},
      {"diamond through its lowest vertex only", kDiamond, horizontal(0), {}, {}},
      {"diamond through both side vertices", kDiamond, horizontal(1), {-1, 1}, {}},
      {"diamond touched at a side vertex", kDiamond, AcGeLine2d(AcGePoint2d(2, 1), AcGeVector2d(0.3, 1)), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OpenArea area(c.outline, kStaggering);
    Doubles values;
    const Doubles params = area.scan(c.line, &values);
    expectNear(params, c.params);
    if (!c.values.empty()) expectNear(values, c.values);
    // The two lists run in parallel: each crossing has exactly one staggering value, even where
    // the number of crossings is odd.
    EXPECT_EQ(values.size(), params.size());
  }
  // Through a side vertex at a slant, its neighbours on either side: the
  // vertex counts once, with the crossing of the opposite edge.
  const OpenArea diamond(kDiamond);
  // The opposite edge satisfies x + y = 1 and the line y = 0.4 + 0.3x, which meet at x = 0.6 / 1.3
  // = 0.4615. The difference of the parameters is checked because their origin is the foot of
  // (1,0), not the vertex (2,1).
  const Doubles slant = diamond.scan(AcGeLine2d(AcGePoint2d(2, 1), AcGeVector2d(1, 0.3)));
  ASSERT_EQ(slant.size(), 2u);
  EXPECT_NEAR(slant[1] - slant[0], AcGePoint2d(2, 1).distanceTo(AcGePoint2d(0.6 / 1.3, 1 - 0.6 / 1.3)), 1e-9);
}

TEST_F(AreaBarLines, ArcsTouchedOrCrossed) {
  // A half circle below the chord from (-1,0) to (1,0), closed by the chord.
  OpenArea area;
  // A bulge is the tangent of a quarter of the arc's angle, so 1.0 is a half circle, and its
  // positive sign means counterclockwise. The arc from (-1,0) to (1,0) therefore passes through
  // (0,-1).
  area.m_vecOfBoundary = {{AcGePoint2d(-1, 0), 1.0, 0.3}, {AcGePoint2d(1, 0), 0.0, 0.0}};
  EXPECT_TRUE(area.scan(horizontal(-1)).empty()) << "tangent at an inner point";
  Doubles values;
  const Doubles params = area.scan(horizontal(-0.5), &values);
  ASSERT_EQ(params.size(), 2u);
  // At half the radius below the centre the chord is 2 * sqrt(1 - 0.25) = 1.732 long. Both ends
  // lie on the arc, so both carry its 0.3 and none the 0 of the closing chord.
  EXPECT_NEAR(params[1] - params[0], 2 * std::sqrt(0.75), 1e-9);
  expectNear(values, {0.3, 0.3});
}

TEST_F(AreaBarLines, TheAreaWithItsHolesAndASubAreaWithinIt) {
  OpenArea area(rectangle(0, 0, 10, 10), {0.1, 0.2, 0.3, 0.4});
  area.addHole(closedPolyline(rectangle(4, 4, 6, 6)).get(), AcGeMatrix2d());
  AcGePoint2d o;
  AcGeVector2d u;
  Doubles params;
  Doubles values;
  // The last argument brings in the holes. The hole from x = 4 to 6 adds two crossings with the
  // value 0, while the outer ones keep 0.4 and 0.2 of their edges.
  area.getIntersectionPoints(horizontal(5), o, u, params, values, true);
  EXPECT_EQ(o, AcGePoint2d(0, 5));
  EXPECT_EQ(u, AcGeVector2d(1, 0));
  expectNear(params, {0, 4, 6, 10});
  expectNear(values, {0.4, 0, 0, 0.2});
  // This overload returns no staggering values, and false leaves the hole out, so the whole width
  // from 0 to 10 remains.
  area.getIntersectionPoints(horizontal(5), o, u, params, false);
  expectNear(params, {0, 10});

  // The U along its notch: moved by 0.001 the line crosses four times.
  OpenArea u8(kU);
  // The plain scan of this line gives the odd {0, 3, 4}, which cannot be paired into stretches
  // inside the area. The tolerance of 2e-3 leaves room for the shift.
  u8.getIntersectionPoints(horizontal(1), o, u, params, true);
  expectNear(params, {0, 1, 3, 4}, 2e-3);

  // A sub-area reaching out of the area, cut at a hole: measured from
  // the sub-area's first vertex.
  OpenArea inner(rectangle(0, 0, 10, 10), {0.1, 0.2, 0.3, 0.4});
  inner.addArea(rectangle(2, 2, 12, 4), 1, 0, 0, 0, false, 0, false);
  inner.addHole(closedPolyline(rectangle(3, 2.5, 4, 3.5)).get(), AcGeMatrix2d());
  // The sub-area runs from x = 2 to 12, is cut off at x = 10 by the area and interrupted from 3 to
  // 4 by the hole. Measured from x = 2 this gives 0, 1, 2 and 8. The end at the area's outline
  // carries 0.2 from that edge; the others are 0.
  inner.getInnerIntersectionPoints(0, horizontal(3), o, u, params, values);
  EXPECT_EQ(o, AcGePoint2d(2, 3));
  expectNear(params, {0, 1, 2, 8});
  expectNear(values, {0, 0, 0, 0.2});

  // Without vertices nothing is measured: the parameters are cleared, o stays.
  OpenArea empty;
  // Stale contents make it visible that the list is cleared and the origin left alone.
  params = {1, 2};
  o.set(7, 7);
  empty.getIntersectionPoints(horizontal(3), o, u, params, true);
  EXPECT_TRUE(params.empty());
  EXPECT_EQ(o, AcGePoint2d(7, 7));
}

TEST_F(AreaBarLines, WhereTheOutlineMeetsACurve) {
  const OpenArea area(rectangle(0, 0, 10, 4));
  struct Case {
    const char* what;
    Points curve;
    Points met;
  };
  // The points come in the order of the outline's edges, not along the curve: the last curve
  // reaches (5,4) first, yet (5,0) on the bottom edge is listed before it. The end of the overlap
  // at (10,0) adds no point.
  const Case cases[] = {
      {"across", {{5, -1}, {5, 5}}, {{5, 0}, {5, 4}}},
      {"missing", {{20, -1}, {20, 5}}, {}},
      // Along the bottom edge from (5,0): the overlap counts by its start.
      {"down and along an edge", {{5, 5}, {5, 0}, {12, 0}}, {{5, 0}, {5, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto curve = chain(c.curve, false);
    std::vector<AcGePoint2d> points;
    area.getIntersectionPointsOfArea(area.m_vecOfBoundary, *curve, points);
    // Stops before the loop indexes both lists with one counter.
    ASSERT_EQ(points.size(), c.met.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(points[i].isEqualTo(c.met[i])) << i;
  }
}

TEST_F(AreaBarLines, StartingEdgeAtTheFarEndAgainstTheBars) {
  // The expected positions are built from this property with std::max, so they hold for whatever
  // minimal distance is configured.
  const double minimal = VLT_CROLMAT_Properties::instance().minimalBarDistance();
  struct Case {
    const char* what;
    Points outline;
    double distance;
    double x;  // where the edge across the bars stands
  };
  // With bars along x the search starts at the smallest x. The square has a whole edge there and
  // needs no move. The diamond has only the vertex at x = 0, so the edge steps inward by 0.2. A
  // step of 5 would pass the whole diamond, so it stops at x = 2.
  const Case cases[] = {
      {"square: its left side", rectangle(0, 0, 4, 4), 0.2, 0.0},
      {"diamond: moved off its leftmost vertex by the bar distance", kDiamond, 0.2, std::max(0.2, minimal)},
      {"no positive distance: the larger of the minimal one and 1 cm", kDiamond, 0.0, std::max(0.01, minimal)},
      {"only touched: the search ends at the far end", kDiamond, 5.0, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenArea area(c.outline);
    area.calculateStartingEdge(AcGeVector2d(1, 0), c.distance);
    const AcGeLine2d edge = area.getStartingEdge();
    EXPECT_NEAR(edge.pointOnLine().x, c.x, 1e-9);
    // The edge is an unbounded line across the bars. Either sense of its direction is accepted,
    // and one point's x is enough to place it.
    EXPECT_TRUE(edge.directionVector().isParallelTo(AcGeVector2d(0, 1)));
  }
  // An empty outline leaves the edge as it is.
  OpenArea empty;
  const AcGeLine2d before(AcGePoint2d(3, 3), AcGeVector2d(1, 1));
  empty.setStartingEdge(before);
  empty.calculateStartingEdge(AcGeVector2d(1, 0), 0.0);
  EXPECT_EQ(empty.getStartingEdge().pointOnLine(), before.pointOnLine());

  // A sub-area's edge is returned; the area's own stays.
  OpenArea area(rectangle(0, 0, 10, 10));
  area.addArea({AcGePoint2d(5, 2), AcGePoint2d(7, 4), AcGePoint2d(5, 6), AcGePoint2d(3, 4)}, 1, 0, 0, 0, false, 0,
               false);
  area.setStartingEdge(before);
  // The sub-area is a diamond whose leftmost vertex is (3,4), so its edge moves inward from x = 3
  // by the larger of 0.5 and the minimal distance.
  const AcGeLine2d inner = area.calculateInnerStartingEdge(0, AcGeVector2d(1, 0), 0.5);
  EXPECT_NEAR(inner.pointOnLine().x, 3 + std::max(0.5, minimal), 1e-9);
  EXPECT_EQ(area.getStartingEdge().pointOnLine(), before.pointOnLine());
}

TEST_F(AreaBarLines, CuttingAtHolesAndSubAreas) {
  // The staggering values at the start and the end of the stretch. Being different and not 0, they
  // show which original end has survived a cut.
  const double a = 0.7;
  const double b = 0.9;
  struct Case {
    const char* what;
    Doubles stretches;
    Doubles crossings;
    Doubles params;
    Doubles values;
  };
  // The cutting works from the lists passed in, so an area without an outline is enough.
  const OpenArea area;
  // A hole removes what lies between its paired crossings: {0, 10} with a hole {3, 5} leaves 0 to
  // 3 and 5 to 10. Ends made by a cut get 0, while untouched ends keep a or b. A single crossing
  // has no partner and cuts nothing.
  const Case holes[] = {
      {"a hole inside", {0, 10}, {3, 5}, {0, 3, 5, 10}, {a, 0, 0, b}},
      {"a stretch inside the hole", {4, 4.5}, {3, 5}, {}, {}},
      {"a hole over the start", {0, 10}, {-1, 2}, {2, 10}, {0, b}},
      {"no hole", {0, 10}, {}, {0, 10}, {a, b}},
      {"a hole of one crossing", {0, 10}, {3}, {0, 10}, {a, b}},
      // A hole across the outline met twice: the pair after the exit cuts
      // the remaining part too.
      {"a hole over the start met again", {0, 10}, {-1, 2, 4, 6}, {2, 4, 6, 10}, {0, 0, 0, b}},
  };
  for (const Case& c : holes) {
    SCOPED_TRACE(c.what);
    Doubles values;
    // The hole's crossings come before the stretches here, but after the stretches and values in
    // cutBarsAtArea. As these lists are of one type, swapping them would still compile.
    EXPECT_EQ(area.cutBarsAtHole(c.crossings, c.stretches, {a, b}, values), c.params);
    EXPECT_EQ(values, c.values);
  }
  // A sub-area keeps the common part, the reverse of a hole: {0, 10} with {5, 20} leaves 5 to 10,
  // where the start is a new end with 0 and the end keeps b.
  const Case areas[] = {
      {"a sub-area inside", {0, 10}, {2, 4}, {2, 4}, {0, 0}},
      {"a sub-area over the stretch", {0, 10}, {-5, 20}, {0, 10}, {a, b}},
      {"a sub-area over the end", {0, 10}, {5, 20}, {5, 10}, {0, b}},
      {"a sub-area over the start", {0, 10}, {-5, 3}, {0, 3}, {a, 0}},
      {"no stretch", {}, {2, 4}, {}, {}},
  };
  for (const Case& c : areas) {
    SCOPED_TRACE(c.what);
    // The old entry must vanish in each case, also where there is no stretch and the result is
    // empty.
    Doubles values{42};
    EXPECT_EQ(area.cutBarsAtArea(c.stretches, {a, b}, c.crossings, values), c.params);
    EXPECT_EQ(values, c.values);
  }
}

TEST_F(AreaBarLines, TheOutlinePushedAlongALine) {
  OpenArea area(rectangle(0, 0, 5, 4));
  // Starts as true so that the false expected below must have been written by the call.
  bool kept = true;
  // The direction (-1,0) points into the rectangle. The edge on x = 5 is still pushed outward to x
  // = 6, and the flag reports that the direction was not used as given.
  EXPECT_TRUE(area.extend(AcGeLine2d(AcGePoint2d(5, 0), AcGeVector2d(0, 1)), 1.0, AcGeVector2d(-1, 0), kept));
  EXPECT_FALSE(kept) << "turned away from the rest of the outline";
  // The edge's two vertices move themselves, so the outline stays at four; the extension by
  // factors in the next test adds vertices instead.
  EXPECT_EQ(area.getBoundaryPts(), (Points{{0, 0}, {6, 0}, {6, 4}, {0, 4}}));
  // No edge lies on x = 9, so false is returned and nothing is pushed.
  EXPECT_FALSE(area.extend(AcGeLine2d(AcGePoint2d(9, 0), AcGeVector2d(0, 1)), 1.0, AcGeVector2d(1, 0), kept));
  OpenArea empty;
  EXPECT_FALSE(empty.extend(AcGeLine2d(AcGePoint2d(9, 0), AcGeVector2d(0, 1)), 1.0, AcGeVector2d(1, 0), kept));
}

TEST_F(AreaBarLines, EdgesPushedAlongTheBarsUpToALimit) {
  const Points far = rectangle(-100, -100, 100, 100);
  // The slanting edge from (10,3) to (5,4) falls by 0.2 for each unit of x. It passes through the
  // rectangle's corner (5,4) and stands at 3.8 where x = 6.
  const Points limiting = {{-1, -1}, {10, -1}, {10, 3}, {5, 4}, {-1, 4}};
  struct Case {
    const char* what;
    // One factor for each edge, in the order of the vertices; 0 leaves the edge where it is.
    Doubles factors;
    bool swap;
    Points limit;
    Points outline;
    Doubles staggering;
  };
  // The second edge moves by 1 * 1.0 to x = 6 or, when swapped, by 0.5 * 3.0 to x = 6.5. The old
  // corners (5,0) and (5,4) stay in the outline and the moved edge is inserted between them. At
  // the limit the upper new corner drops from (6,4) to (6,3.8), and the edge from there back to
  // (5,4) runs on the limit.
  const Case cases[] = {
      {"the right edge, no limit near", {0, 1, 0, 0}, false, far,
       {{0, 0}, {5, 0}, {6, 0}, {6, 4}, {5, 4}, {0, 4}}, {0.1, 0.2, 0.2, 0.3, 0.3, 0.4}},
      {"swapped: the second length, times the factor", {0, 0.5, 0, 0}, true, far,
       {{0, 0}, {5, 0}, {6.5, 0}, {6.5, 4}, {5, 4}, {0, 4}}, {0.1, 0.2, 0.2, 0.3, 0.3, 0.4}},
      {"no edge", {0, 0, 0, 0}, false, far, {{0, 0}, {5, 0}, {5, 4}, {0, 4}}, {0.1, 0.2, 0.3, 0.4}},
      {"held at the limit, which the boundary then follows", {0, 1, 0, 0}, false, limiting,
       {{0, 0}, {5, 0}, {6, 0}, {6, 3.8}, {5, 4}, {0, 4}}, {0.1, 0.2, 0.2, 0.2, 0.3, 0.4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenArea area(rectangle(0, 0, 5, 4), {0.1, 0.2, 0.3, 0.4});
    std::unique_ptr<AcGeCompositeCurve2d> limit = chain(c.limit, true);
    // The limit is passed both as a curve and as its points, with one value of 0 for each point.
    // Both forms must describe the same outline.
    area.extend(c.factors, 1.0, 3.0, AcGeVector2d(1, 0), c.swap, *limit, c.limit, Doubles(c.limit.size(), 0.0));
    const Points got = area.getBoundaryPts();
    ASSERT_EQ(got.size(), c.outline.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_TRUE(got[i].isEqualTo(c.outline[i], AcGeTol())) << "vertex " << i << ": " << got[i].x << "," << got[i].y;
      EXPECT_NEAR(area.m_vecOfBoundary[i].m_dStaggeringLength, c.staggering[i], 1e-12) << "vertex " << i;
      EXPECT_EQ(area.m_vecOfBoundary[i].m_dBulge, 0.0);
    }
  }
}

TEST_F(AreaBarLines, CrossingEdgesAndLoops) {
  const OpenArea area;
  using CP = VLT_CROLMAT_Area::ControlPoint;
  // Edges that only meet at their shared vertex.
  CP a{{0, 0}, 0.0, 0.0};
  CP c{{2, 0}, 0.0, 0.0};
  // The first and third arguments are changed when a crossing is found: the first gets the bulge
  // of its shortened edge, the third moves to the crossing. Here nothing crosses, so c must stay
  // at (2,0).
  EXPECT_FALSE(area.intersect(a, CP{{2, 0}, 0, 0}, c, CP{{2, 2}, 0, 0}));
  EXPECT_EQ(c.m_pt, AcGePoint2d(2, 0));
  // A clockwise arc above its chord meets an edge its chord misses.
  CP arc{{0, 0}, -1.0, 0.0};
  CP start{{1, 0.5}, 0.0, 0.0};
  // The arc is a half circle of radius 1 around (1,0) with its top at (1,1). The edge on x = 1
  // starts at y = 0.5, above the chord, so a test against the straight chord would miss it.
  EXPECT_TRUE(area.intersect(arc, CP{{2, 0}, 0, 0}, start, CP{{1, 2}, 0, 0}));
  EXPECT_TRUE(start.m_pt.isEqualTo(AcGePoint2d(1, 1)));
  // Half of the half circle is left, a quarter with the bulge tan(90 degrees / 4) = 0.414. The
  // minus sign keeps it clockwise.
  EXPECT_NEAR(arc.m_dBulge, -std::tan(3.14159265358979 / 8), 1e-9) << "the arc up to the crossing";

  // A vertex met again: the loop between goes, the later vertex stays.
  std::vector<CP> loop = {{{0, 0}, 0, 0}, {{1, 0}, 0, 0.1}, {{2, 1}, 0, 0}, {{1, 0}, 0.5, 0.2}, {{3, 0}, 0, 0}};
  // (1,0) occurs at the second and the fourth place. The loop over (2,1) goes, and the later entry
  // must survive because its bulge 0.5 and staggering 0.2 describe the edge that leads on to
  // (3,0).
  area.removeIsolatedAreas(loop);
  ASSERT_EQ(loop.size(), 3u);
  EXPECT_EQ(loop[1].m_pt, AcGePoint2d(1, 0));
  EXPECT_EQ(loop[1].m_dBulge, 0.5);
  EXPECT_EQ(loop[1].m_dStaggeringLength, 0.2);
  // An edge crossing a later one cuts off what lies between.
  std::vector<CP> crossing = {{{0, 0}, 0, 0}, {{4, 4}, 0, 0}, {{4, 0}, 0, 0}, {{0, 4}, 0, 0}, {{0, 6}, 0, 0}};
  // The edge from (0,0) to (4,4) meets the one from (4,0) to (0,4) in (2,2). This point replaces
  // (4,4) and (4,0), so five vertices become four.
  area.removeIsolatedAreas(crossing);
  ASSERT_EQ(crossing.size(), 4u);
  EXPECT_TRUE(crossing[1].m_pt.isEqualTo(AcGePoint2d(2, 2)));
  EXPECT_EQ(crossing[2].m_pt, AcGePoint2d(0, 4));
}

TEST_F(AreaBarLines, WalksAlongACurveEitherWay) {
  const OpenArea area;
  // Half a circle from (1,0) over (0,1) to (-1,0), then a line down.
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  pieces.append(new AcGeCircArc2d(AcGePoint2d(1, 0), AcGePoint2d(-1, 0), 1.0, false));
  pieces.append(new AcGeLineSeg2d(AcGePoint2d(-1, 0), AcGePoint2d(-1, -2)));
  owned.append(1);
  owned.append(1);
  AcGeCompositeCurve2d curve;
  curve.setCurveList(pieces, owned);
  // The positions are looked up from points, so the test does not depend on how the composite
  // curve numbers its parameters.
  const double top = curve.paramOf(AcGePoint2d(0, 1));
  const double start = curve.paramOf(AcGePoint2d(1, 0));
  const double low = curve.paramOf(AcGePoint2d(-1, -1));

  std::vector<VLT_CROLMAT_Area::ControlPoint> points;
  Doubles values;
  // Going from the top back to (1,0) runs against the curve, which the returned true reports. The
  // list {5, 6} has one value for each piece of the curve, and only the arc's 5 is taken, as the
  // line is not reached.
  EXPECT_TRUE(area.addCurvePart(points, 0.3, curve, top, start, {5, 6}, values));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].m_pt.isEqualTo(AcGePoint2d(0, 1)));
  EXPECT_NEAR(points[0].m_dBulge, -std::tan(3.14159265358979 / 8), 1e-9) << "the reversed quarter";
  EXPECT_EQ(values, (Doubles{5}));

  // Forward over both pieces: one point per piece part; the first merges
  // into a last point at its start.
  points = {{AcGePoint2d(0, 1), 0.0, 0.0}};
  values.clear();
  EXPECT_FALSE(area.addCurvePart(points, 0.3, curve, top, low, {5, 6}, values));
  // The arc goes into the existing point and the line adds (-1,0). The end (-1,-1) is not
  // appended, just as (1,0) was missing above; a part holds the starts of its edges only.
  ASSERT_EQ(points.size(), 2u);
  EXPECT_NEAR(points[0].m_dBulge, std::tan(3.14159265358979 / 8), 1e-9);
  EXPECT_EQ(points[0].m_dStaggeringLength, 0.3);
  EXPECT_TRUE(points[1].m_pt.isEqualTo(AcGePoint2d(-1, 0)));
  EXPECT_EQ(values, (Doubles{5, 6}));
}

TEST_F(AreaBarLines, PartitionsAlongACuttingCurve) {
  OpenArea area(rectangle(0, 0, 10, 4), {0.1, 0.2, 0.3, 0.4});
  // Set to values that can be recognised, to show that the basic values are copied into each
  // partition.
  area.m_dBasicErfAsUpperXsi = 5.5;
  area.m_dBasicDiamLowerEta = 12;
  area.addArea(rectangle(1, 1, 2, 2), 3, 0, 0, 0, false, 0, false);
  area.addHole(closedPolyline(rectangle(7, 1, 8, 2)).get(), AcGeMatrix2d());
  const std::unique_ptr<AcGeCompositeCurve2d> cut = chain({{5, -1}, {5, 5}}, false);
  std::vector<Doubles> vertexValues;
  std::vector<bool> reversed;
  // 2.5 is the value for the single piece of the cutting curve, and 0.9 is the staggering for
  // edges that follow the cut.
  const std::vector<VLT_CROLMAT_Area> parts = area.partitionAreaPoly(*cut, {2.5}, 0.9, vertexValues, reversed);
  ASSERT_EQ(parts.size(), 2u);
  struct Want {
    Points outline;
    Doubles staggering;
    Doubles values;
    bool reversed;
  };
  // An edge split by the cut keeps its staggering on the piece that starts at the old vertex, such
  // as 0.1 from (0,0) to (5,0). The piece that starts at the cut gets 0. The cut edge has 0.9 and
  // 2.5 at its starting vertex. The curve runs upward, like the left part's cut edge, while the
  // right part follows it downward and is reversed.
  const Want want[] = {
      {{{0, 0}, {5, 0}, {5, 4}, {0, 4}}, {0.1, 0.9, 0, 0.4}, {0, 2.5, 0, 0}, false},
      {{{5, 0}, {10, 0}, {10, 4}, {5, 4}}, {0, 0.2, 0.3, 0.9}, {0, 0, 0, 2.5}, true},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const OpenArea part(parts[i]);
    const Points got = part.getBoundaryPts();
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_TRUE(got[k].isEqualTo(want[i].outline[k])) << "vertex " << k;
      EXPECT_NEAR(part.m_vecOfBoundary[k].m_dStaggeringLength, want[i].staggering[k], 1e-12) << "vertex " << k;
      EXPECT_EQ(part.m_vecOfBoundary[k].m_dBulge, 0.0);
    }
    EXPECT_EQ(vertexValues[i], want[i].values);
    EXPECT_EQ(reversed[i], want[i].reversed);
    // The sub-area lies in the left part and the hole in the right one, yet both parts carry both:
    // they are copied without regard to position.
    EXPECT_EQ(part.numberOfSubAreas(), 1u);
    EXPECT_EQ(part.numberOfHoles(), 1u);
    EXPECT_EQ(part.m_dBasicErfAsUpperXsi, 5.5);
    EXPECT_EQ(part.m_dBasicDiamLowerEta, 12);
  }

  // A curve that misses the outline: one copy, the lists untouched.
  const std::unique_ptr<AcGeCompositeCurve2d> away = chain({{20, -1}, {20, 5}}, false);
  // Filled beforehand to show that the lists are left alone. A caller who gets a single partition
  // back must not take them as belonging to it.
  vertexValues = {{7}};
  reversed = {true};
  const auto one = area.partitionAreaPoly(*away, {2.5}, 0.9, vertexValues, reversed);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].getBoundaryPts(), area.getBoundaryPts());
  EXPECT_EQ(vertexValues, (std::vector<Doubles>{{7}}));
  EXPECT_EQ(reversed, (std::vector<bool>{true}));
}

TEST_F(AreaBarLines, CutsEnteringAndLeavingMoreThanOnce) {
  struct Case {
    const char* what;
    Points outline;
    Points cut;
    std::vector<Points> parts;
    std::vector<bool> reversed;
  };
  // The U's body crosses the cut at both legs, and both times its edge runs from right to left
  // against the curve. The curve of the second case turns round outside the rectangle: the middle
  // strip follows it on both sides, while the lower and upper strips run against it.
  const Case cases[] = {
      {"the U cut across both legs", kU, {{-1, 2}, {5, 2}},
       {{{0, 0}, {4, 0}, {4, 2}, {3, 2}, {3, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{4, 2}, {4, 3}, {3, 3}, {3, 2}},
        {{1, 2}, {1, 3}, {0, 3}, {0, 2}}},
       {true, false, false}},
      {"a rectangle cut into strips by a curve there and back", rectangle(0, 0, 10, 4),
       {{-1, 1}, {11, 1}, {11, 3}, {-1, 3}},
       {{{0, 0}, {10, 0}, {10, 1}, {0, 1}}, {{10, 1}, {10, 3}, {0, 3}, {0, 1}}, {{10, 3}, {10, 4}, {0, 4}, {0, 3}}},
       {true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OpenArea area(c.outline);
    const auto cut = chain(c.cut, false);
    std::vector<Doubles> vertexValues;
    std::vector<bool> reversed;
    // One value is needed for each piece of the curve, which is one less than the number of its
    // points.
    const auto parts = area.partitionAreaPoly(*cut, Doubles(c.cut.size() - 1, 1.0), 0.9, vertexValues, reversed);
    ASSERT_EQ(parts.size(), c.parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Points got = parts[i].getBoundaryPts();
      ASSERT_EQ(got.size(), c.parts[i].size()) << "partition " << i;
      for (std::size_t k = 0; k < got.size(); ++k) EXPECT_TRUE(got[k].isEqualTo(c.parts[i][k])) << i << "/" << k;
      // The values are counted by the vertices of each partition, not by those of the area that
      // was cut.
      EXPECT_EQ(vertexValues[i].size(), got.size());
    }
    EXPECT_EQ(reversed, c.reversed);
  }
}

}  // namespace
}  // namespace vlt::carpet::test::area_barlines_test
