// The carpet realisation: its bars by descriptor, and the bar-placement
// services the realisation part of the module builds.
#include "vltcarpet/carpetrealisation.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"
#include "vltcarpet/reinforcement.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

void VLT_CROLMAT_CarpetRealisation::setCarpet(VLT_CROLMAT_Carpet* carpet) {
  VLT_CSubEntity::setCarpet(carpet);
  for (VLT_CROLMAT_SteelbarRealisation& bar : m_bars) bar.setCarpet(carpet);
}

const VLT_CROLMAT_SteelbarRealisation& VLT_CROLMAT_CarpetRealisation::getBar(std::uint32_t index) const {
  if (index >= m_bars.size()) throw 1;
  return m_bars[index];
}

std::uint32_t VLT_CROLMAT_CarpetRealisation::appendBar(const VLT_CROLMAT_SteelbarRealisation& bar) {
  m_bars.push_back(bar);
  VLT_CROLMAT_SteelbarRealisation& added = m_bars.back();
  added.descriptor(static_cast<std::uint32_t>(m_bars.size() - 1));
  added.setCarpet(getCarpet());
  return added.descriptor();
}

bool VLT_CROLMAT_CarpetRealisation::reconnectBar(std::uint32_t descriptor,
                                                 const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar>& bar) {
  if (descriptor >= m_bars.size()) return false;
  m_bars[descriptor].reconnect(bar);
  return true;
}

double VLT_CROLMAT_CarpetRealisation::changeDiameter(std::uint32_t index, double diameter) {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr || index >= m_bars.size()) return diameter;
  VLT_CROLMAT_SteelbarRealisation& bar = m_bars[index];
  const double chosen = app->chooseDiameter(bar, diameter, getProperties().inputUnitForDiameters());
  if (chosen < 0.0) return diameter;
  if (std::fabs(chosen - bar.diameter()) > GL_EPS) bar.setDiameterOnUserRequest(chosen);
  return chosen;
}

VLT_CROLMAT_CarpetRealisation::PlacementServices& VLT_CROLMAT_CarpetRealisation::placementServices() {
  static PlacementServices services;
  return services;
}

namespace {

// Told once per service and process.
void reportMissing(const char* service) {
  static std::set<std::string> told;
  if (!told.insert(service).second) return;
  const bool built = false;
  VLT_ASSERT(built)(std::string(service));
}

}  // namespace

std::vector<VLT_CROLMAT_Reinforcement*> VLT_CROLMAT_CarpetRealisation::getAvailReinforcement(
    const AcGePoint2d& p1, const AcGePoint2d& p2) const {
  if (placementServices().availReinforcement) return placementServices().availReinforcement(*this, p1, p2);
  reportMissing("getAvailReinforcement");
  return {};
}

void VLT_CROLMAT_CarpetRealisation::exportFEASingleBars(VLT_CROLMAT_FEA_Output& sink,
                                                        VLT_CROLMAT_RealisedBarSet& stillToExport) const {
  if (placementServices().singleBars) {
    placementServices().singleBars(*this, sink, stillToExport);
    return;
  }
  reportMissing("exportFEASingleBars");
}
