// What a linetype asked for by the product's own name allocates (the program
// counts its allocations): the draw code asks at every draw, and a key with
// a standard name maps to it without a copy. And what a stationed axis
// allocates for its points and blobs.
#include "db/testing/allocationcount.h"
#include "geometry_fixture.h"
#include "vltgeometry/drawhelpers.h"
#include "vltgeometry/geomaxis.h"

#include <memory>

namespace vlt::geom::test {
namespace {

class LinetypeAllocations : public GeometryTest {};

TEST_F(LinetypeAllocations, AProductKeyFindsItsStandardLinetypeWithoutAnAllocation) {
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLinetypeTableRecord();
  record->setName(L"DASHED");
  AcDbObjectId dashed;
  ASSERT_EQ(table->add(dashed, record), Acad::eOk);
  record->close();
  table->close();

  AcDbObjectId found;
  AcDbObjectId continuous;
  ASSERT_EQ(vltg_getAnyLinetypeIdFromString(L"STRICHLINIE", found), Acad::eOk);
  const std::wstring dashedKey = L"strichlinie";
  const std::wstring continuousKey = L"AUSGEZOGEN";
  const long before = vlt::testing::allocationCount.load();
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(vltg_getAnyLinetypeIdFromString(dashedKey, found), Acad::eOk);
    ASSERT_EQ(vltg_getAnyLinetypeIdFromString(continuousKey, continuous), Acad::eOk);
  }
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 0);
  EXPECT_EQ(found, dashed);
  AcDbObjectId standard;
  ASSERT_EQ(vltg_getLinetypeIdFromString(L"CONTINUOUS", standard), Acad::eOk);
  EXPECT_EQ(continuous, standard);
}

// An axis keeps its points and blobs in vectors: a new one allocates
// nothing for them (a double-ended queue takes a map and a block of its own
// even empty), and the queue of blobs is made only when asked for.
TEST_F(LinetypeAllocations, AnAxisHoldsItsPointsAndBlobsWithoutQueueBlocks) {
  VLT_GeomAxis::rxInit();
  std::unique_ptr<VLT_GeomAxis> warm(VLT_GeomAxis::create());
  long before = vlt::testing::allocationCount.load();
  std::unique_ptr<VLT_GeomAxis> axis(VLT_GeomAxis::create());
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 1) << "the axis itself";
  axis->setGeomPoints({{AcGePoint3d(0, 0, 0)}, {AcGePoint3d(4, 1, 0)}, {AcGePoint3d(8, 0, 0)}});
  before = vlt::testing::allocationCount.load();
  axis->addBlob(vlt::Blob("\x01\x02\x03", 3));
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 3) << "the blob given, the vector and the copy";
  before = vlt::testing::allocationCount.load();
  EXPECT_EQ(axis->getBlobs().size(), 1u);
  EXPECT_GE(vlt::testing::allocationCount.load() - before, 3) << "the queue shown is made when asked for";
  before = vlt::testing::allocationCount.load();
  EXPECT_EQ(axis->getBlobs().size(), 1u);
  EXPECT_EQ(vlt::testing::allocationCount.load() - before, 0) << "and kept";
}

}  // namespace
}  // namespace vlt::geom::test
