#pragma once
// An SVG picture of a scene, seen from above (world XY plane, y up).
#include "display/scene.h"
#include "ge/point2d.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vlt::display {

struct SvgOptions {
  int width = 800;   // pixels
  int height = 600;  // pixels
  bool blackBackground = false;  // black, as CAD programs draw; white otherwise
  // The part of the world shown (min and max corners); fitted to the
  // scene's extents (with a margin) when not given.
  std::optional<std::pair<AcGePoint2d, AcGePoint2d>> view;
};

// The world a picture of that window shows: the window widened on its
// shorter side to the picture's proportions (min and max corners); none
// when the options give no window.
std::optional<std::pair<AcGePoint2d, AcGePoint2d>> shownWorld(const SvgOptions& options);

// 0xRRGGBB of a colour index of the 256-colour table; index 7 (and 0,
// 256) follows the background (black on white, white on black), and
// yellow (2) is a darker yellow on white, as plotters draw it.
Adesk::UInt32 aciToRgb(int index, bool blackBackground = false);

// The picture as an SVG document (UTF-8).
std::string toSvg(const Scene& scene, const SvgOptions& options = {});
// The same document handed to `sink` in pieces as it is made, so that it
// can go to a file without being held whole; false when the sink answered
// false (nothing more is handed to it then).
using SvgSink = std::function<bool(std::string_view piece)>;
bool writeSvg(const Scene& scene, const SvgOptions& options, const SvgSink& sink);

// A picture of primitives handed over one at a time, in the order drawn
// (a display hands them over as it draws: Display::drawInto, Display::handPrimitivesTo),
// keeping of each only what the picture shows of it: the document is the
// one writeSvg makes of a scene of the same primitives, without the scene.
class SvgPicture {
 public:
  explicit SvgPicture(const SvgOptions& options = {});
  ~SvgPicture();
  SvgPicture(const SvgPicture&) = delete;
  SvgPicture& operator=(const SvgPicture&) = delete;

  void add(const Primitive& primitive);
  // How many primitives were added (those the picture leaves out aside).
  std::size_t size() const;
  // The bytes its records of them take (for tests and benchmarks of what
  // a picture holds): a number mostly in a word of its six digits.
  std::size_t bytesHeld() const;
  // The document handed to `sink` in pieces; false when the sink refused one.
  bool write(const SvgSink& sink) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vlt::display
