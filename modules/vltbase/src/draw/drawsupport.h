#pragma once
// Small helpers shared by the recording draws, the draw queries and the
// common drawing functions.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "ge/vector3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"

#include <cmath>

namespace vlt::draw {

inline constexpr double kEps = 2.220446049250313e-10;
inline constexpr double kPi = 3.141592653589793;

inline AcDbDatabase* workingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// Create-and-draw mode: true when the named owner block can take entities.
// When it cannot, the user is told once (until the owner or the switch is
// set again) and the primitive creates nothing.
bool createOwnerUsable();

}  // namespace vlt::draw
