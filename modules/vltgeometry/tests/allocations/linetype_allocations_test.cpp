// What a linetype asked for by the product's own name allocates (the program
// counts its allocations): the draw code asks at every draw, and a key with
// a standard name maps to it without a copy.
#include "db/testing/allocationcount.h"
#include "geometry_fixture.h"
#include "vltgeometry/drawhelpers.h"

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

}  // namespace
}  // namespace vlt::geom::test
