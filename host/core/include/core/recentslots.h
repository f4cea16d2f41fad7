#pragma once
// A few results kept for reuse: looked through from the one last used, and,
// when none fits, the oldest slot handed out to be filled anew.
#include <array>
#include <cstddef>

namespace vlt::host {

template <class T, std::size_t N>
class RecentSlots {
 public:
  // The kept slot `fits` takes, looked for from the one last used; null when
  // none does.
  template <class Fits>
  T* find(Fits&& fits) {
    for (std::size_t i = 0; i < N; ++i) {
      const std::size_t at = (last_ + i) % N;
      if (fits(slots_[at])) {
        last_ = at;
        return &slots_[at];
      }
    }
    return nullptr;
  }
  // The slot to fill anew (the oldest), from now on the one last used.
  T& replace() {
    last_ = next_;
    next_ = (next_ + 1) % N;
    return slots_[last_];
  }

  // Every slot, kept or not (to mark them all stale).
  auto begin() { return slots_.begin(); }
  auto end() { return slots_.end(); }

 private:
  std::array<T, N> slots_{};
  std::size_t last_ = 0;  // the one last used
  std::size_t next_ = 0;  // the one to replace next
};

}  // namespace vlt::host
