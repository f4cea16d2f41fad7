// Additional layers: kinds, fixed bars, the application's bar layout, the
// suppression tests, the layers sharing realised bars, the bar choice and
// the record.
#include "vltcarpet/additionalreinforcement.h"

#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vltmodulekit/filing.h"
#include "vltbase/gl.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/properties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Orders layers by their place in the carpet's list, so a set sorted with it does not depend on
// memory addresses. Layers without a carpet or from different carpets have no common list and fall
// back to comparing the pointers. Neither pointer may be null.
bool VLT_CROLMAT_AdditionalReinforcement::ByListPosition::operator()(const VLT_CROLMAT_AdditionalReinforcement* a,
                                                                     const VLT_CROLMAT_AdditionalReinforcement* b) const {
  const VLT_CROLMAT_Carpet* carpet = a->getCarpet();
  if (carpet == nullptr || carpet != b->getCarpet()) return a < b;
  return carpet->positionOf(a) < carpet->positionOf(b);
}

// Creates an empty layer of the given kind, which the caller then owns. An unknown kind gives
// null, so the result has to be checked before use.
VLT_CROLMAT_AdditionalReinforcement* VLT_CROLMAT_AdditionalReinforcement::createAddLaying(std::uint32_t kind) {
  switch (kind) {
    case kAddReinf: return new VLT_CROLMAT_AdditionalReinforcement();
    case kTypeBAddReinf: return new VLT_CROLMAT_AdditionalReinforcementTypeB();
    case kInbetweenAddReinf: return new VLT_CROLMAT_AdditionalReinforcementInbetween();
    default: return nullptr;
  }
}

// The required area is either the stored figure or, when bars were given directly, what those bars
// provide. m_usesErfAs decides which.
double VLT_CROLMAT_AdditionalReinforcement::erfAs() const {
  return m_usesErfAs ? VLT_CROLMAT_Reinforcement::erfAs() : VLT_CROLMAT_Carpet::getAs(barDiameter(), barDistance());
}

// Takes bars chosen directly. The stored area is cleared and switched off, so erfAs() follows the
// new diameter and distance and cannot return an outdated figure.
void VLT_CROLMAT_AdditionalReinforcement::setParameters(double diameter, double distance) {
  m_usesErfAs = false;
  storeErfAs(0.0);
  setBar(diameter, distance);
}

// Keeps the current distance and leaves the required area alone, unlike setParameters.
void VLT_CROLMAT_AdditionalReinforcementInbetween::setParametersInbetween(double diameter, int count) {
  setBar(diameter, barDistance());
  m_count = count;
}

// The layout itself is done by the application object. Without an instance nothing happens and
// outFlag keeps the value the caller gave it.
void VLT_CROLMAT_AdditionalReinforcement::calculateBars(const AcGeMatrix3d& transform, bool flag, bool& outFlag) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance())
    app->calculateBars(*this, transform, flag, outFlag);
}

// The body repeats the base version, but *this has the static type of this class here, and that
// type is what overload resolution goes by.
void VLT_CROLMAT_AdditionalReinforcementTypeB::calculateBars(const AcGeMatrix3d& transform, bool flag, bool& outFlag) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance())
    app->calculateBars(*this, transform, flag, outFlag);
}

void VLT_CROLMAT_AdditionalReinforcementInbetween::calculateBars(const AcGeMatrix3d& transform, bool flag,
                                                                 bool& outFlag) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance())
    app->calculateBars(*this, transform, flag, outFlag);
}

// Decides whether this layer gives way between the two points. The list is cleared first and only
// the exclusive case fills it, so for a nonexclusive layer it comes back empty.
bool VLT_CROLMAT_AdditionalReinforcement::suppressArea(
    const AcGePoint2d& p1, const AcGePoint2d& p2,
    std::vector<const VLT_CROLMAT_AdditionalReinforcement*>& contained) const {
  contained.clear();
  return carpetArea().isExclusive(m_descriptor) ? suppressExclusive(p1, p2, contained) : suppressNonexclusive(p1, p2);
}

