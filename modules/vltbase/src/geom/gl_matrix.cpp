// Matrix functions of the plane geometry library.
#include "vltbase/gl.h"

#include <cmath>
#include <cstring>

// Builds, combines, inverts and applies 4x4 transforms, and derives the axes of a plane from its
// normal. Matrices act on column vectors, so translation sits in the last column and the rightmost
// factor of a product acts first. The builders start from the identity and set just the entries
// that differ. The plane matrices come from gl_arbaxis, as rows in one direction and as columns in
// the other.
void gl_mat_ident(double m[4][4]) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

void gl_mat_trans(double m[4][4], double dx, double dy, double dz) {
  gl_mat_ident(m);
  m[0][3] = dx;
  m[1][3] = dy;
  m[2][3] = dz;
}

void gl_mat_rotx(double m[4][4], double a) {
  gl_mat_ident(m);
  m[1][1] = m[2][2] = std::cos(a);
  m[2][1] = std::sin(a);
  m[1][2] = -std::sin(a);
}

void gl_mat_roty(double m[4][4], double a) {
  gl_mat_ident(m);
  m[0][0] = m[2][2] = std::cos(a);
  m[0][2] = std::sin(a);
  m[2][0] = -std::sin(a);
}

void gl_mat_rotz(double m[4][4], double a) {
  gl_mat_ident(m);
  m[0][0] = m[1][1] = std::cos(a);
  m[1][0] = std::sin(a);
  m[0][1] = -std::sin(a);
}

void gl_mat_multi(double* out, const double* p, const double m[4][4], int vectorOnly) {
  // Read before anything is written, so out may be the same array as p.
  const double x = p[0], y = p[1], z = p[2];
  for (int r = 0; r < 3; ++r) {
    out[r] = m[r][0] * x + m[r][1] * y + m[r][2] * z;
    // Directions must not be shifted, so vectorOnly leaves the translation out.
    if (!vectorOnly) out[r] += m[r][3];
  }
}

namespace {

void multiply(double out[4][4], const double a[4][4], const double b[4][4]) {
  // The product is formed aside because gl_txf_rotpt passes m both as a factor and as the result.
  double t[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += a[r][k] * b[k][c];
      t[r][c] = s;
    }
  std::memcpy(out, t, sizeof t);
}

}  // namespace

void gl_txf_rotpt(double m[4][4], const double* p, double a) {
  double to[4][4], rot[4][4], back[4][4];
  gl_mat_trans(to, p[0], p[1], p[2]);
  gl_mat_rotz(rot, a);
  gl_mat_trans(back, -p[0], -p[1], -p[2]);
  // Moves p to the origin, turns, and moves back, so p stays fixed. With p = (1,0,0) and a quarter
  // turn, (2,0,0) goes to (1,0,0), then (0,1,0), then (1,1,0).
  multiply(m, to, rot);
  multiply(m, m, back);
}

int gl_mat_inv(double out[4][4], double m[4][4]) {
  constexpr int N = 4;
  double scale[N];
  for (int i = 0; i < N; ++i) {
    double big = 0.0;
    for (int j = 0; j < N; ++j) big = std::fmax(big, std::fabs(m[i][j]));
    // A row of zeros is the one case reported as 0, and m is still untouched at this point.
    if (big == 0.0) return 0;
    scale[i] = 1.0 / big;
  }
  double saved[4][4];
  // m is decomposed in place and restored at the end, so it must be writable, and out must be a
  // different matrix.
  std::memcpy(saved, m, sizeof saved);

  // Crout's decomposition with implicit partial pivoting, in place.
  int order[N];
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i < j; ++i) {
      double sum = m[i][j];
      for (int k = 0; k < i; ++k) sum -= m[i][k] * m[k][j];
      m[i][j] = sum;
    }
    double big = 0.0;
    int pivot = j;
    for (int i = j; i < N; ++i) {
      double sum = m[i][j];
      for (int k = 0; k < j; ++k) sum -= m[i][k] * m[k][j];
      m[i][j] = sum;
      // Candidates are weighed by the largest entry of their row, so a row with large numbers
      // throughout does not win the pivot for that alone.
      const double weighted = scale[i] * std::fabs(sum);
      if (weighted >= big) {
        big = weighted;
        pivot = i;
      }
    }
    if (pivot != j) {
      for (int k = 0; k < N; ++k) {
        const double t = m[pivot][k];
        m[pivot][k] = m[j][k];
        m[j][k] = t;
      }
      // Row j is finished, so its scale is needed just for the row that was swapped down.
      scale[pivot] = scale[j];
    }
    order[j] = pivot;
    if (m[j][j] == 0.0) m[j][j] = 1e-20;
    if (j != N - 1) {
      const double d = 1.0 / m[j][j];
      for (int i = j + 1; i < N; ++i) m[i][j] *= d;
    }
  }

  // One column of the inverse per unit vector.
  for (int col = 0; col < N; ++col) {
    double b[N] = {0.0, 0.0, 0.0, 0.0};
    b[col] = 1.0;
    int first = -1;
    for (int i = 0; i < N; ++i) {
      // Replays the recorded row swaps on b while substituting forward.
      const int ip = order[i];
      double sum = b[ip];
      b[ip] = b[i];
      // first marks the first nonzero entry of b, and the products before it are skipped.
      if (first >= 0)
        for (int k = first; k < i; ++k) sum -= m[i][k] * b[k];
      else if (sum != 0.0)
        first = i;
      b[i] = sum;
    }
    // Back substitution runs upward because each unknown needs those below it.
    for (int i = N - 1; i >= 0; --i) {
      double sum = b[i];
      for (int k = i + 1; k < N; ++k) sum -= m[i][k] * b[k];
      b[i] = sum / m[i][i];
    }
    for (int i = 0; i < N; ++i) out[i][col] = b[i];
  }
  std::memcpy(m, saved, sizeof saved);
  return 1;
}

int gl_arbaxis(double* x, const double* n) {
  // n is still read after x has been written, so the two must not share storage.
  if (x == n) return 0;
  constexpr double kLimit = 1.0 / 64.0;
  // Near the z axis the cross product with z would almost vanish, so y is used instead: n =
  // (0,0,1) gives (1,0,0).
  if (std::fabs(n[0]) < kLimit && std::fabs(n[1]) < kLimit) {
    x[0] = n[2];  // (0, 1, 0) x n
    x[1] = 0.0;
    x[2] = -n[0];
  } else {
    x[0] = -n[1];  // (0, 0, 1) x n
    x[1] = n[0];
    x[2] = 0.0;
  }
  return gl_vec_unit(x, x);
}

namespace {

int arbitraryAxes(double m[4][4], const double* n, bool asRows) {
  gl_mat_ident(m);
  if (n[0] == 0.0 && n[1] == 0.0) return 1;
  double x[3], y[3], ny[3];
  if (!gl_arbaxis(x, n)) return 0;
  gl_vec_cross(ny, n, x);
  if (!gl_vec_unit(y, ny)) return 0;
  // n goes in unscaled and must have unit length; the row form and the column form are then
  // inverse to each other.
  const double* axes[3] = {x, y, n};
  for (int a = 0; a < 3; ++a)
    for (int k = 0; k < 3; ++k) {
      if (asRows)
        m[a][k] = axes[a][k];
      else
        m[k][a] = axes[a][k];
    }
  return 1;
}

}  // namespace

int gl_wc2ac(double m[4][4], const double* n) { return arbitraryAxes(m, n, true); }

int gl_ac2wc(double m[4][4], const double* n) { return arbitraryAxes(m, n, false); }
