#pragma once
// AcGeVector3d: a displacement in space.
#include "ge/acge.h"
#include "ge/context.h"
#include "ge/vector2d.h"

class AcGeMatrix3d;
class AcGePlanarEnt;

class AcGeVector3d {
 public:
  constexpr AcGeVector3d() = default;
  constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  // The vector of the plane's coordinate system with coordinates v.
  AcGeVector3d(const AcGePlanarEnt& plane, const AcGeVector2d& v);

  static const AcGeVector3d kIdentity;  // the zero vector
  static const AcGeVector3d kXAxis;
  static const AcGeVector3d kYAxis;
  static const AcGeVector3d kZAxis;

  // Arithmetic.
  AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  AcGeVector3d operator-() const { return {-x, -y, -z}; }
  AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
  AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
  AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
  AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  AcGeVector3d& operator/=(double s) { x /= s; y /= s; z /= s; return *this; }
  AcGeVector3d& setToSum(const AcGeVector3d& a, const AcGeVector3d& b) { return *this = a + b; }
  AcGeVector3d& setToProduct(const AcGeVector3d& v, double s) { return *this = v * s; }
  AcGeVector3d& setToProduct(const AcGeMatrix3d& m, const AcGeVector3d& v);
  AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }

  // Transforms (vectors ignore the translation part of a matrix).
  AcGeVector3d& transformBy(const AcGeMatrix3d& m);
  // Right-hand rule about axis; a zero axis leaves the vector unchanged.
  AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
  AcGeVector3d& mirror(const AcGeVector3d& normalToPlane);
  // Coordinates in the plane's coordinate system (the normal part dropped).
  AcGeVector2d convert2d(const AcGePlanarEnt& plane) const;

  // Angles. angleTo(v): unsigned, [0, pi]. angleTo(v, ref): counter-clockwise
  // about ref, [0, 2 pi). A zero vector gives 0.
  double angleTo(const AcGeVector3d& v) const;
  double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;
  // Angle of the vector's projection onto the plane from the plane's first axis.
  double angleOnPlane(const AcGePlanarEnt& plane) const;

  double length() const;
  double lengthSqrd() const { return x * x + y * y + z * z; }
  double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  AcGeVector3d crossProduct(const AcGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }

  // The unit vector; a vector of zero length (within tol) stays as it is.
  AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
  AcGeVector3d& normalize(const AcGeTol& tol, AcGe::ErrorCondition& flag);
  // A unit vector perpendicular to this one (AcGeContext::gOrthoVector).
  AcGeVector3d perpVector() const;
  // The component perpendicular to the plane normal.
  AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
  AcGeVector3d orthoProject(const AcGeVector3d& planeNormal, const AcGeTol& tol, AcGe::ErrorCondition& flag) const;
  // Projection onto the plane with that normal along projectDirection;
  // a direction parallel to the plane leaves the vector unchanged.
  AcGeVector3d project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection) const;
  AcGeVector3d project(const AcGeVector3d& planeNormal, const AcGeVector3d& projectDirection, const AcGeTol& tol,
                       AcGe::ErrorCondition& flag) const;

  // Tests. Parallel and perpendicular bound the sine and cosine of the angle
  // by tol.equalVector(); a zero vector is neither.
  bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol, AcGe::ErrorCondition& flag) const;
  bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
  bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
  bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

  double operator[](unsigned int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  double& operator[](unsigned int i) { return i == 0 ? x : (i == 1 ? y : z); }
  unsigned int largestElement() const;
  AcGeVector3d& set(double xx, double yy, double zz) { x = xx; y = yy; z = zz; return *this; }
  const double* asDblArray() const { return &x; }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v);
