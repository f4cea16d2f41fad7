/*
 * Converts between per-axis scale factors and matrices, and inverts or compares the factors.
 * getMatrix writes them onto the diagonal of an identity matrix; extractScale goes back by
 * measuring column lengths, with a mirror carried as the sign of the last factor. removeScale
 * builds on extractScale: it stores the factors in the object and divides them out of the caller's
 * matrix.
 */
#include "ge/scale.h"

#include <algorithm>
#include <cmath>

const AcGeScale2d AcGeScale2d::kIdentity;
const AcGeScale3d AcGeScale3d::kIdentity;

namespace {
// A zero factor inverts to zero instead of infinity, so (2, 0) gives (0.5, 0).
double inv(double f) { return f == 0.0 ? 0.0 : 1.0 / f; }
bool near(double a, double b, double t) { return std::fabs(a - b) <= t; }
}  // namespace

AcGeScale2d AcGeScale2d::inverse() const { return {inv(sx), inv(sy)}; }
bool AcGeScale2d::isProportional(const AcGeTol& tol) const { return near(sx, sy, tol.equalPoint()); }
bool AcGeScale2d::isEqualTo(const AcGeScale2d& s, const AcGeTol& tol) const {
  return near(sx, s.sx, tol.equalPoint()) && near(sy, s.sy, tol.equalPoint());
}
AcGeMatrix2d& AcGeScale2d::getMatrix(AcGeMatrix2d& m) const {
  m.setToIdentity();
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  return m;
}
AcGeScale2d::operator AcGeMatrix2d() const {
  AcGeMatrix2d m;
  return getMatrix(m);
}
AcGeScale2d& AcGeScale2d::extractScale(const AcGeMatrix2d& m) {
  sx = std::hypot(m.entry[0][0], m.entry[1][0]);
  sy = std::hypot(m.entry[0][1], m.entry[1][1]);
  // Lengths lose signs, so a negative determinant is charged to sy whichever axis was flipped:
  // diag(-2, 3) comes out as (2, -3).
  if (m.det() < 0.0) sy = -sy;
  return *this;
}

AcGeScale3d AcGeScale3d::inverse() const { return {inv(sx), inv(sy), inv(sz)}; }
bool AcGeScale3d::isProportional(const AcGeTol& tol) const {
  return near(sx, sy, tol.equalPoint()) && near(sy, sz, tol.equalPoint());
}
bool AcGeScale3d::isEqualTo(const AcGeScale3d& s, const AcGeTol& tol) const {
  return near(sx, s.sx, tol.equalPoint()) && near(sy, s.sy, tol.equalPoint()) && near(sz, s.sz, tol.equalPoint());
}
AcGeMatrix3d& AcGeScale3d::getMatrix(AcGeMatrix3d& m) const {
  m.setToIdentity();
  m.entry[0][0] = sx;
  m.entry[1][1] = sy;
  m.entry[2][2] = sz;
  return m;
}
AcGeScale3d::operator AcGeMatrix3d() const {
  AcGeMatrix3d m;
  return getMatrix(m);
}
AcGeScale3d& AcGeScale3d::extractScale(const AcGeMatrix3d& m) {
  sx = m.getCsXAxis().length();
  sy = m.getCsYAxis().length();
  sz = m.getCsZAxis().length();
  if (m.det() < 0.0) sz = -sz;
  return *this;
}
AcGeScale3d& AcGeScale3d::removeScale(AcGeMatrix3d& m) {
  extractScale(m);
  const double f[3] = {sx, sy, sz};
  for (int c = 0; c < 3; ++c) {
    // A zero column is left as it is, since 0 / 0 would fill it with NaN.
    if (f[c] == 0.0) continue;
    for (int r = 0; r < 3; ++r) m.entry[r][c] /= f[c];
  }
  return *this;
}
