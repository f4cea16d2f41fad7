/*
 * Transforms, turns, mirrors, measures and compares 2D vectors. The changing operations work in
 * place and return the object, so they chain. Angles are folded into the range from 0 up to, but
 * not including, a full turn, and the tolerance tests use equalVector.
 */
#include "ge/vector2d.h"

#include <cmath>

#include "ge/matrix2d.h"

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

AcGeVector2d& AcGeVector2d::setToProduct(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  // Only the 2x2 part of the matrix is used, so a translation in it has no effect on a vector.
  // Both sums are finished before set runs.
  const double xx = m.entry[0][0] * v.x + m.entry[0][1] * v.y;
  const double yy = m.entry[1][0] * v.x + m.entry[1][1] * v.y;
  return set(xx, yy);
}

AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v) {
  AcGeVector2d r;
  return r.setToProduct(m, v);
}

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) { return setToProduct(m, AcGeVector2d(*this)); }

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return set(c * x - s * y, s * x + c * y);
}

// Doubles the projection onto the line and subtracts the vector. The line's length cancels: (1, 2)
// about (3, 0) projects to (1, 0) and gives (1, -2).
AcGeVector2d& AcGeVector2d::mirror(const AcGeVector2d& line) {
  const double l2 = line.lengthSqrd();
  if (!(l2 > 0.0)) return *this;
  const AcGeVector2d along = line * (dotProduct(line) / l2);
  return *this = along * 2.0 - *this;
}

double AcGeVector2d::angle() const {
  if (x == 0.0 && y == 0.0) return 0.0;
  double a = std::atan2(y, x);
  if (a < 0.0) a += AcGe::k2Pi;
  // A tiny negative angle plus a full turn can round to exactly k2Pi, which is folded to 0 to keep
  // the range half open.
  if (a >= AcGe::k2Pi) a = 0.0;
  return a;
}

double AcGeVector2d::angleTo(const AcGeVector2d& v) const {
  if (lengthSqrd() == 0.0 || v.lengthSqrd() == 0.0) return 0.0;
  // Both arguments carry the same product of lengths, so neither vector has to be normalized
  // first.
  double a = std::atan2(crossProduct(v), dotProduct(v));
  if (a < 0.0) a += AcGe::k2Pi;
  if (a >= AcGe::k2Pi) a = 0.0;
  return a;
}

double AcGeVector2d::length() const { return std::hypot(x, y); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
  AcGeVector2d v(*this);
  return v.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
  AcGe::ErrorCondition flag;
  return normalize(tol, flag);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag) {
  const double len = length();
  // Written as a negated comparison so that a NaN length is refused too. On refusal the vector
  // keeps its value, and callers of the overload without a flag get no other sign of it.
  if (!(len > tol.equalVector()) || !std::isfinite(len)) {
    flag = AcGe::k0This;
    return *this;
  }
  flag = AcGe::kOk;
  return *this /= len;
}

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const { return std::fabs(length() - 1.0) <= tol.equalVector(); }
bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  // Dividing by both lengths leaves the sine of the angle between the vectors, so the tolerance is
  // angular and opposite directions also count as parallel.
  return std::fabs(crossProduct(v)) / (la * lb) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return isParallelTo(v, tol) && dotProduct(v) > 0.0;
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  const double la = length(), lb = v.length();
  if (la <= tol.equalVector() || lb <= tol.equalVector()) return false;
  return std::fabs(dotProduct(v)) / (la * lb) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& v, const AcGeTol& tol) const {
  return (*this - v).length() <= tol.equalVector();
}

unsigned int AcGeVector2d::largestElement() const { return std::fabs(y) > std::fabs(x) ? 1u : 0u; }
