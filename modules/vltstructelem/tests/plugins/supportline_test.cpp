// The line support: its records of versions 1 to 7 with the nine-slot form
// of versions 2 and 3 (newer records refused), the signed bedding
// direction, the list operations and the key/value form both ways.
#include "vltstructelem/plugins/supportline.h"

#include "plugins/plugin_fixture.h"
#include "protext.h"

#include "db/dbents.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/becurve.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vlt::be::test::supportline_test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::smartassert::testing::AssertRecorder;
using SEBedding::Value;

// Passes on the bytes alone, which is enough because the support line records written here contain
// no object ids.
BinaryInArchive readerOf(const BinaryOutArchive& out) { return BinaryInArchive(out.data(), out.marker()); }

// Returns a line that the caller owns and that has no support yet; each test attaches its own
// plug-in.
VLT_BECurve* supportedLine() {
  return new VLT_BECurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)));
}

std::vector<unsigned char> bytesOf(const BinaryOutArchive& out) { return {out.data(), out.data() + out.marker()}; }

// Writes the frame's version, the three values of the base record, then the support's own version
// and mask. Every version starts this way, so the tests vary only what follows.
void head(BinaryOutArchive& out, unsigned int version, unsigned int mask) {
  out & 1u & 1u & true & 0x647af36au & version & mask;
}
void wall(BinaryOutArchive& out, const SLN::Wall& w) {
  out & w.material & w.vertical & w.rotational & w.endfixity & w.height & w.thickness;
}
// The support's end word comes before the one of the frame that encloses it.
void tail(BinaryOutArchive& out) { out & BEPlugin_SupportLine::kMagic & ElementBase::IPlugin::kMagic; }

// Succeeds only if the plug-in accepts the record and also stops exactly at its end, so an item
// left unread or read twice counts as a failure. The call goes through the base class because that
// entry point reads the frame as well.
bool load(BEPlugin_SupportLine& p, const BinaryOutArchive& out) {
  auto in = readerOf(out);
  return static_cast<ElementBase::IPlugin&>(p).load(in, 6) && in.marker() == out.marker();
}

// Takes the direction as a plain int and casts it, so that negative directions such as -5 can be
// made. Material and width are fixed at values other than zero.
Value bedding(SEBedding::Type type, int direction, double value, int group = 0) {
  Value v;
  v.type = type;
  v.direction = static_cast<SEBedding::Direction>(direction);
  v.value = value;
  v.material = 3;
  v.support_width = 0.25;
  v.group = group;
  return v;
}

using SupportLineTest = PluginTest;

TEST_F(SupportLineTest, ANewPlugInFilesItsDefaults) {
  BEPlugin_SupportLine plugin;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
  BinaryOutArchive want;
  head(want, 7, 0);
  // An empty list and the enabled flag, which is true by default; the walls follow, lower before
  // upper, and then the two wall groups.
  want & 0u & true;
  wall(want, SLN::Wall());
  wall(want, SLN::Wall());
  want & 0 & 0;
  tail(want);
  EXPECT_EQ(bytesOf(out), bytesOf(want));
}

