// Links of the drawing helpers to the rest of the module.
#include "hostlinks.h"

#include "ge/context.h"

#include <cmath>

namespace vlt::draw {

bool viewportIsPerspective(AcDbObjectId) { return false; }

double scaleFacToMeter(double x, AcDbDatabase*) { return x; }

double wmod(double angle) {
  constexpr double kTwoPi = 6.283185307179586;
  const double r = std::fmod(angle, kTwoPi);
  return r < 0.0 ? r + kTwoPi : r;
}

bool nearEqual(double a, double b, double eps) {
  const double d = std::fabs(a - b);
  if (d <= eps) return true;
  return a != 0.0 && b != 0.0 && d <= std::fabs(a) * eps * 0.01;
}

AcGeVector3d arbitraryXAxis(const AcGeVector3d& normal) {
  AcGeVector3d x;
  vlt::ge::arbitraryAxis(normal, x);
  return x;
}

}  // namespace vlt::draw
