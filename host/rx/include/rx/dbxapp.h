#pragma once
// The application base class of object modules: the instance handle, the
// unlock and MDI-aware steps of init, and a hook for the module's server
// components. Modules register their classes themselves (the object-module
// kit's class table).
#include "core/wintypes.h"
#include "rx/rxclass.h"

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
  // MDI-aware as the flags say; calls registerServerComponents(). Returns
  // kRetOK.
  virtual AcRx::AppRetCode On_kInitAppMsg(void* pkt);
  // The unload step: nothing of the base's own to undo. Returns kRetOK.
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
