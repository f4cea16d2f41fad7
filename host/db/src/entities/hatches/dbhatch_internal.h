#pragma once
// Shared by the hatch's sources: the host's pattern table and the loop
// builders.
#include "db/dbhatch.h"

#include "ge/matrix2d.h"

#include <string>
#include <vector>

class AcDbDwgFiler;

namespace vlt::db::hatch {

inline constexpr double kPi = 3.14159265358979323846;

// The line families of a predefined pattern (angles in radians), false for
// a name the host does not know.
bool predefinedLines(const wchar_t* name, std::vector<AcDbHatch::PatternLine>& lines);
Acad::ErrorStatus makeEdgeLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                               const AcGeIntArray& edgeTypes, AcDbHatch::Loop& loop);
Acad::ErrorStatus makePolylineLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                                   const AcGeDoubleArray& bulges, AcDbHatch::Loop& loop);

// Loop geometry, shared with regions.
using Polygon = std::vector<AcGePoint2d>;
// The loop as a closed polygon; `fine` samples curves densely (for area
// properties).
Polygon polygonOf(const AcDbHatch::Loop& loop, bool fine = false);
// Signed area (counter-clockwise positive), exact for lines and circular arcs.
double signedArea(const AcDbHatch::Loop& loop);
double loopLength(const AcDbHatch::Loop& loop);
bool inside(const Polygon& poly, const AcGePoint2d& p);
// How many other loops hold each loop.
std::vector<int> depths(const std::vector<Polygon>& polys);
// Snap points of loops lying in the plane of the normal at the elevation.
void loopOsnaps(const std::vector<AcDbHatch::Loop>& loops, const AcGeVector3d& normal, double elevation,
                AcDb::OsnapMode mode, const AcGePoint3d& pick, AcGePoint3dArray& snaps);
// The loops' curves as entities (lines, arcs, circles, ellipses,
// polylines) with the properties of `props`.
void loopEntities(const AcDbHatch::Loop& loop, const AcGeVector3d& normal, double elevation,
                  const AcDbEntity* props, AcDbVoidPtrArray& entitySet);
// The map of a transformation within planes: the 2d matrix from the old
// plane's coordinates to the new plane's, the new normal and elevation and
// the scale. False when the transformation does not scale uniformly.
bool planeTransform(const AcGeVector3d& normal, double elevation, const AcGeMatrix3d& xform, AcGeMatrix2d& m,
                    AcGeVector3d& newNormal, double& newElevation, double& scale);
void transformLoops(std::vector<AcDbHatch::Loop>& loops, const AcGeMatrix2d& m);
// Loops in the binary format.
void writeLoops(AcDbDwgFiler* filer, const std::vector<AcDbHatch::Loop>& loops);
Acad::ErrorStatus readLoops(AcDbDwgFiler* filer, std::vector<AcDbHatch::Loop>& loops);
// One edge curve as text (for the region's DXF data) and back.
std::wstring edgeText(int type, const AcGeCurve2d& edge);
AcGeCurve2d* edgeFromText(const std::wstring& text, int& type);

}  // namespace vlt::db::hatch
