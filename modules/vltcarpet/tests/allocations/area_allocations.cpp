// What reading carpet parts allocates (the program counts its
// allocations): an outline read takes room for the vertices its record
// says follow at once, so its length costs no allocation of its own; the
// slots of a realisation likewise; a realised bar holds the one steel bar
// it joins in place.
#include "fixture.h"

#include "db/testing/allocationcount.h"
#include "db/binarydwgfiler.h"
#include "vltcarpet/areaspec.h"
#include "vltcarpet/carpet.h"
#include "vltcarpet/carpetrealisation.h"
#include "vltcarpet/steelbar.h"
#include "vltmodulekit/testing/records.h"

namespace vlt::carpet::test {
namespace {

using vlt::testing::allocationCount;

class AreaAllocations : public CarpetTest {
 protected:
  // Allocations to read the record of an area display entity whose area
  // has `vertices` vertices and a sub-area of as many, into a fresh one.
  static long allocationsToRead(int vertices) {
    VLT_CROLMAT_AreaSpec spec(AcGeMatrix3d::kIdentity, L"C30/37", false);
    std::vector<AcGePoint2d> points;
    for (int i = 0; i < vertices; ++i) {
      const double a = 6.283185307179586 * i / vertices;
      spec.area().appendVertexToBasicArea(AcGePoint2d(std::cos(a), std::sin(a)), 0.0, 0.0);
      points.emplace_back(0.5 * std::cos(a), 0.5 * std::sin(a));
    }
    spec.area().addArea(points, 1, 2, 3, 4, false, 7, false);
    const auto record = vlt::kit::testing::dwgOf(spec);
    VLT_CROLMAT_AreaSpec read;
    const long before = allocationCount.load();
    EXPECT_EQ(read.dwgInFields(record.get()), Acad::eOk);
    const long taken = allocationCount.load() - before;
    EXPECT_EQ(read.area().summary(), spec.area().summary());
    return taken;
  }
};

TEST_F(AreaAllocations, AnOutlinesLengthCostsNoAllocation) {
  // Growing vertex by vertex, 20 vertices took two allocations more than
  // 5 in each of the two outlines.
  EXPECT_EQ(allocationsToRead(20), allocationsToRead(5));
}

// Allocations to read a realisation whose layout has `slots` empty slots.
long allocationsToReadSlots(std::size_t slots) {
  VLT_CROLMAT_CarpetRealisation written;
  written.setRawLayout(std::vector<std::vector<std::uint32_t>>(slots));
  vlt::host::BinaryDwgFiler out;
  EXPECT_EQ(written.dwgOutFields(&out), Acad::eOk);
  vlt::host::BinaryDwgFiler in(out.data(), out.references());
  VLT_CROLMAT_CarpetRealisation read;
  const long before = allocationCount.load();
  EXPECT_EQ(read.dwgInFields(&in, VLT_CROLMAT_Carpet::versionNumber()), Acad::eOk);
  const long taken = allocationCount.load() - before;
  EXPECT_EQ(read.getRawLayout().size(), slots);
  return taken;
}

TEST_F(AreaAllocations, ARealisationsSlotListTakesItsRoomAtOnce) {
  // Slot by slot, 100 slots took five allocations more than 3.
  EXPECT_EQ(allocationsToReadSlots(100), allocationsToReadSlots(3));
}

TEST_F(AreaAllocations, ARealisedBarHoldsOneSteelBarInPlace) {
  // Bars of no layer belong to their creator: the last pointer's release
  // leaves them alone, so the test keeps them beyond every pointer.
  VLT_CROLMAT_Steelbar firstBar;
  VLT_CROLMAT_Steelbar secondBar;
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> first(&firstBar);
  const VLT_CRefCountPtr<VLT_CROLMAT_Steelbar> second(&secondBar);
  VLT_CROLMAT_SteelbarRealisation bar(12.0, AcGePoint2d(0, 0), AcGePoint2d(6, 0));
  // The list of joined bars took room of its own for the first one.
  EXPECT_EQ(vlt::testing::allocationsOf([&] { bar.reconnect(first); }), 0);
  bar.reconnect(second);
  ASSERT_EQ(bar.numberOfContainedBars(), 2u);
  EXPECT_EQ(bar.containedBars()[0].get(), first.get());
  EXPECT_EQ(bar.containedBars()[1].get(), second.get());
  const VLT_CROLMAT_SteelbarRealisation copy(bar);
  EXPECT_EQ(copy.containedBars()[1].get(), second.get()) << "copies share the steel bars";
  bar.removeAllBars();
  EXPECT_TRUE(bar.containedBars().empty());
  EXPECT_EQ(copy.numberOfContainedBars(), 2u);
}

}  // namespace
}  // namespace vlt::carpet::test
