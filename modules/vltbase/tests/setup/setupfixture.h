#pragma once
// A working drawing with the setup classes registered, a clean registry of
// the product family and an assertion recorder.
#include "core/dialogs.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "rx/rxclass.h"
#include "vlt_assert/recorder.h"
#include "vltbase/objsetup.h"
#include "vltbase/registry.h"
#include "vltbase/registryobject.h"
#include "vltbase/setupaccess.h"
#include "vltbase/transactionmanager.h"
#include "win/winreg.h"

#include <gtest/gtest.h>

#include <memory>

namespace vlt::base::testing {

class SetupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
    VLT_CObjSetup::rxInit();
    VLT_CRegistry::rxInit();
    acrxBuildClassHierarchy();
    vlt::host::resetDialogs();
    vlt::host::setDialogEcho(false);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    setUndoRedo(false);
    VLT_CProtExtBase::setProtExt(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Veltrane");
  }

  static void setUndoRedo(bool active, AcDbDatabase* database = nullptr) {
    VLT_DOZTransactionManager::ms_mdiData.get(database).undoRedoActive = active;
  }
  static void setSetupDefault(const wchar_t* name, double value) {
    vlt_writeKey(value, name, vlt::base::kSetupKey, HKEY_CURRENT_USER);
  }

  std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>(true, true);
  vlt::smartassert::testing::AssertRecorder asserts;
};

}  // namespace vlt::base::testing
