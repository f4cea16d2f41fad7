// Feeding a picture on a thread of its own.
#include "display/svgfeed.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace vlt::display {

struct SvgPictureFeed::Impl {
  // Primitives go over in batches of this many; at most kWaiting batches
  // wait to be added, so that the drawing never runs far ahead.
  static constexpr std::size_t kBatch = 1024;
  static constexpr std::size_t kWaiting = 2;

  SvgPicture& picture;
  std::vector<Primitive> filling;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::vector<Primitive>> waiting;  // to be added, in order
  std::deque<std::vector<Primitive>> added;    // to be let go here
  bool ending = false;
  std::exception_ptr failure;
  std::thread thread;
  bool finished = false;

  explicit Impl(SvgPicture& p) : picture(p) {
    filling.reserve(kBatch);
    try {
      thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
      // No thread to be had: the primitives are added as they come.
    }
  }

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return ending || !waiting.empty(); });
      if (waiting.empty() || failure) return;
      std::vector<Primitive> batch = std::move(waiting.front());
      waiting.pop_front();
      changed.notify_all();
      lock.unlock();
      try {
        for (const Primitive& p : batch) picture.add(p);
      } catch (...) {
        lock.lock();
        failure = std::current_exception();
        added.push_back(std::move(batch));
        changed.notify_all();
        return;
      }
      lock.lock();
      added.push_back(std::move(batch));
      changed.notify_all();
    }
  }

  // Hands the batch being filled to the thread, after letting go of those
  // it has added; waits while enough are waiting.
  void send() {
    std::deque<std::vector<Primitive>> done;
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return waiting.size() < kWaiting || failure; });
      done.swap(added);
      if (!failure) waiting.push_back(std::move(filling));
    }
    changed.notify_all();
    // The primitives are let go here, where they were made; an emptied
    // batch is filled again.
    filling = std::vector<Primitive>();
    for (std::vector<Primitive>& batch : done) {
      batch.clear();
      if (filling.capacity() == 0) filling = std::move(batch);
    }
    filling.reserve(kBatch);
  }

  void take(std::vector<Primitive>& drawn) {
    if (!thread.joinable()) {
      for (const Primitive& p : drawn) picture.add(p);
      drawn.clear();
      return;
    }
    for (Primitive& p : drawn) filling.push_back(std::move(p));
    drawn.clear();
    if (filling.size() >= kBatch) send();
  }

  void finish() {
    if (finished) return;
    finished = true;
    if (!thread.joinable()) return;
    std::exception_ptr sending;
    try {
      if (!filling.empty()) send();
    } catch (...) {
      sending = std::current_exception();
    }
    {
      const std::lock_guard lock(mutex);
      ending = true;
    }
    changed.notify_all();
    thread.join();
    added.clear();
    waiting.clear();
    if (failure) std::rethrow_exception(failure);
    if (sending) std::rethrow_exception(sending);
  }
};

SvgPictureFeed::SvgPictureFeed(SvgPicture& picture) : impl_(std::make_unique<Impl>(picture)) {}

SvgPictureFeed::~SvgPictureFeed() {
  try {
    impl_->finish();
  } catch (...) {
    // Lost, as said: finish() tells it.
  }
}

void SvgPictureFeed::take(std::vector<Primitive>& drawn) { impl_->take(drawn); }
void SvgPictureFeed::finish() { impl_->finish(); }

}  // namespace vlt::display
