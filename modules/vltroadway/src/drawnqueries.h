#pragma once
// Snaps, extents and intersections of an entity from what it draws (the
// base module's recording draws), with the entity's drawing's objects
// opened in one scoped transaction.
#include "db/dbentity.h"
#include "db/dbextents.h"

namespace vlt::roadway {

Acad::ErrorStatus drawnOsnapPoints(const AcDbEntity* entity, AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds);
Acad::ErrorStatus drawnExtents(const AcDbEntity* entity, AcDbExtents& extents);
Acad::ErrorStatus drawnIntersections(const AcDbEntity* entity, const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisMarker,
                                     Adesk::GsMarker otherMarker);

}  // namespace vlt::roadway
