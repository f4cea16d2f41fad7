// The pool of objects' state blocks: blocks taken at once are distinct,
// also while several threads take and give them back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "objects/fixedpool.h"

namespace {

using Pool = vlt::db::FixedPool<64>;

// Each thread takes blocks, marks them as its own, checks the marks and
// gives them back, again and again; a block handed to two takers at once
// shows as a mark overwritten.
TEST(FixedPool, ThreadsTakingAndGivingAtOnceNeverShareABlock) {
  // Pools keep their slabs for the process, as the objects' pool does.
  static Pool& pool = *new Pool();
  constexpr int kThreads = 4;
  constexpr int kRounds = 200;
  constexpr int kHeld = 300;
  std::vector<int> overwritten(kThreads, 0);
  auto work = [&](int self) {
    std::vector<std::uint64_t*> held;
    for (int round = 0; round < kRounds; ++round) {
      for (int i = 0; i < kHeld; ++i) {
        auto* block = static_cast<std::uint64_t*>(pool.take());
        std::fill(block, block + 8, static_cast<std::uint64_t>(self) << 32 | static_cast<std::uint64_t>(i));
        held.push_back(block);
      }
      for (int i = 0; i < kHeld; ++i) {
        const std::uint64_t mark = static_cast<std::uint64_t>(self) << 32 | static_cast<std::uint64_t>(i);
        if (!std::all_of(held[i], held[i] + 8, [&](std::uint64_t v) { return v == mark; })) ++overwritten[self];
      }
      for (std::uint64_t* block : held) pool.give(block);
      held.clear();
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(work, t);
  for (std::thread& t : threads) t.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(overwritten[t], 0) << "thread " << t;

  // Given back, every block is taken again once.
  std::set<void*> taken;
  for (int i = 0; i < kThreads * kHeld; ++i) EXPECT_TRUE(taken.insert(pool.take()).second) << "block " << i;
  for (void* block : taken) pool.give(block);
}

}  // namespace
