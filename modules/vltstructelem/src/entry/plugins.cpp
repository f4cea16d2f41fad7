// The plug-in table and its registration: at module load each built row's
// creator enters the document layer's plug-in registry in row order, through
// a scoped registration. Unloading the module takes its creators out again
// (a drawing read afterwards keeps such plug-ins as kept records), also
// where the host keeps the module's code mapped; a module loaded again
// registers them anew.
#include "entry/plugins.h"

#include "vltstructelem/plugins/areaedgedata.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/loads/legacyloads.h"
#include "vltstructelem/loads/movingload.h"
#include "vltstructelem/plugins/areaedgeproperties.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/constraintdata.h"
#include "vltstructelem/plugins/constraintlink.h"
#include "vltstructelem/plugins/elasticlink.h"
#include "vltstructelem/plugins/elementlinksource.h"
#include "vltstructelem/plugins/elementloads.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/geometrylinks.h"
#include "vltstructelem/plugins/interfaceelement.h"
#include "vltstructelem/plugins/openingdata.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vltstructelem/plugins/referencetoaxis.h"
#include "vltstructelem/plugins/structuralareadata.h"
#include "vltstructelem/plugins/supportline.h"
#include "vltstructelem/plugins/supportpoint.h"

#include <array>
#include <memory>
#include <vector>

namespace vlt::be::entry {
namespace {

// Constant-initialised, so the table is complete before g_pluginsAtLoad walks it during static
// initialisation. The row number is the index plus one: "vlt.se.line.beam" is row 2 and stands at
// index 1. The array size is fixed at 33, so a new row needs a new size too; a size raised without
// a row would leave an entry with a null id and a null creator, which registerPlugins passes over.
// Each id repeats the literal in the static_pluginId of its class and must stay equal to it.
constexpr std::array<PluginRow, 33> kPlugins{{
    {1, "vlt.load.freeareaload.1", &vlt::elem::FreeAreaLoad::createPlugin},
    {2, "vlt.se.line.beam", &BEPlugin_Beam::createPlugin},
    {3, "vlt.se.constraint_element.1", &BEPlugin_ConstraintLink::createPlugin},
    {4, "vlt.se.constraints.1", &deprecated::BEPlugin_ConstraintData::createPlugin},
    {5, "vlt.se.loads.1", &BEPlugin_ElementLoads1::createPlugin},
    {6, "vlt.se.loads.2", &BEPlugin_ElementLoads2::createPlugin},
    {7, "vlt.se.general", &BEPlugin_General::createPlugin},
    {8, "vlt.geometry_links.1", &Plugin_GeometryLinks::createPlugin},
    {9, "vlt.geometry_link.sln_on_spt.1", &GeometryLink_SLN_on_SPT::createPlugin},
    {10, "vlt.geometry_link.spt_on_spt.1", &GeometryLink_SPT_on_SPT::createPlugin},
    {11, "vlt.se.interface_element", &BEPlugin_InterfaceElement::createPlugin},
    {12, "vlt.load.freelineload.1", &vlt::elem::FreeLineLoad::createPlugin},
    {13, "vlt.se.elementlinksource.1", &BEPlugin_ElementLinkSource::createPlugin},
    {14, "vlt.se.element_to_element.0", &BEPlugin_ElementToElementLink::createPlugin},
    {15, "vlt.se.element_to_element.1", &BEPlugin_ElasticLink::createPlugin},
    {16, "vlt.se.movingloadsource.1", &vlt::BEPlugin_MovingLoadSource::createPlugin},
    {17, "vlt.se.movingload.1", &vlt::BEPlugin_MovingLoad::createPlugin},
    {18, "vlt.load.freepointload.1", &vlt::elem::FreePointLoad::createPlugin},
    {19, "referencetoaxis.1", &vlt::Plugin_ReferenceToAxis::createPlugin},
    {20, "vlt.load.se_line_load.1", &vlt::be::legacy::SELineLoad::createPlugin},
    {21, "vlt.se.line.support", &BEPlugin_SupportLine::createPlugin},
    {22, "vlt.se.point.support", &BEPlugin_SupportPoint::createPlugin},
    {23, "vlt.load.freevolumeload.1", &vlt::elem::FreeVolumeLoad::createPlugin},
    {24, "vlt.se.area.make_planar", &BEPlugin_MakePlanar::createPlugin},
    {25, "vlt.se.area.data", &BEPlugin_StructuralAreaData::createPlugin},
    {26, "vlt.se.opening.data", &BEPlugin_StructuralOpeningData::createPlugin},
    {27, "vlt.se.attribute_area.data", &BEPlugin_AttributeAreaData::createPlugin},
    {28, "vlt.load.se_area_load.1", &vlt::be::legacy::SEAreaLoad::createPlugin},
    {29, "vlt.se.area.edgeprops.1", &BEPlugin_AreaEdgeProperties::createPlugin},
    {30, "vlt.structuralarea.edgedata.1", &BEPlugin_AreaEdgeData::createPlugin},
    {31, "vlt.se.point.column_head", &BEPlugin_ColumnHead::createPlugin},
    {32, "vlt.se.point.data.1", &BEPlugin_PointData::createPlugin},
    {33, "vlt.load.se_point_load.1", &vlt::be::legacy::SEPointLoad::createPlugin},
}};

// The registrations of the built rows while the module is loaded.
std::vector<std::unique_ptr<vlt::elem::ScopedPluginRegistration>>& pluginsHeld() {
  // A function-local static, first made inside the constructor of g_pluginsAtLoad. It is therefore
  // complete before that object is, and is destroyed after it, so the destructor of
  // g_pluginsAtLoad still finds a live vector to empty.
  static std::vector<std::unique_ptr<vlt::elem::ScopedPluginRegistration>> registrations;
  return registrations;
}

// Made at load, ended with the module's code.
struct PluginsAtLoad {
  PluginsAtLoad() { registerPlugins(); }
  // After an ordinary unload onUnloadApp has already emptied the vector, and this call then finds
  // nothing to do.
  ~PluginsAtLoad() { unregisterPlugins(); }
};

// Must stay an object with static storage: its construction registers the plug-ins before
// initModule runs, and initModule's own call then returns at once.
const PluginsAtLoad g_pluginsAtLoad;

}  // namespace

// A view of static storage; it holds all rows, those with a null creator included, and must not be
// used once the module's code is gone.
std::span<const PluginRow> pluginTable() { return kPlugins; }

void registerPlugins() {
  // A non-empty vector stands for "registered". This makes a second call harmless, as when
  // initModule follows the static registration, and lets a call after unregisterPlugins enter
  // everything anew.
  if (!pluginsHeld().empty()) return;
  for (const PluginRow& row : kPlugins) {
    // Each registration object keeps its creator entered for as long as it lives, so it has to be
    // stored here; a temporary would take the creator out again at once.
    if (row.creator != nullptr)
      pluginsHeld().push_back(std::make_unique<vlt::elem::ScopedPluginRegistration>(row.id, row.creator));
  }
}

// Ends the registrations one by one from the back, so row 33 leaves first and row 1 last. A plain
// clear would not promise that order. The vector is empty afterwards, which is what
// registerPlugins tests.
void unregisterPlugins() {
  while (!pluginsHeld().empty()) pluginsHeld().pop_back();
}

}  // namespace vlt::be::entry
