// Walks over an association graph: vertices, links, the direct links of an
// object, the links reachable from it, and the lookups of actions by name.
#include "vltassoc/assocgraph.h"

#include "graph/graphimpl.h"
#include "report.h"

#include "vlt_assert/smartassert.h"

#include <boost/graph/breadth_first_search.hpp>

#include <set>
#include <tuple>
#include <vector>

namespace vlt {

namespace {

// Holds copies, because visit_links reports these entries after the graph they came from is gone.
struct Recorded {
  AcDbObjectId from;
  AcDbObjectId to;
  AssocGraph::edge_data data;
};

// Records every edge the breadth-first search examines, in that order.
class RecordingVisitor : public boost::default_bfs_visitor {
 public:
  explicit RecordingVisitor(std::vector<Recorded>& out) : m_out(&out) {}
  template <class Edge, class Graph>
  void examine_edge(Edge e, const Graph& g) const {
    // The search examines each out-edge of a reached vertex once, even when its target was seen
    // before. With A to B and B to A, starting at A, both links are recorded once and the search
    // ends.
    m_out->push_back({g[boost::source(e, g)].id, g[boost::target(e, g)].id, g[e].data});
  }

 private:
  std::vector<Recorded>* m_out;
};

}  // namespace

// Thrown by a handler to leave visit_links at the first match, since a handler returns nothing
// that could stop the walk.
struct _NameFound {};

void AssocGraph::visit_vertices(const VertexHandler& handler) const {
  std::set<AcDbObjectId> reported;
  for (const auto& link : m_impl->data_) {
    for (const AcDbObjectId& id : {link.first.first, link.first.second}) {
      // The set lets each id through once: the links (A,B), (A,C), (B,C) report A, B, C.
      if (reported.insert(id).second) handler(id);
    }
  }
}

void AssocGraph::visit_edges(const EdgeHandler& edgeHandler) const {
  if (!edgeHandler) {
    VLT_ASSERT(edgeHandler);
    return;
  }
  // This walks the live map, so the handler must not remove the link it is given. The two
  // direct-link visits have the same limit; visit_links does not, as it records first.
  for (const auto& link : m_impl->data_) {
    edgeHandler(link.first.first, link.first.second, detail::dataOrEmpty(link.second));
  }
}

void AssocGraph::visit_incoming_direct_links(const AcDbObjectId& id, const EdgeHandler& edgeHandler) const {
  if (!edgeHandler) {
    VLT_ASSERT(edgeHandler);
    return;
  }
  // The map is ordered by source first, so the links into an object lie scattered and the whole
  // map is searched.
  for (const auto& link : m_impl->data_) {
    if (link.first.second == id) edgeHandler(link.first.first, link.first.second, detail::dataOrEmpty(link.second));
  }
}

void AssocGraph::visit_outgoing_direct_links(const AcDbObjectId& id, const EdgeHandler& edgeHandler) const {
  if (!edgeHandler) {
    VLT_ASSERT(edgeHandler);
    return;
  }
  for (const auto& link : m_impl->data_) {
    // A link from an object to itself is reported here and by visit_incoming_direct_links as well.
    if (link.first.first == id) edgeHandler(link.first.first, link.first.second, detail::dataOrEmpty(link.second));
  }
}

void AssocGraph::visit_links(const AcDbObjectId& id, const EdgeHandler& handler) const {
  // Everything is recorded before the first handler call, so a handler may change the graph or
  // throw without disturbing the search.
  std::vector<Recorded> recorded;
  {
    const detail::LinkGraph g = detail::numberedLinks(*m_impl);
    detail::LinkGraph::vertex_descriptor start = 0;
    bool found = false;
    for (const auto v : boost::make_iterator_range(boost::vertices(g))) {
      if (g[v].id == id) {
        start = v;
        found = true;
        break;
      }
    }
    // An id that no link uses has no vertex, so the handler is not called.
    if (!found) return;
    try {
      boost::breadth_first_search(g, start, boost::visitor(RecordingVisitor(recorded)));
    } catch (const graph::is_cyclic&) {
      // What was recorded up to here is reported.
    }
  }
  for (const Recorded& r : recorded) handler(r.from, r.to, r.data);
}

// Searches beyond the direct links: with A to B and B to C, a search from A also finds an action
// on B to C. The first match in breadth-first order wins, then the lowest priority within a link.
// Without a match both ids are null and the action is empty.
AssocLinkMatch get_link_and_action_by_name(const AssocGraph& graph, const AcDbObjectId& id, const std::string& name) {
  AssocLinkMatch result(AcDbObjectId::kNull, AcDbObjectId::kNull, std::shared_ptr<AssocAction>());
  try {
    graph.visit_links(id, [&](const AcDbObjectId& from, const AcDbObjectId& to, const AssocGraph::edge_data& data) {
      for (const auto& action : data.actions()) {
        if (!action) {
          VLT_ASSERT(action);
          continue;
        }
        if (action->getName() == name) {
          result = AssocLinkMatch(from, to, action);
          throw _NameFound();
        }
      }
    });
  } catch (const _NameFound&) {
  }
  return result;
}

std::shared_ptr<AssocAction> get_link_action_by_name(const AssocGraph& graph, const AcDbObjectId& id,
                                                     const std::string& name) {
  return boost::tuples::get<2>(get_link_and_action_by_name(graph, id, name));
}

std::shared_ptr<AssocAction> get_link_action_by_name(const AssocGraph& graph, const AcDbObjectId& from,
                                                     const AcDbObjectId& to, const std::string& name) {
  std::shared_ptr<AssocAction> result;
  graph.visit_links(from, [&](const AcDbObjectId& f, const AcDbObjectId& t, const AssocGraph::edge_data& data) {
    // The walk runs to its end, so this test turns the calls after a match into no-ops. Links
    // beyond the wanted one are visited too and are skipped by their ends.
    if (result || f != from || t != to) return;
    for (const auto& action : data.actions()) {
      if (action && action->getName() == name) {
        result = action;
        return;
      }
    }
  });
  return result;
}

}  // namespace vlt
