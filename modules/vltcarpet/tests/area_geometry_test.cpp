// The area's outline geometry (polylines and point lists to control points
// and back, bulges of arc pieces, extents, the inside test, the clipping of
// a moved point) and its sub-areas and holes (adders, equality, deletions).
#include "carpetparts.h"
#include "db/dbpl.h"
#include "fixture.h"
#include "ge/arc2d.h"
#include "ge/line2d.h"
#include "ge/matrix2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

namespace vlt::carpet::test {
namespace {

using ControlPoint = VLT_CROLMAT_Area::ControlPoint;
using ReinforcementArea = VLT_CROLMAT_Area::ReinforcementArea;

// An area whose helpers the tests call.
struct GeometryArea : VLT_CROLMAT_Area {
  using VLT_CROLMAT_Area::calcBulge;
  using VLT_CROLMAT_Area::constrainPoint;
  using VLT_CROLMAT_Area::convertPointVector;
  using VLT_CROLMAT_Area::convertPolyline;
  using VLT_CROLMAT_Area::convertSegToCurve;
  using VLT_CROLMAT_Area::curveFromBoundary;
  using VLT_CROLMAT_Area::deleteArea;
  using VLT_CROLMAT_Area::extractParametersFromEntity;
  using VLT_CROLMAT_Area::getExtentsInternal;
  using VLT_CROLMAT_Area::isInsideBoundary;
  using VLT_CROLMAT_Area::m_dBasicErfAsLowerEta;
  using VLT_CROLMAT_Area::m_dBasicErfAsUpperXsi;
  using VLT_CROLMAT_Area::m_lstOfAreas;
  using VLT_CROLMAT_Area::m_lstOfHoles;
  using VLT_CROLMAT_Area::m_vecOfBoundary;

  // Assigns the list as it stands, without the checks of appendVertexToBasicArea, so a test can
  // store a bulge such as 0.0005 that the append would turn into 0.
  void setOutline(const std::vector<ControlPoint>& outline) { m_vecOfBoundary = outline; }
  // Walks the list from its start without a range check, so i must be below numberOfSubAreas().
  // The index is the list position that the adders return.
  const ReinforcementArea& area(int i) const { return *std::next(m_lstOfAreas.begin(), i); }
};

// The members are the point, the bulge and the staggering length, in that order; both numbers are
// 0 here, so the edges are plain straight lines.
std::vector<ControlPoint> straight(const std::vector<AcGePoint2d>& points) {
  std::vector<ControlPoint> outline;
  for (const AcGePoint2d& p : points) outline.push_back({p, 0.0, 0.0});
  return outline;
}

std::vector<AcGePoint2d> pointsOf(const std::vector<ControlPoint>& outline) {
  std::vector<AcGePoint2d> points;
  for (const ControlPoint& c : outline) points.push_back(c.m_pt);
  return points;
}

// A light-weight polyline through the points with their bulges.
std::unique_ptr<AcDbPolyline> polyline(const std::vector<AcGePoint2d>& points, const std::vector<double>& bulges = {}) {
  // Bulges may be fewer than the points; the missing ones are 0. The closed flag is not set, so
  // closing the outline is left to the code under test.
  auto pl = std::make_unique<AcDbPolyline>();
  for (std::size_t i = 0; i < points.size(); ++i) {
    pl->addVertexAt(static_cast<unsigned>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
  }
  return pl;
}

class AreaGeometry : public CarpetTest {};

TEST_F(AreaGeometry, PolylinesBecomeControlPoints) {
  const GeometryArea area;
  const AcGeMatrix2d moved = AcGeMatrix2d::translation(AcGeVector2d(10, 0));
  // A closing point repeated: three control points, mapped by the matrix.
  const auto closedAgain = polyline({AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(4, 3), AcGePoint2d(0, 0)},
                                    {0.0, 0.0005, 0.3, 0.0});
  // The point (0, 0) at the end is dropped, but the bulge 0.3 belongs to the vertex before it, (4,
  // 3), and so stays as the bulge of the closing edge.
  const std::vector<ControlPoint> a = area.convertPolyline(closedAgain.get(), moved);
  EXPECT_EQ(pointsOf(a), (std::vector<AcGePoint2d>{AcGePoint2d(10, 0), AcGePoint2d(14, 0), AcGePoint2d(14, 3)}));
  EXPECT_EQ(a[1].m_dBulge, 0.0);  // 0.0005 is straight
  EXPECT_EQ(a[2].m_dBulge, 0.3);
  // A point within 0.001 of the one before is dropped; the kept one keeps
  // its bulge.
  const auto doubled =
      polyline({AcGePoint2d(0, 0), AcGePoint2d(0.0004, 0), AcGePoint2d(5, 0), AcGePoint2d(5, 5)}, {0.2, 0.4, 0, 0});
  const std::vector<ControlPoint> b = area.convertPolyline(doubled.get(), AcGeMatrix2d());
  // (0, 0), (5, 0) and (5, 5) remain. The bulge of the first must be its own 0.2, not the 0.4 of
  // the dropped point. The size is asserted because the next check indexes the list.
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].m_dBulge, 0.2);
  EXPECT_TRUE(area.convertPolyline(nullptr, AcGeMatrix2d()).empty());
}

TEST_F(AreaGeometry, PointListsDropRepeatedAndCollinearPoints) {
  const GeometryArea area;
  using Points = std::vector<AcGePoint2d>;
  // The outline expected from the longer lists below, counter-clockwise from the origin. The point
  // (1, 0) lies on its bottom edge, so it has to go.
  const Points square = {AcGePoint2d(0, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 1), AcGePoint2d(0, 1)};
  struct Case {
    Points in;
    Points out;
  };
  const Case cases[] = {
      {{AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 1), AcGePoint2d(0, 1)}, square},
      {{AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 1), AcGePoint2d(0, 1),
        AcGePoint2d(0, 1)},
       square},
      // Turning back along the edge drops the turning point.
      {{AcGePoint2d(0, 0), AcGePoint2d(3, 0), AcGePoint2d(2, 0), AcGePoint2d(2, 1), AcGePoint2d(0, 1)}, square},
      // Too short for an outline.
      {{AcGePoint2d(1, 1)}, {}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pointsOf(area.convertPointVector(c.in)), c.out) << c.in.size();
  }
}

