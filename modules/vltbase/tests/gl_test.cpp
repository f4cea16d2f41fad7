// The plane geometry library and the element records.
#include "vlt_assert/recorder.h"
#include "vltbase/elem.h"
#include "vltbase/gl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Reads three consecutive doubles, so a second point in a flat result array can be checked by
// passing out + 3.
void expectPoint(const double* p, double x, double y, double z, double eps = 1e-9) {
  EXPECT_NEAR(p[0], x, eps);
  EXPECT_NEAR(p[1], y, eps);
  EXPECT_NEAR(p[2], z, eps);
}

TEST(GlTest, EqualIsAbsoluteOrRelative) {
  EXPECT_TRUE(EQUAL(1.0, 1.0 + 1e-10, GL_EPS));
  // Next to zero only the absolute tolerance counts, since the relative one shrinks with the
  // values. The difference of 1e-9 is above it, the 1e-10 in the line before is below.
  EXPECT_FALSE(EQUAL(0.0, 1e-9, GL_EPS));
  EXPECT_TRUE(EQUAL(1e6, 1e6 + 1e-6, GL_EPS));  // relative: 1e6 * eps * 0.01 = 2.2e-6
  EXPECT_FALSE(EQUAL(1e6, 1e6 + 1e-5, GL_EPS));
}

TEST(GlTest, VectorLengthsAndUnits) {
  const double tiny[3] = {1e-8, 0, 0}, small[3] = {1e-7, 0, 0};
  // A length of 1e-8 is returned as exactly 0, while 1e-7 keeps its value. Callers can therefore
  // compare the result with 0 to find vectors too short to use.
  EXPECT_EQ(gl_vec_abs(tiny), 0.0);
  EXPECT_NEAR(gl_vec_abs(small), 1e-7, 1e-20);
  double out[3] = {7, 7, 7};
  const double z[3] = {0, 0, 1e-14};
  // On failure the output is left as it was, so the return value must be checked before out is
  // used.
  EXPECT_EQ(gl_vec_unit(out, z), 0);
  expectPoint(out, 7, 7, 7);
  double v[3] = {3, 0, 4};
  // Input and output may be the same array here: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8)
  // in place.
  EXPECT_EQ(gl_vec_unit(v, v), 1);
  expectPoint(v, 0.6, 0, 0.8);
  double a[3] = {1, 0, 0};
  const double b[3] = {0, 1, 0};
  // The vectors are not parallel, so the 0 comes from using an input as the output. The call after
  // it still gets the right product, which shows that a was not changed.
  EXPECT_EQ(gl_vec_cross(a, a, b), 0);
  double c[3];
  EXPECT_EQ(gl_vec_cross(c, a, b), 1);
  expectPoint(c, 0, 0, 1);
}

TEST(GlTest, VectorAssertsOnNaN) {
  vlt::smartassert::testing::AssertRecorder asserts;
  // Comparisons with NaN are false, so a NaN length fails the check for not being negative.
  const double bad[3] = {std::nan(""), 0, 0};
  gl_vec_abs(bad);
  EXPECT_EQ(asserts.count("d >= 0.0"), 1u);
}

TEST(GlTest, Equivalence) {
  const double a[3] = {1, 2, 3}, b[3] = {1, 2, 3 + 1e-14}, c[3] = {1, 2, 3.001};
  EXPECT_EQ(gl_vec_eqv(a, b), 1);
  EXPECT_EQ(gl_vec_eqv(a, c), 0);
}

TEST(GlTest, FixAng) {
  EXPECT_NEAR(gl_fixang(7), 7 - 2 * kPi, 1e-12);
  EXPECT_NEAR(gl_fixang(-1), 2 * kPi - 1, 1e-12);
  // Both ends of the range can occur: -2 pi comes back as 2 pi, and 2 pi comes back as 0. Code
  // that compares fixed angles must treat the two as one direction.
  EXPECT_NEAR(gl_fixang(-2 * kPi), 2 * kPi, 1e-12);
  EXPECT_NEAR(gl_fixang(2 * kPi), 0, 1e-12);
}