TEST_F(SupportLineTest, RecordsOfVersions1And4To7Read) {
  SLN::Wall lower;
  lower.material = 4;
  lower.vertical = true;
  lower.height = 3.0;
  SLN::Wall upper = lower;
  // The upper wall differs from the lower one in this flag, so reading the two in the wrong order
  // would show.
  upper.rotational = true;
  // Versions 2 and 3 are left out because they store nine fixed slots in place of a counted list.
  for (unsigned int version : {1u, 4u, 5u, 6u, 7u}) {
    SCOPED_TRACE(version);
    BinaryOutArchive out;
    head(out, version, 0x41);
    if (version >= 4) {
      // One entry: count, direction, type, material and value. The direction is a signed short;
      // taken as unsigned, -5 would come back as 65531. Version 5 appends the width and version 7
      // the group.
      out & 1u & static_cast<short>(-5) & static_cast<unsigned short>(2) & 3u & 12.5;
      if (version >= 5) out & 0.25;
      if (version >= 7) out & 9;
    }
    if (version >= 3) out & false;
    if (version >= 6) {
      wall(out, lower);
      wall(out, upper);
    }
    if (version >= 7) out & 2 & 3;
    tail(out);
    BEPlugin_SupportLine back;
    // Put in before loading, so a reader that appended to the list would end up with one entry too
    // many.
    back.add(bedding(SEBedding::AXIAL, 1, 1.0));
    ASSERT_TRUE(load(back, out));
    EXPECT_EQ(back.getSupports(), 0x41u);
    ASSERT_EQ(back.size(), version >= 4 ? 1u : 0u) << "emptied first";
    if (version >= 4) {
      const Value& v = back.at(0);
      EXPECT_EQ(v.direction, -5) << "the direction keeps its sign";
      EXPECT_EQ(v.type, SEBedding::AXIAL);
      EXPECT_EQ(v.value, 12.5);
      EXPECT_EQ(v.support_width, version >= 5 ? 0.25 : 0.0);
      EXPECT_EQ(v.group, version >= 7 ? 9 : 0);
    }
    // The flag is stored from version 3 on, and here as false. Version 1 has none and must read as
    // enabled.
    EXPECT_EQ(back.getBeddingValuesEnabled(), version < 3);
    EXPECT_EQ(back.getLowerWall(), version >= 6 ? lower : SLN::Wall());
    EXPECT_EQ(back.getUpperWall(), version >= 6 ? upper : SLN::Wall());
    // The two groups are written as 2 and 3, so a result of 3 also proves that the rotational
    // group is the second one.
    EXPECT_EQ(back.getWallRotationalGroup(), version >= 7 ? 3 : 0);
  }
}

// A slot survives if it names a material or its value is large enough: 0.0005 is dropped, 0.002 is
// kept, and in the last case slot 4 stays with value 0 because its material is 7.
TEST_F(SupportLineTest, NineSlotRecordsArePruned) {
  struct Case {
    std::vector<std::pair<unsigned int, double>> slots;
    std::vector<int> kept;  // slot numbers, in list order
  };
  // The last case shows the order that removal leaves, as the last entry fills each gap. Slot 1 is
  // empty, so 8, then 7, then 6 move into its place, and 6 stays with 3.0. Slot 2 stays, slot 3 is
  // replaced by 5, which is dropped too, and 4 ends up last: 0, 6, 2, 4.
  const Case cases[] = {
      {{{0, 0.0}, {0, 0.0}, {0, 0.0}, {0, 0.0}, {0, 5.0}, {0, 0.0}, {0, 0.0}, {0, 0.0}, {0, 0.0}}, {4}},
      {std::vector<std::pair<unsigned int, double>>(9, {0, 0.0005}), {}},
      {std::vector<std::pair<unsigned int, double>>(9, {0, 0.002}), {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {{{0, 1.0}, {0, 0.0}, {0, 2.0}, {0, 0.0}, {7, 0.0}, {0, 0.0}, {0, 3.0}, {0, 0.0}, {0, 0.0}}, {0, 6, 2, 4}},
  };
  // Old slots store neither type nor direction; both follow from the slot's position. The first
  // three get direction 1, the others 4.
  const SEBedding::Type types[9] = {SEBedding::ROTATIONAL, SEBedding::AXIAL,      SEBedding::LATERAL,
                                    SEBedding::LATERAL,    SEBedding::LATERAL,    SEBedding::LATERAL,
                                    SEBedding::ROTATIONAL, SEBedding::ROTATIONAL, SEBedding::ROTATIONAL};
  for (unsigned int version : {2u, 3u}) {
    for (const Case& c : cases) {
      BinaryOutArchive out;
      head(out, version, 0);
      // All nine slots are always written, with no count in front of them.
      for (const auto& [material, value] : c.slots) out & material & value;
      if (version == 3) out & false;
      tail(out);
      BEPlugin_SupportLine back;
      ASSERT_TRUE(load(back, out));
      ASSERT_EQ(back.size(), c.kept.size());
      for (std::size_t i = 0; i < c.kept.size(); ++i) {
        const int slot = c.kept[i];
        EXPECT_EQ(back.at(static_cast<unsigned int>(i)).value, c.slots[slot].second) << slot;
        EXPECT_EQ(back.at(static_cast<unsigned int>(i)).type, types[slot]) << slot;
        EXPECT_EQ(back.at(static_cast<unsigned int>(i)).direction, slot < 3 ? 1 : 4) << slot;
      }
    }
  }
}

TEST_F(SupportLineTest, NewerAndDamagedRecordsAreRefused) {
  BinaryOutArchive newer;
  // Apart from its number this is a complete version 7 record, so the version alone can cause the
  // refusal. The mask is not zero, so that reading it by mistake would be noticed.
  head(newer, 8, 0x41);
  newer & 0u & true;
  wall(newer, SLN::Wall());
  wall(newer, SLN::Wall());
  newer & 0 & 0;
  tail(newer);
  BEPlugin_SupportLine refused;
  AssertRecorder asserts;
  EXPECT_FALSE(load(refused, newer));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_EQ(refused.getSupports(), 0u) << "nothing of it read";

  BinaryOutArchive damaged;
  head(damaged, 1, 0x41);
  // A version 1 record ends after the mask, so this zero stands where the support's end word is
  // expected.
  damaged & 0u;
  BEPlugin_SupportLine wrong;
  EXPECT_FALSE(load(wrong, damaged));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);
  EXPECT_EQ(asserts.last().message(), "filing error");
}

TEST_F(SupportLineTest, ListOperationsAndWallGroups) {
  BEPlugin_SupportLine p;
  for (double v : {1.0, 2.0, 3.0}) p.add(bedding(SEBedding::LATERAL, 4, v));
  // Removal does not keep the order: the last entry moves into the gap, turning 1, 2, 3 into 3, 2.
  // Code that holds an index across a removal must allow for this.
  p.removeAt(0);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p.at(0).value, 3.0);
  EXPECT_EQ(p.at(1).value, 2.0);
  AssertRecorder asserts;
  EXPECT_THROW(p.at(2), std::out_of_range);
  // Writing past the end does not grow the list; like reading there, it raises the assertion and
  // throws.
  EXPECT_THROW(p.setAt(5, Value()), std::out_of_range);
  EXPECT_EQ(asserts.count("idx < m_bedding.size()"), 2u);
  p.clear();
  // An empty list is the exception to the range check: removal does nothing and does not throw.
  EXPECT_NO_THROW(p.removeAt(0));
  p.setWallVerticalGroup(-2);
  EXPECT_EQ(asserts.count("grp >= 0"), 1u);
  // A negative group is reported but still stored, so the assertion does not guard the value.
  EXPECT_EQ(p.getWallVerticalGroup(), -2);
}

