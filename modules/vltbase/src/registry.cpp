// Registry helpers. Reads are bounded by the buffer the caller hands in and
// texts always come back terminated.
#include "vltbase/registry.h"

#include "core/wcrt.h"
#include "win/processenv.h"
#include "win/winerror.h"
#include "win/winreg.h"

#include <cstring>
#include <vector>

namespace {

// Closes a key when the scope ends.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_ != nullptr) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  LONG open(HKEY hive, const wchar_t* path, REGSAM access) {
    return RegOpenKeyExW(hive, path, 0, access, &key_);
  }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

bool isText(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ; }

// The expansion of `text`, asking the system for the size it needs until it
// fits.
std::vector<wchar_t> expand(const wchar_t* text) {
  std::vector<wchar_t> out(std::wcslen(text) + 1302);
  for (int attempt = 0; attempt < 8; ++attempt) {
    const DWORD needed = ExpandEnvironmentStringsW(text, out.data(), static_cast<DWORD>(out.size()));
    if (needed == 0) return {};
    if (needed <= out.size()) {
      out.resize(needed);
      return out;
    }
    out.assign(needed, L'\0');
  }
  return {};
}

// A value of the key read whole into memory (with a wide terminator after it).
struct RawValue {
  DWORD type = 0;
  std::vector<BYTE> bytes;  // the stored bytes, then two zero bytes
  DWORD storedSize = 0;
};

LONG readWhole(HKEY key, const wchar_t* valueName, RawValue& value) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    DWORD size = 0;
    LONG status = RegQueryValueExW(key, valueName, nullptr, &value.type, nullptr, &size);
    if (status != ERROR_SUCCESS) return status;
    value.bytes.assign(static_cast<std::size_t>(size) + sizeof(wchar_t), 0);
    DWORD got = size;
    status = RegQueryValueExW(key, valueName, nullptr, &value.type, value.bytes.data(), &got);
    if (status == ERROR_MORE_DATA) continue;  // the value grew meanwhile
    if (status != ERROR_SUCCESS) return status;
    value.storedSize = got;
    value.bytes.resize(static_cast<std::size_t>(got) + sizeof(wchar_t));
    value.bytes[got] = 0;
    value.bytes[got + 1] = 0;
    return ERROR_SUCCESS;
  }
  return ERROR_MORE_DATA;
}

}  // namespace

LONG vlt_readKey(HKEY hive, const wchar_t* keyPath, const wchar_t* valueName, DWORD* type,
                 BYTE** data, DWORD* size) {
  if (data == nullptr || size == nullptr) return ERROR_INVALID_PARAMETER;
  OpenKey key;
  if (LONG status = key.open(hive, keyPath, KEY_READ); status != ERROR_SUCCESS) return status;
  RawValue value;
  if (LONG status = readWhole(key.get(), valueName, value); status != ERROR_SUCCESS) return status;
  if (type != nullptr) *type = value.type;

  // What the caller gets: the stored bytes, or the expanded text.
  const BYTE* result = value.bytes.data();
  std::size_t resultSize = value.storedSize;
  std::vector<wchar_t> expanded;
  if (value.type == REG_EXPAND_SZ && value.storedSize != 0) {
    expanded = expand(reinterpret_cast<const wchar_t*>(value.bytes.data()));
    if (!expanded.empty()) {
      result = reinterpret_cast<const BYTE*>(expanded.data());
      resultSize = expanded.size() * sizeof(wchar_t);
    }
  }
  // A text without its own terminator gets one.
  std::size_t needed = resultSize;
  const bool text = isText(value.type);
  if (text && (resultSize < sizeof(wchar_t) ||
               reinterpret_cast<const wchar_t*>(result)[resultSize / sizeof(wchar_t) - 1] != L'\0')) {
    needed = (resultSize / sizeof(wchar_t) + 1) * sizeof(wchar_t);
  }

  if (*data == nullptr) {
    if (needed == 0) {
      *size = 0;
      return ERROR_SUCCESS;
    }
    BYTE* buffer = new BYTE[needed + sizeof(wchar_t)]();
    std::memcpy(buffer, result, resultSize);
    *data = buffer;
    *size = static_cast<DWORD>(needed);
    return ERROR_SUCCESS;
  }
  // The caller's buffer: never larger than it said, never freed here.
  if (needed > *size) {
    *size = static_cast<DWORD>(needed);
    return ERROR_MORE_DATA;
  }
  std::memset(*data, 0, needed);
  std::memcpy(*data, result, resultSize);
  *size = static_cast<DWORD>(needed);
  return ERROR_SUCCESS;
}

