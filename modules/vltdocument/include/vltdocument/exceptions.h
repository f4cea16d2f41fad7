#pragma once
// The exceptions of the document layer. Thrown by value, caught by reference;
// what() gives the message.
#include <exception>
#include <string>
#include <typeinfo>

namespace vlt {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// "type mismatch. Expected=<expected> Got=<got>"; a missing type is
// "<null>". The context names the thrower and is not part of the message.
class TypeMismatchException : public Exception {
 public:
  TypeMismatchException(const std::type_info* expected, const std::type_info* got, const std::string& context);
};

// "<context> Key not found: <key>".
class NotFoundException : public Exception {
 public:
  NotFoundException(unsigned int key, const std::string& context);
  NotFoundException(const std::string& key, const std::string& context);
  const std::string& keyText() const { return key_; }

 private:
  std::string key_;
};

// "<context> Key already exists: <key>".
class AlreadyExistsException : public Exception {
 public:
  AlreadyExistsException(unsigned int key, const std::string& context);
  AlreadyExistsException(const std::string& key, const std::string& context);
  const std::string& keyText() const { return key_; }

 private:
  std::string key_;
};

// A failed read or write of a store; wide messages are kept as UTF-8.
class IOErrorException : public Exception {
 public:
  explicit IOErrorException(const std::string& message) : Exception(message) {}
  explicit IOErrorException(const std::wstring& message);
};

// Ends an operation without a report: the element framework swallows it.
// Deliberately no std::exception.
class ExceptionButNoOutput {};

// The decimal text of a key, grouped as the global locale groups numbers.
std::string keyText(unsigned int key);
inline const std::string& keyText(const std::string& key) { return key; }

}  // namespace vlt
