#pragma once
// The weight per metre of a bar diameter: the application's, else the
// carpet settings' cached table. A diameter neither knows (the table's -1)
// is reported once and weighs nothing, so that totals never turn negative.
#include "vlt_assert/smartassert.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/properties.h"

namespace vlt::carpet {

inline double weightPerMetre(double diameter, const VLT_CROLMAT_Properties& settings) {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  const double weight = app != nullptr ? app->weightPerMeter(diameter) : settings.getCachedWeightPerMeter(diameter);
  if (weight >= 0.0) return weight;
  static bool told = false;
  if (!told) {
    told = true;
    const bool known = false;
    VLT_ASSERT(known)(diameter);
  }
  return 0.0;
}

}  // namespace vlt::carpet
