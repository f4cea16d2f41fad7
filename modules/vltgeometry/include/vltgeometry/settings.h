#pragma once
// The visualisation settings of an analysis system: 300 colours, 300 sizes
// and 300 switches, each addressed by a plain index. The container gives
// the indices no meaning; its owner fills it with its defaults and scales
// its sizes to the drawing.
#include "vltgeometry/colour.h"

#include <boost/array.hpp>
#include <boost/function.hpp>

#include <cstdint>

namespace vlt::settings {

// A size as set: its flags and value. Flag kAbsolute marks a size that
// scaleBy leaves as it is.
struct size {
  static constexpr std::uint32_t kAbsolute = 0x02;
  std::uint32_t flags = 0;
  double value = 1.0;
};

class Settings {
 public:
  static constexpr unsigned CI_LAST = 300;
  static constexpr unsigned SI_LAST = 300;
  static constexpr unsigned SW_LAST = 300;
  static constexpr std::uint32_t kVersion = 15;

  // Fills the container with the owner's defaults: (settings, version, reset).
  using DefaultsFn = boost::function<void(Settings&, std::uint32_t, bool)>;

  // Every colour white, every size 1 (flags 0), every switch off; then the
  // defaults function with version 15 and reset true.
  explicit Settings(const DefaultsFn& defaults);
  Settings(const Settings& other) = default;
  // Copies the tables; the version stays (a different one is reported).
  Settings& operator=(const Settings& rhs);

  std::uint32_t getVersion() const { return m_version; }

  // Every indexed operation reports an index of 300 or more and throws
  // std::out_of_range ("array<>: index out of range"), changing nothing.
  ColourRGBA getColour(unsigned idx) const;
  void setColour(unsigned idx, const ColourRGBA& colour);
  double getSize(unsigned idx) const;
  size& getRawSize(unsigned idx);
  const size& getRawSize(unsigned idx) const;
  // The raw value and the effective size; the flags stay.
  void setSize(unsigned idx, double value);
  // The raw size; the effective size becomes its value.
  void setSize(unsigned idx, const size& value);
  // The raw flags only (the effective size changes at the next scaleBy).
  void setSizeFlags(unsigned idx, std::uint32_t flags);
  std::uint8_t getSwitch(unsigned idx) const;
  void setSwitch(unsigned idx, std::uint8_t value);
  // Switches from..to inclusive; from above to changes nothing. Sets what
  // lies below 300 before it throws for the rest.
  void setSwitchRange(unsigned from, unsigned to, std::uint8_t value);
  bool isOn(unsigned idx) const;
  bool isOff(unsigned idx) const;

  // Effective sizes from the raw ones: absolute ones as they are, the rest
  // times the factor (repeated calls do not accumulate).
  void scaleBy(double factor);

  // The colour as 0xRRGGBBAA (components times 255, truncated, not clamped).
  static std::uint32_t from(const ColourRGBA& colour);

  static unsigned maxSwitchIndex() { return SW_LAST - 1; }
  static unsigned numColours() { return CI_LAST; }
  static unsigned numSizes() { return SI_LAST; }
  static unsigned numSwitches() { return SW_LAST; }

 private:
  std::uint32_t m_version = kVersion;
  boost::array<ColourRGBA, CI_LAST> m_colours;
  boost::array<size, SI_LAST> m_rawSizes;
  boost::array<double, SI_LAST> m_sizes;
  boost::array<std::uint8_t, SW_LAST> m_switches;
};

}  // namespace vlt::settings
