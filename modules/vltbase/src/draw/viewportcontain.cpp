// Points inside paper-space viewports: one point against the clip boundary,
// a set of points against the viewport's box.
#include "vltbase/viewportcontain.h"

#include "db/dbcurve.h"
#include "db/dbextents.h"
#include "db/dbregion.h"
#include "db/dbviewport.h"
#include "vltbase/doclock.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportscale.h"

#include <exception>

namespace {

// Tests points against a paper-space viewport in x and y. A single point is compared with the
// viewport's extents or, with non-rectangular clipping on, with the clip curve or region; the
// answer is 1 inside, 0 outside and -1 when it cannot be decided. A set of points is reduced to
// its bounding box first. Edges count as inside in the box tests.
bool withinXY(const AcGePoint3d& p, const AcGePoint3d& min, const AcGePoint3d& max) {
  return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
}

int insideClipEntity(const AcGePoint3d& point, const AcDbObjectId& clipId) {
  VLT_DOZTransactionManager tm(clipId.database(), true);
  AcDbObject* clip = nullptr;
  if (tm.getObject(clip, clipId, AcDb::kForRead) != Acad::eOk || clip == nullptr) return -1;
  if (const AcDbCurve* curve = AcDbCurve::cast(clip)) return vlt_isPointInsideClosedCurve(point, curve) == 1 ? 1 : 0;
  if (const AcDbRegion* region = AcDbRegion::cast(clip)) {
    VLT_CSimpleDocLock2ARX* extension = VLT_CProtExtBase::getProtExt();
    // Without the extension no region test is possible, and the point then counts as inside.
    if (extension == nullptr) return 1;
    return extension->isPointInsideRegion(region, point) == 1 ? 1 : 0;
  }
  return -1;
}

}  // namespace

int vlt_isPointInsideViewPort(const AcGePoint3d& point, const AcDbViewport* viewport) {
  if (viewport == nullptr) return -1;
  if (!viewport->isNonRectClipOn()) {
    AcDbExtents box;
    // Missing or empty extents give 0 here, not the -1 used for an unusable clip entity.
    if (viewport->getGeomExtents(box) != Acad::eOk || box.isEmpty()) return 0;
    return withinXY(point, box.minPoint(), box.maxPoint()) ? 1 : 0;
  }
  const AcDbObjectId clipId = viewport->nonRectClipEntityId();
  if (!clipId.isValid()) return -1;
  try {
    return insideClipEntity(point, clipId);
  } catch (const std::exception&) {
    // No scoped access to the clip entity's drawing.
    return -1;
  }
}

bool vlt_arePointsInsideViewPort(std::vector<AcGePoint3d> points, const AcDbViewport* viewport) {
  if (viewport == nullptr || points.empty()) return false;
  AcDbExtents view;
  if (viewport->getGeomExtents(view) != Acad::eOk || view.isEmpty()) return false;
  AcDbExtents spread;
  for (const AcGePoint3d& p : points) spread.addPoint(p);
  const AcGePoint3d vMin = view.minPoint();
  const AcGePoint3d vMax = view.maxPoint();
  const AcGePoint3d pMin = spread.minPoint();
  const AcGePoint3d pMax = spread.maxPoint();
  // True when the two boxes overlap or touch, even if no point lies in the view: points (0,0) and
  // (10,10) pass against a view from (4,4) to (6,6).
  return pMin.x <= vMax.x && vMin.x <= pMax.x && pMin.y <= vMax.y && vMin.y <= pMax.y;
}