namespace {

// The additional layers available between the points, in the
// realisation's order.
std::vector<const VLT_CROLMAT_AdditionalReinforcement*> availableLayers(const VLT_CROLMAT_CarpetRealisation& realisation,
                                                                        const AcGePoint2d& p1, const AcGePoint2d& p2) {
  std::vector<const VLT_CROLMAT_AdditionalReinforcement*> layers;
  for (VLT_CROLMAT_Reinforcement* layer : realisation.getAvailReinforcement(p1, p2)) {
    // Basic reinforcement never takes part in the suppression tests.
    if (layer == nullptr || layer->isBasicReinforcement()) continue;
    if (auto* additional = dynamic_cast<const VLT_CROLMAT_AdditionalReinforcement*>(layer)) layers.push_back(additional);
  }
  return layers;
}

}  // namespace

// A nonexclusive layer gives way to any exclusive one available there, whatever the diameters.
bool VLT_CROLMAT_AdditionalReinforcement::suppressNonexclusive(const AcGePoint2d& p1, const AcGePoint2d& p2) const {
  const VLT_CROLMAT_Area& area = carpetArea();
  for (const VLT_CROLMAT_AdditionalReinforcement* layer : availableLayers(carpetRealisation(), p1, p2)) {
    if (area.isExclusive(layer->areaDescriptor())) return true;
  }
  return false;
}

// Compares this layer with the other exclusive ones between the points; among related areas the
// thinner bars win. The list is filled along the way, so it can already hold layers when the
// result is true.
bool VLT_CROLMAT_AdditionalReinforcement::suppressExclusive(
    const AcGePoint2d& p1, const AcGePoint2d& p2,
    std::vector<const VLT_CROLMAT_AdditionalReinforcement*>& contained) const {
  const VLT_CROLMAT_Area& area = carpetArea();
  for (const VLT_CROLMAT_AdditionalReinforcement* layer : availableLayers(carpetRealisation(), p1, p2)) {
    if (!area.isExclusive(layer->areaDescriptor())) continue;
    if (area.isContained(m_descriptor, layer->areaDescriptor())) {
      // With 12 here and 10 there this layer is suppressed; with 12 against 12 it is not.
      if (layer->barDiameter() < barDiameter()) return true;
      // The reverse test is skipped, so a layer that passes the first containment test is never
      // listed as contained.
      continue;
    }
    if (area.isContained(layer->areaDescriptor(), m_descriptor) && layer->barDiameter() < barDiameter())
      contained.push_back(layer);
  }
  return false;
}

// Translates the planned bars into realised ones, using the descriptor as index into the
// realisation. Empty pointers and descriptors past the end are skipped, for example 7 when there
// are 5 bars. The result points at bars held by the realisation and must not be kept once that is
// rebuilt.
std::vector<const VLT_CROLMAT_SteelbarRealisation*> VLT_CROLMAT_AdditionalReinforcement::realisedBars() const {
  std::vector<const VLT_CROLMAT_SteelbarRealisation*> bars;
  if (!isOwned()) return bars;
  const VLT_CROLMAT_CarpetRealisation& realisation = carpetRealisation();
  for (const VLT_CROLMAT_SteelbarPtr& bar : containedBars()) {
    if (bar.get() == nullptr || bar->descriptor() >= realisation.numberOfBars()) continue;
    bars.push_back(&realisation.getBar(bar->descriptor()));
  }
  return bars;
}

// Collects the layers linked to this one through shared realised bars of equal diameter, directly
// or over others: if A shares a bar with B and B shares one with C, starting at A gives all three.
// The set is both the result and the record of visited layers, so it should be empty at the first
// call.
void VLT_CROLMAT_AdditionalReinforcement::getAreasWithVirazuBars(LayerSet& areas) const {
  if (areas.count(this) != 0) return;
  // Inserting before the recursion ends cycles; two layers sharing a bar would otherwise call each
  // other without end.
  areas.insert(this);
  for (const VLT_CROLMAT_SteelbarRealisation* realised : realisedBars()) {
    // A bar that also contains basic bars does not link layers.
    if (realised->containsBasicBars()) continue;
    for (VLT_CROLMAT_Reinforcement* owner : realised->owners()) {
      const auto* layer = dynamic_cast<const VLT_CROLMAT_AdditionalReinforcement*>(owner);
      if (layer != nullptr && std::fabs(layer->barDiameter() - barDiameter()) < GL_EPS)
        layer->getAreasWithVirazuBars(areas);
    }
  }
}

