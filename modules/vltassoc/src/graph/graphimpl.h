#pragma once
// The links of an association graph, in (from id, to id) order, and the
// numbered adjacency structure built from them for traversals and the DOT
// dump (vertex numbers by first appearance, from id before to id; each link
// an out-edge of its from vertex, in link order).
#include "vltassoc/assocgraph.h"

#include <boost/graph/adjacency_list.hpp>

#include <map>
#include <utility>

namespace vlt {

namespace detail {

struct acad_ref_graph_impl {
  using Key = std::pair<AcDbObjectId, AcDbObjectId>;
  std::map<Key, std::shared_ptr<AssocGraph::edge_data>> data_;
};

struct LinkVertex {
  AcDbObjectId id;
};

struct LinkEdge {
  AssocGraph::edge_data data;
};

using LinkGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, LinkVertex, LinkEdge>;

LinkGraph numberedLinks(const acad_ref_graph_impl& impl);

// The record of a link; an empty one for a link without a record.
const AssocGraph::edge_data& dataOrEmpty(const std::shared_ptr<AssocGraph::edge_data>& data);

}  // namespace detail
}  // namespace vlt
