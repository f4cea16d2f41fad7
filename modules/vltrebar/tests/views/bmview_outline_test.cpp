// The bar at its real size: the real line of a face (rounded corners and
// fillets between legs and arcs), the parallel face one diameter inside,
// and the outline assembled from both with the faces untangled.
#include "views/viewfixture.h"

#include "ge/arc3d.h"
#include "vltbase/polygeom.h"
#include "vltrebar/barend.h"
#include "vltrebar/bendingshapes.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace vlt::rebar::testing::bmview_outline_test {
namespace {

constexpr double kPi = std::numbers::pi;

struct V {
  double x, y, bulge;
};

std::unique_ptr<AcDbPolyline> polyline(std::initializer_list<V> vertices, bool closed = false) {
  auto p = std::make_unique<AcDbPolyline>();
  unsigned int i = 0;
  for (const V& v : vertices) p->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
  p->setClosed(closed ? Adesk::kTrue : Adesk::kFalse);
  return p;
}

::testing::AssertionResult sameVertices(const AcDbPolyline& got, std::initializer_list<V> want, double tol = 1e-9) {
  if (got.numVerts() != want.size()) {
    auto failure = ::testing::AssertionFailure() << got.numVerts() << " vertices, not " << want.size() << ":";
    for (unsigned int i = 0; i < got.numVerts(); ++i) {
      AcGePoint3d p;
      double b = 0.0;
      got.getPointAt(i, p);
      got.getBulgeAt(i, b);
      failure << " (" << p.x << ", " << p.y << ", " << b << ")";
    }
    return failure;
  }
  unsigned int i = 0;
  for (const V& v : want) {
    AcGePoint3d p;
    double b = 0.0;
    got.getPointAt(i, p);
    got.getBulgeAt(i, b);
    if (std::fabs(p.x - v.x) > tol || std::fabs(p.y - v.y) > tol || std::fabs(b - v.bulge) > tol)
      return ::testing::AssertionFailure() << "vertex " << i << ": (" << p.x << ", " << p.y << ") bulge " << b
                                           << ", not (" << v.x << ", " << v.y << ") bulge " << v.bulge;
    ++i;
  }
  return ::testing::AssertionSuccess();
}

// Every inner vertex of a real line joins its segments without a kink.
::testing::AssertionResult smooth(const AcDbPolyline& p) {
  for (unsigned int i = 1; i + 1 < p.numVerts(); ++i) {
    AcGePoint3d a, b;
    p.getPointAt(i, a);
    p.getPointAt(i + 1, b);
    if (a.distanceTo(b) < 1e-12) continue;
    const double angle = getAngleAtVertex(p, static_cast<int>(i));
    if (std::fabs(angle - kPi) > 1e-6) return ::testing::AssertionFailure() << "kink of " << angle << " at " << i;
  }
  return ::testing::AssertionSuccess();
}

double radiusOf(const AcDbPolyline& p, unsigned int segment) {
  AcGeCircArc3d arc;
  EXPECT_EQ(p.getArcSegAt(segment, arc), Acad::eOk);
  return arc.radius();
}

AcArray<double> values(std::initializer_list<double> list) {
  AcArray<double> a;
  for (double v : list) a.append(v);
  return a;
}

class BMViewOutline : public ViewTest {
 protected:
  // A view of the type through the points with a 12 mm bar mark of the
  // shape; the bar mark's real diameter (drawing units) and roll radius.
  AcDbObjectId view(std::initializer_list<V> points, VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kB2,
                    bool closed = false, VLT_CViewObject::ViewType type = VLT_CViewObject::kOrig_BM) {
    auto* v = new VLT_CRcBMView(nullptr, type);
    v->reset(Adesk::kFalse, 0);
    unsigned int i = 0;
    for (const V& p : points) v->addVertexAt(i++, AcGePoint2d(p.x, p.y), p.bulge);
    v->setClosed(closed ? Adesk::kTrue : Adesk::kFalse);
    const AcDbObjectId id = add(v);
    markId = addMark({id}, L"1", shape, 12.0);
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBarMarkId(markId);
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->setBendingRadius(0.1);
    d = mark->getRealDiameter() / 1000.0;
    r = mark->getDBR();
    return id;
  }
  AcDbObjectId markId;
  double d = 0.0;
  double r = 0.0;
};

TEST_F(BMViewOutline, RealLinesRoundCornersBetweenLegs) {
  const VLT_CRcBMView v;
  const AcArray<int> sides;
  AcDbPolyline out;
  // Two vertices, and a vertex where the line runs straight on, are copied.
  v.calcRealPoly(*polyline({{0, 0, 0}, {3, 1, 0}}), out, 0.5, 0.0, {}, {}, sides, true, false);
  EXPECT_TRUE(sameVertices(out, {{0, 0, 0}, {3, 1, 0}}));
  // A leg running on tangentially into a quarter circle about (1, 1).
  const double q = std::tan(kPi / 8.0);
  v.calcRealPoly(*polyline({{0, 0, 0}, {1, 0, q}, {2, 1, 0}}), out, 0.5, 0.0, {}, {}, sides, true, false);
  EXPECT_TRUE(sameVertices(out, {{0, 0, 0}, {1, 0, q}, {2, 1, 0}})) << "straight, with its bulge";

  // A left turn: the radius plus the addition at the vertex, a positive
  // bulge; a right turn without an addition entry: the radius alone.
  v.calcRealPoly(*polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), out, 0.5, 0.0, values({0, 0.1, 0}), values({0, 0, 0}),
                 sides, true, false);
  EXPECT_TRUE(sameVertices(out, {{0, 0, 0}, {1.4, 0, q}, {2, 0.6, 0}, {2, 2, 0}}));
  v.calcRealPoly(*polyline({{0, 0, 0}, {2, 0, 0}, {2, -2, 0}}), out, 0.5, 0.0, {}, {}, sides, true, false);
  EXPECT_TRUE(sameVertices(out, {{0, 0, 0}, {1.5, 0, -q}, {2, -0.5, 0}, {2, -2, 0}}));
  // 60 degrees between the legs: the bulge tan((pi - 60 deg) / 4).
  const double c = std::cos(kPi / 3.0);
  const double s = std::sin(kPi / 3.0);
  v.calcRealPoly(*polyline({{0, 0, 0}, {2, 0, 0}, {2 - 2 * c, 2 * s, 0}}), out, 1.0, 0.0, {}, {}, sides, true, false);
  ASSERT_EQ(out.numVerts(), 4u);
  double bulge = 0.0;
  out.getBulgeAt(1, bulge);
  EXPECT_NEAR(bulge, std::tan(kPi / 6.0), 1e-12);
  EXPECT_TRUE(smooth(out));

