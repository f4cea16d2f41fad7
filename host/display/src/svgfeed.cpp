// Primitives put into an SVG picture on a thread of its own.
#include "display/svgfeed.h"

#include <utility>

namespace vlt::display {

SvgFeed::SvgFeed(SvgPicture& picture) : picture_(picture) {
  filling_.resize(kBatch);
  thread_ = std::thread([this] { run(); });
}

SvgFeed::~SvgFeed() {
  try {
    finish();
  } catch (...) {  // NOLINT(bugprone-empty-catch): told by finish() only
  }
}

namespace {
// The primitives swapped with were last read on the picture's thread: the
// ones a few places ahead are asked for before they are reached, so that
// the swap does not wait on them.
constexpr std::size_t kAhead = 16;
void prefetchForWriting(const Primitive& p) {
  const char* at = reinterpret_cast<const char*>(&p);
  for (std::size_t offset = 0; offset < sizeof(Primitive); offset += 64) __builtin_prefetch(at + offset, 1);
}
}  // namespace

void SvgFeed::take(std::vector<Primitive>& drawn) {
  for (Primitive& p : drawn) {
    if (taken_ == filling_.size()) send();
    if (taken_ + kAhead < filling_.size()) prefetchForWriting(filling_[taken_ + kAhead]);
    if (taken_ + kAhead / 2 < filling_.size()) filling_[taken_ + kAhead / 2].prefetchRoom();
    filling_[taken_++].swap(p);
  }
}

void SvgFeed::send() {
  filling_.resize(taken_);
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kWaiting || failure_; });
  if (!failure_) waiting_.push_back(std::move(filling_));
  // The next batch is filled into one the picture is done with.
  std::vector<Primitive> next;
  if (!done_.empty()) {
    next = std::move(done_.back());
    done_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
  filling_ = std::move(next);
  filling_.resize(kBatch);
  taken_ = 0;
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
    if (taken_ > 0) send();
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  filling_.clear();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace vlt::display
