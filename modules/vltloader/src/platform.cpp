/*
 * Wraps the Win32 calls that find a loaded module, read registry values and read environment
 * variables, and converts between paths and wide text. Reads of unknown length start with a fixed
 * buffer and repeat with a larger one when the call reports that it was too small. Failures come
 * back as empty text or as an empty registry value, not as error codes, so a caller can't tell an
 * unset variable from an empty one. Paths are built from UTF-8, so wide text should enter and
 * leave them through toPath and toText.
 */
#include "vltloader/platform.h"

#include "core/textcodec.h"
#include "win/libloaderapi.h"
#include "win/modulefile.h"
#include "win/processenv.h"
#include "win/winerror.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <system_error>
#include <vector>

namespace vlt::loader {
namespace {

// Closes an opened registry key however the read ends.
class OpenKey {
 public:
  // A failed open leaves the handle null, which get() passes on as the sign of failure and which
  // keeps the destructor from closing it.
  OpenKey(HKEY hive, const std::wstring& path, REGSAM access) {
    if (RegOpenKeyExW(hive, path.c_str(), 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
  }
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  // A copy would close the same handle twice.
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// `size` counts bytes and must not exceed data.size(). A remainder smaller than one wide character
// is dropped.
std::wstring bytesAsText(const std::vector<BYTE>& data, DWORD size) {
  std::wstring text(size / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data.data(), text.size() * sizeof(wchar_t));
  return text;
}

}  // namespace

std::wstring findLoaderPath(const std::wstring& name) {
  HMODULE module = GetModuleHandleW(name.c_str());
  if (module == nullptr) return {};
  std::vector<wchar_t> buffer(260);
  DWORD length = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
  // A result equal to the buffer size means the path was cut, so the buffer doubles, 260 to 520
  // and on, until the path fits.
  while (length != 0 && length == buffer.size()) {
    buffer.resize(static_cast<std::size_t>(length) * 2);
    length = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
  }
  if (length == 0) return {};
  const std::wstring path(buffer.data(), length);
  std::wstring file = toText(toPath(path).filename());
  std::transform(file.begin(), file.end(), file.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
  return file.find(L"vlt") == std::wstring::npos ? std::wstring() : path;
}

RegistryValue readRegistryValue(HKEY hive, const std::wstring& keyPath, const std::wstring& valueName,
                                REGSAM extraAccess) {
  const OpenKey key(hive, keyPath, KEY_READ | extraAccess);
  if (key.get() == nullptr) return {};
  DWORD type = 0;
  DWORD size = 100;
  std::vector<BYTE> data(size);
  LSTATUS status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, data.data(), &size);
  // The failed call has put the needed byte count into `size`. The loop covers a value that grows
  // between two calls.
  while (status == ERROR_MORE_DATA) {
    data.resize(size);
    status = RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, data.data(), &size);
  }
  if (status != ERROR_SUCCESS) return {};
  size = std::min<DWORD>(size, static_cast<DWORD>(data.size()));
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    // Stored text may include its terminators in the byte count; they are cut here, but kept for
    // raw values.
    std::wstring text = bytesAsText(data, size);
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }
  if (type == REG_DWORD && size >= sizeof(std::uint32_t)) {
    std::uint32_t number = 0;
    std::memcpy(&number, data.data(), sizeof(number));
    return number;
  }
  return bytesAsText(data, size);
}

// The fallback also replaces a number, but not stored text that is empty.
std::wstring readRegistryText(HKEY hive, const std::wstring& keyPath, const std::wstring& valueName,
                              const std::wstring& fallback, REGSAM extraAccess) {
  const RegistryValue value = readRegistryValue(hive, keyPath, valueName, extraAccess);
  if (const auto* text = std::get_if<std::wstring>(&value)) return *text;
  return fallback;
}

std::wstring readEnvironmentVariable(const std::wstring& name) {
  std::vector<wchar_t> buffer(260);
  DWORD count = GetEnvironmentVariableW(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
  // A count beyond the buffer is the size needed, terminator included; on success the terminator
  // is left out.
  if (count > buffer.size()) {
    buffer.resize(count);
    count = GetEnvironmentVariableW(name.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
  }
  if (count == 0 || count > buffer.size()) return {};
  return std::wstring(buffer.data(), count);
}

std::filesystem::path toPath(const std::wstring& text) { return std::filesystem::path(vlt::host::wideToUtf8(text)); }

std::wstring toText(const std::filesystem::path& path) { return vlt::host::utf8ToWide(path.string()); }

bool pathExists(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(path, ec) && !ec;
}

bool moduleFileExists(const std::filesystem::path& path) { return vlt::host::moduleFileIn(path).has_value(); }

}  // namespace vlt::loader
