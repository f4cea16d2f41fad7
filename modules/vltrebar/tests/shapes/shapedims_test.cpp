// The dimensioning of bending shapes: leg lengths per shape form as a
// table, the acute-bend corrections, the total lengths, the dimension
// points per shape, and the length texts placed and drawn.
#include "barmarkfixture.h"

#include "vltrebar/barhelpers.h"

#include "display/display.h"
#include "gi/gitextstyle.h"
#include "mfc/cstringarray.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/shapedims.h"
#include "vltrebar/shapes.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vlt::rebar::testing::shapedims_test {
namespace {

constexpr double kPi = 3.141592653589793;
using Form = VLT_CNBEnums::ShapeForm;

// The bulge belongs to the segment that starts at this vertex and is the tangent of a quarter of
// the arc's angle: 1.0 is a half circle turning counterclockwise, -1.0 one turning clockwise, 0 a
// straight line. Thus {2, 0, 1.0} followed by {2, 2} is an arc about (2, 1) that reaches x = 3.
struct Vertex {
  double x, y, bulge = 0.0;
};

// A template because the tests fill plain polylines as well as bar-mark views. The reset drops
// whatever vertices the target holds; without it, indices counted from 0 would insert the new
// vertices in front of the old ones.
template <class Poly>
Poly& fill(Poly& poly, const std::vector<Vertex>& vertices) {
  poly.reset(Adesk::kFalse, 0);
  unsigned i = 0;
  for (const Vertex& v : vertices) poly.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
  return poly;
}

std::unique_ptr<AcDbPolyline> polyline(const std::vector<Vertex>& vertices) {
  auto poly = std::make_unique<AcDbPolyline>();
  fill(*poly, vertices);
  return poly;
}

// A line of 2, a half circle of radius 1 and a line of 2 back.
const std::vector<Vertex> kHook = {{0, 0}, {2, 0, 1.0}, {2, 2}, {0, 2}};
// A half circle of radius 1 first, then a line of 2.
const std::vector<Vertex> kArcFirst = {{0, 0, 1.0}, {2, 0}, {4, 0}};
// Two lines of 1, then a half circle of radius 1.
const std::vector<Vertex> kArcThird = {{0, 0}, {1, 0}, {2, 0, 1.0}, {4, 0}};
// Legs of 4 and 3 at a right angle. Index 2 is the last vertex and index 3 does not exist, which
// several cases below rely on.
const std::vector<Vertex> kAngle = {{0, 0}, {4, 0}, {4, 3}};

// Holds the arguments of calcLegLength that these tests do not vary at 0. With a null step the
// length stays unrounded, and with a null view the forms E1, 77 and X3D give 0, because they take
// their length from the bar-mark view.
double leg(int i, const AcDbPolyline& poly, Form form, double scale = 1.0, const AcGeVector3d* direction = nullptr,
           const double* step = nullptr, const AcDbPolyline* view = nullptr) {
  return calcLegLength(i, poly, 0, 0, form, scale, 0.0, 0.0, 0.0, 0, 0.0, direction, step, view);
}

class ShapeDims : public BarMarkTest {
 protected:
  // A bar mark of that shape with its main view through the vertices;
  // the view's id.
  AcDbObjectId markWithView(Form form, const std::vector<Vertex>& vertices, double bendingRadius = 0.0) {
    const AcDbObjectId view = addView(VLT_CViewObject::kOrig_BM);
    {
      // The braces limit the write access to the filling, so that it is over before the mark is
      // created around the view's id.
      Open<VLT_CRcBMView> open(view, AcDb::kForWrite);
      fill(*open, vertices);
    }
    // Labels count up from 1 within a test, so marks made by this helper do not share one.
    // GoogleTest builds a new fixture object per test, which starts the count again.
    const AcDbObjectId markId = addMark({view}, CString(std::to_wstring(++m_labels).c_str()), form);
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->setBendingRadius(bendingRadius);
    Open<VLT_CRcBMView> open(view, AcDb::kForWrite);
    // The link back from view to mark has to be set by hand, after the mark exists. A test that
    // holds just the returned view id reaches the mark through it.
    open->setBarMarkId(markId);
    return view;
  }

