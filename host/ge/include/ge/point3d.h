/*
 * Gives space the same split between positions and displacements that the plane point has, with
 * inline arithmetic and modifiers that return the object. Transforms and projections are only
 * declared, which lets this header do with forward declarations of lines and planes. The
 * coordinates are public and can also be reached by index or as a plain array.
 */
#pragma once
// AcGePoint3d: a position in space.
#include "ge/point2d.h"
#include "ge/vector3d.h"

class AcGeLine3d;
class AcGePlane;

class AcGePoint3d {
 public:
  constexpr AcGePoint3d() = default;
  constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The point of the plane with plane coordinates p.
  AcGePoint3d(const AcGePlanarEnt& plane, const AcGePoint2d& p);

  static const AcGePoint3d kOrigin;

  // Arithmetic.
  AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  AcGePoint3d operator*(double s) const { return {x * s, y * s, z * s}; }
  // As in the plane, a zero divisor isn't caught here.
  AcGePoint3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  AcGePoint3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  AcGePoint3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  AcGePoint3d& setToSum(const AcGePoint3d& p, const AcGeVector3d& v) { return *this = p + v; }
  // The fourth matrix row counts too: the result is divided by w unless w is 1 or 0. Row sums of
  // 4, 6, 8 with w = 2 give (2, 3, 4).
  AcGePoint3d& setToProduct(const AcGeMatrix3d& m, const AcGePoint3d& p);
  // The result no longer takes up translation. Moving by (5, 0, 0) turns the point (1, 0, 0) into
  // (6, 0, 0), but leaves the vector (1, 0, 0) as it is.
  AcGeVector3d asVector() const { return {x, y, z}; }

  // Transforms.
  AcGePoint3d& transformBy(const AcGeMatrix3d& m);
  AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrtPoint = kOrigin);
  AcGePoint3d& mirror(const AcGePlane& plane);
  AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = kOrigin);
  // Coordinates in the plane's coordinate system (the normal part dropped).
  AcGePoint2d convert2d(const AcGePlanarEnt& plane) const;

  // The foot of the perpendicular on the plane.
  AcGePoint3d orthoProject(const AcGePlane& plane) const;
  // Projection onto the plane along a direction; a direction parallel to the
  // plane gives the orthogonal projection.
  AcGePoint3d project(const AcGePlane& plane, const AcGeVector3d& direction) const;

  double distanceTo(const AcGePoint3d& p) const;
  bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  // Compares within gTol, so two points that test equal may still differ in their stored
  // coordinates.
  bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
  bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

  // Any index above 1 gives z; there is no range check.
  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }
  AcGePoint3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  // Builds a temporary from the plane coordinates and then assigns it, so the conversion lives in
  // the constructor alone.
  AcGePoint3d& set(const AcGePlanarEnt& plane, const AcGePoint2d& p) { return *this = AcGePoint3d(plane, p); }
  const double* asDblArray() const { return &x; }
  // Writes through this pointer change the point directly; it is valid only while the point
  // exists.
  double* asDblArray() { return &x; }

  // Keep x, y, z adjacent and in this order, since asDblArray() exposes them as three consecutive
  // doubles.
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGePoint3d operator*(double s, const AcGePoint3d& p) { return p * s; }
AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);
