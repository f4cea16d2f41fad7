#pragma once
// Shared state of the runtime library (not part of the public interface).
#include "rx/rxdynlinker.h"
#include "rx/rxregistry.h"

#include <string>

namespace vlt::host::rx {

// Registers the host's own classes once; every entry into the runtime calls it.
void ensureRootClasses();

// The descriptor slot of AcRxObject.
AcRxClass*& rootDescriptor();

// The module that classes created now belong to (see classOwner), and the
// file of its shared object: a class belongs to the module only when the
// code or data that registers it lies in that file, so that host libraries
// loaded along with a module keep their own classes.
struct Owner {
  const void* module = nullptr;
  std::string file;
};
Owner& currentOwner();

// The owner of a class registered now by code or data at `evidence`.
const void* ownerFor(const void* evidence);

class ScopedOwner {
 public:
  ScopedOwner(const void* module, std::string file) : saved_(currentOwner()) {
    currentOwner() = Owner{module, std::move(file)};
  }
  ~ScopedOwner() { currentOwner() = saved_; }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;

 private:
  Owner saved_;
};

// The system registry's dictionaries, without registering the root classes.
AcRxDictionary* sysRegistryRaw();
AcRxDictionary* classDictionaryRaw();

// The host's dynamic linker, also when the registry entry was removed.
AcRxDynamicLinker* hostDynamicLinker();

}  // namespace vlt::host::rx
