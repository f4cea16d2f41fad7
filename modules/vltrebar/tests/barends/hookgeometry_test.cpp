// The hooks' geometry: the bend circle at a straight end on either side,
// the allowance of the calculation types, schematic hooks (bent back, the
// minimal shown leg, stirrup locks), the rounded hook's bend arc, the
// outline pair with its one dimension, moving hook dimensions over both
// ends, and polylines too short for a hook.
#include "db/dbpl.h"
#include "vlt_assert/recorder.h"
#include "vltrebar/barend.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/barendparams.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hookgeometry_test {

namespace {

// Checks the points, bulges and dimensions that hooks add to a bar's polyline against values
// worked out by hand, for a bar of nominal diameter 10 (real 12). In most tests a changer writes
// to one polyline while the hook reads the bar from an accessor on a second, untouched copy. A
// call to one of the addToPoly methods then leaves its result in three places: the changed
// polyline, the labels of the draw object, and the lengths the hook itself remembers, which are
// therefore asked after the call. Diameters go in as millimetres, while coordinates and lengths
// are metres.
constexpr double kPi = 3.141592653589793;

// Parameters a test sets at will.
struct Params : VLT_CBarEndParameters {
  double angleStandardHook() const override { return standardAngle; }
  // The bar diameter passed in is ignored, so one bending diameter holds for a whole test and the
  // expected values can be derived from it alone.
  double hookBendingDiameter(double) const override { return bending; }
  bool hookLenIsAdditional() const override { return false; }
  HookLenCalcType hookLenCalcType() const override { return calcType; }
  double minimalDisplayHookLength() const override { return minimal; }
  double stirrupLockDistStandard() const override { return lockStandard; }
  double stirrupLockDistAngle() const override { return lockAngle; }
  bool makeLockVisible() const override { return false; }
  AcDbDatabase* getDatabase() const override { return nullptr; }

  // 135 degrees in radians; the standard hook takes its angle from here, while the angle hook and
  // the 180 degree hook are expected at 90 and 180 degrees whatever this says.
  double standardAngle = 3.0 * kPi / 4.0;
  double bending = 0.04;
  HookLenCalcType calcType = kHookLenCalc0;
  double minimal = 0.0;
  double lockStandard = 0.02;
  double lockAngle = 0.03;
};

// The bend circle, open to the tests.
struct OpenAngleHook : VLT_CAngleHookBarEnd {
  using VLT_CAngleHookBarEnd::VLT_CAngleHookBarEnd;
  using VLT_CSingleBendHookBarEnd::calcBendingCenter;
};

// Vertices are appended in list order and without a bulge, so each segment is straight; an arc
// found later was put there by the hook.
void make(AcDbPolyline& poly, std::initializer_list<AcGePoint2d> points) {
  unsigned i = 0;
  for (const AcGePoint2d& p : points) poly.addVertexAt(i++, p);
}

// The status of getPointAt is not looked at, so where the layout matters the vertex count is
// asserted before this is used.
AcGePoint2d vertex(const AcDbPolyline& poly, unsigned i) {
  AcGePoint2d p;
  poly.getPointAt(i, p);
  return p;
}

// The cast is to a reference: a label of another type throws std::bad_cast and fails the test
// instead of handing back a null pointer.
const VLT_CBarEndDimData& dimension(const VLT_CBarEndAddDraw& draw, std::size_t i) {
  return dynamic_cast<const VLT_CBarEndDimData&>(*draw.labels().at(i));
}

// Diameter 10 (real 12), bending diameter 0.04: D = 0.064 over the faces.
constexpr double kD = 0.064;
// The angle hook's total length: ten diameters and the allowance of type 0.
const double kAngleTotal = 0.1 + (kD - 0.012) / 2.0 * kPi / 2.0 - kD / 2.0;

// The bar runs from (0, 0) along x, so side is simply the sign of y on which the hook must lie.
// Direction and flip are tried in all four pairings, because the flip has to reverse either
// direction.
TEST(HookGeometry, TheBendCircleLiesOnTheHooksSide) {
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}});
  const VLT_CPolyAccessorFrontAcad front(poly);
  struct Case {
    VLT_CBarEnd::HookDir dir;
    bool flip;
    double side;
  };
  // Without the flip a counter-clockwise hook at the start lies below the bar (-1) and a clockwise
  // one above it (+1); the flip swaps the two.
  for (const Case& c : {Case{VLT_CBarEnd::kHookCounterClockwise, false, -1.0},
                        Case{VLT_CBarEnd::kHookClockwise, false, 1.0},
                        Case{VLT_CBarEnd::kHookCounterClockwise, true, 1.0},
                        Case{VLT_CBarEnd::kHookClockwise, true, -1.0}}) {
    const OpenAngleHook hook(c.dir, 10.0);
    AcGeVector2d dir;
    AcGePoint2d C, T, W;
    // Called with a bending diameter of 0.05, so the radius is 0.025 and each expected point is
    // built from that number.
    hook.calcBendingCenter(front, 10.0, 0.05, dir, C, T, W, 1.0, c.flip);
    // The direction comes back as a unit vector square to the bar. The message prints the pairing,
    // since the four cases share this line.
    EXPECT_TRUE(dir.isEqualTo(AcGeVector2d(0, c.side))) << c.dir << c.flip;
    EXPECT_TRUE(C.isEqualTo(AcGePoint2d(0.025, 0.025 * c.side)));
    // T is where the circle touches the bar, one radius in from the end, and W is where it touches
    // the line across the bar's end. C is one radius away from both.
    EXPECT_TRUE(T.isEqualTo(AcGePoint2d(0.025, 0)));
    EXPECT_TRUE(W.isEqualTo(AcGePoint2d(0, 0.025 * c.side)));
  }
}

