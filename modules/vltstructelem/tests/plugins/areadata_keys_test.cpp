// The area data read back from its key/value form, key by key: each value
// taken only under its own type (anything else counts as absent), the
// support and stiffness bits, the beddings by mode, and the owner's mesh
// densities and orientation element, looked up in the owner's drawing.
#include "plugins/plugin_fixture.h"

#include "db/dbents.h"
#include "db/testing/drawings.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/plugins/structuralareadata.h"

#include <gtest/gtest.h>

#include <functional>

namespace vlt::be::test::areadata_keys_test {
namespace {

using vlt::elem::ElementBase;
using AreaData = BEPlugin_StructuralAreaData;
using AreaDataKeysTest = PluginTest;

// Builds a closed 10 by 10 outline at z = 0 on the heap. The caller must take ownership: Filled
// puts it in a unique_ptr, the drawing test hands it to add().
VLT_BEArea* square() {
  auto* area = new VLT_BEArea();
  const AcGePoint3d p[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
  // The modulus closes the outline: for i = 3 the segment runs from corner 3 back to corner 0.
  for (int i = 0; i < 4; ++i)
    area->appendSegment(VLT_BEArea::createSegment(std::make_shared<AcDbLine>(p[i], p[(i + 1) % 4])));
  return area;
}

// An area whose data holds a value other than the reader's fallback in
// every member.
struct Filled {
  std::unique_ptr<VLT_BEArea> area{square()};
  // The test keeps its own shared pointer to the plug-in it gives to the area, so members can be
  // read directly after a load.
  std::shared_ptr<AreaData> data = std::make_shared<AreaData>();

  // The plug-in is added to the area because load() refuses a plug-in without an owner. Each value
  // set here differs from what an absent key gives, so a member that load() leaves untouched shows
  // up as a failure.
  Filled() {
    area->addPlugin(data);
    data->setThickness(9.0);
    data->setMaterial(AreaData::MATID_AREA, 7);
    data->setMaterial(AreaData::MATID_REINFORCEMENT, 8);
    data->setRegularMeshEnabled(true);
    // All 32 bits on, so a load that kept any old bit would show. The keys global/0 to global/5
    // give bits 0 to 5 and local/0 to local/5 give bits 7 to 12, so local/5 alone reads back as
    // 0x1000.
    data->setBoundaryConditions(0xFFFFFFFFu);
    // Mode 1 with a non-zero value: an absent mode key must turn it into mode 0, and an absent
    // factor into 0.0.
    data->setVerticalBedding({1, 4.0});
    data->setTangentialBedding({1, 5.0});
    data->setExcentricity(AreaData::EXC_ALONG_NORMAL);
    // Only bits 0 to 2 have keys. A load without them leaves 0xF8, and with plate alone it gives
    // 0xF8 | 0x01 = 0xF9.
    data->setStiffnessFlags(0xFF);
    data->setOrthotropicElement({true, 1.5, 2.5, 3.5, 4.5, 11, 12});
  }
  // Returns the result of load() unchanged, so a test can assert on it before it looks at the
  // members.
  bool load(const vlt::KeyValueStorage& keys) { return static_cast<ElementBase::IPlugin&>(*data).load(keys); }
};

TEST_F(AreaDataKeysTest, EachKeyIsTakenOnlyUnderItsOwnType) {
  using Get = std::function<double(const AreaData&)>;
  // Getters for the orthotropic rows of the table, by index: 0 is tx, 1 is ty, 2 is txy and 3 is
  // td.
  const Get ortho[] = {
      [](const AreaData& d) { return d.getOrthotropicElement().tx; },
      [](const AreaData& d) { return d.getOrthotropicElement().ty; },
      [](const AreaData& d) { return d.getOrthotropicElement().txy; },
      [](const AreaData& d) { return d.getOrthotropicElement().td; },
  };
  // One key with its expected results. Getters return double whatever the member's type, so a bool
  // compares as 1 or 0 and a 32-bit flag word still compares exactly.
  struct Case {
    std::string key;
    boost::any value;
    // Mostly the same or a similar number in a different type, such as 4.0 for the int 4, so a
    // reader that converted instead of checking the type would be caught.
    boost::any otherType;
    Get get;
    double read;
    // Expected both for a mistyped key and for no key at all. It is not the value Filled had set:
    // a thickness of 9.0 becomes 0.0.
    double fallback;
  };
  // The type of each literal matters, because boost::any stores exactly that type: 3 is an int, 5u
  // an unsigned, 1.0 a double. Writing 4u for 4 in the value column would turn a match into a
  // mismatch.
  const std::vector<Case> cases = {
      {"general/thickness", 0.3, 3, [](const AreaData& d) { return d.getThickness(); }, 0.3, 0.0},
      {"material/area", 4, 4.0, [](const AreaData& d) { return d.getMaterial(AreaData::MATID_AREA); }, 4, 0},
      {"material/reinforcement", 5, 5u,
       [](const AreaData& d) { return d.getMaterial(AreaData::MATID_REINFORCEMENT); }, 5, 0},
      {"sar/meshing/create_regular_mesh", true, 1, [](const AreaData& d) { return d.isRegularMeshEnabled(); }, 1, 0},
      {"sar/geometry/alignment", 1, 1.0, [](const AreaData& d) { return d.getExcentricity(); }, 1, 0},
      {"sar/geometry/ortho/enabled", true, 1,
       [](const AreaData& d) { return d.getOrthotropicElement().enabled; }, 1, 0},
      {"sar/geometry/ortho/tx", 0.5, 1, ortho[0], 0.5, 0.0},
      {"sar/geometry/ortho/ty", 0.6, 1, ortho[1], 0.6, 0.0},
      {"sar/geometry/ortho/txy", 0.7, 1, ortho[2], 0.7, 0.0},
      {"sar/geometry/ortho/td", 0.8, 1, ortho[3], 0.8, 0.0},
      {"sar/geometry/ortho/tx_cross_section", 21, 21.0,
       [](const AreaData& d) { return d.getOrthotropicElement().txCrossSection; }, 21, 0},
      {"sar/geometry/ortho/ty_cross_section", 22, true,
       [](const AreaData& d) { return d.getOrthotropicElement().tyCrossSection; }, 22, 0},
      // Stiffness kinds: bits 3 to 7 are not in the form and keep theirs.
      {"sar/geometry/stiffness/plate", true, 1, [](const AreaData& d) { return d.getStiffnessFlags(); }, 0xF9, 0xF8},
      {"sar/geometry/stiffness/frame", true, 1, [](const AreaData& d) { return d.getStiffnessFlags(); }, 0xFA, 0xF8},
      {"sar/geometry/stiffness/rotational", true, 1.0, [](const AreaData& d) { return d.getStiffnessFlags(); }, 0xFC,
       0xF8},
      // Supports: the whole word is rebuilt, bit 6 and the bits above 12
      // end up cleared.
      {"sar/support/global/0", true, 1, [](const AreaData& d) { return d.getBoundaryConditions(); }, 0x1, 0},
      {"sar/support/global/3", true, 1, [](const AreaData& d) { return d.getBoundaryConditions(); }, 0x8, 0},
      {"sar/support/global/5", true, 1, [](const AreaData& d) { return d.getBoundaryConditions(); }, 0x20, 0},
      {"sar/support/local/0", true, 1, [](const AreaData& d) { return d.getBoundaryConditions(); }, 0x80, 0},
      {"sar/support/local/5", true, 1.0, [](const AreaData& d) { return d.getBoundaryConditions(); }, 0x1000, 0},
      {"sar/support/global/6", true, 1, [](const AreaData& d) { return d.getBoundaryConditions(); }, 0, 0},
      // Beddings: no mode key reads mode 0 and its factor.
      {"sar/support/bedding/vertical/factor", 2.0, 2,
       [](const AreaData& d) { return d.getVerticalBedding().value; }, 2.0, 0.0},
      {"sar/support/bedding/tangential/factor", 3.0, 3,
       [](const AreaData& d) { return d.getTangentialBedding().value; }, 3.0, 0.0},
      {"sar/support/bedding/vertical/bedding_mode", 1, 1.0,
       [](const AreaData& d) { return d.getVerticalBedding().mode; }, 1, 0},
      {"sar/support/bedding/tangential/bedding_mode", 1, true,
       [](const AreaData& d) { return d.getTangentialBedding().mode; }, 1, 0},
  };
  for (const Case& c : cases) {
    // Three passes per key: right type, other type, and key not set, which the null pointer stands
    // for. Thickness is thus loaded from 0.3, from the int 3 and from empty storage, giving 0.3,
    // 0.0 and 0.0.
    for (const auto& [stored, expected] : {std::pair<const boost::any*, double>{&c.value, c.read},
                                           std::pair<const boost::any*, double>{&c.otherType, c.fallback},
                                           std::pair<const boost::any*, double>{nullptr, c.fallback}}) {
      // A new area for each pass, since a load changes the members and the next pass must again
      // start from values that are not fallbacks.
      Filled area;
      vlt::KeyValueStorage keys;
      if (stored != nullptr) keys.set(c.key, *stored);
      // A missing or mistyped key does not fail the load; only the member shows the difference.
      ASSERT_TRUE(area.load(keys)) << c.key;
      EXPECT_EQ(c.get(*area.data), expected) << c.key << (stored == nullptr ? " absent" : "")
                                             << (stored == &c.otherType ? " of another type" : "");
    }
  }
  // Absent and mistyped keys are ordinary input, so none of the loads above may have reported an
  // assertion.
  EXPECT_EQ(asserts.count(), 0u);
}

// Mode 0 takes its number from "factor" and mode 1 from "value". Both keys are always stored with
// different numbers, so reading the wrong one shows. An unknown mode 2 is kept as the mode, but
// its value becomes 0.0 and an assertion is reported.
TEST_F(AreaDataKeysTest, BeddingsReadTheKeyOfTheirMode) {
  struct Case {
    // An empty any means that the mode key is not written, which must read as mode 0.
    boost::any mode;
    double factor;
    double value;
    int readMode;
    double read;
    // Text of the one assertion expected, or null when the load must report none. A negative
    // number is reported and then made absolute: factor -2.5 reads as 2.5.
    const char* assertion;
  };
  for (const Case& c : {Case{0, 2.0, 6.0, 0, 2.0, nullptr}, Case{1, 2.0, 6.0, 1, 6.0, nullptr},
                        Case{boost::any(), 2.0, 6.0, 0, 2.0, nullptr}, Case{2, 2.0, 6.0, 2, 0.0, "0"},
                        Case{0, -2.5, 6.0, 0, 2.5, "val.value >= 0.0"}, Case{1, 2.0, -6.0, 1, 6.0, "val.value >= 0.0"}}) {
    for (const char* which : {"vertical", "tangential"}) {
      // The counts below are per pass, so reports from the pass before must go first. Filled adds
      // none of its own, as its beddings are positive.
      asserts.clear();
      Filled area;
      vlt::KeyValueStorage keys;
      const std::string prefix = std::string("sar/support/bedding/") + which + "/";
      if (!c.mode.empty()) keys.set(prefix + "bedding_mode", c.mode);
      keys.set(prefix + "factor", c.factor).set(prefix + "value", c.value);
      ASSERT_TRUE(area.load(keys));
      const vlt::BeddingValue& b = std::string(which) == "vertical" ? area.data->getVerticalBedding()
                                                                    : area.data->getTangentialBedding();
      EXPECT_EQ(b.mode, c.readMode) << which << " " << c.factor << " " << c.value;
      EXPECT_EQ(b.value, c.read) << which << " " << c.factor << " " << c.value;
      if (c.assertion != nullptr) {
        EXPECT_EQ(asserts.count(c.assertion), 1u) << which << " " << c.assertion;
      } else {
        EXPECT_EQ(asserts.count(), 0u) << which;
      }
    }
  }
}

// The densities are properties of the owning area, not members of the plug-in. Unlike the members
// they have no fallback: a missing or mistyped key leaves the area's property as it was.
TEST_F(AreaDataKeysTest, MeshDensitiesAreTakenOnlyAsDoubles) {
  for (const auto& [key, id] : {std::pair<const char*, int>{"sar/meshing/density/global/value",
                                                            VLT_BEArea::PropId_MeshDensityGlobal},
                                std::pair<const char*, int>{"sar/meshing/density/corner_points/value",
                                                            VLT_BEArea::PropId_MeshDensityCorners}}) {
    // Only the double 0.25 replaces the preset 0.75; the int 1 and the absent key both leave it.
    for (const auto& [stored, expected] : {std::pair<boost::any, double>{0.25, 0.25},
                                           std::pair<boost::any, double>{1, 0.75},
                                           std::pair<boost::any, double>{boost::any(), 0.75}}) {
      Filled area;
      area.area->setProperties().set(id, 0.75);
      vlt::KeyValueStorage keys;
      if (!stored.empty()) keys.set(key, stored);
      ASSERT_TRUE(area.load(keys));
      // The -1.0 stands for a property that is gone or not a double, which tells a removed density
      // from one that was kept.
      EXPECT_EQ(area.area->getProperties().getValueNotThrow<double>(id).value_or(-1.0), expected) << key;
    }
  }
}

// The handle in the keys is resolved in the drawing that holds the area. Where no live entity is
// found, the load still succeeds and the reference the area had before stays.
TEST_F(AreaDataKeysTest, TheOrientationElementIsLookedUpInTheAreasDrawing) {
  const AcDbObjectId target = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  const AcDbObjectId erased = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)));
  const AcDbObjectId before = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 0)));
  ASSERT_EQ(open<AcDbEntity>(erased, AcDb::kForWrite)->erase(), Acad::eOk);
  const AcDbObjectId areaId = add(square());
  {
    // The block ends this pointer's life before the loop below opens the same area for writing
    // again.
    auto area = open<VLT_BEArea>(areaId, AcDb::kForWrite);
    area->addPlugin(std::make_shared<AreaData>());
  }
  // Another drawing is the working one while the area reads its keys.
  vlt::host::testing::TestDrawing other;
  // Gives the second drawing entities of its own, so a lookup made there by mistake could find
  // one. The database check in the loop would reject it.
  for (int i = 0; i < 8; ++i) vlt::host::testing::addEntity(other.db(), new AcDbLine());

  // Splits a handle into the two int keys of the form. An empty any takes that half from the
  // handle; a non-empty one replaces it, which is how a case stores the low half as a double.
  const auto handleKeys = [](const AcDbHandle& h, boost::any high, boost::any low) {
    vlt::KeyValueStorage keys;
    keys.set("sar/meshing/orientation/x_axis_to_spt/element_handle/high", high.empty() ? boost::any(int(h.high())) : high);
    keys.set("sar/meshing/orientation/x_axis_to_spt/element_handle/low", low.empty() ? boost::any(int(h.low())) : low);
    return keys;
  };
  struct Case {
    const char* what;
    vlt::KeyValueStorage keys;
    AcDbObjectId expected;
  };
  const Case cases[] = {
      {"found", handleKeys(target.handle(), {}, {}), target},
      {"erased", handleKeys(erased.handle(), {}, {}), before},
      {"unknown", handleKeys(AcDbHandle(0xFFFFF0u, 0), {}, {}), before},
      {"no handle", handleKeys(AcDbHandle(), {}, {}), before},
      {"low of another type", handleKeys(target.handle(), {}, double(target.handle().low())), before},
      {"no keys", vlt::KeyValueStorage(), before},
  };
  for (const Case& c : cases) {
    auto area = open<VLT_BEArea>(areaId, AcDb::kForWrite);
    // Set again for each case, because the "found" case leaves the target as the reference.
    area->setProperties().set(VLT_BEArea::PropId_ReferenceElement, before);
    ASSERT_TRUE(static_cast<ElementBase::IPlugin&>(*area->findPlugin<AreaData>()).load(c.keys)) << c.what;
    const AcDbObjectId id = area->getProperties()
                                .getValueNotThrow<AcDbObjectId>(VLT_BEArea::PropId_ReferenceElement)
                                .value_or(AcDbObjectId());
    EXPECT_EQ(id, c.expected) << c.what;
    // Comparing the database as well shows that the id belongs to the area's drawing and not to
    // the other one.
    EXPECT_EQ(id.database(), db) << c.what;
  }

  // An area outside any drawing keeps its reference.
  Filled alone;
  // The area is in no drawing, so there is nowhere to look up even the valid target handle. The
  // load succeeds and the reference stays at the entity set here.
  alone.area->setProperties().set(VLT_BEArea::PropId_ReferenceElement, before);
  ASSERT_TRUE(alone.load(handleKeys(target.handle(), {}, {})));
  EXPECT_EQ(alone.area->getProperties().getValueNotThrow<AcDbObjectId>(VLT_BEArea::PropId_ReferenceElement).value_or(
                AcDbObjectId()),
            before);
}

// The owner is checked before any key is read: the load returns false and the thickness stays 9.0,
// neither the stored 0.5 nor the fallback 0.0.
TEST_F(AreaDataKeysTest, WithoutAnOwnerNothingIsRead) {
  AreaData alone;
  alone.setThickness(9.0);
  vlt::KeyValueStorage keys;
  keys.set("general/thickness", 0.5);
  EXPECT_FALSE(static_cast<ElementBase::IPlugin&>(alone).load(keys));
  // The inner quotes are part of the recorded expression text, which is !"owner".
  EXPECT_EQ(asserts.count("!\"owner\""), 1u);
  EXPECT_EQ(alone.getThickness(), 9.0);
}

}  // namespace
}  // namespace vlt::be::test::areadata_keys_test
