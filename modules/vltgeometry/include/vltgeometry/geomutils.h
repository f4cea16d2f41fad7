#pragma once
// Geometry from what the user drew: copies of every curve of an entity, a
// segmented curve chained from an entity's outline, regions, recognition of
// circles and rectangles, and the part of a curve between two parameters.
// What is handed out is new, in no drawing, and carries geometry only; an
// empty pointer means there is no result.
#include "db/dbcurve.h"
#include "db/dbid.h"
#include "db/dbidar.h"
#include "ge/vector2d.h"

#include <deque>
#include <map>
#include <memory>

class AcDbRegion;

namespace vlt::geom {

class VLT_SegmentedCurve;

using CurveQueue = std::deque<std::shared_ptr<AcDbCurve>>;

// Appends copies of the entity's curves (a segmented curve's segments, the
// lines and arcs of a polyline, a 3d polyline as lines or as a fitted
// spline, an ellipse as a spline through points along it, the curves among
// the direct pieces of any other entity). Always true.
bool extractCurves(const AcDbEntity* entity, CurveQueue& curves);
// The same for each id in turn; false (and the walk ends) at an id that
// cannot be opened, a proxy, or an entity that is no curve (whose pieces'
// curves are taken before).
bool extractCurves(const AcDbObjectIdArray& ids, CurveQueue& curves);
bool extractCurves(const AcDbObjectIdArray& ids, std::map<AcDbObjectId, CurveQueue>& curves);

// Fills the curve (cleared first) with the entity's curves chained end to
// end, each turned where needed, until the chain closes.
void fromEntity(const AcDbEntity& entity, VLT_SegmentedCurve& curve);

// The first region the entity's pieces make (the caller's), or null.
AcDbRegion* createRegion(const AcDbEntity& entity);

// Whether the closed curve is a circle (one circle, equal arcs about one
// centre, or a regular polygon of five or more sides); the outputs are
// written only then, the centre and normal when asked for.
bool getCircle(const VLT_SegmentedCurve& curve, double& radius, AcGePoint3d* center = nullptr,
               AcGeVector3d* normal = nullptr);
bool getCircle(const AcDbRegion& region, double& radius, AcGePoint3d* center = nullptr,
               AcGeVector3d* normal = nullptr);
// Whether the region's outline is four sides at right angles: the longer of
// each pair of opposite sides, and the directions of the first two sides.
bool getRectangle(const AcDbRegion& region, AcGeVector2d& size, AcGeVector3d& firstDir, AcGeVector3d& secondDir);

// The part of the curve from p1 to p2 in its own direction, or empty.
std::shared_ptr<AcDbCurve> splitCurve(const AcDbCurve& curve, double p1, double p2);

}  // namespace vlt::geom
