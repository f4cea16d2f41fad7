// The grips' draw callbacks: the world draw only forwards to the record's
// own callback; the viewport draw draws the icon at the grip point, an edge
// of twice the host's grip size in pixels.
#include "gi/gidraw.h"
#include "vlt_assert/smartassert.h"
#include "vltgeometry/gripdraw.h"
#include "vltgeometry/gripmanager.h"
#include "vltgeometry/vectoricondraw.h"

namespace vlt {
namespace {

// The transform that maps the icon's unit square onto a box of edge s
// centred on the grip point.
AcGeMatrix3d iconTransform(AcGiViewportDraw& vd, const AcGePoint3d& p, int orientation, double s) {
  AcGeMatrix3d placement;
  if (orientation == 0) {
    const AcGePoint3d origin = p - AcGeVector3d::kXAxis * (s / 2) - AcGeVector3d::kYAxis * (s / 2);
    placement.setCoordSystem(origin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  } else if (orientation == 1) {
    AcGeVector3d up;
    vd.viewport().getCameraUpVector(up);
    const AcGeVector3d dir = vd.viewport().viewDir().normal();
    const AcGeVector3d y = (-up).normal();
    const AcGeVector3d x = y.crossProduct(dir).normal();
    placement.setCoordSystem(p - x * (s / 2) - y * (s / 2), x, y, dir);
  }
  return placement * AcGeMatrix3d::scaling(s);
}

}  // namespace

bool GripManager::gripWorldDraw(AcDbGripData* pThis, AcGiWorldDraw* pWd, const AcDbObjectId&,
                                AcDbGripOperations::DrawType, AcGePoint3d*, double) {
  VLT_ASSERT(pThis);
  VLT_ASSERT(pWd);
  if (pThis == nullptr) return false;
  GripInfo* info = getGripInfo(pThis);
  if (info == nullptr) return false;
  if ((info->flags & kCallWorldDraw) != 0 && !info->worldDrawFn.empty()) info->worldDrawFn(pWd);
  return false;
}

void GripManager::gripViewportDraw(AcDbGripData* pThis, AcGiViewportDraw* pVd, const AcDbObjectId&,
                                   AcDbGripOperations::DrawType type, AcGePoint3d*, int gripSize) {
  VLT_ASSERT(pThis);
  VLT_ASSERT(pVd);
  if (pThis == nullptr || pVd == nullptr) return;
  GripInfo* info = getGripInfo(pThis);
  if (info == nullptr) return;
  if ((info->flags & kCallViewportDraw) != 0 && !info->viewportDrawFn.empty()) info->viewportDrawFn(pVd);
  if ((info->flags & (kOwnIcon | kDefaultIcon)) == 0) return;
  const AcGePoint3d p = pThis->gripPoint();
  AcGePoint2d pixels;
  pVd->viewport().getNumPixelsInUnitSquare(p, pixels, true);
  if (!(pixels.x > 0.0)) return;
  const double s = 2.0 * gripSize / pixels.x;
  try {
    VectorIconDraw draw(pVd->geometry(), pVd->subEntityTraits(), iconTransform(*pVd, p, info->orientation, s));
    if ((info->flags & kDefaultIcon) != 0) drawDefaultGripIcon(draw, type);
    if ((info->flags & kOwnIcon) != 0 && !info->iconFn.empty()) info->iconFn(draw, type);
  } catch (const VectorIconDraw::ApplicationWantsControlException&) {
    // The host asked for control back: the icon ends here.
  }
}

}  // namespace vlt