TEST(GlTest, SignedVectorAngles) {
  const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, up[3] = {0, 0, 1}, down[3] = {0, 0, -1}, mx[3] = {-1, 0, 0};
  double angle = 0;
  // The fourth argument gives the side from which the turn is seen: x to y is positive when it
  // points along their cross product and negative when it points against it.
  EXPECT_EQ(gl_vec_ang(&angle, x, y, up), 1);
  EXPECT_NEAR(angle, kPi / 2, 1e-12);
  EXPECT_EQ(gl_vec_ang(&angle, x, y, down), 1);
  EXPECT_NEAR(angle, -kPi / 2, 1e-12);
  // The reference is at right angles to the cross product and cannot decide the sign. The call
  // returns 0 but still delivers the unsigned angle.
  EXPECT_EQ(gl_vec_ang(&angle, x, y, x), 0);
  EXPECT_NEAR(angle, kPi / 2, 1e-12);
  // Opposite vectors have no cross product, yet the half turn needs no sign, so this succeeds with
  // pi.
  EXPECT_EQ(gl_vec_ang(&angle, x, mx, x), 1);
  EXPECT_NEAR(angle, kPi, 1e-12);
}

TEST(GlTest, Matrices) {
  double m[4][4], inv[4][4];
  gl_mat_trans(m, 2, 3, 4);
  ASSERT_EQ(gl_mat_inv(inv, m), 1);
  double expected[4][4];
  gl_mat_trans(expected, -2, -3, -4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(inv[r][c], expected[r][c], 1e-12) << r << c;
  // The input comes back unchanged.
  gl_mat_trans(expected, 2, 3, 4);
  EXPECT_EQ(std::memcmp(m, expected, sizeof m), 0);

  double singular[4][4];
  gl_mat_ident(singular);
  // Clearing the third row of the rotation part makes the determinant zero.
  singular[2][0] = singular[2][1] = singular[2][2] = 0;
  double out[4][4];
  gl_mat_ident(out);
  double saved[4][4];
  std::memcpy(saved, singular, sizeof saved);
  EXPECT_EQ(gl_mat_inv(out, singular), 0);
  EXPECT_EQ(std::memcmp(singular, saved, sizeof saved), 0);
  // The identity put there beforehand survives, so a failed inversion does not leave a
  // half-finished result in out.
  EXPECT_EQ(out[2][2], 1.0);

  // A general matrix: M * M^-1 = I.
  double r[4][4], rx[4][4];
  gl_mat_rotz(r, 0.7);
  gl_mat_rotx(rx, -0.3);
  double g[4][4] = {};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) g[i][j] += r[i][k] * rx[k][j];
  // The offset and the scaled entry take the matrix away from a pure rotation, whose inverse would
  // simply be its transpose.
  g[0][3] = 5;
  g[1][1] *= 3;
  ASSERT_EQ(gl_mat_inv(inv, g), 1);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += g[i][k] * inv[k][j];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12);
    }
}

TEST(GlTest, RotationAboutPoint) {
  double m[4][4];
  const double p[3] = {1, 1, 0};
  // A quarter turn about (1, 1): the point (2, 1) lies at offset (1, 0), which turns into (0, 1)
  // and gives (1, 2). The z of 5 is kept.
  gl_txf_rotpt(m, p, kPi / 2);
  double q[3] = {2, 1, 5};
  gl_mat_multi(q, q, m, 0);
  expectPoint(q, 1, 2, 5);
  double v[3] = {1, 0, 0};
  // The last argument separates directions from points. With 1 the translation part is left out,
  // so (1, 0, 0) only turns.
  gl_mat_multi(v, v, m, 1);
  expectPoint(v, 0, 1, 0);
  double ry[4][4];
  gl_mat_roty(ry, kPi / 2);
  double w[3] = {0, 0, 1};
  gl_mat_multi(w, w, ry, 0);
  expectPoint(w, 1, 0, 0);
}

TEST(GlTest, ArbitraryAxisSystems) {
  double m[4][4];
  // A normal along negative Z gives exactly the identity.
  const double down[3] = {0, 0, -1};
  EXPECT_EQ(gl_wc2ac(m, down), 1);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(m[r][c], r == c ? 1.0 : 0.0);
  const double x[3] = {1, 0, 0};
  EXPECT_EQ(gl_wc2ac(m, x), 1);
  // The rows are the axes of the new system. For the normal X, the first axis is world Z cross
  // normal = (0, 1, 0), the second is normal cross first axis = (0, 0, 1), and the third is the
  // normal itself.
  expectPoint(m[0], 0, 1, 0);
  expectPoint(m[1], 0, 0, 1);
  expectPoint(m[2], 1, 0, 0);
  EXPECT_EQ(gl_ac2wc(m, x), 1);
  EXPECT_NEAR(m[1][0], 1, 1e-12);  // columns
  double axis[3];
  const double zero[3] = {0, 0, 0};
  // A normal of no length has no axis, and the return value says so.
  EXPECT_EQ(gl_arbaxis(axis, zero), 0);
  double n[3] = {0, 0, 1};
  // As with the cross product, the output must not be the input array.
  EXPECT_EQ(gl_arbaxis(n, n), 0);
}

