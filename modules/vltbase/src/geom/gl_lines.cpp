// Lines, points and planes of the plane geometry library.
#include "db/dbunits.h"
#include "ge/line3d.h"
#include "vltbase/gl.h"

#include <cmath>

// Builds line records and answers incidence questions about them: where two lines cross, whether a
// point lies on a segment, and where a point falls on a line or plane. A record holds two
// independent descriptions, the end points with direction filled here and the plane coefficients
// filled by gl_line_coef, and each query reads just one of them. The projections move into a frame
// lying in the plane concerned, work there in two dimensions and transform back. A direction of
// zeros marks a line without length.
int gl_line(linfo* l, const double* p, const double* q) {
  double d[3];
  gl_vec_sub(d, q, p);
  const double len = gl_vec_abs(d);
  for (int i = 0; i < 3; ++i) {
    l->l_start[i] = p[i];
    l->l_end[i] = q[i];
    l->l_dir[i] = len != 0.0 ? d[i] / len : 0.0;
  }
  return 1;
}

int gl_line_coef(linfo* l, double* p, double* q) {
  double a = q[1] - p[1];
  double b = p[0] - q[0];
  // Tiny differences are snapped to zero so that nearly axis-parallel lines become exactly so. l_c
  // is computed afterwards from the snapped values, which keeps the line through p: (0,1) to (2,1)
  // gives 0, -2, 2, that is y = 1.
  if (std::fabs(a) <= GL_EPS) a = 0.0;
  if (std::fabs(b) <= GL_EPS) b = 0.0;
  if (a == 0.0 && b == 0.0) return 0;
  l->l_a = a;
  l->l_b = b;
  l->l_c = -(a * p[0] + b * p[1]);
  return 1;
}

int gl_intll_coef(double* out, linfo* l1, linfo* l2) {
  // Cramer's rule. The coefficients are not normalised, so det grows with the lengths of both
  // lines as well as with the angle between them. On 0 out is not written.
  const double det = l2->l_b * l1->l_a - l1->l_b * l2->l_a;
  if (std::fabs(det) <= 1e-13) return 0;
  out[0] = (l1->l_b * l2->l_c - l2->l_b * l1->l_c) / det;
  out[1] = (l1->l_c * l2->l_a - l2->l_c * l1->l_a) / det;
  out[2] = 0.0;
  return 1;
}

int gl_ptseg(const linfo* l, const double* p) {
  constexpr double kEps = 1.1102230246251565e-09;
  const AcGePoint3d start(l->l_start[0], l->l_start[1], l->l_start[2]);
  const AcGePoint3d end(l->l_end[0], l->l_end[1], l->l_end[2]);
  const AcGePoint3d foot = AcGeLine3d(start, end).closestPointTo(AcGePoint3d(p[0], p[1], p[2]));
  const bool onLine = EQUAL(p[0], foot.x, kEps) && EQUAL(p[1], foot.y, kEps) && EQUAL(p[2], foot.z, kEps);
  const double d1 = gl_dpp(p, l->l_start);
  const double d2 = gl_dpp(p, l->l_end);
  const double len = gl_dpp(l->l_start, l->l_end);
  // Must come before the division by len.
  if (len == 0.0) return onLine ? 1 : 0;
  // Between the ends the two distances add up to the length. On a segment from 0 to 10, the point
  // 12 gives (12 + 2) / 10 = 1.4 and is rejected.
  return onLine && EQUAL(1.0, (d1 + d2) / len, kEps) ? 1 : 0;
}

namespace {

// The matrix from the plane of normal n through origin to world, and its
// inverse.
bool planeFrame(double m[4][4], double inv[4][4], const double* n, const double* origin) {
  if (!gl_ac2wc(m, n)) return false;
  m[0][3] = origin[0];
  m[1][3] = origin[1];
  m[2][3] = origin[2];
  return gl_mat_inv(inv, m) != 0;
}

}  // namespace

int gl_pt_pq2l3d(double* out, const double* p, const linfo* l) {
  double dir[3], rel[3], n[3];
  gl_vec_sub(dir, l->l_end, l->l_start);
  gl_vec_sub(rel, p, l->l_start);
  // No normal means that p lies on the line or that the line has no length.
  if (!gl_pln_vec(n, dir, rel)) {
    if (gl_vec_eqv(l->l_start, l->l_end)) {
      out[0] = l->l_start[0];
      out[1] = l->l_start[1];
      out[2] = p[2];
    } else {
      out[0] = p[0];
      out[1] = p[1];
      out[2] = p[2];
    }
    return 1;
  }
  double m[4][4], inv[4][4];
  if (!planeFrame(m, inv, n, l->l_start)) return 0;
  double s[3], e[3], q[3];
  gl_mat_multi(s, l->l_start, inv, 0);
  gl_mat_multi(e, l->l_end, inv, 0);
  gl_mat_multi(q, p, inv, 0);
  const double dx = e[0] - s[0], dy = e[1] - s[1];
  // In this frame the line and p both have z = 0. t is not clamped, so the foot may lie beyond the
  // ends: for (0,0,0) to (4,0,0) and p = (1,3,0), t = 4 / 16 = 0.25 and the foot is (1,0,0).
  const double t = ((q[0] - s[0]) * dx + (q[1] - s[1]) * dy) / (dx * dx + dy * dy);
  const double foot[3] = {s[0] + t * dx, s[1] + t * dy, 0.0};
  gl_mat_multi(out, foot, m, 0);
  return 1;
}

int gl_pt_pq2pln(double* out, const double* p, const double* a, const double* b, const double* c) {
  double u[3], v[3], n[3];
  gl_vec_sub(u, b, a);
  gl_vec_sub(v, c, a);
  // Collinear points span no plane.
  if (!gl_pln_vec(n, u, v)) return 0;
  double m[4][4], inv[4][4];
  if (!planeFrame(m, inv, n, a)) return 0;
  double q[3];
  gl_mat_multi(q, p, inv, 0);
  // Dropping the height above the plane is the projection itself.
  q[2] = 0.0;
  gl_mat_multi(out, q, m, 0);
  return 1;
}
