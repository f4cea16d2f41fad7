#include "regtree.h"

#include <algorithm>

namespace vlt::host::detail {

wchar_t foldChar(wchar_t c) {
  if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
  if (c < 0xC0) return c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<wchar_t>(c + 32);
  if (c >= 0x100 && c <= 0x137 && (c % 2) == 0) return static_cast<wchar_t>(c + 1);
  if (c >= 0x139 && c <= 0x148 && (c % 2) == 1) return static_cast<wchar_t>(c + 1);
  if (c >= 0x14A && c <= 0x177 && (c % 2) == 0) return static_cast<wchar_t>(c + 1);
  if (c == 0x178) return 0xFF;
  if (c >= 0x179 && c <= 0x17E && (c % 2) == 1) return static_cast<wchar_t>(c + 1);
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<wchar_t>(c + 32);
  if (c >= 0x410 && c <= 0x42F) return static_cast<wchar_t>(c + 32);
  if (c >= 0x400 && c <= 0x40F) return static_cast<wchar_t>(c + 80);
  return c;
}

std::wstring foldName(std::wstring_view name) {
  std::wstring out(name);
  for (auto& c : out) c = foldChar(c);
  return out;
}

bool sameName(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (foldChar(a[i]) != foldChar(b[i])) return false;
  return true;
}

namespace {

// Orders by folded name, as the keys are kept and enumerated.
bool foldedLess(std::wstring_view a, std::wstring_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const wchar_t x = foldChar(a[i]);
    const wchar_t y = foldChar(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

template <class Keys>
auto lowerBound(Keys& keys, std::wstring_view n) {
  return std::lower_bound(keys.begin(), keys.end(), n,
                          [](const RegKey& k, std::wstring_view v) { return foldedLess(k.name, v); });
}

}  // namespace

RegKey* RegKey::findSubkey(std::wstring_view n) {
  auto it = lowerBound(subkeys, n);
  return it != subkeys.end() && sameName(it->name, n) ? &*it : nullptr;
}

const RegKey* RegKey::findSubkey(std::wstring_view n) const {
  auto it = lowerBound(subkeys, n);
  return it != subkeys.end() && sameName(it->name, n) ? &*it : nullptr;
}

RegKey& RegKey::addSubkey(std::wstring_view n, bool vol) {
  auto it = lowerBound(subkeys, n);
  if (it != subkeys.end() && sameName(it->name, n)) return *it;
  RegKey key;
  key.name = std::wstring(n);
  key.isVolatile = vol;
  return *subkeys.insert(it, std::move(key));
}

bool RegKey::removeSubkey(std::wstring_view n) {
  auto it = lowerBound(subkeys, n);
  if (it == subkeys.end() || !sameName(it->name, n)) return false;
  subkeys.erase(it);
  return true;
}

RegistryValue* RegKey::findValue(std::wstring_view n) {
  for (auto& v : values)
    if (sameName(v.name, n)) return &v;
  return nullptr;
}

std::vector<std::wstring_view> splitKeyPath(std::wstring_view path) {
  std::vector<std::wstring_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(L'\\', start);
    if (end == std::wstring_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

const wchar_t* hiveName(RegistryHive h) {
  switch (h) {
    case RegistryHive::ClassesRoot: return L"HKEY_CLASSES_ROOT";
    case RegistryHive::CurrentUser: return L"HKEY_CURRENT_USER";
    case RegistryHive::LocalMachine: return L"HKEY_LOCAL_MACHINE";
    case RegistryHive::Users: return L"HKEY_USERS";
    case RegistryHive::CurrentConfig: return L"HKEY_CURRENT_CONFIG";
  }
  return L"";
}

}  // namespace vlt::host::detail
