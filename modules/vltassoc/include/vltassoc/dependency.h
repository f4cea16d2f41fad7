#pragma once
// A dependency links an action to a node it reads or writes. Its kind id
// chooses the update function (DependencyImplRegistry) that tells whether the
// current change concerns the owning action. A dependency only observes its
// owner, so an action and its dependencies form no ownership cycle.
#include "vltassoc/node.h"

#include <memory>
#include <string>

namespace vlt::assoc {

class Action;
class EvalContext;

class Dependency {
 public:
  Dependency(const std::string& kind, std::weak_ptr<Action> owner, boost::any node);

  const std::string& isA() const { return m_kind; }
  // Empty once the owner is gone.
  std::shared_ptr<Action> owner() const { return m_owner.lock(); }
  PropertyTree& properties() { return *m_properties; }
  const PropertyTree& properties() const { return *m_properties; }

  // Runs the kind's update function; false (after two reports) without one.
  bool update(EvalContext& ctx);

  std::weak_ptr<Action> m_owner;
  boost::any m_dependentOn;
  std::shared_ptr<PropertyTree> m_properties;
  std::string m_kind;
};

using DependencyPtr = std::shared_ptr<Dependency>;

// The kinds that come with the module. ID is set when the module is loaded.
struct WriteDependency {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  WriteDependency& operator=(const WriteDependency&) { return *this; }
};

namespace arx {

// Read dependency that fires when the object was modified in this step.
struct DependsOnModifedObject {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  DependsOnModifedObject& operator=(const DependsOnModifedObject&) { return *this; }
};

// Read dependency that fires when the object is erased.
struct DependsOnErasedObject {
  static std::string ID;
  static DependencyPtr create(std::weak_ptr<Action> owner, const boost::any& node);
  DependsOnErasedObject& operator=(const DependsOnErasedObject&) { return *this; }
};

}  // namespace arx
}  // namespace vlt::assoc
