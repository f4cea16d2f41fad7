// The hooks' geometry: the bend circle at the bar end, the bend angle and the
// allowance of each kind, the total hook length, and the schematic, rounded
// and outline hooks added to a bar polyline with their length dimension.
#include "ge/arc2d.h"
#include "ge/interval.h"
#include "ge/line2d.h"
#include "vlt_assert/smartassert.h"
#include "vltrebar/barend.h"
#include "vltrebar/barendadddraw.h"
#include "vltrebar/barendparams.h"
#include "constants.h"

#include <algorithm>
#include <cmath>

namespace {

using vlt::rebar::constants::kPi;
// A hook bent further than this (175 degrees) starts its leg one bend
// diameter across the bar.
constexpr double kBentBack = 3.0543261909900767;

// The unsigned angle between two vectors, in [0, pi]; 0 with a zero vector.
double angleBetween(const AcGeVector2d& a, const AcGeVector2d& b) {
  const double la = a.length();
  const double lb = b.length();
  if (la <= 0.0 || lb <= 0.0) return 0.0;
  // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
  // return NaN; the clamp prevents that.
  const double c = std::clamp(a.dotProduct(b) / (la * lb), -1.0, 1.0);
  return std::acos(c);
}

AcGeVector2d hookgeometryUnit(const AcGeVector2d& v) { return v.isZeroLength() ? v : v.normal(); }

// The point at the middle of the arc's parameter interval.
AcGePoint2d arcMiddle(const AcGeCircArc2d& arc) {
  AcGeInterval interval;
  arc.getInterval(interval);
  return arc.evalPoint((interval.lowerBound() + interval.upperBound()) / 2.0);
}

}  // namespace

double VLT_CHookBarEnd::bendRollDiameter(double diameter, double realDiameter,
                                         const VLT_CBarEndParameters& params) const {
  // One bar thickness is added on both sides of the bending diameter, so the result is the outer
  // diameter of the bend. The real diameter is given in thousandths of the other lengths: a
  // bending diameter of 0.04 and a bar of 10 give 0.06.
  return params.hookBendingDiameter(diameter) + 2.0 * realDiameter / 1000.0;
}

// Bend angles and allowances per kind.

double VLT_CStandardHookBarEnd::bendAngle(const VLT_CBarEndParameters& params, const VLT_CPolyAccessor&) const {
  return params.angleStandardHook();
}

double VLT_CStandardHookBarEnd::getOldAddLen(int type, double a, double b, double c,
                                             const VLT_CBarEndParameters& params, const VLT_CPolyAccessor&) const {
  // As computeTotalLength passes them, a is the bending diameter, b the nominal and c the real bar
  // diameter, so a / 2 + c is the outer radius of the bend. In type 1 an angle of 135 degrees
  // gives the factor 1 + 2 tan(22.5) = 1.83; the other types use a fixed factor whatever the
  // angle.
  if (type == 1) return (a / 2.0 + c) * (1.0 + 2.0 * std::tan((params.angleStandardHook() - kPi / 2.0) / 2.0));
  return (a / 2.0 + b) * 1.73205080757;
}

double VLT_CAngleHookBarEnd::bendAngle(const VLT_CBarEndParameters&, const VLT_CPolyAccessor&) const {
  return kPi / 2.0;
}

double VLT_CAngleHookBarEnd::getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters&,
                                          const VLT_CPolyAccessor&) const {
  // Type 1 is the standard hook's formula at 90 degrees, where the tangent vanishes and the factor
  // is 1.
  return type == 1 ? a / 2.0 + c : a / 2.0 + b;
}

double VLT_C180HookBarEnd::bendAngle(const VLT_CBarEndParameters&, const VLT_CPolyAccessor&) const { return kPi; }

double VLT_C180HookBarEnd::getOldAddLen(int type, double a, double b, double c, const VLT_CBarEndParameters&,
                                        const VLT_CPolyAccessor&) const {
  // At 180 degrees the standard hook's type 1 factor becomes 1 + 2 tan(45) = 3, which is used here
  // directly.
  return type == 1 ? 3.0 * (a / 2.0 + c) : 2.0 * (a / 2.0 + c) + (a / 2.0 + b);
}

