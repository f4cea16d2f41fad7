// The links of an association graph and the operations on them.
#include "vltassoc/assocgraph.h"

#include "graph/graphimpl.h"

#include "report.h"
#include "vlt_assert/smartassert.h"

#include <set>
#include <vector>

namespace vlt {

namespace detail {

// The empty record is a static, so the reference given for a null pointer stays valid after the
// call.
const AssocGraph::edge_data& dataOrEmpty(const std::shared_ptr<AssocGraph::edge_data>& data) {
  static const AssocGraph::edge_data empty;
  return data ? *data : empty;
}

// With A < B < C, the links (A,B), (A,C), (B,C) give A=0, B=1, C=2 and three edges. Each edge
// holds a copy of its record, so later changes to the link map do not reach the result.
LinkGraph numberedLinks(const acad_ref_graph_impl& impl) {
  LinkGraph g;
  std::map<AcDbObjectId, LinkGraph::vertex_descriptor> numbers;
  // Looks the id up before adding it; otherwise an object used by two links would become two
  // vertices and walks would stop between them.
  auto vertex = [&](const AcDbObjectId& id) {
    const auto it = numbers.find(id);
    if (it != numbers.end()) return it->second;
    const auto v = boost::add_vertex(LinkVertex{id}, g);
    numbers.emplace(id, v);
    return v;
  };
  for (const auto& [key, data] : impl.data_) {
    const auto from = vertex(key.first);
    const auto to = vertex(key.second);
    boost::add_edge(from, to, LinkEdge{dataOrEmpty(data)}, g);
  }
  return g;
}

}  // namespace detail

namespace {

void reportIds(const AcDbObjectId& from, const AcDbObjectId& to) {
  VLT_ASSERT(from.isValid() && !from.isNull());
  VLT_ASSERT(to.isValid() && !to.isNull());
}

void unlinkAll(const AssocGraph::edge_data& data, const AcDbObjectId& from, const AcDbObjectId& to) {
  // A copy: an action's unlink may not change the list walked.
  const AssocGraph::AssocActionsByPriority actions = data.actions();
  for (const auto& action : actions) {
    if (action) action->unlink(from, to);
  }
}

}  // namespace

// Copies of a graph share this link map, so a change made through one shows in the others.
AssocGraph::AssocGraph() : m_impl(std::make_shared<detail::acad_ref_graph_impl>()) {}
AssocGraph::~AssocGraph() = default;

// No vertices are stored: an id counts as one only while some link has it at either end, and this
// is found by scanning the links.
bool AssocGraph::has_vertex(const AcDbObjectId& id) const {
  for (const auto& link : m_impl->data_) {
    if (link.first.first == id || link.first.second == id) return true;
  }
  return false;
}

// Drops the links without calling unlink on their actions, unlike remove_link.
void AssocGraph::clear() { m_impl->data_.clear(); }

void AssocGraph::add_link_action(const AcDbObjectId& from, const AcDbObjectId& to, AssocActionPtr action) {
  if (!action) {
    VLT_ASSERT(action);
    return;
  }
  reportIds(from, to);
  // The subscript creates a missing link with a null record, which the next line fills. An
  // existing link keeps its actions and gains one more.
  auto& slot = m_impl->data_[{from, to}];
  if (!slot) slot = std::make_shared<edge_data>();
  slot->actions().push(std::move(action));
}

// Replaces the whole record of an existing link, where add_link_action adds to it. The string
// argument is not used.
void AssocGraph::add_edge(const AcDbObjectId& from, const AcDbObjectId& to, const edge_data& data,
                          const std::string&) {
  m_impl->data_[{from, to}] = std::make_shared<edge_data>(data);
}

// Changes existing links only: a missing one is reported and not created, unlike in add_edge.
void AssocGraph::set_edge_data(const AcDbObjectId& from, const AcDbObjectId& to, const edge_data& data) {
  const auto it = m_impl->data_.find({from, to});
  if (it == m_impl->data_.end()) {
    VLT_REPORT("it != data_.end()");
    return;
  }
  it->second = std::make_shared<edge_data>(data);
}

// A missing link is reported and answered with the empty record; a link whose record is null gives
// the same without a report. Do not keep the reference past a change or removal of the link.
const AssocGraph::edge_data& AssocGraph::get_edge_data(const AcDbObjectId& from, const AcDbObjectId& to) const {
  const auto it = m_impl->data_.find({from, to});
  const edge_data* d = it == m_impl->data_.end() ? nullptr : &detail::dataOrEmpty(it->second);
  VLT_ASSERT(d);
  return d != nullptr ? *d : detail::dataOrEmpty(nullptr);
}

bool AssocGraph::has_link(const AcDbObjectId& from, const AcDbObjectId& to) const {
  return m_impl->data_.count({from, to}) != 0;
}

void AssocGraph::remove_link(const AcDbObjectId& from, const AcDbObjectId& to) {
  const auto it = m_impl->data_.find({from, to});
  if (it == m_impl->data_.end()) {
    VLT_REPORT("it != data_.end()");
    return;
  }
  // Holding the record and erasing by key, not by iterator, keeps these steps valid even if an
  // unlink call removes this very link from the map.
  const std::shared_ptr<edge_data> data = it->second;
  unlinkAll(detail::dataOrEmpty(data), from, to);
  m_impl->data_.erase({from, to});
}

// True means the link existed and was removed. A link that still has entries in its list stays.
bool AssocGraph::remove_link_if_empty(const AcDbObjectId& from, const AcDbObjectId& to) {
  const auto it = m_impl->data_.find({from, to});
  // The address is that of the map's slot, not of the record, so d is null only for a missing
  // link; a link with a null record counts as present and empty.
  const void* d = it == m_impl->data_.end() ? nullptr : &it->second;
  if (!d) {
    VLT_ASSERT(d);
    return false;
  }
  if (!detail::dataOrEmpty(it->second).actions().empty()) return false;
  m_impl->data_.erase(it);
  return true;
}

void AssocGraph::remove_link_action_byptr(const AcDbObjectId& from, const AcDbObjectId& to, AssocAction* action) {
  if (!action) {
    VLT_ASSERT(action);
    return;
  }
  reportIds(from, to);
  const auto it = m_impl->data_.find({from, to});
  const void* d = it == m_impl->data_.end() ? nullptr : &it->second;
  if (!d) {
    VLT_ASSERT(d);
    return;
  }
  // Called before the action leaves the list, which may hold the last reference to it. The link
  // itself stays even when its list becomes empty; remove_link_if_empty drops it.
  action->unlink(from, to);
  if (!it->second) it->second = std::make_shared<edge_data>();
  it->second->actions().remove(action);
}

void AssocGraph::remove_vertex_with_direct_links(const AcDbObjectId& id) {
  // The keys are gathered first because erasing during the walk would invalidate its iterator.
  // Each key is then looked up again, so a link that an earlier unlink call removed is skipped.
  std::vector<detail::acad_ref_graph_impl::Key> keys;
  for (const auto& link : m_impl->data_) {
    if (link.first.first == id || link.first.second == id) keys.push_back(link.first);
  }
  for (const auto& key : keys) {
    const auto it = m_impl->data_.find(key);
    if (it == m_impl->data_.end()) continue;
    const std::shared_ptr<edge_data> data = it->second;
    unlinkAll(detail::dataOrEmpty(data), key.first, key.second);
    m_impl->data_.erase(key);
  }
}

void AssocGraph::handContentsOverTo(AssocGraph& other) {
  if (other.m_impl == m_impl) return;  // a copy of this graph holds these very links
  for (const auto& [key, data] : m_impl->data_) {
    // Where the other graph already has the link, the actions join its list by priority instead of
    // replacing it.
    for (const auto& action : detail::dataOrEmpty(data).actions()) other.add_link_action(key.first, key.second, action);
  }
  // The actions live on in the other graph, so they are not unlinked here.
  clear();
}

// Of several actions with the same name, the first in priority order is returned. A missing link
// is reported; a missing name is not.
AssocGraph::AssocActionPtr AssocGraph::get_link_action(const AcDbObjectId& from, const AcDbObjectId& to,
                                                       const std::string& name) const {
  const auto it = m_impl->data_.find({from, to});
  const void* d = it == m_impl->data_.end() ? nullptr : &it->second;
  if (!d) {
    VLT_ASSERT(d);
    return {};
  }
  for (const auto& ia : detail::dataOrEmpty(it->second).actions()) {
    if (!ia) {
      VLT_REPORT("*ia");
      continue;
    }
    if (ia->getName() == name) return ia;
  }
  return {};
}

// For a missing link the range is empty and comes from the static empty record, so it can still be
// walked.
std::pair<AssocGraph::AssocActionsByPriority::const_iterator, AssocGraph::AssocActionsByPriority::const_iterator>
AssocGraph::get_link_actions(const AcDbObjectId& from, const AcDbObjectId& to) const {
  const auto it = m_impl->data_.find({from, to});
  const void* d = it == m_impl->data_.end() ? nullptr : &it->second;
  VLT_ASSERT(d);
  const AssocActionsByPriority& actions = d ? detail::dataOrEmpty(it->second).actions()
                                            : detail::dataOrEmpty(nullptr).actions();
  return {actions.begin(), actions.end()};
}

}  // namespace vlt
