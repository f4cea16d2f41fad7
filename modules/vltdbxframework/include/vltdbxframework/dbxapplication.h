#pragma once
// The module application framework of the newer object modules. A module
// owns one application object of a subclass of vlt::DBX_Application, built
// during its static initialisation with the module's own file name, and
// exports acrxEntryPoint through VLT_DBX_APPLICATION_ENTRY, which hands every
// host message to the object:
//
//   class MyApp : public vlt::DBX_Application {
//    public:
//     MyApp() : vlt::DBX_Application(L"mymodule.dbx", &kClasses) {}
//     int initModule(void*) override { loadDependentModule(L"vltbase.dbx"); return 0; }
//   };
//   MyApp theApp;
//   VLT_DBX_APPLICATION_ENTRY(theApp)
//
// where kClasses is the module's class table (vltmodulekit/classtable.h),
// its registration functions in the order the classes are registered.
//
// The framework unlocks the module, declares it MDI-aware, attaches its
// resources, registers the classes of the table (registerClasses, which a
// module may still override), writes the demand-load
// entry of the object-enabler loader; on unload it deletes the table's
// classes, the last first, and then unloads, last first, the modules the
// module loaded through loadDependentModule.
//
// Every module carries its own copy (a static library with hidden symbols),
// so the framework adds nothing to a module's exports but its entry point.
#include "core/wintypes.h"
#include "rx/dbxapp.h"
#include "rx/rxobject.h"
#include "vltmodulekit/classtable.h"

#include <deque>
#include <string>

#pragma GCC visibility push(hidden)

namespace vlt {

class DBX_Application : public AcRxDbxApp {
 public:
  // The application name of every framework module's demand-load entry.
  static constexpr const wchar_t* kDemandLoadAppName = L"VLT_OE_LOADER_191";
  // The loader the entry names when it lies beside the module.
  static constexpr const wchar_t* kLoaderFileName = L"vltloader.dbx";
  // On proxy detection (1) and on a load request (8).
  static constexpr int kDemandLoadReasons = 9;

  // moduleFileName: the module's file name as the platform names it, for
  // example "vltdocument.dbx". The module of that name must be loaded (it is
  // while its static initialisers run); its path is kept when the name is a
  // ".dbx" name (any case), the host's ".so" file standing for it.
  // classes: the module's class table, or null for a module that registers
  // its classes itself.
  explicit DBX_Application(const wchar_t* moduleFileName, const vlt::kit::ClassTable* classes = nullptr);
  ~DBX_Application() override;

  // Hands a host message to its operation (codes 0 to 15); other codes call
  // nothing and answer 0.
  int dispatch(int message, void* pkt);

  // The operations, in the order of their slots; 0 means success.
  virtual int onInitApp(void* pkt);
  virtual int onUnloadApp(void* pkt);
  virtual int onLoadDwg(void* pkt);
  virtual int onUnloadDwg(void* pkt);
  virtual int onInvokeSubroutine(void* pkt);
  virtual int onConfigure(void* pkt);
  virtual int onEnd(void* pkt);
  virtual int onQuit(void* pkt);
  virtual int onSaveDwg(void* pkt);
  virtual int onDependency(void* pkt);
  virtual int onNoDependency(void* pkt);
  virtual int onOleUnloadApp(void* pkt);
  virtual int onPreQuit(void* pkt);
  virtual int onInitDialog(void* pkt);
  virtual int onEndDialog(void* pkt);
  virtual int onNullMessage(void* pkt);
  void registerServerComponents() override;
  // Loads a module by file name through the host's dynamic linker and, when
  // that succeeds, remembers it to be unloaded with this module. Meant for
  // initModule. A null name does nothing; a failed load is not remembered.
  virtual void loadDependentModule(const wchar_t* fileName);
  // The module's own start-up, before its classes are registered.
  virtual int initModule(void* pkt);
  // Registers the class table's classes in table order and rebuilds the
  // class hierarchy; they are deleted in reverse order on unload.
  virtual int registerClasses(void* pkt);
  // Called after the demand-load entry was written.
  virtual void onDemandLoadRegistered();

  const std::wstring& moduleFileName() const { return moduleFileName_; }
  // The loaded module's file; empty unless it is a ".dbx" module.
  const std::wstring& modulePath() const { return modulePath_; }
  HMODULE moduleHandle() const { return moduleHandle_; }
  // The modules loadDependentModule loaded, newest first.
  const std::deque<std::wstring>& loadedDependencies() const { return dependencies_; }

 protected:
  // Writes the demand-load entry (application kDemandLoadAppName, load
  // reasons 9) naming the loader beside the module when it is there, else
  // the module itself. A module without a ".dbx" path writes no entry: all
  // framework modules share the one application name, and an entry without
  // a module would replace a good one. True when an entry was written.
  bool registerDemandLoading();

 private:
  std::wstring moduleFileName_;
  std::wstring modulePath_;
  HMODULE moduleHandle_ = nullptr;
  const vlt::kit::ClassTable* classes_ = nullptr;
  bool classesRegistered_ = false;
  std::deque<std::wstring> dependencies_;
};

}  // namespace vlt

#pragma GCC visibility pop

// The module's entry point, handing every message to `app`.
#define VLT_DBX_APPLICATION_ENTRY(app)                                                          \
  extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(          \
      AcRx::AppMsgCode msg, void* pkt) {                                                        \
    return static_cast<AcRx::AppRetCode>((app).dispatch(static_cast<int>(msg), pkt));           \
  }
