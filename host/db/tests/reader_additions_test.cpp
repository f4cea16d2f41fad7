// What a record's reader adds to the drawing while it is read (a layer, an
// entity of the block that holds the record) takes handles no record of the
// file uses, so that every record still gets its own.
#include "db/drawingfile.h"
#include "dbfixture.h"

#include <gtest/gtest.h>

#include <set>

namespace vlt::db::test {

// An entity whose reader, reading a drawing file, adds the layer "ADDED"
// and a plain entity of value 100 + its own value to its block.
class AddingEntity : public TestEntity {
 public:
  ACRX_DECLARE_MEMBERS(AddingEntity);
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = TestEntity::dwgInFields(filer);
    if (es != Acad::eOk || filer->filerType() != AcDb::kFileFiler) return es;
    AcDbDatabase* db = database();
    AcDbLayerTable* layers = nullptr;
    if (db->getLayerTable(layers, AcDb::kForWrite) == Acad::eOk) {
      if (!layers->has(L"ADDED")) {
        auto* layer = new AcDbLayerTableRecord();
        layer->setName(L"ADDED");
        if (layers->add(layer) == Acad::eOk) layer->close(); else delete layer;
      }
      layers->close();
    }
    AcDbBlockTableRecord* block = nullptr;
    if (acdbOpenObject(block, ownerId(), AcDb::kForWrite) == Acad::eOk) {
      auto* added = new TestEntity();
      added->setValue(100 + value());
      if (block->appendAcDbEntity(added) == Acad::eOk) added->close(); else delete added;
      block->close();
    }
    return es;
  }
};

ACRX_DXF_DEFINE_MEMBERS(AddingEntity, TestEntity, 31, 7, 0, L"VLT_ADDINGENTITY", L"VLT_TEST")

namespace {

class ReaderAdditionsTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    AddingEntity::rxInit();
    acrxBuildClassHierarchy();
  }
  AcDbObjectId addAdding(int value) {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* ent = new AddingEntity();
    ent->setValue(value);
    AcDbObjectId id;
    EXPECT_EQ(space->appendAcDbEntity(id, ent), Acad::eOk);
    ent->close();
    space->close();
    return id;
  }
};

TEST_F(ReaderAdditionsTest, WhatAReaderAddsTakesHandlesAboveTheFilesOwn) {
  // Adding entities before, between and after plain ones: the additions of
  // the first would take the handles of the records after it.
  std::multiset<int> values;
  for (int i = 1; i <= 3; ++i) {
    addAdding(i);
    addEntity(10 * i);
    values.insert({i, 10 * i, 100 + i});
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(vlt::host::writeDrawing(*db, bytes).ok());
  const Adesk::UInt64 seed = db->handseed().value();

  AcDbDatabase read(false, true);
  ASSERT_TRUE(vlt::host::readDrawing(read, bytes).ok()) << vlt::host::lastDrawingFileResult().message;
  std::multiset<int> readValues;
  int above = 0;
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, read.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  for (const AcDbObjectId& id : space->entityIds()) {
    readValues.insert(valueOf(id));
    if (id.handle().value() >= seed) ++above;
  }
  space->close();
  EXPECT_EQ(readValues, values);
  EXPECT_EQ(above, 3);
  EXPECT_GE(read.handseed().value(), seed + 4);  // the three entities and the layer
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(read.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(layers->has(L"ADDED"));
  layers->close();
}

}  // namespace
}  // namespace vlt::db::test
