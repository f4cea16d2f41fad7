#pragma once
// Whether a piece of a spline without weights lies within a distance of its
// chord, told from the control points alone. Inside one span the curve is a
// polynomial, and no point of it between the parameters a and b lies
// farther from the chord through the points at a and b than (b - a)^2 / 8
// times the largest length of its second derivative there; that derivative
// is a spline whose basis functions sum to one, so its length is at most the
// largest of the span's second-derivative control points. The tessellation
// asks before it evaluates the test points of a piece: a piece this bound
// keeps is one the test would keep, so the points drawn are the same.
#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "ge/point3d.h"
#include "nurbs_core.h"

namespace vlt::ge::nurbs {

class ChordBound {
 public:
  // n + 1 control points of degree p on the knots U (a valid curve); eps
  // the distance the pieces are kept within.
  ChordBound(int n, int p, const double* U, const AcGePoint3d* ctrl, double eps) : m_n(n), m_p(p), m_span(p), m_U(U) {
    double size = 0.0;
    for (int i = 0; i <= n; ++i)
      size = std::max({size, std::fabs(ctrl[i].x), std::fabs(ctrl[i].y), std::fabs(ctrl[i].z)});
    // The test measures points evaluated and subtracted with rounding; the
    // bound keeps clear of it by far more than that rounding (a few units in
    // the last place of the coordinates, times the degree squared for the
    // bound's own differences).
    if (!(size <= kLargest) || !(eps > 0.0) || p > kHighestDegree) return;
    m_limit = eps * (1.0 - 1e-6) - size * 1e-10;
    // (a limit this small would square below the doubles' range)
    if (!(m_limit > kSmallest)) return;
    m_bend.resize(static_cast<std::size_t>(n - p + 1), 0.0);
    if (p < 2) return;  // straight within each span
    if (p == 3) m_ends.reserve(static_cast<std::size_t>(2 * (n - p + 1)));
    for (int s = p; s <= n; ++s) {
      if (!(U[s + 1] > U[s])) {  // an empty span holds no piece
        if (p == 3) m_ends.insert(m_ends.end(), 2, AcGeVector3d());
        continue;
      }
      // The first derivative's control points i = s-p..s-1, then the
      // second's i = s-p..s-2; every denominator spans the span itself.
      boost::container::small_vector<AcGeVector3d, kHighestDegree> first;
      for (int i = s - p; i <= s - 1; ++i)
        first.push_back((ctrl[i + 1] - ctrl[i]) * (p / (U[i + p + 1] - U[i + 1])));
      double bend = 0.0;
      for (int i = s - p; i <= s - 2; ++i) {
        const AcGeVector3d second =
            (first[i + 1 - (s - p)] - first[i - (s - p)]) * ((p - 1) / (U[i + p + 1] - U[i + 2]));
        bend = std::max(bend, second.length());
        // A cubic's second derivative runs straight across the span from
        // the first of these to the second: its length is largest at an
        // end of the piece.
        if (p == 3) m_ends.push_back(second);
      }
      m_bend[s - p] = std::isfinite(bend) ? bend : kNever;
    }
  }

  // True when every point between a and b lies within the distance of the
  // chord, sure beyond rounding; false when that is not known.
  bool operator()(double a, double b) const {
    if (m_bend.empty() || !(a < b) || !(a >= m_U[m_p]) || !(b <= m_U[m_n + 1])) return false;
    // The pieces come in order: most lie in the span of the one before.
    int s = m_span;
    if (!(m_U[s] <= a && a < m_U[s + 1])) s = m_span = findSpan(m_n, m_p, a, m_U);
    if (!(b <= m_U[s + 1])) return false;
    const std::size_t k = static_cast<std::size_t>(s - m_p);
    const double reach = (b - a) * (b - a) * 0.125;
    if (m_ends.empty()) return reach * m_bend[k] < m_limit;
    if (!(m_bend[k] < kNever)) return false;
    // Squared lengths against the squared limit: no root taken.
    const double width = m_U[s + 1] - m_U[s];
    const auto at = [&](double t) {
      const double along = (t - m_U[s]) / width;
      return (m_ends[2 * k] * (1.0 - along) + m_ends[2 * k + 1] * along).lengthSqrd();
    };
    return reach * reach * std::max(at(a), at(b)) < m_limit * m_limit;
  }

 private:
  static constexpr double kLargest = 1e100;
  static constexpr double kSmallest = 1e-100;
  static constexpr int kHighestDegree = 16;
  static constexpr double kNever = 1e308;

  int m_n = 0, m_p = 1;
  mutable int m_span = 1;  // the span of the last piece asked about
  const double* m_U = nullptr;
  double m_limit = 0.0;
  // Per span s (index s - p): the bound of the second derivative's length;
  // of a cubic, also the second derivative at the span's two ends.
  boost::container::small_vector<double, 32> m_bend;
  std::vector<AcGeVector3d> m_ends;
};

}  // namespace vlt::ge::nurbs
