#pragma once
// The module's own way to put links into a graph (the reader, hand-overs and
// tests): the graph's private link operations.
#include "vltassoc/assocgraph.h"

namespace vlt {

struct AssocGraphAccess {
  static void add_link_action(AssocGraph& g, const AcDbObjectId& from, const AcDbObjectId& to,
                              AssocGraph::AssocActionPtr action) {
    g.add_link_action(from, to, std::move(action));
  }
  static void add_edge(AssocGraph& g, const AcDbObjectId& from, const AcDbObjectId& to,
                       const AssocGraph::edge_data& data) {
    g.add_edge(from, to, data, std::string());
  }
  static void set_edge_data(AssocGraph& g, const AcDbObjectId& from, const AcDbObjectId& to,
                            const AssocGraph::edge_data& data) {
    g.set_edge_data(from, to, data);
  }
  static const AssocGraph::edge_data& get_edge_data(const AssocGraph& g, const AcDbObjectId& from,
                                                    const AcDbObjectId& to) {
    return g.get_edge_data(from, to);
  }
};

}  // namespace vlt
