/*
 * Builds a small drawing for tests of object access and gives them free helpers to add lines and
 * layers and to switch a layer's lock. The fixture makes the drawing the working database, fills
 * it through those helpers and keeps the ids, so a test opens what it needs by id. The lock goes
 * on last, once the layer's line is in place. An assertion recorder lives as long as the fixture,
 * so tests can check which assertions were reported.
 */
#pragma once
// A drawing with a line in model space, one in paper space and a lockable
// layer, set as the working database.
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/dbtrans.h"
#include "db/testing/drawings.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"

#include <gtest/gtest.h>

#include <memory>

namespace vlt::base::test {

// A null layer id leaves the line on the layer that the database defaults gave it.
inline AcDbObjectId appendLine(AcDbDatabase& db, AcDbObjectId blockId, AcDbObjectId layerId = {}) {
  auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  line->setDatabaseDefaults(&db);
  if (!layerId.isNull()) line->setLayer(layerId);
  return vlt::host::testing::addEntityAsIs(db, line, blockId);
}

inline AcDbObjectId addLayer(AcDbDatabase& db, const wchar_t* name) {
  AcDbLayerTable* table = nullptr;
  EXPECT_EQ(db.getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  auto* layer = new AcDbLayerTableRecord();
  layer->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, layer), Acad::eOk);
  layer->close();
  table->close();
  return id;
}

// A failed open ends only this helper, since ASSERT returns from the function it stands in; the
// calling test is marked failed but runs on.
inline void setLocked(AcDbObjectId layerId, bool locked) {
  AcDbLayerTableRecord* layer = nullptr;
  ASSERT_EQ(acdbOpenObject(layer, layerId, AcDb::kForWrite), Acad::eOk);
  layer->setIsLocked(locked);
  layer->close();
}

// A layer that cannot be opened reads as unlocked, so a true result is the stronger evidence.
inline bool isLocked(AcDbObjectId layerId) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk) return false;
  const bool locked = layer->isLocked();
  layer->close();
  return locked;
}

class AccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    locked = addLayer(*db, L"LOCKED");
    modelLine = appendLine(*db, db->modelSpaceId());
    paperLine = appendLine(*db, db->paperSpaceId());
    lockedLine = appendLine(*db, db->modelSpaceId(), locked);
    setLocked(locked, true);
  }
  void TearDown() override {
    // The flag is static, so a test that set it would otherwise pass it on to the next one.
    VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
    // The database is destroyed with the fixture's members, after TearDown, so it must stop being
    // the working one here.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  int activeTransactions() const { return db->transactionManager()->numActiveTransactions(); }
  std::size_t stackDepth() const {
    return VLT_DOZTransactionManager::ms_mdiData.get(db.get()).contextStack.size();
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  AcDbObjectId locked, modelLine, paperLine, lockedLine;
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::base::test
