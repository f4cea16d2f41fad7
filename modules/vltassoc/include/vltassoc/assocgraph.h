#pragma once
// The association graph: links between drawing objects (from a source to a
// dependent object), each carrying a list of link actions ordered by
// ascending priority (equal priorities in the order they were added). An
// object is a vertex while a link starts or ends at it. Links are kept in
// the order of (from id, to id); every walk goes in that order. Copies of a
// graph share its links.
#include "vltassoc/assocaction.h"

#include <boost/function.hpp>
#include <boost/tuple/tuple.hpp>

#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <utility>

class AcDbDwgFiler;

namespace vlt {

namespace detail {
struct acad_ref_graph_impl;
}

namespace graph {
// Ends a link traversal early; nothing in this module raises it.
struct is_cyclic : std::exception {
  const char* what() const noexcept override { return "vlt::graph::is_cyclic"; }
};
}  // namespace graph

inline constexpr unsigned long AssocGraph_kVersion = 2;
inline constexpr unsigned long AssocGraph_kMagic = 0xA550C5A0;

struct AssocGraph {
  using AssocActionPtr = std::shared_ptr<AssocAction>;

  class AssocActionsByPriority {
   public:
    using Container = std::deque<AssocActionPtr>;
    using const_iterator = Container::const_iterator;

    unsigned size() const { return static_cast<unsigned>(m_actions.size()); }
    bool empty() const { return m_actions.empty(); }
    const_iterator begin() const { return m_actions.begin(); }
    const_iterator end() const { return m_actions.end(); }
    // Behind every action of a smaller or equal priority; null is reported.
    void push(AssocActionPtr action);
    // The first element holding `action`; reported when there is none.
    void remove(const AssocAction* action);
    void clear() { m_actions.clear(); }

   private:
    static bool _less_by_priority(const AssocActionPtr& a, const AssocActionPtr& b);
    Container m_actions;
  };

  class edge_data {
   public:
    AssocActionsByPriority& actions() { return m_actions; }
    const AssocActionsByPriority& actions() const { return m_actions; }

   private:
    AssocActionsByPriority m_actions;
  };

  using VertexHandler = boost::function<void(const AcDbObjectId&)>;
  using EdgeHandler = boost::function<void(const AcDbObjectId& from, const AcDbObjectId& to, const edge_data&)>;

  AssocGraph();
  ~AssocGraph();

  void add_vertex(const AcDbObjectId&) {}
  void remove_vertex(const AcDbObjectId&) {}
  bool has_vertex(const AcDbObjectId& id) const;
  bool has_link(const AcDbObjectId& from, const AcDbObjectId& to) const;
  void clear();

  void remove_link(const AcDbObjectId& from, const AcDbObjectId& to);
  bool remove_link_if_empty(const AcDbObjectId& from, const AcDbObjectId& to);
  void remove_link_action_byptr(const AcDbObjectId& from, const AcDbObjectId& to, AssocAction* action);
  void remove_vertex_with_direct_links(const AcDbObjectId& id);
  void handContentsOverTo(AssocGraph& other);

  AssocActionPtr get_link_action(const AcDbObjectId& from, const AcDbObjectId& to, const std::string& name) const;
  std::pair<AssocActionsByPriority::const_iterator, AssocActionsByPriority::const_iterator> get_link_actions(
      const AcDbObjectId& from, const AcDbObjectId& to) const;

  void visit_vertices(const VertexHandler& handler) const;
  void visit_edges(const EdgeHandler& handler) const;
  void visit_incoming_direct_links(const AcDbObjectId& id, const EdgeHandler& handler) const;
  void visit_outgoing_direct_links(const AcDbObjectId& id, const EdgeHandler& handler) const;
  // Every link that leaves an object reachable from `id`, breadth first,
  // the links of `id` first; the handler runs after the traversal.
  void visit_links(const AcDbObjectId& id, const EdgeHandler& handler) const;

  // The record; failures leave by throwing an Acad::ErrorStatus value.
  void dwgOut(AcDbDwgFiler& filer) const;
  void dwgIn(AcDbDwgFiler& filer);
  void write_text(const std::string& path) const;
  void write_graphviz(const std::string& path) const;

 private:
  friend struct AssocGraphAccess;  // the module's own builders of graphs (src/graph/graphaccess.h)
  void add_link_action(const AcDbObjectId& from, const AcDbObjectId& to, AssocActionPtr action);
  void add_edge(const AcDbObjectId& from, const AcDbObjectId& to, const edge_data& data, const std::string& text);
  void set_edge_data(const AcDbObjectId& from, const AcDbObjectId& to, const edge_data& data);
  const edge_data& get_edge_data(const AcDbObjectId& from, const AcDbObjectId& to) const;

  std::shared_ptr<detail::acad_ref_graph_impl> m_impl;
};

using AssocLinkMatch = boost::tuples::tuple<AcDbObjectId, AcDbObjectId, std::shared_ptr<AssocAction>>;

AssocLinkMatch get_link_and_action_by_name(const AssocGraph& graph, const AcDbObjectId& id, const std::string& name);
std::shared_ptr<AssocAction> get_link_action_by_name(const AssocGraph& graph, const AcDbObjectId& id,
                                                     const std::string& name);
std::shared_ptr<AssocAction> get_link_action_by_name(const AssocGraph& graph, const AcDbObjectId& from,
                                                     const AcDbObjectId& to, const std::string& name);

}  // namespace vlt
