#pragma once
// Counting a program's allocations, for tests that count work: the header
// replaces the program's operator new and delete, so exactly one source of
// a test program includes it.
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

namespace vlt::testing {
// Allocations through operator new since the program started.
inline std::atomic<long> allocationCount{0};

// The allocations a piece of work makes.
template <class Work>
long allocationsOf(Work&& work) {
  const long before = allocationCount.load();
  std::forward<Work>(work)();
  return allocationCount.load() - before;
}
}  // namespace vlt::testing

void* operator new(std::size_t size) {
  ++vlt::testing::allocationCount;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The array forms too: the standard library's call operator new, but a
// sanitizer's run-time brings array forms of its own that do not.
void* operator new[](std::size_t size) { return operator new(size); }
// The replacement delete frees what the replacement new took from malloc.
// Once both are inlined into a new expression, GCC pairs the expression with
// free and reports a mismatch: a known false positive for replacement
// operators defined where they are used.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