TEST(HookGeometry, ASchematicAngleHookAddsItsLegAndDimension) {
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}});
  // The hook takes the bar's direction and end point from this copy, so the vertices it adds to
  // the other polyline cannot disturb its own input.
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}, {1, 0}});
  VLT_CPolyChangerFrontAcad changer(poly);
  const Params params;
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 1.0);
  const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false, &draw,
                          VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  // Worked through: 0.1 + 0.026 * pi / 2 - 0.032 = about 0.10884. The 0.1 is ten diameters of 10
  // mm, 0.026 is the radius of the bar's axis in the bend, and 0.032 is half of D.
  EXPECT_NEAR(hook.totalHookLength(), kAngleTotal, 1e-12);
  EXPECT_NEAR(hook.additionalBarLength(), kAngleTotal, 1e-12);
  // The new point goes in front of the old start, so the tip is vertex 0 and the old start moves
  // to vertex 1. The count is asserted first because the lines below rely on these indices.
  ASSERT_EQ(poly.numVerts(), 3u);
  EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(0, -kAngleTotal)));
  EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint2d(0, 0)));
  ASSERT_EQ(draw.labels().size(), 1u);
  const VLT_CBarEndDimData& dim = dimension(draw, 0);
  EXPECT_NEAR(dim.value(), kAngleTotal, 1e-12);
  // The dimension sits at the middle of the leg. Its direction and side both have the length of
  // the leg, so code that needs unit vectors has to normalise them.
  EXPECT_TRUE(dim.position().isEqualTo(AcGePoint3d(0, -kAngleTotal / 2.0, 0)));
  EXPECT_TRUE(dim.direction().isEqualTo(AcGeVector3d(0, -kAngleTotal, 0))) << "the leg, unnormalised";
  EXPECT_TRUE(dim.side().isEqualTo(AcGeVector3d(-kAngleTotal, 0, 0))) << "a leg across the bar: away from it";
  EXPECT_TRUE(dim.normal().isEqualTo(AcGeVector3d::kZAxis));
}

TEST(HookGeometry, AHookBentBackStartsItsLegOneBendDiameterAcross) {
  const Params params;
  {
    AcDbPolyline poly;
    make(poly, {{0, 0}, {1, 0}});
    AcDbPolyline unchanged;
    make(unchanged, {{0, 0}, {1, 0}});
    VLT_CPolyChangerFrontAcad changer(poly);
    // The clockwise sense and the bar are those of the angle hook test; what differs is that the
    // leg turns twice and ends up parallel to the bar.
    const VLT_C180HookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
    hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false,
                            nullptr, VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
    // The bend is a half circle here, so the arc share uses pi instead of pi / 2: 0.1 + 0.026 * pi
    // - 0.032 = about 0.14968.
    const double total = 0.1 + (kD - 0.012) / 2.0 * kPi - kD / 2.0;
    EXPECT_NEAR(hook.totalHookLength(), total, 1e-12);
    // Two points are added: the corner one bend diameter across from the bar's start, at index 1,
    // and the tip at index 0. The crossing already uses up 0.064 of the total, which leaves about
    // 0.0857 for the leg along the bar.
    ASSERT_EQ(poly.numVerts(), 4u);
    EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint2d(0, -kD)));
    EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(total - kD, -kD))) << "the leg back along the bar";
  }
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}});
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}, {1, 0}});
  VLT_CPolyChangerFrontAcad changer(poly);
  const VLT_CStandardHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false, nullptr,
                          VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  // With the 135 degrees from Params only the tip is added, giving tip, old start and bar end. The
  // point across belongs to hooks that turn all the way back.
  EXPECT_EQ(poly.numVerts(), 3u) << "135 degrees add no point";
}

