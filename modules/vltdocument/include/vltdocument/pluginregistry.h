#pragma once
// vlt::elem::ElementPluginRegistry: plug-in ids to the functions that make
// a new, unattached plug-in of that id, so that a drawing's plug-in records
// and element copies turn ids back into plug-ins. Ids compare byte by byte.
//
// A module registers its creators while it is loaded. A creator must not
// outlive the module's code: modules that can be unloaded register through
// ScopedPluginRegistration, whose end takes the creator out again.
#include "core/recentslots.h"
#include "vltdocument/elementbase.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>

namespace vlt::elem {

class ElementPluginRegistry {
 public:
  using Creator = ElementBase::PluginPtr (*)();

  // A second creator for an id is reported and dropped.
  static void registerCreator(const std::string& id, Creator creator);
  // Removes the creator of the id when it is `creator`; answers whether it
  // did.
  static bool unregisterCreator(const std::string& id, Creator creator);
  // A new plug-in, or empty for an id without creator (not reported).
  static ElementBase::PluginPtr create(const std::string& id);
  static bool isRegistered(const std::string& id);
  // The searches of the id table made on this thread so far (a count for
  // tests): create answers an id among the last few found without one.
  static std::size_t lookups();

  ElementPluginRegistry() = default;
  ElementPluginRegistry(const ElementPluginRegistry&) = delete;
  ElementPluginRegistry& operator=(const ElementPluginRegistry&) = delete;

 private:
  static ElementPluginRegistry& instance();

  // The creator of an id, null for none. The last few ids found are kept
  // (a drawing's elements name the same few plug-ins over and over, in
  // turn) until the table changes.
  Creator find(const std::string& id);
  void forgetFound();

  struct Found {
    std::string id;
    Creator creator = nullptr;
  };

  std::map<std::string, Creator> m_creators;
  vlt::host::RecentSlots<Found, 8> m_found;
};

// Registers a creator for its lifetime. The creator is removed at the end
// only when the registration took (a duplicate leaves the first one alone).
class ScopedPluginRegistration {
 public:
  ScopedPluginRegistration(std::string id, ElementPluginRegistry::Creator creator);
  ~ScopedPluginRegistration();
  ScopedPluginRegistration(const ScopedPluginRegistration&) = delete;
  ScopedPluginRegistration& operator=(const ScopedPluginRegistration&) = delete;

 private:
  std::string m_id;
  ElementPluginRegistry::Creator m_creator;
  bool m_registered = false;
};

}  // namespace vlt::elem
