/*
 * Writes a dependency graph as one DOT digraph. writeNetworkDot goes through the vertices, then
 * the edges: a vertex with an action becomes a table of its tags, dirty state and properties, one
 * without becomes a coloured node labelled with its object's class, and an edge carries the table
 * of its dependency. The vertex helpers write attributes only, while writeNetworkDot supplies the
 * brackets and statement ends around them. Property values pass through valueText, which picks the
 * text by the stored type.
 */
#include "picture/networkdot.h"

#include "picture/escape.h"

#include "core/acstring.h"
#include "db/dbid.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/rxclass.h"

#include <sstream>

namespace vlt::assoc {

namespace {

std::string className(const AcDbObjectId& id) {
  const AcRxClass* cls = id.objectClass();
  if (cls == nullptr || cls->name() == nullptr) return {};
  // The std::string result copies the text before the temporary AcString is destroyed.
  return AcString(cls->name()).utf8Ptr();
}

template <class T>
std::string streamed(const T& value) {
  std::ostringstream out;
  // Default stream formatting keeps six significant digits of a double: 1234567.0 is shown as
  // 1.23457e+06.
  out << value;
  return out.str();
}

std::string triple(double x, double y, double z) {
  std::ostringstream out;
  out << "(" << x << ", " << y << ", " << z << ")";
  return out.str();
}

std::string matrixText(const AcGeMatrix3d& m) {
  std::ostringstream out;
  out << "AcGeMatrix3d:\n";
  for (unsigned r = 0; r < 4; ++r) {
    for (unsigned c = 0; c < 4; ++c) out << "  " << m(r, c);
    out << "\n";
  }
  return out.str();
}

std::string idText(const AcDbObjectId& id) {
  const std::string name = className(id);
  return "acdb:" + (name.empty() ? std::string("unknown") : dot::html(name));
}

void writeRows(std::ostream& out, const PropertyTree& tree) {
  for (const auto& child : tree) {
    // valueText escapes the strings it holds itself, so escaping its result here would do it
    // twice.
    out << "<tr><td>" << dot::html(child.first) << "</td><td>" << valueText(child.second.data()) << "</td></tr>";
  }
}

void writeActionVertex(std::ostream& out, const Action& action) {
  // The outer angle brackets of the label mark an HTML-like string in DOT; the table's own tags
  // stand inside them.
  out << "shape=box" << (action.dirty() ? ", color=turquoise1" : ", color=turquoise3") << ", style=filled"
      << ", label=<<table border=\"1\" cellborder=\"0\">"
      << "<tr><td colspan=\"2\" bgcolor=\"black\"><font color=\"white\">" << dot::html(action.isA())
      << "</font></td></tr>"
      << "<tr><td>Tags</td><td>";
  if (action.m_tags.empty()) {
    out << "(none)";
  } else {
    bool first = true;
    for (const std::string& tag : action.m_tags) {
      out << (first ? "" : ",") << dot::html(tag);
      first = false;
    }
  }
  out << "</td></tr><tr><td>dirty</td><td>" << (action.dirty() ? "true" : "false") << "</td></tr>";
  writeRows(out, action.properties());
  out << "</table>>";
}

void writeNodeVertex(std::ostream& out, const boost::any& node) {
  const AcDbObjectId id = boost::any_cast<AcDbObjectId>(node);
  // This label is a quoted DOT string and no table, so the class name goes through quoted instead
  // of html.
  out << "color=" << (id.isNull() ? "red" : "steelblue3") << ", style=filled, label=\"NODE: ("
      << (id.isNull() ? std::string("null") : dot::quoted(className(id))) << ") \"";
}

}  // namespace

std::string valueText(const boost::any& value) {
  if (value.empty()) return "<empty>";
  // The pointer form of any_cast gives null for another type instead of throwing, and it matches
  // the exact type: a float or a long falls through to the last line, and AcDbSoftPointerId needs
  // a test of its own beside AcDbObjectId.
  if (const auto* b = boost::any_cast<bool>(&value)) return *b ? "1" : "0";
  if (const auto* i = boost::any_cast<int>(&value)) return streamed(*i);
  if (const auto* d = boost::any_cast<double>(&value)) return streamed(*d);
  if (const auto* s = boost::any_cast<std::string>(&value)) return dot::html(*s);
  if (const auto* id = boost::any_cast<AcDbObjectId>(&value)) return idText(*id);
  if (const auto* sp = boost::any_cast<AcDbSoftPointerId>(&value)) return idText(*sp);
  if (const auto* p = boost::any_cast<AcGePoint3d>(&value)) return triple(p->x, p->y, p->z);
  if (const auto* v = boost::any_cast<AcGeVector3d>(&value)) return triple(v->x, v->y, v->z);
  if (const auto* m = boost::any_cast<AcGeMatrix3d>(&value)) return matrixText(*m);
  return "<unknown>";
}

void writeNetworkDot(std::ostream& out, const DependencyGraph& graph) {
  out << "digraph G {\n";
  out << "graph [fontsize=10 labelloc=\"t\" label=\"\" splines=true overlap=false rankdir = \"LR\"]";
  const DepGraph& g = graph.graph;
  for (const auto v : boost::make_iterator_range(boost::vertices(g))) {
    // The vertex descriptor serves as the DOT node name, and the edge statements below refer to
    // the vertex by the same descriptor.
    out << v << " [";
    if (g[v].action) {
      writeActionVertex(out, *g[v].action);
    } else {
      writeNodeVertex(out, g[v].node);
    }
    out << "];\n";
  }
  for (const auto& e : boost::make_iterator_range(boost::edges(g))) {
    out << boost::source(e, g) << "->" << boost::target(e, g) << " ";
    const DependencyPtr& dep = g[e].dependency;
    if (!dep) {
      out << " [label=NULL]";
    } else {
      out << " [label=<<table border=\"1\" cellborder=\"0\">"
          << "<tr><td colspan=\"2\" bgcolor=\"black\"><font color=\"white\">" << dot::html(dep->isA())
          << "</font></td></tr>";
      writeRows(out, dep->properties());
      out << "</table>>]";
    }
    out << ";\n";
  }
  out << "}\n";
}

}  // namespace vlt::assoc
