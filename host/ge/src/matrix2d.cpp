/*
 * Builds, combines, inverts and classifies 3x3 homogeneous transforms of the plane. Points count
 * as column vectors, so columns 0 and 1 hold the images of the axes and column 2 the translation.
 * The multiplying methods meet in setToProduct, and the inverting ones in invertMatrix through
 * inverse(result, tol). Rotations, scalings and mirrorings go through setLinearAbout, which picks
 * the translation that keeps a centre in place. The static factories at the end run the matching
 * setter on a temporary and return the result by value.
 */
#include "ge/matrix2d.h"

#include <algorithm>
#include <cmath>

#include "ge/line2d.h"
#include "matrix_inverse.h"

namespace {
// invertMatrix scales this by the largest absolute entry: with a largest entry of 1000, a pivot of
// 1e-11 or less counts as zero.
constexpr double kInverse2dTol = 1.0e-14;
}  // namespace

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
  return *this;
}

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
  AcGeMatrix2d r;
  return r.setToProduct(*this, m);
}
AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& m) { return postMultBy(m); }
AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) { return setToProduct(left, AcGeMatrix2d(*this)); }
AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) { return setToProduct(AcGeMatrix2d(*this), right); }

// Applied to a point, the product performs b first and a second. Summing into out leaves the
// operands intact until the end, so a or b may be this very matrix.
AcGeMatrix2d& AcGeMatrix2d::setToProduct(const AcGeMatrix2d& a, const AcGeMatrix2d& b) {
  double out[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      double s = 0.0;
      for (int k = 0; k < 3; ++k) s += a.entry[r][k] * b.entry[k][c];
      out[r][c] = s;
    }
  std::copy(&out[0][0], &out[0][0] + 9, &entry[0][0]);
  return *this;
}

bool AcGeMatrix2d::inverse(AcGeMatrix2d& result, double tol) const {
  double inv[3][3];
  if (!vlt::ge::detail::invertMatrix(entry, inv, tol)) return false;
  std::copy(&inv[0][0], &inv[0][0] + 9, &result.entry[0][0]);
  return true;
}

// A matrix that cannot be inverted stays as it is, and nothing signals this; callers who need to
// know use the bool overload or isSingular.
AcGeMatrix2d& AcGeMatrix2d::invert() {
  AcGeMatrix2d r;
  if (inverse(r, kInverse2dTol)) *this = r;
  return *this;
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
  AcGeMatrix2d r(*this);
  return r.invert();
}

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const {
  AcGeMatrix2d r;
  return !inverse(r, tol.equalPoint());
}

AcGeMatrix2d& AcGeMatrix2d::transposeIt() {
  // Starts at c = r + 1, since visiting both halves would swap each pair twice and undo the
  // transpose.
  for (int r = 0; r < 3; ++r)
    for (int c = r + 1; c < 3; ++c) std::swap(entry[r][c], entry[c][r]);
  return *this;
}

AcGeMatrix2d AcGeMatrix2d::transpose() const {
  AcGeMatrix2d r(*this);
  return r.transposeIt();
}

double AcGeMatrix2d::det() const {
  const auto& m = entry;
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& m, const AcGeTol& tol) const {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // Translation entries are distances and take the point tolerance; the others take the vector
      // one. The negated comparison below also makes a NaN entry unequal.
      const double t = (c == 2 && r < 2) ? tol.equalPoint() : tol.equalVector();
      if (!(std::fabs(entry[r][c] - m.entry[r][c]) <= t)) return false;
    }
  return true;
}

bool AcGeMatrix2d::isScaledOrtho(const AcGeTol& tol) const {
  const AcGeVector2d x(entry[0][0], entry[1][0]), y(entry[0][1], entry[1][1]);
  return !x.isZeroLength(tol) && !y.isZeroLength(tol) && x.isPerpendicularTo(y, tol);
}

bool AcGeMatrix2d::isUniScaledOrtho(const AcGeTol& tol) const {
  if (!isScaledOrtho(tol)) return false;
  const double lx = std::hypot(entry[0][0], entry[1][0]), ly = std::hypot(entry[0][1], entry[1][1]);
  // The bound grows with the longer axis but does not drop below equalVector: lengths 200 and 201
  // are allowed a gap of 201 times it.
  return std::fabs(lx - ly) <= tol.equalVector() * std::max({lx, ly, 1.0});
}

