// What the drawings that follow a bar-mark view's bar ask of the view: the
// capped polyline, the bar at its real diameter with the outlines of its
// ends, and the outline of the bar. The capping and outline code answers
// through the module's interim services.
#include "vltrebar/bmview.h"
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
