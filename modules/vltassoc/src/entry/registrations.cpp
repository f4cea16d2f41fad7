// The module's registrations, made when the library is loaded, in this order,
// and undone in reverse order when it is released: the network and the stock
// actions in the factory, the ids and update functions of the three kinds.
#include "entry/registrations.h"

#include "stock/kinds.h"
#include "vltassoc/network.h"
#include "vltassoc/registries.h"
#include "vltassoc/stockactions.h"

#include <functional>
#include <vector>

namespace vlt::assoc {

// Defined here, before the registrations that set them (C++ orders static
// initialisation only within one file).
std::string WriteDependency::ID;
std::string arx::DependsOnModifedObject::ID;
std::string arx::DependsOnErasedObject::ID;

namespace {

struct Registration {
  std::string name;
  std::function<void()> make;
  std::function<void()> undo;
};

Registration factoryEntry(const std::string& name, Action* (*create)()) {
  return {name, [=] { Action::factory().add(name, create); }, [=] { Action::factory().remove(name); }};
}

Registration kind(std::string& id, const char* name, bool (*update)(EvalContext&, Dependency&)) {
  return {name,
          [&id, name, update] {
            id = name;
            DependencyImplRegistry::instance().add(name, update);
          },
          [name] { DependencyImplRegistry::instance().remove(name); }};
}

const std::vector<Registration>& registrations() {
  static const std::vector<Registration> list{
      factoryEntry(Network::desc(), &Network::create),
      kind(WriteDependency::ID, "WriteDependency", &arx::updateWrite),
      factoryEntry(arx::EraseDependentObject::desc(), &arx::EraseDependentObject::create),
      kind(arx::DependsOnModifedObject::ID, "DependsOnModifedObject", &arx::updateModified),
      kind(arx::DependsOnErasedObject::ID, "DependsOnErasedObject", &arx::updateErased),
      factoryEntry(arx::Action_ExtractSubCurve::desc(), &arx::Action_ExtractSubCurve::create),
      factoryEntry(arx::Action_RelativeXform::desc(), &arx::Action_RelativeXform::create),
  };
  return list;
}

class Registrations {
 public:
  Registrations() {
    // The factory, the registry and the list are made first, so that they
    // outlive this object and the undo steps find them.
    Action::factory();
    DependencyImplRegistry::instance();
    registrations();
    makeModuleRegistrations();
  }
  ~Registrations() { undoModuleRegistrations(); }
  Registrations(const Registrations&) = delete;
  Registrations& operator=(const Registrations&) = delete;
};

const Registrations kRegistrations;

}  // namespace

std::vector<std::string> moduleRegistrationNames() {
  std::vector<std::string> names;
  for (const Registration& r : registrations()) names.push_back(r.name);
  return names;
}

void makeModuleRegistrations() {
  for (const Registration& r : registrations()) r.make();
}

void undoModuleRegistrations() {
  const auto& list = registrations();
  for (auto it = list.rbegin(); it != list.rend(); ++it) it->undo();
}
}  // namespace vlt::assoc
