#include "vltgeometry/settings.h"

#include "vlt_assert/smartassert.h"

namespace vlt::settings {

Settings::Settings(const DefaultsFn& defaults) {
  m_colours.fill(ColourRGBA(1.0, 1.0, 1.0, 1.0));
  m_rawSizes.fill(size{0, 1.0});
  m_sizes.fill(1.0);
  m_switches.fill(0);
  if (!defaults.empty()) defaults(*this, kVersion, true);
}

Settings& Settings::operator=(const Settings& rhs) {
  if (this == &rhs) return *this;
  VLT_ASSERT(this->m_version == rhs.m_version)(m_version)(rhs.m_version);
  m_colours = rhs.m_colours;
  m_rawSizes = rhs.m_rawSizes;
  m_sizes = rhs.m_sizes;
  m_switches = rhs.m_switches;
  return *this;
}

ColourRGBA Settings::getColour(unsigned idx) const {
  VLT_ASSERT(idx < CI_LAST)(idx);
  return m_colours.at(idx);
}

void Settings::setColour(unsigned idx, const ColourRGBA& colour) {
  VLT_ASSERT(idx < CI_LAST)(idx);
  m_colours.at(idx) = colour;
}

double Settings::getSize(unsigned idx) const {
  VLT_ASSERT(idx < SI_LAST)(idx);
  return m_sizes.at(idx);
}

size& Settings::getRawSize(unsigned idx) {
  VLT_ASSERT(idx < SI_LAST)(idx);
  return m_rawSizes.at(idx);
}

const size& Settings::getRawSize(unsigned idx) const {
  VLT_ASSERT(idx < SI_LAST)(idx);
  return m_rawSizes.at(idx);
}

void Settings::setSize(unsigned idx, double value) {
  VLT_ASSERT(idx < SI_LAST)(idx);
  size& raw = m_rawSizes.at(idx);
  raw.value = value;
  m_sizes.at(idx) = value;
}

void Settings::setSize(unsigned idx, const size& value) {
  VLT_ASSERT(idx < SI_LAST)(idx);
  size& raw = m_rawSizes.at(idx);
  raw = value;
  m_sizes.at(idx) = value.value;
}

void Settings::setSizeFlags(unsigned idx, std::uint32_t flags) {
  VLT_ASSERT(idx < SI_LAST)(idx);
  m_rawSizes.at(idx).flags = flags;
}

std::uint8_t Settings::getSwitch(unsigned idx) const {
  VLT_ASSERT(idx < SW_LAST)(idx);
  return m_switches.at(idx);
}

void Settings::setSwitch(unsigned idx, std::uint8_t value) {
  VLT_ASSERT(idx < SW_LAST)(idx);
  m_switches.at(idx) = value;
}

void Settings::setSwitchRange(unsigned from, unsigned to, std::uint8_t value) {
  VLT_ASSERT(from < SW_LAST)(from);
  VLT_ASSERT(to < SW_LAST)(to);
  VLT_ASSERT(from <= to)(from)(to);
  if (from > to) return;
  for (unsigned i = from; i <= to; ++i) m_switches.at(i) = value;
}

bool Settings::isOn(unsigned idx) const { return getSwitch(idx) == 1; }
bool Settings::isOff(unsigned idx) const { return getSwitch(idx) == 0; }

void Settings::scaleBy(double factor) {
  for (unsigned i = 0; i < SI_LAST; ++i) {
    const size& raw = m_rawSizes[i];
    m_sizes[i] = (raw.flags & size::kAbsolute) != 0 ? raw.value : raw.value * factor;
  }
}

std::uint32_t Settings::from(const ColourRGBA& colour) {
  auto byte = [](double c) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(c * 255.0)) & 0xFFu; };
  return (byte(colour.r) << 24) | (byte(colour.g) << 16) | (byte(colour.b) << 8) | byte(colour.a);
}

}  // namespace vlt::settings