double VLT_CParallelHookBarEnd::bendAngle(const VLT_CBarEndParameters&, const VLT_CPolyAccessor& poly) const {
  AcGePoint2d a0, a1, b0, b1;
  double bulge = 0.0;
  poly.segment(0, a0, a1, bulge);
  poly.segment(m_segmentIndex, b0, b1, bulge);
  // The first vector points out of the bar at its start, the second along the chosen segment. A
  // segment running the same way as the first one gives 0, one square to it 90 degrees and one
  // running back 180. Arcs count by their chords, since the bulge is not used.
  return kPi - angleBetween(a0 - a1, b1 - b0);
}

double VLT_CParallelHookBarEnd::getOldAddLen(int type, double a, double, double c,
                                             const VLT_CBarEndParameters& params,
                                             const VLT_CPolyAccessor& poly) const {
  if (type != 1) return 0.0;
  return (a / 2.0 + c) * std::tan(bendAngle(params, poly) - kPi / 2.0);
}

// The bend circle.

void VLT_CSingleBendHookBarEnd::calcBendingCenter(const VLT_CPolyAccessor& poly, double, double D,
                                                  AcGeVector2d& dir, AcGePoint2d& C, AcGePoint2d& T,
                                                  AcGePoint2d& W, double scale, bool flip) const {
  VLT_ASSERT(poly.count() >= 2);
  // The outputs are left untouched here, so callers set them to zero beforehand.
  if (poly.count() < 2) return;
  AcGePoint2d P0, P1;
  double b = 0.0;
  poly.segment(0, P0, P1, b);
  AcGeVector2d v = P0 - P1;
  // A bulge of 1 is a half circle, whose chord lies square to the bar's direction at its end. Near
  // that the chord cannot tell where the bar points, so the line from the arc's middle is used.
  if (std::fabs(b) > 0.9) v = P0 - arcMiddle(AcGeCircArc2d(P0, P1, b));
  v = hookgeometryUnit(v);
  // The side starts as the outward direction turned a quarter counterclockwise. Clockwise and flip
  // each reverse it, so together they cancel out.
  dir.set(-v.y, v.x);
  if (hookDir() == kHookClockwise) dir = -dir;
  if (flip) dir = -dir;
  calcBendingCenter(P0, P1, b, D, dir, C, T, W, scale);
}

void VLT_CSingleBendHookBarEnd::calcBendingCenter(const AcGePoint2d& P0, const AcGePoint2d& P1, double bulge,
                                                  double D, const AcGeVector2d& dir, AcGePoint2d& C,
                                                  AcGePoint2d& T, AcGePoint2d& W, double scale) const {
  // D is a real size, while the points are in drawing size, hence the scale.
  const double R = D * scale / 2.0;
  if (std::fabs(bulge) < 0.0001) {
    const AcGeVector2d n = hookgeometryUnit(dir);
    const AcGeVector2d u = hookgeometryUnit(P1 - P0);
    // The circle touches the bar at T and ends level with the bar's end at W, so a hook does not
    // reach past P0. With R = 2, a bar from the origin along x and dir = (0,-1), C is (2,-2), T is
    // (2,0) and W is (0,-2).
    C = P0 + R * u + R * n;
    T = C - R * n;
    W = P0 + R * dir;
    return;
  }
  const AcGeCircArc2d arc(P0, P1, bulge);
  const AcGePoint2d G = arc.center();
  const AcGePoint2d M = arcMiddle(arc);
  // The bar axis moved by R towards the hook's side.
  const double towards = (G - P0).dotProduct(dir) > 0.0 ? 1.0 : -1.0;
  auto shifted = [&](const AcGePoint2d& p) { return p + towards * R * hookgeometryUnit(G - p); };
  const AcGeCircArc2d B(shifted(P0), shifted(M), shifted(P1));
  AcGeVector2d p(-(P0 - G).y, (P0 - G).x);
  // The tangent p must point into the bar, and P1 normally shows which way that is. Near a half
  // circle P1 lies almost square to the tangent, so the sign would hang on rounding; the middle of
  // the moved arc decides instead.
  const AcGePoint2d X = std::fabs(bulge) > 0.9 ? arcMiddle(B) : P1;
  if (p.dotProduct(X - P0) < 0.0) p = -p;
  p = hookgeometryUnit(p);
  // The radius through P0 moved into the bar by R.
  const AcGeLine2d radius(P0 + R * p, G - P0);
  int intersections = 0;
  AcGePoint2d first, second;
  if (!B.intersectWith(radius, intersections, first, second)) intersections = 0;
  VLT_ASSERT(intersections > 0);
  C = AcGePoint2d(0.0, 0.0);
  if (intersections > 0) {
    C = first;
    // The line can cut the moved arc twice. The cut nearer to the bar end belongs to this hook.
    if (intersections == 2 && second.distanceTo(P0) < first.distanceTo(P0)) C = second;
  }
  // T lies on the bar's axis, so it is on the far side of C from the arc's center when the hook
  // sits inside the curve, and on the near side when it sits outside.
  if ((G - C).dotProduct(dir) > 0.0) {
    T = C - R * hookgeometryUnit(G - C);
    W = P0 + R * hookgeometryUnit(G - P0);
  } else {
    T = C - R * hookgeometryUnit(C - G);
    W = P0 + R * hookgeometryUnit(P0 - G);
  }
}

