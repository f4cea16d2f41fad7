// The carpet's steel-area helpers: the carpet application's answers, else
// the area of round bars.
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"

#include "vltcarpet/additionalreinforcement.h"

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

// The application's answer takes precedence when it is there. The fallback for a diameter of 10
// and a distance of 0.15 is 100 π / 400 = 0.785, divided by 0.15, about 5.24. A distance that is
// zero, negative or not a number asserts and gives 0 rather than a division.
double VLT_CROLMAT_Carpet::getAs(double diameter, double distance) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) return app->getAs(diameter, distance);
  VLT_ASSERT(distance > 0.0)(diameter)(distance);
  if (!(distance > 0.0)) return 0.0;
  return barArea(diameter) / distance;
}

// The fallback is the inverse of the one in getAs: diameter 10 and 5.24 give 0.785 / 5.24, about
// 0.15 again. `flag` matters only to the application and has no effect on the fallback.
double VLT_CROLMAT_Carpet::distanceForErfAs(double erfAs, double diameter, bool flag) {
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance())
    return app->distanceForErfAs(erfAs, diameter, flag);
  VLT_ASSERT(erfAs > 0.0)(erfAs)(diameter);
  if (!(erfAs > 0.0)) return 0.0;
  return barArea(diameter) / erfAs;
}

// Keeps the application's pairs whose diameter is in `diameters`, in the application's order.
// There is no computed fallback, so without the application the list is empty.
std::vector<std::pair<double, double>> VLT_CROLMAT_Carpet::distanceForErfAs(const std::vector<double>& diameters,
                                                                            double erfAs, bool automaticLaying) {
  std::vector<std::pair<double, double>> kept;
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  if (app == nullptr) return kept;
  for (const auto& candidate : app->distancesForErfAs(erfAs, automaticLaying)) {
    for (double d : diameters) {
      // The comparison is exact, so both lists must hold the very same values; 10.0 matches 10.0,
      // but a diameter that picked up a rounding error would be dropped. The break keeps a
      // diameter listed twice from adding its candidate twice.
      if (candidate.first == d) {
        kept.push_back(candidate);
        break;
      }
    }
  }
  return kept;
}

// Without the application the point is not added and the result is 0.
int VLT_CROLMAT_Carpet::appendPointToArray(AcGePoint3dArray& points, const AcGePoint3d& point) {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  return app != nullptr ? app->appendPointToArray(points, point) : 0;
}

VLT_CROLMAT_Carpet::VLT_CROLMAT_Carpet() { ownParts(); }

namespace {

// A copy of the layer in its own kind.
VLT_CROLMAT_AdditionalReinforcement* copyOfLayer(const VLT_CROLMAT_AdditionalReinforcement& layer) {
  // The kind reported by the layer decides the cast, so it must agree with the object's real
  // class. Copying through the base class would cut off what the two derived kinds add, and a
  // further derived kind needs its own case here. The caller owns the new layer.
  switch (layer.typeOfAddLaying()) {
    case VLT_CROLMAT_AdditionalReinforcement::kTypeBAddReinf:
      return new VLT_CROLMAT_AdditionalReinforcementTypeB(
          static_cast<const VLT_CROLMAT_AdditionalReinforcementTypeB&>(layer));
    case VLT_CROLMAT_AdditionalReinforcement::kInbetweenAddReinf:
      return new VLT_CROLMAT_AdditionalReinforcementInbetween(
          static_cast<const VLT_CROLMAT_AdditionalReinforcementInbetween&>(layer));
    default:
      return new VLT_CROLMAT_AdditionalReinforcement(layer);
  }
}

}  // namespace

