#pragma once
// vlt::registry::iterator: the entries of one registry key, its values first
// (in the registry's order), then its subkeys. The key is held open for
// reading while the iteration runs.
#include "win/winreg.h"

#include <string>

namespace vlt::registry {

enum Kind : unsigned int {
  kBinary = 1,        // REG_BINARY
  kDword = 2,         // REG_DWORD
  kString = 4,        // REG_SZ
  kExpandString = 8,  // REG_EXPAND_SZ
  kKey = 16,          // a subkey
  kOther = 0x10000000u,  // a value of any other type; also with no current entry
};

class iterator {
 public:
  // An iterator at its end.
  iterator() = default;
  // The entries of `path` below `root`; at its end at once when the key
  // cannot be opened.
  iterator(HKEY root, std::wstring path);
  ~iterator();
  iterator(iterator&& other) noexcept;
  iterator& operator=(iterator&& other) noexcept;
  iterator(const iterator&) = delete;
  iterator& operator=(const iterator&) = delete;

  bool end() const { return end_; }
  // Steps to the next entry. Errors other than the end of the entries end
  // the iteration with "registry::iterator::next(): <message>" on stderr.
  void next();
  iterator& operator++() {
    next();
    return *this;
  }

  const std::wstring& name() const { return name_; }
  Kind kind() const { return kind_; }
  // The current value's data size in bytes, as the registry reports it.
  DWORD dataSize() const { return dataSize_; }
  HKEY root() const { return root_; }
  const std::wstring& path() const { return path_; }

 private:
  enum class Phase { kValues, kKeys };
  void finish();

  bool end_ = true;
  HKEY root_ = nullptr;
  std::wstring path_;
  HKEY key_ = nullptr;
  Phase phase_ = Phase::kValues;
  DWORD index_ = 0;
  std::wstring name_;
  Kind kind_ = kOther;
  DWORD dataSize_ = 0;
};

// The system's message text for a registry error code.
std::wstring systemMessage(LONG code);

}  // namespace vlt::registry