TEST(GlTest, LineCoefficientsAndIntersections) {
  linfo l{};
  // The ends differ by 1e-11 in x. That is flattened to nothing, so l_b is exactly 0 and the line
  // counts as truly vertical, while l_a is the difference in y.
  double p[3] = {0, 0, 0}, q[3] = {1e-11, 5, 0};
  ASSERT_EQ(gl_line_coef(&l, p, q), 1);
  EXPECT_EQ(l.l_a, 5.0);
  EXPECT_EQ(l.l_b, 0.0);
  EXPECT_EQ(gl_line_coef(&l, p, p), 0);

  linfo l1{}, l2{};
  // The coefficients stand for a * x + b * y + c = 0: x - y = 0 and x + y - 2 = 0 meet at (1, 1).
  l1.l_a = 1, l1.l_b = -1, l1.l_c = 0;
  l2.l_a = 1, l2.l_b = 1, l2.l_c = -2;
  double out[3];
  ASSERT_EQ(gl_intll_coef(out, &l1, &l2), 1);
  expectPoint(out, 1, 1, 0);
  linfo l3 = l1;
  // Changing only the constant shifts the line parallel to itself, so there is no point to return.
  l3.l_c = 4;
  EXPECT_EQ(gl_intll_coef(out, &l1, &l3), 0);

  linfo line{};
  const double a[3] = {0, 0, 0}, b[3] = {3, 4, 0};
  EXPECT_EQ(gl_line(&line, a, b), 1);
  expectPoint(line.l_dir, 0.6, 0.8, 0);
}

TEST(GlTest, PointOnSegment) {
  linfo l{};
  const double a[3] = {0, 0, 0}, b[3] = {10, 0, 0};
  gl_line(&l, a, b);
  // The second point lies on the endless line but past the end of the segment. The third is off by
  // 1e-10, which is within the tolerance.
  const double in[3] = {5, 0, 0}, beyond[3] = {11, 0, 0}, near[3] = {5, 1e-10, 0}, off[3] = {5, 1, 0};
  EXPECT_EQ(gl_ptseg(&l, in), 1);
  EXPECT_EQ(gl_ptseg(&l, beyond), 0);
  EXPECT_EQ(gl_ptseg(&l, near), 1);
  EXPECT_EQ(gl_ptseg(&l, off), 0);
  // A segment of no length holds its own point only.
  linfo dot{};
  gl_line(&dot, in, in);
  EXPECT_EQ(gl_ptseg(&dot, in), 1);
  EXPECT_EQ(gl_ptseg(&dot, beyond), 0);
}

TEST(GlTest, Projections) {
  linfo l{};
  const double a[3] = {0, 0, 0}, b[3] = {10, 10, 10};
  gl_line(&l, a, b);
  const double p[3] = {3, 0, 0};
  double foot[3];
  // The foot is the dot product along the unit direction: (3, 0, 0) projected onto the diagonal
  // has 3 / 3 = 1 in each coordinate.
  ASSERT_EQ(gl_pt_pq2l3d(foot, p, &l), 1);
  expectPoint(foot, 1, 1, 1);
  // A point on the line is its own foot.
  const double on[3] = {4, 4, 4};
  ASSERT_EQ(gl_pt_pq2l3d(foot, on, &l), 1);
  expectPoint(foot, 4, 4, 4);
  linfo degenerate{};
  gl_line(&degenerate, b, b);
  // A line of no length is not reported as an error: the call returns 1 with the x and y of its
  // point and a z of 0.
  ASSERT_EQ(gl_pt_pq2l3d(foot, p, &degenerate), 1);
  expectPoint(foot, 10, 10, 0);

  const double pa[3] = {0, 0, 2}, pb[3] = {1, 0, 2}, pc[3] = {0, 1, 2}, q[3] = {5, 6, 9};
  // The three points span the plane z = 2, so the foot keeps x and y and drops from 9 to 2.
  ASSERT_EQ(gl_pt_pq2pln(foot, q, pa, pb, pc), 1);
  expectPoint(foot, 5, 6, 2);
  // Two equal points leave no plane to project onto.
  EXPECT_EQ(gl_pt_pq2pln(foot, q, pa, pa, pc), 0);
}

