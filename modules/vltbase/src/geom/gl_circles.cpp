// Circles and conics of the plane geometry library.
#include "db/dbunits.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>

// Turns bulge arcs into circles and intersects lines, circles and conics in the xy plane. Each
// intersection is brought to one quadratic: the line a x + b y + c = 0 is solved for one
// coordinate and put into the curve, solveQuadratic finds the roots, and writePoints gets the
// other coordinate back from the line. Two circles are first reduced to a line and a circle. The
// lines must already carry the coefficients that gl_line_coef sets; gl_line does not fill them.
int gl_bul2cir(circ* c, const double* p1, const double* p2, double bulge, const double* normal) {
  // Coincident ends have no chord to build on, so the circle shrinks to the point; the angle below
  // still comes from the bulge.
  if (EQUAL(p1[0], p2[0], GL_EPS) && EQUAL(p1[1], p2[1], GL_EPS) && EQUAL(p1[2], p2[2], GL_EPS)) {
    for (int i = 0; i < 3; ++i) c->c_centre[i] = p1[i];
    c->c_radius = 0.0;
  } else {
    double a[3], b[3];
    if (!acdbUcs2Ecs(p1, a, normal, false)) std::copy(p1, p1 + 3, a);
    if (!acdbUcs2Ecs(p2, b, normal, false)) std::copy(p2, p2 + 3, b);
    // e is the signed distance of the centre from the chord's midpoint, in chord lengths. For
    // (0,0) to (2,0) with bulge 0.5, e = 0.375, which gives centre (1, 0.75) and radius 1.25.
    const double e = -(bulge - 1.0 / bulge) / 4.0;
    const double centre[3] = {e * (a[1] - b[1]) + (a[0] + b[0]) / 2.0,
                              e * (b[0] - a[0]) + (a[1] + b[1]) / 2.0, (a[2] + b[2]) / 2.0};
    if (!acdbEcs2Ucs(centre, c->c_centre, normal, false)) std::copy(centre, centre + 3, c->c_centre);
    const double r = gl_dpp(p1, c->c_centre);
    // The radius carries the sign of the bulge. circleTerms squares it, so the intersections do
    // not depend on that sign.
    c->c_radius = bulge < 0.0 ? -r : r;
  }
  c->c_angle = std::fabs(4.0 * std::atan(bulge));
  for (int i = 0; i < 3; ++i) {
    c->c_start[i] = p1[i];
    c->c_end[i] = p2[i];
  }
  return 1;
}

namespace {

// Solves u s^2 + v s + w = 0; a touching line (a discriminant that is zero
// within the rounding of its terms, exactly zero included) gives one root.
int solveQuadratic(double u, double v, double w, double roots[2]) {
  const double disc = v * v - 4.0 * u * w;
  if (std::fabs(disc) <= 1e-13 * std::max(std::fabs(v * v), std::fabs(4.0 * u * w))) {
    roots[0] = -v / (2.0 * u);
    return 1;
  }
  if (disc < 0.0) return 0;
  const double root = std::sqrt(disc);
  // With positive u the smaller root comes first: u = 1, v = 0, w = -4 gives -2, then 2.
  roots[0] = -(root + v) / (2.0 * u);
  roots[1] = roots[0] + root / u;
  return 2;
}

// The circle as x^2 + y^2 + d x + e y + f = 0, the form in which a line can be put in and two
// circles subtracted.
void circleTerms(const circ* c, double& d, double& e, double& f) {
  d = -2.0 * c->c_centre[0];
  e = -2.0 * c->c_centre[1];
  f = d * d / 4.0 + e * e / 4.0 - c->c_radius * c->c_radius;
}

// Writes the points of the solved coordinates; the other coordinate comes
// from the line.
void writePoints(double* out, int count, const double roots[2], bool solvedForY, double a, double b, double c) {
  for (int i = 0; i < count; ++i) {
    double* p = out + 3 * i;
    if (solvedForY) {
      p[1] = roots[i];
      p[0] = -(c + b * roots[i]) / a;
    } else {
      p[0] = roots[i];
      p[1] = -(c + a * roots[i]) / b;
    }
    p[2] = 0.0;
  }
}

}  // namespace

