#pragma once
// Typed values in a plug-in's property tree: an int under a key (its
// default when missing; boost::bad_any_cast for another type), put as an
// int in place or appended.
#include "vltbase/property_tree.h"

#include <boost/any.hpp>

#include <string>

namespace vlt::pt::detail {

inline int intAt(const vlt::property_tree::ptree& tree, const std::string& key, int fallback) {
  const auto child = tree.get_child_optional(key);
  if (!child) return fallback;
  return boost::any_cast<int>(child->data());
}

inline void putInt(vlt::property_tree::ptree& tree, const std::string& key, int value) {
  tree.put(key, boost::any(value));
}

}  // namespace vlt::pt::detail
