/*
 * Builds the directed graph of a network's dependencies and its evaluation order. build() fills
 * graph, index and order together, and vertexOf() answers from that index, its pointer holding
 * until the next build(). Because a node named by several dependencies gets one vertex, an action
 * that writes it is linked to those that read it.
 */
#include "eval/depgraph.h"

#include "db/dbid.h"
#include "vlt_assert/smartassert.h"

#include <boost/graph/topological_sort.hpp>

#include <iterator>
#include <optional>

namespace vlt::assoc {

namespace {

bool isNullId(const boost::any& node) {
  const auto* id = boost::any_cast<AcDbObjectId>(&node);
  return id != nullptr && id->isNull();
}

}  // namespace

const DepVertexId* QuerySnapshot::Impl::vertexOf(const boost::any& node) const {
  const auto it = index.find(node);
  return it == index.end() ? nullptr : &it->second;
}

void QuerySnapshot::Impl::build(const Network& network, bool skipNullIds) {
  index.clear();
  order.clear();
  graph.clear();

  auto nodeVertex = [&](const boost::any& node) {
    const auto it = index.find(node);
    if (it != index.end()) return it->second;
    const DepVertexId v = boost::add_vertex(DepVertex{nullptr, node}, graph);
    index.emplace(node, v);
    return v;
  };

  for (const ActionPtr& action : network.actions()) {
    // An empty entry still gets a vertex with neither action nor node, which Step::orderedPass
    // passes over.
    const DepVertexId av = boost::add_vertex(DepVertex{action, boost::any()}, graph);
    if (!action) continue;
    for (const DependencyPtr& dep : action->m_readDependencies) {
      if (!dep || (skipNullIds && isNullId(dep->m_dependentOn))) continue;
      boost::add_edge(nodeVertex(dep->m_dependentOn), av, DepEdge{LinkKind::kRead, dep}, graph);
    }
    for (const DependencyPtr& dep : action->m_writeDependencies) {
      if (!dep || (skipNullIds && isNullId(dep->m_dependentOn))) continue;
      boost::add_edge(av, nodeVertex(dep->m_dependentOn), DepEdge{LinkKind::kWrite, dep}, graph);
    }
  }

  std::optional<std::string> err;
  try {
    // Boost emits the vertices in reverse, so inserting at the front puts sources first: when
    // action a reads n and writes m, it emits m, a, n and the list reads n, a, m.
    boost::topological_sort(graph, std::front_inserter(order));
  } catch (const boost::not_a_dag& e) {
    err = e.what();
  }
  VLT_ASSERT(!err)(*err).error("boost::topological_sort() failed");
}

}  // namespace vlt::assoc