TEST_F(AreaGeometry, BulgesOfArcPieces) {
  const GeometryArea area;
  // Counter-clockwise around the origin from (1, 0) over (0, 1) and (-1, 0)
  // to (0, -1): three quarters.
  const AcGeCircArc2d arc(AcGePoint2d(0, 0), 1.0, 0.0, 1.5 * M_PI);
  // A bulge is the tangent of a quarter of the swept angle: 270 degrees give tan(67.5), about
  // 2.414, and the quarter circles below tan(22.5), about 0.414.
  const double major = std::tan(3 * M_PI / 8);
  EXPECT_NEAR(area.calcBulge(arc, AcGePoint2d(1, 0), AcGePoint2d(0, -1)), major, 1e-9);
  // The piece has to stay on the given arc. The short way from (0, -1) to (1, 0) is the quarter
  // that the arc leaves out, so the result is the three quarters run backwards, with a negative
  // sign, and not a positive 0.414.
  EXPECT_NEAR(area.calcBulge(arc, AcGePoint2d(0, -1), AcGePoint2d(1, 0)), -major, 1e-9);
  EXPECT_NEAR(area.calcBulge(arc, AcGePoint2d(1, 0), AcGePoint2d(0, 1)), std::tan(M_PI / 8), 1e-9);
  EXPECT_NEAR(area.calcBulge(arc, AcGePoint2d(0, 1), AcGePoint2d(1, 0)), -std::tan(M_PI / 8), 1e-9);

  // Pieces of an arc or a segment.
  AcGePoint2d p;
  AcGePoint2d q;
  // Starts at a value that no check expects, so a call that leaves it unwritten is noticed.
  double bulge = 7.0;
  AcGeCircArc2d piece(AcGePoint2d(0, 0), 1.0, 0.0, M_PI);
  // On an arc the two parameters are angles, here 0 to 90 degrees; on the segment below they are
  // fractions of its length, so 0.25 and 0.75 of 4 give x = 1 and x = 3.
  area.extractParametersFromEntity(&piece, 0.0, p, M_PI / 2, q, bulge);
  EXPECT_NEAR(q.y, 1.0, 1e-12);
  EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-9);
  AcGeLineSeg2d segment(AcGePoint2d(0, 0), AcGePoint2d(4, 0));
  area.extractParametersFromEntity(&segment, 0.25, p, 0.75, q, bulge);
  EXPECT_EQ(p, AcGePoint2d(1, 0));
  EXPECT_EQ(q, AcGePoint2d(3, 0));
  // The arc piece before left about 0.414 here, so a segment must write the 0 itself.
  EXPECT_EQ(bulge, 0.0);

  // An outline edge: the arc when its bulge is above 0.001, else straight.
  GeometryArea outlined;
  // Edge 0 is the upper half of the unit circle, from (1, 0) to (-1, 0), and passes through (0,
  // 1). Edge 1 keeps its 0.0005, so it is convertSegToCurve that has to treat it as straight.
  outlined.setOutline({{AcGePoint2d(1, 0), 1.0, 0}, {AcGePoint2d(-1, 0), 0.0005, 0}, {AcGePoint2d(-1, -1), 0, 0}});
  double part = 0.0;
  const std::unique_ptr<AcGeCurve2d> edge = outlined.convertSegToCurve(0, AcGePoint2d(1, 0), AcGePoint2d(0, 1), part);
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->type(), AcGe::kCircArc2d);
  // The bulge handed back is that of the piece between the two points, a quarter circle, not the
  // 1.0 stored for the whole edge.
  EXPECT_NEAR(part, std::tan(M_PI / 8), 1e-9);
  EXPECT_EQ(outlined.convertSegToCurve(1, AcGePoint2d(-1, 0), AcGePoint2d(-1, -1), part)->type(), AcGe::kLineSeg2d);
  EXPECT_EQ(part, 0.0);
}