TEST_F(SupportLineTest, TheKeyValueFormGoesBothWays) {
  std::unique_ptr<VLT_BECurve> line(supportedLine());
  auto plugin = std::make_shared<BEPlugin_SupportLine>();
  line->addPlugin(plugin);
  // The width lives in the owning line's properties and the group in the plug-in's property tree,
  // not in members of the support. Both must still appear in the export.
  line->setProperties().set<double>(BEPlugin_SupportLine::kSupportWidthProperty, 0.3);
  plugin->properties(AcDb::kForWrite)
      .put_child(BEPlugin_SupportLine::kGroupProp, vlt::elem::PropertyTree(boost::any(8)));
  plugin->setSupports(0x41);
  plugin->setBeddingValuesEnabled(false);
  plugin->add(bedding(SEBedding::AXIAL, -3, 7.5, 2));
  plugin->add(bedding(SEBedding::LATERAL, 6, 1.5));
  SLN::Wall w;
  w.material = 5;
  w.vertical = true;
  w.thickness = 0.3;
  plugin->setUpperWall(w);
  plugin->setWallRotationalGroup(4);
  vlt::KeyValueStorage storage;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(*plugin).save(storage));
  // Mask 0x41 has bits 0 and 6. Bit 0 becomes global/0, while bit 6 is the last local key,
  // local/6. The casts also check the stored types, since boost::any_cast throws on a different
  // one.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(boost::any_cast<bool>(storage.get("sln/support/global/" + std::to_string(k))), k == 0) << k;
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(boost::any_cast<bool>(storage.get("sln/support/local/" + std::to_string(k))), k == 6) << k;
  EXPECT_EQ(boost::any_cast<double>(storage.get("sln/support/width")), 0.3);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/support/group")), 8);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/bedding/size")), 2);
  EXPECT_EQ(boost::any_cast<Value>(storage.get("sln/bedding/0")).value, 7.5);
  EXPECT_EQ(boost::any_cast<int>(storage.get("sln/support/upper_wall/material")), 5);

  std::unique_ptr<VLT_BECurve> other(supportedLine());
  auto back = std::make_shared<BEPlugin_SupportLine>();
  // Attached before loading, because the load writes the width into the properties of the owner.
  other->addPlugin(back);
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(storage));
  EXPECT_EQ(back->getSupports(), 0x41u);
  EXPECT_FALSE(back->getBeddingValuesEnabled());
  ASSERT_EQ(back->size(), 2u);
  EXPECT_EQ(back->at(0), plugin->at(0));
  EXPECT_EQ(back->getUpperWall(), w);
  EXPECT_EQ(back->getWallRotationalGroup(), 4);
  EXPECT_EQ(other->getProperties().get<double>(BEPlugin_SupportLine::kSupportWidthProperty), 0.3);
  EXPECT_EQ(boost::any_cast<int>(back->properties().get_child(BEPlugin_SupportLine::kGroupProp).data()), 8);

  // An empty store: the fallbacks, written into the owner and the tree.
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(vlt::KeyValueStorage()));
  // Missing keys do not leave the old state in place: each value checked here falls back to zero,
  // except the bedding flag, which falls back to true.
  EXPECT_EQ(back->getSupports(), 0u);
  EXPECT_TRUE(back->getBeddingValuesEnabled());
  EXPECT_EQ(back->size(), 0u);
  EXPECT_EQ(back->getLowerWall().thickness, 0.0);
  EXPECT_EQ(back->getLowerWall().material, 0u);
  EXPECT_EQ(other->getProperties().get<double>(BEPlugin_SupportLine::kSupportWidthProperty), 0.0);
  EXPECT_EQ(boost::any_cast<int>(back->properties().get_child(BEPlugin_SupportLine::kGroupProp).data()), 0);

  // A value beyond the count is not read.
  vlt::KeyValueStorage one;
  // The count rules, not the keys present. Index 0 has no key and becomes a default value, and
  // index 1 lies beyond a count of 1.
  one.set("sln/bedding/size", 1);
  one.set("sln/bedding/1", bedding(SEBedding::AXIAL, 1, 9.0));
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(one));
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ(back->at(0), Value());
}