// The base is built fresh instead of copied, so the copy starts as an entity of its own, outside
// the drawing. Two members deliberately do not follow the source: m_ignoreExistingReinf is set to
// true, and m_copiedFromId keeps the source's object id.
VLT_CROLMAT_Carpet::VLT_CROLMAT_Carpet(const VLT_CROLMAT_Carpet& source)
    : AcDbEntity(),
      m_definition(source.m_definition),
      m_realisation(source.m_realisation),
      m_basic(source.m_basic),
      m_manual(source.m_manual),
      m_automaticLaying(source.m_automaticLaying),
      m_onLowerLayer(source.m_onLowerLayer),
      m_inXsiDirection(source.m_inXsiDirection),
      m_usesOldAreas(source.m_usesOldAreas),
      m_coordSystem(source.m_coordSystem),
      m_steelMaterial(source.m_steelMaterial),
      m_BSteelMaterial(source.m_BSteelMaterial),
      m_slabWidth(source.m_slabWidth),
      m_basicDiameters(source.m_basicDiameters),
      m_additionalDiameters(source.m_additionalDiameters),
      m_blockingLengthsBasic(source.m_blockingLengthsBasic),
      m_blockingLengthsAdditional(source.m_blockingLengthsAdditional),
      m_ignoreMandatoryEdges(source.m_ignoreMandatoryEdges),
      m_percentInBasicReinforcement(source.m_percentInBasicReinforcement),
      m_hasManualChanges(source.m_hasManualChanges),
      m_ignoreExistingReinf(true),
      m_copiedFromId(source.objectId()),
      m_reserved(source.m_reserved) {
  // The fresh base has none of the source's layer, colour and other entity properties, so they are
  // brought over here.
  const Acad::ErrorStatus es = setPropertiesFrom(&source, true);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  for (const VLT_CROLMAT_AdditionalReinforcement* layer : source.m_additionalLayers) {
    // Each layer is duplicated, as both destructors delete their layers and a shared pointer would
    // be deleted twice. Null entries are left out, so later layers can move up in position.
    if (layer != nullptr) appendAdditionalReinforcement(copyOfLayer(*layer));
  }
  ownParts();
}

AcRxObject* VLT_CROLMAT_Carpet::clone() const { return new VLT_CROLMAT_Carpet(*this); }

// The parts hold a pointer back to their carpet. After a member-wise copy it has to be set anew,
// or the copy's parts could go on working with the source carpet.
void VLT_CROLMAT_Carpet::ownParts() {
  m_basic.setCarpet(this);
  m_manual.setCarpet(this);
  m_definition.setCarpet(this);
  m_realisation.setCarpet(this);
}

// The layers go with the carpet whether or not it is new to the drawing.
VLT_CROLMAT_Carpet::~VLT_CROLMAT_Carpet() {
  // The realised bars let go of the layers' bars before the layers go.
  m_realisation.resetRealisation();
  for (VLT_CROLMAT_AdditionalReinforcement* layer : m_additionalLayers) delete layer;
}

// Takes ownership, for the destructor deletes what is in the list. Nothing guards against
// duplicates, so a layer may be appended only once and to one carpet.
void VLT_CROLMAT_Carpet::appendAdditionalReinforcement(VLT_CROLMAT_AdditionalReinforcement* layer) {
  if (layer == nullptr) return;
  m_additionalLayers.push_back(layer);
  layer->setCarpet(this);
}

// Compares addresses, not contents: a copy of a held layer gives -1, as does null when no entry is
// null.
int VLT_CROLMAT_Carpet::positionOf(const VLT_CROLMAT_AdditionalReinforcement* layer) const {
  const auto it = std::find(m_additionalLayers.begin(), m_additionalLayers.end(), layer);
  return it == m_additionalLayers.end() ? -1 : static_cast<int>(it - m_additionalLayers.begin());
}

void VLT_CROLMAT_Carpet::setDiameterLists(const DiameterList& basic, const DiameterList& additional) {
  m_basicDiameters = basic;
  m_additionalDiameters = additional;
}

// Selector 0 reads the basic list, 2 asks the application, and each other value reads the
// additional list. Only entries switched on count: {8, on}, {10, off}, {12, on} gives 8 and 12.
// Selector 2 without the application gives an empty list.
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

// Diameters below 8 are passed over, with GL_EPS of tolerance so that 8 itself survives rounding.
// 28 is both the starting value and the upper bound: {6, 10, 12} gives 10, while {6}, {32} and an
// empty list all give 28.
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

// The settings are looked up through the carpet's own database on each call, so carpets of
// different drawings do not share them by way of this class.
VLT_CROLMAT_Properties& VLT_CROLMAT_Carpet::getProperties() const { return VLT_CROLMAT_Properties::instance(database()); }

// The bar position enters through the layer flag and the slab width; the concrete comes from the
// area and the steel from the carpet.
double VLT_CROLMAT_Carpet::anchorageLength(double diameter) const {
  return getProperties().anchorageLength(m_onLowerLayer, diameter, getArea().concreteMaterial(), m_steelMaterial,
                                         m_slabWidth);
}

// The point is ignored: the length is the same all over the carpet. The overlap length does
// likewise.
double VLT_CROLMAT_Carpet::anchorageLength(double diameter, const AcGePoint2d&) const {
  return anchorageLength(diameter);
}

double VLT_CROLMAT_Carpet::overlapLength(double diameter) const {
  return getProperties().overlapLength(m_onLowerLayer, diameter, getArea().concreteMaterial(), m_steelMaterial,
                                       m_slabWidth);
}

double VLT_CROLMAT_Carpet::overlapLength(double diameter, const AcGePoint2d&) const { return overlapLength(diameter); }
