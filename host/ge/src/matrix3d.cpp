/*
 * Builds, combines, inverts and classifies 4x4 homogeneous transforms of space, with points as
 * column vectors: columns 0 to 2 hold the images of the axes, column 3 the translation, and row 3
 * is 0 0 0 1 unless the matrix is a perspective one. Rotation, scaling, mirroring and projection
 * each work out a 3x3 linear part and hand it to setLinearAbout, which adds the translation that
 * fixes a chosen point. Frame changes fill the columns with setCoordSystem and, for the opposite
 * direction, invert the result. Degenerate input mostly ends in the identity or a simpler
 * transform instead of an error, so callers must check their input if the difference matters.
 */
#include "ge/matrix3d.h"

#include <algorithm>
#include <cmath>

#include "ge/line3d.h"
#include "ge/plane.h"
#include "matrix_inverse.h"

namespace {
// Relative pivot bound of the plain inversions.
constexpr double kInverseTol = 1.0e-14;
}  // namespace

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
  AcGeMatrix3d r;
  return r.setToProduct(*this, m);
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& m) { return postMultBy(m); }
AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) { return setToProduct(left, AcGeMatrix3d(*this)); }
AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) { return setToProduct(AcGeMatrix3d(*this), right); }

// Calls for a * b, so b acts on a point before a does. The local buffer allows either operand to
// be this matrix, since entry is overwritten only after the last sum.
AcGeMatrix3d& AcGeMatrix3d::setToProduct(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
  double out[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double s = 0.0;
      for (int k = 0; k < 4; ++k) s += a.entry[r][k] * b.entry[k][c];
      out[r][c] = s;
    }
  std::copy(&out[0][0], &out[0][0] + 16, &entry[0][0]);
  return *this;
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
  double inv[4][4];
  // On failure inv is undefined, so the early return keeps it out of result, which then still has
  // its former contents. As entry is read in full before the copy, result may also be this matrix.
  if (!vlt::ge::detail::invertMatrix(entry, inv, tol)) return false;
  std::copy(&inv[0][0], &inv[0][0] + 16, &result.entry[0][0]);
  return true;
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
  AcGeMatrix3d r;
  if (inverse(r, kInverseTol)) *this = r;
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
  AcGeMatrix3d r(*this);
  return r.invert();
}

// Hands back the matrix itself when it is singular under tol, so the result alone does not tell
// the two cases apart; isSingular with the same tol makes the same test.
AcGeMatrix3d AcGeMatrix3d::inverse(const AcGeTol& tol) const {
  AcGeMatrix3d r;
  if (inverse(r, tol.equalPoint())) return r;
  return *this;
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
  AcGeMatrix3d r;
  return !inverse(r, tol.equalPoint());
}

AcGeMatrix3d& AcGeMatrix3d::transposeIt() {
  // Walks the upper triangle only, as each swap settles two entries. The translation column ends
  // up in row 3, so a transposed matrix with an offset counts as perspective.
  for (int r = 0; r < 4; ++r)
    for (int c = r + 1; c < 4; ++c) std::swap(entry[r][c], entry[c][r]);
  return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
  AcGeMatrix3d r(*this);
  return r.transposeIt();
}

double AcGeMatrix3d::det() const {
  const auto& m = entry;
  double d = 0.0;
  for (int c = 0; c < 4; ++c) {
    // Cofactor expansion along row 0.
    int cols[3], k = 0;
    // Collects the three columns left after dropping c: for c = 1 these are 0, 2 and 3, and the
    // odd index gives the term a minus sign.
    for (int j = 0; j < 4; ++j)
      if (j != c) cols[k++] = j;
    const double minor = m[1][cols[0]] * (m[2][cols[1]] * m[3][cols[2]] - m[2][cols[2]] * m[3][cols[1]]) -
                         m[1][cols[1]] * (m[2][cols[0]] * m[3][cols[2]] - m[2][cols[2]] * m[3][cols[0]]) +
                         m[1][cols[2]] * (m[2][cols[0]] * m[3][cols[1]] - m[2][cols[1]] * m[3][cols[0]]);
    d += ((c % 2) ? -1.0 : 1.0) * m[0][c] * minor;
  }
  return d;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The three translation entries are lengths and are held to the point tolerance, all others
      // to the vector tolerance. A NaN on either side fails the comparison below and makes the
      // matrices unequal.
      const double t = (c == 3 && r < 3) ? tol.equalPoint() : tol.equalVector();
      if (!(std::fabs(entry[r][c] - m.entry[r][c]) <= t)) return false;
    }
  return true;
}

