#include "mfc/resources.h"

#include "core/stringtable.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

HINSTANCE mainProgram() {
  void* handle = dlopen(nullptr, RTLD_LAZY);
  if (handle != nullptr) dlclose(handle);
  return static_cast<HINSTANCE>(handle);
}

struct Chain {
  std::mutex mutex;
  std::vector<CDynLinkLibrary*> libraries;
};

// The chain lives as long as the process: a module still loaded at the end
// keeps its library on it (deleted only when the module is unloaded), and
// one unloaded while the program ends still finds the chain to leave.
Chain& chain() {
  static Chain* const instance = new Chain;
  return *instance;
}

// So does this library. It is loaded with the first module that links it
// and would go with the last one unloaded, taking the chain's only pointer
// with it: it holds itself loaded from its first load on.
[[maybe_unused]] const bool gHeldLoaded = [] {
  Dl_info self{};
  if (dladdr(reinterpret_cast<const void*>(&mainProgram), &self) != 0 && self.dli_fname != nullptr)
    dlopen(self.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return true;
}();

std::atomic<HINSTANCE>& currentResource() {
  static std::atomic<HINSTANCE> handle{mainProgram()};
  return handle;
}

void join(CDynLinkLibrary* library) {
  auto& c = chain();
  std::lock_guard lock(c.mutex);
  c.libraries.push_back(library);
}

}  // namespace

HINSTANCE AfxGetResourceHandle() { return currentResource().load(); }

void AfxSetResourceHandle(HINSTANCE resource) { currentResource().store(resource); }

HINSTANCE AfxGetInstanceHandle() { return mainProgram(); }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (state.bInitialized) return TRUE;
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all) {
  std::vector<CDynLinkLibrary*> doomed;
  {
    auto& c = chain();
    std::lock_guard lock(c.mutex);
    for (auto* library : c.libraries)
      if (all || library->m_hModule == state.hModule) doomed.push_back(library);
  }
  for (auto* library : doomed) delete library;
  state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system) {
  join(this);
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource) {
  join(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& c = chain();
  std::lock_guard lock(c.mutex);
  std::erase(c.libraries, this);
}

namespace vlt::mfc {

std::vector<HINSTANCE> resourceSearchOrder() {
  std::vector<HINSTANCE> order{AfxGetResourceHandle(), mainProgram()};
  {
    auto& c = chain();
    std::lock_guard lock(c.mutex);
    for (auto* library : c.libraries) order.push_back(library->m_hResource);
  }
  std::vector<HINSTANCE> unique;
  for (HINSTANCE h : order) {
    if (h == nullptr) h = mainProgram();
    if (std::find(unique.begin(), unique.end(), h) == unique.end()) unique.push_back(h);
  }
  return unique;
}

const wchar_t* findResourceString(UINT id) {
  for (HINSTANCE module : resourceSearchOrder())
    if (const wchar_t* text = vlt::host::moduleString(module, id)) return text;
  return nullptr;
}

int resourceChainLength() {
  auto& c = chain();
  std::lock_guard lock(c.mutex);
  return static_cast<int>(c.libraries.size());
}

}  // namespace vlt::mfc
