#pragma once
// The listing by field name of the tendon classes, which vltdbx list prints.

namespace vlt::loads {

// Attaches the listings to the registered tendon classes.
void attachTendonListings();

}  // namespace vlt::loads