TEST_F(SupportLineTest, ASupportedLineGoesThroughEveryFilingPath) {
  InstalledProtExts editor;
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  // Builds a fresh line on each call and hands over ownership. Mask 0x381 combines bit 0 with bits
  // 7 to 9, thus a global and three local directions, and one bedding has a negative direction.
  c.make = [] {
    VLT_BECurve* line = supportedLine();
    auto plugin = std::make_shared<BEPlugin_SupportLine>();
    line->addPlugin(plugin);
    plugin->setSupports(0x381);
    plugin->add(bedding(SEBedding::AXIAL, -3, 7.5, 2));
    plugin->add(bedding(SEBedding::ROTATIONAL, 1, 2.5, 1));
    SLN::Wall w;
    w.vertical = true;
    w.height = 2.75;
    plugin->setLowerWall(w);
    plugin->setWallVerticalGroup(6);
    return line;
  };
  c.expectEqual = [](const VLT_BECurve& want, const VLT_BECurve& got) {
    const auto* a = want.findPlugin<BEPlugin_SupportLine>();
    const auto* b = got.findPlugin<BEPlugin_SupportLine>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getSupports(), a->getSupports());
    // Must hold before the loop, since at() throws when the index is past the end.
    ASSERT_EQ(b->size(), a->size());
    for (unsigned int i = 0; i < a->size(); ++i) EXPECT_EQ(b->at(i), a->at(i)) << i;
    EXPECT_EQ(b->getLowerWall(), a->getLowerWall());
    EXPECT_EQ(b->getWallVerticalGroup(), 6);
  };
  // Alters only the line's own normal, so the support has to come through a change that does not
  // concern it.
  c.change = [](VLT_BECurve& l) { l.setNormal(AcGeVector3d(0, 0, -1)); };
  vlt::kit::testing::expectRoundTrips(c);
}

}  // namespace
}  // namespace vlt::be::test::supportline_test