bool AcGeMatrix3d::isScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector3d x = getCsXAxis(), y = getCsYAxis(), z = getCsZAxis();
  if (x.isZeroLength(tol) || y.isZeroLength(tol) || z.isZeroLength(tol)) return false;
  return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) && z.isPerpendicularTo(x, tol) &&
         !isPerspective(tol);
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double lx = getCsXAxis().length(), ly = getCsYAxis().length(), lz = getCsZAxis().length();
  // Relative to the longest axis, but absolute once all axes are shorter than 1. With lengths 50,
  // 50 and 80 the bound is 80 times equalVector. The x and z lengths are compared through y, so
  // they may lie up to 2t apart.
  const double t = tol.equalVector() * std::max({lx, ly, lz, 1.0});
  return std::fabs(lx - ly) <= t && std::fabs(ly - lz) <= t;
}

// Tests row 3 against 0 0 0 1. A value of 2 in the corner counts as perspective too, even though
// it amounts to a uniform scaling by one half.
bool AcGeMatrix3d::isPerspective(const AcGeTol& tol) const {
  return std::fabs(entry[3][0]) > tol.equalVector() || std::fabs(entry[3][1]) > tol.equalVector() ||
         std::fabs(entry[3][2]) > tol.equalVector() || std::fabs(entry[3][3] - 1.0) > tol.equalVector();
}

double AcGeMatrix3d::scale() const {
  return std::max({getCsXAxis().length(), getCsYAxis().length(), getCsZAxis().length()});
}

// Largest absolute entry of the linear 3x3 part; translation and row 3 do not count, so a pure
// translation has norm 1 however far it moves.
double AcGeMatrix3d::norm() const {
  double n = 0.0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) n = std::max(n, std::fabs(entry[r][c]));
  return n;
}

AcGeMatrix3d& AcGeMatrix3d::setTranslation(const AcGeVector3d& v) {
  entry[0][3] = v.x;
  entry[1][3] = v.y;
  entry[2][3] = v.z;
  return *this;
}

AcGeVector3d AcGeMatrix3d::translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
  // The reset supplies row 3, which the code below does not write. The axes go in as given,
  // without normalising, so their lengths become scale factors.
  setToIdentity();
  const AcGeVector3d* axes[3] = {&xAxis, &yAxis, &zAxis};
  for (int c = 0; c < 3; ++c) {
    entry[0][c] = axes[c]->x;
    entry[1][c] = axes[c]->y;
    entry[2][c] = axes[c]->z;
  }
  return setTranslation(origin.asVector());
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
  origin = getCsOrigin();
  xAxis = getCsXAxis();
  yAxis = getCsYAxis();
  zAxis = getCsZAxis();
}

AcGePoint3d AcGeMatrix3d::getCsOrigin() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
AcGeVector3d AcGeMatrix3d::getCsXAxis() const { return {entry[0][0], entry[1][0], entry[2][0]}; }
AcGeVector3d AcGeMatrix3d::getCsYAxis() const { return {entry[0][1], entry[1][1], entry[2][1]}; }
AcGeVector3d AcGeMatrix3d::getCsZAxis() const { return {entry[0][2], entry[1][2], entry[2][2]}; }

