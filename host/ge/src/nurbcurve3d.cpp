/*
 * Builds and evaluates three-dimensional B-spline curves, with or without weights, from a degree,
 * a knot vector and control points, or from a line, an arc, a polyline or points to pass through.
 * Definitions are stored unchecked; isValid tests them on first demand and keeps the answer, and
 * evaluation, measuring and cutting ask it before they index the arrays. Evaluation finds the knot
 * span of a parameter and runs de Boor's steps on the degree + 1 control points that act there.
 * Length and closest-point searches work span by span, while splitting and trimming rest on knot
 * insertion. Edits call changed() because validity and recent lengths are cached.
 */
#include "ge/nurbcurve3d.h"

#include <algorithm>
#include <cmath>

#include <boost/container/small_vector.hpp>

#include "chordbound.h"
#include "curve_generic.h"
#include "nurbs_core.h"

namespace nb = vlt::ge::nurbs;
namespace g = vlt::ge::detail;

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                 bool isPeriodic) {
  set(degree, knots, controlPoints, AcGeDoubleArray(), isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                 const AcGeDoubleArray& weights, bool isPeriodic) {
  set(degree, knots, controlPoints, weights, isPeriodic);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeTol& fitTolerance)
    : m_fitTol(fitTolerance) {
  interpolate(fitPoints, nullptr, nullptr);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePoint3dArray& fitPoints, const AcGeVector3d& startTangent,
                                 const AcGeVector3d& endTangent, bool startTangentDefined, bool endTangentDefined,
                                 const AcGeTol& fitTolerance)
    : m_fitTol(fitTolerance) {
  // A tangent that does not come out of normal() with unit length is treated as not given, so a
  // zero vector flagged as defined cannot enter the equations. The two locals outlive the call
  // that takes their addresses.
  const AcGeVector3d s = startTangent.normal(), e = endTangent.normal();
  interpolate(fitPoints, startTangentDefined && s.isUnitLength() ? &s : nullptr,
              endTangentDefined && e.isUnitLength() ? &e : nullptr);
}

// A line becomes a degree 1 curve over 0 to 1, with the start point at 0 and the end point at 1.
AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGeLineSeg3d& line) {
  AcGePoint3dArray pts;
  pts.append(line.startPoint());
  pts.append(line.endPoint());
  const double k[] = {0, 0, 1, 1};
  set(1, AcGeKnotVector(4, k), pts, AcGeDoubleArray());
}

// An exact arc as a degree 2 curve with weights, in pieces of at most a quarter turn. For a sweep
// of 270 degrees there are 3 pieces, 7 control points and 3 + 2 * 2 + 3 = 10 knots, which is the 7
// + 2 + 1 that checkValidity asks for. The domain runs from the start angle to the end angle, but
// inside a piece the parameter is only close to the angle.
AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGeCircArc3d& arc) {
  const double s = arc.startAng(), e = arc.endAng();
  const double sweep = e - s;
  // The small subtraction keeps a sweep that rounding puts just above a whole number of quarters
  // from gaining an extra piece; max keeps nseg at 1 for an empty sweep, so the division below is
  // defined.
  const int nseg = std::max(1, static_cast<int>(std::ceil(sweep / AcGe::kHalfPi - 1e-12)));
  const double step = sweep / nseg;
  const double w = std::cos(step / 2.0);
  const AcGeVector3d ref = arc.refVec(), perp = arc.normal().crossProduct(ref);
  auto at = [&](double a, double r) { return arc.center() + (ref * std::cos(a) + perp * std::sin(a)) * r; };
  AcGePoint3dArray pts;
  AcGeDoubleArray weights;
  AcGeKnotVector knots;
  for (int i = 0; i < 3; ++i) knots.append(s);
  pts.append(at(s, arc.radius()));
  weights.append(1.0);
  for (int i = 0; i < nseg; ++i) {
    const double a0 = s + step * i;
    // The middle point of a piece lies where the tangents at its ends meet, at radius / cos(step /
    // 2). With that cosine as its weight the piece is a true circle: for a quarter turn, w is
    // about 0.7071 and the point sits at 1.4142 times the radius.
    pts.append(at(a0 + step / 2.0, w > 0.0 ? arc.radius() / w : arc.radius()));
    weights.append(w);
    pts.append(at(a0 + step, arc.radius()));
    weights.append(1.0);
    if (i + 1 < nseg) {
      // A double knot at each joint, equal to the degree, makes the curve pass through the control
      // point shared by two pieces.
      knots.append(a0 + step);
      knots.append(a0 + step);
    }
  }
  for (int i = 0; i < 3; ++i) knots.append(e);
  set(2, knots, pts, weights);
}