  // No radius: both tangent points on the corner.
  v.calcRealPoly(*polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), out, 0.0, 0.0, {}, {}, sides, true, false);
  EXPECT_TRUE(sameVertices(out, {{0, 0, 0}, {2, 0, q}, {2, 0, 0}, {2, 2, 0}}));
  // An arc of hardly any bulge is a leg: its corner is rounded.
  v.calcRealPoly(*polyline({{0, 0, 0.0005}, {2, 0, 0}, {2, 2, 0}}), out, 0.5, 0.0, {}, {}, sides, true, false);
  EXPECT_EQ(out.numVerts(), 4u);
  // Two arcs meeting at a kink keep it.
  v.calcRealPoly(*polyline({{0, 0, 0.5}, {2, 0, 0.5}, {2, 2, 0}}), out, 0.5, 0.0, {}, {}, sides, true, false);
  EXPECT_TRUE(sameVertices(out, {{0, 0, 0.5}, {2, 0, 0.5}, {2, 2, 0}}));
  // A closed line ends at its first vertex.
  v.calcRealPoly(*polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true), out, 0.5, 0.0, {}, {}, sides, true, false);
  ASSERT_EQ(out.numVerts(), 6u) << "the corners at vertices 1 and 2 rounded, back to the first vertex";
  AcGePoint3d last;
  out.getPointAt(out.numVerts() - 1, last);
  EXPECT_TRUE(last.isEqualTo(AcGePoint3d(0, 0, 0)));
}

