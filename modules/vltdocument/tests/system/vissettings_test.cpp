// The visual settings of an analysis system: the defaults in their steps,
// record 10/100, the legacy symbol setup 0/98 and the scaling of sizes to
// the drawing.
#include "system_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltdocument/vissettings.h"

namespace vlt::doc::test {
namespace {

using vlt::System;
using vlt::settings::Settings;
namespace Colours = vlt::Colours;

// A container filled by setVisDefaults. The tests take it as the expected state and also as the
// source of the records they write.
Settings freshSettings() { return Settings(&vlt::detail::setVisDefaults); }

// Record 10/100 of a container, with the counts given (entries beyond the
// container written as copies of its last one).
std::vector<std::uint8_t> visRecord(const Settings& s, int id, int version, int colours, int sizes, int switches) {
  // Layout: id, version and the colour count as 4-byte integers, 4 bytes per colour, the size
  // count, 8 bytes per size (float and flags), the switch count, one byte per switch. With 300 of
  // each that is 12 + 1200 + 4 + 2400 + 4 + 300 = 3920 bytes.
  vlt::serialization::BinaryOutArchive out;
  out & id & version & colours;
  // The index stops at 299, the last entry, while the count written above it stays as asked. A
  // count of 400 so gives 400 real entries without reading past the container.
  for (int i = 0; i < colours; ++i) out & static_cast<unsigned int>(Settings::from(s.getColour(std::min(i, 299))));
  out & sizes;
  // The value is narrowed to float, so a default of 0.2 comes back from a record as 0.2f.
  for (int i = 0; i < sizes; ++i)
    out & static_cast<float>(s.getRawSize(std::min(i, 299)).value) & s.getRawSize(std::min(i, 299)).flags;
  out & switches;
  for (int i = 0; i < switches; ++i) out & static_cast<unsigned char>(s.getSwitch(std::min(i, 299)));
  // marker() is the number of bytes written. They are copied because the archive ends with this
  // function.
  return std::vector<std::uint8_t>(out.data(), out.data() + out.marker());
}

TEST(VisSettings, ANewContainerHoldsEveryDefault) {
  const Settings s = freshSettings();
  EXPECT_EQ(s.getVersion(), 15u);
  EXPECT_EQ(s.getSwitch(0), 1);
  EXPECT_EQ(s.getSwitch(8), 0);
  EXPECT_EQ(s.getRawSize(1).value, 1.0);
  EXPECT_EQ(s.getRawSize(1).flags, 2u);
  EXPECT_EQ(s.getRawSize(8).value, 0.2);
  EXPECT_EQ(s.getRawSize(8).flags, 0u);
  EXPECT_EQ(s.getColour(151), vlt::ColourRGBA(0.9, 0, 0, 0.9));
  EXPECT_EQ(s.getColour(104), vlt::ColourRGBA(127.0 / 255, 191.0 / 255, 1, 1));
  // Steps run in ascending order and a later one overwrites an earlier one, so the value of the
  // last step that touches an entry counts.
  EXPECT_EQ(s.getSwitch(151), 1) << "off in the base step and step 6, on in step 8";
  EXPECT_EQ(s.getSwitch(127), 0);
  EXPECT_EQ(s.getRawSize(155).value, 5);
  EXPECT_EQ(s.getRawSize(155).flags, 2u);
  EXPECT_EQ(s.getRawSize(101).value, 0.1);
  EXPECT_EQ(s.getColour(59), Colours::Red);
  EXPECT_EQ(s.getColour(54), Colours::Purple);
  EXPECT_EQ(s.getSwitch(63), 0);
  EXPECT_EQ(s.getSwitch(211), 1);
}

// The second argument of setVisDefaults is the version the settings already have; a step runs only
// when its number is higher. Values other than the defaults are set first, so that a step that
// runs shows itself by resetting them.
TEST(VisSettings, OnlyTheStepsNewerThanAVersionRun) {
  Settings s = freshSettings();
  s.setSwitch(127, 1);
  s.setSwitch(128, 1);
  s.setSwitch(210, 1);
  s.setColour(59, Colours::Blue);
  vlt::detail::setVisDefaults(s, 14, false);
  EXPECT_EQ(s.getSwitch(127), 0);
  EXPECT_EQ(s.getSwitch(128), 0);
  EXPECT_EQ(s.getSwitch(210), 1) << "step 13 is not newer than 14";
  // Colour 59 is reset by step 11, so it too stays as set when the settings count as version 14.
  EXPECT_EQ(s.getColour(59), Colours::Blue);
  // Set again because the call with version 14 has just cleared it.
  s.setSwitch(127, 1);
  vlt::detail::setVisDefaults(s, 15, false);
  EXPECT_EQ(s.getSwitch(127), 1) << "version 15 only scales";
}

TEST(VisSettings, TheRecordOfTheDefaults) {
  vlt::serialization::BinaryOutArchive out;
  vlt::detail::writeVisSettings(freshSettings(), out);
  ASSERT_EQ(out.marker(), 3920u);
  const std::vector<std::uint8_t> bytes(out.data(), out.data() + out.marker());
  EXPECT_EQ(valueAt<std::int32_t>(bytes, 0), 1);
  EXPECT_EQ(valueAt<std::int32_t>(bytes, 4), 15);
  EXPECT_EQ(valueAt<std::int32_t>(bytes, 8), 300);
  // Colours start after the three leading integers, at byte 12. Red sits in the highest byte of
  // the word: E5 is 229, 33 is 51 and FF is 255.
  EXPECT_EQ(valueAt<std::uint32_t>(bytes, 12 + 4 * 101), 0xE53333FFu) << "229, 51, 51, 255 from red to alpha";
  EXPECT_EQ(valueAt<std::int32_t>(bytes, 12 + 1200), 300);
  // The size count lies at 1212, so the sizes start at 1216 with 8 bytes each; size 2 is at 1232.
  EXPECT_EQ(valueAt<float>(bytes, 16 + 1200 + 8 * 2), 0.2f);
  // The flags follow the float within an entry, here at 1216 + 8 + 4 = 1228.
  EXPECT_EQ(valueAt<std::uint32_t>(bytes, 16 + 1200 + 8 * 1 + 4), 2u);

  Settings back = freshSettings();
  // Changed before reading, so that the equality below can only come from the record having
  // overwritten it.
  back.setColour(7, Colours::Green);
  vlt::serialization::BinaryInArchive in(out.data(), out.marker());
  EXPECT_EQ(vlt::detail::readVisSettings(back, in), 15);
  EXPECT_EQ(back.getColour(7), freshSettings().getColour(7));
  EXPECT_EQ(back.getColour(101), vlt::ColourRGBA(229.0 / 255, 51.0 / 255, 51.0 / 255, 1));
}

TEST(VisSettings, AnOlderRecordGetsTheNewerSteps) {
  Settings stored = freshSettings();
  // Colour 59 and switch 127 are reset by steps after 10, colour 20 is not. The record so shows
  // both what the later steps replace and what they leave.
  stored.setColour(59, Colours::Blue);
  stored.setSwitch(127, 1);
  stored.setColour(20, Colours::Green);
  Store store;
  store.put(10, 100, visRecord(stored, 1, 10, 300, 300, 300));
  System system;
  EXPECT_TRUE(system.updateVisFrom(store));
  EXPECT_EQ(system.visSettings().getColour(59), Colours::Red) << "step 11 runs over a record of version 10";
  EXPECT_EQ(system.visSettings().getSwitch(127), 0);
  EXPECT_EQ(system.visSettings().getColour(20), Colours::Green) << "taken from the record";

  Store newer;
  // 16 is above the current version 15.
  newer.put(10, 100, visRecord(stored, 1, 16, 300, 300, 300));
  System fresh;
  // Cyan differs from the green in the record, so finding it afterwards shows that the colour was
  // not taken over.
  fresh.visSettings().setColour(20, Colours::Cyan);
  AssertRecorder asserts;
  fresh.updateVisFrom(newer);
  EXPECT_EQ(fresh.visSettings().getColour(20), Colours::Cyan) << "nothing read of a newer record";
}

TEST(VisSettings, ARecordOfAnotherFormatKeepsTheColoursOutsideTheSteps) {
  Store store;
  // The id is 2 where the reader expects 1. The version check fails as well although the record
  // says 15, and the default steps then run over the present settings: colour 59 turns red again,
  // while colour 20, which they do not touch, stays green.
  store.put(10, 100, visRecord(freshSettings(), 2, 15, 300, 300, 300));
  System system;
  system.visSettings().setColour(20, Colours::Green);
  system.visSettings().setColour(59, Colours::Blue);
  AssertRecorder asserts;
  system.updateVisFrom(store);
  EXPECT_EQ(asserts.count("id == 1"), 1u);
  EXPECT_EQ(asserts.count("version > 0"), 1u);
  EXPECT_EQ(asserts.last().message(), "failed to load vis settings");
  EXPECT_EQ(system.visSettings().getColour(20), Colours::Green);
  EXPECT_EQ(system.visSettings().getColour(59), Colours::Red);
}

TEST(VisSettings, CountsAboveTheCapacityAreReadAndDropped) {
  Settings stored = freshSettings();
  // 0.75 has an exact float form, so it passes through the record unchanged.
  stored.setSize(5, vlt::settings::size{0, 0.75});
  stored.setSwitch(9, 1);
  Store store;
  // The counts exceed the 300 entries by 100, 50 and 1. Each surplus entry must still be consumed,
  // otherwise the next count would be read from the middle of the previous block.
  store.put(10, 100, visRecord(stored, 1, 15, 400, 350, 301));
  System system;
  AssertRecorder asserts;
  EXPECT_NO_THROW(system.updateVisFrom(store));
  EXPECT_EQ(asserts.count("count <= settings.numColours()"), 1u);
  EXPECT_EQ(asserts.count("count <= settings.numSizes()"), 1u);
  EXPECT_EQ(system.visSettings().getRawSize(5).value, 0.75f) << "the entries after the extra ones are read in place";
  EXPECT_EQ(asserts.count("count <= settings.numSwitches()"), 1u);
  // The switches come after both oversized blocks, so this value is right only if colours and
  // sizes were skipped by their full length.
  EXPECT_EQ(system.visSettings().getSwitch(9), 1);
}

TEST(VisSettings, AShortRecordKeepsWhatItDoesNotHold) {
  std::vector<std::uint8_t> bytes = visRecord(freshSettings(), 1, 15, 300, 300, 300);
  // Leaves the three leading integers and 50 colours, though the record still announces 300.
  // Colour 60 lies behind the cut.
  bytes.resize(12 + 4 * 50);
  Store store;
  store.put(10, 100, bytes);
  System system;
  system.visSettings().setColour(60, Colours::Green);
  EXPECT_NO_THROW(system.updateVisFrom(store));
  EXPECT_EQ(system.visSettings().getColour(60), Colours::Green);
}

TEST(VisSettings, SizesAreScaledToTheDrawingUnit) {
  Store store;
  store.put(10, 0, systemRecord(0, -3));
  store.put(10, 102, unitRecord(2, 16, 0.001));
  System system;
  // The unit has to be loaded before the visual settings, since the sizes are scaled by it.
  ASSERT_TRUE(system.updateFrom(store));
  system.updateVisFrom(store);
  // With no record 10/100 the sizes are the defaults in double precision: 0.2 / 0.001 = 200.
  EXPECT_DOUBLE_EQ(system.visSettings().getSize(2), 200.0);
  EXPECT_EQ(system.visSettings().getSize(151), 3.0) << "absolute";
}

TEST(VisSettings, ASizeOneWithoutItsAbsoluteFlagDoesNotCompound) {
  Settings stored = freshSettings();
  // Flags 0 take away the absolute flag (2) that size 1 has by default.
  stored.setSize(1, vlt::settings::size{0, 2.0});
  Store store;
  store.put(10, 0, systemRecord(0, -3));
  store.put(10, 100, visRecord(stored, 1, 15, 300, 300, 300));
  System system;
  ASSERT_TRUE(system.updateFrom(store));
  system.updateVisFrom(store);
  // The second update must start from the raw values again. Scaling the already scaled size would
  // change the result with every call.
  system.updateVisFrom(store);
  EXPECT_DOUBLE_EQ(system.visSettings().getSize(2), 2.0 * static_cast<double>(0.2f)) << "raw 0.2 times the raw size 1";
}

TEST(VisSettings, TheLegacySymbolSetup) {
  std::vector<std::uint8_t> legacy(3228, 0);
  putValue(legacy, 8, std::uint32_t{7});
  putValue(legacy, 664, std::int32_t{11});
  putValue(legacy, 668, std::int32_t{12});
  putValue(legacy, 752, std::int32_t{13});
  // This field is a double among 32-bit integers, hence the value with a fraction.
  putValue(legacy, 888, 14.5);
  putValue(legacy, 828, std::int32_t{15});
  putValue(legacy, 3248, std::int32_t{1});
  Store store;
  store.put(10, 0, systemRecord(0, -3));
  store.put(0, 98, legacy);
  System system;
  AssertRecorder asserts;
  // The legacy setup is taken over by updateFrom itself; updateVisFrom is not called in this test.
  ASSERT_TRUE(system.updateFrom(store));
  EXPECT_EQ(asserts.count("record.size() > kMinimumSize"), 0u);
  const Settings& s = system.visSettings();
  EXPECT_EQ(s.getRawSize(151).value, 11);
  EXPECT_EQ(s.getRawSize(151).flags, 2u) << "values only";
  EXPECT_EQ(s.getRawSize(152).value, 12);
  EXPECT_EQ(s.getRawSize(153).value, 13);
  EXPECT_EQ(s.getRawSize(154).value, 14.5);
  EXPECT_EQ(s.getRawSize(155).value, 15);
  EXPECT_EQ(s.getSwitch(62), 1);
  EXPECT_EQ(s.getSwitch(61), 0) << "3268 lies beyond the record: 0";
  EXPECT_EQ(s.getSwitch(63), 0);

  Store shortStore;
  shortStore.put(10, 0, systemRecord(0, -3));
  // 700 bytes hold the fields at 664 and 668 but end before the one at 752, which feeds size 153.
  // The record is reported, yet it is still read, with 0 for what it lacks.
  shortStore.put(0, 98, std::vector<std::uint8_t>(700, 1));
  System other;
  other.updateFrom(shortStore);
  EXPECT_EQ(asserts.count("record.size() > kMinimumSize"), 1u);
  EXPECT_EQ(asserts.last().message(), "0/98 entry is corrupt.");
  EXPECT_EQ(other.visSettings().getRawSize(153).value, 0) << "beyond the record";
}

}  // namespace
}  // namespace vlt::doc::test