TEST(GlTest, ArcFromBulge) {
  circ c{};
  const double p1[3] = {0, 0, 0}, p2[3] = {10, 0, 0}, n[3] = {0, 0, 1};
  // The bulge is the tangent of a quarter of the arc's angle. A bulge of 1 is therefore a half
  // circle, with its centre in the middle of the chord and half the chord as radius.
  ASSERT_EQ(gl_bul2cir(&c, p1, p2, 1.0, n), 1);
  expectPoint(c.c_centre, 5, 0, 0);
  EXPECT_NEAR(c.c_radius, 5, 1e-12);
  EXPECT_NEAR(c.c_angle, kPi, 1e-12);
  ASSERT_EQ(gl_bul2cir(&c, p1, p2, -1.0, n), 1);
  // The sign of the radius carries the direction of the arc, so code that needs a length has to
  // take the absolute value.
  EXPECT_NEAR(c.c_radius, -5, 1e-12);
  ASSERT_EQ(gl_bul2cir(&c, p1, p2, 0.5, n), 1);
  // For a bulge of 0.5 the radius is 10 * (1 + 0.25) / (4 * 0.5) = 6.25 and the arc rises 0.5 * 5
  // = 2.5 from the chord, which puts the centre 6.25 - 2.5 = 3.75 away from it.
  expectPoint(c.c_centre, 5, 3.75, 0);
  // Equal end points still succeed; the radius of 0 is what marks the empty arc.
  ASSERT_EQ(gl_bul2cir(&c, p1, p1, 0.5, n), 1);
  EXPECT_EQ(c.c_radius, 0.0);
}

TEST(GlTest, LineCircleIntersections) {
  circ c{};
  c.c_radius = 5;
  linfo l{};
  l.l_b = 1;  // y = 0
  // Room for the largest result, two points of three coordinates each. The return value tells how
  // many of them count.
  double out[6];
  ASSERT_EQ(gl_intlc_pln(out, &l, &c), 2);
  expectPoint(out, -5, 0, 0);
  expectPoint(out + 3, 5, 0, 0);
  l.l_c = -6;  // y = 6
  EXPECT_EQ(gl_intlc_pln(out, &l, &c), 0);
  // Touching lines give one point, also with an exactly zero discriminant.
  l.l_c = -5;  // y = 5
  EXPECT_EQ(gl_intlc_pln(out, &l, &c), 1);
  expectPoint(out, 0, 5, 0);
  circ shifted = c;
  shifted.c_centre[0] = 1;
  EXPECT_EQ(gl_intlc_pln(out, &l, &shifted), 1);
  expectPoint(out, 1, 5, 0);
  // x = 3 (solved for y).
  linfo vertical{};
  vertical.l_a = 1;
  vertical.l_c = -3;
  ASSERT_EQ(gl_intlc_pln(out, &vertical, &c), 2);
  // At x = 3 the half chord is sqrt(25 - 9) = 4. The points come in rising y here and in rising x
  // for the horizontal line above.
  expectPoint(out, 3, -4, 0);
  expectPoint(out + 3, 3, 4, 0);
  // A line without direction meets nothing (and does not throw).
  linfo none{};
  // Coefficients this small count as zero, so no division by them takes place.
  none.l_a = none.l_b = 1e-6;
  out[0] = 9;
  EXPECT_EQ(gl_intlc_pln(out, &none, &c), 0);
  // The 9 is gone: the output is cleared even when there is no intersection.
  EXPECT_EQ(out[0], 0.0);
}

TEST(GlTest, CircleCircleIntersections) {
  circ a{}, b{};
  a.c_radius = 5;
  b.c_radius = 5;
  b.c_centre[0] = 6;
  double out[6] = {};
  ASSERT_EQ(gl_intcc_pln(out, &a, &b), 2);
  // The centres are 6 apart and the radii equal, so both points lie at x = 3 and y = +4 or -4.
  // Which one comes first is left open, hence the absolute value and the comparison of signs.
  EXPECT_NEAR(out[0], 3, 1e-9);
  EXPECT_NEAR(std::fabs(out[1]), 4, 1e-9);
  EXPECT_NEAR(out[1], -out[4], 1e-9);
  // Circles that touch meet once.
  circ touching = b;
  touching.c_centre[0] = 10;
  ASSERT_EQ(gl_intcc_pln(out, &a, &touching), 1);
  expectPoint(out, 5, 0, 0);
  circ same = a;
  same.c_radius = 2;
  out[0] = 42;
  // A shared centre gives -1, which differs from the 0 of a plain miss, and leaves the output
  // untouched.
  EXPECT_EQ(gl_intcc_pln(out, &a, &same), -1);
  EXPECT_EQ(out[0], 42.0);
}