TEST_F(AreaGeometry, OutlinesAsPolylinesListsAndCurves) {
  GeometryArea area;
  // The bulge 1.0 makes the edge from (2, 0) to (2, 2) a half circle around (2, 1) with radius 1,
  // which bows out to (3, 1). The closing edge runs from (2, 2) to the origin.
  area.setOutline({{AcGePoint2d(0, 0), 0.0, 0}, {AcGePoint2d(2, 0), 1.0, 0}, {AcGePoint2d(2, 2), 0.0, 0}});
  AcDbPolyline pl;
  area.boundaryAsPolyline(pl);
  // Three vertices and the first one again: the outline is closed by the repeated point, while the
  // polyline's closed flag stays off.
  ASSERT_EQ(pl.numVerts(), 4u);
  AcGePoint2d last;
  pl.getPointAt(3, last);
  EXPECT_EQ(last, AcGePoint2d(0, 0));
  EXPECT_FALSE(pl.isClosed());
  EXPECT_EQ(area.getBoundaryPts().size(), 3u);
  EXPECT_EQ(area.getBoundaryBulges(), (std::vector<double>{0.0, 1.0, 0.0}));
  AcGeCompositeCurve2d curve;
  area.getBoundary(curve);
  EXPECT_TRUE(curve.isOn(AcGePoint2d(3, 1)));  // on the half circle
  EXPECT_TRUE(curve.isOn(AcGePoint2d(1, 1)));  // on the closing edge
  AcGeCompositeCurve2d open;
  // The same vertices without closing: the edge from (2, 2) back to (0, 0) is missing, so (1, 1)
  // no longer lies on the curve.
  area.curveFromBoundary(area.m_vecOfBoundary, false, open);
  EXPECT_FALSE(open.isOn(AcGePoint2d(1, 1)));
  GeometryArea empty;
  // The polyline still holds the four vertices from above. An empty outline must clear them, so
  // the call replaces the contents and does not append.
  empty.boundaryAsPolyline(pl);
  EXPECT_EQ(pl.numVerts(), 0u);
}

