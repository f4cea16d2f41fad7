#pragma once
// A right-handed frame of three axes held as one matrix (its first three
// columns the x, y and z axes, its translation the origin). Setters replace
// one axis and rebuild the other two so that the frame stays orthogonal;
// they rebuild about the world origin, so a translation lasts only until
// the first of them.
#include "ge/matrix3d.h"
#include "ge/vector3d.h"

namespace vlt::geom {

struct CoordinateSystem {
  AcGeMatrix3d m_matrix;

  explicit CoordinateSystem(const AcGeMatrix3d& matrix) : m_matrix(matrix) {}
  CoordinateSystem(const CoordinateSystem&) = default;
  CoordinateSystem& operator=(const CoordinateSystem&) = default;

  // The axes (the translation is not applied).
  AcGeVector3d getX() const;
  AcGeVector3d getY() const;
  AcGeVector3d getZ() const;
  // Pairwise perpendicular unit axes, within the module tolerance.
  bool isValid() const;

  // From an x and a z axis, taken as they are (not normalised).
  void fromXZ(const AcGeVector3d& x, const AcGeVector3d& z);
  // A new x (y) axis, z kept; a zero vector or an x parallel to z changes
  // nothing.
  void setX(AcGeVector3d x);
  void setY(AcGeVector3d y);
  // A new z axis; x changes as little as possible. A zero vector, or a z
  // parallel to the current x, keeps the frame.
  void setZ(AcGeVector3d z);

 private:
  void rebuild(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z);
  void startSetter();
};

}  // namespace vlt::geom
