#pragma once
// AcGeEntity2d: the base of every plane geometry entity.
#include <memory>

#include "ge/matrix2d.h"

class AcGeEntity2d {
 public:
  virtual ~AcGeEntity2d() = default;

  virtual AcGe::EntityId type() const = 0;
  // True for the entity's own type and every base type.
  virtual bool isKindOf(AcGe::EntityId id) const { return id == AcGe::kEntity2d; }
  // A new copy of the entity; the caller owns it.
  virtual AcGeEntity2d* copy() const = 0;
  virtual bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const = 0;
  virtual AcGeEntity2d& transformBy(const AcGeMatrix2d& m) = 0;
  virtual bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const = 0;

  AcGeEntity2d& translateBy(const AcGeVector2d& v) { return transformBy(AcGeMatrix2d::translation(v)); }
  AcGeEntity2d& rotateBy(double angle, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin) {
    return transformBy(AcGeMatrix2d::rotation(angle, wrtPoint));
  }
  AcGeEntity2d& mirror(const AcGeLine2d& line) { return transformBy(AcGeMatrix2d::mirroring(line)); }
  AcGeEntity2d& scaleBy(double factor, const AcGePoint2d& wrtPoint = AcGePoint2d::kOrigin) {
    return transformBy(AcGeMatrix2d::scaling(factor, wrtPoint));
  }
  bool operator==(const AcGeEntity2d& other) const { return isEqualTo(other); }
  bool operator!=(const AcGeEntity2d& other) const { return !isEqualTo(other); }

 protected:
  AcGeEntity2d() = default;
  AcGeEntity2d(const AcGeEntity2d&) = default;
  AcGeEntity2d& operator=(const AcGeEntity2d&) = default;
};
