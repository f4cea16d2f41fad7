#pragma once
// What the binary and the DXF record of the reinforcement parameters share.
#include "core/adesk.h"

namespace vlt::rebar::param {

// The marker after the version and at the end of both records.
inline constexpr Adesk::Int32 kMarker = 12345663;
inline constexpr double kPi = 3.141592653589793;
// The hook angle of records without one (below 603).
inline constexpr double kOldHookAngle = 2.356194490589793;
// The laying types the one bar display of records below 1200 stands for.
inline constexpr int kOldDisplayTypes[] = {0, 1, 3, 12};

}  // namespace vlt::rebar::param