AcGeNurbCurve3d::AcGeNurbCurve3d(const AcGePolyline3d& polyline) {
  AcGePoint3dArray pts;
  AcGeKnotVector knots;
  for (int i = 0; i < polyline.numFitPoints(); ++i) pts.append(polyline.fitPointAt(i));
  // The end knots are repeated once because a degree 1 curve needs two more knots than points: 0,
  // 2, 5 becomes 0, 0, 2, 5, 5. With fewer than two points the knots stay empty, and the curve is
  // then invalid.
  if (pts.length() >= 2) {
    const AcGeKnotVector& k = polyline.knots();
    knots.append(k[0]);
    for (int i = 0; i < k.length(); ++i) knots.append(k[i]);
    knots.append(k[k.length() - 1]);
  }
  set(1, knots, pts, AcGeDoubleArray());
}

// Takes any definition as it is. A bad one is not refused here but shows later through isValid.
AcGeNurbCurve3d& AcGeNurbCurve3d::set(int degree, const AcGeKnotVector& knots, const AcGePoint3dArray& controlPoints,
                                      const AcGeDoubleArray& weights, bool isPeriodic) {
  m_degree = degree;
  m_knots = knots;
  m_ctrl = controlPoints;
  m_weights = weights;
  m_periodic = isPeriodic;
  changed();
  return *this;
}

void AcGeNurbCurve3d::getDefinitionData(int& degree, bool& rational, bool& periodic, AcGeKnotVector& knots,
                                        AcGePoint3dArray& controlPoints, AcGeDoubleArray& weights) const {
  degree = m_degree;
  rational = isRational();
  periodic = m_periodic;
  knots = m_knots;
  controlPoints = m_ctrl;
  weights = m_weights;
}

bool AcGeNurbCurve3d::isValid() const {
  // A negative value means not tested since the last change; 0 and 1 hold the answer.
  if (m_validity < 0) m_validity = checkValidity() ? 1 : 0;
  return m_validity == 1;
}

bool AcGeNurbCurve3d::checkValidity() const {
  const int n = m_ctrl.length();
  // Comes first because the later tests index by these counts. A cubic with 4 control points needs
  // 4 + 3 + 1 = 8 knots.
  if (m_degree < 1 || n < m_degree + 1 || m_knots.length() != n + m_degree + 1) return false;
  for (int i = 1; i < m_knots.length(); ++i)
    if (!(m_knots[i] >= m_knots[i - 1])) return false;
  // The domain runs from knot m_degree to knot n and must have a positive length, or there would
  // be no span to evaluate in. This and the other negated comparisons also turn down NaN.
  if (!(m_knots[n] > m_knots[m_degree])) return false;
  if (!m_weights.isEmpty()) {
    if (m_weights.length() != n) return false;
    // Evaluation divides by a blend of the weights, which stays above zero when each weight does.
    for (double w : m_weights)
      if (!(w > 0.0) || !std::isfinite(w)) return false;
  }
  return true;
}

bool AcGeNurbCurve3d::getFitPointAt(int i, AcGePoint3d& point) const {
  if (i < 0 || i >= m_fit.length()) return false;
  point = m_fit[i];
  return true;
}

// The tolerance is written in either case; the result tells whether fit data exists.
bool AcGeNurbCurve3d::getFitTolerance(AcGeTol& tol) const {
  tol = m_fitTol;
  return hasFitData();
}

