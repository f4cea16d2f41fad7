#include "vltdocument/keyvalue.h"

#include "core/textcodec.h"
#include "mfc/afx.h"
#include "vltbase/ostream.h"
#include "vltbase/registry.h"
#include "vltdocument/log.h"

#include <iostream>

namespace vlt {
namespace {

using vlt::host::utf8ToWide;
using vlt::host::wideToUtf8;

}  // namespace

KeyValueTreeReaderWriter& KeyValueTreeReaderWriter::nodeBegin(const std::string& name) {
  nodes_.push_back(name);
  path_.reset();
  return *this;
}

KeyValueTreeReaderWriter& KeyValueTreeReaderWriter::nodeEnd() {
  if (!nodes_.empty()) nodes_.pop_back();
  path_.reset();
  return *this;
}

const std::string& KeyValueTreeReaderWriter::path() {
  if (!path_) {
    std::string text = root_;
    for (const std::string& node : nodes_) text += "\\" + node;
    path_ = std::move(text);
  }
  return *path_;
}

KeyValueTreeReaderWriter& KeyValueTreeReaderWriter::keyvalue(const std::string& key, const std::string& value) {
  const std::string& current = path();
  vlt::log("KeyValueTreeReaderWriter", LogLevel::DEBUG, current + "\\" + key);
  const std::wstring wideValue = utf8ToWide(value);
  HKEY handle = nullptr;
  LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, utf8ToWide(current).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &handle, nullptr);
  if (rc == ERROR_SUCCESS) {
    rc = RegSetValueExW(handle, utf8ToWide(key).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wideValue.c_str()),
                        static_cast<DWORD>((wideValue.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(handle);
  }
  if (rc != ERROR_SUCCESS) {
    std::cerr << "registry::set(): " << wideToUtf8(registry::systemMessage(rc)) << '\n';
    ++writeFailures_;
    lastWriteError_ = rc;
  }
  return *this;
}

std::optional<std::string> KeyValueTreeReaderWriter::get_keyvalue(const std::string& key) {
  CString text;
  if (vlt_readKey(text, utf8ToWide(key).c_str(), utf8ToWide(path()).c_str(), HKEY_CURRENT_USER) != 0)
    return std::nullopt;
  return wideToUtf8(static_cast<const wchar_t*>(text));
}

std::string KeyValueTreeReaderWriter::get_keyvalue(const std::string& key, const std::string& fallback) {
  return get_keyvalue(key).value_or(fallback);
}

void KeyValueTreeReaderWriter::reportConversion(const std::exception& e) {
  vltBeep << "Caught Exception: " << e.what() << ::endl;
}

registry::iterator KeyValueTreeReaderWriter::get_keyvalue_iterator() {
  return registry::iterator(HKEY_CURRENT_USER, utf8ToWide(path()));
}

void KeyValueTreeReaderWriter::read(KeyValueStorage& storage) {
  LogStream line("KeyValueTreeReaderWriter::tryRead", LogLevel::DEBUG);
  line << path();
  for (registry::iterator it = get_keyvalue_iterator(); !it.end(); it.next()) {
    const std::string name = wideToUtf8(it.name());
    boost::any value;
    if (!KeyValueSerialization::instance().tryRead(*this, name, value)) line << "-> failed to read";
    storage.set(name, value);
  }
}

}  // namespace vlt
