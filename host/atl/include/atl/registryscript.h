#pragma once
// Registry scripts of in-process servers: the text that registers a class
// (its ProgIDs and class key), kept as a resource of the module by id and
// applied to HKEY_CLASSES_ROOT with "%MODULE%" replaced by the module's
// path.
//
//   HKCR
//   {
//     Name.Class.1 = s 'Name Class' { CLSID = s '{...}' }
//     NoRemove CLSID
//     {
//       ForceRemove {...} = s 'Name Class'
//       {
//         InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Apartment' }
//         'Programmable'
//       }
//     }
//   }
//
// Keys are names or quoted texts, with an optional default value "= s
// 'text'"; "val name = s 'text'" sets a named value; NoRemove keys stay when
// the script is removed, the others go with everything below them;
// ForceRemove keys are removed before they are written again.
#include "core/wintypes.h"

#include <cstdint>
#include <map>
#include <string>

namespace vlt::atl {

// Keeps script `id` of the module that holds the registrar (a static
// object of the module) from library load to unload.
class RegistryScript {
 public:
  RegistryScript(UINT id, const wchar_t* text);
  ~RegistryScript();
  RegistryScript(const RegistryScript&) = delete;
  RegistryScript& operator=(const RegistryScript&) = delete;

 private:
  std::uint64_t m_token;
};

// Script `id` of `module`; null when it has none.
const wchar_t* registryScript(HMODULE module, UINT id);

// Applies (`registering`) or removes a script, with each "%NAME%" of
// `replacements` replaced; S_OK, E_INVALIDARG for a script that does not
// parse (nothing is applied), SELFREG_E_CLASS when a key cannot be written or removed.
HRESULT applyRegistryScript(const std::wstring& script, const std::map<std::wstring, std::wstring>& replacements,
                            bool registering);

}  // namespace vlt::atl