TEST(GlTest, LineConicAndCircleToEllipse) {
  // The unit circle tilted by 60 degrees about x, seen from above: an
  // ellipse with half axes 1 (x) and 0.5 (y).
  double m[4][4];
  gl_mat_rotx(m, -kPi / 3);  // world to the circle's own system
  circ c{};
  c.c_radius = 1;
  conic k{};
  ASSERT_EQ(gl_cir2eli(&k, m, &c), 1);
  linfo xAxis{};
  xAxis.l_b = 1;  // y = 0
  double out[6];
  // The axis of the tilt keeps its full length, so the crossings lie at x = 1 and x = -1, in an
  // order that is left open.
  ASSERT_EQ(gl_int_lco(out, &xAxis, &k), 2);
  EXPECT_NEAR(std::fabs(out[0]), 1, 1e-9);
  EXPECT_NEAR(out[0], -out[3], 1e-9);
  linfo yAxis{};
  yAxis.l_a = 1;  // x = 0
  ASSERT_EQ(gl_int_lco(out, &yAxis, &k), 2);
  // Across the tilt axis the radius shrinks to cos(60 degrees) = 0.5.
  EXPECT_NEAR(std::fabs(out[1]), 0.5, 1e-9);
  linfo none{};
  EXPECT_EQ(gl_int_lco(out, &none, &k), 0);
}

TEST(ElemTest, NewElementIsZeroedLine) {
  ELEM e;
  EXPECT_EQ(e.el_type, kElemLine);
  expectPoint(e.el_start, 0, 0, 0);
  EXPECT_EQ(e.el_bulge, 0.0);
  // The whole union is zeroed.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&e.el_arc);
  for (std::size_t i = 0; i < sizeof(circ); ++i) ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(e.el_line.l_c, 0.0);
}

TEST(ElemTest, AssignmentCopiesHeadAndUnion) {
  ELEM arc;
  arc.el_type = kElemArc;
  arc.el_bulge = 0.5;
  arc.el_arc.c_radius = 7;
  arc.el_arc.c_end[1] = 3;
  ELEM line;
  // Gives the target some old line data, so that the assignment has to overwrite a union that was
  // in use as another kind.
  line.el_line.l_end[0] = 9;
  line = arc;
  EXPECT_EQ(line.el_type, kElemArc);
  EXPECT_EQ(line.el_bulge, 0.5);
  EXPECT_EQ(line.el_arc.c_radius, 7);
  EXPECT_EQ(line.el_arc.c_end[1], 3);
  ELEM copy(arc);
  EXPECT_EQ(copy.el_arc.c_radius, 7);

  EL_LIST node;
  EXPECT_EQ(node.ell_next, nullptr);
  EL_LIST other;
  other.ell_next = &node;
  other.ell_elem = arc;
  node = other;
  // The link is copied as it stands and the list behind it is not: other pointed at node, so node
  // now points at itself.
  EXPECT_EQ(node.ell_next, &node);
  EXPECT_EQ(node.ell_elem.el_arc.c_radius, 7);
}

TEST(ElemTest, PlainRecords) {
  PTLI p;
  EXPECT_EQ(p.pt_tag, 0);
  expectPoint(p.pt_point, 0, 0, 0);
  GL_LIST a;
  EXPECT_TRUE(a.gl_name.IsEmpty());
  EXPECT_EQ(a.gl_value, 0.0);
  // The text is set before the copy and changed after it, so the checks show that each record
  // keeps a text of its own, both for construction and for assignment.
  a.gl_name = L"Pos 1";
  a.gl_id1 = 4;
  GL_LIST b(a);
  a.gl_name = L"changed";
  EXPECT_STREQ(b.gl_name.GetString(), L"Pos 1");
  EXPECT_EQ(b.gl_id1, 4);
  GL_LIST c;
  c = b;
  b.gl_name = L"again";
  EXPECT_STREQ(c.gl_name.GetString(), L"Pos 1");
}

}  // namespace
