// The slab plug-in base: hooks that do nothing, a record of its version.
#include "filingsteps.h"
#include "vltmodulekit/filing.h"
#include "vltslabparts/slabplugin.h"

// Supplies the do-nothing behaviour that a slab plug-in inherits until it overrides a hook. The
// clone and dialog hooks return null, so a caller must test the pointer before use, and the draw
// and transfer hooks leave their arguments untouched.
ACRX_DXF_DEFINE_MEMBERS(VLT_CSlabObjectPlugin, AcDbObject, 31, 7, 4095, L"VLT_SLAB_OBJECT_PLUGIN", L"VLT_ConstrCompDBX")

VLT_CSlabObjectPlugin::VLT_CSlabObjectPlugin() = default;
VLT_CSlabObjectPlugin::~VLT_CSlabObjectPlugin() = default;

std::unique_ptr<VLT_CSlabObjectPlugin> VLT_CSlabObjectPlugin::createClone() const { return nullptr; }
void VLT_CSlabObjectPlugin::commonDraw(AcGiCommonDraw*) {}
std::unique_ptr<CPropertyPage> VLT_CSlabObjectPlugin::infoEdit() { return nullptr; }
void VLT_CSlabObjectPlugin::transferFromDlgToObj(CPropertyPage*) {}

// Both flags are written on each call, so a caller's earlier values don't survive it.
void VLT_CSlabObjectPlugin::showObject(AcGiCommonDraw*, bool& hide, bool& show) {
  hide = false;
  show = false;
}

void VLT_CSlabObjectPlugin::describe(vlt::kit::Record<VLT_CSlabObjectPlugin>& r) {
  using vlt::kit::Item;
  vlt::slabparts::componentRecord(r, L"VLT_CSlabObjectPlugin");
  r.endWord({.value = static_cast<std::uint32_t>(ms_rEvezOdade), .item = vlt::kit::Item::Int32,
      .check = vlt::kit::EndCheck::Skip, .binaryOnly = true});
}

VLT_KIT_DEFINE_FILERS(VLT_CSlabObjectPlugin, AcDbObject);

