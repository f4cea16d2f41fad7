#pragma once
// The dependency graph of a network at one moment: a vertex per action (in
// the order of the network's list), a vertex per node (when a dependency
// first names it), a read edge from a node to each action that reads it and a
// write edge from an action to each node it writes, and the topological order
// (a depth-first search from each unvisited vertex in number order along the
// out-edges in creation order, a vertex put at the front when finished).
// Shared by the evaluator, the query snapshot and the picture.
#include "vltassoc/action.h"
#include "vltassoc/network.h"
#include "vltassoc/querysnapshot.h"

#include <boost/graph/adjacency_list.hpp>

#include <list>
#include <map>

namespace vlt::assoc {

struct DepVertex {
  ActionPtr action;  // empty for a node vertex
  boost::any node;   // empty for an action vertex
};

enum class LinkKind : int { kRead = 0, kWrite = 1 };

struct DepEdge {
  LinkKind kind = LinkKind::kRead;
  DependencyPtr dependency;
};

using DepGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::bidirectionalS, DepVertex, DepEdge>;
using DepVertexId = boost::graph_traits<DepGraph>::vertex_descriptor;
using DepEdgeId = boost::graph_traits<DepGraph>::edge_descriptor;

struct QuerySnapshot::Impl {
  // Builds the graph of `network`; with skipNullIds, dependencies on a null
  // object id are left out. A cycle is reported and cuts the order short.
  void build(const Network& network, bool skipNullIds);

  // The vertex of a node; none when the graph does not hold it.
  const DepVertexId* vertexOf(const boost::any& node) const;

  DepGraph graph;
  std::map<boost::any, DepVertexId, NodeLess> index;
  std::list<DepVertexId> order;
};

using DependencyGraph = QuerySnapshot::Impl;

}  // namespace vlt::assoc
