#pragma once
// The drawing an element's code acts on: its host object's (the base
// module's databaseOf: the working drawing for an element without one).
#include "vltbase/databaseof.h"
#include "vltdocument/elementbase.h"

namespace vlt::be {

inline AcDbDatabase* databaseOf(const vlt::elem::ElementBase* element) {
  return vlt::base::databaseOf(element != nullptr ? &element->owner() : nullptr);
}

}  // namespace vlt::be