// Chooses diameter and distance for a required area in three steps: a candidate within the
// distance limits, else one cut to the maximal distance, else a fallback from the minimal
// diameter. Each path ends in setBar.
void VLT_CROLMAT_AdditionalReinforcement::selectBar(double erfAs) {
  const VLT_CROLMAT_Carpet* carpet = getCarpet();
  const bool automatic = carpet != nullptr && carpet->isAutomaticLaying();
  const std::vector<double> allowed = carpet != nullptr ? carpet->allowedDiameters(1) : std::vector<double>();
  const auto candidates = VLT_CROLMAT_Carpet::distanceForErfAs(allowed, erfAs, automatic);
  const VLT_CROLMAT_Properties& settings = getProperties();
  const double minDist = settings.minimalBarDistance();
  std::vector<std::pair<double, double>> fitting;
  std::vector<std::pair<double, double>> capped;
  for (const auto& [d, s] : candidates) {
    // Differences within GL_EPS count as meeting the limit, here and at the maximum. A candidate
    // closer than the minimum is dropped.
    if (s - minDist < -GL_EPS) continue;
    const double maxD = settings.maximalBarDistance(d);
    if (maxD - s < -GL_EPS) {
      // Moving the bars closer together adds steel, so the cut distance still covers the required
      // area.
      capped.emplace_back(d, maxD);
    } else {
      fitting.emplace_back(d, s);
    }
  }
  auto byDiameter = [](const auto& a, const auto& b) { return a.first < b.first; };
  double d = 0.0;
  double s = 0.0;
  if (!fitting.empty()) {
    std::sort(fitting.begin(), fitting.end(), byDiameter);
    const double lower = settings.basicReinforcementLowerPreferredDiameter();
    const double upper = settings.basicReinforcementUpperPreferredDiameter();
    // The thinnest fitting diameter is the choice unless it lies below the preferred range or the
    // thickest lies above it.
    std::pair<double, double> chosen = fitting.front();
    if (fitting.front().first - lower < -GL_EPS) {
      const auto above =
          std::find_if(fitting.begin(), fitting.end(), [&](const auto& p) { return p.first - lower > GL_EPS; });
      // Takes the thickest diameter not above the lower limit: 6, 8, 12 with a lower limit of 10
      // gives 8. The first entry is below the limit here, so there is an element before the one
      // found.
      chosen = above == fitting.end() ? fitting.back() : *std::prev(above);
    } else if (upper - fitting.back().first < -GL_EPS) {
      // Searches down for the first diameter below the upper limit and takes its thicker
      // neighbour: 10, 12, 14, 16 with an upper limit of 14 gives 14. The last entry lies above
      // the limit, so i + 1 stays in range. If none is below, the thinnest remains chosen.
      for (std::size_t i = fitting.size(); i-- > 0;) {
        if (upper - fitting[i].first > GL_EPS) {
          chosen = fitting[i + 1];
          break;
        }
      }
    }
    d = chosen.first;
    s = chosen.second;
  } else if (!capped.empty()) {
    std::sort(capped.begin(), capped.end(), byDiameter);
    // Among the capped candidates the thinnest diameter is taken.
    d = capped.front().first;
    s = capped.front().second;
  } else {
    // No candidate is usable. The minimal diameter at its maximal distance is kept if it provides
    // enough steel.
    d = carpet != nullptr ? carpet->basicReinforcementMinimalBarDiameter()
                          : VLT_CROLMAT_Carpet::basicReinforcementMinimalBarDiameter({});
    s = settings.maximalBarDistance(d);
    if (VLT_CROLMAT_Carpet::getAs(d, s) < erfAs) {
      // The needed diameter at the minimal distance, marked negative: no
      // allowed diameter reaches it.
      s = minDist;
      // With an area of 20 cm2 per metre and a distance of 0.1 m the root is about 1.596 cm, and
      // the factor 10 turns it into millimetres: d is about -15.96.
      d = -10.0 * std::sqrt(4.0 * erfAs * s / std::numbers::pi);
    }
  }
  setBar(d, s);
}

