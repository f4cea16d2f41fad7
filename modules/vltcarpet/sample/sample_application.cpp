#include "sample_application.h"

#include <numbers>

double SampleCarpetApplication::getAs(double diameter, double distance) {
  return distance > 0.0 ? diameter * diameter * std::numbers::pi / 400.0 / distance : 0.0;
}

double SampleCarpetApplication::weightPerMeter(double diameter) {
  const double metres = diameter / 1000.0;
  return metres * metres * std::numbers::pi / 4.0 * 7850.0;
}

CString SampleCarpetApplication::getString(int id) {
  // The module answers from its own table while no application is there.
  setInstance(nullptr);
  const CString text = getStringFromResource(id);
  setInstance(this);
  return text;
}
