#pragma once
// Pieces of work made on a few threads a little ahead of their use, and
// used one after the other, in their order, on the calling thread.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vlt::display {

// Makes pieces 0 to count - 1 with make(i, buffer) on up to `threads`
// threads and hands each, once made, to use(buffer) in order on the calling
// thread, which stops the work by answering false. The buffers, as many as
// pieces may wait made at once (at least two), are the caller's: made
// where the caller allocates, so that a piece needs no memory of the
// thread making it. Without threads (none asked for, or none to be had)
// the pieces are made on the calling thread. False when use answered false;
// an exception from make reaches the caller once every thread has ended.
template <class Buffer, class Make, class Use>
bool makeInOrder(std::size_t count, unsigned threads, std::vector<Buffer>& buffers, Make&& make, Use&& use) {
  const std::size_t window = buffers.size();
  auto oneByOne = [&] {
    for (std::size_t i = 0; i < count; ++i) {
      make(i, buffers.front());
      if (!use(buffers.front())) return false;
    }
    return true;
  };
  if (threads == 0 || count <= 1 || window < 2) return oneByOne();
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> ready;
    std::size_t next = 0;  // the next piece to make
    std::size_t used = 0;  // pieces used: piece i may take its buffer once used > i - window
    bool stop = false;
    std::exception_ptr failure;
  } shared;
  shared.ready.assign(window, false);
  auto work = [&] {
    std::unique_lock lock(shared.mutex);
    for (;;) {
      shared.changed.wait(lock, [&] {
        return shared.stop || shared.next >= count || shared.next < shared.used + window;
      });
      if (shared.stop || shared.next >= count) return;
      const std::size_t i = shared.next++;
      lock.unlock();
      try {
        make(i, buffers[i % window]);
      } catch (...) {
        lock.lock();
        if (!shared.failure) shared.failure = std::current_exception();
        shared.stop = true;
        shared.changed.notify_all();
        return;
      }
      lock.lock();
      shared.ready[i % window] = true;
      shared.changed.notify_all();
    }
  };
  bool ok = true;
  {
    // Every thread ends when this block is left, by its end or by a throw.
    struct Threads {
      Shared& shared;
      std::vector<std::thread> running;
      ~Threads() {
        {
          const std::lock_guard lock(shared.mutex);
          shared.stop = true;
        }
        shared.changed.notify_all();
        for (std::thread& t : running) t.join();
      }
    } pool{shared, {}};
    for (unsigned t = 0; t < threads; ++t) {
      try {
        pool.running.emplace_back(work);
      } catch (const std::system_error&) {
        break;  // on with those there are
      }
    }
    if (pool.running.empty()) return oneByOne();
    for (std::size_t i = 0; i < count && ok; ++i) {
      {
        std::unique_lock lock(shared.mutex);
        shared.changed.wait(lock, [&] { return shared.ready[i % window] || shared.failure; });
        if (!shared.ready[i % window]) break;
      }
      ok = use(buffers[i % window]);
      {
        const std::lock_guard lock(shared.mutex);
        shared.ready[i % window] = false;
        ++shared.used;
      }
      shared.changed.notify_all();
    }
  }
  if (shared.failure) std::rethrow_exception(shared.failure);
  return ok;
}

}  // namespace vlt::display