LONG vlt_writeKey(HKEY hive, const wchar_t* keyPath, const wchar_t* valueName, DWORD type,
                  const BYTE* data, DWORD size) {
  OpenKey key;
  if (key.open(hive, keyPath, KEY_ALL_ACCESS) != ERROR_SUCCESS) {
    HKEY created = nullptr;
    LONG status = RegCreateKeyExW(hive, keyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &created, nullptr);
    if (status != ERROR_SUCCESS) return status;
    if ((status = RegCloseKey(created)) != ERROR_SUCCESS) return status;
    if ((status = key.open(hive, keyPath, KEY_ALL_ACCESS)) != ERROR_SUCCESS) return status;
  }
  return RegSetValueExW(key.get(), valueName, 0, type, data, size);
}

namespace {

// The whole value through the raw reader, in a buffer of its own.
struct OwnedRead {
  DWORD type = 0;
  BYTE* data = nullptr;
  DWORD size = 0;
  ~OwnedRead() { delete[] data; }
  LONG read(const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
    return vlt_readKey(hive, keyPath, valueName, &type, &data, &size);
  }
  const wchar_t* text() const {
    return data != nullptr ? reinterpret_cast<const wchar_t*>(data) : L"";
  }
};

}  // namespace

int vlt_readKey(int& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
  OwnedRead read;
  if (LONG status = read.read(valueName, keyPath, hive); status != ERROR_SUCCESS) return status;
  if (read.type == REG_DWORD && read.size >= sizeof(DWORD)) {
    DWORD stored = 0;
    std::memcpy(&stored, read.data, sizeof stored);
    value = static_cast<int>(stored);
  }
  return 0;
}

int vlt_writeKey(int value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
  const DWORD stored = static_cast<DWORD>(value);
  return vlt_writeKey(hive, keyPath, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&stored),
                      sizeof stored);
}

int vlt_readKey(double& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
  OwnedRead read;
  if (LONG status = read.read(valueName, keyPath, hive); status != ERROR_SUCCESS) return status;
  if (isText(read.type)) value = _wtof(read.text());
  return 0;
}

int vlt_writeKey(double value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
  CString text;
  text.Format(L"%f", value);
  return vlt_writeKey(hive, keyPath, valueName, REG_SZ,
                      reinterpret_cast<const BYTE*>(static_cast<const wchar_t*>(text)),
                      static_cast<DWORD>((text.GetLength() + 1) * sizeof(wchar_t)));
}

int vlt_readKey(CString& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
  OwnedRead read;
  if (LONG status = read.read(valueName, keyPath, hive); status != ERROR_SUCCESS) return status;
  if (isText(read.type)) value = read.text();
  return 0;
}

int vlt_writeKey(const CString& value, const wchar_t* valueName, const wchar_t* keyPath, HKEY hive) {
  if (value.GetLength() == 0) return 0;
  return vlt_writeKey(hive, keyPath, valueName, REG_SZ,
                      reinterpret_cast<const BYTE*>(static_cast<const wchar_t*>(value)),
                      static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t)));
}

LONG vlt_delKey(HKEY hive, const wchar_t* keyPath, const wchar_t* valueName) {
  OpenKey key;
  if (LONG status = key.open(hive, keyPath, KEY_WRITE); status != ERROR_SUCCESS) return status;
  return RegDeleteValueW(key.get(), valueName);
}

namespace {
constexpr DWORD kNameBuffer = 132;
}

int vlt_enumKey(CString& name, int index, const wchar_t* keyPath, HKEY hive) {
  OpenKey key;
  if (index < 0 || key.open(hive, keyPath, KEY_READ) != ERROR_SUCCESS) return 0;
  wchar_t buffer[kNameBuffer] = {};
  if (RegEnumKeyW(key.get(), static_cast<DWORD>(index), buffer, kNameBuffer) != ERROR_SUCCESS) return 0;
  name = buffer;
  return 1;
}

int vlt_enumValue(CString& name, int index, const wchar_t* keyPath, HKEY hive) {
  OpenKey key;
  if (index < 0 || key.open(hive, keyPath, KEY_READ) != ERROR_SUCCESS) return 0;
  wchar_t buffer[kNameBuffer] = {};
  DWORD length = kNameBuffer;
  if (RegEnumValueW(key.get(), static_cast<DWORD>(index), buffer, &length, nullptr, nullptr,
                    nullptr, nullptr) != ERROR_SUCCESS) {
    return 0;
  }
  name = buffer;
  return 1;
}
