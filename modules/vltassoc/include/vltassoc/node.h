#pragma once
// Nodes of the action network: values held in a boost::any, in practice the
// AcDbObjectId of a drawing object. Two nodes are equal when both are empty or
// both hold the same object id; values of other types never match (a debug
// report says so). Ordered containers of nodes use the base module's is_less,
// which orders values of different types by their tag.
#include "vltbase/property_tree.h"

#include <boost/any.hpp>

#include <set>

namespace vlt::assoc {

using Node = boost::any;
using PropertyTree = vlt::property_tree::ptree;

bool operator==(const boost::any& lhs, const boost::any& rhs);

struct NodeLess {
  bool operator()(const boost::any& a, const boost::any& b) const { return vlt::property_tree::is_less(a, b); }
};

using NodeSet = std::set<boost::any, NodeLess>;

}  // namespace vlt::assoc
