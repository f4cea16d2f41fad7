// The developed length of a hook and its inverse, by the hook-length
// formula of a drawing's reinforcement parameters.
#include "vlt_assert/smartassert.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kHalfPi;
using vlt::rebar::constants::kPi;

// What a hook adds to its straight part, in metres.
double hookAddend(double diameter, double realDiameter, VLT_CNBEnums::HookType type, double radius,
                  AcDbDatabase* db) {
  const VLT_CRcParam* params = VLT_CRcParam::instance(db);
  // Without parameters the arc rule (0) applies with an angle of 0, so a standard hook then adds
  // -a.
  const int calc = params != nullptr ? static_cast<int>(params->getHookLenCalcType()) : 0;
  const double theta = params != nullptr ? params->getHookAngle() : 0.0;
  // Diameters come in millimetres, the radius in metres. Both a and c reach from the bend's centre
  // to the bar's outer face, a by realDiameter and c by diameter.
  const double e = realDiameter / 1000.0;
  const double a = e + radius;
  const double c = diameter / 1000.0 + radius;
  if (calc == 0) {
    // The arc along the bar's axis, less a. An angle hook with realDiameter 10 and radius 0.02
    // adds 1.5708 * 0.025 - 0.03 = 0.0093 m.
    switch (type) {
      case VLT_CNBEnums::kStandardHook:
        return theta * (e / 2.0 + radius) - a;
      case VLT_CNBEnums::kAngleHook:
        return kHalfPi * (e / 2.0 + radius) - a;
      case VLT_CNBEnums::k180Hook:
        return kPi * (e / 2.0 + radius) - a;
      default:
        return 0.0;
    }
  }
  if (calc == 1) {
    switch (type) {
      case VLT_CNBEnums::kStandardHook:
      case VLT_CNBEnums::kParallelHook:
        // Nothing is added at 90 degrees and exactly a at 135; the tangent grows without bound
        // towards 180.
        return std::tan(theta - kHalfPi) * a;
      case VLT_CNBEnums::kAngleHook:
        return a;
      case VLT_CNBEnums::k180Hook:
        return 3.0 * a;
      default:
        return 0.0;
    }
  }
  switch (type) {
    case VLT_CNBEnums::kStandardHook:
      // The factor is fixed at about 1.732, whatever angle the parameters hold.
      return std::tan(1.0471975511965976) * c;
    case VLT_CNBEnums::kAngleHook:
      return c;
    case VLT_CNBEnums::k180Hook:
      return 2.0 * a + c;
    default:
      return 0.0;
  }
}

}  // namespace

double vltRealHookLength(double factor, double diameter, double realDiameter, VLT_CNBEnums::HookType type,
                         double radius, AcDbDatabase* db) {
  return factor * diameter / 1000.0 + hookAddend(diameter, realDiameter, type, radius, db);
}

double vltRealHookLengthInv(double length, double diameter, double realDiameter, VLT_CNBEnums::HookType type,
                            double radius, AcDbDatabase* db) {
  // The diameter is the divisor below, so one at or near zero is reported and gives 0.
  if (diameter <= 2.220446049250313e-10) {
    VLT_ASSERT(diameter > 2.220446049250313e-10)(diameter);
    return 0.0;
  }
  // Yields the factor that vltRealHookLength took, provided the other arguments and the parameters
  // are the same.
  return (length - hookAddend(diameter, realDiameter, type, radius, db)) * 1000.0 / diameter;
}
