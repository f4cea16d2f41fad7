#pragma once
// The evaluation context of a drawing: the scoped database access through
// which actions open objects, and the ids that count as modified in this
// step (the changed nodes, plus what evaluated actions wrote).
#include "vltassoc/action.h"

#include "db/dbid.h"

#include <set>

class VLT_DOZTransactionManager;

namespace vlt::assoc::arx {

class ArxEvalContext : public EvalContext {
 public:
  explicit ArxEvalContext(VLT_DOZTransactionManager& tm) : m_tm(tm) {}
  ~ArxEvalContext() override;

  VLT_DOZTransactionManager& m_tm;
  std::set<AcDbObjectId> m_modifiedIds;
};

}  // namespace vlt::assoc::arx