bool AcGeMatrix2d::isConformal(double& scaleOut, double& angle, bool& isMirror, AcGeVector2d& reflex) const {
  if (!isUniScaledOrtho()) return false;
  const AcGeVector2d x(entry[0][0], entry[1][0]);
  scaleOut = x.length();
  angle = x.angle();
  isMirror = det() < 0.0;
  // Mirroring in a line at angle t turns the x axis to 2t, hence the half angle. Swapping x and y
  // sends (1, 0) to (0, 1), so angle is pi/2 and reflex points along pi/4, the line y = x.
  reflex = isMirror ? AcGeVector2d(std::cos(angle / 2), std::sin(angle / 2)) : AcGeVector2d();
  return true;
}

double AcGeMatrix2d::scale() const {
  return std::max(std::hypot(entry[0][0], entry[1][0]), std::hypot(entry[0][1], entry[1][1]));
}

AcGeMatrix2d& AcGeMatrix2d::setTranslation(const AcGeVector2d& v) {
  entry[0][2] = v.x;
  entry[1][2] = v.y;
  return *this;
}

AcGeVector2d AcGeMatrix2d::translation() const { return {entry[0][2], entry[1][2]}; }

AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                           const AcGeVector2d& yAxis) {
  setToIdentity();
  entry[0][0] = xAxis.x;
  entry[1][0] = xAxis.y;
  entry[0][1] = yAxis.x;
  entry[1][1] = yAxis.y;
  return setTranslation(origin.asVector());
}

void AcGeMatrix2d::getCoordSystem(AcGePoint2d& origin, AcGeVector2d& xAxis, AcGeVector2d& yAxis) const {
  origin.set(entry[0][2], entry[1][2]);
  xAxis.set(entry[0][0], entry[1][0]);
  yAxis.set(entry[0][1], entry[1][1]);
}

AcGeMatrix2d& AcGeMatrix2d::setToTranslation(const AcGeVector2d& v) {
  setToIdentity();
  return setTranslation(v);
}

namespace {
void setLinearAbout(AcGeMatrix2d& m, double a, double b, double c, double d, const AcGePoint2d& center) {
  m.setToIdentity();
  m.entry[0][0] = a;
  m.entry[0][1] = b;
  m.entry[1][0] = c;
  m.entry[1][1] = d;
  // Solves center = L * center + t for t. Scaling by 2 about (3, 1) gives t = (3 - 6, 1 - 2) =
  // (-3, -1), which takes (3, 1) back to itself.
  m.entry[0][2] = center.x - (a * center.x + b * center.y);
  m.entry[1][2] = center.y - (c * center.x + d * center.y);
}
}  // namespace

AcGeMatrix2d& AcGeMatrix2d::setToRotation(double angle, const AcGePoint2d& center) {
  const double c = std::cos(angle), s = std::sin(angle);
  setLinearAbout(*this, c, -s, s, c, center);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToScaling(double factor, const AcGePoint2d& center) {
  setLinearAbout(*this, factor, 0, 0, factor, center);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGePoint2d& point) {
  setLinearAbout(*this, -1, 0, 0, -1, point);
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToMirroring(const AcGeLine2d& line) {
  const AcGeVector2d u = line.direction();
  if (u.isZeroLength()) return setToMirroring(line.pointOnLine());
  setLinearAbout(*this, 2 * u.x * u.x - 1, 2 * u.x * u.y, 2 * u.x * u.y, 2 * u.y * u.y - 1, line.pointOnLine());
  return *this;
}

AcGeMatrix2d& AcGeMatrix2d::setToAlignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                               const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                               const AcGeVector2d& toX, const AcGeVector2d& toY) {
  AcGeMatrix2d from, to;
  from.setCoordSystem(fromOrigin, fromX, fromY);
  to.setCoordSystem(toOrigin, toX, toY);
  // from.inverse() yields coordinates in the source frame, which to then places in the target. The
  // source axes must be independent, because inverse() returns an uninvertible matrix unchanged.
  return setToProduct(to, from.inverse());
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) { return AcGeMatrix2d().setToTranslation(v); }
AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToRotation(angle, center);
}
AcGeMatrix2d AcGeMatrix2d::scaling(double factor, const AcGePoint2d& center) {
  return AcGeMatrix2d().setToScaling(factor, center);
}
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& point) { return AcGeMatrix2d().setToMirroring(point); }
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGeLine2d& line) { return AcGeMatrix2d().setToMirroring(line); }
AcGeMatrix2d AcGeMatrix2d::alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                         const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                         const AcGeVector2d& toX, const AcGeVector2d& toY) {
  return AcGeMatrix2d().setToAlignCoordSys(fromOrigin, fromX, fromY, toOrigin, toX, toY);
}
