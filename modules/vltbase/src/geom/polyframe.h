#pragma once
#include "db/dbpl.h"

namespace vlt::base {
// Empties the destination and gives it the source's normal, elevation,
// thickness, linetype generation, closed flag and constant width.
void copyPolylineFrame(const AcDbPolyline& source, AcDbPolyline& destination);
}  // namespace vlt::base
