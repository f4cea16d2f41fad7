// The symbols of the connecting elements: their sizes for a view, the
// vectors the base scales, the style line and the symbol at the bar's point.
#include "vltrebar/additions.h"

#include "gi/gidraw.h"
#include "vltbase/commondraw.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/viewobject.h"

#include <stdexcept>

namespace {

// The style lines of the coupling box, the thread and the nut.
constexpr int kCouplingLine = 5;
constexpr int kThreadLine = 6;
constexpr int kNutLine = 7;

// The secondary-scale correction of the view (the addition's own when
// none is given); 1 without a view.
double connectingSymbolsCorrectionOf(const VLT_CAdditions& self, const VLT_CViewObject* view) {
  if (view == nullptr) view = self.getViewObj();
  return view != nullptr ? view->getNmCorrect() : 1.0;
}

// The line entry of the view's bar-mark style (the addition's own view when
// none is given). A view without a bar-mark style (a mesh bar's) has no
// entry for these symbols: they keep the addition's own properties.
void setStyleLine(const VLT_CAdditions& self, AcGiCommonDraw* draw, const VLT_CViewObject* view, int line) {
  if (draw == nullptr) return;
  try {
    VLT_DOZTransactionManager manager(self.database());
    if (view == nullptr) view = self.getViewObj();
    const VLT_CRcStyle* style = view != nullptr ? view->getRcStyle() : nullptr;
    if (style != nullptr) style->set_RcLine(draw, &self, static_cast<VLT_CRcEnums::LineName>(line));
  } catch (const std::runtime_error&) {
    // No access to the drawing: the addition's own properties stay.
  }
}

void stroke(AcGiCommonDraw* draw, const AcGePoint3d& from, const AcGePoint3d& to) {
  const AcGePoint3d points[2] = {from, to};
  draw->geometry().polyline(2, points, nullptr, -1);
}

}  // namespace

void VLT_CRcCoupling::getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const {
  const double c = connectingSymbolsCorrectionOf(*this, view);
  f1 = 0.12 * c * scaleFactor;
  f2 = 0.025 * c * scaleFactor;
}

void VLT_CRcThread::getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const {
  f1 = f2 = 0.025 * connectingSymbolsCorrectionOf(*this, view) * scaleFactor;
}

void VLT_CRcNut::getFactors(double& f1, double& f2, double scaleFactor, const VLT_CViewObject* view) const {
  f1 = f2 = 0.025 * connectingSymbolsCorrectionOf(*this, view) * scaleFactor;
}

void VLT_CRcCoupling::getFactorsOutl(double& f1, double& f2) const {
  f2 = 0.1 * getDiameter() * f2;
  f1 = 6.0 * f2;
}

void VLT_CRcThread::getFactorsOutl(double&, double&) const {}

void VLT_CRcNut::getFactorsOutl(double& f1, double&) const { f1 = 0.075 * getDiameter() * f1; }

void VLT_CRcCoupling::getVectors(double, double f2, AcGeVector3d&, AcGeVector3d& perp) const { perp *= f2; }

void VLT_CRcThread::getVectors(double f1, double, AcGeVector3d& dir, AcGeVector3d& perp) const {
  dir *= f1;
  perp *= f1;
}

void VLT_CRcNut::getVectors(double f1, double, AcGeVector3d& dir, AcGeVector3d& perp) const {
  dir *= 0.5 * f1;
  perp *= f1;
}

void VLT_CRcCoupling::setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const {
  setStyleLine(*this, draw, view, kCouplingLine);
}

void VLT_CRcThread::setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const {
  setStyleLine(*this, draw, view, kThreadLine);
}

void VLT_CRcNut::setAdditionLine(AcGiCommonDraw* draw, const VLT_CViewObject* view) const {
  setStyleLine(*this, draw, view, kNutLine);
}

// A filled box from the point a along the bar, 2 b wide (n is b long).
int VLT_CRcCoupling::cDrawSymbol(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& dir,
                                 const AcGeVector3d& perp, double f1) {
  if (draw == nullptr) return 0;
  const AcGePoint3d box[5] = {point + perp, point + perp + f1 * dir, point - perp + f1 * dir, point - perp,
                              point + perp};
  vlt_CommonDrawPolygon(draw, 5, box, false);
  return 0;
}

// A cross in the square of side 2 a about the point.
int VLT_CRcThread::cDrawSymbol(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& dir,
                               const AcGeVector3d& perp, double) {
  if (draw == nullptr) return 0;
  stroke(draw, point + perp - dir, point + dir - perp);
  stroke(draw, point + dir + perp, point - perp - dir);
  return 0;
}

// The outline of a box 0.5 a long along the bar and 2 a wide.
int VLT_CRcNut::cDrawSymbol(AcGiCommonDraw* draw, const AcGePoint3d& point, const AcGeVector3d& dir,
                            const AcGeVector3d& perp, double) {
  if (draw == nullptr) return 0;
  const AcGePoint3d box[5] = {point + perp, point + perp + dir, point - perp + dir, point - perp, point + perp};
  draw->geometry().polyline(5, box, nullptr, -1);
  return 0;
}
