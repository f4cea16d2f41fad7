#pragma once
// Shared state of the runtime library (not part of the public interface).
#include "rx/rxdynlinker.h"
#include "rx/rxregistry.h"

namespace vlt::host::rx {

// Registers the host's own classes once; every entry into the runtime calls it.
void ensureRootClasses();

// The descriptor slot of AcRxObject.
AcRxClass*& rootDescriptor();

// The module that classes created now belong to (see classOwner).
const void*& currentOwner();

class ScopedOwner {
 public:
  explicit ScopedOwner(const void* owner) : saved_(currentOwner()) { currentOwner() = owner; }
  ~ScopedOwner() { currentOwner() = saved_; }
  ScopedOwner(const ScopedOwner&) = delete;
  ScopedOwner& operator=(const ScopedOwner&) = delete;

 private:
  const void* saved_;
};

// The system registry's dictionaries, without registering the root classes.
AcRxDictionary* sysRegistryRaw();
AcRxDictionary* classDictionaryRaw();

// The host's dynamic linker, also when the registry entry was removed.
AcRxDynamicLinker* hostDynamicLinker();

}  // namespace vlt::host::rx
