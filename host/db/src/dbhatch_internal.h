#pragma once
// Shared by the hatch's sources: the host's pattern table and the loop
// builders.
#include "db/dbhatch.h"

#include <vector>

namespace vlt::db::hatch {

inline constexpr double kPi = 3.14159265358979323846;

// The line families of a predefined pattern (angles in radians), false for
// a name the host does not know.
bool predefinedLines(const wchar_t* name, std::vector<AcDbHatch::PatternLine>& lines);
Acad::ErrorStatus makeEdgeLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                               const AcGeIntArray& edgeTypes, AcDbHatch::Loop& loop);
Acad::ErrorStatus makePolylineLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                   const AcGeDoubleArray& bulges, AcDbHatch::Loop& loop);

}  // namespace vlt::db::hatch
