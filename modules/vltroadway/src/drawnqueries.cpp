// Snaps, extents and intersections from what an entity draws.
#include "drawnqueries.h"

#include "common.h"
#include "vltbase/drawqueries.h"
#include "vltbase/transactionmanager.h"

namespace vlt::roadway {

// Answers snap, extents and intersection queries for an entity by forwarding to the base module's
// vlt_ functions. Each function takes the same path: open a scoped transaction on the entity's
// database, assert that the entity is open for read, then return the status of the base call
// unchanged. Results come back through the caller's arrays or extents.
Acad::ErrorStatus drawnOsnapPoints(const AcDbEntity* entity, AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) {
  // The transaction is a named local so that it lasts until the return expression has been
  // evaluated; an unnamed temporary would end before the query ran.
  const VLT_DOZTransactionManager tm(databaseOf(entity), false);
  entity->assertReadEnabled();
  return vlt_getOsnapPoints(entity, mode, static_cast<int>(marker), pickPoint, lastPoint, viewXform, snapPoints,
                            geomIds, nullptr);
}

Acad::ErrorStatus drawnExtents(const AcDbEntity* entity, AcDbExtents& extents) {
  const VLT_DOZTransactionManager tm(databaseOf(entity), false);
  entity->assertReadEnabled();
  return vlt_getGeomExtents(entity, extents, nullptr);
}

Acad::ErrorStatus drawnIntersections(const AcDbEntity* entity, const AcDbEntity* other, AcDb::Intersect type,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisMarker,
                                     Adesk::GsMarker otherMarker) {
  // The transaction is opened on the database of `entity`; `other` is only passed on to the base
  // call.
  const VLT_DOZTransactionManager tm(databaseOf(entity), false);
  entity->assertReadEnabled();
  return vlt_intersectWith(entity, other, type, points, static_cast<int>(thisMarker), static_cast<int>(otherMarker),
                           nullptr);
}

}  // namespace vlt::roadway
