// The carpet's steel-area helpers: the carpet application's answers, else
// the area of round bars.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltcarpet/properties.h"

#include <algorithm>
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

VLT_CROLMAT_Carpet::VLT_CROLMAT_Carpet() {
  m_definition.setCarpet(this);
  m_realisation.setCarpet(this);
  m_basic.setCarpet(this);
  m_positions.setCarpet(this);
}

VLT_CROLMAT_Carpet::~VLT_CROLMAT_Carpet() {
  // The realised bars let go of the layers' bars before the layers go.
  m_realisation = VLT_CROLMAT_CarpetRealisation();
  for (VLT_CROLMAT_AdditionalReinforcement* layer : m_additionalLayers) delete layer;
}

void VLT_CROLMAT_Carpet::appendAdditionalReinforcement(VLT_CROLMAT_AdditionalReinforcement* layer) {
  if (layer == nullptr) return;
  m_additionalLayers.push_back(layer);
  layer->setCarpet(this);
}

int VLT_CROLMAT_Carpet::positionOf(const VLT_CROLMAT_AdditionalReinforcement* layer) const {
  const auto it = std::find(m_additionalLayers.begin(), m_additionalLayers.end(), layer);
  return it == m_additionalLayers.end() ? -1 : static_cast<int>(it - m_additionalLayers.begin());
}

void VLT_CROLMAT_Carpet::setDiameterLists(const DiameterList& basic, const DiameterList& additional) {
  m_basicDiameters = basic;
  m_additionalDiameters = additional;
}

std::vector<double> VLT_CROLMAT_Carpet::allowedDiameters(int selector) const {
  std::vector<double> diameters;
  if (selector == 2) {
    if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) diameters = app->allowedDiameters();
    return diameters;
  }
  const DiameterList& list = selector == 0 ? m_basicDiameters : m_additionalDiameters;
  for (const auto& [diameter, used] : list) {
    if (used) diameters.push_back(diameter);
  }
  return diameters;
}

double VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter(const std::vector<double>& diameters) {
  double smallest = 28.0;
  for (double d : diameters) {
    if (d - 8.0 > -GL_EPS) smallest = std::min(smallest, d);
  }
  return smallest;
}

double VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter() const {
  return basicReinforcementMinimalBarDiameter(allowedDiameters(0));
}

double VLT_CROLMAT_Carpet::anchorageLength(double diameter) const {
  return VLT_CROLMAT_Properties::instance(database())
      .anchorageLength(m_onLowerLayer, diameter, getArea().concreteMaterial(), m_steelMaterial, m_slabWidth);
}
