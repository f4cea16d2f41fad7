// The element framework's steps of the module's static registrations.
#include "entry/statics.h"
#include "vltdocument/plugin_connectedelements.h"
#include "vltdocument/plugin_general.h"
#include "vltdocument/pluginregistry.h"
#include "vltdocument/valuetypes.h"

#include <optional>

namespace vlt::doc::statics {
namespace {

// Constant-initialised and empty, so nothing is registered while the module's statics are set up;
// the entry is made when registerGeneralPlugin() is called.
constinit std::optional<vlt::elem::ScopedPluginRegistration> g_general;
constinit std::optional<vlt::elem::ScopedPluginRegistration> g_connectedElements;

}  // namespace

void registerValueTypes() { vlt::elem::registerBuiltinValueTypes(); }
// Empties the whole table, including types that other callers added.
void forgetValueTypes() { vlt::elem::ValueTypes::instance().clear(); }

void registerGeneralPlugin() {
  g_general.emplace(vlt::elem::Plugin_General::static_pluginId(), &vlt::elem::Plugin_General::createPlugin);
}
// Destroying the registration removes its creator from the registry; a second call finds the
// optional empty and does nothing.
void unregisterGeneralPlugin() { g_general.reset(); }

void registerConnectedElementsPlugin() {
  g_connectedElements.emplace(vlt::elem::Plugin_ConnectedElements::static_pluginId(),
                              &vlt::elem::Plugin_ConnectedElements::createPlugin);
}
void unregisterConnectedElementsPlugin() { g_connectedElements.reset(); }

}  // namespace vlt::doc::statics
