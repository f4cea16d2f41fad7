// The dimension values of the bending shapes, from the vertices of a
// bar-mark view and its scale correction.
#include "classes/leafcast.h"
#include "db/dbpl.h"
#include "ge/tol.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/shapes.h"

#include "footpoint.h"
#include "constants.h"

#include <cmath>
#include <vector>

namespace {

using vlt::rebar::constants::kPi;

// The vertices 0 to count - 1; one that cannot be read is reported and
// stays at the origin.
std::vector<AcGePoint3d> vertices(const AcDbPolyline& view, unsigned int count, unsigned int first = 0) {
  std::vector<AcGePoint3d> points(count, AcGePoint3d::kOrigin);
  // The indices stay those of the view. With first = 1 the entry 0 exists but is not read and
  // keeps the origin, so a caller must not measure from it.
  for (unsigned int i = first; i < count; ++i) {
    AcGePoint3d point;
    const Acad::ErrorStatus es = view.getPointAt(i, point);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) points[i] = point;
  }
  return points;
}

using vlt::rebar::footOf;

// A correction factor of no size counts as none.
double factorOf(double scale) { return scale != 0.0 ? scale : 1.0; }

int fill(AcArray<double>& values, std::initializer_list<double> computed) {
  // The length is set to exactly the new count, so values left by an earlier, longer result do not
  // survive. The count is also what the calcDimArray functions return.
  values.setLogicalLength(static_cast<int>(computed.size()));
  int i = 0;
  for (double value : computed) values[i++] = value;
  return static_cast<int>(computed.size());
}

// Legs 0 to 2 of the view's bar mark over the factor; zeros without one.
std::vector<double> barMarkLegs(const AcDbPolyline& view, double x) {
  std::vector<double> legs(3, 0.0);
  // The cast gives null for a view that is not a bar-mark view. That case and a view without a
  // mark both end in three zeros, so callers can index 0 to 2 without a check.
  const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(&view);
  const VLT_CBarMark* mark = bmView != nullptr ? bmView->getBarMark() : nullptr;
  VLT_ASSERT(mark != nullptr)(x);
  if (mark == nullptr) return legs;
  for (int i = 0; i < 3; ++i) legs[static_cast<std::size_t>(i)] = mark->getLegLength(i, 1, nullptr) / x;
  return legs;
}

}  // namespace

int calcDimArrayB1(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 3);
  return fill(values, {p[0].distanceTo(p[1]) / x, p[1].distanceTo(p[2]) / x});
}

int calcDimArrayB2(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  return calcDimArrayB1(values, view, scale);
}

int calcDimArrayB3(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 4);
  // The outer legs are split against the middle leg p1-p2: their ends are dropped onto its line,
  // which gives a part along it and, for the first leg, a height above it.
  const AcGePoint3d f0 = footOf(p[0], p[1], p[2]);
  const AcGePoint3d f1 = footOf(p[3], p[1], p[2]);
  AcGeVector3d u0 = p[1] - f0;
  AcGeVector3d u1 = f1 - p[2];
  AcGeVector3d w = p[2] - p[1];
  for (AcGeVector3d* v : {&u0, &u1, &w})
    if (!v->isZeroLength()) v->normalize();
  // The part along the line is positive when the leg leans outwards and negative when it folds
  // back over the middle leg. With p1 = (0,0), p2 = (4,0) and p0 = (-1,1) the foot is (-1,0) and
  // the value +1; with p0 = (1,1) it is -1.
  const double s0 = w.dotProduct(u0) > 0.0 ? 1.0 : -1.0;
  const double s1 = w.dotProduct(u1) > 0.0 ? 1.0 : -1.0;
  return fill(values, {s0 * f0.distanceTo(p[1]) / x, f0.distanceTo(p[0]) / x, p[1].distanceTo(p[2]) / x,
                       s1 * f1.distanceTo(p[2]) / x});
}

int calcDimArrayB4(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 4);
  return fill(values, {p[0].distanceTo(p[1]) / x, p[1].distanceTo(p[2]) / x, p[2].distanceTo(p[3]) / x});
}

