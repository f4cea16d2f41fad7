// The diagnostic dumps of an association graph: plain text and DOT.
#include "vltassoc/assocgraph.h"

#include "graph/graphimpl.h"
#include "picture/escape.h"
#include "report.h"

#include "core/acstring.h"
#include "db/dbentity.h"
#include "rx/rxclass.h"
#include "vltbase/transactionmanager.h"
#include "vlt_assert/smartassert.h"

#include <boost/graph/graphviz.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <optional>

namespace vlt {

namespace {

std::string label(const AcDbObjectId& id) {
  // Room for the 16 hex digits of a 64-bit handle and the terminating zero.
  char handle[17] = {};
  id.handle().getIntoAsciiBuffer(handle, sizeof handle);
  return std::string("[") + handle + "]";
}

// A null class or a class without a name gives an empty string, so callers can print the result
// unchecked.
std::string className(const AcRxClass* cls) {
  if (cls == nullptr || cls->name() == nullptr) return {};
  return AcString(cls->name()).utf8Ptr();
}

std::string className(const AcDbObjectId& id) { return className(id.objectClass()); }

// A failed open is reported, but the stream is still returned and is never null; what callers then
// write to it is dropped. An existing dump at the path is overwritten.
std::unique_ptr<std::ofstream> openDump(const std::string& path) {
  auto out = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
  if (!(*out && out->is_open())) VLT_REPORT("out && out.is_open()").addValue(path, "path");
  return out;
}

// The drawing of the graph's objects: that of the first link's source.
AcDbDatabase* databaseOf(const detail::acad_ref_graph_impl& impl) {
  // The first id that has a database decides, source before target within each link. If none has
  // one the result is null.
  for (const auto& link : impl.data_) {
    if (AcDbDatabase* db = link.first.first.database()) return db;
    if (AcDbDatabase* db = link.first.second.database()) return db;
  }
  return nullptr;
}

// The rows of a link's actions in the DOT dump.
std::string edgeLabel(const AssocGraph::edge_data& data) {
  std::string rows;
  // Stands only for a link whose list is empty; null actions in a list are reported and add no
  // row.
  if (data.actions().empty()) rows = "<tr><td>EMPTY</td></tr>";
  for (const auto& ia : data.actions()) {
    if (!ia) {
      VLT_REPORT("*ia");
      continue;
    }
    rows += "<tr><td colspan=\"2\" bgcolor=\"black\" align=\"center\"><font color=\"white\">" +
            assoc::dot::html(ia->isA()) + "</font></td></tr>";
    std::deque<std::pair<std::string, std::string>> values;
    ia->getDisplayPropertyValues(values);
    for (const auto& [key, value] : values) {
      // A key starting with @ is a command, not a value: @header fills both columns with its
      // value, and other commands are reported and left out. The pair priority and 5 becomes a
      // plain row of two cells.
      if (key.empty() || key[0] != '@') {
        rows += "<tr><td align=\"left\">" + assoc::dot::html(key) + "</td><td>" + assoc::dot::html(value) +
                "</td></tr>";
      } else if (key == "@header") {
        rows += "<tr><td align=\"left\" colspan=\"2\" bgcolor=\"gray\">" + assoc::dot::html(value) + "</td></tr>";
      } else {
        VLT_ASSERT(false)(key).error("unknown command");
      }
    }
  }
  // The outer angle brackets make Graphviz read the label as HTML, which is why type names, keys
  // and values pass through html first.
  return "[label=<<table border=\"1\" cellborder=\"0\">" + rows + "</table>>]";
}

std::string vertexLabel(const AcDbObjectId& id, std::size_t number) {
  std::optional<std::string> entityClass;
  // The transaction needs a database, so an id without one is not opened and falls through to the
  // red label.
  if (!id.isNull() && id.database() != nullptr) {
    VLT_DOZTransactionManager tm(id.database(), false);
    AcDbObject* object = nullptr;
    // Proxies, objects that are not entities and ids that cannot be opened leave entityClass unset
    // and so get the red label too.
    if (tm.getObject(object, id, AcDb::kForRead, false, false) == Acad::eOk && object != nullptr &&
        !object->isAProxy() && AcDbEntity::cast(object) != nullptr) {
      // Taken as a string, so the name is still usable after the transaction ends with this block.
      entityClass = className(object->isA());
    }
  }
  if (entityClass) {
    return "[fillcolor=lightblue label=\"" + assoc::dot::quoted(*entityClass + " " + label(id)) + "\"]";
  }
  // The vertex number tells such nodes apart: vertex 3 is shown as unknown:3 [null].
  return "[fillcolor=red label=\"unknown:" + std::to_string(number) + " [null]\"]";
}

}  // namespace

void AssocGraph::write_text(const std::string& path) const {
  const auto out = openDump(path);
  // Optional because a graph whose ids have no database is still dumped, without a transaction.
  // When started, it stays open until the function returns and so spans the whole walk.
  std::optional<VLT_DOZTransactionManager> tm;
  if (AcDbDatabase* db = databaseOf(*m_impl)) tm.emplace(db, false);
  *out << "AssocGraph:\n";
  unsigned n = 0;
  for (const auto& [key, data] : m_impl->data_) {
    *out << "edge " << n++ << " from " << label(key.first) << " [" << className(key.first) << "]"
         << " to " << label(key.second) << " [" << className(key.second) << "]\n";
    const AssocActionsByPriority& actions = detail::dataOrEmpty(data).actions();
    *out << "  num actions = " << actions.size() << "\n";
    unsigned j = 0;
    for (const auto& ia : actions) {
      if (!ia) {
        VLT_REPORT("*ia");
        continue;
      }
      *out << "  action " << j++ << " type=" << ia->isA() << " priority=" << ia->getPriority()
           << " name=" << ia->getName() << "\n";
      std::deque<std::pair<std::string, std::string>> values;
      ia->getDisplayPropertyValues(values);
      for (const auto& [k, v] : values) *out << "    . " << k << "=" << v << "\n";
    }
  }
}

void AssocGraph::write_graphviz(const std::string& path) const {
  const auto out = openDump(path);
  // The vertex descriptors are plain indexes, which serve as the node names in the DOT file and as
  // the numbers in the red labels.
  const detail::LinkGraph g = detail::numberedLinks(*m_impl);
  const std::map<std::string, std::string> graphAttrs{
      {"fontsize", "30"}, {"labelloc", "t"}, {"ratio", "auto"}, {"splines", "true"}};
  // The filled style is what makes the fillcolor chosen by vertexLabel visible.
  const std::map<std::string, std::string> nodeAttrs{{"color", "black"}, {"fontsize", "10"}, {"style", "filled"}};
  const std::map<std::string, std::string> edgeAttrs{{"fontsize", "8"}, {"shape", "note"}};
  // GCC 12's optimiser takes the optional that boost's edge iterator keeps
  // for its position for one that may be read unset (-Wmaybe-uninitialized
  // inside boost's headers); the iterator sets it before every read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  // The two lambdas write the bracketed attributes of each node and link; the three maps become
  // defaults for the whole drawing.
  boost::write_graphviz(
      *out, g,
      [&](std::ostream& os, detail::LinkGraph::vertex_descriptor v) { os << vertexLabel(g[v].id, v); },
      [&](std::ostream& os, detail::LinkGraph::edge_descriptor e) { os << edgeLabel(g[e].data); },
      boost::make_graph_attributes_writer(graphAttrs, nodeAttrs, edgeAttrs));
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}

}  // namespace vlt
