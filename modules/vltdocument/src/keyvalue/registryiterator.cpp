#include "vltdocument/registryiterator.h"

#include "core/textcodec.h"
#include "win/winbase.h"

#include <iostream>
#include <utility>

namespace vlt::registry {
namespace {

Kind kindOf(DWORD type) {
  switch (type) {
    case REG_BINARY: return kBinary;
    case REG_DWORD: return kDword;
    case REG_SZ: return kString;
    case REG_EXPAND_SZ: return kExpandString;
    default: return kOther;
  }
}

}  // namespace

std::wstring systemMessage(LONG code) {
  wchar_t buffer[1024] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(code), 0, buffer, 1024, nullptr);
  std::wstring text(buffer, length);
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  return text.empty() ? L"error " + std::to_wstring(code) : text;
}

iterator::iterator(HKEY root, std::wstring path) : root_(root), path_(std::move(path)) {
  if (RegOpenKeyExW(root_, path_.c_str(), 0, KEY_READ, &key_) != ERROR_SUCCESS) {
    key_ = nullptr;
    return;
  }
  end_ = false;
  next();
}

iterator::~iterator() { finish(); }

iterator::iterator(iterator&& other) noexcept { *this = std::move(other); }

iterator& iterator::operator=(iterator&& other) noexcept {
  if (this == &other) return *this;
  finish();
  end_ = std::exchange(other.end_, true);
  root_ = other.root_;
  path_ = std::move(other.path_);
  key_ = std::exchange(other.key_, nullptr);
  phase_ = other.phase_;
  index_ = other.index_;
  name_ = std::move(other.name_);
  kind_ = std::exchange(other.kind_, kOther);
  dataSize_ = std::exchange(other.dataSize_, 0);
  return *this;
}

void iterator::next() {
  name_.clear();
  if (key_ == nullptr) {
    finish();
    return;
  }
  if (phase_ == Phase::kValues) {
    std::wstring buffer(16384, L'\0');
    DWORD length = 16384;
    DWORD type = 0;
    DWORD size = 0;
    const LONG rc = RegEnumValueW(key_, index_, buffer.data(), &length, nullptr, &type, nullptr, &size);
    if (rc == ERROR_SUCCESS) {
      ++index_;
      name_.assign(buffer.data(), length);
      kind_ = kindOf(type);
      dataSize_ = size;
      return;
    }
    if (rc != ERROR_NO_MORE_ITEMS) {
      std::cerr << "registry::iterator::next(): " << vlt::host::wideToUtf8(systemMessage(rc)) << '\n';
      finish();
      return;
    }
    phase_ = Phase::kKeys;
    index_ = 0;
  }
  wchar_t buffer[256] = {};
  const LONG rc = RegEnumKeyW(key_, index_, buffer, 256);
  if (rc == ERROR_SUCCESS) {
    ++index_;
    name_ = buffer;
    kind_ = kKey;
    dataSize_ = 0;
    return;
  }
  if (rc != ERROR_NO_MORE_ITEMS)
    std::cerr << "registry::iterator::next(): " << vlt::host::wideToUtf8(systemMessage(rc)) << '\n';
  finish();
}

void iterator::finish() {
  if (key_ != nullptr) RegCloseKey(key_);
  key_ = nullptr;
  end_ = true;
  name_.clear();
  kind_ = kOther;
  dataSize_ = 0;
}

}  // namespace vlt::registry
