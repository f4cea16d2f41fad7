/*
 * Answers which actions read or write a node, from a graph built once by the constructor. A node
 * query finds the vertex through the index, then follows its out-edges to readers or its in-edges
 * to writers, mostly by way of forEachOwner. The links stay as they were at construction, so
 * actions added later do not show up, while tags, uids and owners are read from the shared actions
 * and dependencies at query time.
 */
#include "vltassoc/querysnapshot.h"

#include "eval/depgraph.h"
#include "vltassoc/manager.h"

#include "db/dbid.h"

namespace vlt::assoc {

namespace {

bool hasTag(const Action& action, const std::string& tag) { return action.m_tags.count(tag) != 0; }

// Calls fn(owner) for each distinct live owner of the links of `v` (out-edges:
// readers, in-edges: writers), in edge order, until fn answers true.
template <class Edges, class Fn>
void forEachOwner(const DepGraph& graph, Edges edges, Fn&& fn) {
  // An action may be linked to the node by several dependencies; the addresses collected here
  // serve only to recognise one already passed to fn.
  std::set<Action*> seen;
  for (const auto& e : boost::make_iterator_range(edges)) {
    const DepEdge& ed = graph[e];
    if (!ed.dependency) continue;
    const ActionPtr owner = ed.dependency->owner();
    if (!owner || seen.count(owner.get()) != 0) continue;
    if (fn(owner)) return;
    seen.insert(owner.get());
  }
}

}  // namespace

QuerySnapshot::QuerySnapshot(const Manager& mgr) : m_impl(std::make_shared<Impl>()) {
  // Dependencies on a null object id are left out; otherwise unrelated actions would meet at one
  // null node.
  m_impl->build(mgr.topLevelNetwork, true);
}

QuerySnapshot::~QuerySnapshot() = default;

ActionPtr QuerySnapshot::find_first_directly_dependent_action_from_node_with_tag(const boost::any& node,
                                                                                const std::string& tag) const {
  const DepVertexId* v = m_impl->vertexOf(node);
  if (v == nullptr) return {};
  ActionPtr found;
  forEachOwner(m_impl->graph, boost::out_edges(*v, m_impl->graph), [&](const ActionPtr& owner) {
    if (hasTag(*owner, tag)) found = owner;
    return found != nullptr;
  });
  return found;
}

QuerySnapshot::ActionSet QuerySnapshot::find_directly_dependent_actions_from_node_with_tag(
    const boost::any& node, const std::string& tag) const {
  ActionSet result;
  const DepVertexId* v = m_impl->vertexOf(node);
  if (v == nullptr) return result;
  forEachOwner(m_impl->graph, boost::out_edges(*v, m_impl->graph), [&](const ActionPtr& owner) {
    if (hasTag(*owner, tag)) result.insert(owner);
    return false;
  });
  return result;
}

ActionPtr QuerySnapshot::find_first_directly_dependent_action_to_node_with_tag(const boost::any& node,
                                                                              const std::string& tag) const {
  const DepVertexId* v = m_impl->vertexOf(node);
  if (v == nullptr) return {};
  ActionPtr found;
  forEachOwner(m_impl->graph, boost::in_edges(*v, m_impl->graph), [&](const ActionPtr& owner) {
    if (hasTag(*owner, tag)) found = owner;
    return found != nullptr;
  });
  return found;
}

QuerySnapshot::ActionSet QuerySnapshot::find_directly_dependent_actions_to_node(const boost::any& node) const {
  ActionSet result;
  const auto* id = boost::any_cast<AcDbObjectId>(&node);
  const DepVertexId* v = m_impl->vertexOf(node);
  // Only a plain AcDbObjectId is answered; a node of another type gives an empty set.
  if (id == nullptr || v == nullptr) return result;
  forEachOwner(m_impl->graph, boost::in_edges(*v, m_impl->graph), [&](const ActionPtr& owner) {
    // The edge only proposes a writer. Its present write list is checked again, so an action that
    // no longer writes this id is left out even though the snapshot still links it.
    for (const DependencyPtr& dep : owner->m_writeDependencies) {
      const auto* written = dep ? boost::any_cast<AcDbObjectId>(&dep->m_dependentOn) : nullptr;
      if (written != nullptr && *written == *id) {
        result.insert(owner);
        break;
      }
    }
    return false;
  });
  return result;
}

ActionPtr QuerySnapshot::find_action_by_uid(const std::string& uid) const {
  for (const auto v : boost::make_iterator_range(boost::vertices(m_impl->graph))) {
    const ActionPtr& action = m_impl->graph[v].action;
    // Node vertices carry no action and are passed over; among equal uids the first in the
    // network's list wins.
    if (action && action->uid() == uid) return action;
  }
  return {};
}

void QuerySnapshot::for_each_action_from(const boost::any& node, const boost::function<bool(ActionPtr)>& fn) const {
  const DepVertexId* v = m_impl->vertexOf(node);
  if (v == nullptr) return;
  for (const auto& e : boost::make_iterator_range(boost::out_edges(*v, m_impl->graph))) {
    const DepEdge& ed = m_impl->graph[e];
    // Called once per link, not per action: an action that reads the node through two dependencies
    // is passed twice, and fn must be ready for an empty pointer when a dependency has no owner.
    if (ed.dependency) fn(ed.dependency->owner());
  }
}

}  // namespace vlt::assoc
