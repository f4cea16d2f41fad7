/*
 * Moves the written entities along with a transform that the first read dependency keeps under
 * "cached". evaluateBody compares it with the action's own "last_xform" property and, on a
 * difference, takes the old transform back from the entities and applies the new one. An entity so
 * keeps its place relative to the transform.
 */
#include "vltassoc/stockactions.h"

#include "network/treevalues.h"
#include "stock/opening.h"
#include "vltassoc/arxevalcontext.h"

#include "db/dbentity.h"
#include "ge/context.h"
#include "ge/matrix3d.h"
#include "vltdocument/checkstatus.h"
#include "vlt_assert/smartassert.h"

namespace vlt::assoc::arx {

const std::string& Action_RelativeXform::desc() {
  static const std::string name = "Action_RelativeXform";
  return name;
}

Action* Action_RelativeXform::create() { return new Action_RelativeXform(); }

void Action_RelativeXform::evaluateBody(EvalContext& ctx) {
  if (m_readDependencies.empty() || m_writeDependencies.empty()) return;
  const DependencyPtr& xform_dep = m_readDependencies.front();
  if (!xform_dep) {
    VLT_ASSERT(xform_dep);
    return;
  }
  const std::optional<AcGeMatrix3d> xform_new = tree::get<AcGeMatrix3d>(xform_dep->properties(), "cached");
  if (!xform_new) {
    VLT_ASSERT(xform_new);
    return;
  }
  const AcGeMatrix3d last = tree::get<AcGeMatrix3d>(properties(), "last_xform").value_or(AcGeMatrix3d::kIdentity);
  // A transform unchanged within tolerance ends the evaluation here, so the entities are not
  // opened for writing.
  if (xform_new->isEqualTo(last, AcGeContext::gTol)) return;
  tree::put(properties(), "last_xform", *xform_new);

  auto* arxCtx = dynamic_cast<ArxEvalContext*>(&ctx);
  if (arxCtx == nullptr) {
    VLT_ASSERT(dynamic_cast<ArxEvalContext*>(&ctx) != 0);
    return;  // nothing to open the entities through
  }
  // With last a move by 10 along x and the new one a move by 25, an entity goes back by 10 and
  // then forward by 25, 15 in total. With no "last_xform" stored yet, last is the identity and the
  // whole new transform applies.
  const AcGeMatrix3d xform_back = last.inverse();
  for (const DependencyPtr& ent_dep : m_writeDependencies) {
    if (!ent_dep) {
      VLT_ASSERT(ent_dep);
      continue;
    }
    AcDbEntity* ent = openAs<AcDbEntity>(arxCtx->m_tm, boost::any_cast<AcDbObjectId>(ent_dep->m_dependentOn),
                                         AcDb::kForWrite);
    if (!ent) {
      VLT_ASSERT(ent);
      continue;
    }
    vlt::acad::checkErrorStatus(ent->transformBy(xform_back), Acad::eOk, "ent->transformBy(xform_back)", __FILE__,
                                __LINE__);
    vlt::acad::checkErrorStatus(ent->transformBy(*xform_new), Acad::eOk, "ent->transformBy(*xform_new)", __FILE__,
                                __LINE__);
  }
}

}  // namespace vlt::assoc::arx
