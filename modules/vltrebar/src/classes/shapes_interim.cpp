// The dimensioning of bending shapes, until its code takes the place of
// these bodies: no dimension is drawn and a leg measures 0.
#include "vltrebar/shapeadds.h"
#include "vltrebar/shapes.h"

#include "ge/point3d.h"
#include "vltrebar/interim.h"

int VLT_CExDimAdds::drawLinearDim(AcGiCommonDraw*, VLT_CNBEnums::ShapeForm form, const AcDbPolyline& measured,
                                  const AcDbPolyline& drawn, const AcGiTextStyle&, const double& scale, const double&,
                                  int, const std::vector<AcGePoint3d>&, VLT_CNBEnums::ExtractDisplay, double, double,
                                  double, double, const VLT_CNBEnums::Units& unit, const double* step,
                                  const CStringArray* texts, const AcDbPolyline*) const {
  if (const auto& service = vlt::rebar::interim::services().linearDims) {
    service(form, measured, drawn, scale, unit, step, texts);
    return 1;
  }
  vlt::rebar::interim::reportMissing("linear dimensions of bending shapes");
  return 1;
}

double calcLegLength(int, const AcDbPolyline&, int, int, VLT_CNBEnums::ShapeForm, const double&, double, double, double,
                     int, double, AcGeVector3d*, const double*, const AcDbPolyline*) {
  vlt::rebar::interim::reportMissing("leg lengths of bending shapes");
  return 0.0;
}