TEST(HookGeometry, AShortLegIsShownAtTheMinimalLength) {
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}});
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}, {1, 0}});
  VLT_CPolyChangerFrontAcad changer(poly);
  Params params;
  // Far above the computed length of about 0.109, so the minimum decides how long the leg is
  // drawn.
  params.minimal = 0.5;
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 2.0);
  const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 2.0, false, &draw,
                          VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(0, -1.0))) << "0.5 m at scale 2";
  // Only the drawing is stretched: the leg is 1.0 long, yet the dimension still reports the
  // computed length of about 0.109. Dimension values must not be taken from the drawn points.
  EXPECT_NEAR(dimension(draw, 0).value(), kAngleTotal, 1e-12);
}

TEST(HookGeometry, CalculationTypesOtherThan0TakeTheOldAllowance) {
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}, {1, 1}});
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}, {1, 0}, {1, 1}});
  Params params;
  // Leaves type 0, whose allowance follows the arc of the bend. The other types add fixed shares
  // of the bending diameter and the bar diameter, so no pi appears in the values below.
  params.calcType = VLT_CBarEndParameters::kHookLenCalc2;
  {
    VLT_CPolyChangerFrontAcad changer(poly);
    const VLT_CParallelHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0, 1);
    hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false,
                            nullptr, VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
    EXPECT_DOUBLE_EQ(hook.totalHookLength(), 0.1) << "type 2: a parallel hook has no allowance";
  }
  // A fresh polyline for the second hook, since the first already carries the points of the
  // parallel hook. The untouched copy can be shared because it is only read.
  AcDbPolyline other;
  make(other, {{0, 0}, {1, 0}, {1, 1}});
  VLT_CPolyChangerFrontAcad changer(other);
  const VLT_CAngleHookBarEnd angle(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  angle.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false, nullptr,
                           VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  // With a = 0.04 and b = 0.01, the nominal diameter, this gives 0.1 + 0.02 + 0.01 = 0.13.
  EXPECT_NEAR(angle.totalHookLength(), 0.1 + 0.04 / 2.0 + 0.01, 1e-12) << "a/2 + b";
  params.calcType = VLT_CBarEndParameters::kHookLenCalc1;
  // The same hook is run again on a polyline that already has a hook. That does no harm to the
  // check, since the length comes from the parameters and the copy, and each call replaces the
  // remembered length.
  angle.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false, nullptr,
                           VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  // Type 1 takes the real diameter, c = 0.012, in place of the nominal one: 0.1 + 0.02 + 0.012 =
  // 0.132.
  EXPECT_NEAR(angle.totalHookLength(), 0.1 + 0.04 / 2.0 + 0.012, 1e-12) << "a/2 + c";
}

TEST(HookGeometry, StirrupLocksMoveTheLegsStart) {
  const Params params;
  {
    // The standard lock: a point towards the bar's other end.
    AcDbPolyline poly;
    // The third point is needed here: it gives the far end a segment of its own direction, (0, -1)
    // when seen from that end, and the lock follows it.
    make(poly, {{0, 0}, {1, 0}, {1, 1}});
    AcDbPolyline unchanged;
    make(unchanged, {{0, 0}, {1, 0}, {1, 1}});
    VLT_CPolyChangerFrontAcad changer(poly);
    const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
    hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false,
                            nullptr, VLT_CDimSpec(), VLT_CBarEnd::kStirrupLockStandard);
    // Two points come in before the three of the bar: the lock point at index 1 and the tip at
    // index 0.
    ASSERT_EQ(poly.numVerts(), 5u);
    EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint2d(0, -0.02))) << "towards (1, 0) from (1, 1)";
    // The lock distance is taken off the leg, not added to it. The leg is about 0.0888 long and
    // starts at -0.02, so the tip is again at the full hook length below the bar.
    EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(0, -0.02 - (kAngleTotal - 0.02))));
  }
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}});
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}, {1, 0}});
  VLT_CPolyChangerFrontAcad changer(poly);
  const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  hook.addToPolySchematic(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false, nullptr,
                          VLT_CDimSpec(), VLT_CBarEnd::kStirrupLockAngle);
  // No extra point this time: the bar's own start is moved, so the count is what a hook without a
  // lock gives.
  ASSERT_EQ(poly.numVerts(), 3u);
  EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint2d(0.03, 0))) << "the end moves in by the lock distance";
  // The leg is shortened by the same 0.03 the start moved in, leaving about 0.0788.
  EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(0.03, -(kAngleTotal - 0.03))));
}

