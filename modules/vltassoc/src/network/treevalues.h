#pragma once
// Top-level values of a property tree: put replaces the first child of the
// key (or appends one), get answers the value of the first child cast to T
// (boost::bad_any_cast for another type), nothing when the key is absent.
#include "vltassoc/node.h"

#include <boost/any.hpp>

#include <optional>
#include <string>

namespace vlt::assoc::tree {

inline void put(PropertyTree& tree, const std::string& key, boost::any value) {
  const auto it = tree.find(key);
  if (it != tree.not_found()) {
    it->second.data() = std::move(value);
    return;
  }
  tree.push_back({key, PropertyTree(std::move(value))});
}

inline bool has(const PropertyTree& tree, const std::string& key) { return tree.find(key) != tree.not_found(); }

template <class T>
std::optional<T> get(const PropertyTree& tree, const std::string& key) {
  const auto it = tree.find(key);
  if (it == tree.not_found()) return std::nullopt;
  return boost::any_cast<T>(it->second.data());
}

inline void eraseAll(PropertyTree& tree, const std::string& key) { tree.erase(key); }

}  // namespace vlt::assoc::tree
