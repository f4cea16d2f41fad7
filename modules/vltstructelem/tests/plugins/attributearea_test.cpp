// The attribute-area plug-in: its bits (ids outside 0..31 by their lowest
// five bits), its record byte for byte with the area data in its own frame,
// newer records and wrong end words refused, the key/value form (named bits
// kept, the thickness bit derived, the others dropped), the area data's
// owner and the area's colour.
#include "area/areas.h"
#include "draw_fixture.h"
#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "vltdocument/binaryarchive.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/plugins/attributeareadata.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <gtest/gtest.h>

namespace vlt::be::test {
namespace {

using vlt::elem::ElementBase;
using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using Attribute = BEPlugin_AttributeAreaData;

using AttributeAreaTest = PluginTest;

// An attribute-area record in its plug-in frame: the version, the fields,
// the area data's framed record and the end word.
std::unique_ptr<BinaryOutArchive> attributeRecord(unsigned version, unsigned magic = Attribute::kMagic) {
  // The types matter as much as the order: a bool takes one byte and an Int32 four. Bit pattern
  // 0x1009 is bits 0, 3 and 12, the constant-thickness flag is true, the orthotropic one false and
  // the group is 7, so two fields swapped on reading would show.
  auto out = std::make_unique<BinaryOutArchive>();
  *out & ElementBase::IPlugin::kVersion & version & Adesk::Int32{0x1009} & true & false & Adesk::Int32{7};
  BEPlugin_StructuralAreaData data;
  data.setThickness(0.3);
  // Saving through the IPlugin base gives the area data a frame and end word of its own. A
  // caller's wrong magic goes in after it, so it damages the outer record only.
  static_cast<const ElementBase::IPlugin&>(data).save(*out);
  *out & magic & ElementBase::IPlugin::kMagic;
  return out;
}

// The writer's marker is the number of bytes written, which bounds the reader. The result of the
// framed load is passed on unchanged.
bool loads(ElementBase::IPlugin& plugin, const BinaryOutArchive& out) {
  BinaryInArchive in(out.data(), out.marker());
  return plugin.load(in, ElementBase::kVersion);
}

TEST_F(AttributeAreaTest, BitsAreSetByIdAndOutsideIdsByTheirLowestFiveBits) {
  Attribute plugin;
  for (const int id : {int{Attribute::AA_GROUP}, int{Attribute::AA_THICKNESS}, int{Attribute::AA_SUPPORT}, 31}) {
    plugin.enableAttribute(id, true);
    EXPECT_TRUE(plugin.isAttributeEnabled(id)) << id;
  }
  // The four ids together make bits 0, 5, 30 and 31: 0x1 + 0x20 + 0x40000000 + 0x80000000. The
  // cast to unsigned is needed because bit 31 makes the signed pattern negative.
  EXPECT_EQ(static_cast<Adesk::UInt32>(plugin.getBitpattern()), 0xC0000021u);
  plugin.enableAttribute(Attribute::AA_THICKNESS, false);
  EXPECT_FALSE(plugin.isAttributeEnabled(Attribute::AA_THICKNESS));
  EXPECT_TRUE(asserts.empty());

  // An id out of range is reported and still takes effect: 33 & 31 = 1, so bit 1 is set.
  plugin.enableAttribute(33, true);
  EXPECT_EQ(asserts.count("0 <= attributeId && attributeId <= 31"), 1u);
  EXPECT_TRUE(plugin.isAttributeEnabled(1));
}

TEST_F(AttributeAreaTest, ADefaultAttributeAreaFilesItsFieldsAndTheFramedAreaData) {
  Attribute plugin;
  BinaryOutArchive out;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(plugin).save(out));
  BEPlugin_StructuralAreaData data;
  BinaryOutArchive dataOut;
  // The same default area data is filed on its own, to give both the length and the bytes expected
  // inside the outer record.
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(data).save(dataOut));
  // frame, version, bits, two flags, group, the area data, end word, frame
  ASSERT_EQ(out.marker(), 4u + 4 + 4 + 1 + 1 + 4 + dataOut.marker() + 4 + 4);
  BinaryInArchive in(out.data(), out.marker());
  unsigned frame = 0, version = 0;
  Adesk::Int32 bits = -1, group = -1;
  bool constant = true, ortho = true;
  in & frame & version & bits & constant & ortho & group;
  EXPECT_EQ(frame, 1u);
  EXPECT_EQ(version, 1u);
  EXPECT_EQ(bits, 0);
  EXPECT_FALSE(constant);
  EXPECT_FALSE(ortho);
  EXPECT_EQ(group, 0);
  // Offset 18 is what precedes the area data: frame 4, version 4, bits 4, two flags of 1 each and
  // group 4.
  EXPECT_EQ(std::vector<char>(out.data() + 18, out.data() + 18 + dataOut.marker()),
            std::vector<char>(dataOut.data(), dataOut.data() + dataOut.marker()));
  // The last 8 bytes hold two end words, the plug-in's own first and then the frame's.
  BinaryInArchive tail(out.data() + 18 + dataOut.marker(), 8);
  unsigned magic = 0, end = 0;
  tail & magic & end;
  EXPECT_EQ(magic, Attribute::kMagic);
  EXPECT_EQ(end, ElementBase::IPlugin::kMagic);
}

