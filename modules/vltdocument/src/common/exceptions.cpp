#include "vltdocument/exceptions.h"

#include "core/textcodec.h"
#include "vltdocument/typeinfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <locale>
#include <memory>
#include <sstream>

namespace vlt {

std::string typeName(const std::type_info* info) {
  if (info == nullptr) return "<null>";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info->name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(info->name());
}

std::string TypeInfo::name() const { return typeName(info_); }

std::string keyText(unsigned int key) {
  std::ostringstream text;
  text.imbue(std::locale());
  text << key;
  return text.str();
}

TypeMismatchException::TypeMismatchException(const std::type_info* expected, const std::type_info* got,
                                             const std::string&)
    : Exception("type mismatch. Expected=" + typeName(expected) + " Got=" + typeName(got)) {}

NotFoundException::NotFoundException(unsigned int key, const std::string& context)
    : NotFoundException(vlt::keyText(key), context) {}

NotFoundException::NotFoundException(const std::string& key, const std::string& context)
    : Exception(context + " Key not found: " + key), key_(key) {}

AlreadyExistsException::AlreadyExistsException(unsigned int key, const std::string& context)
    : AlreadyExistsException(vlt::keyText(key), context) {}

AlreadyExistsException::AlreadyExistsException(const std::string& key, const std::string& context)
    : Exception(context + " Key already exists: " + key), key_(key) {}

IOErrorException::IOErrorException(const std::wstring& message) : Exception(vlt::host::wideToUtf8(message)) {}

}  // namespace vlt