double VLT_CSingleBendHookBarEnd::computeTotalLength(const VLT_CPolyAccessor& poly, double diameter,
                                                     double realDiameter, const VLT_CBarEndParameters& params,
                                                     const VLT_CPolyAccessor& other, double scale, bool flip,
                                                     double& D, AcGeVector2d& dir, AcGePoint2d& C, AcGePoint2d& T,
                                                     AcGePoint2d& W) const {
  D = bendRollDiameter(diameter, realDiameter, params);
  calcBendingCenter(poly, diameter, D, dir, C, T, W, scale, flip);
  // The bend is counted from W, which on a straight bar is already a quarter turn from T. A 135
  // degree hook thus returns 45 degrees and a 90 degree hook 0. The value has no sign; callers add
  // the turning direction.
  const double beta = bendAngle(params, other) - kPi / 2.0;
  const double alpha0 = angleBetween(T - C, W - C);
  const int type = params.hookLenCalcType();
  double allowance = 0.0;
  if (type == 0) {
    // Type 0 takes the length of the bend along the middle of the bar and subtracts the straight
    // piece it replaces. With D = 0.06, a bar of 10 and a 90 degree hook on a straight bar, 0.025
    // * 1.571 - 0.03 leaves about 0.009. The distance is measured in the drawing, so the scale is
    // divided out.
    const double straight = scale != 0.0 ? poly.vertex(0).distanceTo(T) / scale : 0.0;
    allowance = (D - realDiameter / 1000.0) / 2.0 * (alpha0 + beta) - straight;
  } else {
    // Taking both bar thicknesses off D gives back the plain bending diameter that these formulas
    // expect.
    allowance = getOldAddLen(type, D - 2.0 * realDiameter / 1000.0, diameter / 1000.0, realDiameter / 1000.0,
                             params, poly);
  }
  // This member is the shared result: addDimension writes it as the measured value and moveDim
  // reads it later, so this method has to run before them.
  m_totalHookLength = hookLength(diameter) + allowance;
  return beta;
}

void VLT_CSingleBendHookBarEnd::addDimension(const VLT_CPolyAccessor& poly, const AcGePoint2d& P0,
                                             const AcGePoint2d& P1, const AcGeVector2d& dir, const AcGePoint2d& S,
                                             const AcGeVector2d& h, VLT_CBarEndAddDraw& addDraw,
                                             const VLT_CDimSpec& dimSpec) const {
  AcGeVector2d p(-h.y, h.x);
  // A leg across the bar takes its side from the bar's direction.
  const AcGeVector2d reference =
      std::fabs(hookgeometryUnit(dir).dotProduct(hookgeometryUnit(p))) < 0.01 ? P0 - P1 : dir;
  // The dimension goes to the side the hook turns to. When the leg runs along dir, its normal has
  // no clear part in that direction, so the outward direction of the bar decides.
  if (p.dotProduct(reference) < 0.0) p = -p;
  const AcGeVector2d offset = dimSpec.offset();
  // The offset is held in the leg's own axes, along it and across it, and therefore turns with the
  // hook. moveDim must build the same axes.
  const AcGePoint2d M = S + h / 2.0 + offset.x * hookgeometryUnit(h) + offset.y * hookgeometryUnit(p);
  // The value shown is the total hook length, even where the drawn leg was stretched to the
  // minimal display length.
  addDraw.createDimensioning(poly.convertTo3d(M), poly.convertTo3d(h), poly.normal(), poly.convertTo3d(p),
                             m_totalHookLength);
}