TEST_F(BMViewOutline, RealLinesFilletLegsIntoArcs) {
  const VLT_CRcBMView v;
  const AcArray<int> sides;
  AcDbPolyline out;
  // A leg along x, then a quarter circle about (3, 0) turning up and on.
  const double q = std::tan(kPi / 8.0);
  const auto lineArc = polyline({{0, 0, 0}, {2, 0, -q}, {3, 1, 0}, {5, 1, 0}});
  v.calcRealPoly(*lineArc, out, 0.2, 0.0, {}, {}, sides, true, false);
  ASSERT_EQ(out.numVerts(), 5u);
  const double x = 3.0 - std::sqrt(1.44 - 0.04);
  AcGePoint3d p;
  out.getPointAt(1, p);
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, 0.0, 1e-9);
  EXPECT_NEAR(radiusOf(out, 1), 0.2, 1e-9) << "the fillet";
  EXPECT_NEAR(radiusOf(out, 2), 1.0, 1e-9) << "what is left of the arc";
  EXPECT_TRUE(smooth(out));
  // The same bar the other way: the arc runs into the leg.
  const auto arcLine = polyline({{5, 1, 0}, {3, 1, q}, {2, 0, 0}, {0, 0, 0}});
  v.calcRealPoly(*arcLine, out, 0.2, 0.0, {}, {}, sides, true, false);
  ASSERT_EQ(out.numVerts(), 5u);
  EXPECT_NEAR(radiusOf(out, 1), 1.0, 1e-9);
  EXPECT_NEAR(radiusOf(out, 2), 0.2, 1e-9);
  out.getPointAt(3, p);
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_TRUE(smooth(out));
  // An arc between two legs: both cuts come off the arc.
  const auto both = polyline({{0, 0, 0}, {2, 0, -q}, {3, 1, 0}, {3, 3, 0}});
  v.calcRealPoly(*both, out, 0.2, 0.0, {}, {}, sides, true, false);
  EXPECT_EQ(out.numVerts(), 6u);
  EXPECT_TRUE(smooth(out));
  double shortened = 0.0;
  out.getBulgeAt(2, shortened);
  EXPECT_GT(-shortened, 0.0);
  EXPECT_LT(-shortened, q) << "less than the quarter circle";
}

TEST_F(BMViewOutline, TheParallelFaceLiesOneDiameterInsideTheBends) {
  AcDbPolyline res;
  {
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {4, 0, 0}}));
    v->calcOutlinePoly(*v, res, false, false);
    EXPECT_TRUE(sameVertices(res, {{0, d, 0}, {4, d, 0}})) << "to the left, the end to the same side";
    v->calcOutlinePoly(*v, res, true, false);
    EXPECT_TRUE(sameVertices(res, {{0, -d / 2, 0}, {4, -d / 2, 0}})) << "half a diameter outwards";
  }
  {
    // A left turn: the corner on the bisector at d * sqrt 2.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    v->calcOutlinePoly(*v, res, false, false);
    EXPECT_TRUE(sameVertices(res, {{0, d, 0}, {2 - d, d, 0}, {2 - d, 2, 0}}));
    v->calcOutlinePoly(*v, res, true, false);
    EXPECT_TRUE(sameVertices(res, {{0, -d / 2, 0}, {2 + d / 2, -d / 2, 0}, {2 + d / 2, 2, 0}})) << "outwards";
  }
  {
    // Legs in line: the vertex moves to the right of the way back.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    v->calcOutlinePoly(*v, res, false, false);
    EXPECT_TRUE(sameVertices(res, {{0, d, 0}, {1, d, 0}, {2, d, 0}}));
  }
  {
    // A closed square: one vertex more, the last the first.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, VLT_CNBEnums::kB2, true));
    v->calcOutlinePoly(*v, res, false, false);
    EXPECT_TRUE(sameVertices(res, {{d, d, 0}, {2 - d, d, 0}, {2 - d, 2 - d, 0}, {d, 2 - d, 0}, {d, d, 0}}));
  }
  {
    // A1 mirrored without hooks: the ends go outwards, the mitre stays in.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, VLT_CNBEnums::kA1));
    v->setMirrorFlag(1);
    v->calcOutlinePoly(*v, res, false, false);
    EXPECT_TRUE(sameVertices(res, {{0, -d, 0}, {2 - d, d, 0}, {2 + d, 2, 0}}));
  }
  {
    // A leg running into an arc: the offset arc starts on the offset leg.
    const double q = std::tan(kPi / 8.0);
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, -q}, {3, 1, 0}, {5, 1, 0}}));
    v->calcOutlinePoly(*v, res, false, false);
    ASSERT_EQ(res.numVerts(), 4u);
    AcGeCircArc3d arc;
    ASSERT_EQ(res.getArcSegAt(1, arc), Acad::eOk);
    EXPECT_NEAR(arc.radius(), 1.0 - d, 1e-9) << "concentric, d nearer the centre";
    EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(3, 0, 0), AcGeTol(1e-9, 1e-9)));
  }
}

