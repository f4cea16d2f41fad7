/*
 * Keeps three axes in a matrix and changes one axis at a time while holding the frame
 * perpendicular and of unit length. The getters derive the axes from the matrix, and the setters
 * build a complete new frame through rebuild(). setX and setY keep z, whereas setZ keeps x as
 * nearly as it can.
 */
#include "vltgeometry/coordinatesystem.h"

#include "vlt_assert/report.h"
#include "vltgeometry/geomcurve.h"

namespace vlt::geom {

namespace {

AcGeVector3d axis(const AcGeMatrix3d& m, const AcGeVector3d& unit) {
  // transformBy changes the vector in place, so it works on a copy of the shared constant.
  AcGeVector3d v = unit;
  return v.transformBy(m);
}

}  // namespace

AcGeVector3d CoordinateSystem::getX() const { return axis(m_matrix, AcGeVector3d::kXAxis); }
AcGeVector3d CoordinateSystem::getY() const { return axis(m_matrix, AcGeVector3d::kYAxis); }
AcGeVector3d CoordinateSystem::getZ() const { return axis(m_matrix, AcGeVector3d::kZAxis); }

bool CoordinateSystem::isValid() const {
  const AcGeVector3d x = getX(), y = getY(), z = getZ();
  const AcGeTol& tol = gTol();
  return x.isPerpendicularTo(y, tol) && x.isPerpendicularTo(z, tol) && y.isPerpendicularTo(z, tol) &&
         x.isUnitLength(tol) && y.isUnitLength(tol) && z.isUnitLength(tol);
}

void CoordinateSystem::rebuild(const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z) {
  // The origin is fixed at zero, so the frame holds directions only.
  m_matrix.setCoordSystem(AcGePoint3d::kOrigin, x, y, z);
}

void CoordinateSystem::fromXZ(const AcGeVector3d& x, const AcGeVector3d& z) {
  VLT_ASSERT(x.isPerpendicularTo(z));
  // z cross x gives a right-handed frame. The inputs are not normalised here, so both must already
  // be unit vectors.
  rebuild(x, z.crossProduct(x), z);
  VLT_ASSERT(this->isValid());
}

void CoordinateSystem::startSetter() {
  VLT_ASSERT(this->isValid());
  // The setters reuse an old axis, so a broken frame is replaced by the identity first. That reset
  // remains even if the setter then refuses its argument.
  if (!isValid()) m_matrix.setToIdentity();
}

void CoordinateSystem::setX(AcGeVector3d x) {
  startSetter();
  if (x.isZeroLength()) {
    VLT_REPORT("0");
    return;
  }
  const AcGeVector3d xn = x.normal();
  const AcGeVector3d z = getZ();
  if (xn.isParallelTo(z)) return;
  const AcGeVector3d y = z.crossProduct(xn).normal();
  // The new x is the argument flattened into the plane across z: with z (0,0,1), an x of (1,0,1)
  // gives y (0,1,0) and x (1,0,0).
  rebuild(y.crossProduct(z).normal(), y, z);
  VLT_ASSERT(this->isValid());
}

void CoordinateSystem::setY(AcGeVector3d y) {
  startSetter();
  if (y.isZeroLength()) {
    VLT_REPORT("0");
    return;
  }
  const AcGeVector3d yn = y.normal();
  const AcGeVector3d z = getZ();
  // A y along z leaves no plane for x: the frame stays as it is.
  if (yn.isParallelTo(z)) {
    VLT_REPORT("this->isValid()");
    return;
  }
  const AcGeVector3d x = yn.crossProduct(z).normal();
  rebuild(x, z.crossProduct(x).normal(), z);
  VLT_ASSERT(this->isValid());
}

void CoordinateSystem::setZ(AcGeVector3d z) {
  startSetter();
  const AcGeVector3d zn = z.normal();
  const AcGeVector3d x = getX();
  // A zero z, or one along x, leaves no plane for the new x: the frame stays.
  if (zn.isZeroLength() || zn.isParallelTo(x)) {
    VLT_REPORT("this->isValid()");
    return;
  }
  // The old x only fixes the rotation about the new z; the next line tilts it until it is
  // perpendicular.
  const AcGeVector3d y = zn.crossProduct(x).normal();
  rebuild(y.crossProduct(zn).normal(), y, zn);
  VLT_ASSERT(this->isValid());
}

}  // namespace vlt::geom