// One list of fields serves reading and writing in both formats, which keeps them in step. Later
// fields carry the version they came with and the value for older records: at version 20 the
// second field is read and m_exclusive becomes false.
void VLT_CROLMAT_AdditionalReinforcement::describe(vlt::kit::Fields<VLT_CROLMAT_AdditionalReinforcement>& f) {
  using vlt::kit::Item;
  using T = VLT_CROLMAT_AdditionalReinforcement;
  f.field(L"area", &T::m_descriptor, Item::Int32, 90);
  f.field(L"uses required area", &T::m_usesErfAs, Item::Boolean, 290).since(15, true);
  f.field(L"exclusive", &T::m_exclusive, Item::Boolean, 290).since(26, false);
}

// The base class part comes first and this class's own fields second. The write method uses the
// same order, and DWG data is read in sequence, so the two may only be changed together.
Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcement::dwgInFields(AcDbDwgFiler* filer, int version) {
  VLT_CROLMAT_Reinforcement::dwgInFields(filer, version);
  return vlt::kit::readPartDwg(*this, *filer, version);
}

// Group 290 occurs twice in this part, so the code alone does not identify a field and the order
// counts here too.
Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcement::dxfInFields(AcDbDxfFiler* filer, int version) {
  VLT_CROLMAT_Reinforcement::dxfInFields(filer, version);
  return vlt::kit::readPartDxf(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcement::dwgOutFields(AcDbDwgFiler* filer) const {
  VLT_CROLMAT_Reinforcement::dwgOutFields(filer);
  return vlt::kit::writePartDwg(*this, *filer);
}

Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcement::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_CROLMAT_Reinforcement::dxfOutFields(filer);
  return vlt::kit::writePartDxf(*this, *filer);
}

// Lists only what this class adds; the inherited fields are filed through the base class methods.
void VLT_CROLMAT_AdditionalReinforcementInbetween::describe(
    vlt::kit::Fields<VLT_CROLMAT_AdditionalReinforcementInbetween>& f) {
  using vlt::kit::Item;
  f.field(L"count", &VLT_CROLMAT_AdditionalReinforcementInbetween::m_count, Item::Int32, 90);
}

// The base call itself starts with VLT_CROLMAT_Reinforcement, so the count is the last of three
// parts in the record.
Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcementInbetween::dwgInFields(AcDbDwgFiler* filer, int version) {
  VLT_CROLMAT_AdditionalReinforcement::dwgInFields(filer, version);
  return vlt::kit::readPartDwg(*this, *filer, version);
}

Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcementInbetween::dxfInFields(AcDbDxfFiler* filer, int version) {
  VLT_CROLMAT_AdditionalReinforcement::dxfInFields(filer, version);
  return vlt::kit::readPartDxf(*this, *filer, version);
}

// Must write in the order dwgInFields reads: inherited parts, then the count.
Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcementInbetween::dwgOutFields(AcDbDwgFiler* filer) const {
  VLT_CROLMAT_AdditionalReinforcement::dwgOutFields(filer);
  return vlt::kit::writePartDwg(*this, *filer);
}

// The count shares group 90 with the area of the base part, so the base part has to be written
// first here as well.
Acad::ErrorStatus VLT_CROLMAT_AdditionalReinforcementInbetween::dxfOutFields(AcDbDxfFiler* filer) const {
  VLT_CROLMAT_AdditionalReinforcement::dxfOutFields(filer);
  return vlt::kit::writePartDxf(*this, *filer);
}
