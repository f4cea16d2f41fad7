#pragma once
// What the line and area loads share about their lists of load points:
// checked access by index, the uniform value spread from the first point,
// grips and snaps at the positions, moves and transformations.
#include "ge/arrays.h"
#include "ge/matrix3d.h"
#include "vltloads/loadpnt.h"

#include <vector>

namespace vlt::loads {

// The point at `index`, or null after reporting an index outside the list.
const VLT_CLoadPnt* pointAt(const std::vector<VLT_CLoadPnt>& points, int index);
VLT_CLoadPnt* pointAt(std::vector<VLT_CLoadPnt>& points, int index);

// Copies the value of the first point into every later one (nothing for an
// empty list).
void spreadFirstValue(std::vector<VLT_CLoadPnt>& points);
// Appends the positions in list order.
void appendPositions(const std::vector<VLT_CLoadPnt>& points, AcGePoint3dArray& out);
// Adds `offset` to each point whose index is given (indices outside the
// list are reported and passed over; an index given twice moves twice).
void movePoints(std::vector<VLT_CLoadPnt>& points, const AcArray<int>& indices, const AcGeVector3d& offset);
void transformPoints(std::vector<VLT_CLoadPnt>& points, const AcGeMatrix3d& xform);

}  // namespace vlt::loads