 private:
  int m_labels = 0;
};

TEST_F(ShapeDims, LegLengthsPerShapeForm) {
  const auto hookLine = polyline(kHook);
  const auto angleLine = polyline(kAngle);
  const auto arcFirstLine = polyline(kArcFirst);
  const auto arcThirdLine = polyline(kArcThird);
  const auto slopeLine = polyline({{0, 0}, {4, 0}, {7, 4}});
  const AcDbPolyline& hook = *hookLine;
  const AcDbPolyline& angle = *angleLine;
  const AcDbPolyline& arcFirst = *arcFirstLine;
  const AcDbPolyline& arcThird = *arcThirdLine;
  const AcDbPolyline& slope = *slopeLine;
  // Deliberately not a unit vector. The slope's second leg runs by (3, 4); its projection must
  // come out as 3, where an unnormalised dot product would give 6.
  const AcGeVector3d alongX(2, 0, 0);
  // The hook's straight legs are 2 long and its arc has radius 1, so a leg "with the radius" is 2
  // + 1 = 3 and one "with the diameter" is 2 + 2 = 4. Where a scale is given it divides the
  // result: the leg of 3 at scale 2 is 1.5, and the arc's diameter of 2 for E3 becomes 1.
  const struct {
    const char* what;
    const AcDbPolyline& poly;
    Form form;
    int leg;
    double scale;
    const AcGeVector3d* direction;
    double want;
  } cases[] = {
      {"a straight leg", angle, VLT_CNBEnums::kB2, 0, 1.0, nullptr, 4.0},
      {"over the scale", angle, VLT_CNBEnums::kB2, 1, 2.0, nullptr, 1.5},
      {"the last vertex measures back", angle, VLT_CNBEnums::kB2, 2, 1.0, nullptr, 3.0},
      {"projected onto the measuring direction", slope, VLT_CNBEnums::kC1, 1, 1.0, &alongX, 3.0},
      {"without a direction", slope, VLT_CNBEnums::kC1, 1, 1.0, nullptr, 5.0},
      {"an arc leg along its arc", hook, VLT_CNBEnums::kB2, 1, 1.0, nullptr, kPi},
      {"E3 leg 1: the first arc's diameter", arcFirst, VLT_CNBEnums::kE3, 1, 2.0, nullptr, 1.0},
      {"E2 leg 1: the radius", hook, VLT_CNBEnums::kE2, 1, 1.0, nullptr, 1.0},
      {"12 leg 1: the radius", hook, VLT_CNBEnums::k12a, 1, 1.0, nullptr, 1.0},
      {"13 leg 1: the diameter", hook, VLT_CNBEnums::k13, 1, 1.0, nullptr, 2.0},
      {"33 leg 1: the diameter", hook, VLT_CNBEnums::k33, 1, 1.0, nullptr, 2.0},
      {"D3a leg 2: the radius", arcThird, VLT_CNBEnums::kD3a, 2, 1.0, nullptr, 1.0},
      {"12 leg 0 with the radius", hook, VLT_CNBEnums::k12a, 0, 1.0, nullptr, 3.0},
      {"13 leg 2 with the radius", hook, VLT_CNBEnums::k13, 2, 1.0, nullptr, 3.0},
      {"33 leg 2 with the diameter", hook, VLT_CNBEnums::k33, 2, 1.0, nullptr, 4.0},
      {"25 leg 3 is leg 0", angle, VLT_CNBEnums::k25, 3, 1.0, nullptr, 4.0},
      {"25 leg 4 is leg 2", angle, VLT_CNBEnums::k25, 4, 1.0, nullptr, 3.0},
      {"25 leg 5 is leg 4: no vertex", angle, VLT_CNBEnums::k25, 5, 1.0, nullptr, 0.0},
      {"E1 without the bar-mark view", hook, VLT_CNBEnums::kE1, 0, 1.0, nullptr, 0.0},
      {"77 without the bar-mark view", hook, VLT_CNBEnums::k77, 0, 1.0, nullptr, 0.0},
      {"X3D without the bar-mark view", hook, VLT_CNBEnums::kX3D, 0, 1.0, nullptr, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The tolerance of 1e-8 has to stay above the allowance of about 2.2e-9 that straight legs
    // carry, which is checked exactly further down.
    EXPECT_NEAR(leg(c.leg, c.poly, c.form, c.scale, c.direction), c.want, 1e-8);
  }
  // Drops whatever the table's cases reported, so that the count of one belongs to the missing
  // start vertex alone.
  asserts.clear();
  EXPECT_EQ(leg(5, angle, VLT_CNBEnums::kB2), 0.0) << "no start vertex";
  EXPECT_EQ(asserts.count(), 1u) << "reported";
  // An exact comparison: the allowance is part of the returned value, and a change to how it is
  // added shows up here although the table above would still pass.
  EXPECT_EQ(leg(0, angle, VLT_CNBEnums::kE3), 4.0 + 2.220446049250313e-09) << "a straight leg keeps its allowance";

  // The legs a bar-mark view gives.
  Open<VLT_CRcBMView> spiral(markWithView(VLT_CNBEnums::kE1, kArcFirst));
  EXPECT_NEAR(leg(0, hook, VLT_CNBEnums::kE1, 1.0, nullptr, nullptr, spiral.ptr), 2.0, 1e-12)
      << "the spiral's diameter";
  // A 3-4-5 line, so the expected 5 cannot come from the hook, whose leg 0 is 2 long. The
  // tolerance of 1e-12 also shows that no straight-leg allowance is added here.
  const std::unique_ptr<VLT_CRcBMView> bar(withVertices(new VLT_CRcBMView(), {{0, 0}, {3, 4}}));
  EXPECT_NEAR(leg(0, hook, VLT_CNBEnums::kX3D, 1.0, nullptr, nullptr, bar.get()), 5.0, 1e-12);

  // Rounded to the step, half a step down when part lengths round down.
  const auto partLine = polyline({{0, 0}, {1.03, 0}});
  const AcDbPolyline& part = *partLine;
  const double step = 0.05;
  // 1.03 is 20.6 steps of 0.05. Rounding to the nearest gives 21 steps, or 1.05; taking half a
  // step off first leaves 1.005, or 20.1 steps, which rounds to 1.0.
  params().setPartLenRoundDown(0);
  EXPECT_NEAR(leg(0, part, VLT_CNBEnums::kB2, 1.0, nullptr, &step), 1.05, 1e-12);
  params().setPartLenRoundDown(1);
  EXPECT_NEAR(leg(0, part, VLT_CNBEnums::kB2, 1.0, nullptr, &step), 1.0, 1e-12);
}

TEST_F(ShapeDims, AcuteBendCorrections) {
  const double k = 0.05;
  // The table gives the diameter in millimetres, while the drawing's lengths here are in metres.
  const double realDiameter = getRealBarDiameter(12.0) / 1000.0;
  // Bending radius plus real diameter is k, and a bend of angle a shortens the leg by k x
  // (cot(a/2) - 1). For 60 degrees cot 30 is sqrt 3, giving about 0.0366; for 90 degrees cot 45 is
  // 1, giving nothing.
  const double sixty = k * (std::sqrt(3.0) - 1.0);
  const double c = std::cos(kPi / 3.0) * 2.0;
  const double s = std::sin(kPi / 3.0) * 2.0;
  // Bends of 60 degrees at vertex 1 and of 90 degrees at vertex 2.
  const AcDbObjectId id = markWithView(VLT_CNBEnums::kX1, {{2, 0}, {0, 0}, {c, s}, {c + s, s - c}}, k - realDiameter);
  {
    Open<VLT_CRcBMView> view(id);
    // A leg collects the corrections of the bends at both its ends. Leg 0 has a bend at vertex 1
    // alone, leg 1 lies between both bends, and leg 2 touches the right angle alone.
    EXPECT_NEAR(correct4AcuteAngles(view.ptr, 0), sixty, 1e-9) << "0.05 x (sqrt 3 - 1)";
    EXPECT_NEAR(correct4AcuteAngles(view.ptr, 1), sixty, 1e-9) << "the right angle adds nothing";
    EXPECT_NEAR(correct4AcuteAngles(view.ptr, 2), 0.0, 1e-12);
    EXPECT_EQ(correct4AcuteAngles(nullptr, 0), 0.0);
    // The parameter decides whether calcLegLength subtracts the correction. It is set both ways
    // here, and stays at 1 so that the B4 check shows the shape, not the parameter, preventing it.
    params().setDim4AcuteAngle(0);
    EXPECT_NEAR(leg(0, *view, VLT_CNBEnums::kX1), 2.0, 1e-8) << "only with the parameter";
    params().setDim4AcuteAngle(1);
    EXPECT_NEAR(leg(0, *view, VLT_CNBEnums::kX1), 2.0 - sixty, 1e-8);
    EXPECT_NEAR(leg(0, *view, VLT_CNBEnums::kB4), 2.0, 1e-8) << "only shapes 8 and 39";
  }
  // The view is opened inside the lambda just to read the id, so that access to it has ended
  // before the mark is opened.
  const AcDbObjectId markId = [&] {
    Open<VLT_CRcBMView> view(id);
    return view->getBarMarkId();
  }();
  {
    Open<VLT_CBarMark> mark(markId);
    // The vector starts with a stale 7.0 to show that the call replaces the contents: three
    // entries must come back, not four, and the first must be the correction of leg 0.
    std::vector<double> corrections(1, 7.0);
    // The 60 degree bend counts twice, once for each leg that meets there, so 10 becomes about
    // 9.927.
    EXPECT_NEAR(correct4AcuteAngle(mark.ptr, 10.0, &corrections), 10.0 - 2.0 * sixty, 1e-9);
    ASSERT_EQ(corrections.size(), 3u);
    EXPECT_NEAR(corrections[0], sixty, 1e-9);
    EXPECT_NEAR(corrections[2], 0.0, 1e-12);
  }
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    mark->setSMTypeDBX(L"Q188A");
    // The null pointer shows that the list of corrections is optional, and the exact comparison
    // that the length passes through untouched.
    EXPECT_EQ(correct4AcuteAngle(mark.ptr, 10.0, nullptr), 10.0) << "stirrups are not corrected";
  }

  // Bends folded flat or next to an arc correct nothing.
  const AcDbObjectId flat = markWithView(VLT_CNBEnums::kX1, {{2, 0}, {0, 0}, {3, 0}}, k - realDiameter);
  // The same corner points as the 60 degree bend above, but the second leg is an arc through its
  // bulge of 0.5, and that alone must suppress the correction.
  const AcDbObjectId arc = markWithView(VLT_CNBEnums::kX1, {{2, 0}, {0, 0, 0.5}, {c, s}}, k - realDiameter);
  Open<VLT_CRcBMView> flatView(flat);
  Open<VLT_CRcBMView> arcView(arc);
  EXPECT_EQ(correct4AcuteAngles(flatView.ptr, 0), 0.0);
  EXPECT_EQ(correct4AcuteAngles(arcView.ptr, 0), 0.0);
  Open<VLT_CBarMark> bent(addMark({addView(VLT_CViewObject::kOrig_BM)}, L"2", VLT_CNBEnums::kB1));
  EXPECT_EQ(correct4AcuteAngle(bent.ptr, 10.0, nullptr), 10.0) << "another shape";
}

TEST_F(ShapeDims, SumLengthsFromTheLegs) {
  // Shape 33 with legs of 0.3, 0.1 and 0.3: the middle leg a half circle of
  // radius 0.05.
  const std::vector<Vertex> thirtyThree = {{0, 0}, {0, 0.25, -1.0}, {0.1, 0.25}, {0.1, 0.05}};
  // In 33 both outer legs of 0.3 count twice, 1.2 in all, and the arc of diameter 0.1 adds 0.1 x
  // (1.5 pi - 3), giving about 1.371. In 13 the legs of 3 include the radius, so 3 + 3 + pi - 2
  // equals the drawn length 4 + pi. In 25 the legs are 5, 10 and sqrt 13.
  const struct {
    const char* what;
    Form form;
    std::vector<Vertex> vertices;
    double scale;
    double want;
  } cases[] = {
      {"the legs", VLT_CNBEnums::kC1, {{0, 0}, {1, 0}, {1, 2}}, 1.0, 3.0},
      {"over the scale", VLT_CNBEnums::kC1, {{0, 0}, {1, 0}, {1, 2}}, 2.0, 1.5},
      {"33", VLT_CNBEnums::k33, thirtyThree, 1.0, 0.6 + 0.6 + 0.1 * (1.5 * kPi - 3.0)},
      {"25 without legs 3 and 4", VLT_CNBEnums::k25, {{-3, 4}, {0, 0}, {10, 0}, {13, 2}}, 1.0, 15.0 + std::sqrt(13.0)},
      {"12", VLT_CNBEnums::k12a, kHook, 1.0, 3.0 + (kPi / 2.0 - 2.0) + 3.0},
      {"13", VLT_CNBEnums::k13, kHook, 1.0, 3.0 + (kPi - 2.0) + 3.0},
      {"D3a", VLT_CNBEnums::kD3a, kArcThird, 1.0, 2.0 + kPi},
      {"E2 as no shape", VLT_CNBEnums::kE2, kHook, 1.0, 4.0 + kPi},
  };
  VLT_CExDimAdds adds;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new view per case, because the scale is stored in the view and would otherwise carry over
    // to the next case.
    const std::unique_ptr<VLT_CRcBMView> view(new VLT_CRcBMView());
    fill(*view, c.vertices);
    // calcSumLength has no scale argument; it reads the scale from the view and divides by it, so
    // legs of 1 and 2 at scale 2 add up to 1.5.
    view->setNmCorrect(c.scale);
    EXPECT_NEAR(adds.calcSumLength(view.get(), c.form, 0.0, 0.0, 0.0, nullptr, nullptr), c.want, 1e-8);
  }
  const std::unique_ptr<VLT_CRcBMView> view(new VLT_CRcBMView());
  fill(*view, {{0, 0}, {1.03, 0}, {1.03, 1.03}});
  const double legStep = 0.05;
  const double sumStep = 0.5;
  params().setPartLenRoundDown(0);
  // The first step rounds the legs before adding, 1.05 + 1.05 = 2.1. The second rounds the
  // finished sum instead: 2.06 is 4.12 steps of 0.5, which gives 2.0.
  EXPECT_NEAR(adds.calcSumLength(view.get(), VLT_CNBEnums::kC1, 0.0, 0.0, 0.0, &legStep, nullptr), 2.1, 1e-12);
  EXPECT_NEAR(adds.calcSumLength(view.get(), VLT_CNBEnums::kC1, 0.0, 0.0, 0.0, nullptr, &sumStep), 2.0, 1e-12);
  // Two straight legs of 1.03 have no arc to take a diameter from, so what remains is 2 x (1.03 +
  // 1.03) = 4.12.
  EXPECT_NEAR(adds.calcSumLength33(view.get(), 0.0, 0.0, 0.0, nullptr, nullptr), 4.12, 1e-8)
      << "no arc: a middle leg of nothing, both outer legs twice";
  asserts.clear();
  EXPECT_EQ(adds.calcSumLength(nullptr, VLT_CNBEnums::kC1, 0.0, 0.0, 0.0, nullptr, nullptr), 0.0);
  // At least one report, since the number of checks a null view trips is not part of the contract.
  EXPECT_GE(asserts.count(), 1u);
}

