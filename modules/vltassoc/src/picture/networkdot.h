#pragma once
// The dependency graph of a network in the DOT language, as Manager::show
// writes it to its graph file.
#include "eval/depgraph.h"

#include <ostream>
#include <string>

namespace vlt::assoc {

// The text of a property value in the picture's table rows.
std::string valueText(const boost::any& value);

// Vertex and edge statements in number and creation order; a node vertex
// must hold an object id (else boost::bad_any_cast).
void writeNetworkDot(std::ostream& out, const DependencyGraph& graph);

}  // namespace vlt::assoc
