/*
 * Fills a settings object with default colours, sizes and switches, and writes or reads it through
 * an archive. The defaults come in layers: baseStep clears the switches and sets the basic values,
 * then step adds what versions 2 to 15 brought. makeRecord registers each of those steps under its
 * version number, next to the layout of the archived record, so that one shared record serves
 * defaults, writing and reading. The layers overwrite one another, so they have to run in
 * ascending order.
 */
#include "vltdocument/vissettings.h"

#include "vlt_assert/report.h"
#include "vltmodulekit/archiverecord.h"

#include <tuple>

namespace vlt::detail {
namespace {

using vlt::ColourRGBA;
using vlt::settings::Settings;
using Size = vlt::settings::size;
namespace Colours = vlt::Colours;

constexpr std::uint32_t kAbsolute = Size::kAbsolute;

void on(Settings& s, std::initializer_list<unsigned> switches) {
  for (unsigned i : switches) s.setSwitch(i, 1);
}
void off(Settings& s, std::initializer_list<unsigned> switches) {
  for (unsigned i : switches) s.setSwitch(i, 0);
}
void size(Settings& s, unsigned i, double value, std::uint32_t flags) { s.setSize(i, Size{flags, value}); }

void baseStep(Settings& s) {
  // Clears the whole switch range first, so that no value from an earlier use of the object
  // survives; the calls below then set single switches on top.
  s.setSwitchRange(0, Settings::maxSwitchIndex(), 0);
  // Size 1 is the factor that setVisDefaults later hands to scaleBy, so 1.0 leaves the sizes at
  // their nominal values.
  size(s, 1, 1.0, kAbsolute);
  const double sizes[] = {0.2, 0.6, 0.15, 0.2, 0.3, 0.2};
  // Fills sizes 2 to 7 in the order of the array, so size 2 becomes 0.2 and size 7 the last 0.2.
  // They get flags 0, where size 1 gets kAbsolute.
  for (unsigned i = 0; i < 6; ++i) size(s, 2 + i, sizes[i], 0);
  s.setSwitchRange(0, 4, 1);
  // The alpha is multiplied by 0.9 together with the three colour parts.
  const ColourRGBA darkRed{Colours::Red.r * 0.9, Colours::Red.g * 0.9, Colours::Red.b * 0.9, Colours::Red.a * 0.9};
  for (unsigned i : {151u, 152u, 153u, 154u}) s.setColour(i, darkRed);
  s.setSwitchRange(21, 29, 1);
  on(s, {61, 62});
  off(s, {63});
  on(s, {64});
  s.setColour(51, Colours::Blue);
  s.setColour(52, Colours::Cyan);
  s.setColour(54, Colours::Purple);
  s.setColour(53, Colours::Yellow);
  s.setColour(55, Colours::Green);
  s.setColour(56, Colours::Blue);
  s.setColour(57, Colours::Red);
  s.setColour(58, Colours::Red);
  on(s, {202});
  off(s, {203, 204, 205, 201, 209, 207, 208, 206});
}

// Applies only what version n added and relies on the earlier steps having run. Switch 151 shows
// why the order matters: step 6 turns it off and step 8 turns it on, so it ends on. A number
// without a case changes nothing.
void step(Settings& s, unsigned n) {
  switch (n) {
    case 2:
      s.setSwitchRange(105, 108, 1);
      on(s, {103, 111});
      s.setColour(101, {0.9, 0.2, 0.2, 1});
      s.setColour(102, {0.9, 0.9, 0.5, 1});
      s.setColour(103, {0, 0.4, 0.8, 1});
      on(s, {113, 114});
      s.setColour(104, {127.0 / 255.0, 191.0 / 255.0, 1, 1});
      s.setColour(105, {0.6, 0.8, 0.4, 1});
      break;
    case 3:
      s.setColour(106, {0.9, 0.9, 0.5, 1});
      on(s, {202});
      break;
    case 4: on(s, {115}); break;
    case 5: on(s, {251, 252}); break;
    case 6:
      s.setColour(107, Colours::Red);
      on(s, {120});
      off(s, {151});
      off(s, {116, 117, 118, 119, 121});
      break;
    case 7:
      on(s, {122});
      off(s, {68, 65, 67, 69, 66});
      on(s, {5});
      break;
    case 8:
      s.setSize(101, 0.1);
      on(s, {6});
      on(s, {151});
      break;
    case 9:
      on(s, {123});
      off(s, {124});
      break;
    case 10: off(s, {125}); break;
    case 11:
      s.setColour(59, Colours::Red);
      on(s, {30, 7});
      size(s, 151, 3, kAbsolute);
      size(s, 152, 5, kAbsolute);
      size(s, 153, 9, kAbsolute);
      size(s, 154, 10, kAbsolute);
      size(s, 155, 5, kAbsolute);
      s.setColour(108, Colours::Red);
      off(s, {126});
      break;
    case 12:
      on(s, {270, 271});
      s.setColour(251, {0.6, 0.6, 1, 1});
      on(s, {272});
      s.setColour(252, Colours::Yellow);
      s.setColour(253, {0.25, 0.25, 0.4, 1});
      break;
    case 13:
      off(s, {210});
      on(s, {211});
      break;
    case 14:
      size(s, 8, 0.2, 0);
      s.setColour(1, Colours::Red);
      s.setColour(2, Colours::Red);
      break;
    case 15: off(s, {127, 128}); break;
    default: break;
  }
}

// Upper end of the loop in makeRecord. A new case in step takes effect only once this is raised to
// its number, because steps are registered from here.
constexpr unsigned kLastStep = 15;

// Red sits in the highest byte and alpha in the lowest, each scaled from 0..255 to 0..1. For
// example 0xFF8000FF gives red 1, green 128/255 (about 0.502), blue 0 and alpha 1.
ColourRGBA unpack(unsigned int packed) {
  return {static_cast<double>((packed >> 24) & 0xFFu) / 255.0, static_cast<double>((packed >> 16) & 0xFFu) / 255.0,
          static_cast<double>((packed >> 8) & 0xFFu) / 255.0, static_cast<double>(packed & 0xFFu) / 255.0};
}

// Record 10/100: id word 1, the version, the colours (packed), the sizes
// (value and flags) and the switches, each list as long as the container's;
// the defaults each later version added.
vlt::kit::ArchiveRecord<Settings> makeRecord() {
  vlt::kit::ArchiveRecord<Settings> r;
  r.idWord(1, [](int id) { VLT_ASSERT(id == 1)(id); })
      .version([](const Settings& settings) { return settings.getVersion(); },
               [](int version, const Settings& settings) {
                 // A record may be as old as it likes but not newer than the settings class, whose
                 // later fields this code would not know.
                 VLT_ASSERT(version <= static_cast<std::int32_t>(settings.getVersion()))(version)(
                     settings.getVersion());
               })
      .cappedList<unsigned int>(
          &Settings::numColours,
          [](int count) {
            VLT_REPORT_IF(count <= static_cast<int>(Settings::numColours()), "count <= settings.numColours()")(count);
          },
          [](const Settings& s, unsigned i) {
            return std::tuple<unsigned int>(static_cast<unsigned int>(Settings::from(s.getColour(i))));
          },
          [](Settings& s, unsigned i, const unsigned int& packed) { s.setColour(i, unpack(packed)); })
      .cappedList<float, unsigned int>(
          &Settings::numSizes,
          [](int count) {
            VLT_REPORT_IF(count <= static_cast<int>(Settings::numSizes()), "count <= settings.numSizes()")(count);
          },
          [](const Settings& s, unsigned i) {
            const Size& raw = s.getRawSize(i);
            // The value is narrowed from double to float for the archive, so 0.1 reads back as
            // roughly 0.1000000015.
            return std::tuple<float, unsigned int>(static_cast<float>(raw.value), static_cast<unsigned int>(raw.flags));
          },
          [](Settings& s, unsigned i, const float& value, const unsigned int& flags) {
            // The archive keeps value and flags apart, so a size is restored in two calls, one for
            // each.
            s.setSize(i, static_cast<double>(value));
            s.setSizeFlags(i, flags);
          })
      .cappedList<unsigned char>(
          &Settings::numSwitches,
          [](int count) {
            VLT_REPORT_IF(count <= static_cast<int>(Settings::numSwitches()), "count <= settings.numSwitches()")(
                count);
          },
          [](const Settings& s, unsigned i) {
            return std::tuple<unsigned char>(static_cast<unsigned char>(s.getSwitch(i)));
          },
          [](Settings& s, unsigned i, const unsigned char& byte) { s.setSwitch(i, byte); });
  // Starts at 2 because the values before that come from baseStep. The lambda takes n by value; a
  // reference would dangle once the loop has ended.
  for (unsigned n = 2; n <= kLastStep; ++n) r.olderSets(n, [n](Settings& s) { step(s, n); });
  return r;
}

const vlt::kit::ArchiveRecord<Settings>& visRecord() {
  // Built on the first call and shared by all later ones; C++ guarantees that this initialisation
  // runs once even with several threads.
  static const vlt::kit::ArchiveRecord<Settings> record = makeRecord();
  return record;
}

}  // namespace

void setVisDefaults(Settings& settings, std::uint32_t version, bool reset) {
  if (reset) baseStep(settings);
  // After a reset the object holds only the base values, so 0 is passed instead of the caller's
  // version. Without a reset the existing values stay as the starting point and version is passed
  // on.
  visRecord().runOlderSets(settings, reset ? 0 : version);
  // Scaling comes last so that sizes set by the steps are in place. After a reset the factor is
  // 1.0, since no step touches size 1.
  settings.scaleBy(settings.getRawSize(1).value);
}

void writeVisSettings(const Settings& settings, vlt::serialization::IOutArchive& archive) {
  vlt::kit::ItemWriter* items = vlt::serialization::itemsOf(archive);
  VLT_ASSERT(items);
  // Without an item writer the assertion above reports it and nothing is written.
  if (items != nullptr) visRecord().write(settings, *items);
}

std::int32_t readVisSettings(Settings& settings, vlt::serialization::IInArchive& archive) {
  return visRecord().read(settings, vlt::serialization::itemsOf(archive));
}

}  // namespace vlt::detail