TEST_F(ShapeDims, DimensionPointsPerShape) {
  // The measured polyline is the drawn one at twice the size, so that each
  // pair shows which polyline it comes from.
  const auto twice = [](std::vector<Vertex> vertices) {
    // The bulge stays as it is, because it describes an angle and does not change with the size.
    for (Vertex& v : vertices) v = {2 * v.x, 2 * v.y, v.bulge};
    return vertices;
  };
  // The ends slope, so B3 splits them into run and rise: the first leg from (-1, 2) to (0, 0) is
  // measured over the corner (0, 2), the last over (4, 2).
  const std::vector<Vertex> b3 = {{-1, 2}, {0, 0}, {4, 0}, {7, 2}};
  const std::vector<Vertex> c1 = {{0, 0}, {4, 0}, {6, -2}};
  const std::vector<Vertex> c2 = {{0, 0}, {4, 0}, {6, -2}, {10, -2}};
  // The middle leg lies on y = 0. The offsets of the outer legs are measured straight down to that
  // line, for example from (-3, 4) to (-3, 0).
  const std::vector<Vertex> twentyFive = {{-3, 4}, {0, 0}, {10, 0}, {13, 2}, {15, 2}};
  using P = AcGePoint3d;
  const struct {
    const char* what;
    Form form;
    // The index numbers the dimension within the shape and the leg names the side it belongs to.
    // They differ where a shape has more dimensions than legs.
    int index, leg;
    std::vector<Vertex> vertices;
    P drawn0, drawn1;
    // True expects the points of the doubled polyline, twice the drawn ones; false expects the
    // measured pair to equal the drawn pair although the other polyline was passed in.
    bool measuredFromOwn;  // else the measured pair is the drawn one
    // The vector from the middle of the chord to the top of the arc. For the hook that is from (2,
    // 1) to (3, 1), hence (1, 0, 0); the other rows expect a zero vector.
    AcGeVector3d bulge;
  } cases[] = {
      {"B3 leg", VLT_CNBEnums::kB3, 0, 1, b3, P(0, 0, 0), P(4, 0, 0), true, {}},
      {"B3 first run", VLT_CNBEnums::kB3, 1, 1, b3, P(-1, 2, 0), P(0, 2, 0), true, {}},
      {"B3 first rise", VLT_CNBEnums::kB3, 2, 1, b3, P(0, 0, 0), P(0, 2, 0), true, {}},
      {"B3 last run", VLT_CNBEnums::kB3, 3, 1, b3, P(7, 2, 0), P(4, 2, 0), true, {}},
      {"C1 run", VLT_CNBEnums::kC1, 2, 0, c1, P(4, 0, 0), P(6, 0, 0), true, {}},
      {"C1 drop", VLT_CNBEnums::kC1, 3, 0, c1, P(6, -2, 0), P(6, 0, 0), true, {}},
      {"C2 run", VLT_CNBEnums::k26, 3, 0, c2, P(4, 0, 0), P(6, 0, 0), true, {}},
      {"C2 drop", VLT_CNBEnums::kC2, 4, 0, c2, P(6, -2, 0), P(6, 0, 0), true, {}},
      {"C2 last leg", VLT_CNBEnums::kC2, 5, 2, c2, P(6, -2, 0), P(10, -2, 0), true, {}},
      {"25 offset of the first leg", VLT_CNBEnums::k25, 3, 0, twentyFive, P(-3, 4, 0), P(-3, 0, 0), true, {}},
      {"25 offset of the last leg", VLT_CNBEnums::k25, 4, 0, twentyFive, P(13, 2, 0), P(13, 0, 0), true, {}},
      {"25 leg 5", VLT_CNBEnums::k25, 5, 0, twentyFive, P(13, 2, 0), P(15, 2, 0), true, {}},
      {"E2 to the centre", VLT_CNBEnums::kE2, 2, 1, kHook, P(2, 0, 0), P(2, 1, 0), false, {}},
      {"12 leg 0", VLT_CNBEnums::k12a, 0, 0, kHook, P(0, 0, 0), P(0, 2, 0), false, {}},
      {"12 leg 1", VLT_CNBEnums::k12a, 1, 1, kHook, P(2, 2, 0), P(2, 1, 0), false, {}},
      {"12 leg 2", VLT_CNBEnums::k12a, 2, 2, kHook, P(0, 0, 0), P(0, 2, 0), false, {}},
      {"13 leg 0", VLT_CNBEnums::k13, 0, 0, kHook, P(0, 0, 0), P(3, 0, 0), false, {}},
      {"13 leg 1", VLT_CNBEnums::k13, 1, 1, kHook, P(3, 0, 0), P(3, 2, 0), false, {}},
      {"13 leg 2", VLT_CNBEnums::k13, 2, 2, kHook, P(3, 2, 0), P(0, 2, 0), false, {}},
      {"an arc leg with its bulge", VLT_CNBEnums::kB2, 1, 1, kHook, P(2, 0, 0), P(2, 2, 0), false, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto drawnLine = polyline(c.vertices);
    const auto measuredLine = polyline(twice(c.vertices));
    const AcDbPolyline& drawn = *drawnLine;
    const AcDbPolyline& measured = *measuredLine;
    AcGePoint3d drawnPair[2];
    AcGePoint3d measuredPair[2];
    // Starts with a value no case expects, so a call that leaves the bulge unset fails even where
    // zero is wanted.
    AcGeVector3d bulge(9, 9, 9);
    ASSERT_EQ(getPts4Dim(c.index, c.leg, 0, c.form, drawnPair, drawn, measuredPair, measured, 0, 0, 0, 0, 0, {}, 0,
                         bulge),
              1);
    EXPECT_TRUE(drawnPair[0].isEqualTo(c.drawn0)) << drawnPair[0].x << "," << drawnPair[0].y;
    EXPECT_TRUE(drawnPair[1].isEqualTo(c.drawn1)) << drawnPair[1].x << "," << drawnPair[1].y;
    const double f = c.measuredFromOwn ? 2.0 : 1.0;
    EXPECT_TRUE(measuredPair[0].isEqualTo(P(f * c.drawn0.x, f * c.drawn0.y, 0)));
    EXPECT_TRUE(measuredPair[1].isEqualTo(P(f * c.drawn1.x, f * c.drawn1.y, 0)));
    EXPECT_TRUE(bulge.isEqualTo(c.bulge)) << bulge.x << "," << bulge.y;
  }
  const auto angleLine = polyline(kAngle);
  const AcDbPolyline& drawn = *angleLine;
  AcGePoint3d drawnPair[2];
  AcGePoint3d measuredPair[2];
  AcGeVector3d bulge;
  // The second point lies at z = 5, out of the plane of the polyline passed along, so it can come
  // from nothing but this list. With two points there is a leg 0 but no leg 1.
  const std::vector<AcGePoint3d> points = {{0, 0, 0}, {0, 0, 5}};
  ASSERT_EQ(getPts4Dim(0, 0, 0, VLT_CNBEnums::kX3D, drawnPair, drawn, measuredPair, drawn, 0, 0, 0, 0, 0, points, 0,
                       bulge),
            1);
  EXPECT_EQ(measuredPair[1], AcGePoint3d(0, 0, 5)) << "3D bars take their points";
  asserts.clear();
  EXPECT_EQ(getPts4Dim(0, 1, 0, VLT_CNBEnums::kX3D, drawnPair, drawn, measuredPair, drawn, 0, 0, 0, 0, 0, points, 0,
                       bulge),
            0);
  // calcLegLength measures backwards from the last vertex, but getPts4Dim does not: it returns 0
  // and reports, as the 3D call before it does.
  EXPECT_EQ(getPts4Dim(2, 2, 0, VLT_CNBEnums::kB2, drawnPair, drawn, measuredPair, drawn, 0, 0, 0, 0, 0, {}, 0, bulge),
            0)
      << "no vertex 3";
  EXPECT_EQ(asserts.count(), 2u);
}

// The pointers refer to primitives held by the display, so a result must not be used after the
// scene is cleared for the next drawing.
std::vector<const vlt::display::Primitive*> texts(const vlt::display::Display& display) {
  std::vector<const vlt::display::Primitive*> found;
  for (const auto& p : display.scene().primitives())
    if (p.kind == vlt::display::Kind::kText) found.push_back(&p);
  return found;
}

TEST_F(ShapeDims, LengthTextsPlacedAndDrawn) {
  AcGiTextStyle style;
  style.setTextSize(0.125);
  const auto shapeLine = polyline({{0, 0}, {4, 0}, {4, 3}, {1, 3}});
  const AcDbPolyline& shape = *shapeLine;
  VLT_CExDimAdds adds;
  // One record per leg: the text's offset from the middle of the leg, given as if the leg ran
  // along x, and whether the dimension is shown.
  adds.setVecDimValues({{AcGeVector3d(0, 0.5, 0), 1}, {AcGeVector3d(0, 0.5, 0), 1}, {AcGeVector3d(0, 0.5, 0), 1}});
  const double scale = 1.0;
  const double angle = 0.0;
  const VLT_CNBEnums::Units unit = VLT_CNBEnums::kCM;
  vlt::display::Display display(db.get());
  const auto draw = [&](const AcDbPolyline& drawn, VLT_CNBEnums::ShapeForm form, const CStringArray* prepared,
                        const AcDbPolyline* view = nullptr) {
    // Without this the texts of earlier calls would be counted again, since the display is shared
    // by all the drawings of the test.
    display.scene().clear();
    adds.drawLinearDim(&display.worldDraw(), form, drawn, drawn, style, scale, angle, 0, {},
                       VLT_CNBEnums::kNoOutline, 12.0, 12.0, 0.0, 1.0, unit, nullptr, prepared, view);
    return texts(display);
  };

  // Each leg's text in the middle of the leg, the offset turned with it,
  // reading from the left or from below.
  auto drawn = draw(shape, VLT_CNBEnums::kB4, nullptr);
  ASSERT_EQ(drawn.size(), 3u);
  // The offset (0, 0.5) turns with the leg. The second leg runs upwards, so it becomes (-0.5, 0)
  // and moves (4, 1.5) to (3.5, 1.5); the third runs to the left, so it becomes (0, -0.5) and
  // moves (2.5, 3) to (2.5, 2.5).
  const AcGePoint3d middles[] = {{2, 0.5, 0}, {3.5, 1.5, 0}, {2.5, 2.5, 0}};
  const double lengths[] = {4, 3, 3};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The text centred on the middle: half its extents from its insertion.
    const AcGePoint2d size = style.extents(drawn[i]->text().c_str(), Adesk::kFalse, -1, Adesk::kFalse);
    const AcGeVector3d dir = drawn[i]->direction().normal();
    const AcGePoint3d centre =
        drawn[i]->center() + dir * (size.x / 2.0) + AcGeVector3d::kZAxis.crossProduct(dir) * (size.y / 2.0);
    EXPECT_TRUE(centre.isEqualTo(middles[i], AcGeTol(1e-6, 1e-6))) << centre.x << "," << centre.y;
    // The marker is 1000 plus the index of the leg, not of the text drawn: with the middle leg
    // hidden, the second text still carries 1002.
    EXPECT_EQ(drawn[i]->traits.marker, 1000 + i);
    EXPECT_EQ(CString(drawn[i]->text().c_str()), vltLenAsString(lengths[i], unit, 0, 0, nullptr));
  }
  EXPECT_TRUE(drawn[2]->direction().isCodirectionalTo(AcGeVector3d::kXAxis)) << "turned to read";
  EXPECT_TRUE(drawn[1]->direction().isCodirectionalTo(AcGeVector3d::kYAxis));

  // Hidden and prepared texts.
  adds.getVecDimValuesNc()[1].m_ShowDim = 0;
  CStringArray prepared;
  prepared.Add(L"");
  prepared.Add(L"x");
  prepared.Add(L"from 1 to 2");
  drawn = draw(shape, VLT_CNBEnums::kB4, &prepared);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->text(), vltLenAsString(4, unit, 0, 0, nullptr).GetString()) << "an empty text is computed";
  EXPECT_EQ(drawn[1]->text(), L"from 1 to 2");
  EXPECT_EQ(drawn[1]->traits.marker, 1002);
  // Shown again, because the same records serve the drawings that follow.
  adds.getVecDimValuesNc()[1].m_ShowDim = 1;

  // Points that coincide, and text sizes of no use.
  EXPECT_EQ(draw(*polyline({{0, 0}, {0, 0}, {4, 0}}), VLT_CNBEnums::kB4, nullptr).size(), 1u);
  style.setTextSize(FLT_MAX);
  EXPECT_TRUE(draw(shape, VLT_CNBEnums::kB4, nullptr).empty());
  style.setTextSize(0.00005);
  EXPECT_TRUE(draw(shape, VLT_CNBEnums::kB4, nullptr).empty()) << "placed, too small to draw";
  style.setTextSize(0.125);

  // A spiral shows its diameter once.
  Open<VLT_CRcBMView> spiral(markWithView(VLT_CNBEnums::kE1, kArcFirst));
  // The view is passed as well, since the length of an E1 comes from it and would be 0 otherwise.
  // All three records are switched on, and still a single text may appear.
  drawn = draw(*spiral, VLT_CNBEnums::kE1, nullptr, spiral.ptr);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0]->text(), vltLenAsString(2.0, unit, 0, 0, nullptr).GetString());
}

