// Load entities (structural points and lines carrying a load plug-in and a
// load list) through every filing path of the round-trip harness; a newer
// load record keeps its entity a proxy written back unchanged; records cut
// short at every length refused.
#include "loads/loads_fixture.h"
#include "protext.h"

#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/loads/freeareaload.h"
#include "vltstructelem/loads/freelineload.h"
#include "vltstructelem/loads/freepointload.h"
#include "vltstructelem/loads/freevolumeload.h"
#include "vltstructelem/plugins/elementloads.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace vlt::be::test {
namespace {

using vlt::elem::FreeAreaLoad;
using vlt::elem::FreeLineLoad;
using vlt::elem::FreeVolumeLoad;
using vlt::elem::GenericLoad;

using LoadRoundTripTest = LoadTest;

// Makes one vertex per value, with the value also used as the x coordinate, so that vertices with
// different values differ in position too and a mix-up in order would show.
GenericLoad::VertexList valued(std::initializer_list<double> values) {
  GenericLoad::VertexList out;
  for (double v : values) {
    vlt::elem::LoadVertex vertex;
    vertex.value = v;
    vertex.text = L"q";
    vertex.pt = AcGePoint3d(v, 0, 0);
    out.push_back(vertex);
  }
  return out;
}

TEST_F(LoadRoundTripTest, ALineWithAnAreaLoadKeepsIt) {
  vlt::kit::testing::ObjectCase<VLT_BECurve> c;
  c.make = [] {
    VLT_BECurve* owner = curveThrough({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, true);
    auto load = std::make_shared<FreeAreaLoad>();
    owner->addPlugin(load);
    load->setDistribution(vlt::elem::LD_AREA);
    load->setAreaLoadDistribution(FreeAreaLoad::ALD_LINEAR);
    load->setLoadCases({2, 7});
    // One value for each of the triangle's three corners; the comparison below reads the last of
    // them.
    load->setVertices(valued({1.5, 2.5, 3.5}));
    return owner;
  };
  c.expectEqual = [](const VLT_BECurve& want, const VLT_BECurve& got) {
    const FreeAreaLoad* a = want.findPlugin<FreeAreaLoad>();
    const FreeAreaLoad* b = got.findPlugin<FreeAreaLoad>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getAreaLoadDistribution(), a->getAreaLoadDistribution());
    EXPECT_EQ(b->getLoadCases(), a->getLoadCases());
    // A fatal check, because the next line indexes the third vertex. It leaves only this lambda,
    // not the test.
    ASSERT_EQ(b->getVertices().size(), 3u);
    EXPECT_EQ(b->getVertices()[2].value, 3.5);
  };
  // The new value has to differ from the ALD_LINEAR set in make, or the harness would be given a
  // change that changes nothing.
  c.change = [](VLT_BECurve& l) { l.findPlugin<FreeAreaLoad>()->setAreaLoadDistribution(FreeAreaLoad::ALD_UNIFORM); };
  // Structural elements are cloned with the editor application there.
  InstalledProtExts editor;
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadRoundTripTest, APointWithAVolumeLoadAndALoadListKeepsThem) {
  vlt::kit::testing::ObjectCase<VLT_BEPoint> c;
  c.make = [] {
    auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 3));
    auto load = std::make_shared<FreeVolumeLoad>();
    point->addPlugin(load);
    load->setLoadIncrementValue(0.75);
    load->setLoadIncrementDirection(FreeVolumeLoad::IncrementDirection::ID_MINUS_Z);
    load->setVertices(valued({4.0}));
    // The list is added empty, so the comparison asks only whether the plug-in is still there
    // after the trip.
    point->addPlugin(std::make_shared<BEPlugin_ElementLoads2>());
    return point;
  };
  c.expectEqual = [](const VLT_BEPoint& want, const VLT_BEPoint& got) {
    const FreeVolumeLoad* load = got.findPlugin<FreeVolumeLoad>();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->getLoadIncrementValue(), want.findPlugin<FreeVolumeLoad>()->getLoadIncrementValue());
    EXPECT_EQ(load->getLoadIncrementDirection(), FreeVolumeLoad::IncrementDirection::ID_MINUS_Z);
    EXPECT_NE(got.findPlugin<BEPlugin_ElementLoads2>(), nullptr);
  };
  c.change = [](VLT_BEPoint& p) { p.findPlugin<FreeVolumeLoad>()->setLoadIncrementValue(2.0); };
  InstalledProtExts editor;
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(LoadRoundTripTest, APointWithANewerVolumeLoadRecordStaysAProxy) {
  auto* point = new VLT_BEPoint();
  auto load = std::make_shared<FreeVolumeLoad>();
  point->addPlugin(load);
  // The value serves as a marker: its eight bytes are searched for in the record, so it should be
  // one that no other field is likely to hold. It is exact in binary and is compared byte for
  // byte.
  const double increment = 1234.5;
  load->setLoadIncrementValue(increment);
  load->setVertices(valued({1.0}));
  vlt::kit::testing::expectNewerRecordStaysAProxy(point, [&](AcDbObject& o, AcDbDwgFiler& out) {
    // The fields are first written to a filer of the test's own, because the version can only be
    // altered once the bytes are there. The altered bytes then go to the real filer in place of
    // the object's normal output.
    BinaryDwgFiler own(AcDb::kFileFiler, o.database());
    ASSERT_EQ(o.dwgOutFields(&own), Acad::eOk);
    std::vector<std::uint8_t> bytes(own.data().begin(), own.data().end());
    // The volume load's version, before its increment.
    std::array<std::uint8_t, 12> version1{1, 0, 0, 0};
    // The pattern is twelve bytes: the version 1 as four bytes with the lowest first, then the
    // double as it lies in memory. The version alone would match in many places; followed by the
    // increment it marks the volume load's record, and its first byte is raised to 2.
    std::memcpy(&version1[4], &increment, sizeof increment);
    const auto at = std::search(bytes.begin(), bytes.end(), version1.begin(), version1.end());
    // Must hold before the iterator is written through: when nothing is found it points past the
    // end of the buffer.
    ASSERT_NE(at, bytes.end());
    *at = 2;
    for (std::uint8_t b : bytes) out.writeUInt8(b);
  });
}

TEST_F(LoadRoundTripTest, RecordsCutShortFail) {
  // The line never enters a database, so the pointer frees it, together with its hold on the load.
  std::unique_ptr<VLT_BECurve> line(curveThrough({{0, 0, 0}, {4, 0, 0}}, false));
  auto load = std::make_shared<FreeLineLoad>();
  line->addPlugin(load);
  load->setVertices(valued({1.0, 2.0}));
  expectEveryCutFails(db, *line);

  // The point's plug-ins are left as constructed, without vertices or ids, so that the cuts also
  // fall within records that hold no entries.
  VLT_BEPoint point;
  point.addPlugin(std::make_shared<vlt::elem::FreePointLoad>());
  point.addPlugin(std::make_shared<BEPlugin_ElementLoads2>());
  expectEveryCutFails(db, point);
}

}  // namespace
}  // namespace vlt::be::test
