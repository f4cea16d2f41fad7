// The attribute area on its area and the legacy area load on its load entity
// through every filing path of the round-trip harness (binary drawing, DXF
// audited by ezdxf, copy, deep and wblock clone (none of a load on its own),
// undo and redo); a newer attribute record kept as a proxy; records cut
// short at every length refused.
#include "area/areas.h"
#include "fixture.h"

#include "vltdocument/legacyload.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/loads/legacyloads.h"
#include "vltstructelem/plugins/attributeareadata.h"

#include <algorithm>
#include <array>

namespace vlt::be::test {
namespace {

using vlt::be::legacy::SEAreaLoad;
using vlt::elem::legacy::VLT_Load;

using AreaPluginRoundTripTest = StructElemTest;

TEST_F(AreaPluginRoundTripTest, AnAttributeAreaKeepsItsAttributes) {
  AreaExtension editor;  // areas are cloned only with the editor application
  vlt::kit::testing::ObjectCase<VLT_BEArea> c;
  c.make = [] {
    VLT_BEArea* area = squareArea();
    auto attribute = std::make_shared<BEPlugin_AttributeAreaData>();
    area->addPlugin(attribute);
    attribute->setBitpattern(0x40000411);
    attribute->setGroupId(5);
    attribute->setConstantThickness(true);
    attribute->pAreaData().setThickness(0.45);
    attribute->pAreaData().setExcentricity(BEPlugin_StructuralAreaData::EXC_ALONG_NORMAL);
    return area;
  };
  c.expectEqual = [](const VLT_BEArea& want, const VLT_BEArea& got) {
    const auto* a = want.findPlugin<BEPlugin_AttributeAreaData>();
    const auto* b = got.findPlugin<BEPlugin_AttributeAreaData>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getBitpattern(), a->getBitpattern());
    EXPECT_EQ(b->getGroupId(), a->getGroupId());
    EXPECT_EQ(b->isConstantThickness(), a->isConstantThickness());
    EXPECT_EQ(b->isOrthotropicThickness(), a->isOrthotropicThickness());
    EXPECT_EQ(b->pAreaData().getThickness(), a->pAreaData().getThickness());
    EXPECT_EQ(b->pAreaData().getExcentricity(), a->pAreaData().getExcentricity());
    EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
  };
  c.change = [](VLT_BEArea& a) { a.setNormal(AcGeVector3d(0, 0, -1)); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(AreaPluginRoundTripTest, AnAreaWithANewerAttributeRecordStaysAProxy) {
  VLT_BEArea* area = squareArea();
  auto attribute = std::make_shared<BEPlugin_AttributeAreaData>();
  area->addPlugin(attribute);
  attribute->setBitpattern(0x5A5A1234);
  vlt::kit::testing::expectNewerRecordStaysAProxy(area, [](AcDbObject& o, AcDbDwgFiler& out) {
    BinaryDwgFiler own(AcDb::kFileFiler, o.database());
    ASSERT_EQ(o.dwgOutFields(&own), Acad::eOk);
    std::vector<std::uint8_t> bytes(own.data().begin(), own.data().end());
    // The attribute record's version, before its bit pattern.
    const std::array<std::uint8_t, 8> version1{1, 0, 0, 0, 0x34, 0x12, 0x5A, 0x5A};
    const auto at = std::search(bytes.begin(), bytes.end(), version1.begin(), version1.end());
    ASSERT_NE(at, bytes.end());
    *at = 2;
    for (std::uint8_t b : bytes) out.writeUInt8(b);
  });
}

TEST_F(AreaPluginRoundTripTest, ALegacyAreaLoadKeepsItsVerticesAndItsPlugIn) {
  vlt::kit::testing::ObjectCase<VLT_Load> c;
  c.make = [] {
    auto* load = new VLT_Load();
    load->setType(10);
    VLT_Load::VertexList vertices(3);
    for (int i = 0; i < 3; ++i) {
      vertices[i].pt = AcGePoint3d(i, 2.0 * i, 0);
      vertices[i].value = 4.5;
    }
    vertices[0].text = L"4.50";
    load->setVertices(vertices);
    load->addPlugin(std::make_shared<SEAreaLoad>());
    return load;
  };
  c.expectEqual = [](const VLT_Load& want, const VLT_Load& got) {
    EXPECT_NE(got.findPlugin<SEAreaLoad>(), nullptr);
    EXPECT_EQ(got.getType(), want.getType());
    ASSERT_EQ(got.getVertices().size(), want.getVertices().size());
    for (std::size_t i = 0; i < want.getVertices().size(); ++i) {
      EXPECT_TRUE(got.getVertices()[i].pt.isEqualTo(want.getVertices()[i].pt)) << i;
      EXPECT_EQ(got.getVertices()[i].value, want.getVertices()[i].value) << i;
    }
    EXPECT_EQ(got.getTextAtStart(), want.getTextAtStart());
  };
  c.change = [](VLT_Load& l) { l.setType(14); };
  // A load with an element load goes only with its element.
  c.deepClones = false;
  c.wblockClones = false;
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(AreaPluginRoundTripTest, RecordsCutShortFail) {
  std::unique_ptr<VLT_BEArea> area(squareArea());
  auto attribute = std::make_shared<BEPlugin_AttributeAreaData>();
  area->addPlugin(attribute);
  attribute->setGroupId(4);
  expectEveryCutFails(db, *area);

  VLT_Load load;
  load.setVertices(VLT_Load::VertexList(2));
  load.addPlugin(std::make_shared<SEAreaLoad>());
  expectEveryCutFails(db, load);
}

}  // namespace
}  // namespace vlt::be::test
