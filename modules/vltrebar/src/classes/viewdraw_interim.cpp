// The bending symbols of the view object, which the bar-mark view's
// display calls before their own code (view texts and additions) is
// built: with a symbol to draw the call reports the missing service once
// and draws nothing. Tests put in their own answers through the interim
// services.
#include "vltrebar/bmview.h"

#include "vltrebar/interim.h"

void VLT_CViewObject::cDrawBendingSymbols(AcGiCommonDraw* draw) {
  if (const auto& service = vlt::rebar::interim::services().bendingSymbols) return service(*this, draw);
  if (getBendingSymbol(0) != kNoSymbol || getBendingSymbol(1) != kNoSymbol)
    vlt::rebar::interim::reportMissing("bending symbols of views");
}
