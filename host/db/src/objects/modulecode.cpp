// The objects of live databases keep the code of their classes' modules
// mapped: a module unloaded while objects of its classes live stays mapped
// until exit, so their virtual tables still point at code.
#include "database/dbinternal.h"
#include "rx/rxdynlinker.h"

namespace vlt::db {
namespace {

bool anObjectHasModuleCode(const vlt::host::ObjectCodeTest& hasModuleCode) {
  for (const DatabaseImpl* db : liveDatabases())
    for (const AcDbStub& stub : db->stubs)
      if (stub.object != nullptr && hasModuleCode(stub.object)) return true;
  return false;
}

const bool watched = (vlt::host::addLiveObjectsCheck(&anObjectHasModuleCode), true);

}  // namespace
}  // namespace vlt::db
