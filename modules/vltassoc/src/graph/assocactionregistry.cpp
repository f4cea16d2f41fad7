/*
 * Maps type ids to creator functions, so that code holding only a stored id can build the matching
 * action. A creator must be added before create is asked for its id. An unknown id is reported and
 * gives an empty pointer.
 */
#include "vltassoc/assocaction.h"

#include "report.h"
#include "vlt_assert/smartassert.h"

namespace vlt {

namespace {

bool map_contains(const std::map<std::string, AssocActionRegistry::Creator>& m, const std::string& id) {
  return m.count(id) != 0;
}

}  // namespace

// Built on the first call, so static initialisers in other files can register creators in whatever
// order they run.
AssocActionRegistry& AssocActionRegistry::instance() {
  static AssocActionRegistry registry;
  return registry;
}

AssocActionRegistry::AssocActionRegistry() = default;
AssocActionRegistry::~AssocActionRegistry() = default;

void AssocActionRegistry::add(const std::string& id, const Creator& fn) {
  VLT_ASSERT(!id.empty());
  VLT_ASSERT(fn);
  // A duplicate id is reported, yet the new creator still replaces the old one.
  if (map_contains(m_actions, id)) VLT_REPORT("!map_contains(m_actions,id)").addValue(id, "id");
  m_actions[id] = fn;
}

void AssocActionRegistry::remove(const std::string& id) {
  VLT_ASSERT(!id.empty());
  const auto it = m_actions.find(id);
  if (it == m_actions.end()) {
    VLT_ASSERT(it != m_actions.end())(id).error("AssocActionRegistry: no registered creator for this id");
    return;
  }
  m_actions.erase(it);
}

std::shared_ptr<AssocAction> AssocActionRegistry::create(const std::string& id) const {
  VLT_ASSERT(!id.empty());
  const auto it = m_actions.find(id);
  if (it == m_actions.end()) {
    VLT_ASSERT(it != m_actions.end())(id).error("AssocActionRegistry: no registered creator for this id");
    return {};
  }
  return std::shared_ptr<AssocAction>(it->second());
}

void AssocActionRegistry::clear() { m_actions.clear(); }

}  // namespace vlt
