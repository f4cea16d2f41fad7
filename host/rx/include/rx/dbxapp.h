#pragma once
// The application base class of object modules and their automatic class
// registration table.
//
// A module lists classes in its table with ACDB_REGISTER_OBJECT_ENTRY_AUTO
// (at namespace scope of one of its source files); the entries of a module
// are kept in the order its static initialisers run. AcRxDbxApp's init step
// registers every entry of the module, its unload step deletes them again.
#include "core/wintypes.h"
#include "rx/rxclass.h"

#include <vector>

// One row of a module's automatic class registration table.
struct AcRxObjectEntry {
  AcRxClass* (*desc)() = nullptr;
  void (*rxInit)() = nullptr;
  bool registered = false;
};

namespace vlt::host {

// Adds the entry to the table of the shared object that holds it while it
// lives (a static object of the module).
class ObjectEntryRegistration {
 public:
  ObjectEntryRegistration(AcRxClass* (*desc)(), void (*rxInit)());
  ~ObjectEntryRegistration();
  ObjectEntryRegistration(const ObjectEntryRegistration&) = delete;
  ObjectEntryRegistration& operator=(const ObjectEntryRegistration&) = delete;
  AcRxObjectEntry& entry() { return entry_; }

 private:
  AcRxObjectEntry entry_;
};

// The table of a loaded module, given its application id, in table order.
std::vector<AcRxObjectEntry*> objectEntriesOf(const void* appId);

}  // namespace vlt::host

#define VLT_RX_CONCAT2(A, B) A##B
#define VLT_RX_CONCAT(A, B) VLT_RX_CONCAT2(A, B)
#define ACDB_REGISTER_OBJECT_ENTRY_AUTO(CLASS_NAME)                                     \
  namespace {                                                                           \
  vlt::host::ObjectEntryRegistration VLT_RX_CONCAT(vltObjectEntry_, __LINE__){         \
      &CLASS_NAME::desc, static_cast<void (*)()>(&CLASS_NAME::rxInit)};                 \
  }

class AcRxDbxApp {
 public:
  // Both flags start true: the init step unlocks the application and
  // declares it MDI-aware.
  AcRxDbxApp() = default;
  virtual ~AcRxDbxApp() = default;
  AcRxDbxApp(const AcRxDbxApp&) = delete;
  AcRxDbxApp& operator=(const AcRxDbxApp&) = delete;

  // The init step (kInitAppMsg, pkt = the application id): takes the
  // module's instance handle; unlocks the application and declares it
  // MDI-aware as the flags say; calls registerServerComponents(); runs the
  // rxInit of every entry of the module's table, marking it registered, and
  // rebuilds the class hierarchy when at least one ran. Returns kRetOK.
  virtual AcRx::AppRetCode On_kInitAppMsg(void* pkt);
  // The unload step: for each registered entry, first deletes every other
  // registered entry whose class's parent is the entry's class, then the
  // entry's own class, clearing the marks. Returns kRetOK.
  virtual AcRx::AppRetCode On_kUnloadAppMsg(void* pkt);
  virtual void registerServerComponents() {}

  HINSTANCE instanceHandle() const { return instance_; }
  bool unlockFlag() const { return unlock_; }
  void setUnlockFlag(bool unlock) { unlock_ = unlock; }
  bool mdiAwareFlag() const { return mdiAware_; }
  void setMDIAwareFlag(bool mdiAware) { mdiAware_ = mdiAware; }

 private:
  HINSTANCE instance_ = nullptr;
  bool unlock_ = true;
  bool mdiAware_ = true;
};