// A curve without weights keeps the array empty and reads as weight 1 throughout, so callers need
// no separate case.
double AcGeNurbCurve3d::weightAt(int i) const {
  return i >= 0 && i < m_weights.length() ? m_weights[i] : 1.0;
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setWeightAt(int i, double weight) {
  if (i < 0 || i >= m_ctrl.length() || !(weight > 0.0)) return *this;
  // The other points first get weight 1, which leaves the shape alone until the one weight is
  // changed.
  if (m_weights.isEmpty()) makeRational(1.0);
  m_weights.setAt(i, weight);
  changed();
  return *this;
}

// Existing weights are kept and the argument is then ignored. Giving all points one common weight
// does not alter the shape, since it cancels in the division.
AcGeNurbCurve3d& AcGeNurbCurve3d::makeRational(double weight) {
  if (!(weight > 0.0)) weight = 1.0;
  if (m_weights.isEmpty()) {
    m_weights.setLogicalLength(m_ctrl.length());
    m_weights.setAll(weight);
  }
  changed();
  return *this;
}

// The control points stay where they are, so the shape changes if the weights differed from each
// other.
AcGeNurbCurve3d& AcGeNurbCurve3d::makeNonRational() {
  m_weights.removeAll();
  changed();
  return *this;
}

AcGePoint3d AcGeNurbCurve3d::controlPointAt(int i) const {
  return i >= 0 && i < m_ctrl.length() ? m_ctrl[i] : AcGePoint3d();
}

AcGeNurbCurve3d& AcGeNurbCurve3d::setControlPointAt(int i, const AcGePoint3d& p) {
  m_ctrl.setAt(i, p);
  changed();
  return *this;
}

// Packs each point as (x * w, y * w, z * w, w). In this form knot insertion is a plain linear
// blend, and dividing by the fourth value returns to space.
std::vector<double> AcGeNurbCurve3d::homogeneous() const {
  std::vector<double> pw(static_cast<std::size_t>(m_ctrl.length()) * 4);
  for (int i = 0; i < m_ctrl.length(); ++i) {
    const double w = weightAt(i);
    pw[i * 4 + 0] = m_ctrl[i].x * w;
    pw[i * 4 + 1] = m_ctrl[i].y * w;
    pw[i * 4 + 2] = m_ctrl[i].z * w;
    pw[i * 4 + 3] = w;
  }
  return pw;
}

void AcGeNurbCurve3d::getInterval(AcGeInterval& interval) const {
  if (!isValid()) {
    interval.set(0.0, 0.0);
    return;
  }
  // For a cubic with 5 control points the domain is knot 3 to knot 5; knots outside it only shape
  // the basis functions.
  interval.set(m_knots[m_degree], m_knots[m_ctrl.length()]);
}

// Cuts the curve down to the interval instead of rescaling its parameters. Bounds at or beyond the
// ends cut nothing there, and the result is still true.
bool AcGeNurbCurve3d::setInterval(const AcGeInterval& interval) {
  if (!interval.isBounded() || !isValid()) return false;
  hardTrimByParams(interval.lowerBound(), interval.upperBound());
  return true;
}

bool AcGeNurbCurve3d::isPeriodic(double& period) const {
  AcGeInterval iv;
  getInterval(iv);
  period = m_periodic ? iv.length() : 0.0;
  return m_periodic;
}

namespace {

// The point at t of a span of a degree P known when compiling, from its
// P + 1 control points (and their weights, unless w is null).
template <int P>
AcGePoint3d spanPoint(const AcGePoint3d* ctrl, const double* w, const double* U, int span, double t) {
  if (!w) {
    // Without weights the homogeneous coordinate stays exactly 1 through
    // every step, so leaving it out gives the same numbers.
    double q[(P + 1) * 3];
    for (int j = 0; j <= P; ++j) {
      const AcGePoint3d& c = ctrl[span - P + j];
      q[j * 3 + 0] = c.x;
      q[j * 3 + 1] = c.y;
      q[j * 3 + 2] = c.z;
    }
    // Works in place, which is why the points were copied to q; the result ends in the last of the
    // P + 1 points.
    nb::deBoorOfDegree<3, P>(q, U, span, t);
    return {q[P * 3 + 0], q[P * 3 + 1], q[P * 3 + 2]};
  }
  double q[(P + 1) * 4];
  for (int j = 0; j <= P; ++j) {
    const int i = span - P + j;
    const double wi = w[i];
    q[j * 4 + 0] = ctrl[i].x * wi;
    q[j * 4 + 1] = ctrl[i].y * wi;
    q[j * 4 + 2] = ctrl[i].z * wi;
    q[j * 4 + 3] = wi;
  }
  nb::deBoorOfDegree<4, P>(q, U, span, t);
  const double* out = q + P * 4;
  return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

}  // namespace

AcGePoint3d AcGeNurbCurve3d::evalPoint(double t) const {
  // An invalid curve gives its first control point, if it has one, so a curve interpolated from a
  // single point still evaluates to that point.
  if (!isValid()) return m_ctrl.isEmpty() ? AcGePoint3d() : m_ctrl[0];
  const int n = m_ctrl.length() - 1;
  const double* U = m_knots.asArrayPtr();
  // Parameters outside the domain give the end points; the curve is not extended.
  t = std::clamp(t, U[m_degree], U[n + 1]);
  const int span = nb::findSpan(n, m_degree, t, U);
  // Only the degree + 1 control points of the span take part.
  const int p = m_degree;
  const AcGePoint3d* ctrl = m_ctrl.asArrayPtr();
  const double* w = m_weights.isEmpty() ? nullptr : m_weights.asArrayPtr();
  // Low degrees take the written-out form, and the rest go through the general triangle below with
  // the same arithmetic.
  switch (p) {
    case 1: return spanPoint<1>(ctrl, w, U, span, t);
    case 2: return spanPoint<2>(ctrl, w, U, span, t);
    case 3: return spanPoint<3>(ctrl, w, U, span, t);
    default: break;
  }
  // Room for 16 points of 4 values, so degrees up to 15 need no allocation. The case without
  // weights uses 3 values a point and fits as well.
  double local[4 * 16];
  std::vector<double> big;
  double* d = local;
  if (p + 1 > 16) {
    big.resize(static_cast<std::size_t>((p + 1) * 4));
    d = big.data();
  }
  if (!w) {
    for (int j = 0; j <= p; ++j) {
      const AcGePoint3d& q = ctrl[span - p + j];
      d[j * 3 + 0] = q.x;
      d[j * 3 + 1] = q.y;
      d[j * 3 + 2] = q.z;
    }
    const double* out = nb::deBoorTriangle<3>(d, p, U, span, t);
    return {out[0], out[1], out[2]};
  }
  for (int j = 0; j <= p; ++j) {
    const int i = span - p + j;
    d[j * 4 + 0] = ctrl[i].x * w[i];
    d[j * 4 + 1] = ctrl[i].y * w[i];
    d[j * 4 + 2] = ctrl[i].z * w[i];
    d[j * 4 + 3] = w[i];
  }
  const double* out = nb::deBoorTriangle<4>(d, p, U, span, t);
  return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

// Returns the point and fills derivatives with orders 1 to numDeriv. An invalid curve gets the
// same number of default vectors, so callers can index the array either way.
AcGePoint3d AcGeNurbCurve3d::evalPoint(double t, int numDeriv, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  if (!isValid() || numDeriv <= 0) {
    for (int k = 0; k < numDeriv; ++k) derivatives.append(AcGeVector3d());
    return evalPoint(t);
  }
  const int n = m_ctrl.length() - 1, p = m_degree;
  const double* U = m_knots.asArrayPtr();
  t = std::clamp(t, U[p], U[n + 1]);
  const int span = nb::findSpan(n, p, t, U);
  // Basis derivatives above the degree vanish, so their rows of A and W stay zero. The rational
  // curve can still have such derivatives, which is why the quotient loop below runs to numDeriv
  // and not to du.
  const int du = std::min(numDeriv, p);
  nb::BasisDers ders;
  nb::dersBasisFuns(span, t, p, du, U, ders);
  // Homogeneous derivatives A (x, y, z) and w.
  boost::container::small_vector<AcGeVector3d, 4> A(numDeriv + 1);
  boost::container::small_vector<double, 4> W(numDeriv + 1, 0.0);
  for (int k = 0; k <= du; ++k)
    for (int j = 0; j <= p; ++j) {
      const int i = span - p + j;
      const double w = weightAt(i);
      A[k] += m_ctrl[i].asVector() * (w * ders[k][j]);
      W[k] += w * ders[k][j];
    }
  boost::container::small_vector<AcGeVector3d, 4> C(numDeriv + 1);
  // The quotient rule, lowest order first because each order uses those before it. For k = 2 it
  // reads C2 = (A2 - 2 * W1 * C1 - W2 * C0) / W0. Without weights W0 is 1 up to rounding and the
  // other W are about 0, so C equals A.
  for (int k = 0; k <= numDeriv; ++k) {
    AcGeVector3d v = A[k];
    for (int i = 1; i <= k; ++i) v -= C[k - i] * (nb::binomial(k, i) * W[i]);
    C[k] = v / W[0];
  }
  for (int k = 1; k <= numDeriv; ++k) derivatives.append(C[k]);
  return AcGePoint3d::kOrigin + C[0];
}

void AcGeNurbCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps, AcGePoint3dArray& points,
                                      AcGeDoubleArray& params) const {
  // The pieces of a spline without weights that its control points show to
  // be flat enough are kept without evaluating their test points.
  if (!isValid() || !m_weights.isEmpty()) {
    g::chordSample<AcGeNurbCurve3d, AcGePoint3d>(*this, fromParam, toParam, approxEps, points, params);
    return;
  }
  // The bound needs a positive deviation, so zero or less is replaced by the default before it is
  // built.
  const nb::ChordBound flat(m_ctrl.length() - 1, m_degree, m_knots.asArrayPtr(), m_ctrl.asArrayPtr(),
                            approxEps > 0.0 ? approxEps : g::kDefaultChordDeviation);
  g::chordSample<AcGeNurbCurve3d, AcGePoint3d>(*this, fromParam, toParam, approxEps, points, params, flat);
}

// Lists the distinct knots of the domain with both ends. Degree 2 knots 0, 0, 0, 1, 1, 2, 2, 2
// give 0, 1, 2. Starting from the lower bound skips repeated knots and those ahead of the domain.
// A valid curve gives at least two values, which paramOf relies on.
void AcGeNurbCurve3d::spanBounds(AcGeDoubleArray& bounds) const {
  bounds.removeAll();
  AcGeInterval iv;
  getInterval(iv);
  bounds.append(iv.lowerBound());
  for (int i = 0; i < m_knots.length(); ++i) {
    const double k = m_knots[i];
    if (k > bounds.last() + m_knots.tolerance() && k < iv.upperBound()) bounds.append(k);
  }
  if (iv.upperBound() > bounds.last()) bounds.append(iv.upperBound());
}

double AcGeNurbCurve3d::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  if (!isValid()) return 0.0;
  AcGeDoubleArray b;
  spanBounds(b);
  double best = b[0], bestDist = -1.0;
  for (int i = 0; i + 1 < b.length(); ++i) {
    // Each span is searched alone because the curve is smooth inside a span but may have a corner
    // at a knot. On equal distances the earlier span wins.
    const double t = g::minimiseOver([&](double s) { return (evalPoint(s) - p).lengthSqrd(); }, b[i], b[i + 1], 16);
    const double d = evalPoint(t).distanceTo(p);
    if (bestDist < 0.0 || d < bestDist) {
      bestDist = d;
      best = t;
    }
  }
  return best;
}

// Remembers the last two answers, the newest in slot 0. The bounds are put in order before the
// lookup, so asking from 2 to 1 finds the answer for 1 to 2. The comparison is exact: only a
// repeat of the same numbers counts as a hit.
double AcGeNurbCurve3d::length(double from, double to, double tol) const {
  if (!isValid()) return 0.0;
  if (from > to) std::swap(from, to);
  if (!(to > from)) return 0.0;
  for (const LengthAsked& asked : m_lastLengths)
    if (asked.known && asked.from == from && asked.to == to && asked.tol == tol) return asked.length;
  const double total = integrate(from, to, tol);
  m_lastLengths[1] = m_lastLengths[0];
  m_lastLengths[0] = {true, from, to, tol, total};
  return total;
}

double AcGeNurbCurve3d::integrate(double from, double to, double tol) const {
  if (from > to) std::swap(from, to);
  if (!(to > from)) return 0.0;
  AcGeDoubleArray b;
  spanBounds(b);
  double total = 0.0;
  for (int i = 0; i + 1 < b.length(); ++i) {
    // Clips each span to the asked range: from 0.5 to 1.5 with bounds 0, 1, 2 adds 0.5 to 1 and 1
    // to 1.5. Parts outside the domain add nothing. Dividing the tolerance by the number of
    // bounds, one more than the spans, keeps the sum of the shares below tol.
    const double lo = std::max(from, b[i]), hi = std::min(to, b[i + 1]);
    if (hi > lo) total += g::arcLength<AcGeCurve3d, AcGeVector3dArray>(*this, lo, hi, tol / b.length(), 2);
  }
  return total;
}

// The callback tests validity itself because integrate, unlike length, does not.
double AcGeNurbCurve3d::paramAtLength(double datumParam, double len, bool posParamDir, double tol) const {
  // The pieces each step moves are integrated without being kept: kept,
  // they would push the whole length, which callers ask for again, out.
  return g::paramAtLengthWith<AcGeCurve3d, AcGeVector3dArray>(
      *this, datumParam, len, posParamDir, tol,
      [this](double from, double to, double t) { return isValid() ? integrate(from, to, t) : 0.0; });
}

// Adds a knot and one control point without changing the shape. Degree 2 knots 0, 0, 0, 1, 1, 1
// with u = 0.5 give k = 2: the first point is copied, the next two become the midpoints of P0 P1
// and P1 P2, and the last moves up one place.
AcGeNurbCurve3d& AcGeNurbCurve3d::insertKnot(double u) {
  if (!isValid()) return *this;
  const int n = m_ctrl.length() - 1, p = m_degree;
  const double* U = m_knots.asArrayPtr();
  if (u < U[p] || u > U[n + 1]) return *this;
  // At multiplicity p the curve already passes through a control point at u, which is all that
  // splitting needs.
  if (m_knots.multiplicityAt(u) >= p) return *this;
  const int k = nb::findSpan(n, p, u, U);
  const std::vector<double> pw = homogeneous();
  std::vector<double> q(static_cast<std::size_t>(n + 2) * 4);
  for (int i = 0; i <= n + 1; ++i) {
    for (int c = 0; c < 4; ++c) {
      if (i <= k - p) {
        q[i * 4 + c] = pw[i * 4 + c];
      } else if (i > k) {
        q[i * 4 + c] = pw[(i - 1) * 4 + c];
      } else {
        const double den = U[i + p] - U[i];
        // Where U[i] already equals u the factor is 0 and the preceding point is copied, so
        // repeated insertion needs no case of its own.
        const double a = den > 0.0 ? (u - U[i]) / den : 0.0;
        q[i * 4 + c] = a * pw[i * 4 + c] + (1.0 - a) * pw[(i - 1) * 4 + c];
      }
    }
  }
  const bool rational = isRational();
  m_ctrl.removeAll();
  AcGeDoubleArray w;
  for (int i = 0; i <= n + 1; ++i) {
    const double wi = q[i * 4 + 3];
    m_ctrl.append(AcGePoint3d(q[i * 4] / wi, q[i * 4 + 1] / wi, q[i * 4 + 2] / wi));
    w.append(wi);
  }
  m_weights = rational ? w : AcGeDoubleArray();
  // Done last because U points into the array being changed. Position k + 1 follows the last knot
  // not above u, which keeps the order.
  m_knots.insertAt(k + 1, u);
  changed();
  return *this;
}

// Gives two new curves that the caller must delete, or two null pointers when the curve is invalid
// or t lies within tolerance of an end or outside. The pieces keep the original parameters but
// carry no fit points.
void AcGeNurbCurve3d::getSplitCurves(double t, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  AcGeInterval iv;
  getInterval(iv);
  if (!isValid() || !(t > iv.lowerBound() + m_knots.tolerance() && t < iv.upperBound() - m_knots.tolerance()))
    return;
  AcGeNurbCurve3d c(*this);
  c.m_fit.removeAll();
  const int p = m_degree;
  // Raises t to multiplicity p, so that control point r - 1 lies on the curve. The guard ends the
  // loop even if insertKnot declines.
  for (int guard = 0; guard <= p && c.m_knots.multiplicityAt(t) < p; ++guard) c.insertKnot(t);
  int r = 0;
  while (r < c.m_knots.length() && c.m_knots[r] < t - c.m_knots.tolerance()) ++r;
  AcGeKnotVector k1, k2;
  AcGePoint3dArray p1, p2;
  AcGeDoubleArray w1, w2;
  // Each piece needs p + 1 equal knots at the cut: p come from the curve and one is added. Degree
  // 2 knots 0, 0, 0, 1, 1, 1 cut at 0.5 give r = 3 and the pieces 0, 0, 0, 0.5, 0.5, 0.5 and 0.5,
  // 0.5, 0.5, 1, 1, 1. Knots within tolerance are set to t itself so the ends match exactly.
  for (int i = 0; i <= r + p - 1; ++i) k1.append(std::fabs(c.m_knots[i] - t) <= c.m_knots.tolerance() ? t : c.m_knots[i]);
  k1.append(t);
  k2.append(t);
  for (int i = r; i < c.m_knots.length(); ++i)
    k2.append(std::fabs(c.m_knots[i] - t) <= c.m_knots.tolerance() ? t : c.m_knots[i]);
  for (int i = 0; i < c.m_ctrl.length(); ++i) {
    // Control point r - 1 is the cut point and goes to both pieces.
    if (i <= r - 1) {
      p1.append(c.m_ctrl[i]);
      if (c.isRational()) w1.append(c.m_weights[i]);
    }
    if (i >= r - 1) {
      p2.append(c.m_ctrl[i]);
      if (c.isRational()) w2.append(c.m_weights[i]);
    }
  }
  piece1 = new AcGeNurbCurve3d(p, k1, p1, w1);
  piece2 = new AcGeNurbCurve3d(p, k2, p2, w2);
}

// Keeps what follows a, then what precedes b. On a domain of 0 to 1, the cuts 0.25 and 0.75 leave
// first 0.25 to 1 and then 0.25 to 0.75; the second cut works because splitting does not rescale
// parameters. A null piece means there was nothing to cut at that end, and the curve stays.
AcGeNurbCurve3d& AcGeNurbCurve3d::hardTrimByParams(double a, double b) {
  if (a > b) std::swap(a, b);
  AcGeCurve3d* p1 = nullptr;
  AcGeCurve3d* p2 = nullptr;
  getSplitCurves(a, p1, p2);
  if (p2) *this = *static_cast<AcGeNurbCurve3d*>(p2);
  delete p1;
  delete p2;
  getSplitCurves(b, p1, p2);
  if (p1) *this = *static_cast<AcGeNurbCurve3d*>(p1);
  delete p1;
  delete p2;
  return *this;
}

// All four arrays turn together so that each weight stays with its point.
AcGeNurbCurve3d& AcGeNurbCurve3d::reverseParam() {
  m_ctrl.reverse();
  m_weights.reverse();
  m_knots.reverse();
  m_fit.reverse();
  changed();
  return *this;
}

// Moving the points is enough for an affine map, since the curve is a weighted average of them;
// weights and knots stay. A scaling does alter the lengths that length() has kept.
AcGeNurbCurve3d& AcGeNurbCurve3d::transformBy(const AcGeMatrix3d& m) {
  for (auto& p : m_ctrl) p.transformBy(m);
  for (auto& p : m_fit) p.transformBy(m);
  changed();
  return *this;
}

// Compares definitions, not shapes: the same curve with one more knot inserted counts as
// different. Fit points and the periodic flag are not compared.
bool AcGeNurbCurve3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kNurbCurve3d) return false;
  const auto& o = static_cast<const AcGeNurbCurve3d&>(other);
  if (o.m_degree != m_degree || o.m_ctrl.length() != m_ctrl.length() || !m_knots.isEqualTo(o.m_knots) ||
      isRational() != o.isRational())
    return false;
  for (int i = 0; i < m_ctrl.length(); ++i) {
    if (!m_ctrl[i].isEqualTo(o.m_ctrl[i], tol)) return false;
    if (std::fabs(weightAt(i) - o.weightAt(i)) > tol.equalVector()) return false;
  }
  return true;
}

