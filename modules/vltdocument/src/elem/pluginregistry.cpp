#include "vltdocument/pluginregistry.h"

#include "vlt_assert/smartassert.h"

namespace vlt::elem {

ElementPluginRegistry& ElementPluginRegistry::instance() {
  static ElementPluginRegistry registry;
  return registry;
}

void ElementPluginRegistry::registerCreator(const std::string& id, Creator creator) {
  auto& creators = instance().m_creators;
  auto it = creators.find(id);
  if (it != creators.end()) {
    const std::string& pluginId = id;
    VLT_ASSERT(it == instance().m_creators.end())(pluginId).debug("duplicate id registration");
    return;
  }
  creators.emplace(id, creator);
}

bool ElementPluginRegistry::unregisterCreator(const std::string& id, Creator creator) {
  auto& creators = instance().m_creators;
  auto it = creators.find(id);
  if (it == creators.end() || it->second != creator) return false;
  creators.erase(it);
  return true;
}

bool ElementPluginRegistry::isRegistered(const std::string& id) { return instance().m_creators.count(id) != 0; }

ElementBase::PluginPtr ElementPluginRegistry::create(const std::string& id) {
  auto& creators = instance().m_creators;
  auto it = creators.find(id);
  if (it == creators.end() || it->second == nullptr) return nullptr;
  ElementBase::PluginPtr plugin = it->second();
  const std::string& pluginId = id;
  VLT_ASSERT(plugin)(pluginId).debug("Creator failed to create the plugin!");
  return plugin;
}

ScopedPluginRegistration::ScopedPluginRegistration(std::string id, ElementPluginRegistry::Creator creator)
    : m_id(std::move(id)), m_creator(creator) {
  m_registered = !ElementPluginRegistry::isRegistered(m_id);
  ElementPluginRegistry::registerCreator(m_id, m_creator);
}

ScopedPluginRegistration::~ScopedPluginRegistration() {
  if (m_registered) ElementPluginRegistry::unregisterCreator(m_id, m_creator);
}

}  // namespace vlt::elem
