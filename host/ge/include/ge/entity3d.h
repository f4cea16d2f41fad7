#pragma once
// AcGeEntity3d: the base of every space geometry entity.
#include <memory>

#include "ge/matrix3d.h"

class AcGeEntity3d {
 public:
  virtual ~AcGeEntity3d() = default;

  virtual AcGe::EntityId type() const = 0;
  // True for the entity's own type and every base type.
  virtual bool isKindOf(AcGe::EntityId id) const { return id == AcGe::kEntity3d; }
  // A new copy of the entity; the caller owns it.
  virtual AcGeEntity3d* copy() const = 0;
  virtual bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGeEntity3d& transformBy(const AcGeMatrix3d& m) = 0;
  virtual bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;

  AcGeEntity3d& translateBy(const AcGeVector3d& v) { return transformBy(AcGeMatrix3d::translation(v)); }
  AcGeEntity3d& rotateBy(double angle, const AcGeVector3d& axis,
                         const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis, wrtPoint));
  }
  AcGeEntity3d& mirror(const AcGePlane& plane) { return transformBy(AcGeMatrix3d::mirroring(plane)); }
  AcGeEntity3d& scaleBy(double factor, const AcGePoint3d& wrtPoint = AcGePoint3d::kOrigin) {
    return transformBy(AcGeMatrix3d::scaling(factor, wrtPoint));
  }
  bool operator==(const AcGeEntity3d& other) const { return isEqualTo(other); }
  bool operator!=(const AcGeEntity3d& other) const { return !isEqualTo(other); }

 protected:
  AcGeEntity3d() = default;
  AcGeEntity3d(const AcGeEntity3d&) = default;
  AcGeEntity3d& operator=(const AcGeEntity3d&) = default;
};
