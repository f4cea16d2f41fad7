// The prestressing module's entry on the module framework. It registers no
// class: in the order of this file, at library load, the three action
// creators, the application object, the tendon's post-clone hook (empty)
// and the two plug-in creators; at library unload the same in reverse.
#include "entry/registrations.h"
#include "vltassoc/action.h"
#include "vltbase/kithooks.h"
#include "vltdocument/pluginregistry.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltprestress/actions/actions.h"
#include "vltprestress/tendon/plugin_duct.h"
#include "vltprestress/tendon/plugin_tendon.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())

namespace vlt::pt::entry {
namespace {

struct ActionRow {
  const std::string& (*name)();
  vlt::assoc::Action* (*create)();
};

template <class A>
vlt::assoc::Action* createAction() {
  return A::create();
}

const std::array<ActionRow, 3> kActions{{
    {&Action_DuctRelativeToAxis::desc, &createAction<Action_DuctRelativeToAxis>},
    {&Action_TendonRelativeToDuct::desc, &createAction<Action_TendonRelativeToDuct>},
    {&AssocAction_CloneDuct::desc, &createAction<AssocAction_CloneDuct>},
}};

struct PluginRow {
  const std::string& (*id)();
  vlt::elem::ElementPluginRegistry::Creator create;
};

const std::array<PluginRow, 2> kPlugins{{
    {&Plugin_Duct::static_pluginId, &Plugin_Duct::createPlugin},
    {&Plugin_Tendon::static_pluginId, &Plugin_Tendon::createPlugin},
}};

std::vector<std::unique_ptr<vlt::elem::ScopedPluginRegistration>>& heldPlugins() {
  static std::vector<std::unique_ptr<vlt::elem::ScopedPluginRegistration>> registrations;
  return registrations;
}

bool& actionsHeld() {
  static bool held = false;
  return held;
}

struct Actions {
  Actions() { registerActions(); }
  ~Actions() { unregisterActions(); }
};

struct Plugins {
  Plugins() { registerPlugins(); }
  ~Plugins() { unregisterPlugins(); }
};

}  // namespace

void registerActions() {
  if (actionsHeld()) return;
  for (const ActionRow& row : kActions) vlt::assoc::Action::factory().add(row.name(), row.create);
  actionsHeld() = true;
}

void unregisterActions() {
  if (!actionsHeld()) return;
  for (auto row = kActions.rbegin(); row != kActions.rend(); ++row) vlt::assoc::Action::factory().remove(row->name());
  actionsHeld() = false;
}

void registerPlugins() {
  if (!heldPlugins().empty()) return;
  for (const PluginRow& row : kPlugins)
    heldPlugins().push_back(std::make_unique<vlt::elem::ScopedPluginRegistration>(row.id(), row.create));
}

void unregisterPlugins() {
  while (!heldPlugins().empty()) heldPlugins().pop_back();
}

}  // namespace vlt::pt::entry

// Rows in load order; static objects of one file are made in this order
// and destroyed in the reverse one.
namespace {
const vlt::pt::entry::Actions g_actions;
}  // namespace

namespace vlt {
namespace {

// The module's application object: the framework's handling of the host's
// messages, with the registrations taken out at unload and put back at a
// later initialisation.
class PrestressingDbx : public vlt::DBX_Application {
 public:
  PrestressingDbx() : vlt::DBX_Application(L"vltprestress.dbx") {}

  int initModule(void* pkt) override {
    vlt::pt::entry::registerActions();
    vlt::pt::entry::registerPlugins();
    return vlt::DBX_Application::initModule(pkt);
  }

  int onUnloadApp(void* pkt) override {
    vlt::pt::entry::unregisterPlugins();
    vlt::pt::Plugin_Tendon::s_post_clone_impl.clear();
    vlt::pt::entry::unregisterActions();
    return vlt::DBX_Application::onUnloadApp(pkt);
  }
};

}  // namespace
}  // namespace vlt

namespace {
vlt::PrestressingDbx theApp;
}  // namespace

boost::function<void(vlt::pt::Plugin_Tendon&)> vlt::pt::Plugin_Tendon::s_post_clone_impl;

namespace {
const vlt::pt::entry::Plugins g_plugins;
}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
