#pragma once
// The listing by field name of the loads, load cases and design
// parameters, which vltdbx list prints.

namespace vlt::loads {

// Attaches the listings to the registered classes (again after a second start).
void attachListings();

}  // namespace vlt::loads
