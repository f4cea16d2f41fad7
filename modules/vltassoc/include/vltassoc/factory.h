#pragma once
// simple_factory_t: type names to creators of new objects. A creator put
// under a name already there replaces it without a report.
#include <map>
#include <memory>

namespace vlt::assoc {

template <class Key, class Base, class Creator>
class simple_factory_t {
 public:
  void add(const Key& key, Creator creator) { m_creators[key] = std::move(creator); }
  void remove(const Key& key) { m_creators.erase(key); }
  bool contains(const Key& key) const { return m_creators.count(key) != 0; }

  // Empty for an unknown name; an empty creator raises std::bad_function_call.
  std::shared_ptr<Base> create(const Key& key) const {
    const auto it = m_creators.find(key);
    if (it == m_creators.end()) return {};
    return std::shared_ptr<Base>(it->second());
  }

  std::map<Key, Creator> m_creators;
};

}  // namespace vlt::assoc