int calcDimArrayC1(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 3);
  // The second leg is given by its parts along and across the first one, both without sign. For
  // (0,0), (4,0), (7,4) the foot is (7,0) and the values are 4, 3, 4. calcDimArray15 relies on
  // this order.
  const AcGePoint3d f = footOf(p[2], p[0], p[1]);
  return fill(values, {p[0].distanceTo(p[1]) / x, p[1].distanceTo(f) / x, p[2].distanceTo(f) / x});
}

int calcDimArrayC2(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 4);
  const AcGePoint3d f = footOf(p[2], p[0], p[1]);
  return fill(values, {p[0].distanceTo(p[1]) / x, p[1].distanceTo(f) / x, p[2].distanceTo(f) / x,
                       p[2].distanceTo(p[3]) / x});
}

int calcDimArrayC3(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 6);
  const AcGePoint3d f = footOf(p[2], p[0], p[1]);
  // The segment from p3 to p4 has no value of its own. calcDimArray46 picks these five by index,
  // so their order must not change alone.
  return fill(values, {p[0].distanceTo(p[1]) / x, p[1].distanceTo(f) / x, p[2].distanceTo(f) / x,
                       p[2].distanceTo(p[3]) / x, p[4].distanceTo(p[5]) / x});
}

int calcDimArrayD2(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 6, 1);
  // The values do not follow the order of the bar: the segment p2-p3 comes first, then p1-p2, then
  // p4-p5.
  return fill(values, {p[2].distanceTo(p[3]) / x, p[1].distanceTo(p[2]) / x, p[4].distanceTo(p[5]) / x});
}

int calcDimArray25(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 4);
  // Besides the three true lengths, the last two values are the heights of both outer ends over
  // the line of the middle leg.
  const AcGePoint3d g0 = footOf(p[0], p[1], p[2]);
  const AcGePoint3d g1 = footOf(p[3], p[1], p[2]);
  return fill(values, {p[0].distanceTo(p[1]) / x, p[1].distanceTo(p[2]) / x, p[2].distanceTo(p[3]) / x,
                       p[0].distanceTo(g0) / x, p[3].distanceTo(g1) / x});
}

int calcDimArray33(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  const double x = factorOf(scale);
  const auto p = vertices(view, 4);
  const double m = p[1].distanceTo(p[2]) / x;
  return fill(values, {p[0].distanceTo(p[1]) / x + m / 2.0, m, p[2].distanceTo(p[3]) / x + m});
}

int calcDimArray15(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  AcArray<double> c;
  calcDimArrayC1(c, view, scale);
  // The sloping leg is put together again from its two parts: 3 and 4 from calcDimArrayC1 give 5.
  // The parts are already divided by the factor, so it must not be applied again.
  return fill(values, {std::sqrt(c[1] * c[1] + c[2] * c[2]), c[0], c[2]});
}

int calcDimArray26(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  AcArray<double> c;
  calcDimArrayC2(c, view, scale);
  return fill(values, {c[0], std::sqrt(c[1] * c[1] + c[2] * c[2]), c[3], c[2]});
}

int calcDimArray46(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  AcArray<double> c;
  calcDimArrayC3(c, view, scale);
  return fill(values, {c[0], std::sqrt(c[1] * c[1] + c[2] * c[2]), c[3], c[2], c[4]});
}

int calcDimArrayD3(AcArray<double>& values, const AcDbPolyline& view, double scale) {
  // The lengths come from the bar mark, not from the drawn vertices.
  const std::vector<double> legs = barMarkLegs(view, factorOf(scale));
  return fill(values, {legs[0], legs[1], legs[2]});
}

int calcDimArray12a(AcArray<double>& values, const VLT_CRcBMView* view) {
  VLT_ASSERT(view != nullptr);
  if (view == nullptr) return fill(values, {0.0, 0.0, 0.0});
  const std::vector<double> l = barMarkLegs(*view, factorOf(view->getNmCorrect()));
  const VLT_CBarMark* mark = view->getBarMark();
  // The amount added to both outer legs is the radius of an arc of length l[1]: a quarter circle
  // for 12a, a half circle for other shapes. A length of 3.14 gives about 2 or 1. Without a mark
  // the legs are zeros, so the amount is zero too.
  const double bend = mark != nullptr && mark->getShape() == VLT_CNBEnums::k12a ? 2.0 * l[1] / kPi : l[1] / kPi;
  return fill(values, {l[0] + bend, l[1], l[2] + bend});
}
