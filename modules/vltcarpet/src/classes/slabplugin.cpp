// The slab plug-in: its record (version, nine values, the four visibility
// switches from version 2, a binary end marker), the basic layings, the
// visibility vote per viewport and the application's page.
#include "classes/registration.h"
#include "gi/gidraw.h"
#include "vltcarpet/arxinterface.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/paperspacedefinition.h"
#include "vltcarpet/slabplugin.h"
#include "vltmodulekit/filing.h"
#include "vltmodulekit/record.h"

// Holds a bar diameter and distance for each of four layings, picked by two flags (xsi or eta,
// lower or upper), and a visibility switch per laying. The same two selectors serve the getter and
// the setter, and the required area is worked out from their values on each call instead of being
// kept. For display, showObject asks showMe, which combines the switches with the viewport's plan
// definition. The property page is left to the application's interface object.
VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_SlabPlugin, VLT_CSlabObjectPlugin, 4095, L"VLT_ROLMAT_SLAB_PLUGIN")

VLT_CROLMAT_SlabPlugin::VLT_CROLMAT_SlabPlugin() = default;
VLT_CROLMAT_SlabPlugin::~VLT_CROLMAT_SlabPlugin() = default;

// The arguments run lower before upper and xsi before eta; being four bools, a swapped pair still
// compiles.
void VLT_CROLMAT_SlabPlugin::setVisibility(bool lowerXsi, bool lowerEta, bool upperXsi, bool upperEta) {
  m_bVisibleLowerXsi = lowerXsi;
  m_bVisibleLowerEta = lowerEta;
  m_bVisibleUpperXsi = upperXsi;
  m_bVisibleUpperEta = upperEta;
}

// Returns a reference into the object, so callers check the open mode first. With xsi false and
// lower true it yields m_dDiamLowerEta.
double& VLT_CROLMAT_SlabPlugin::diameterOf(bool xsi, bool lower) {
  if (lower) return xsi ? m_dDiamLowerXsi : m_dDiamLowerEta;
  return xsi ? m_dDiamUpperXsi : m_dDiamUpperEta;
}

double& VLT_CROLMAT_SlabPlugin::distanceOf(bool xsi, bool lower) {
  if (lower) return xsi ? m_dDistLowerXsi : m_dDistLowerEta;
  return xsi ? m_dDistUpperXsi : m_dDistUpperEta;
}

void VLT_CROLMAT_SlabPlugin::getReinfPara(bool xsi, bool lower, double& diameter, double& distance) const {
  assertReadEnabled();
  // The selectors are non-const because the setter writes through them; here the references are
  // only read.
  auto& self = const_cast<VLT_CROLMAT_SlabPlugin&>(*this);
  diameter = self.diameterOf(xsi, lower);
  distance = self.distanceOf(xsi, lower);
}

void VLT_CROLMAT_SlabPlugin::setReinfPara(bool xsi, bool lower, double diameter, double distance) {
  // Must precede the first assignment, since it also prepares the object's undo record. The values
  // are then stored as given, without a range check.
  assertWriteEnabled();
  diameterOf(xsi, lower) = diameter;
  distanceOf(xsi, lower) = distance;
}

double VLT_CROLMAT_SlabPlugin::erfAs(bool xsi, bool lower) const {
  double diameter = 0.0;
  double distance = 0.0;
  // The read check happens inside this call.
  getReinfPara(xsi, lower, diameter, distance);
  return VLT_CROLMAT_Carpet::getAs(diameter, distance);
}

std::unique_ptr<CPropertyPage> VLT_CROLMAT_SlabPlugin::infoEdit() {
  VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance();
  // Without an application object there is no page, so callers must accept null.
  if (app == nullptr) return nullptr;
  return app->infoEdit(*this);
}