// The three additions.

void VLT_CSingleBendHookBarEnd::addToPolySchematic(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                                   const VLT_CBarEndParameters& params,
                                                   const VLT_CPolyAccessor& other, double scale, bool flip,
                                                   VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                                   HookVariants variant) const {
  VLT_ASSERT(poly.count() >= 2);
  if (poly.count() < 2) return;
  AcGePoint2d P0, P1;
  double b = 0.0;
  poly.segment(0, P0, P1, b);
  double D = 0.0;
  AcGeVector2d dir(0.0, 0.0);
  AcGePoint2d C(0.0, 0.0), T(0.0, 0.0), W(0.0, 0.0);
  double beta = computeTotalLength(poly, diameter, realDiameter, params, other, scale, flip, D, dir, C, T, W);
  // The angle turns the leg back towards the bar on either side, so its sign has to change in the
  // same cases in which calcBendingCenter reverses dir.
  if (hookDir() == kHookClockwise) beta = -beta;
  if (flip) beta = -beta;
  AcGeVector2d u = hookgeometryUnit(W - P0);
  AcGePoint2d Q = P0;
  double shortening = 0.0;
  // A leg turned back this far from P0 would lie on or close to the bar itself. A corner one bend
  // diameter across is put in first and its length taken off the leg: a total of 0.3 with D = 0.06
  // leaves 0.24, unless the minimal length is larger.
  if (std::fabs(beta) + kPi / 2.0 > kBentBack) {
    Q = P0 + u * D * scale;
    poly.addPointFront(Q);
    shortening = -D;
  }
  // The turn has to come after Q is placed, because Q needs the direction square to the bar's end.
  u.rotateBy(beta);
  const double minimal = params.minimalDisplayHookLength();
  const double leg = std::max(m_totalHookLength + shortening, minimal);
  AcGePoint2d E = Q + u * leg * scale;
  if (variant == kStirrupLockStandard) {
    const unsigned int n = other.count();
    // The step to the new corner follows the last segment of the other polyline, backwards from
    // its end; with fewer than two vertices there is no step.
    const AcGeVector2d w =
        n >= 2 ? hookgeometryUnit(other.vertex(n - 2) - other.vertex(n - 1)) : AcGeVector2d(0.0, 0.0);
    const double d = params.stirrupLockDistStandard();
    const AcGePoint2d K = P0 + w * d * scale;
    poly.addPointFront(K);
    // The step counts towards the hook: a length of 0.3 and a distance of 0.02 leave 0.28 for the
    // leg.
    E = K + u * (std::max(m_totalHookLength, minimal) - d) * scale;
  } else if (variant == kStirrupLockAngle) {
    const double d = params.stirrupLockDistAngle();
    const AcGeVector2d v = hookgeometryUnit(P1 - P0);
    const AcGePoint2d K = P0 + v * d * scale;
    // Q makes the same step into the bar, because the dimension below is measured from it.
    Q = Q + v * d * scale;
    poly.changePoint(0, K);
    E = K + u * (std::max(m_totalHookLength, minimal) - d) * scale;
  }
  poly.addPointFront(E);
  if (addDraw != nullptr && dimSpec.show()) addDimension(poly, P0, P1, dir, Q, E - Q, *addDraw, dimSpec);
}

