// The prestressing module through the host's dynamic linker (its class
// table, none, is the kit's module test): while it is loaded the plug-in
// registry makes a duct and a tendon and the action factory the three
// actions; once it is unloaded none of the five names is known, and a
// second load registers them again.
#include "core/textcodec.h"
#include "rx/rx.h"
#include "rx/rxdynlinker.h"
#include "vltassoc/action.h"
#include "vltdocument/pluginregistry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kPlugins[] = {"pt.duct.1", "pt.tendon.1"};
const char* const kActions[] = {"Action_DuctRelativeToAxis", "Action_TendonRelativeToDuct", "AssocAction_CloneDuct"};

TEST(PrestressModule, ItsCreatorsAreKnownWhileItIsLoadedAndGoWithIt) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(acrxDynamicLinker->loadModule(L"vltprestress.dbx", false)) << vlt::host::lastModuleError().size();
    for (const char* id : kPlugins) {
      const auto plugin = vlt::elem::ElementPluginRegistry::create(id);
      ASSERT_TRUE(plugin) << id;
      EXPECT_EQ(plugin->pluginId(), id);
    }
    for (const char* name : kActions) {
      const auto action = vlt::assoc::Action::factory().create(name);
      ASSERT_TRUE(action) << name;
      EXPECT_EQ(action->isA(), name);
    }
    EXPECT_TRUE(acrxDynamicLinker->unloadModule(L"vltprestress.dbx", false));
    for (const char* id : kPlugins) EXPECT_FALSE(vlt::elem::ElementPluginRegistry::isRegistered(id)) << id;
    for (const char* name : kActions) EXPECT_FALSE(vlt::assoc::Action::factory().contains(name)) << name;
  }
}

}  // namespace
