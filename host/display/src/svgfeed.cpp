// Primitives put into an SVG picture on a thread of its own.
#include "display/svgfeed.h"

#include <utility>

namespace vlt::display {

SvgFeed::SvgFeed(SvgPicture& picture) : picture_(picture) {
  filling_.reserve(kBatch);
  thread_ = std::thread([this] { run(); });
}

SvgFeed::~SvgFeed() {
  try {
    finish();
  } catch (...) {  // NOLINT(bugprone-empty-catch): told by finish() only
  }
}

void SvgFeed::take(std::vector<Primitive>& drawn) {
  for (Primitive& p : drawn) {
    filling_.push_back(std::move(p));
    if (spare_.empty() && doneCount_.load(std::memory_order_relaxed) > 0) refill();
    if (!spare_.empty()) {
      p = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (filling_.size() >= kBatch) send();
}

void SvgFeed::send() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kWaiting || failure_; });
  if (!failure_) waiting_.push_back(std::move(filling_));
  lock.unlock();
  changed_.notify_all();
  filling_.clear();
  filling_.reserve(kBatch);
}

void SvgFeed::refill() {
  const std::lock_guard lock(mutex_);
  if (done_.empty()) return;
  spare_ = std::move(done_.back());
  done_.pop_back();
  doneCount_.store(done_.size(), std::memory_order_relaxed);
}

void SvgFeed::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stop_; });
    if (waiting_.empty()) return;
    std::vector<Primitive> batch = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::exception_ptr failed;
    try {
      for (const Primitive& p : batch) picture_.add(p);
    } catch (...) {
      failed = std::current_exception();
    }
    // A few batches are kept to be drawn into again; the others go here.
    lock.lock();
    if (done_.size() < kWaiting) {
      done_.push_back(std::move(batch));
      doneCount_.store(done_.size(), std::memory_order_relaxed);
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
  spare_.clear();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace vlt::display
