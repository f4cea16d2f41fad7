// What reading a continuous beam's record allocates (the program counts its
// allocations): an element of the beam is made with its shared pointer's
// count in one block; the lists of a new beam take no memory.
#include "fixture.h"

#include "db/testing/allocationcount.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/continuousbeam.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/testing/records.h"

namespace vlt::fe::test {
namespace {

using B = VLT_CPLFEContinuousBeam;
using vlt::testing::allocationCount;

class ContinuousBeamAllocations : public FeTest {
 protected:
  void SetUp() override {
    FeTest::SetUp();
    store_ = addSystem();
  }

  // The record of a beam of the store on a line of length 10, cut into
  // `parts` beam elements.
  std::unique_ptr<BinaryDwgFiler> recordOf(Adesk::UInt32 parts) {
    auto* beam = new B();
    beam->setNodDatabaseId(store_, L"DIZID");
    {
      vlt::UseSystem system(beam);
      EXPECT_TRUE(system);
      if (system) system->setEditable(true);
    }
    EXPECT_TRUE(beam->setReferenceGeometry({vlt::geom::VLT_SegmentedCurve::createSegment(
        std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)))}));
    const AcDbObjectId id = add(beam);
    auto open = this->open<B>(id, AcDb::kForWrite);
    open->setSegmentator(B::EqualDistributionSegmentator::create(parts));
    EXPECT_EQ(open->segments().size(), parts);
    return vlt::kit::testing::dwgOf(*open.object());
  }

  // Allocations to read the record into a beam that read it once before.
  static long allocationsToRead(const std::unique_ptr<BinaryDwgFiler>& record) {
    B beam;
    {
      BinaryDwgFiler first(record->data(), record->references(), AcDb::kFileFiler, record->database());
      EXPECT_EQ(beam.dwgInFields(&first), Acad::eOk);
    }
    BinaryDwgFiler again(record->data(), record->references(), AcDb::kFileFiler, record->database());
    const long before = allocationCount.load();
    EXPECT_EQ(beam.dwgInFields(&again), Acad::eOk);
    const long taken = allocationCount.load() - before;
    EXPECT_NE(VLT_CBeam::cast(beam.segments().begin()->get()), nullptr);
    return taken;
  }

  AcDbObjectId store_;
};

TEST_F(ContinuousBeamAllocations, AnElementAndItsCountTakeOneBlock) {
  const long four = allocationsToRead(recordOf(4));
  const long twelve = allocationsToRead(recordOf(12));
  // What stays for an element: the element with its count and its copy of
  // the node database's name (each list takes a block of eight more for 13
  // vertices and 12 elements than for 5 and 4). Its shared pointer's count
  // took one more.
  EXPECT_LE(twelve - four, 8 * 2 + 2);
}

TEST_F(ContinuousBeamAllocations, ANewBeamsListsTakeNoMemory) {
  // Its vertices and elements took a map and a block of 512 bytes each.
  EXPECT_EQ(vlt::testing::allocationsOf([] { const B beam; }), 0);
}

}  // namespace
}  // namespace vlt::fe::test
