#pragma once
// What the cross-section tests share: the kit's module fixture with the
// modules this one stands on and this one loaded, an assertion recorder,
// the drawing's analysis system "DIZID" on request, the host reporting an
// undo, and the records of an object through the host's filers.
#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vlt_assert/recorder.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/settings.h"
#include "vltmodulekit/testing/modulefixture.h"
#include "vltmodulekit/testing/records.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace vlt::ck::test {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;

class SectionTest : public vlt::kit::testing::ModuleTest {
 protected:
  SectionTest()
      : ModuleTest({L"vltbase.dbx", L"vltgeometry.dbx", L"vltdocument.dbx", L"vltloads.dbx", L"vltassoc.dbx",
                    L"vltstructelem.dbx", L"vltsection.dbx"}) {}

  // The drawing's analysis-database store with its system "DIZID", once.
  void addSystem();
  // The visual settings of that system.
  vlt::settings::Settings& settings();

  vlt::smartassert::testing::AssertRecorder asserts;
};

// While it lives the host reports an undo in progress.
struct UndoScope {
  UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO"); }
  ~UndoScope() { VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr); }
  UndoScope(const UndoScope&) = delete;
  UndoScope& operator=(const UndoScope&) = delete;
};

// The bytes `write` files, positioned for reading.
template <class Write>
std::unique_ptr<BinaryDwgFiler> recordOf(AcDbDatabase* db, Write&& write) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  write(out);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

using vlt::kit::testing::dwgOf;
using vlt::kit::testing::dxfOf;
using vlt::kit::testing::dxfReading;

}  // namespace vlt::ck::test