AcGeMatrix3d& AcGeMatrix3d::setToTranslation(const AcGeVector3d& v) {
  setToIdentity();
  return setTranslation(v);
}

namespace {
// Sets the linear part of m to l and the translation so that center stays.
void setLinearAbout(AcGeMatrix3d& m, const double (&l)[3][3], const AcGePoint3d& center) {
  // Must come first: it clears row 3 and anything left from earlier use, while the loops below
  // fill just the upper three rows.
  m.setToIdentity();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m.entry[r][c] = l[r][c];
  // Row r of center - l * center. With l = diag(2, 2, 2) and center (1, 0, 4) the column becomes
  // (-1, 0, -4), and (1, 0, 4) maps to (2 - 1, 0, 8 - 4), itself.
  for (int r = 0; r < 3; ++r)
    m.entry[r][3] = center[r] - (l[r][0] * center.x + l[r][1] * center.y + l[r][2] * center.z);
}
}  // namespace

AcGeMatrix3d& AcGeMatrix3d::setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  const double len = axis.length();
  // Written as a negated test so that a NaN length is caught along with zero, before the division
  // by len.
  if (!(len > 0.0)) return setToIdentity();
  const AcGeVector3d k = axis / len;
  const double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
  // Rodrigues' formula, which needs the unit axis k. Positive angles follow the right-hand rule:
  // for k = (0, 0, 1) the upper left block is {c, -s}, {s, c}, and the z entry is t + c = 1.
  const double l[3][3] = {{t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y},
                          {t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x},
                          {t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c}};
  setLinearAbout(*this, l, center);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToScaling(double factor, const AcGePoint3d& center) {
  const double l[3][3] = {{factor, 0, 0}, {0, factor, 0}, {0, 0, factor}};
  setLinearAbout(*this, l, center);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePlane& plane) {
  if (!plane.isValid()) return setToIdentity();
  const AcGeVector3d n = plane.normal();
  // This is I - 2nn^T, a reflection for a unit n. For the plane z = 5 it gives diag(1, 1, -1) and
  // a z translation of 5 + 5 = 10, so z = 7 goes to -7 + 10 = 3.
  const double l[3][3] = {{1 - 2 * n.x * n.x, -2 * n.x * n.y, -2 * n.x * n.z},
                          {-2 * n.y * n.x, 1 - 2 * n.y * n.y, -2 * n.y * n.z},
                          {-2 * n.z * n.x, -2 * n.z * n.y, 1 - 2 * n.z * n.z}};
  setLinearAbout(*this, l, plane.pointOnPlane());
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& point) {
  // Three sign changes make the determinant -1, so this reverses handedness, unlike the 2D point
  // mirroring, which is a half turn.
  const double l[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  setLinearAbout(*this, l, point);
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGeLine3d& line) {
  const AcGeVector3d u = line.direction();
  // Without a direction there is no axis to turn about, so the line shrinks to its point.
  if (u.isZeroLength()) return setToMirroring(line.pointOnLine());
  // This is 2uu^T - I, a half turn about the line with determinant +1. u = (0, 0, 1) gives
  // diag(-1, -1, 1).
  const double l[3][3] = {{2 * u.x * u.x - 1, 2 * u.x * u.y, 2 * u.x * u.z},
                          {2 * u.y * u.x, 2 * u.y * u.y - 1, 2 * u.y * u.z},
                          {2 * u.z * u.x, 2 * u.z * u.y, 2 * u.z * u.z - 1}};
  setLinearAbout(*this, l, line.pointOnLine());
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToProjection(const AcGePlane& plane, const AcGeVector3d& projectDir) {
  const AcGeVector3d n = plane.normal();
  AcGeVector3d d = projectDir.normal();
  double dn = d.dotProduct(n);
  // A direction that is zero or runs along the plane never meets it, and dn would be a useless
  // divisor. The plane normal takes its place, which makes the projection orthogonal.
  if (d.isZeroLength() || std::fabs(dn) <= AcGeContext::gTol.equalVector()) {
    d = n;
    dn = 1.0;
  }
  if (n.isZeroLength()) return setToIdentity();
  double l[3][3];
  // Moves a point along d until its height over the plane is zero: p - d * (p.n) / dn. For the
  // plane z = 0 and a direction along (1, 0, 1), l[0][2] is -1 and l[2][2] is 0, so (0, 0, 1)
  // lands on (-1, 0, 0).
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) l[r][c] = (r == c ? 1.0 : 0.0) - d[r] * n[c] / dn;
  setLinearAbout(*this, l, plane.pointOnPlane());
  return *this;
}

AcGeMatrix3d& AcGeMatrix3d::setToAlignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                               const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                               const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                               const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  AcGeMatrix3d from, to;
  from.setCoordSystem(fromOrigin, fromXAxis, fromYAxis, fromZAxis);
  to.setCoordSystem(toOrigin, toXAxis, toYAxis, toZAxis);
  // Reads right to left: world to source frame, then source coordinates into the target frame.
  // With equal unit axes and origins (1, 0, 0) and (5, 0, 0), the point (1, 0, 0) becomes local
  // (0, 0, 0) and then (5, 0, 0).
  return setToProduct(to, from.inverse());
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGeVector3d& normal) {
  const AcGeVector3d n = normal.normal();
  AcGeVector3d x;
  AcGeContext::gOrthoVector(n, x);
  // n cross x, in this order, makes x, y, n a right-handed frame; swapping the factors would flip
  // y and turn the transform into a mirroring.
  const AcGeVector3d y = n.crossProduct(x).normal();
  return setCoordSystem(AcGePoint3d::kOrigin, x, y, n);
}

