#pragma once
// Base of classes whose objects are neither copy-constructible nor
// assignable.

namespace vlt {

class noncopyable {
 protected:
  noncopyable() = default;
  ~noncopyable() = default;

 public:
  noncopyable(const noncopyable&) = delete;
  noncopyable& operator=(const noncopyable&) = delete;
};

}  // namespace vlt
