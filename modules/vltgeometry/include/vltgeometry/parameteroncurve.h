#pragma once
// vlt::ParameterOnCurve: a position along a curve, either a fraction of the
// curve's length (relative, 0 to 1) or a distance along it (absolute,
// between the distances of its start and end). Ordered by the value alone,
// so an ordered set holds one parameter per value whatever its mode and
// flags.
#include <cstdint>

namespace vlt {

struct ParameterOnCurve {
  enum Mode : std::uint32_t { M_RELATIVE = 0, M_ABSOLUTE = 1 };
  // The flag bit of a parameter that stems from automatic splitting.
  static constexpr std::uint32_t F_AUTOMATIC_SPLIT = 4;

  Mode mode = M_RELATIVE;
  double s = 0.0;
  std::uint32_t flags = 0;

  ParameterOnCurve() = default;
  ParameterOnCurve(Mode m, double value, std::uint32_t f = 0) : mode(m), s(value), flags(f) {}

  friend bool operator<(const ParameterOnCurve& a, const ParameterOnCurve& b) { return a.s < b.s; }
};

}  // namespace vlt
