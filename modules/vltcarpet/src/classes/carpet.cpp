// The carpet's steel-area helpers: the carpet application's answers, else
// the area of round bars.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"

#include "vlt_assert/smartassert.h"

#include <numbers>

namespace {

// The cross-section of a bar of `diameter` mm in cm² times 100 (d² π / 400
// gives cm² per bar and metre of distance).
double barArea(double diameter) { return diameter * diameter * std::numbers::pi / 400.0; }

}  // namespace

double VLT_CROLMAT_Carpet::getAs(double diameter, double distance) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) return app->getAs(diameter, distance);
  VLT_ASSERT(distance > 0.0)(diameter)(distance);
  if (!(distance > 0.0)) return 0.0;
  return barArea(diameter) / distance;
}

double VLT_CROLMAT_Carpet::distanceForErfAs(double erfAs, double diameter, bool flag) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance())
    return app->distanceForErfAs(erfAs, diameter, flag);
  VLT_ASSERT(erfAs > 0.0)(erfAs)(diameter);
  if (!(erfAs > 0.0)) return 0.0;
  return barArea(diameter) / erfAs;
}

std::vector<std::pair<double, double>> VLT_CROLMAT_Carpet::distanceForErfAs(const std::vector<double>& diameters,
                                                                            double erfAs, bool automaticLaying) {
  std::vector<std::pair<double, double>> kept;
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return kept;
  for (const auto& candidate : app->distancesForErfAs(erfAs, automaticLaying)) {
    for (double d : diameters) {
      if (candidate.first == d) {
        kept.push_back(candidate);
        break;
      }
    }
  }
  return kept;
}

int VLT_CROLMAT_Carpet::appendPointToArray(AcGePoint3dArray& points, const AcGePoint3d& point) {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  return app != nullptr ? app->appendPointToArray(points, point) : 0;
}
