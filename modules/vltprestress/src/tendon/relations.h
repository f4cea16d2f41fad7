#pragma once
// What the network says of ducts and tendons: the first input of the action
// with a tag that writes an element, and the outputs of the tendon actions
// that read a duct's element. A network access that is not valid knows
// nothing.
#include "db/dbid.h"

#include <set>
#include <string>

namespace vlt::assoc::arx {
class AccessNetwork;
}

namespace vlt::pt::detail {

AcDbObjectId inputOfTaggedActionTo(const vlt::assoc::arx::AccessNetwork& network, const AcDbObjectId& element,
                                   const std::string& tag);
std::set<AcDbObjectId> tendonsReading(const vlt::assoc::arx::AccessNetwork& network, const AcDbObjectId& duct);

}  // namespace vlt::pt::detail
