#pragma once
// Primitives put into an SVG picture on a thread of its own while the
// drawing is drawn: the picture's work on each primitive (its box, its
// records) done beside the draw, in the order they were drawn.
#include "display/scene.h"
#include "display/svg.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vlt::display {

class SvgFeed {
 public:
  // The picture is not added to from elsewhere until finish().
  explicit SvgFeed(SvgPicture& picture);
  // Waits for the primitives taken (what failed there is not told).
  ~SvgFeed();
  SvgFeed(const SvgFeed&) = delete;
  SvgFeed& operator=(const SvgFeed&) = delete;

  // Takes every primitive of `drawn` (a display's hand-over): each is
  // swapped with a primitive the picture is done with (its room kept for
  // the display to draw into again) or an empty one.
  void take(std::vector<Primitive>& drawn);
  // Waits until every primitive taken is in the picture; rethrows what
  // the picture threw (the primitives after it are left out).
  void finish();

 private:
  // Primitives a batch, and batches handed over and not yet added at most.
  static constexpr std::size_t kBatch = 512;
  static constexpr std::size_t kWaiting = 4;
  // Hands the primitives taken over and starts a batch anew.
  void send();
  void run();

  SvgPicture& picture_;
  // The batch being filled: the primitives taken, then those to swap with
  // the next ones (done with, or empty).
  std::vector<Primitive> filling_;
  std::size_t taken_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::vector<Primitive>> waiting_;
  std::vector<std::vector<Primitive>> done_;
  bool stop_ = false;
  std::exception_ptr failure_;
  std::thread thread_;
};

}  // namespace vlt::display
