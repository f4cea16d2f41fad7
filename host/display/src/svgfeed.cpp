// Primitives put into an SVG picture on a thread of its own.
#include "display/svgfeed.h"

#include <utility>

namespace vlt::display {

SvgFeed::SvgFeed(SvgPicture& picture) : picture_(picture) {
  thread_ = std::thread([this] { run(); });
}

SvgFeed::~SvgFeed() {
  try {
    finish();
  } catch (...) {  // NOLINT(bugprone-empty-catch): told by finish() only
  }
}

void SvgFeed::send() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kWaiting || failure_; });
  if (!failure_) waiting_.push_back(std::move(filling_));
  // The next batch is drawn into one the picture is done with.
  PrimitiveBatch next;
  if (!done_.empty()) {
    next = std::move(done_.back());
    done_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
  filling_ = std::move(next);
}

void SvgFeed::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stop_; });
    if (waiting_.empty()) return;
    PrimitiveBatch batch = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::exception_ptr failed;
    try {
      for (const Primitive& p : batch) picture_.add(p);
    } catch (...) {
      failed = std::current_exception();
    }
    batch.letGo(kRoomKept);
    // A few batches are kept to be drawn into again; the others go here.
    lock.lock();
    if (done_.size() < kWaiting) {
      done_.push_back(std::move(batch));
    } else {
      lock.unlock();
      batch = {};
      lock.lock();
    }
    if (failed && !failure_) {
      failure_ = failed;
      waiting_.clear();
    }
    changed_.notify_all();
  }
}

void SvgFeed::finish() {
  if (thread_.joinable()) {
    if (!filling_.empty()) send();
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  filling_ = {};
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace vlt::display
