// The edge-modifier plug-in base: hooks that do nothing, a record of its version.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/edgemodifierplugin.h"

// Gives edge-modifier plug-ins neutral defaults: no clone, no property page, nothing taken from a
// dialog and nothing drawn. The record adds no fields of its own to the common head, and the
// filers defined by the macro work on top of AcDbObject.
ACRX_DXF_DEFINE_MEMBERS(VLT_CEdgeModifierPlugin, AcDbObject, 31, 7, 4095, L"VLT_EDGE_MODIFIER_PLUGIN", L"VLT_ConstrCompDBX")

VLT_CEdgeModifierPlugin::VLT_CEdgeModifierPlugin() = default;
VLT_CEdgeModifierPlugin::~VLT_CEdgeModifierPlugin() = default;

std::unique_ptr<VLT_CEdgeModifierPlugin> VLT_CEdgeModifierPlugin::createClone() const { return nullptr; }
std::unique_ptr<CPropertyPage> VLT_CEdgeModifierPlugin::infoEdit() { return nullptr; }
void VLT_CEdgeModifierPlugin::transferFromDlgToObj(CPropertyPage*) {}
bool VLT_CEdgeModifierPlugin::auditDropIdentical(const VLT_CEdgeModifierPlugin*) const { return true; }
Adesk::Boolean VLT_CEdgeModifierPlugin::subWorldDraw(AcGiWorldDraw*) { return Adesk::kTrue; }

void VLT_CEdgeModifierPlugin::describe(vlt::kit::Record<VLT_CEdgeModifierPlugin>& r) {
  using vlt::kit::Item;
  vlt::slabparts::componentRecord(r, L"VLT_CEdgeModifierPlugin");
  // The closing word belongs to the binary record only; a DXF record ends with the common head.
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CEdgeModifierPlugin, AcDbObject);

