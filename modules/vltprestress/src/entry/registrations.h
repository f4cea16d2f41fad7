#pragma once
// What the module adds to other modules' registries: the creators of its
// three network actions (the action factory) and of its two plug-ins (the
// element framework's plug-in registry). Made when the library is loaded,
// in one order, and taken out in reverse when it is unloaded; the host's
// unload message takes them out too, and its next initialisation puts them
// back, so that a module whose code stays mapped leaves nothing behind.
namespace vlt::pt::entry {

void registerActions();
void unregisterActions();
void registerPlugins();
void unregisterPlugins();

}  // namespace vlt::pt::entry