TEST_F(ShapeDims, TheLastDimensionRoundsAsTheOthers) {
  AcGiTextStyle style;
  style.setTextSize(0.125);
  const auto shapeLine = polyline({{0, 0}, {1.03, 0}, {1.03, 2}});
  const AcDbPolyline& shape = *shapeLine;
  VLT_CExDimAdds adds;
  // Two default records, one for each leg, so index 2 in the last check has none.
  adds.setVecDimValues({{}, {}});
  const double step = 0.05;
  const double scale = 1.0;
  const double angle = 0.0;
  const VLT_CNBEnums::Units unit = VLT_CNBEnums::kCM;
  params().setPartLenRoundDown(1);
  // The second argument marks the last dimension. Both values must give the same rounded text,
  // point and direction.
  for (int last : {0, 1}) {
    SCOPED_TRACE(last);
    CString text;
    AcGePoint3d textPoint;
    AcGePoint3d middle;
    AcGeVector3d direction;
    ASSERT_EQ(adds.calcInsertPoint(0, last, VLT_CNBEnums::kB4, scale, angle, textPoint, middle, direction, shape,
                                   shape, style, text, 0, 12.0, 12.0, 0.0, nullptr, {}, VLT_CNBEnums::kNoOutline, 1.0,
                                   unit, &step, nullptr),
              1);
    EXPECT_EQ(text, vltLenAsString(1.0, unit, 0, 0, &step));
    // Half of the true 1.03, not of the rounded 1.0: rounding changes the text but not where it is
    // placed.
    EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(0.515, 0, 0)));
    EXPECT_TRUE(direction.isCodirectionalTo(AcGeVector3d::kXAxis));
  }
  CString text;
  AcGePoint3d textPoint;
  AcGePoint3d middle;
  AcGeVector3d direction;
  EXPECT_EQ(adds.calcInsertPoint(2, 0, VLT_CNBEnums::kB4, scale, angle, textPoint, middle, direction, shape, shape,
                                 style, text, 0, 12.0, 12.0, 0.0, nullptr, {}, VLT_CNBEnums::kNoOutline, 1.0, unit,
                                 &step, nullptr),
            0)
      << "no such record";
}

}  // namespace
}  // namespace vlt::rebar::testing::shapedims_test
