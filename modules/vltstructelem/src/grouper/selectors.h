#pragma once
// The grouper's selector kinds in the selector factory: the rectangle under
// id 1 while the module is loaded.
namespace vlt::be::entry {

// Enters the creators unless they are entered; takes them out again.
void registerSelectors();
void unregisterSelectors();

}  // namespace vlt::be::entry
