#pragma once
// Walks over object references (children, parents, chains) meet damaged
// drawings in which an object is its own child, directly or through others.
// A WalkStep marks an object as being on a walk for as long as the step
// lives: a walk that comes back to an object it is already on, or goes
// deeper than any drawing nests, is not entered again, so that it ends.
// Steps live in scopes, so the steps on a thread form a stack: taking one
// allocates nothing once the stack has grown to the walk's depth.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vlt::kit {

// Deeper than this no drawing nests its references.
inline constexpr std::size_t kMaxWalkDepth = 10000;

class WalkStep {
 public:
  // `walk` names the walk (its function's __func__, say), so that walks of
  // different kinds through one object do not stop each other.
  WalkStep(const void* walk, const void* object) : key_(walk, object) {
    auto& on = steps();
    entered_ = on.size() < kMaxWalkDepth && std::find(on.begin(), on.end(), key_) == on.end();
    if (entered_) on.push_back(key_);
  }
  ~WalkStep() {
    if (!entered_) return;
    // The innermost step entered is this one (steps end in reverse order).
    auto& on = steps();
    if (!on.empty() && on.back() == key_) {
      on.pop_back();
    } else if (auto it = std::find(on.begin(), on.end(), key_); it != on.end()) {
      on.erase(it);
    }
  }
  WalkStep(const WalkStep&) = delete;
  WalkStep& operator=(const WalkStep&) = delete;

  // False when the object is on this walk already (a cycle) or the walk is
  // too deep: the caller goes no further.
  bool entered() const { return entered_; }

 private:
  using Key = std::pair<const void*, const void*>;
  static std::vector<Key>& steps() {
    thread_local std::vector<Key> on;
    return on;
  }
  Key key_;
  bool entered_ = false;
};

}  // namespace vlt::kit
