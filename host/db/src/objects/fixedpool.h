#pragma once
// Storage for many small blocks of one size, taken from slabs and given
// back to a free list (never to the system): a drawing holds one such block
// for every object, and the general heap would add its own bookkeeping and
// rounding to each.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace vlt::db {

// A lock for a few instructions' work: taken by spinning, yielding the
// processor while another thread holds it (rarely: objects are made and
// deleted on one thread at a time, nearly always).
class ShortLock {
 public:
  void lock() noexcept {
    while (held_.test_and_set(std::memory_order_acquire)) {
      while (held_.test(std::memory_order_relaxed)) std::this_thread::yield();
    }
  }
  void unlock() noexcept { held_.clear(std::memory_order_release); }

 private:
  std::atomic_flag held_;
};

template <std::size_t Size, std::size_t Align = alignof(std::max_align_t)>
class FixedPool {
  static_assert(Size >= sizeof(void*) && Size % Align == 0);

 public:
  void* take() {
    std::lock_guard lock(mutex_);
    if (free_ == nullptr) grow();
    Free* block = free_;
    free_ = block->next;
    return block;
  }
  void give(void* block) noexcept {
    std::lock_guard lock(mutex_);
    free_ = new (block) Free{free_};
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kSlab = 64 * 1024;
  static constexpr std::size_t kPerSlab = kSlab / Size;

  void grow() {
    // The slabs stay for the process: blocks given back are taken again.
    auto* slab = static_cast<std::byte*>(::operator new(kPerSlab * Size, std::align_val_t{Align}));
    slabs_.push_back(slab);
    for (std::size_t i = kPerSlab; i-- > 0;) free_ = new (slab + i * Size) Free{free_};
  }

  ShortLock mutex_;
  Free* free_ = nullptr;
  std::vector<std::byte*> slabs_;
};

}  // namespace vlt::db