void VLT_CSingleBendHookBarEnd::addToPolyRoundedHook(VLT_CPolyChanger& poly, double, double D,
                                                     const AcGeVector2d& dir, const AcGePoint2d& C,
                                                     const AcGePoint2d& T, const AcGePoint2d& W, double hookLength,
                                                     const VLT_CBarEndParameters& params,
                                                     const VLT_CPolyAccessor& other, VLT_CBarEndAddDraw* addDraw,
                                                     const VLT_CDimSpec& dimSpec, double scale,
                                                     HookVariants variant) const {
  AcGePoint2d P0(0.0, 0.0), P1(0.0, 0.0);
  double b = 0.0;
  poly.segment(0, P0, P1, b);
  const double alpha0 = angleBetween(T - C, W - C);
  const AcGeVector2d w = hookgeometryUnit(W - C);
  AcGeVector2d q(-w.y, w.x);
  // From C, w points to W and q a quarter turn further round the bend, away from T. Together they
  // form the axes in which the points on the circle are found by angle.
  if (q.dotProduct(dir) < 0.0) q = -q;
  const double beta = bendAngle(params, other) - kPi / 2.0;
  const double R = D / 2.0 * scale;
  // The bend ends at the angle beta past W. At 90 degrees this is W itself, at 180 degrees the
  // point facing T across the circle on a straight bar.
  AcGePoint2d X = C + R * (w * std::cos(beta) + q * std::sin(beta));
  // The side the bend arc bulges to: that of the bend's middle.
  const AcGePoint2d Mc = T + (X - T) / 2.0;
  const AcGeVector2d c(-(X - T).y, (X - T).x);
  // Seen from W the arc runs from -alpha0 to beta, so its middle lies at half their sum: for 90
  // and 45 degrees at -22.5.
  const double delta = (alpha0 + beta) / 2.0 - alpha0;
  const AcGePoint2d Mb = C + R * (w * std::cos(delta) + q * std::sin(delta));
  const double sign = (Mb - Mc).dotProduct(c) < 0.0 ? -1.0 : 1.0;
  const double m = std::max(hookLength, params.minimalDisplayHookLength());
  // The leg leaves the bend along the tangent at X. It is the plain hook length without the
  // allowance, because the bend is drawn as an arc of its own.
  const AcGeVector2d leg = m * scale * (q * std::cos(beta) - w * std::sin(beta));
  AcGePoint2d start = T;
  if (variant == kStirrupLockAngle) {
    // Start and end of the bend move by the same step, so the arc keeps its radius and angle.
    // Other variants are drawn without a shift.
    const AcGeVector2d shift = hookgeometryUnit(P1 - P0) * params.stirrupLockDistAngle() * scale;
    start = start + shift;
    X = X + shift;
  }
  // The bar is cut back to the start of the bend before anything is put in front, since segment 0
  // is still the bar at this point.
  poly.changeStartPtSeg(0, start);
  // A bulge is the tangent of a quarter of the arc's angle: 90 degrees give 0.414 and 180 degrees
  // give 1.
  poly.addSegmentFront(X, sign * std::tan((alpha0 + beta) / 4.0));
  poly.addPointFront(X + leg);
  if (addDraw != nullptr && dimSpec.show()) addDimension(poly, P0, P1, dir, X, leg, *addDraw, dimSpec);
}

void VLT_CSingleBendHookBarEnd::addToPolyRounded(VLT_CPolyChanger& poly, double diameter, double realDiameter,
                                                 const VLT_CBarEndParameters& params, const VLT_CPolyAccessor& other,
                                                 double scale, bool flip, VLT_CBarEndAddDraw* addDraw,
                                                 const VLT_CDimSpec& dimSpec, HookVariants variant) const {
  // Known fault 6: fewer than two vertices draw no hook.
  VLT_ASSERT(poly.count() >= 2);
  if (poly.count() < 2) return;
  double D = 0.0;
  AcGeVector2d dir(0.0, 0.0);
  AcGePoint2d C(0.0, 0.0), T(0.0, 0.0), W(0.0, 0.0);
  // The total length is not drawn here, but the call also sets it for the dimension, besides
  // finding the circle.
  computeTotalLength(poly, diameter, realDiameter, params, other, scale, flip, D, dir, C, T, W);
  addToPolyRoundedHook(poly, diameter, D, dir, C, T, W, hookLength(diameter), params, other, addDraw, dimSpec, scale,
                       variant);
}

