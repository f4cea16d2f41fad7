#pragma once
// Actions of the action network. An action reads some nodes and writes
// others, through its read and write dependencies. Its uid, dirty and erased
// flags and its own parameters live in its property tree (filed with it);
// tags let other modules find their actions. Subclasses give isA() (their
// factory key), a static desc() returning the same name and a static
// create(); they override evaluateBody or register an evaluate function.
#include "vltassoc/dependency.h"
#include "vltassoc/factory.h"

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>

namespace vlt::assoc {

// Passed to evaluate, evaluateBody and the update functions; the drawing's
// context is arx::ArxEvalContext.
class EvalContext {
 public:
  virtual ~EvalContext();
};

class Action;
using ActionPtr = std::shared_ptr<Action>;
using simple_factory = simple_factory_t<std::string, Action, std::function<Action*()>>;

class Action {
 public:
  using Dependencies = std::list<DependencyPtr>;

  virtual ~Action();
  // Runs evaluateBody while the action is dirty; does not clear the flag.
  virtual void evaluate(EvalContext& ctx);
  // Runs the function registered for isA() in the ActionImplRegistry.
  virtual void evaluateBody(EvalContext& ctx);
  virtual const std::string& isA() const = 0;

  // The one factory of the process: type name to creator.
  static simple_factory& factory();

  PropertyTree& properties() { return *m_properties; }
  const PropertyTree& properties() const { return *m_properties; }

  // "uid", empty until assign_uid; assign_uid stores a new random one.
  std::string uid() const;
  void assign_uid();
  bool dirty() const;
  // false removes every "dirty" entry.
  void dirty(bool d);
  bool erased() const;
  void erase(bool e);

  // Appended as given: no check for duplicates or for the owner.
  DependencyPtr add_read_dependency(Dependency* dependency);
  DependencyPtr add_read_dependency(DependencyPtr dependency);
  DependencyPtr add_write_dependency(Dependency* dependency);
  DependencyPtr add_write_dependency(DependencyPtr dependency);
  bool is_read_dependency(const boost::any& node) const;
  // Remove every dependency on the node; true when one went.
  bool remove_read_dependency_to(const boost::any& node);
  bool remove_write_dependency_to(const boost::any& node);

  std::shared_ptr<PropertyTree> m_properties;
  std::string m_text;
  Dependencies m_readDependencies;
  Dependencies m_writeDependencies;
  std::set<std::string> m_tags;

 protected:
  Action();
};

}  // namespace vlt::assoc