TEST_F(AreaGeometry, ExtentsWithArcsAndAcrossALine) {
  GeometryArea square;
  square.setOutline(straight(rectangle(0, 0, 1, 1)));
  const AcGeLine2d xAxis(AcGePoint2d(0, 0), AcGeVector2d(1, 0));
  // Measures how far the outline reaches past the line on the side the vector points to. The
  // square lies wholly above the x axis, so the downward direction gives 0.
  EXPECT_DOUBLE_EQ(square.getExtents(xAxis, AcGeVector2d(0, 1)), 1.0);
  EXPECT_DOUBLE_EQ(square.getExtents(xAxis, AcGeVector2d(0, -3)), 0.0);
  // A half circle over the top edge reaches y = 1.5.
  GeometryArea arched;
  // The edge from (1, 1) to (0, 1) has a chord of 1, so its half circle has the radius 0.5 around
  // (0.5, 1). The vertices alone would give a height of 1.
  arched.setOutline({{AcGePoint2d(0, 0), 0, 0}, {AcGePoint2d(1, 0), 0, 0}, {AcGePoint2d(1, 1), 1.0, 0},
                     {AcGePoint2d(0, 1), 0, 0}});
  EXPECT_NEAR(arched.getExtents(xAxis, AcGeVector2d(0, 1)), 1.5, 1e-12);
  AcGePoint2d min;
  AcGePoint2d max;
  arched.getExtents(min, max);
  EXPECT_EQ(min, AcGePoint2d(0, 0));
  EXPECT_NEAR(max.y, 1.5, 1e-12);
  EXPECT_NEAR(max.x, 1.0, 1e-12);
  // An empty list leaves the extents as they were.
  AcGePoint2d keptMin(7, 7);
  AcGePoint2d keptMax(8, 8);
  // The start values 7 and 8 would show any write. A caller therefore has to set both points
  // before the call if the list may be empty.
  arched.getExtentsInternal({}, keptMin, keptMax);
  EXPECT_EQ(keptMin, AcGePoint2d(7, 7));
  EXPECT_EQ(keptMax, AcGePoint2d(8, 8));
}

TEST_F(AreaGeometry, InsideTestsAndClippedMoves) {
  GeometryArea area;
  const std::vector<AcGePoint2d> squarePts = rectangle(0, 0, 2, 2);
  AcGeCompositeCurve2d square;
  area.curveFromBoundary(straight(squarePts), true, square);
  struct Inside {
    AcGePoint2d p;
    bool inside;
  };
  // Points on the left and right edge count as inside. The point (-1, 1) has two edges ahead of it
  // in the direction (1, 0), so merely meeting the outline is not enough to be inside.
  for (const Inside& c : {Inside{AcGePoint2d(1, 1), true}, Inside{AcGePoint2d(0, 1), true},
                          Inside{AcGePoint2d(2, 1), true}, Inside{AcGePoint2d(3, 1), false},
                          Inside{AcGePoint2d(-1, 1), false}}) {
    EXPECT_EQ(area.isInsideBoundary(c.p, AcGeVector2d(1, 0), square), c.inside) << c.p.x;
  }

  // One bulge per vertex of squarePts. constrainPoint takes the outline both as a curve and as
  // points with bulges, and here the two describe the same square.
  const std::vector<double> bulges(4, 0.0);
  struct Move {
    AcGePoint2d from;
    AcGeVector2d move;
    AcGePoint2d to;
    bool clipped;
    double within;
  };
  // The first move would end at (4, 1) and is cut back to x = 2, with y unchanged. A start outside
  // is reported as clipped although nothing was crossed.
  const Move moves[] = {
      {AcGePoint2d(1, 1), AcGeVector2d(3, 0), AcGePoint2d(2, 1), true, 1e-9},       // crosses the right edge
      {AcGePoint2d(0.5, 1), AcGeVector2d(1, 0), AcGePoint2d(1.5, 1), false, 1e-9},  // ends inside
      {AcGePoint2d(3, 1), AcGeVector2d(1, 0), AcGePoint2d(3, 1), true, 1e-9},       // outside: not moved
      {AcGePoint2d(1, 1), AcGeVector2d(0, 0), AcGePoint2d(1, 1), false, 1e-9},      // no move
      // Through a corner: counted from 0.01 across, so it stops near it.
      {AcGePoint2d(1, 1), AcGeVector2d(2, 2), AcGePoint2d(2, 2), true, 0.01},
  };
  for (const Move& m : moves) {
    // Starts as the opposite of the expected answer, so the flag has to be written in all cases,
    // also when there is no move.
    bool clipped = !m.clipped;
    const AcGePoint2d to = area.constrainPoint(m.from, m.move, square, squarePts, bulges, AcGeVector2d(0, 1), clipped);
    EXPECT_NEAR(to.x, m.to.x, m.within) << m.from.x << " " << m.move.x;
    EXPECT_NEAR(to.y, m.to.y, m.within) << m.from.x << " " << m.move.x;
    EXPECT_EQ(clipped, m.clipped) << m.from.x << " " << m.move.x;
  }
}

