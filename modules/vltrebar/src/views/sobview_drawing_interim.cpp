// The drawing routines of the laying types of sets of bars, until their own
// code takes this file's place: each reports its missing code once and
// draws nothing; the viewport draw runs the draw entry in a draw-scaler
// scope.
#include "vltrebar/sobview.h"

#include "gi/gidraw.h"
#include "vltbase/drawscaler.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/interim.h"

namespace {

int missing(const char* what) {
  vlt::rebar::interim::reportMissing(what);
  return 1;
}

}  // namespace

int VLT_CRcSoBView::commonDrawBV1(AcGiCommonDraw*) { return missing("drawing of arrow layings"); }
int VLT_CRcSoBView::commonDrawBV3(AcGiCommonDraw*) { return missing("drawing of pointer layings"); }
int VLT_CRcSoBView::commonDrawS1(AcGiCommonDraw*) { return missing("drawing of cut layings"); }
int VLT_CRcSoBView::commonDrawS1S(AcGiCommonDraw*) { return missing("drawing of schematic cut layings"); }
int VLT_CRcSoBView::commonDrawSpiral(AcGiCommonDraw*) { return missing("drawing of spiral layings"); }
void VLT_CRcSoBView::calcInsertVecSpiral(const AcGePoint3dArray&) { missing("insertion vectors of spirals"); }

void VLT_CRcSoBView::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    VLT_CDrawScaler scaler(draw);
    m_WorldDrawActive = 1;
    commonDraw(draw);
    m_WorldDrawActive = 0;
  });
}
