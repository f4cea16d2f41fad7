#pragma once
// The midpoint of the minor arc about a centre from a start to an end point:
// the arc that turns less than half a turn. Start and end are meant to lie
// at one distance from the centre.
#include "ge/point3d.h"

namespace vlt {

// Sets `mid` to the centre plus the start's radius vector turned by half the
// angle to the end's, about their common normal, and answers true. When the
// two radius vectors are parallel (the same or opposite directions, or one
// of them of no length) no plane and no minor arc follow from them: that is
// reported, `mid` is left as it is and the answer is false. Radii that
// differ by 0.01 or more are reported and the point is computed all the same.
bool arcMidPoint(const AcGePoint3d& center, const AcGePoint3d& start, const AcGePoint3d& end, AcGePoint3d& mid);

}  // namespace vlt
