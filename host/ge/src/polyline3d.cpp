#include "ge/polyline3d.h"

#include <algorithm>
#include <cmath>

#include "curve_generic.h"

namespace {

// Parameter of point i: the knot when the knots match the points, else i.
template <class Poly>
double knotOf(const Poly& p, int i) {
  return p.numKnots() == p.numFitPoints() ? p.knots()[i] : static_cast<double>(i);
}

}  // namespace

#define VLT_POLYLINE_IMPL(Poly, Curve, Point, Vector, PointArr, VectorArr, Seg, Matrix, Entity, Box)          \
  Poly::Poly(const PointArr& points) : m_points(points) { resetKnots(); }                                    \
  Poly::Poly(const AcGeKnotVector& knots, const PointArr& points) : m_points(points), m_knots(knots) {        \
    if (m_knots.length() != m_points.length()) resetKnots();                                                  \
  }                                                                                                           \
  Poly::Poly(const Curve& curve, double approxEps) {                                                          \
    AcGeInterval iv;                                                                                          \
    curve.getInterval(iv);                                                                                    \
    AcGeDoubleArray params;                                                                                   \
    if (iv.isBounded()) curve.getSamplePoints(iv.lowerBound(), iv.upperBound(), approxEps, m_points, params); \
    resetKnots();                                                                                             \
  }                                                                                                           \
  void Poly::resetKnots() {                                                                                   \
    m_knots = AcGeKnotVector();                                                                               \
    for (int i = 0; i < m_points.length(); ++i) m_knots.append(i);                                            \
  }                                                                                                           \
  Point Poly::controlPointAt(int i) const {                                                                   \
    return i >= 0 && i < m_points.length() ? m_points[i] : Point();                                           \
  }                                                                                                           \
  Poly& Poly::setControlPointAt(int i, const Point& p) {                                                      \
    m_points.setAt(i, p);                                                                                     \
    return *this;                                                                                             \
  }                                                                                                           \
  void Poly::getInterval(AcGeInterval& interval) const {                                                      \
    if (m_points.isEmpty()) {                                                                                 \
      interval.set(0.0, 0.0);                                                                                 \
      return;                                                                                                 \
    }                                                                                                         \
    interval.set(knotOf(*this, 0), knotOf(*this, m_points.length() - 1));                                     \
  }                                                                                                           \
  int Poly::piece(double t, double& local) const {                                                            \
    const int n = m_points.length();                                                                          \
    local = 0.0;                                                                                              \
    if (n < 2) return 0;                                                                                      \
    int i = 0;                                                                                                \
    while (i < n - 2 && t >= knotOf(*this, i + 1)) ++i;                                                       \
    const double a = knotOf(*this, i), b = knotOf(*this, i + 1);                                              \
    local = b > a ? (t - a) / (b - a) : 0.0;                                                                  \
    return i;                                                                                                 \
  }                                                                                                           \
  Point Poly::evalPoint(double t) const {                                                                     \
    if (m_points.isEmpty()) return Point();                                                                   \
    if (m_points.length() == 1) return m_points[0];                                                           \
    double s;                                                                                                 \
    const int i = piece(t, s);                                                                                \
    return m_points[i] + (m_points[i + 1] - m_points[i]) * s;                                                 \
  }                                                                                                           \
  Point Poly::evalPoint(double t, int numDeriv, VectorArr& derivatives) const {                               \
    derivatives.removeAll();                                                                                  \
    for (int k = 1; k <= numDeriv; ++k) {                                                                     \
      Vector d;                                                                                               \
      if (k == 1 && m_points.length() >= 2) {                                                                 \
        double s;                                                                                             \
        const int i = piece(t, s);                                                                            \
        const double span = knotOf(*this, i + 1) - knotOf(*this, i);                                          \
        d = span > 0 ? (m_points[i + 1] - m_points[i]) / span : Vector();                                     \
      }                                                                                                       \
      derivatives.append(d);                                                                                  \
    }                                                                                                         \
    return evalPoint(t);                                                                                      \
  }                                                                                                           \
  double Poly::paramOf(const Point& p, const AcGeTol& tol) const {                                            \
    const int n = m_points.length();                                                                          \
    if (n < 2) return n == 1 ? knotOf(*this, 0) : 0.0;                                                        \
    double best = 0.0, bestDist = -1.0;                                                                       \
    for (int i = 0; i + 1 < n; ++i) {                                                                         \
      const Seg seg(m_points[i], m_points[i + 1]);                                                            \
      const double s = seg.paramOf(p, tol);                                                                   \
      const double dist = seg.evalPoint(s).distanceTo(p);                                                     \
      if (bestDist < 0.0 || dist < bestDist) {                                                                \
        bestDist = dist;                                                                                      \
        best = knotOf(*this, i) + s * (knotOf(*this, i + 1) - knotOf(*this, i));                              \
      }                                                                                                       \
    }                                                                                                         \
    return best;                                                                                              \
  }                                                                                                           \
  bool Poly::isOn(const Point& p, const AcGeTol& tol) const {                                                 \
    return !m_points.isEmpty() && evalPoint(paramOf(p, tol)).isEqualTo(p, tol);                               \
  }                                                                                                           \
  double Poly::length(double from, double to, double) const {                                                 \
    if (m_points.length() < 2) return 0.0;                                                                    \
    if (from > to) std::swap(from, to);                                                                       \
    AcGeInterval iv;                                                                                          \
    getInterval(iv);                                                                                          \
    from = std::clamp(from, iv.lowerBound(), iv.upperBound());                                                \
    to = std::clamp(to, iv.lowerBound(), iv.upperBound());                                                    \
    double total = 0.0;                                                                                       \
    for (int i = 0; i + 1 < m_points.length(); ++i) {                                                         \
      const double a = knotOf(*this, i), b = knotOf(*this, i + 1);                                            \
      const double lo = std::max(a, from), hi = std::min(b, to);                                              \
      if (hi > lo && b > a) total += m_points[i].distanceTo(m_points[i + 1]) * (hi - lo) / (b - a);           \
    }                                                                                                         \
    return total;                                                                                             \
  }                                                                                                           \
  double Poly::paramAtLength(double datum, double len, bool forward, double) const {                          \
    const int n = m_points.length();                                                                          \
    if (n < 2 || !(len > 0.0)) return datum;                                                                  \
    AcGeInterval iv;                                                                                          \
    getInterval(iv);                                                                                          \
    double t = std::clamp(datum, iv.lowerBound(), iv.upperBound());                                           \
    double left = len;                                                                                        \
    while (left > 0.0) {                                                                                      \
      double s;                                                                                               \
      int i = piece(t, s);                                                                                    \
      if (!forward && s <= 0.0 && i > 0) {                                                                    \
        --i;                                                                                                  \
        s = 1.0;                                                                                              \
      }                                                                                                       \
      const double a = knotOf(*this, i), b = knotOf(*this, i + 1);                                            \
      const double segLen = m_points[i].distanceTo(m_points[i + 1]);                                          \
      const double room = segLen * (forward ? 1.0 - s : s);                                                   \
      if (left <= room && segLen > 0.0) {                                                                     \
        const double ds = left / segLen;                                                                      \
        return a + (forward ? s + ds : s - ds) * (b - a);                                                     \
      }                                                                                                       \
      left -= room;                                                                                           \
      if (forward) {                                                                                          \
        if (i + 2 >= n) return iv.upperBound();                                                               \
        t = b;                                                                                                \
      } else {                                                                                                \
        if (i == 0) return iv.lowerBound();                                                                   \
        t = a;                                                                                                \
      }                                                                                                       \
    }                                                                                                         \
    return t;                                                                                                 \
  }                                                                                                           \
  void Poly::getSamplePoints(double from, double to, double, PointArr& pts, AcGeDoubleArray& params) const {  \
    pts.removeAll();                                                                                          \
    params.removeAll();                                                                                       \
    const bool up = from <= to;                                                                               \
    pts.append(evalPoint(from));                                                                              \
    params.append(from);                                                                                      \
    for (int k = 0; k < m_points.length(); ++k) {                                                             \
      const int i = up ? k : m_points.length() - 1 - k;                                                       \
      const double t = knotOf(*this, i);                                                                      \
      if ((up && t > from && t < to) || (!up && t < from && t > to)) {                                        \
        pts.append(m_points[i]);                                                                              \
        params.append(t);                                                                                     \
      }                                                                                                       \
    }                                                                                                         \
    if (to != from) {                                                                                         \
      pts.append(evalPoint(to));                                                                              \
      params.append(to);                                                                                      \
    }                                                                                                         \
  }                                                                                                           \
  Poly& Poly::reverseParam() {                                                                                \
    m_points.reverse();                                                                                       \
    if (m_knots.length() == m_points.length()) m_knots.reverse();                                             \
    return *this;                                                                                             \
  }                                                                                                           \
  void Poly::getSplitCurves(double t, Curve*& piece1, Curve*& piece2) const {                                 \
    piece1 = piece2 = nullptr;                                                                                \
    AcGeInterval iv;                                                                                          \
    getInterval(iv);                                                                                          \
    if (m_points.length() < 2 || !(t > iv.lowerBound() && t < iv.upperBound())) return;                      \
    double s;                                                                                                 \
    const int i = piece(t, s);                                                                                \
    const Point m = evalPoint(t);                                                                             \
    PointArr a, b;                                                                                            \
    for (int k = 0; k <= i; ++k) a.append(m_points[k]);                                                       \
    if (s > 0.0) a.append(m);                                                                                 \
    b.append(s > 0.0 ? m : m_points[i]);                                                                      \
    for (int k = i + 1; k < m_points.length(); ++k) b.append(m_points[k]);                                    \
    piece1 = new Poly(a);                                                                                     \
    piece2 = new Poly(b);                                                                                     \
  }                                                                                                           \
  bool Poly::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {                            \
    for (int i = 0; i + 1 < m_points.length(); ++i) {                                                         \
      curves.append(static_cast<Curve*>(new Seg(m_points[i], m_points[i + 1])));                              \
      newCurve.append(1);                                                                                     \
    }                                                                                                         \
    return m_points.length() >= 2;                                                                            \
  }                                                                                                           \
  Box Poly::boundBlock() const {                                                                              \
    Box box;                                                                                                  \
    for (const auto& p : m_points) box.extend(p);                                                             \
    return box;                                                                                               \
  }                                                                                                           \
  bool Poly::isEqualTo(const Entity& other, const AcGeTol& tol) const {                                       \
    if (other.type() != type()) return false;                                                                 \
    const auto& o = static_cast<const Poly&>(other);                                                          \
    if (o.m_points.length() != m_points.length()) return false;                                              \
    for (int i = 0; i < m_points.length(); ++i)                                                               \
      if (!m_points[i].isEqualTo(o.m_points[i], tol)) return false;                                           \
    return true;                                                                                              \
  }                                                                                                           \
  Poly& Poly::transformBy(const Matrix& m) {                                                                  \
    for (auto& p : m_points) p.transformBy(m);                                                                \
    return *this;                                                                                             \
  }

VLT_POLYLINE_IMPL(AcGePolyline3d, AcGeCurve3d, AcGePoint3d, AcGeVector3d, AcGePoint3dArray, AcGeVector3dArray,
                  AcGeLineSeg3d, AcGeMatrix3d, AcGeEntity3d, AcGeBoundBlock3d)
VLT_POLYLINE_IMPL(AcGePolyline2d, AcGeCurve2d, AcGePoint2d, AcGeVector2d, AcGePoint2dArray, AcGeVector2dArray,
                  AcGeLineSeg2d, AcGeMatrix2d, AcGeEntity2d, AcGeBoundBlock2d)

bool AcGePolyline3d::isPlanar(AcGePlane& plane, const AcGeTol& tol) const {
  return vlt::ge::detail::planeOfPoints(m_points, plane, tol);
}
