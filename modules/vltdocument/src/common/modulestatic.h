#pragma once
// The storage of one of the module's process-wide objects. The module's
// static registrations make the objects in their one order when the module
// is loaded and destroy them in the reverse order (entry/statics.h); the
// storage itself needs no initialisation at run time, so it is there before
// any code of the module runs. An object asked for before it was made, or
// after it was destroyed, is made on the spot.
#include <optional>

namespace vlt::doc {

template <class T>
class ModuleStatic {
 public:
  constexpr ModuleStatic() = default;
  ModuleStatic(const ModuleStatic&) = delete;
  ModuleStatic& operator=(const ModuleStatic&) = delete;

  T& get() {
    if (!value_) value_.emplace();
    return *value_;
  }
  void make() { get(); }
  void destroy() { value_.reset(); }
  bool made() const { return value_.has_value(); }

 private:
  std::optional<T> value_;
};

}  // namespace vlt::doc
