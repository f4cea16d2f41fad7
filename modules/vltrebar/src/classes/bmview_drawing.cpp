// The bar-mark view's drawing and editing from its members; the drawing
// and editing code answers through the module's interim services.
#include "vltrebar/bmview.h"

#include "gi/gidraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gripappdata.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/interim.h"

// The view drawn and edited from its members.

int VLT_CRcBMView::commonDraw(AcGiCommonDraw* draw) {
  if (const auto& service = vlt::rebar::interim::services().drawBMView) return service(*this, draw);
  vlt::rebar::interim::reportMissing("drawing of bar-mark views");
  return 0;
}

void VLT_CRcBMView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    // The scaler is made before commonDraw and lives until the lambda ends, so it spans the whole
    // drawing of this viewport.
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

Acad::ErrorStatus VLT_CRcBMView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                     const int) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    AcDbIntArray indices;
    // Grips arrive as app data and are turned into indices first; from there they take the same
    // path as stretch points, with 0 instead of 1 as the last argument.
    vltCopyAppData2IntArray(gripAppData, indices);
    return movePoints(indices, offset, 0);
  });
}

Acad::ErrorStatus VLT_CRcBMView::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return movePoints(indices, offset, 1); });
}

Acad::ErrorStatus VLT_CRcBMView::movePoints(const AcDbIntArray& indices, const AcGeVector3d& offset, int stretch) {
  // The service gets both kinds of move and tells them apart by stretch. With none set, the gap is
  // reported, the view stays where it is and eOk is returned.
  if (const auto& service = vlt::rebar::interim::services().moveBMView) return service(*this, indices, offset, stretch);
  vlt::rebar::interim::reportMissing("grip and stretch moves of bar-mark views");
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcBMView::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // A set service decides the status; without one the matrix is not applied and the result is
    // still eOk.
    if (const auto& service = vlt::rebar::interim::services().transformBMView) return service(*this, xform);
    vlt::rebar::interim::reportMissing("transformation of bar-mark views");
    return Acad::eOk;
  });
}
