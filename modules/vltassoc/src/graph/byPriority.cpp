// The action list of a link, kept in ascending priority; an action goes
// behind every action of a smaller or equal priority, so equal priorities
// stay in the order they were pushed.
#include "vltassoc/assocgraph.h"

#include "report.h"
#include "vlt_assert/smartassert.h"

#include <algorithm>

namespace vlt {

bool AssocGraph::AssocActionsByPriority::_less_by_priority(const AssocActionPtr& a, const AssocActionPtr& b) {
  return static_cast<Adesk::Int32>(a->getPriority()) > static_cast<Adesk::Int32>(b->getPriority());
}

void AssocGraph::AssocActionsByPriority::push(AssocActionPtr action) {
  if (!action) {
    VLT_ASSERT(action);
    return;
  }
  const auto at = std::find_if(m_actions.begin(), m_actions.end(), [&](const AssocActionPtr& e) {
    return e && _less_by_priority(e, action);
  });
  m_actions.insert(at, std::move(action));
}

void AssocGraph::AssocActionsByPriority::remove(const AssocAction* action) {
  const auto it =
      std::find_if(m_actions.begin(), m_actions.end(), [&](const AssocActionPtr& e) { return e.get() == action; });
  if (it == m_actions.end()) {
    VLT_REPORT("0==1").error("failed to remove action from AssocGraph edge");
    return;
  }
  m_actions.erase(it);
}

}  // namespace vlt
