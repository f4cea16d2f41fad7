#pragma once
// A module's entry, written once: the steps of initialisation and unload
// in their fixed order. A module fills ModuleEntry and answers the host's
// messages with it:
//
//   extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
//     return kEntry.handle(msg, appId);
//   }
//
// Initialisation: unlock, MDI awareness, beforeClasses, the class table, the
// service, the demand-load registration, the modules loaded by name, then
// afterInit (reactors, protocol extensions). Unload, the reverse: beforeUnload,
// the service, the classes (when the module deletes them), afterUnload (the
// modules the classes derive from). Any exception ends the message with
// kRetError.
#include "rx/rxobject.h"
#include "vltmodulekit/classtable.h"

#include <vector>


namespace vlt::kit {

struct ModuleEntry {
  const ClassTable* classes = nullptr;
  // Whether unload deletes the classes (a module whose classes others derive
  // from may keep them).
  bool deleteClassesOnUnload = true;
  // Registered in the service dictionary (null: none).
  const wchar_t* service = nullptr;
  // The application name of the demand-load registration (null: none).
  const wchar_t* demandLoadApp = nullptr;
  // Loaded through the dynamic linker after the registration.
  std::vector<const wchar_t*> modulesToLoad;
  void (*beforeClasses)() = nullptr;
  void (*afterInit)() = nullptr;
  void (*beforeUnload)() = nullptr;
  void (*afterUnload)() = nullptr;

  AcRx::AppRetCode handle(AcRx::AppMsgCode msg, void* appId) const;
  void init(void* appId) const;
  void unload(void* appId) const;
};

}  // namespace vlt::kit

