/*
 * Holds two coordinates and keeps positions apart from displacements: the difference of two points
 * is a vector, and a point plus a vector is a point. Operators and setters are inline, and the
 * modifying ones return the object for chaining. Work that involves matrices, lines or planes is
 * only declared.
 */
#pragma once
// AcGePoint2d: a position in the plane.
#include "ge/vector2d.h"

class AcGeLine2d;
class AcGeLinearEnt2d;
class AcGePlanarEnt;
// Must stay a forward declaration, because point3d.h includes this header; declaring convert3d()
// doesn't need the complete type.
class AcGePoint3d;

class AcGePoint2d {
 public:
  constexpr AcGePoint2d() = default;
  constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

  static const AcGePoint2d kOrigin;

  // Arithmetic.
  AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
  AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
  AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
  AcGePoint2d operator*(double s) const { return {x * s, y * s}; }
  // The divisor isn't checked, so s must not be zero.
  AcGePoint2d operator/(double s) const { return {x / s, y / s}; }
  AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
  AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
  AcGePoint2d& operator*=(double s) { x *= s; y *= s; return *this; }
  AcGePoint2d& operator/=(double s) { x /= s; y /= s; return *this; }
  // The sum is complete before the assignment, so p may be this same point.
  AcGePoint2d& setToSum(const AcGePoint2d& p, const AcGeVector2d& v) { return *this = p + v; }
  AcGePoint2d& setToProduct(const AcGeMatrix2d& m, const AcGePoint2d& p);
  AcGeVector2d asVector() const { return {x, y}; }

  // Transforms.
  AcGePoint2d& transformBy(const AcGeMatrix2d& m);
  AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = kOrigin);
  AcGePoint2d& mirror(const AcGeLine2d& line);
  AcGePoint2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = kOrigin);

  // The point of the plane with these plane coordinates.
  AcGePoint3d convert3d(const AcGePlanarEnt& plane) const;

  double distanceTo(const AcGePoint2d& p) const;
  bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Equality is within gTol, hence not transitive: don't build hash keys or a strict ordering on
  // it.
  bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }

  // Index 0 gives x and every other index gives y, with no range check.
  double operator[](unsigned int i) const { return i == 0 ? x : y; }
  double& operator[](unsigned int i) { return i == 0 ? x : y; }
  AcGePoint2d& set(double xx, double yy) { x = xx; y = yy; return *this; }
  const double* asDblArray() const { return &x; }

  // asDblArray() hands out the address of x, so y must follow directly.
  double x = 0.0;
  double y = 0.0;
};

inline AcGePoint2d operator*(double s, const AcGePoint2d& p) { return p * s; }
AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p);
