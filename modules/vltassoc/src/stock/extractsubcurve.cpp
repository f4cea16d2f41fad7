/*
 * Puts the part of a base curve between two parameters into the written entities. The setters
 * store the parameters as properties of the action; evaluateBody reads them back, opens the first
 * read dependency's object as the base curve and gives extractPartInto one written entity after
 * another. Missing dependencies or parameters end the evaluation quietly, while another context
 * type or a base that cannot be opened is reported.
 */
#include "vltassoc/stockactions.h"

#include "network/treevalues.h"
#include "stock/opening.h"
#include "stock/subcurvetargets.h"
#include "vltassoc/arxevalcontext.h"

#include "db/dbcurve.h"
#include "vlt_assert/smartassert.h"

namespace vlt::assoc::arx {

const std::string& Action_ExtractSubCurve::desc() {
  static const std::string name = "Action_ExtractSubCurve";
  return name;
}

Action* Action_ExtractSubCurve::create() { return new Action_ExtractSubCurve(); }

void Action_ExtractSubCurve::setStartParameter(double p) { tree::put(properties(), "p_start", p); }
void Action_ExtractSubCurve::setEndParameter(double p) { tree::put(properties(), "p_end", p); }

void Action_ExtractSubCurve::evaluateBody(EvalContext& ctx) {
  if (m_readDependencies.empty() || m_writeDependencies.empty()) return;
  // A parameter is set when its key is there, whatever its value (0 too).
  const std::optional<double> pStart = tree::get<double>(properties(), "p_start");
  // get casts to exactly double: an int stored under the key would raise boost::bad_any_cast.
  const std::optional<double> pEnd = tree::get<double>(properties(), "p_end");
  if (!pStart || !pEnd) return;

  auto* arxCtx = dynamic_cast<ArxEvalContext*>(&ctx);
  if (arxCtx == nullptr) {
    VLT_ASSERT(dynamic_cast<ArxEvalContext*>(&ctx) != 0);
    return;  // nothing to open the curves through
  }
  const DependencyPtr& base = m_readDependencies.front();
  AcDbCurve* baseCurve =
      base ? openAs<AcDbCurve>(arxCtx->m_tm, boost::any_cast<AcDbObjectId>(base->m_dependentOn), AcDb::kForRead)
           : nullptr;
  if (!baseCurve) {
    VLT_ASSERT(baseCurve);
    return;
  }
  for (const DependencyPtr& ent_dep : m_writeDependencies) {
    if (!ent_dep) {
      VLT_ASSERT(ent_dep);
      continue;
    }
    AcDbEntity* target =
        openAs<AcDbEntity>(arxCtx->m_tm, boost::any_cast<AcDbObjectId>(ent_dep->m_dependentOn), AcDb::kForWrite);
    // A target that does not open as an entity is passed over without a report, and the loop goes
    // on with the next.
    if (target != nullptr) extractPartInto(*target, *baseCurve, *pStart, *pEnd);
  }
}

}  // namespace vlt::assoc::arx