TEST_F(AreaGeometry, SubAreasAndHolesAreAddedInOrder) {
  GeometryArea area;
  const AcGeMatrix2d identity;
  const auto square = polyline(rectangle(0, 0, 1, 1));
  // The adders return the position in one list shared by all kinds, so the numbers run on from 0
  // to 3 across the different forms.
  EXPECT_EQ(area.addArea(square.get(), identity, 1, 2, 3, 4, false), 0);
  EXPECT_EQ(area.addArea(square.get(), identity, true, false, 12, 0.2), 1);
  EXPECT_EQ(area.addAreaInbetween(square.get(), identity, false, true, 10, 3), 2);
  // This form has two flags: the one before the user data 42 selects the basic outline, and the
  // last one marks the sub-area as created from FE results.
  EXPECT_EQ(area.addArea(rectangle(2, 2, 3, 3), 5, 6, 7, 8, false, 42, true), 3);
  EXPECT_EQ(area.area(0).m_eType, VLT_CROLMAT_Area::kErfAs);
  EXPECT_EQ(area.area(0).m_dErfAsLowerEta, 4.0);
  EXPECT_EQ(area.area(1).m_eType, VLT_CROLMAT_Area::kTypeB);
  EXPECT_EQ(area.area(1).m_dAddParam2, 0.2);
  EXPECT_TRUE(area.area(1).m_bUpperLayer);
  EXPECT_EQ(area.area(2).m_eType, VLT_CROLMAT_Area::kInbetween);
  EXPECT_EQ(area.area(2).m_nAddCount, 3);
  EXPECT_TRUE(area.area(2).m_bXsiDirection);
  EXPECT_EQ(area.area(3).m_eType, VLT_CROLMAT_Area::kCreatedByFE);
  EXPECT_EQ(area.area(3).m_ulUserData, 42u);
  // Two points make no sub-area; as the basic outline they empty it and
  // keep the basic values.
  EXPECT_EQ(area.addArea({AcGePoint2d(0, 0), AcGePoint2d(1, 0)}, 1, 1, 1, 1, false, 0, false), -1);
  EXPECT_EQ(area.numberOfSubAreas(), 4u);
  area.setOutline(straight(rectangle(0, 0, 5, 5)));
  // The 9.0 differs from the 1 passed next, which shows that the basic values are written only
  // when the outline is usable, although the old outline is lost either way.
  area.setBasicErfAs(false, true, 9.0);
  EXPECT_EQ(area.addArea({AcGePoint2d(0, 0), AcGePoint2d(1, 0)}, 1, 1, 1, 1, true, 0, false), -1);
  EXPECT_TRUE(area.m_vecOfBoundary.empty());
  EXPECT_EQ(area.m_dBasicErfAsUpperXsi, 9.0);
  // The basic forms set the outline and the four basic values.
  EXPECT_EQ(area.addArea(square.get(), identity, 1, 2, 3, 4, true), -1);
  EXPECT_EQ(area.m_vecOfBoundary.size(), 4u);
  EXPECT_EQ(area.m_dBasicErfAsLowerEta, 4.0);
  EXPECT_EQ(area.addArea(rectangle(0, 0, 2, 2), 5, 6, 7, 8, true, 0, false), -1);
  EXPECT_EQ(area.m_dBasicErfAsLowerEta, 8.0);

  // Holes with at least one vertex.
  const AcDbPolyline empty;
  area.addHole(&empty, identity);
  EXPECT_EQ(area.numberOfHoles(), 0u);
  area.addHole(square.get(), AcGeMatrix2d::translation(AcGeVector2d(1, 1)));
  ASSERT_EQ(area.numberOfHoles(), 1u);
  // The third corner of the unit square, (1, 1), moved by (1, 1): holes are stored after the
  // matrix has been applied.
  EXPECT_EQ(area.m_lstOfHoles.front()[2].m_pt, AcGePoint2d(2, 2));

  // A vertex within 0.001 of the last adds nothing; small bulges are 0.
  GeometryArea outline;
  outline.appendVertexToBasicArea(AcGePoint2d(0, 0), 0.0009, 0.5);
  // Dropped together with its bulge; the 0.3 must not pass to the vertex before, whose bulge is
  // checked to be 0 below.
  outline.appendVertexToBasicArea(AcGePoint2d(0.0005, 0), 0.3, 0.0);
  outline.appendVertexToBasicArea(AcGePoint2d(1, 0), 0.3, 0.0);
  ASSERT_EQ(outline.m_vecOfBoundary.size(), 2u);
  EXPECT_EQ(outline.m_vecOfBoundary[0].m_dBulge, 0.0);
  EXPECT_EQ(outline.m_vecOfBoundary[0].m_dStaggeringLength, 0.5);
  EXPECT_EQ(outline.m_vecOfBoundary[1].m_dBulge, 0.3);
}

