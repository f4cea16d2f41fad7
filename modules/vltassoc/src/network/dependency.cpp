/*
 * Builds dependencies, which tie an action to a node under a kind, and updates them through
 * functions registered by kind. The create functions make a plain Dependency with their class's ID
 * as the kind; update then asks DependencyImplRegistry for the function under isA() and hands it
 * the context and the dependency.
 */
#include "vltassoc/dependency.h"

#include "vltassoc/registries.h"

#include "vlt_assert/smartassert.h"

namespace vlt::assoc {

Dependency::Dependency(const std::string& kind, std::weak_ptr<Action> owner, boost::any node)
    : m_owner(std::move(owner)),
      m_dependentOn(std::move(node)),
      m_properties(std::make_shared<PropertyTree>()),
      m_kind(kind) {}

bool Dependency::update(EvalContext& ctx) {
  const DependencyImplRegistry::UpdateFn update_fn = DependencyImplRegistry::instance().get_update(isA());
  // A kind with no registered function is reported and answers false, which an update function may
  // answer too.
  if (!update_fn) {
    VLT_ASSERT(update_fn).error("Missing implementation for this dependency!");
    return false;
  }
  return update_fn(ctx, *this);
}

DependencyPtr WriteDependency::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

DependencyPtr arx::DependsOnModifedObject::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

DependencyPtr arx::DependsOnErasedObject::create(std::weak_ptr<Action> owner, const boost::any& node) {
  return std::make_shared<Dependency>(ID, std::move(owner), node);
}

}  // namespace vlt::assoc
