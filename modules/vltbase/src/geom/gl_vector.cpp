// Vector functions of the plane geometry library.
#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Supplies the three-component vector arithmetic, angles and plane normals that the other geometry
// functions build on. Results go to a caller's array, and functions that can fail return 0.
// gl_vec_abs sets the common floor: lengths, distances and normals derived from it treat anything
// under about 3.2e-8 as zero.
void gl_vec_add(double* out, const double* a, const double* b) {
  for (int i = 0; i < 3; ++i) out[i] = a[i] + b[i];
}

void gl_vec_sub(double* out, const double* a, const double* b) {
  for (int i = 0; i < 3; ++i) out[i] = a[i] - b[i];
}

void gl_vec_scal(double* out, double s, const double* v) {
  for (int i = 0; i < 3; ++i) out[i] = s * v[i];
}

int gl_vec_cross(double* out, const double* a, const double* b) {
  // Writing one component would spoil an operand still to be read, so sharing is refused and out
  // stays unchanged.
  if (out == a || out == b) return 0;
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
  return 1;
}

double gl_vec_abs(const double* v) {
  const double d = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  // A sum of squares can fail this test just by being NaN.
  VLT_ASSERT(d >= 0.0);
  return d > 1e-15 ? std::sqrt(d) : 0.0;
}

int gl_vec_unit(double* out, const double* v) {
  const double len = gl_vec_abs(v);
  if (len <= 1e-13) return 0;
  // All quotients are taken before the first write, so a vector can be normalised in place, as
  // gl_arbaxis does.
  const double x = v[0] / len, y = v[1] / len, z = v[2] / len;
  out[0] = x;
  out[1] = y;
  out[2] = z;
  return 1;
}

int gl_vec_eqv(const double* a, const double* b) {
  const double la = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
  const double lb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
  const double s = std::max(la, lb);
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  const double e = dx * dx + dy * dy + dz * dz;
  // Squared distance relative to the longer vector, so the limit is about 1e-13 of its length; for
  // two tiny vectors it is absolute.
  return (s >= 1e-26 ? e / s : e) < 1e-26 ? 1 : 0;
}

int gl_vec_ang(double* angle, const double* a, const double* b, const double* ref) {
  const double x = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (gl_vec_abs(a) * gl_vec_abs(b));
  double w;
  // Rounding can push the cosine just past 1 or -1, where acos has no value.
  if (EQUAL(x, 1.0, GL_EPS))
    w = 0.0;
  else if (EQUAL(x, -1.0, GL_EPS))
    w = std::numbers::pi;
  else
    w = std::acos(x);
  *angle = w;
  // Parallel vectors have no normal to take a sign from.
  if (EQUAL(w, std::numbers::pi, GL_EPS) || EQUAL(w, 0.0, GL_EPS)) return 1;
  double n[3];
  gl_vec_cross(n, a, b);
  const double s = ref[0] * n[0] + ref[1] * n[1] + ref[2] * n[2];
  // ref lies in the plane of a and b and cannot decide the sign; the unsigned angle is already
  // stored.
  if (s == 0.0) return 0;
  // With a = (1,0,0), b = (0,-1,0) and ref = (0,0,1), s = -1 and the angle becomes -pi/2.
  if (s < 0.0) *angle = -w;
  return 1;
}

double gl_dpp(const double* a, const double* b) {
  double d[3];
  gl_vec_sub(d, a, b);
  return gl_vec_abs(d);
}

int gl_pln_vec(double* out, const double* a, const double* b) {
  if (out == a || out == b) return 0;
  double n[3];
  gl_vec_cross(n, a, b);
  return gl_vec_unit(out, n);
}

int gl_pln_pts(double* out, const double* p0, const double* p1, const double* p2) {
  double a[3], b[3];
  gl_vec_sub(a, p1, p0);
  gl_vec_sub(b, p2, p0);
  return gl_pln_vec(out, a, b);
}

double gl_fixang(double a) {
  constexpr double kTwoPi = 6.283185307179586;
  // Non-negative angles land in [0, 2 pi), negative ones in (0, 2 pi]: -pi/2 gives 3 pi/2.
  if (a >= 0.0) return a - std::floor(a / kTwoPi) * kTwoPi;
  return a - std::ceil(a / kTwoPi - 1.0) * kTwoPi;
}
