#pragma once
// A picture fed on a thread of its own: the primitives a display hands
// over as it draws are added to the picture there, in the order drawn,
// while the drawing goes on.
#include "display/scene.h"
#include "display/svg.h"

#include <memory>
#include <vector>

namespace vlt::display {

class SvgPictureFeed {
 public:
  explicit SvgPictureFeed(SvgPicture& picture);
  // Finishes (what the thread met going wrong is lost then).
  ~SvgPictureFeed();
  SvgPictureFeed(const SvgPictureFeed&) = delete;
  SvgPictureFeed& operator=(const SvgPictureFeed&) = delete;

  // Moves the primitives out of `drawn` into the picture (Display::
  // handPrimitivesTo); they are let go on this thread again.
  void take(std::vector<Primitive>& drawn);
  // Once every primitive taken is in the picture; what went wrong on the
  // thread (an allocation that failed) is thrown here.
  void finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vlt::display
