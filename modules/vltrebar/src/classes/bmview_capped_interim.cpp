// The capped display of bar-mark views, until its drawing code takes the
// place of these bodies: the polyline stays as it is, nothing is drawn.
#include "vltrebar/bmview.h"

#include "vltrebar/interim.h"

void VLT_CRcBMView::makeCappedPolyline(AcDbPolyline& polyline) const {
  if (const auto& service = vlt::rebar::interim::services().cappedPolyline) return service(*this, polyline);
  vlt::rebar::interim::reportMissing("capped bar-mark views");
}

int VLT_CRcBMView::commonDrawCapped(AcGiCommonDraw*, AcDbPolyline&, AcDbPolyline&, int, VLT_CNBEnums::ExtractDisplay,
                                    int, VLT_CBarEndAddDraw*, bool) const {
  vlt::rebar::interim::reportMissing("drawing of capped bar-mark views");
  return 1;
}
