// The module's registrations, made when the library is loaded, in this order,
// and undone in reverse order when it is released: the network and the stock
// actions in the factory, the ids and update functions of the three kinds.
#include "stock/kinds.h"
#include "vltassoc/network.h"
#include "vltassoc/registries.h"
#include "vltassoc/stockactions.h"

#include <functional>
#include <vector>

namespace vlt::assoc {
namespace {

struct Registration {
  std::function<void()> make;
  std::function<void()> undo;
};

Registration factoryEntry(const std::string& name, Action* (*create)()) {
  return {[=] { Action::factory().add(name, create); }, [=] { Action::factory().remove(name); }};
}

Registration kind(std::string& id, const char* name, bool (*update)(EvalContext&, Dependency&)) {
  return {[&id, name, update] {
            id = name;
            DependencyImplRegistry::instance().add(name, update);
          },
          [name] { DependencyImplRegistry::instance().remove(name); }};
}

std::vector<Registration> registrations() {
  return {
      factoryEntry(Network::desc(), &Network::create),
      kind(WriteDependency::ID, "WriteDependency", &arx::updateWrite),
      factoryEntry(arx::EraseDependentObject::desc(), &arx::EraseDependentObject::create),
      kind(arx::DependsOnModifedObject::ID, "DependsOnModifedObject", &arx::updateModified),
      kind(arx::DependsOnErasedObject::ID, "DependsOnErasedObject", &arx::updateErased),
      factoryEntry(arx::Action_ExtractSubCurve::desc(), &arx::Action_ExtractSubCurve::create),
      factoryEntry(arx::Action_RelativeXform::desc(), &arx::Action_RelativeXform::create),
  };
}

class Registrations {
 public:
  Registrations() : m_list(registrations()) {
    // The factory and registries are made first, so that they outlive this
    // object and the undo steps find them.
    Action::factory();
    DependencyImplRegistry::instance();
    for (const Registration& r : m_list) r.make();
  }
  ~Registrations() {
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) it->undo();
  }
  Registrations(const Registrations&) = delete;
  Registrations& operator=(const Registrations&) = delete;

 private:
  std::vector<Registration> m_list;
};

const Registrations kRegistrations;

}  // namespace
}  // namespace vlt::assoc
