#pragma once
// Gauss-Jordan inversion with partial pivoting, shared by both matrix sizes.
#include <cmath>
#include <cstddef>
#include <utility>

namespace vlt::ge::detail {

// Inverts the n x n matrix a into inv. Fails (leaving inv undefined) when a
// pivot is at most tol times the largest absolute entry of a.
template <std::size_t N>
bool invertMatrix(const double (&a)[N][N], double (&inv)[N][N], double tol) {
  double m[N][N];
  double big = 0.0;
  for (std::size_t r = 0; r < N; ++r)
    for (std::size_t c = 0; c < N; ++c) {
      m[r][c] = a[r][c];
      inv[r][c] = r == c ? 1.0 : 0.0;
      big = std::fmax(big, std::fabs(a[r][c]));
    }
  if (!(big > 0.0) || !std::isfinite(big)) return false;
  const double limit = tol * big;
  for (std::size_t col = 0; col < N; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < N; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    if (!(std::fabs(m[pivot][col]) > limit)) return false;
    if (pivot != col)
      for (std::size_t c = 0; c < N; ++c) {
        std::swap(m[pivot][c], m[col][c]);
        std::swap(inv[pivot][c], inv[col][c]);
      }
    const double p = m[col][col];
    for (std::size_t c = 0; c < N; ++c) {
      m[col][c] /= p;
      inv[col][c] /= p;
    }
    for (std::size_t r = 0; r < N; ++r) {
      if (r == col) continue;
      const double f = m[r][col];
      if (f == 0.0) continue;
      for (std::size_t c = 0; c < N; ++c) {
        m[r][c] -= f * m[col][c];
        inv[r][c] -= f * inv[col][c];
      }
    }
  }
  return true;
}

}  // namespace vlt::ge::detail
