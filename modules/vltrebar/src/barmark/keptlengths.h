#pragma once
// A bar mark's length, asked by every view of it at every draw (its text
// block's length text, its set lists' and sets of bars' texts), kept per
// bar mark and way of asking while nothing it is made from changes: the
// bar mark's drawing, the working drawing, the reinforcement parameters
// and the scale factors of its main view.
#include "classes/drawingchanges.h"

#include <cstddef>
#include <cstdint>

class VLT_CBarMark;

namespace vlt::rebar {

// One look for a kept length of `mark` asked with `flags`.
class KeptLengthLook {
 public:
  KeptLengthLook(const VLT_CBarMark& mark, int flags);
  // The kept length, or null when it is to be made.
  const double* kept() const;
  // Keeps `length` made since the look, unless anything changed meanwhile.
  void keep(double length) const;

  struct Source {
    const VLT_CBarMark* mark = nullptr;
    DrawingChanges changes;
    std::uint64_t scale = 0;
    std::uint64_t nm = 0;
    bool operator==(const Source&) const = default;
  };

 private:
  const VLT_CBarMark& m_mark;
  int m_flags;
  bool m_keepable = false;
  Source m_source;
};

// `make()` when no length of `mark` asked with `flags` is kept, then kept.
template <class Make>
double keptLengthOf(const VLT_CBarMark& mark, int flags, Make make) {
  const KeptLengthLook look(mark, flags);
  if (const double* kept = look.kept()) return *kept;
  const double length = make();
  look.keep(length);
  return length;
}

// How many lengths were made (not taken from those kept) on this thread.
std::size_t barLengthsMade();

}  // namespace vlt::rebar
