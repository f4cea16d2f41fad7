#pragma once
// What the loader asks of the platform: the loaded module's file, registry
// values, environment variables, and paths as wide texts.
#include "core/wintypes.h"
#include "win/winreg.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace vlt::loader {

// A registry value: none, a text, or a 32-bit number.
using RegistryValue = std::variant<std::monostate, std::wstring, std::uint32_t>;

// The full path of the loaded module of that file name; empty when none is
// loaded, its path cannot be had, or its file name lacks the prefix "vlt".
std::wstring findLoaderPath(const std::wstring& name);

// The value `valueName` of `hive`\`keyPath`, the key opened for reading with
// `extraAccess` added (KEY_WOW64_32KEY in every use). Texts lose their
// trailing NULs; other types than texts and 32-bit numbers come back as the
// raw bytes read as text.
RegistryValue readRegistryValue(HKEY hive, const std::wstring& keyPath, const std::wstring& valueName,
                                REGSAM extraAccess);
// The value's text, or `fallback` when it is missing or no text.
std::wstring readRegistryText(HKEY hive, const std::wstring& keyPath, const std::wstring& valueName,
                              const std::wstring& fallback, REGSAM extraAccess);

// The environment variable's value, empty when unset.
std::wstring readEnvironmentVariable(const std::wstring& name);

// Paths and wide texts (UTF-8, the file functions' code page here).
std::filesystem::path toPath(const std::wstring& text);
std::wstring toText(const std::filesystem::path& path);
// Whether something exists at `path`; a failing query counts as not there.
bool pathExists(const std::filesystem::path& path);
// Whether "D/X.<ext>" names an existing file under the host's file-name rule.
bool moduleFileExists(const std::filesystem::path& path);

}  // namespace vlt::loader