AcGeMatrix3d& AcGeMatrix3d::setToPlaneToWorld(const AcGePlane& plane) {
  AcGePoint3d o;
  AcGeVector3d u, v;
  plane.getCoordSystem(o, u, v);
  // Keeps the plane's own origin and u, v axes, so plane coordinates (a, b, 0) land on o + a * u +
  // b * v.
  return setCoordSystem(o, u, v, plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGeVector3d& normal) {
  setToPlaneToWorld(normal);
  return invert();
}

AcGeMatrix3d& AcGeMatrix3d::setToWorldToPlane(const AcGePlane& plane) {
  setToPlaneToWorld(plane);
  // Inverts the forward frame in place. A transpose would do for the linear part only with
  // perpendicular unit axes. For a plane with origin (0, 0, 5) and the world axes, world z = 7
  // becomes local z = 2.
  return invert();
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) { return AcGeMatrix3d().setToTranslation(v); }
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToRotation(angle, axis, center);
}
AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
  return AcGeMatrix3d().setToScaling(factor, center);
}
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) { return AcGeMatrix3d().setToMirroring(plane); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& point) { return AcGeMatrix3d().setToMirroring(point); }
AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGeLine3d& line) { return AcGeMatrix3d().setToMirroring(line); }
AcGeMatrix3d AcGeMatrix3d::projection(const AcGePlane& plane, const AcGeVector3d& projectDir) {
  return AcGeMatrix3d().setToProjection(plane, projectDir);
}
AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromXAxis,
                                         const AcGeVector3d& fromYAxis, const AcGeVector3d& fromZAxis,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toXAxis,
                                         const AcGeVector3d& toYAxis, const AcGeVector3d& toZAxis) {
  return AcGeMatrix3d().setToAlignCoordSys(fromOrigin, fromXAxis, fromYAxis, fromZAxis, toOrigin, toXAxis, toYAxis,
                                           toZAxis);
}
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) { return AcGeMatrix3d().setToWorldToPlane(normal); }
AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGePlane& plane) { return AcGeMatrix3d().setToWorldToPlane(plane); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) { return AcGeMatrix3d().setToPlaneToWorld(normal); }
AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGePlane& plane) { return AcGeMatrix3d().setToPlaneToWorld(plane); }
