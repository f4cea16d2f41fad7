#pragma once
// vlt::TypeInfo: a copyable handle of a run-time type descriptor, usable as a
// map key (the writers of the key/value serialization are kept by it).
#include <string>
#include <typeinfo>

namespace vlt {

class TypeInfo {
 public:
  TypeInfo() = default;
  TypeInfo(const std::type_info& info) : info_(&info) {}  // NOLINT: a type stands for its descriptor
  explicit TypeInfo(const std::type_info* info) : info_(info) {}

  const std::type_info* get() const { return info_; }
  bool empty() const { return info_ == nullptr; }
  // The type's readable name; "<null>" without a type.
  std::string name() const;

  // Both set: the descriptors' own collation order; otherwise by pointer.
  friend bool operator<(const TypeInfo& a, const TypeInfo& b) {
    if (a.info_ != nullptr && b.info_ != nullptr) return a.info_->before(*b.info_);
    return a.info_ < b.info_;
  }
  friend bool operator==(const TypeInfo& a, const TypeInfo& b) {
    if (a.info_ != nullptr && b.info_ != nullptr) return *a.info_ == *b.info_;
    return a.info_ == b.info_;
  }

 private:
  const std::type_info* info_ = nullptr;
};

// The readable name of a type ("unsigned int", "std::string"...); "<null>"
// for a null descriptor.
std::string typeName(const std::type_info* info);

}  // namespace vlt