void VLT_CSingleBendHookBarEnd::addToPolyOutline(VLT_CPolyChanger& poly1, VLT_CPolyChanger& poly2, double diameter,
                                                 double realDiameter, const VLT_CBarEndParameters& params,
                                                 const VLT_CPolyAccessor& other, double scale, bool flip,
                                                 VLT_CBarEndAddDraw* addDraw, const VLT_CDimSpec& dimSpec,
                                                 HookVariants variant) const {
  // Known fault 6: fewer than two vertices on either outline draw no hook.
  VLT_ASSERT(poly1.count() >= 2);
  VLT_ASSERT(poly2.count() >= 2);
  if (poly1.count() < 2 || poly2.count() < 2) return;
  double D = 0.0;
  AcGeVector2d dir(0.0, 0.0);
  AcGePoint2d C(0.0, 0.0), T(0.0, 0.0), W(0.0, 0.0);
  // The circle is found from poly1 alone and with the outer diameter, so it fits poly1 directly
  // only if that is the outer face.
  computeTotalLength(poly1, diameter, realDiameter, params, other, scale, flip, D, dir, C, T, W);
  dir = hookgeometryUnit(dir);
  const AcGePoint2d V1 = poly1.vertex(0);
  const AcGePoint2d V2 = poly2.vertex(0);
  const double e = realDiameter / 1000.0 * scale;
  const double inner = D - 2.0 * realDiameter / 1000.0;
  const double length = hookLength(diameter);
  if ((V2 - V1).dotProduct(dir) < 0.0) {
    // poly2 is the outer face of the bend.
    C = C - dir * e;
    T = T - dir * e;
    W = W - dir * e;
    addToPolyRoundedHook(poly2, diameter, D, dir, C, T, W, length, params, other, nullptr, dimSpec, scale, variant);
    // Both faces share the center C. The touching points move towards it by one bar thickness,
    // matching the smaller diameter: for D = 0.06 and a bar of 10 the radii are 0.03 and 0.02.
    const AcGePoint2d T2 = T + e * hookgeometryUnit(C - T);
    const AcGePoint2d W2 = W + e * hookgeometryUnit(C - W);
    addToPolyRoundedHook(poly1, diameter, inner, dir, C, T2, W2, length, params, other, addDraw, dimSpec, scale,
                         variant);
  } else {
    addToPolyRoundedHook(poly1, diameter, D, dir, C, T, W, length, params, other, addDraw, dimSpec, scale, variant);
    const AcGePoint2d T2 = T + e * hookgeometryUnit(C - T);
    const AcGePoint2d W2 = W + e * hookgeometryUnit(C - W);
    // Here, as in the other branch, poly2 gets no dimension, so the hook is measured once, on
    // poly1.
    addToPolyRoundedHook(poly2, diameter, inner, dir, C, T2, W2, length, params, other, nullptr, dimSpec, scale,
                         variant);
  }
}

void VLT_CSingleBendHookBarEnd::moveDim(VLT_CDimSpec& dimSpec, unsigned int index, unsigned int& counter,
                                        const AcGeVector2d& displacement, const VLT_CPolyAccessor& poly,
                                        const VLT_CBarEndParameters& params, double diameter, double realDiameter,
                                        double scale, bool flip) const {
  // A hidden dimension does not advance the counter, so the index counts shown dimensions.
  if (!dimSpec.show()) return;
  if (index == counter) {
    const double D = bendRollDiameter(diameter, realDiameter, params);
    AcGeVector2d dir(0.0, 0.0);
    AcGePoint2d C(0.0, 0.0), T(0.0, 0.0), W(0.0, 0.0);
    calcBendingCenter(poly, diameter, D, dir, C, T, W, scale, flip);
    double beta = bendAngle(params, poly) - kPi / 2.0;
    if (hookDir() == kHookClockwise) beta = -beta;
    if (flip) beta = -beta;
    AcGePoint2d P0(0.0, 0.0), P1(0.0, 0.0);
    double b = 0.0;
    poly.segment(0, P0, P1, b);
    // The leg's direction is built up again as in addToPolySchematic. Its length comes from the
    // last computeTotalLength, but the move uses nothing more than the directions.
    AcGeVector2d u = hookgeometryUnit(W - P0);
    u.rotateBy(beta);
    const double m = std::max(m_totalHookLength, params.minimalDisplayHookLength());
    const AcGeVector2d h = m * u;
    AcGeVector2d p(-h.y, h.x);
    const AcGeVector2d reference =
        std::fabs(hookgeometryUnit(dir).dotProduct(hookgeometryUnit(p))) < 0.01 ? P0 - P1 : dir;
    if (p.dotProduct(reference) < 0.0) p = -p;
    // The displacement is split into its parts along and across the leg, the axes in which
    // addDimension applies the offset.
    dimSpec.move(
        AcGeVector2d(displacement.dotProduct(hookgeometryUnit(h)), displacement.dotProduct(hookgeometryUnit(p))));
  }
  ++counter;
}