TEST_F(AttributeAreaTest, ARecordReadsBackNewerOnesAndWrongEndWordsFail) {
  Attribute plugin;
  // Bits, flags, group and thickness all differ from a new plug-in's values, so they can only have
  // come from the record.
  ASSERT_TRUE(loads(plugin, *attributeRecord(1)));
  EXPECT_EQ(static_cast<Adesk::UInt32>(plugin.getBitpattern()), 0x1009u);
  EXPECT_TRUE(plugin.isConstantThickness());
  EXPECT_FALSE(plugin.isOrthotropicThickness());
  EXPECT_EQ(plugin.getGroupId(), 7);
  EXPECT_DOUBLE_EQ(plugin.pAreaData().getThickness(), 0.3);
  EXPECT_TRUE(asserts.empty());

  // Apart from its version number this record equals the one just read, so the number alone causes
  // the refusal. The group staying 0 instead of 7 shows that loading stops before the fields.
  Attribute newer;
  EXPECT_FALSE(loads(newer, *attributeRecord(2)));
  EXPECT_EQ(asserts.count("version <= kVersion"), 1u);
  EXPECT_EQ(newer.getGroupId(), 0) << "nothing read of a newer layout";

  Attribute wrong;
  // The nested area data still ends correctly, so the single report comes from the outer end word.
  EXPECT_FALSE(loads(wrong, *attributeRecord(1, 0xDEADBEEF)));
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);

}

TEST_F(AttributeAreaTest, TheKeyValueFormKeepsTheNamedBitsAndDerivesTheThicknessBit) {
  std::unique_ptr<VLT_BEArea> area(squareArea());
  auto plugin = std::make_shared<Attribute>();
  area->addPlugin(plugin);
  EXPECT_EQ(plugin->pAreaData().owner(), area.get()) << "the area data shares the owner";
  // All 32 bits are set so that the ones missing after the round trip show what the key/value form
  // drops.
  plugin->setBitpattern(static_cast<Adesk::Int32>(0xFFFFFFFFu));
  plugin->setGroupId(12);
  plugin->setOrthotropicThickness(true);  // not in the key/value form
  plugin->pAreaData().setThickness(0.35);
  vlt::KeyValueStorage keys;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(*plugin).save(keys));
  EXPECT_EQ(boost::any_cast<int>(keys.get("attribute_area/group/value")), 12);
  EXPECT_TRUE(boost::any_cast<bool>(keys.get("attribute_area/support/enabled")));
  EXPECT_FALSE(boost::any_cast<bool>(keys.get("attribute_area/constant_thickness/enabled")));
  EXPECT_EQ(boost::any_cast<double>(keys.get("general/thickness")), 0.35);

  // A second area with a new plug-in takes the load, so nothing can survive from the first one's
  // state.
  std::unique_ptr<VLT_BEArea> other(squareArea());
  auto back = std::make_shared<Attribute>();
  other->addPlugin(back);
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(keys));
  // Bits 0-4, 6, 7, 10, 12 and 30; bit 5 from the flags, both false here.
  EXPECT_EQ(static_cast<Adesk::UInt32>(back->getBitpattern()), 0x400014DFu);
  EXPECT_EQ(back->getGroupId(), 12);
  EXPECT_FALSE(back->isOrthotropicThickness()) << "the area data's orthotropic flag";
  EXPECT_DOUBLE_EQ(back->pAreaData().getThickness(), 0.35);

  // The orthotropic flag follows the area data's, and either flag sets bit 5.
  auto ortho = back->pAreaData().getOrthotropicElement();
  // The element was taken into a local copy, so the change counts only after it is set back on the
  // area data.
  ortho.enabled = true;
  back->pAreaData().setOrthotropicElement(ortho);
  vlt::KeyValueStorage again;
  ASSERT_TRUE(static_cast<const ElementBase::IPlugin&>(*back).save(again));
  // Saving and loading again is what carries the area data's flag over to the plug-in's own flag
  // and to bit 5.
  ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*back).load(again));
  EXPECT_TRUE(back->isOrthotropicThickness());
  EXPECT_TRUE(back->isAttributeEnabled(Attribute::AA_THICKNESS));
}

class AttributeAreaDrawTest : public DrawTest {};

TEST_F(AttributeAreaDrawTest, TheAreaTakesColour105OnlyWithSwitch124) {
  for (unsigned int on : {0u, 114u}) settings().setSwitch(on, 1);
  settings().setColour(105, vlt::ColourRGBA{1.0, 0.0, 0.0, 1.0});
  // Builds a new area per call, with the switch set before anything is drawn. The area's own
  // colour index 3 keeps it apart from the red of colour 105.
  auto colourOf = [&](bool coloured) {
    settings().setSwitch(124, coloured ? 1 : 0);
    VLT_BEArea* area = squareArea();
    area->setColorIndex(3);
    area->checkGeometry();
    useSystem(*area);
    area->addPlugin(std::make_shared<Attribute>());
    const auto all = drawn(add(area));
    // An ASSERT cannot be used in a lambda that returns a value, so an empty drawing is reported
    // here and default traits are returned.
    EXPECT_FALSE(all.empty());
    return all.empty() ? vlt::display::Traits{} : all.front().traits;
  };
  const vlt::display::Traits own = colourOf(false);
  // Passes with no true colour at all as well as with one other than red.
  EXPECT_FALSE(own.hasTrueColor && own.rgb == 0xFF0000u);
  const vlt::display::Traits coloured = colourOf(true);
  EXPECT_TRUE(coloured.hasTrueColor);
  EXPECT_EQ(coloured.rgb, 0xFF0000u);
}

}  // namespace
}  // namespace vlt::be::test
