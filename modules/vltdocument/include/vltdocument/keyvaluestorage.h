#pragma once
// vlt::KeyValueStorage: named values of any type, as the key/value trees of
// the registry read them back and element property sets keep them.
#include <boost/any.hpp>

#include <map>
#include <string>

namespace vlt {

class KeyValueStorage {
 public:
  using map_type = std::map<std::string, boost::any>;

  // Stores a copy of `value` under `key`, replacing an earlier value.
  KeyValueStorage& set(const std::string& key, const boost::any& value) {
    values_[key] = value;
    return *this;
  }
  // A copy of the value under `key`; empty when there is none.
  boost::any get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? boost::any() : it->second;
  }
  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  std::size_t size() const { return values_.size(); }
  const map_type& values() const { return values_; }

 private:
  map_type values_;
};

}  // namespace vlt
