// The axis module through the host's dynamic linker: while it is loaded the
// registries know its four plug-in ids, three action types, two dependency
// updates and four link actions; once it is unloaded none of them, and a
// second load registers them again.
#include "core/textcodec.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "vltassoc/action.h"
#include "vltassoc/assocaction.h"
#include "vltassoc/registries.h"
#include "vltdocument/pluginregistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The same four tables drive the checks after loading and after unloading, so a name added here is
// tested in both states.
const char* const kPlugins[] = {"vlt.assoc_graph_member.1", "vlt.label_base.1", "vlt.label_reftoaxis.1",
                                "vlt.axis_placement.1"};
const char* const kActions[] = {"Action_ExtractSubCurveFromAxis", "Action_ForwardPoint", "Action_UpdatePlacementXform"};
const char* const kUpdates[] = {"Placement_DependsOn_Axis", "DependsOn_PlacementXform"};
const char* const kLinks[] = {"AxisData_1", "Curve_RefToAxis_1", "RefToAxis_Point_1", "RefToAxis_BaseXform_1"};

TEST(AxisModule, ItsRegistrationsAreKnownWhileItIsLoadedAndGoWithIt) {
  // The second round shows that an unload leaves nothing behind that would stop the registrations
  // from running again.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // A fatal check, because the lookups below mean nothing without the module. On failure the
    // message gives the length of the last module error, not its text.
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltaxisplace.dbx", false)) << vlt::host::lastModuleError().size();
    for (const char* id : kPlugins) {
      // The local ends with its loop pass, before the module is unloaded below; an object whose
      // code lies in the module must not be used after that.
      const auto plugin = vlt::elem::ElementPluginRegistry::create(id);
      ASSERT_TRUE(plugin) << id;
      EXPECT_EQ(plugin->pluginId(), id);
    }
    for (const char* name : kActions) {
      const auto action = vlt::assoc::Action::factory().create(name);
      ASSERT_TRUE(action) << name;
      EXPECT_EQ(action->isA(), name);
    }
    // These are looked up by count in the map, with exactly one entry expected per kind and no
    // dependency created.
    for (const char* kind : kUpdates)
      EXPECT_EQ(vlt::assoc::DependencyImplRegistry::instance().m_reg.count(kind), 1u) << kind;
    for (const char* id : kLinks) {
      const auto link = vlt::AssocActionRegistry::instance().create(id);
      ASSERT_TRUE(link) << id;
      EXPECT_EQ(link->isA(), id);
    }
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltaxisplace.dbx", false));
    // From here on the registries are asked for presence alone and nothing is created, since the
    // classes went with the module.
    for (const char* id : kPlugins) EXPECT_FALSE(vlt::elem::ElementPluginRegistry::isRegistered(id)) << id;
    for (const char* name : kActions) EXPECT_FALSE(vlt::assoc::Action::factory().contains(name)) << name;
    for (const char* kind : kUpdates)
      EXPECT_EQ(vlt::assoc::DependencyImplRegistry::instance().m_reg.count(kind), 0u) << kind;
    for (const char* id : kLinks) EXPECT_EQ(vlt::AssocActionRegistry::instance().m_actions.count(id), 0u) << id;
  }
}

}  // namespace
