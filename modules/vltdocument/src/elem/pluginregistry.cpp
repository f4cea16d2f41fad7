/*
 * Maps plug-in ids to creator functions and makes plug-ins from them. find() tries a few
 * remembered results before it searches the map, and each change to the map drops those results.
 * ScopedPluginRegistration ties an entry to the lifetime of an object.
 */
#include "vltdocument/pluginregistry.h"

#include "vlt_assert/smartassert.h"

namespace vlt::elem {
namespace {

// Counts searches of the map, per thread; remembered results are not counted.
thread_local std::size_t g_lookups = 0;

}  // namespace

ElementPluginRegistry& ElementPluginRegistry::instance() {
  static ElementPluginRegistry registry;
  return registry;
}

std::size_t ElementPluginRegistry::lookups() { return g_lookups; }

ElementPluginRegistry::Creator ElementPluginRegistry::find(const std::string& id) {
  if (const Found* found = m_found.find([&](const Found& f) { return f.creator != nullptr && f.id == id; }))
    return found->creator;
  ++g_lookups;
  auto it = m_creators.find(id);
  // A miss is not remembered, so a creator registered later is found at once.
  if (it == m_creators.end() || it->second == nullptr) return nullptr;
  Found& kept = m_found.replace();
  kept.id = it->first;
  kept.creator = it->second;
  return kept.creator;
}

void ElementPluginRegistry::forgetFound() {
  // A null creator marks the entry as unused, and find() passes over it.
  for (Found& found : m_found) found.creator = nullptr;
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
  instance().forgetFound();
}

bool ElementPluginRegistry::unregisterCreator(const std::string& id, Creator creator) {
  auto& creators = instance().m_creators;
  auto it = creators.find(id);
  // The creator must match too, so a caller cannot remove an entry that another creator holds.
  if (it == creators.end() || it->second != creator) return false;
  creators.erase(it);
  instance().forgetFound();
  return true;
}

bool ElementPluginRegistry::isRegistered(const std::string& id) { return instance().m_creators.count(id) != 0; }

ElementBase::PluginPtr ElementPluginRegistry::create(const std::string& id) {
  const Creator creator = instance().find(id);
  if (creator == nullptr) return nullptr;
  ElementBase::PluginPtr plugin = creator();
  const std::string& pluginId = id;
  VLT_ASSERT(plugin)(pluginId).debug("Creator failed to create the plugin!");
  return plugin;
}

ScopedPluginRegistration::ScopedPluginRegistration(std::string id, ElementPluginRegistry::Creator creator)
    : m_id(std::move(id)), m_creator(creator) {
  // Must be asked before registering, since afterwards the id is present in any case. A second
  // registration of the same id gets false here, and its destructor leaves the first one's entry
  // alone.
  m_registered = !ElementPluginRegistry::isRegistered(m_id);
  ElementPluginRegistry::registerCreator(m_id, m_creator);
}

ScopedPluginRegistration::~ScopedPluginRegistration() {
  if (m_registered) ElementPluginRegistry::unregisterCreator(m_id, m_creator);
}

}  // namespace vlt::elem
