/*
 * Holds the common state of an action: uid, dirty and erased live in a property tree, read and
 * write dependencies in two separate lists. Evaluation looks up the function registered for the
 * action's isA type and runs it only while the action is dirty. That function must be in
 * ActionImplRegistry beforehand; otherwise the call is reported and nothing is evaluated.
 */
#include "vltassoc/action.h"

#include "network/treevalues.h"
#include "vltassoc/registries.h"

#include "vlt_assert/smartassert.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>

namespace vlt::assoc {

namespace {

const char kUid[] = "uid";
const char kDirty[] = "dirty";
const char kErased[] = "erased";

// A missing key reads as false.
bool flag(const PropertyTree& tree, const char* key) { return tree::get<bool>(tree, key).value_or(false); }

// Off is stored by removing the key, so a cleared flag looks the same in the tree as one never
// set.
void setFlag(PropertyTree& tree, const char* key, bool on) {
  if (on) {
    tree::put(tree, key, true);
  } else {
    tree::eraseAll(tree, key);
  }
}

bool removeDependenciesTo(Action::Dependencies& list, const boost::any& node) {
  // Comparing the sizes shows whether anything went, as remove_if returns no count before C++20.
  // Every matching entry is removed, not just the first.
  const auto before = list.size();
  list.remove_if([&](const DependencyPtr& d) { return d && d->m_dependentOn == node; });
  return list.size() != before;
}

}  // namespace

EvalContext::~EvalContext() = default;

Action::Action() : m_properties(std::make_shared<PropertyTree>()) {}
Action::~Action() = default;

void Action::evaluate(EvalContext& ctx) {
  // The dirty flag is not cleared here, so an action still dirty afterwards runs again on the next
  // call.
  if (dirty()) evaluateBody(ctx);
}

void Action::evaluateBody(EvalContext& ctx) {
  const ActionImplRegistry::EvaluateFn evaluate_fn = ActionImplRegistry::instance().get_evaluate(isA());
  if (!evaluate_fn) {
    VLT_ASSERT(evaluate_fn).error("Missing implementation for this Action!");
    return;
  }
  evaluate_fn(ctx, *this);
}

simple_factory& Action::factory() {
  static simple_factory theFactory;
  return theFactory;
}

// An action without an assigned uid gives an empty string.
std::string Action::uid() const { return tree::get<std::string>(properties(), kUid).value_or(std::string()); }

void Action::assign_uid() {
  // Seeded from system entropy once; version 4 ids.
  static boost::uuids::random_generator generator;
  tree::put(properties(), kUid, boost::uuids::to_string(generator()));
}

bool Action::dirty() const { return flag(properties(), kDirty); }
void Action::dirty(bool d) { setFlag(properties(), kDirty, d); }
bool Action::erased() const { return flag(properties(), kErased); }
void Action::erase(bool e) { setFlag(properties(), kErased, e); }

DependencyPtr Action::add_read_dependency(Dependency* dependency) {
  return add_read_dependency(DependencyPtr(dependency));
}

DependencyPtr Action::add_read_dependency(DependencyPtr dependency) {
  // Duplicates are not filtered: a dependency added twice is stored twice.
  m_readDependencies.push_back(dependency);
  return dependency;
}

DependencyPtr Action::add_write_dependency(Dependency* dependency) {
  return add_write_dependency(DependencyPtr(dependency));
}

DependencyPtr Action::add_write_dependency(DependencyPtr dependency) {
  m_writeDependencies.push_back(dependency);
  return dependency;
}

bool Action::is_read_dependency(const boost::any& node) const {
  // Null entries can be in the list and are passed over.
  return std::any_of(m_readDependencies.begin(), m_readDependencies.end(),
                     [&](const DependencyPtr& d) { return d && d->m_dependentOn == node; });
}

bool Action::remove_read_dependency_to(const boost::any& node) { return removeDependenciesTo(m_readDependencies, node); }

bool Action::remove_write_dependency_to(const boost::any& node) {
  return removeDependenciesTo(m_writeDependencies, node);
}

}  // namespace vlt::assoc