TEST(HookGeometry, ARoundedHookBendsOnAnArcFromTheStartOfTheBend) {
  AcDbPolyline poly;
  make(poly, {{0, 0}, {1, 0}});
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}, {1, 0}});
  VLT_CPolyChangerFrontAcad changer(poly);
  const Params params;
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 1.0);
  const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  hook.addToPolyRounded(changer, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(unchanged), 1.0, false, &draw,
                        VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  // From the tip inwards the order is: tip, end of the arc, start of the arc on the bar, far end
  // of the bar. The old start at (0, 0) is gone, because the arc cuts the corner.
  ASSERT_EQ(poly.numVerts(), 4u);
  const double R = kD / 2.0;
  EXPECT_TRUE(vertex(poly, 2).isEqualTo(AcGePoint2d(R, 0))) << "the bar now ends where the bend starts";
  EXPECT_TRUE(vertex(poly, 1).isEqualTo(AcGePoint2d(0, -R)));
  double bulge = 0.0;
  // A bulge belongs to the segment that leaves its vertex, so index 1 is the arc from (0, -R) to
  // (R, 0).
  poly.getBulgeAt(1, bulge);
  // A bulge is the tangent of a quarter of the swept angle, negative when clockwise. For 90
  // degrees that is tan(22.5 degrees), about 0.4142.
  EXPECT_NEAR(bulge, -std::tan(kPi / 8.0), 1e-12) << "a quarter circle, clockwise towards the bar";
  EXPECT_TRUE(vertex(poly, 0).isEqualTo(AcGePoint2d(0, -R - 0.1))) << "the user length, not the total";
  ASSERT_EQ(draw.labels().size(), 1u);
  // Drawn is a straight piece of 0.1 behind the arc, but the dimension gives the hook length with
  // its allowance, the same value as for the schematic hook.
  EXPECT_NEAR(dimension(draw, 0).value(), kAngleTotal, 1e-12);
}

TEST(HookGeometry, AnOutlineHookBendsBothFacesAndDimensionsOnce) {
  AcDbPolyline upper;
  // The two faces lie half the real diameter of 12 mm on either side of the axis.
  make(upper, {{0, 0.006}, {1, 0.006}});
  AcDbPolyline lower;
  make(lower, {{0, -0.006}, {1, -0.006}});
  AcDbPolyline axis;
  make(axis, {{0, 0}, {1, 0}});
  VLT_CPolyChangerFrontAcad changer1(upper);
  VLT_CPolyChangerFrontAcad changer2(lower);
  const Params params;
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 1.0);
  const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  // One call bends both outlines. The accessor is on the axis, so direction and end point come
  // from the middle of the bar and not from either face.
  hook.addToPolyOutline(changer1, changer2, 10.0, 12.0, params, VLT_CPolyAccessorFrontAcad(axis), 1.0, false, &draw,
                        VLT_CDimSpec(), VLT_CBarEnd::kNoStirrupLock);
  EXPECT_EQ(upper.numVerts(), 4u);
  EXPECT_EQ(lower.numVerts(), 4u);
  EXPECT_EQ(draw.labels().size(), 1u) << "the dimension on the first outline only";
  // The hook turns down: the upper face is the outer one, bent on the full
  // diameter, the lower one on the diameter less both faces.
  double outer = 0.0;
  double inner = 0.0;
  upper.getBulgeAt(1, outer);
  lower.getBulgeAt(1, inner);
  // Both faces sweep the same 90 degrees, and a bulge depends on the angle and not on the radius.
  // Equal values are therefore right although the diameters differ: 0.064 outside and 0.064 -
  // 0.024 = 0.04 inside.
  EXPECT_NEAR(outer, -std::tan(kPi / 8.0), 1e-9);
  EXPECT_NEAR(inner, -std::tan(kPi / 8.0), 1e-9);
  // Vertex 2 is the start of the arc on each face. If the two did not share their x, the bar would
  // have a slanted end where the bend begins.
  EXPECT_NEAR(vertex(upper, 2).x, vertex(lower, 2).x, 1e-12) << "both bends start across from each other";
}

