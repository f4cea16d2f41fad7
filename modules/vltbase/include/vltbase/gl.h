#pragma once
// The plane geometry library: plain functions on 3D points and vectors held
// in arrays of three doubles, 4 by 4 matrices m[row][column] for column
// vectors (translation in the last column), lines, circles and conics.
// Results are 1 for success and 0 for failure unless a function says
// otherwise; intersections are written as two points (six doubles, z = 0).
#include <cmath>

// The usual tolerance of lengths, coordinates and angles: one million times
// the double-precision machine epsilon.
inline constexpr double GL_EPS = 2.220446049250313e-10;

// Near-equality: |a - b| <= eps, or, when both are non-zero,
// |a - b| <= |a| * eps * 0.01.
inline bool EQUAL(double a, double b, double eps) {
  const double d = std::fabs(a - b);
  if (d <= eps) return true;
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * eps * 0.01;
}

// A line: start, end, unit direction from start to end, and the
// coefficients a, b, c of a*x + b*y + c = 0 in the xy plane.
struct linfo {
  double l_start[3];
  double l_end[3];
  double l_dir[3];
  double l_a;
  double l_b;
  double l_c;
};

// A circle or arc: centre, signed radius, start point, end point and the
// included angle (radians, not negative).
struct circ {
  double c_centre[3];
  double c_radius;
  double c_start[3];
  double c_end[3];
  double c_angle;
};

// A conic in the xy plane: A x^2 + B x y + C y^2 + D x + E y + F = 0.
struct conic {
  double k_a;
  double k_b;
  double k_c;
  double k_d;
  double k_e;
  double k_f;
};

using gl_matrix = double[4][4];

// Vectors.
void gl_vec_add(double* out, const double* a, const double* b);
void gl_vec_sub(double* out, const double* a, const double* b);
void gl_vec_scal(double* out, double s, const double* v);
// 0 without writing when out is a or b.
int gl_vec_cross(double* out, const double* a, const double* b);
// The length; 0 for vectors shorter than about 3.2e-8.
double gl_vec_abs(const double* v);
// 0 without writing when the length is 1e-13 or less; out may be v.
int gl_vec_unit(double* out, const double* v);
// 1 when a and b coincide relatively.
int gl_vec_eqv(const double* a, const double* b);
// The angle from a to b, signed by ref (negative when ref . (a x b) < 0);
// 0 when the sign cannot be decided (the angle then stays unsigned).
int gl_vec_ang(double* angle, const double* a, const double* b, const double* ref);
double gl_dpp(const double* a, const double* b);
int gl_pln_vec(double* out, const double* a, const double* b);
int gl_pln_pts(double* out, const double* p0, const double* p1, const double* p2);
// Into [0, 2 pi]; a negative whole multiple of 2 pi gives 2 pi.
double gl_fixang(double a);

// Matrices.
void gl_mat_ident(double m[4][4]);
void gl_mat_trans(double m[4][4], double dx, double dy, double dz);
void gl_mat_rotx(double m[4][4], double a);
void gl_mat_roty(double m[4][4], double a);
void gl_mat_rotz(double m[4][4], double a);
// out = M p (plus the translation unless vectorOnly); out may be p.
void gl_mat_multi(double* out, const double* p, const double m[4][4], int vectorOnly);
// Rotation by a about the axis parallel to z through p.
void gl_txf_rotpt(double m[4][4], const double* p, double a);
// 0 for a singular matrix (a row of zeros); m is given back unchanged.
int gl_mat_inv(double out[4][4], double m[4][4]);
// The arbitrary x axis of a normal.
int gl_arbaxis(double* x, const double* n);
int gl_wc2ac(double m[4][4], const double* n);
int gl_ac2wc(double m[4][4], const double* n);

// Lines, points and planes.
int gl_line(linfo* l, const double* p, const double* q);
int gl_line_coef(linfo* l, double* p, double* q);
int gl_intll_coef(double* out, linfo* l1, linfo* l2);
int gl_ptseg(const linfo* l, const double* p);
int gl_pt_pq2l3d(double* out, const double* p, const linfo* l);
int gl_pt_pq2pln(double* out, const double* p, const double* a, const double* b, const double* c);

// Circles and conics.
int gl_bul2cir(circ* c, const double* p1, const double* p2, double bulge, const double* normal);
// 0, 1 or 2 intersections; a line without direction has none.
int gl_intlc_pln(double* out, const linfo* l, const circ* c);
// 0, 1, 2, or -1 for concentric circles.
int gl_intcc_pln(double* out, const circ* c1, const circ* c2);
int gl_int_lco(double* out, linfo* l, conic* k);
int gl_cir2eli(conic* k, double m[4][4], circ* c);
