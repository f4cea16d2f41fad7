#pragma once
// Values of a property tree by path ("." between the parts): a value of
// another type than asked reads as absent, after a report naming the key,
// so that a damaged drawing's value never throws out of a query.
#include "vltbase/property_tree.h"

#include "vlt_assert/report.h"

#include <boost/any.hpp>
#include <boost/optional.hpp>

#include <string>

namespace vlt::axis::tree {

using Tree = vlt::property_tree::ptree;

template <class T>
boost::optional<T> get(const Tree& tree, const std::string& path) {
  const auto child = tree.get_child_optional(path);
  if (!child) return boost::none;
  if (const T* value = boost::any_cast<T>(&child->data())) return *value;
  VLT_REPORT("value of the expected type").addValue(path, "key");
  return boost::none;
}

// Replaces the value under the path, or adds the path.
inline void put(Tree& tree, const std::string& path, boost::any value) {
  if (auto child = tree.get_child_optional(path)) {
    child->data() = std::move(value);
    return;
  }
  tree.put_child(path, Tree(std::move(value)));
}

// Removes every child of that key (one part).
inline void erase(Tree& tree, const std::string& key) { tree.erase(key); }

}  // namespace vlt::axis::tree