TEST(HookGeometry, HookDimensionsMoveOverBothEnds) {
  AcDbPolyline poly;
  make(poly, {{0, 0}, {2, 0}});
  Params params;
  params.minimal = 0.1;
  VLT_CBarEndDef def;
  // The definition takes over ownership of both hooks; they are never added to a polyline here, as
  // moveDim works on the views alone.
  def.setStart(std::make_unique<VLT_CAngleHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.0));
  def.setEnd(std::make_unique<VLT_CAngleHookBarEnd>(VLT_CBarEnd::kHookCounterClockwise, 0.0));
  VLT_CDimSpecStartEnd specs;
  const VLT_CPolyAccessorFrontAcad front(poly);
  const VLT_CPolyAccessorBackAcad back(poly);
  // The index counts the shown hook dimensions, start first, so 1 means the end. The shift (1, 2)
  // is split along the leg and along the text side: 2 along (0, 1) and 1 along (1, 0), hence (2,
  // 1).
  def.moveDim(specs, 1, AcGeVector2d(1, 2), front, back, params, 10.0, 12.0, 1.0, false);
  EXPECT_TRUE(specs.dimSpecStart().offset().isEqualTo(AcGeVector2d(0, 0))) << "the start only counts";
  // The end's leg runs up (0, 1); its text side is away from the bar (1, 0).
  EXPECT_TRUE(specs.dimSpecEnd().offset().isEqualTo(AcGeVector2d(2, 1)));
  specs.showStart(false);
  // With the start hidden, the end's dimension moves up to index 0. The shift is added to the
  // earlier one, (2, 1) + (2, 1) = (4, 2), so repeated drags accumulate.
  def.moveDim(specs, 0, AcGeVector2d(1, 2), front, back, params, 10.0, 12.0, 1.0, false);
  EXPECT_TRUE(specs.dimSpecEnd().offset().isEqualTo(AcGeVector2d(4, 2))) << "a hidden start does not count";
  EXPECT_TRUE(specs.dimSpecStart().offset().isEqualTo(AcGeVector2d(0, 0)));
}

TEST(HookGeometry, APolylineOfOneVertexGetsNoHook) {
  // Counts the failed checks by the text of their condition, so rewording a condition in the hook
  // code breaks the counts below.
  vlt::smartassert::testing::AssertRecorder asserts;
  AcDbPolyline poly;
  make(poly, {{0, 0}});
  AcDbPolyline second;
  make(second, {{0, 1}});
  VLT_CPolyChangerFrontAcad changer(poly);
  VLT_CPolyChangerFrontAcad changer2(second);
  const Params params;
  VLT_CBarEndAddDraw draw(nullptr, nullptr, nullptr, 0, 1.0);
  const VLT_CAngleHookBarEnd hook(VLT_CBarEnd::kHookCounterClockwise, 10.0);
  AcDbPolyline unchanged;
  make(unchanged, {{0, 0}});
  const VLT_CPolyAccessorFrontAcad other(unchanged);
  hook.addToPolySchematic(changer, 10.0, 12.0, params, other, 1.0, false, &draw, VLT_CDimSpec(),
                          VLT_CBarEnd::kNoStirrupLock);
  EXPECT_EQ(asserts.count("poly.count() >= 2"), 1u);
  // Known fault 6: the rounded and outline hooks stop as well.
  hook.addToPolyRounded(changer, 10.0, 12.0, params, other, 1.0, false, &draw, VLT_CDimSpec(),
                        VLT_CBarEnd::kNoStirrupLock);
  // The count runs on from the schematic call, so 2 means that the rounded hook added exactly one.
  EXPECT_EQ(asserts.count("poly.count() >= 2"), 2u);
  hook.addToPolyOutline(changer, changer2, 10.0, 12.0, params, other, 1.0, false, &draw, VLT_CDimSpec(),
                        VLT_CBarEnd::kNoStirrupLock);
  // The outline hook names its first polyline poly1, so its failure is counted under a text of its
  // own.
  EXPECT_EQ(asserts.count("poly1.count() >= 2"), 1u);
  // Stopping has to come before any change: no vertex added, no label drawn and the remembered
  // length still zero. A hook that failed later would leave a half-built end.
  EXPECT_EQ(poly.numVerts(), 1u);
  EXPECT_EQ(second.numVerts(), 1u);
  EXPECT_TRUE(draw.labels().empty());
  EXPECT_EQ(hook.totalHookLength(), 0.0);
}

}  // namespace

}  // namespace hookgeometry_test