TEST_F(AreaGeometry, EqualSubAreasAndDeletions) {
  ReinforcementArea a;
  a.m_vecOfPoints = straight(rectangle(0, 0, 1, 1));
  a.m_eType = VLT_CROLMAT_Area::kTypeB;
  a.m_dAddParam1 = 12;
  a.m_dAddParam2 = 0.2;
  // Equality depends on the kind: for kTypeB the two added parameters count, while the values that
  // belong to other kinds are ignored, as the next three lines show.
  ReinforcementArea b = a;
  b.m_ulUserData = 9;            // takes no part
  b.m_dErfAsLowerEta = 3;        // not a value of this kind
  b.m_bUpperLayer = true;        // nor are the flags of this kind
  EXPECT_TRUE(a == b);
  struct Change {
    const char* what;
    std::function<void(ReinforcementArea&)> apply;
  };
  // Each change alone must break the equality. The vertex moves by just 1e-6, so the comparison is
  // much finer than the 0.001 used when outlines are built, and a list with one vertex less must
  // differ too.
  const Change changes[] = {
      {"kind", [](ReinforcementArea& r) { r.m_eType = VLT_CROLMAT_Area::kErfAs; }},
      {"anchorage", [](ReinforcementArea& r) { r.m_bAnchorage = true; }},
      {"exclusive", [](ReinforcementArea& r) { r.m_bExclusive = true; }},
      {"distance", [](ReinforcementArea& r) { r.m_dAddParam2 = 0.25; }},
      {"vertex", [](ReinforcementArea& r) { r.m_vecOfPoints[2].m_pt.x += 1e-6; }},
      {"bulge", [](ReinforcementArea& r) { r.m_vecOfPoints[1].m_dBulge = 0.1; }},
      {"vertices", [](ReinforcementArea& r) { r.m_vecOfPoints.pop_back(); }},
  };
  for (const Change& c : changes) {
    // A fresh copy for each change, so that a difference cannot come from an earlier one.
    ReinforcementArea changed = a;
    c.apply(changed);
    EXPECT_FALSE(a == changed) << c.what;
  }
  ReinforcementArea between = a;
  between.m_eType = VLT_CROLMAT_Area::kInbetween;
  ReinforcementArea otherLayer = between;
  // For kInbetween this flag is part of the comparison, and the two areas differ in nothing else.
  otherLayer.m_bXsiDirection = true;
  EXPECT_FALSE(between == otherLayer);

  // Deletions: the first equal one unless created from FE results; all of
  // those at once.
  GeometryArea area;
  ReinforcementArea fe = a;
  fe.m_eType = VLT_CROLMAT_Area::kCreatedByFE;
  ReinforcementArea erf = a;
  erf.m_eType = VLT_CROLMAT_Area::kErfAs;
  // erf has the same points and parameters as a and comes first, so a deletion that overlooked the
  // kind would remove it instead. Deleting a takes the third entry and leaves erf, fe, fe, a;
  // removing the FE areas then leaves erf and a.
  area.m_lstOfAreas = {erf, fe, a, fe, a};
  area.deleteArea(fe);
  EXPECT_EQ(area.numberOfSubAreas(), 5u);
  area.deleteArea(a);
  EXPECT_EQ(area.numberOfSubAreas(), 4u);
  area.deleteAreasCreatedByFE();
  ASSERT_EQ(area.numberOfSubAreas(), 2u);
  EXPECT_EQ(area.area(0).m_eType, VLT_CROLMAT_Area::kErfAs);
  EXPECT_EQ(area.area(1).m_eType, VLT_CROLMAT_Area::kTypeB);
}

}  // namespace
}  // namespace vlt::carpet::test
