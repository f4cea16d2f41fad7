// The drawing steps of the view object that the bar-mark view's display
// calls before their own code is built (end markers and the E1-changed
// form: drawing of views; bending symbols: view texts and additions). Each
// has its final signature; until its code takes its place a call that has
// something to draw reports the missing service once and draws nothing.
// Tests put in their own answers through the interim services.
#include "vltrebar/bmview.h"

#include "vltrebar/interim.h"

int VLT_CViewObject::cDrawEndMarker(AcGiCommonDraw* draw, int end, const AcDbPolyline& polyline) {
  if (const auto& service = vlt::rebar::interim::services().endMarker) return service(*this, draw, end, polyline);
  vlt::rebar::interim::reportMissing("end markers of views");
  return 1;
}

void VLT_CViewObject::cDrawBendingSymbols(AcGiCommonDraw* draw) {
  if (const auto& service = vlt::rebar::interim::services().bendingSymbols) return service(*this, draw);
  if (getBendingSymbol(0) != kNoSymbol || getBendingSymbol(1) != kNoSymbol)
    vlt::rebar::interim::reportMissing("bending symbols of views");
}

int VLT_CRcBMView::commonDrawE1Changed(AcGiCommonDraw* draw, AcDbPolyline& polyline) {
  if (const auto& service = vlt::rebar::interim::services().e1Changed) return service(*this, draw, polyline);
  vlt::rebar::interim::reportMissing("E1-changed bar-mark views");
  return 1;
}
