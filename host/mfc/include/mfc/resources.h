#pragma once
// Resource handles and extension modules. The framework keeps one current
// resource handle (initially the main program) and a chain of the extension
// modules that joined it (CDynLinkLibrary). Strings are looked up in the
// current resource handle first, then in the main program, then along the
// chain in the order the modules joined; within a module the language rule
// of core/stringtable.h applies.
#include "core/wintypes.h"

#include <vector>

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
HINSTANCE AfxGetInstanceHandle();

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
};

// Fills `state` for the module; TRUE (also when it was initialised before).
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);

// Takes the module's libraries (all libraries with `all`) off the chain and
// deletes them; the state becomes uninitialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// A module's place in the resource chain, from construction to destruction.
// Created with new and left to AfxTermExtensionModule, as on the platform.
class CDynLinkLibrary {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
  CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule = nullptr;
  HMODULE m_hResource = nullptr;
  BOOL m_bSystem = FALSE;
};

// Module state switching is not needed by the headless framework.
#define AFX_MANAGE_STATE(state)
#define AfxGetStaticModuleState() nullptr

namespace vlt::mfc {

// The text of string `id` by the search order above; null when no module
// has it.
const wchar_t* findResourceString(UINT id);

// The modules searched for a resource, in order, each once.
std::vector<HINSTANCE> resourceSearchOrder();

// The number of libraries in the chain.
int resourceChainLength();

// Switches the resource handle for a scope and restores it.
class ResourceOverride {
 public:
  explicit ResourceOverride(HINSTANCE resource) : previous_(AfxGetResourceHandle()) {
    AfxSetResourceHandle(resource);
  }
  ~ResourceOverride() { AfxSetResourceHandle(previous_); }
  ResourceOverride(const ResourceOverride&) = delete;
  ResourceOverride& operator=(const ResourceOverride&) = delete;

 private:
  HINSTANCE previous_;
};

}  // namespace vlt::mfc
