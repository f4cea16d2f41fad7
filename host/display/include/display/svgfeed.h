#pragma once
// Primitives put into an SVG picture on a thread of its own while the
// drawing is drawn: the picture's work on each primitive (its box, its
// records) done beside the draw, in the order they were drawn.
#include "display/primitivebatch.h"
#include "display/svg.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vlt::display {

// A display draws into the feed's batches (Display::drawInto): a batch
// drawn full goes to the picture's thread whole, and the display draws on
// into one the picture is done with, in the room its primitives took.
class SvgFeed final : public PrimitiveTaker {
 public:
  // The picture is not added to from elsewhere until finish().
  explicit SvgFeed(SvgPicture& picture);
  // Waits for the primitives drawn (what failed there is not told).
  ~SvgFeed();
  SvgFeed(const SvgFeed&) = delete;
  SvgFeed& operator=(const SvgFeed&) = delete;

  PrimitiveBatch& batch() override { return filling_; }
  void drawn() override {
    if (filling_.size() >= kBatch) send();
  }
  // Waits until every primitive drawn is in the picture; rethrows what
  // the picture threw (the primitives after it are left out).
  void finish();

 private:
  // Primitives a batch at least before it goes (a drawable's primitives
  // are never split), and batches handed over and not yet added at most.
  static constexpr std::size_t kBatch = 512;
  static constexpr std::size_t kWaiting = 4;
  // The room kept in a batch the picture is done with, in primitives.
  static constexpr std::size_t kRoomKept = 2 * kBatch;
  // Hands the batch drawn over and starts one anew.
  void send();
  void run();

  SvgPicture& picture_;
  PrimitiveBatch filling_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<PrimitiveBatch> waiting_;
  std::vector<PrimitiveBatch> done_;
  bool stop_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace vlt::display
