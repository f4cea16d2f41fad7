#pragma once
// The symbol of a volume load: a cone from the reference point to a circle
// round the target point, with an arrow head at the target; and the
// increment direction in the axes of an analysis system.
#include "core/adesk.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"

namespace vlt {
class AcadWorldDraw;
class System;
}  // namespace vlt

namespace vlt::loads {

// The unit vector of the increment direction `code` (along gravity 0, the
// system's +x, -x, +y, -y, +z, -z 1 to 6) in drawing coordinates; world +Z
// without a system and for any other code.
AcGeVector3d incrementDirection(const vlt::System* system, Adesk::Int32 code);

// The symbol's length: 10 analysis units in drawing units; without a system
// 10, with the report "system".
double volumeSymbolLength(const vlt::System* system);

// The circle of radius L round the target (reference + L * direction), the
// line to it and six lines from the reference to the circle; the arrow head
// at the target pointing along `direction`, only with a system (its size
// comes from the system's settings). Answers true.
bool drawVolumeSymbol(vlt::AcadWorldDraw& draw, const vlt::System* system, const AcGePoint3d& reference,
                      const AcGeVector3d& direction, double p0);

}  // namespace vlt::loads
