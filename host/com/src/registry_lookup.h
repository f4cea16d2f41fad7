#pragma once
// What the runtime reads of the class registrations under HKEY_CLASSES_ROOT.
#include <optional>
#include <string>

namespace vlt::com::detail {

// The default string value of HKEY_CLASSES_ROOT\<subkey>; nullopt when the
// key or the value is missing or not a string.
std::optional<std::wstring> classesRootDefault(const std::wstring& subkey);

}  // namespace vlt::com::detail
