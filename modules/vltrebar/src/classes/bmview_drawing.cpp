// The bar-mark view's drawing and editing from its members, and what the
// drawings that follow its bar ask of it: the capped polyline, the bar at
// its real diameter with the outlines of its ends, and the outline of the
// bar. The drawing, editing, capping and outline code answers through the
// module's interim services.
#include "vltrebar/bmview.h"

#include "gi/gidraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gripappdata.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/interim.h"

void VLT_CRcBMView::makeCappedPolyline(AcDbPolyline& polyline) const {
  if (const auto& service = vlt::rebar::interim::services().cappedPolyline) return service(*this, polyline);
  vlt::rebar::interim::reportMissing("capped bar-mark views");
}

void VLT_CRcBMView::commonDrawRealPoly(AcGiCommonDraw* draw, AcDbPolyline& polyline,
                                       VLT_CNBEnums::ExtractDisplay mode, VLT_CBarEndAddDraw*,
                                       std::vector<AcGePoint3d>&, AcDbPolyline& startSide, AcDbPolyline& endSide,
                                       int) const {
  if (const auto& service = vlt::rebar::interim::services().realPoly)
    return service(*this, draw, polyline, mode, startSide, endSide);
  vlt::rebar::interim::reportMissing("bars at their real diameter");
}

Acad::ErrorStatus VLT_CRcBMView::getOutLinePoly(AcDbPolyline& outline, AcDbPolyline&, bool, AcDbPolyline&,
                                                bool* withoutBarEnds, bool) const {
  const bool without = withoutBarEnds != nullptr && *withoutBarEnds;
  if (const auto& service = vlt::rebar::interim::services().outline) return service(*this, outline, without);
  vlt::rebar::interim::reportMissing("bar outlines");
  return Acad::eNotImplementedYet;
}

// The view drawn and edited from its members.

int VLT_CRcBMView::commonDraw(AcGiCommonDraw* draw) {
  if (const auto& service = vlt::rebar::interim::services().drawBMView) return service(*this, draw);
  vlt::rebar::interim::reportMissing("drawing of bar-mark views");
  return 0;
}

void VLT_CRcBMView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw);
  });
}

Acad::ErrorStatus VLT_CRcBMView::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                     const int) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    AcDbIntArray indices;
    vltCopyAppData2IntArray(gripAppData, indices);
    return movePoints(indices, offset, 0);
  });
}

Acad::ErrorStatus VLT_CRcBMView::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return movePoints(indices, offset, 1); });
}

Acad::ErrorStatus VLT_CRcBMView::movePoints(const AcDbIntArray& indices, const AcGeVector3d& offset, int stretch) {
  if (const auto& service = vlt::rebar::interim::services().moveBMView) return service(*this, indices, offset, stretch);
  vlt::rebar::interim::reportMissing("grip and stretch moves of bar-mark views");
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CRcBMView::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (const auto& service = vlt::rebar::interim::services().transformBMView) return service(*this, xform);
    vlt::rebar::interim::reportMissing("transformation of bar-mark views");
    return Acad::eOk;
  });
}
