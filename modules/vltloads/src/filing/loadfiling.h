#pragma once
// What the module's records share: the status every record reader answers
// for a newer record, the status of a DXF record without its subclass
// marker, and the version notice of the raw analysis-database items.
#include "core/acad_status.h"
#include "vltmodulekit/fields.h"

namespace vlt::loads {

// A record of a newer version (or another kind).
inline constexpr Acad::ErrorStatus kNewerRecord = Acad::eMakeMeProxy;
// A DXF record without its subclass marker.
inline constexpr Acad::ErrorStatus kNoSubclass = Acad::eBadDxfSequence;

// vlt_warnOnNewVersion with the loads module's application name.
void warnOnVersion(int stored, int current);

}  // namespace vlt::loads
