#pragma once
// The module's action types in the associativity manager's action factory:
// "CoordinateSystemAlignmentAssocAction", "Action_ReferenceToSurface" and
// "Action_RemoveReferenceToSurface", and the link action
// "RefToExternalSurface_1", while the module is loaded.
namespace vlt::be::entry {

// Enters the creators unless they are entered; takes them out again.
void registerActions();
void unregisterActions();

}  // namespace vlt::be::entry
