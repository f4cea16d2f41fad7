#pragma once
// The labels of a gradient vertex that the display and the explosion share:
// where the incline label and the curve data go and what they read.
#include "common.h"
#include "vltroadway/grad.h"

#include <cmath>

namespace vlt::roadway {

// An incline as shown: 0 for an undefined one.
inline double shownIncline(double incline) { return incline == kVltvUndefined ? 0.0 : incline; }

inline CString inclineLabel(int precision, double incline) { return L"s = " + realText(precision, incline) + L"%"; }

// The geometry of a vertex's incline label: its base B, the following
// incline's text at T, the slope lines' far ends and the preceding
// incline's text at L.
struct InclineLabel {
  CString follow, previous;
  AcGePoint3d base, followAt, followEnd, previousAt;
  double size = 0.0;

  InclineLabel(const VLT_CVGradPoint& point, const AcGePoint3d& v, const VLT_CVGrad& grad, const AcGiTextStyle& style)
      : size(style.textSize()) {
    const int prec = linearPrecision(databaseOf(&grad));
    const double iP = shownIncline(point.getInclinePrev());
    const double iF = shownIncline(point.getInclineFollow());
    const double s = grad.getSuperelevation();
    const AcGeVector3d& o = point.getOffset();
    previous = inclineLabel(prec, iP);
    follow = inclineLabel(prec, iF);
    base.set(v.x + o.x, v.y + o.y * size, v.z + o.z);
    followAt.set(base.x + 1.5 * size, base.y + 1.5 * size * iF / 100.0 * s, 0.0);
    const double wF = 2.0 * size + textWidth(style, follow);
    followEnd.set(base.x + wF, base.y + wF * iF / 100.0 * s, 0.0);
    const double wP = 2.0 * size + textWidth(style, previous);
    previousAt.set(base.x - wP, base.y - wP * iP / 100.0 * s, 0.0);
  }
};

// The texts of a rounded vertex's curve data, f, t and H from the bottom.
struct CurveData {
  CString f, t, h;
  double x = 0.0, y0 = 0.0, size = 0.0;

  CurveData(const VLT_CVGradPoint& point, const AcGePoint3d& v, const VLT_CVGrad& grad, const AcGiTextStyle& style)
      : size(style.textSize()) {
    const int prec = linearPrecision(databaseOf(&grad));
    const double radius =
        point.getInclineFollow() < point.getInclinePrev() ? -point.getRootRadius() : point.getRootRadius();
    h = L"H = " + realText(prec, radius) + L"m";
    t = L"t = " + realText(prec, point.getTangent()) + L"m";
    f = L"f = " + realText(prec, std::fabs(point.getStich())) + L"m";
    const AcGeVector3d& o = point.getOffset();
    x = v.x + o.x - textWidth(style, h) / 2.0;
    y0 = v.y + o.y * size + 2.0 * size;
  }
  AcGePoint3d fAt() const { return {x, y0, 0.0}; }
  AcGePoint3d tAt() const { return {x, y0 + 1.5 * size, 0.0}; }
  AcGePoint3d hAt() const { return {x, y0 + 3.0 * size, 0.0}; }
};

}  // namespace vlt::roadway
