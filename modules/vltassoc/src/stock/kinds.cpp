// The update functions of the module's dependency kinds.
#include "stock/kinds.h"

#include "vltassoc/arxevalcontext.h"

#include "vlt_assert/smartassert.h"

namespace vlt::assoc::arx {

bool updateWrite(EvalContext&, Dependency&) { return true; }

// Another context type is reported and gives false, but the node is cast before that answer: an
// empty node raises boost::bad_any_cast here, unlike in updateErased.
bool updateModified(EvalContext& ctx, Dependency& dep) {
  auto* arxCtx = dynamic_cast<ArxEvalContext*>(&ctx);
  VLT_ASSERT(dynamic_cast<ArxEvalContext*>(&ctx) != 0);
  const AcDbObjectId id = boost::any_cast<AcDbObjectId>(dep.m_dependentOn);
  return arxCtx != nullptr && arxCtx->m_modifiedIds.count(id) != 0;
}

bool updateErased(EvalContext&, Dependency& dep) {
  // Casting an empty node would throw, so it is answered first.
  if (dep.m_dependentOn.empty()) return false;
  return boost::any_cast<AcDbObjectId>(dep.m_dependentOn).isErased();
}

}  // namespace vlt::assoc::arx
