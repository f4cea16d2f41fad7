#pragma once
// The module's registrations by identifier, one ordered list: the element
// plug-ins, the network's action types and dependency updates, the
// dependency kinds' identifiers and the graph's link actions. Entered in
// order at load (again at a later initialisation), taken out in reverse
// order at unload.
namespace vlt::axis::entry {

void registerAll();
// At the end of the module's statics the values held by other files' statics
// are left to those files.
void unregisterAll(bool atExit = false);

}  // namespace vlt::axis::entry