int gl_intlc_pln(double* out, const linfo* l, const circ* c) {
  // Room for two points is cleared first, so entries beyond the returned count read as zero.
  std::fill(out, out + 6, 0.0);
  double d, e, f;
  circleTerms(c, d, e, f);
  const double a = l->l_a, b = l->l_b, k = l->l_c;
  double u, v, w;
  const bool forY = std::fabs(b) < std::fabs(a);
  // Dividing by the larger coefficient keeps the quotients small and lets vertical and horizontal
  // lines through without a special case.
  if (forY) {
    u = b * b / (a * a) + 1.0;
    v = e + 2.0 * b * k / (a * a) - b * d / a;
    w = k * k / (a * a) - k * d / a + f;
  } else {
    if (b * b < 1e-9) return 0;  // a line without direction meets nothing
    u = a * a / (b * b) + 1.0;
    v = d + 2.0 * a * k / (b * b) - a * e / b;
    w = k * k / (b * b) - k * e / b + f;
  }
  double roots[2];
  const int n = solveQuadratic(u, v, w, roots);
  writePoints(out, n, roots, forY, a, b, k);
  return n;
}

int gl_intcc_pln(double* out, const circ* c1, const circ* c2) {
  double d1, e1, f1, d2, e2, f2;
  circleTerms(c1, d1, e1, f1);
  circleTerms(c2, d2, e2, f2);
  // Concentric circles have no radical line; -1 sets them apart from 0, no common point, and out
  // is left untouched.
  if (std::fabs(d1 - d2) <= GL_EPS && std::fabs(e1 - e2) <= GL_EPS) return -1;
  // Subtracting the two equations cancels the squares and leaves the line through the common
  // points. Radius 2 about (0,0) and about (2,0) gives 4x - 4 = 0, so x = 1.
  linfo radical{};
  radical.l_a = d1 - d2;
  radical.l_b = e1 - e2;
  radical.l_c = f1 - f2;
  return gl_intlc_pln(out, &radical, c1);
}

int gl_int_lco(double* out, linfo* l, conic* k) {
  std::fill(out, out + 6, 0.0);
  const double a = l->l_a, b = l->l_b, c = l->l_c;
  if (a == 0.0 && b == 0.0) return 0;  // no line
  double u, v, w;
  const bool forY = std::fabs(b) < std::fabs(a);
  if (!forY) {
    u = k->k_a + k->k_c * a * a / (b * b) - k->k_b * a / b;
    v = k->k_d + 2.0 * k->k_c * a * c / (b * b) - (k->k_b * c + a * k->k_e) / b;
    w = k->k_f + k->k_c * c * c / (b * b) - k->k_e * c / b;
  } else {
    u = k->k_c + k->k_a * b * b / (a * a) - k->k_b * b / a;
    v = k->k_e + 2.0 * k->k_a * b * c / (a * a) - (k->k_b * c + b * k->k_d) / a;
    w = k->k_f + k->k_a * c * c / (a * a) - k->k_d * c / a;
  }
  double roots[2];
  const int n = solveQuadratic(u, v, w, roots);
  writePoints(out, n, roots, forY, a, b, c);
  return n;
}

int gl_cir2eli(conic* k, double m[4][4], circ* c) {
  // Column 2 is left out because z is eliminated: it is chosen so that row 2 of m yields 0, which
  // needs a nonzero m[2][2]. What remains is x'^2 + y'^2 = r^2 written in x and y, for a circle
  // about the origin; c's centre is not read.
  const int cols[3] = {0, 1, 3};
  double al[3], be[3];
  for (int j = 0; j < 3; ++j) {
    al[j] = m[0][cols[j]] - m[0][2] * m[2][cols[j]] / m[2][2];
    be[j] = m[1][cols[j]] - m[1][2] * m[2][cols[j]] / m[2][2];
  }
  const double r = c->c_radius;
  k->k_a = al[0] * al[0] + be[0] * be[0];
  k->k_b = 2.0 * (al[0] * al[1] + be[0] * be[1]);
  k->k_c = al[1] * al[1] + be[1] * be[1];
  k->k_d = 2.0 * (al[0] * al[2] + be[0] * be[2]);
  k->k_e = 2.0 * (al[1] * al[2] + be[1] * be[2]);
  k->k_f = al[2] * al[2] + be[2] * be[2] - r * r;
  return 1;
}
