#pragma once
// The listing by field name of the load distribution area (vltdbx list).

namespace vlt::loads {

// Attaches it to the registered class.
void attachAreaListing();

}  // namespace vlt::loads