// With positive weights the curve lies within the hull of its control points, so this box contains
// it but may be larger than needed.
AcGeBoundBlock3d AcGeNurbCurve3d::boundBlock() const {
  AcGeBoundBlock3d box;
  for (const auto& p : m_ctrl) box.extend(p);
  return box;
}

void AcGeNurbCurve3d::interpolate(const AcGePoint3dArray& fitIn, const AcGeVector3d* startTangent,
                                  const AcGeVector3d* endTangent) {
  // Coincident neighbours carry no information.
  AcGePoint3dArray fit;
  for (const auto& p : fitIn)
    if (fit.isEmpty() || !p.isEqualTo(fit.last(), m_fitTol)) fit.append(p);
  changed();
  m_fit = fit;
  m_periodic = false;
  m_weights.removeAll();
  const int count = fit.length();
  // One point or none leaves the knots empty, so isValid fails while evalPoint can still give the
  // point.
  if (count < 2) {
    m_ctrl = fit;
    m_knots = AcGeKnotVector();
    return;
  }
  std::vector<double> u(static_cast<std::size_t>(count), 0.0);
  // Parameters grow by the distance between neighbours: points spaced 5 and then 6 apart get 0, 5,
  // 11. No two are equal, since coincident neighbours are gone.
  for (int i = 1; i < count; ++i) u[i] = u[i - 1] + fit[i].distanceTo(fit[i - 1]);
  // Each tangent adds one equation and one unknown. With just two points tangents are left out,
  // and the result is a straight line of degree 1.
  const int nd = (count > 2 ? (startTangent ? 1 : 0) + (endTangent ? 1 : 0) : 0);
  const int N = count + nd;
  const int p = std::min(3, N - 1);
  std::vector<double> ext;
  // One parameter for each of the N unknowns, with an end value repeated where a tangent is given,
  // so the averages below reckon with the extra equations.
  ext.push_back(u[0]);
  if (nd && startTangent) ext.push_back(u[0]);
  for (int i = 1; i + 1 < count; ++i) ext.push_back(u[i]);
  if (nd && endTangent) ext.push_back(u[count - 1]);
  ext.push_back(u[count - 1]);
  AcGeKnotVector knots;
  for (int i = 0; i <= p; ++i) knots.append(u[0]);
  // Inner knots are means of p neighbouring parameters, which puts data in reach of each basis
  // function so that the system can be solved. Five points at 0, 1, 2, 3, 4 give the single inner
  // knot (1 + 2 + 3) / 3 = 2.
  for (int j = 1; j <= N - 1 - p; ++j) {
    double s = 0.0;
    for (int i = j; i < j + p; ++i) s += ext[i];
    knots.append(s / p);
  }
  for (int i = 0; i <= p; ++i) knots.append(u[count - 1]);
  const double* U = knots.asArrayPtr();
  std::vector<double> A(static_cast<std::size_t>(N * N), 0.0), B(static_cast<std::size_t>(N * 3), 0.0);
  int row = 0;
  // Writes one equation: order 0 asks for a point at t, order 1 for a derivative. Only the p + 1
  // columns starting at span - p can differ from zero there.
  auto addRow = [&](double t, int order, const AcGeVector3d& rhs) {
    const int span = nb::findSpan(N - 1, p, t, U);
    nb::BasisDers ders;
    nb::dersBasisFuns(span, t, p, order, U, ders);
    for (int j = 0; j <= p; ++j) A[row * N + span - p + j] = ders[order][j];
    B[row * 3] = rhs.x;
    B[row * 3 + 1] = rhs.y;
    B[row * 3 + 2] = rhs.z;
    ++row;
  };
  for (int i = 0; i < count; ++i) {
    addRow(u[i], 0, fit[i].asVector());
    if (nd && i == 0 && startTangent) addRow(u[0], 1, *startTangent);
    if (nd && i == count - 1 && endTangent) addRow(u[count - 1], 1, *endTangent);
  }
  AcGePoint3dArray ctrl;
  // On success B holds the control points in place of the right-hand sides; on failure it is
  // partly reduced, so the fallback uses the fit points alone.
  if (!nb::solve(A, B, N, 3)) {
    // Fall back to the polygon through the points.
    AcGeKnotVector k1;
    k1.append(u[0]);
    for (int i = 0; i < count; ++i) k1.append(u[i]);
    k1.append(u[count - 1]);
    m_degree = 1;
    m_knots = k1;
    m_ctrl = fit;
    return;
  }
  for (int i = 0; i < N; ++i) ctrl.append(AcGePoint3d(B[i * 3], B[i * 3 + 1], B[i * 3 + 2]));
  m_degree = p;
  m_knots = knots;
  m_ctrl = ctrl;
}
