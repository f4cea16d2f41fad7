/*
 * Keeps the functions of dependency kinds and of actions in two process-wide maps from key to
 * function, both served by one template.
 */
#include "vltassoc/registries.h"

#include "vlt_assert/smartassert.h"

namespace vlt::assoc {
namespace detail {

template <class Fn>
void ImplRegistry<Fn>::add(const std::string& key, const Fn& fn) {
  // insert leaves an existing entry as it is: with a duplicate key the first function stays and
  // the second is reported and dropped.
  const auto r = m_reg.insert({key, fn});
  const std::string& id = key;
  VLT_ASSERT(r.second == true)(id).error(m_duplicateMessage);
}

template <class Fn>
Fn ImplRegistry<Fn>::get(const std::string& key) const {
  const auto impl = m_reg.find(key);
  if (impl != m_reg.end()) return impl->second;
  VLT_ASSERT(impl != m_reg.end())(key).error("Missing implementation!");
  // A missing key gives an empty function, which the caller must test before calling it.
  return Fn();
}

// The template's members are defined in this file, so another function signature needs its own
// instantiation here to link.
template class ImplRegistry<boost::function<bool(EvalContext&, Dependency&)>>;
template class ImplRegistry<boost::function<void(EvalContext&, Action&)>>;

}  // namespace detail

DependencyImplRegistry::DependencyImplRegistry()
    : ImplRegistry("Dependency implementation with this key already exists!") {}

DependencyImplRegistry& DependencyImplRegistry::instance() {
  static DependencyImplRegistry registry;
  return registry;
}

ActionImplRegistry::ActionImplRegistry() : ImplRegistry("Action implementation with this key already exists!") {}

ActionImplRegistry& ActionImplRegistry::instance() {
  static ActionImplRegistry registry;
  return registry;
}

}  // namespace vlt::assoc
