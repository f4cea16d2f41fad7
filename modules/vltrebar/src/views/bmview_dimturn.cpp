// A leg's dimension offset turned with the leg while a grip moves it.
#include "vltrebar/bmview.h"

#include "db/dbpl.h"
#include "vltbase/polygeom.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/shapedims.h"
#include "vltrebar/stirrupdims.h"
#include "constants.h"

namespace {

using vlt::rebar::constants::kHalfPi;
constexpr double kZeroLength = 2.220446049250313e-10;

}  // namespace

// Turns `offset` in place about the polyline's normal by minus the leg's change of angle: with
// `oldAngle` 0 and the leg now at pi/2, the offset turns by -pi/2. It stays as it was when
// getPts4Dim gives 0 or the drawn points coincide, because there is then no direction to measure.
void vltMgpDimTurnOffset(int dimIndex, int kind, AcGeVector3d& offset, const VLT_CExGeoAdds& adds,
                         const AcDbPolyline& poly, const std::vector<AcGePoint3d>& points, double oldAngle, double d1,
                         double d2, double d3, int i4, double d5) {
  const VLT_CNBEnums::ShapeForm form = adds.getShape();
  int first = dimIndex;
  int second = dimIndex;
  bool turn = false;
  if (form != VLT_CNBEnums::kNoCode) setIndexRotate(form, dimIndex, first, second, turn);

  // The upbending of an E3 shape is dimensioned on its own polyline.
  AcDbPolyline upbending;
  if (form == VLT_CNBEnums::kE3) {
    if (const VLT_CRcBMView* view = VLT_CRcBMView::cast(&poly)) view->calcE3Upbending(upbending);
  }
  AcGePoint3d drawn[2];
  AcGePoint3d measured[2];
  AcGeVector3d arcMiddle;
  if (getPts4Dim(dimIndex, second, kind, form, drawn, form == VLT_CNBEnums::kE3 ? upbending : poly, measured, poly,
                 d1, d2, d3, i4, d5, points, 1.0, arcMiddle) == 0)
    return;
  const AcGeVector3d n = poly.normal();
  AcGeVector3d leg = drawn[1] - drawn[0];
  if (leg.length() <= kZeroLength) return;
  // With `turn` set, the angle is that of the perpendicular to the drawn points, so `oldAngle`
  // must include the same quarter turn.
  if (turn) leg.rotateBy(kHalfPi, n);
  const double gamma = vlt_GetArbitraryXAxis(n).angleTo(leg, n);
  offset.rotateBy(-(gamma - oldAngle), n);
}
