#include "vltdbxframework/dbxapplication.h"

#include "mfc/resources.h"
#include "rx/appinfo.h"
#include "rx/rxclass.h"
#include "rx/rxdynlinker.h"
#include "rx/rxregistry.h"
#include "win/libloaderapi.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>

namespace vlt {
namespace {

// The module's resource extension, attached at most once per process.
struct ResourceExtension {
  bool attached = false;
  HINSTANCE defaultResource = nullptr;
  HINSTANCE moduleResource = nullptr;
  AFX_EXTENSION_MODULE state;
};

ResourceExtension& resourceExtension() {
  static ResourceExtension extension;
  return extension;
}

AcRxDynamicLinker* dynamicLinker() {
  return AcRxDynamicLinker::cast(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER));
}

std::wstring lowerCase(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

std::wstring extensionOf(const std::wstring& name) { return std::filesystem::path(name).extension().wstring(); }

// A ".dbx" module: on this host the loaded file is the ".so" that the
// module's ".dbx" name stands for.
bool isDbxModule(const std::wstring& path, const std::wstring& fileName) {
  const std::wstring ext = extensionOf(lowerCase(path));
  if (ext == L".dbx") return true;
  return ext == L".so" && extensionOf(lowerCase(fileName)) == L".dbx";
}

// Whether a file system object of that name is there (the loader counts
// when its ".dbx" name or the host's ".so" file for it lies there).
bool loaderBeside(const std::filesystem::path& folder) {
  for (const wchar_t* name : {L"vltloader.dbx", L"vltloader.so"}) {
    std::error_code ec;
    const auto status = std::filesystem::status(folder / name, ec);
    if (!ec && std::filesystem::exists(status)) return true;
  }
  return false;
}

}  // namespace

DBX_Application::DBX_Application(const wchar_t* moduleFileName, const vlt::kit::ClassTable* classes)
    : moduleFileName_(moduleFileName != nullptr ? moduleFileName : L""), classes_(classes) {
  setUnlockFlag(true);
  setMDIAwareFlag(true);
  if (moduleFileName_.empty()) return;
  moduleHandle_ = GetModuleHandleW(moduleFileName_.c_str());
  if (moduleHandle_ == nullptr) return;
  wchar_t buffer[260] = {};
  const DWORD length = GetModuleFileNameW(moduleHandle_, buffer, 260);
  modulePath_.assign(buffer, std::min<DWORD>(length, 259));
  try {
    if (!isDbxModule(modulePath_, moduleFileName_)) modulePath_.clear();
  } catch (const std::exception&) {
    // The path stays as it is.
  }
}

DBX_Application::~DBX_Application() = default;

int DBX_Application::dispatch(int message, void* pkt) {
  switch (message) {
    case AcRx::kNullMsg: return onNullMessage(pkt);
    case AcRx::kInitAppMsg: return onInitApp(pkt);
    case AcRx::kUnloadAppMsg: return onUnloadApp(pkt);
    case AcRx::kLoadDwgMsg: return onLoadDwg(pkt);
    case AcRx::kUnloadDwgMsg: return onUnloadDwg(pkt);
    case AcRx::kInvkSubrMsg: return onInvokeSubroutine(pkt);
    case AcRx::kCfgMsg: return onConfigure(pkt);
    case AcRx::kEndMsg: return onEnd(pkt);
    case AcRx::kQuitMsg: return onQuit(pkt);
    case AcRx::kSaveMsg: return onSaveDwg(pkt);
    case AcRx::kDependencyMsg: return onDependency(pkt);
    case AcRx::kNoDependencyMsg: return onNoDependency(pkt);
    case AcRx::kOleUnloadAppMsg: return onOleUnloadApp(pkt);
    case AcRx::kPreQuitMsg: return onPreQuit(pkt);
    case AcRx::kInitDialogMsg: return onInitDialog(pkt);
    case AcRx::kEndDialogMsg: return onEndDialog(pkt);
    default: return 0;
  }
}

int DBX_Application::onInitApp(void* pkt) {
  if (AcRxDynamicLinker* linker = dynamicLinker()) {
    linker->unlockApplication(pkt);
    linker->registerAppMDIAware(pkt);
  }
  acrxRegisterAppMDIAware(pkt);

  ResourceExtension& extension = resourceExtension();
  if (moduleHandle_ != nullptr && !extension.attached && AfxInitExtensionModule(extension.state, moduleHandle_)) {
    extension.defaultResource = AfxGetResourceHandle();
    extension.moduleResource = moduleHandle_;
    new CDynLinkLibrary(extension.state);
    extension.attached = true;
  }

  if (const int r = initModule(pkt); r != 0) return r;
  if (const int r = static_cast<int>(AcRxDbxApp::On_kInitAppMsg(pkt)); r != 0) return r;
  if (const int r = registerClasses(pkt); r != 0) return r;
  registerDemandLoading();
  return 0;
}

bool DBX_Application::registerDemandLoading() {
  if (moduleFileName_.empty() || modulePath_.empty()) return false;
  std::wstring moduleName = modulePath_;
  try {
    const std::filesystem::path folder = std::filesystem::path(modulePath_).parent_path();
    if (loaderBeside(folder)) {
      moduleName = (folder / kLoaderFileName).wstring();
      std::replace(moduleName.begin(), moduleName.end(), L'/', L'\\');
    }
  } catch (const std::exception&) {
    moduleName = modulePath_;
  }
  AcadAppInfo info;
  info.setAppName(kDemandLoadAppName);
  info.setModuleName(moduleName.c_str());
  info.setLoadReason(AcadApp::kOnProxyDetection | AcadApp::kOnLoadRequest);
  info.writeToRegistry(true, false);
  onDemandLoadRegistered();
  return true;
}

void DBX_Application::loadDependentModule(const wchar_t* fileName) {
  if (fileName == nullptr) return;
  AcRxDynamicLinker* linker = dynamicLinker();
  if (linker != nullptr && linker->loadModule(fileName, false, false)) dependencies_.emplace_front(fileName);
}

int DBX_Application::onUnloadApp(void* pkt) {
  // The module's classes go before the modules their parents may live in.
  if (classes_ != nullptr && classesRegistered_) classes_->deleteAll();
  classesRegistered_ = false;
  // Newest first: a module goes before the modules it needs. The list is
  // emptied, so that a module loaded again does not unload them twice.
  if (AcRxDynamicLinker* linker = dynamicLinker()) {
    for (const std::wstring& name : dependencies_) linker->unloadModule(name.c_str(), false, false);
  }
  dependencies_.clear();
  ResourceExtension& extension = resourceExtension();
  if (moduleHandle_ != nullptr && extension.attached) {
    AfxTermExtensionModule(extension.state, FALSE);
    extension.attached = false;
  }
  return static_cast<int>(AcRxDbxApp::On_kUnloadAppMsg(pkt));
}

int DBX_Application::onLoadDwg(void*) { return 0; }
int DBX_Application::onUnloadDwg(void*) { return 0; }
int DBX_Application::onInvokeSubroutine(void*) { return 0; }
int DBX_Application::onConfigure(void*) { return 0; }
int DBX_Application::onEnd(void*) { return 0; }
int DBX_Application::onQuit(void*) { return 0; }
int DBX_Application::onSaveDwg(void*) { return 0; }
int DBX_Application::onDependency(void*) { return 0; }
int DBX_Application::onNoDependency(void*) { return 0; }
int DBX_Application::onOleUnloadApp(void*) { return 0; }
int DBX_Application::onPreQuit(void*) { return 0; }
int DBX_Application::onInitDialog(void*) { return 0; }
int DBX_Application::onEndDialog(void*) { return 0; }
int DBX_Application::onNullMessage(void*) { return 0; }
void DBX_Application::registerServerComponents() {}
int DBX_Application::initModule(void*) { return 0; }
int DBX_Application::registerClasses(void*) {
  if (classes_ == nullptr) return 0;
  classes_->registerAll();
  classesRegistered_ = true;
  return 0;
}
void DBX_Application::onDemandLoadRegistered() {}

}  // namespace vlt
