#pragma once
// The update functions of "WriteDependency" (always true),
// "DependsOnModifedObject" (the node is among the step's modified ids) and
// "DependsOnErasedObject" (the node's object is erased; false for an empty
// node). A node of another type raises boost::bad_any_cast.
#include "vltassoc/dependency.h"

namespace vlt::assoc::arx {

bool updateWrite(EvalContext& ctx, Dependency& dep);
bool updateModified(EvalContext& ctx, Dependency& dep);
bool updateErased(EvalContext& ctx, Dependency& dep);

}  // namespace vlt::assoc::arx