void VLT_CROLMAT_SlabPlugin::transferFromDlgToObj(CPropertyPage* page) {
  assertWriteEnabled();
  if (VLT_CROLMAT_ARX_Interface* app = VLT_CROLMAT_ARX_Interface::instance()) app->transferFromDlgToObj(*this, page);
}

bool VLT_CROLMAT_SlabPlugin::showMe(const AcDbObjectId& viewport) const {
  const VLT_CROLMAT_PaperSpaceDefinition::Def plan = VLT_CROLMAT_PaperSpaceDefinition::instance().getDefForId(viewport);
  // Each setting is compared with No, so every other RelayBool value permits display. A layer
  // counts when it is permitted and at least one direction is both permitted and switched on.
  // Example: upperLayer and xsiDirection are No, the rest are not; m_bVisibleLowerEta alone gives
  // true, m_bVisibleLowerXsi alone gives false.
  const bool upper = plan.upperLayer != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && ((plan.xsiDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && m_bVisibleUpperXsi) ||
                                                (plan.etaDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && m_bVisibleUpperEta));
  const bool lower = plan.lowerLayer != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && ((plan.xsiDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && m_bVisibleLowerXsi) ||
                                                (plan.etaDirection != VLT_CROLMAT_PaperSpaceDefinition::Def::RelayBool::No && m_bVisibleLowerEta));
  return upper || lower;
}

void VLT_CROLMAT_SlabPlugin::showObject(AcGiCommonDraw* draw, bool& hide, bool& force) {
  hide = false;
  force = false;
  const auto* viewportDraw = AcGiViewportDraw::cast(draw);
  // Outside a viewport draw there is no viewport to ask about, so the object stays unhidden.
  if (viewportDraw == nullptr) return;
  hide = !showMe(viewportDraw->viewportObjectId());
}

void VLT_CROLMAT_SlabPlugin::describe(vlt::kit::Record<VLT_CROLMAT_SlabPlugin>& r) {
  using vlt::kit::Item;
  using P = VLT_CROLMAT_SlabPlugin;
  // The version number is the carpet's, so raising it there raises it for this record too.
  r.subclass(L"VLT_CROLMAT_SlabPlugin")
      .version(Item::Int32, VLT_CROLMAT_Carpet::versionNumber(), {90, Item::Int32})
      .warnAs(L"VLT_ROLMAT.ARX")
      .missingSubclass(Acad::eBadDxfSequence);
  // All nine doubles share group code 40, so only their order tells them apart in DXF.
  r.field(L"reserved", &P::m_dReserved, Item::Double, 40);
  r.field(L"diameter lower xsi", &P::m_dDiamLowerXsi, Item::Double, 40);
  r.field(L"distance lower xsi", &P::m_dDistLowerXsi, Item::Double, 40);
  r.field(L"diameter lower eta", &P::m_dDiamLowerEta, Item::Double, 40);
  r.field(L"distance lower eta", &P::m_dDistLowerEta, Item::Double, 40);
  r.field(L"diameter upper xsi", &P::m_dDiamUpperXsi, Item::Double, 40);
  r.field(L"distance upper xsi", &P::m_dDistUpperXsi, Item::Double, 40);
  r.field(L"diameter upper eta", &P::m_dDiamUpperEta, Item::Double, 40);
  r.field(L"distance upper eta", &P::m_dDistUpperEta, Item::Double, 40);
  // A version 1 record lacks the switches; true then leaves all four layings visible.
  r.field(L"visible lower xsi", &P::m_bVisibleLowerXsi, Item::Bool, 290).since(2, true);
  r.field(L"visible lower eta", &P::m_bVisibleLowerEta, Item::Bool, 290).since(2, true);
  r.field(L"visible upper xsi", &P::m_bVisibleUpperXsi, Item::Bool, 290).since(2, true);
  r.field(L"visible upper eta", &P::m_bVisibleUpperEta, Item::Bool, 290).since(2, true);
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CROLMAT_SlabPlugin, VLT_CSlabObjectPlugin);



