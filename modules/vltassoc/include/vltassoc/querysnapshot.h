#pragma once
// The network's links reversed at one moment: which actions read from a
// node, which write to it. The structure is fixed when the snapshot is built
// (dependencies on a null object id left out); tags, uids and owners are read
// from the live objects at query time. Copies share one graph.
#include "vltassoc/action.h"

#include <boost/function.hpp>

#include <memory>
#include <set>
#include <string>

namespace vlt::assoc {

class Manager;

class QuerySnapshot {
 public:
  struct Impl;
  using ActionSet = std::set<ActionPtr>;

  explicit QuerySnapshot(const Manager& mgr);
  ~QuerySnapshot();

  ActionPtr find_first_directly_dependent_action_from_node_with_tag(const boost::any& node,
                                                                   const std::string& tag) const;
  ActionSet find_directly_dependent_actions_from_node_with_tag(const boost::any& node,
                                                               const std::string& tag) const;
  ActionPtr find_first_directly_dependent_action_to_node_with_tag(const boost::any& node,
                                                                 const std::string& tag) const;
  // The actions that write to `node`, an object id (else none).
  ActionSet find_directly_dependent_actions_to_node(const boost::any& node) const;
  ActionPtr find_action_by_uid(const std::string& uid) const;
  // fn gets the owner of every read dependency on `node`; its answer is
  // not used.
  void for_each_action_from(const boost::any& node, const boost::function<bool(ActionPtr)>& fn) const;

 private:
  std::shared_ptr<Impl> m_impl;
};

}  // namespace vlt::assoc
