#pragma once
// The ECS axes of a normal worked out once for many points.
#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace vlt::db {

// Each point comes out as worldToEcs and ecsToWorld make it for the same
// normal, to the bit.
class EcsFrame {
 public:
  explicit EcsFrame(const AcGeVector3d& normal);
  AcGePoint3d toEcs(const AcGePoint3d& p) const;
  AcGePoint3d toWorld(const AcGePoint3d& p) const;

 private:
  bool mPlan;  // the normal is exactly the world's Z axis
  AcGeVector3d mN, mX, mY;
};

}  // namespace vlt::db