TEST_F(BMViewOutline, TheOutlineJoinsBothFacesWithTheirBends) {
  AcDbPolyline outline, second, schematic;
  {
    // A straight bar: the outer line, the inner one back, closed.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(v->getOutLinePoly(outline, second, false, schematic, nullptr, false), Acad::eOk);
    // The butt ends close the inner face onto the outer one.
    EXPECT_TRUE(sameVertices(outline, {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, d, 0}, {0, d, 0}, {0, 0, 0}, {0, 0, 0}}));
    EXPECT_TRUE(sameVertices(second, {{0, 0, 0}, {0, d, 0}, {4, d, 0}, {4, 0, 0}}));
    EXPECT_TRUE(sameVertices(schematic, {{0, 0, 0}, {4, 0, 0}})) << "the view's polyline";
  }
  {
    // One-sided bends: the outer face with one diameter more.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}));
    schematic.reset(Adesk::kFalse, 0);
    v->getOutLinePoly(outline, second, false, schematic, nullptr, false);
    AcDbPolyline inner;
    v->getInnerOutLinePoly(inner);
    EXPECT_NEAR(radiusOf(outline, 1), r + d, 1e-9);
    EXPECT_NEAR(radiusOf(outline, 3), r + d, 1e-9);
    EXPECT_NEAR(radiusOf(inner, 1), r, 1e-9);
    EXPECT_NEAR(radiusOf(inner, 3), r, 1e-9);
    EXPECT_TRUE(smooth(inner));
    EXPECT_EQ(second.numVerts(), inner.numVerts() + 2u) << "with its butt ends";
    EXPECT_EQ(outline.numVerts(), 6u + second.numVerts() + 1u);
    AcGePoint3d first, last;
    outline.getPointAt(0, first);
    outline.getPointAt(outline.numVerts() - 1, last);
    EXPECT_TRUE(first.isEqualTo(last));
  }
  {
    // A Z: the faces change places after the crossing in the middle leg,
    // so each bend has the larger radius outside.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {4, 2, 0}}));
    schematic.reset(Adesk::kFalse, 0);
    AcDbPolyline inner;
    v->getOutLinePoly(outline, second, false, schematic, nullptr, false);
    v->getInnerOutLinePoly(inner);
    // The first face: the view's polyline rounded, up to the bar ends.
    ASSERT_GE(outline.numVerts(), 6u);
    EXPECT_NEAR(radiusOf(outline, 1), r + d, 1e-9);
    EXPECT_NEAR(radiusOf(outline, 3), r, 1e-9);
    EXPECT_NEAR(radiusOf(inner, 1), r, 1e-9);
    EXPECT_NEAR(radiusOf(inner, 3), r + d, 1e-9);
    EXPECT_TRUE(smooth(inner));
    AcGePoint3d end;
    outline.getPointAt(5, end);
    EXPECT_NEAR(end.y, 2.0 - d, 1e-9) << "the first face ends on the inner side of the last bend";
  }
  {
    // A stirrup bends with radius 0 when the stirrup flag says so (its
    // real diameter is 0 too): the corner stays sharp.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}));
    {
      Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
      mark->setSMTypeDBX(L"Q188");
    }
    for (const bool stirrup : {true, false}) {
      schematic.reset(Adesk::kFalse, 0);
      v->getOutLinePoly(outline, second, stirrup, schematic, nullptr, false);
      AcGePoint3d a, b;
      outline.getPointAt(1, a);
      outline.getPointAt(2, b);
      EXPECT_EQ(a.isEqualTo(b), stirrup) << "tangent length 0 only with the flag";
    }
  }
  {
    // A closed view: the outer face back to its start, the inner one
    // backwards, closed at the start again; a face line given is used.
    Open<VLT_CRcBMView> v(view({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, VLT_CNBEnums::kB2, true));
    auto given = polyline({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}}, true);
    v->getOutLinePoly(outline, second, false, *given, nullptr, false);
    EXPECT_TRUE(given->isClosed());
    AcGePoint3d p;
    given->getPointAt(1, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(3, 0, 0))) << "not replaced by the view's polyline";
    outline.getPointAt(0, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 0)));
    outline.getPointAt(outline.numVerts() - 1, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(0, 0, 0)));
  }
}

}  // namespace
}  // namespace vlt::rebar::testing::bmview_outline_test
