#pragma once
// Geometric questions about an entity answered from what it draws: the
// entity is drawn into the recording draws (with the system's own regen
// types 11 intersection, 12 object snap, 13 extents, 15 closest point) and
// the recorded lines, arcs and points are asked instead. The draw context
// passed last only chooses the viewport for entities that draw per
// viewport; it may be null.
#include "core/acad_status.h"
#include "core/acarray.h"
#include "db/dbentity.h"
#include "db/dbextents.h"
#include "db/dbpl.h"
#include "db/dbsubent.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

class AcGiCommonDraw;
class VLT_CGiWorldDraw;
class VLT_CGiViewportDraw;

// The system's regen types of the queries.
inline constexpr int kVltRegenIntersect = 11;
inline constexpr int kVltRegenOsnap = 12;
inline constexpr int kVltRegenExtents = 13;
inline constexpr int kVltRegenClosestPoint = 15;

// Enlarges `extents` by what the entity draws (never resets it).
Acad::ErrorStatus vlt_getGeomExtents(const AcDbEntity* entity, AcDbExtents& extents,
                                     const AcGiCommonDraw* draw = nullptr);
// The drawn point closest to `givenPoint`; `pointOnEntity` is written only
// when something was drawn.
Acad::ErrorStatus vlt_getClosestPointTo(const AcDbEntity* entity, const AcGePoint3d& givenPoint,
                                        AcGePoint3d& pointOnEntity, int extend,
                                        const AcGiCommonDraw* draw = nullptr);
// Snap points of the primitives drawn under the selection marker, appended.
Acad::ErrorStatus vlt_getOsnapPoints(const AcDbEntity* entity, AcDb::OsnapMode osnapMode, int gsSelectionMark,
                                     const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                     const AcGeMatrix3d& viewXform, AcArray<AcGePoint3d>& snapPoints,
                                     AcArray<int>& geomIds, const AcGiCommonDraw* draw = nullptr);
// Intersection points with another entity, appended; a custom other entity
// is drawn too and intersected primitive by primitive.
Acad::ErrorStatus vlt_intersectWith(const AcDbEntity* entity, const AcDbEntity* other, AcDb::Intersect intType,
                                    AcArray<AcGePoint3d>& points, int thisGsMarker, int otherGsMarker,
                                    const AcGiCommonDraw* draw = nullptr);
// The edge under a selection marker as a two-vertex temporary polyline
// (handed to the caller in `tempPolyline`, which the next call deletes) and
// its sub-entity paths. Only the edge type (2) is answered.
Acad::ErrorStatus vlt_GetSubentPathsAtGsMarker(const AcDbEntity* entity, AcDbPolyline*& tempPolyline,
                                               Adesk::UInt32 type, int gsMark, const AcGePoint3d& pickPoint,
                                               const AcGeMatrix3d& viewXform, int& numPaths,
                                               AcDbFullSubentPath*& subentPaths, int numInserts,
                                               AcDbObjectId* entAndInsertStack,
                                               const AcGiCommonDraw* draw = nullptr);
// Appends the viewport draw's records to the world draw's.
void vlt_CopyLinesAndArcs(VLT_CGiWorldDraw& worldDraw, VLT_CGiViewportDraw& viewportDraw);
