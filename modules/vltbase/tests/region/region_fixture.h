#pragma once
// A working drawing with the region classes registered, no region
// extension and an assertion recorder; helpers to place regions in it and
// to file them through the host's filers.
#include "core/dialogs.h"
#include "db/binarydwgfiler.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbsymtb.h"
#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "rx/rxclass.h"
#include "vlt_assert/recorder.h"
#include "vltbase/region.h"
#include "vltbase/secscale.h"

#include <gtest/gtest.h>

#include <memory>

namespace vlt::base::test {

class RegionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VLT_CRegion::rxInit();
    VLT_CSecondaryScale::rxInit();
    VLT_CMultiplArea::rxInit();
    acrxBuildClassHierarchy();
    VLT_CRegion::setProtExt(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    vlt::host::setDialogEcho(false);
    vlt::host::resetDialogs();
  }
  void TearDown() override {
    VLT_CRegion::setProtExt(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }

  // Appends the entity to model space of `into` (the fixture's drawing by
  // default) and closes it.
  AcDbObjectId append(AcDbEntity* entity, AcDbDatabase* into = nullptr) {
    return vlt::host::testing::addEntity(into != nullptr ? *into : *db, entity);
  }

  // The binary record of an object, ready to be read.
  static vlt::host::BinaryDwgFiler dwgOf(const AcDbObject& object) {
    vlt::host::BinaryDwgFiler out;
    EXPECT_EQ(object.dwgOutFields(&out), Acad::eOk);
    return vlt::host::BinaryDwgFiler(out.data(), out.references());
  }
  static std::vector<vlt::host::DxfItem> dxfOf(const AcDbObject& object) {
    vlt::host::MemoryDxfFiler out;
    EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk);
    return out.items();
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::base::test
