/*
 * Lets a test assign what an entity draws and then read back which draw calls reached it and for
 * which viewport. DrawTest gives each test a fresh drawing and makes it the working one, so code
 * that is handed no database still finds it.
 */
#pragma once
// A working drawing, an assertion recorder and an entity whose drawing the
// test gives as functions.
#include "core/dialogs.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/testing/drawings.h"
#include "gi/gidraw.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vlt::base::test {

// Draws what its functions draw; worldDraw answers `worldDone`.
class ScriptedEntity : public AcDbEntity {
 public:
  std::function<void(AcGiWorldDraw*)> world;
  std::function<void(AcGiViewportDraw*)> viewport;
  // Answering false makes the host go on to the viewport draw; with true, the viewport function is
  // not reached.
  bool worldDone = true;
  mutable int worldCalls = 0;
  mutable int viewportCalls = 0;
  AcDbObjectId seenViewport;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override {
    ++worldCalls;
    if (world) world(wd);
    return worldDone;
  }
  void subViewportDraw(AcGiViewportDraw* vd) override {
    ++viewportCalls;
    seenViewport = vd->viewportObjectId();
    if (viewport) viewport(vd);
  }
};

inline AcDbObjectId appendEntity(AcDbDatabase& db, AcDbObjectId blockId, AcDbEntity* entity) {
  return vlt::host::testing::addEntity(db, entity, blockId);
}

class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    vlt::host::setDialogEcho(false);
    vlt::host::resetDialogs();
  }
  // The working database is cleared while db still exists, as the member is destroyed only after
  // this.
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::base::test
