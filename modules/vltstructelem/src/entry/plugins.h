#pragma once
// The module's plug-in table: every plug-in id of the module in its row
// order, with the creator of the classes built so far. Plug-in ids are part
// of the drawing format (an element read from a drawing recreates each
// stored plug-in from its id): an id never changes.
#include "vltdocument/pluginregistry.h"

#include <span>

namespace vlt::be::entry {

struct PluginRow {
  int row;
  const char* id;
  // Null while the class of the row is still to come.
  vlt::elem::ElementPluginRegistry::Creator creator;
};

std::span<const PluginRow> pluginTable();

// Registers the creators of the built rows in row order, unless they are
// registered; ends their registrations.
void registerPlugins();
void unregisterPlugins();

}  // namespace vlt::be::entry
