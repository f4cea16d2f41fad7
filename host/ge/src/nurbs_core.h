#pragma once
// B-spline and NURBS kernels on plain arrays: knot span search, basis
// functions and their derivatives, de Boor evaluation in homogeneous
// coordinates, and a dense linear solver for interpolation.
#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

namespace vlt::ge::nurbs {

// The span index s with U[s] <= u < U[s+1] inside [U[p], U[n+1]] (n + 1
// control points); u at the end belongs to the last non-empty span.
inline int findSpan(int n, int p, double u, const double* U) {
  if (u >= U[n + 1]) {
    int s = n;
    while (s > p && U[s] >= U[n + 1]) --s;
    return s;
  }
  if (u <= U[p]) {
    int s = p;
    while (s < n && U[s + 1] <= U[p]) ++s;
    return s;
  }
  int lo = p, hi = n + 1;
  int mid = (lo + hi) / 2;
  while (u < U[mid] || u >= U[mid + 1]) {
    if (u < U[mid]) hi = mid; else lo = mid;
    mid = (lo + hi) / 2;
  }
  return mid;
}

// Rows of basis-function values: row k holds the k-th derivatives. Tables
// of the usual degrees sit in the object itself, so evaluating allocates
// nothing.
class BasisDers {
 public:
  void reset(int rows, int width) {
    m_width = width;
    m_values.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(width), 0.0);
  }
  double* operator[](int k) { return m_values.data() + static_cast<std::size_t>(k) * m_width; }
  const double* operator[](int k) const { return m_values.data() + static_cast<std::size_t>(k) * m_width; }

 private:
  boost::container::small_vector<double, 64> m_values;
  std::size_t m_width = 0;
};

// ders[k][j]: k-th derivative of the basis function N_{span-p+j,p} at u,
// k = 0..nd.
inline void dersBasisFuns(int span, double u, int p, int nd, const double* U, BasisDers& ders) {
  BasisDers ndu, a;
  ndu.reset(p + 1, p + 1);
  a.reset(2, p + 1);
  boost::container::small_vector<double, 8> left(static_cast<std::size_t>(p + 1), 0.0);
  boost::container::small_vector<double, 8> right(static_cast<std::size_t>(p + 1), 0.0);
  ndu[0][0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = u - U[span + 1 - j];
    right[j] = U[span + j] - u;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      ndu[j][r] = right[r + 1] + left[j - r];
      const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
      ndu[r][j] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    ndu[j][j] = saved;
  }
  ders.reset(nd + 1, p + 1);
  for (int j = 0; j <= p; ++j) ders[0][j] = ndu[j][p];
  for (int r = 0; r <= p; ++r) {
    int s1 = 0, s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= nd; ++k) {
      double d = 0.0;
      const int rk = r - k, pk = p - k;
      if (r >= k) {
        a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
        d = a[s2][0] * ndu[rk][pk];
      }
      const int j1 = rk >= -1 ? 1 : -rk;
      const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
      for (int j = j1; j <= j2; ++j) {
        a[s2][j] = ndu[pk + 1][rk + j] != 0.0 ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j] : 0.0;
        d += a[s2][j] * ndu[rk + j][pk];
      }
      if (r <= pk) {
        a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
        d += a[s2][k] * ndu[r][pk];
      }
      ders[k][r] = d;
      std::swap(s1, s2);
    }
  }
  double factor = p;
  for (int k = 1; k <= nd; ++k) {
    for (int j = 0; j <= p; ++j) ders[k][j] *= factor;
    factor *= (p - k);
  }
}

// De Boor's triangle in place over the degree + 1 points of the span in d,
// each of K values (or dim, when K is 0); the point at u ends in the last.
template <int K = 0>
inline const double* deBoorTriangle(double* d, int p, const double* U, int span, double u, int dim = K) {
  const int k = K > 0 ? K : dim;
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      const int i = span - p + j;
      const double den = U[i + p - r + 1] - U[i];
      const double alpha = den != 0.0 ? (u - U[i]) / den : 0.0;
      for (int c = 0; c < k; ++c) d[j * k + c] = (1.0 - alpha) * d[(j - 1) * k + c] + alpha * d[j * k + c];
    }
  return d + p * k;
}

// f(std::integral_constant<int, i>) for i = 0 .. N-1, in that order.
template <int N, class F>
inline void unrolled(F&& f) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    (f(std::integral_constant<int, I>{}), ...);
  }(std::make_integer_sequence<int, N>{});
}

// The same steps, in the same order, of a degree P known when compiling,
// each written out: the 2P knots the steps read (U[span-P+1] .. U[span+P])
// and the points are then held in registers, and no knot is read again
// after a point is written.
template <int K, int P>
inline void deBoorOfDegree(double (&q)[(P + 1) * K], const double* U, int span, double u) {
  double kn[2 * P];
  unrolled<2 * P>([&](auto i) { kn[i] = U[span - P + 1 + i]; });
  unrolled<P>([&](auto step) {
    constexpr int r = decltype(step)::value + 1;
    unrolled<P - r + 1>([&](auto back) {
      constexpr int j = P - decltype(back)::value;
      // U[i] and U[i + P - r + 1] of i = span - P + j.
      const double lo = kn[j - 1];
      const double den = kn[j + P - r] - lo;
      const double alpha = den != 0.0 ? (u - lo) / den : 0.0;
      unrolled<K>([&](auto c) { q[j * K + c] = (1.0 - alpha) * q[(j - 1) * K + c] + alpha * q[j * K + c]; });
    });
  });
}

// De Boor's algorithm on homogeneous points Pw (dim values each).
inline void deBoor(int p, const double* U, const std::vector<double>& Pw, int dim, int span, double u,
                   double* out) {
  std::vector<double> d(static_cast<std::size_t>((p + 1) * dim));
  for (int j = 0; j <= p; ++j)
    for (int c = 0; c < dim; ++c) d[j * dim + c] = Pw[(span - p + j) * dim + c];
  const double* last = deBoorTriangle(d.data(), p, U, span, u, dim);
  for (int c = 0; c < dim; ++c) out[c] = last[c];
}

// Solves A x = b (n x n, row-major, several right-hand sides of width m)
// by Gaussian elimination with partial pivoting; false when singular.
inline bool solve(std::vector<double> A, std::vector<double>& B, int n, int m) {
  for (int col = 0; col < n; ++col) {
    int piv = col;
    for (int r = col + 1; r < n; ++r)
      if (std::fabs(A[r * n + col]) > std::fabs(A[piv * n + col])) piv = r;
    if (!(std::fabs(A[piv * n + col]) > 1e-14)) return false;
    if (piv != col) {
      for (int c = 0; c < n; ++c) std::swap(A[piv * n + c], A[col * n + c]);
      for (int c = 0; c < m; ++c) std::swap(B[piv * m + c], B[col * m + c]);
    }
    for (int r = col + 1; r < n; ++r) {
      const double f = A[r * n + col] / A[col * n + col];
      if (f == 0.0) continue;
      for (int c = col; c < n; ++c) A[r * n + c] -= f * A[col * n + c];
      for (int c = 0; c < m; ++c) B[r * m + c] -= f * B[col * m + c];
    }
  }
  for (int r = n - 1; r >= 0; --r) {
    for (int c = 0; c < m; ++c) {
      double s = B[r * m + c];
      for (int k = r + 1; k < n; ++k) s -= A[r * n + k] * B[k * m + c];
      B[r * m + c] = s / A[r * n + r];
    }
  }
  return true;
}

inline double binomial(int n, int k) {
  double r = 1.0;
  for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
  return r;
}

}  // namespace vlt::ge::nurbs
