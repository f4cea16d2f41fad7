#pragma once
// Primitives drawn straight into room that is drawn into again: a display
// drawing for a taker (Display::drawInto) draws each drawable into the
// batch the taker gives, and the taker takes the batch whole once it is
// full, giving one it is done with in its place.
#include "display/scene.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace vlt::display {

// Primitives in a row: the first size() drawn, those after them let go,
// the room they took (points, pattern, parts) kept for the next primitives
// drawn into them.
class PrimitiveBatch {
 public:
  // A primitive let go keeps the room of at most this many points.
  static constexpr std::size_t kPointsKept = 256;

  PrimitiveBatch() = default;
  PrimitiveBatch(PrimitiveBatch&& other) noexcept
      : room_(std::move(other.room_)), used_(std::exchange(other.used_, 0)) {}
  PrimitiveBatch& operator=(PrimitiveBatch&& other) noexcept {
    room_ = std::move(other.room_);
    used_ = std::exchange(other.used_, 0);
    other.room_.clear();
    return *this;
  }
  PrimitiveBatch(const PrimitiveBatch&) = delete;
  PrimitiveBatch& operator=(const PrimitiveBatch&) = delete;
  ~PrimitiveBatch() = default;

  // The next primitive, made as new in the room of one let go (a new one
  // past them).
  Primitive& next() { return nextInRoom<false>(); }
  // The same, but its kind, traits and entity left as a primitive let go
  // had them, for a caller that sets each of them in full.
  Primitive& nextToOverwrite() { return nextInRoom<true>(); }

  std::size_t size() const { return used_; }
  bool empty() const { return used_ == 0; }
  Primitive& operator[](std::size_t i) { return room_[i]; }
  const Primitive& operator[](std::size_t i) const { return room_[i]; }
  Primitive* begin() { return room_.data(); }
  Primitive* end() { return room_.data() + used_; }
  const Primitive* begin() const { return room_.data(); }
  const Primitive* end() const { return room_.data() + used_; }

  // Lets every primitive go, the room of the first `kept` of them kept.
  void letGo(std::size_t kept) {
    used_ = 0;
    if (room_.size() > kept) room_.erase(room_.begin() + static_cast<std::ptrdiff_t>(kept), room_.end());
  }

 private:
  template <bool kOverwritten>
  Primitive& nextInRoom() {
    if (used_ == room_.size()) {
      ++used_;
      return room_.emplace_back();
    }
    Primitive& p = nextLetGo();
    if (p.points.capacity() > kPointsKept) p = Primitive();
    else if constexpr (kOverwritten) p.reuseToOverwrite();
    else p.reuse();
    return p;
  }

  Primitive& nextLetGo() noexcept {
    prefetchAhead();
    return room_[used_++];
  }

  // The primitives drawn into next were last looked at elsewhere (on a
  // picture's thread): those a few places ahead are asked for before they
  // are reached, so that drawing into them does not wait on them.
  static constexpr std::size_t kAhead = 16;
  void prefetchAhead() const noexcept {
    if (used_ + kAhead < room_.size()) {
      const char* at = reinterpret_cast<const char*>(&room_[used_ + kAhead]);
      for (std::size_t offset = 0; offset < sizeof(Primitive); offset += 64) __builtin_prefetch(at + offset, 1);
    }
    if (used_ + kAhead / 2 < room_.size()) room_[used_ + kAhead / 2].prefetchRoom();
  }

  std::vector<Primitive> room_;
  std::size_t used_ = 0;
};

// Where a display draws the primitives it hands over as they are drawn.
class PrimitiveTaker {
 public:
  // The batch the next drawable is drawn into, after what it holds; the
  // same one until drawn() is called.
  virtual PrimitiveBatch& batch() = 0;
  // A drawable's primitives were drawn into batch() (told after each
  // drawable that drew any).
  virtual void drawn() = 0;

 protected:
  PrimitiveTaker() = default;
  ~PrimitiveTaker() = default;
  PrimitiveTaker(const PrimitiveTaker&) = default;
  PrimitiveTaker& operator=(const PrimitiveTaker&) = default;
};

}  // namespace vlt::display
