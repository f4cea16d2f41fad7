#pragma once
// The in-memory registry tree: keys with case-preserving names that compare
// without case, values in the order they were first set.
#include "core/wintypes.h"
#include "win/registry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vlt::host::detail {

// Name comparison without case (ASCII, Latin-1, Latin Extended-A, Greek and
// Cyrillic letters fold to lower case).
wchar_t foldChar(wchar_t c);
std::wstring foldName(std::wstring_view name);
bool sameName(std::wstring_view a, std::wstring_view b);

struct RegKey {
  std::wstring name;
  bool isVolatile = false;
  std::vector<RegKey> subkeys;  // sorted by folded name
  std::vector<RegistryValue> values;

  RegKey* findSubkey(std::wstring_view n);
  const RegKey* findSubkey(std::wstring_view n) const;
  RegKey& addSubkey(std::wstring_view n, bool isVolatile);
  bool removeSubkey(std::wstring_view n);
  RegistryValue* findValue(std::wstring_view n);
};

struct RegistryTree {
  std::array<RegKey, kRegistryHiveCount> hives;

  RegKey& root(RegistryHive h) { return hives[static_cast<int>(h)]; }
};

// The parts of a key path ('\' separated, empty parts skipped).
std::vector<std::wstring_view> splitKeyPath(std::wstring_view path);

// Longest key and value names Windows allows.
inline constexpr std::size_t kMaxKeyNameLength = 255;
inline constexpr std::size_t kMaxValueNameLength = 16383;

const wchar_t* hiveName(RegistryHive h);

}  // namespace vlt::host::detail
