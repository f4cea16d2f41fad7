/*
 * Derives a repeatable X axis for a given normal by the arbitrary axis algorithm known from DXF,
 * and installs it as the default orthogonal vector function.
 */
#include "ge/context.h"

#include <cmath>

#include "ge/vector3d.h"

namespace vlt::ge {
void arbitraryAxis(const AcGeVector3d& normal, AcGeVector3d& xAxis) {
  const double len = normal.length();
  if (!(len > 0.0) || !std::isfinite(len)) {
    xAxis = AcGeVector3d::kXAxis;
    return;
  }
  const AcGeVector3d n = normal / len;
  constexpr double kLimit = 1.0 / 64.0;
  // Near Z, a cross product with Z would almost vanish, so Y is used: normal (0, 0, 1) gives (1,
  // 0, 0).
  if (std::fabs(n.x) < kLimit && std::fabs(n.y) < kLimit)
    xAxis = AcGeVector3d::kYAxis.crossProduct(n);
  else
    xAxis = AcGeVector3d::kZAxis.crossProduct(n);
  xAxis /= xAxis.length();
}
}  // namespace vlt::ge

AcGeTol AcGeContext::gTol;
void (*AcGeContext::gOrthoVector)(const AcGeVector3d&, AcGeVector3d&) = &vlt::ge::arbitraryAxis;
