#pragma once
// What the tests of the in-drawing store share: a drawing with the store's
// upper dictionaries, records written and read as texts, the entry names of
// a dictionary of the store's tree.
#include "vltdocument/adbrecord.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/recorder.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlt::doc::test {

using Records = std::vector<std::string>;
using vlt::smartassert::testing::AssertRecorder;

// Makes "VELTPLUS" / name / "ADBASE" in `db` (without "ADBASE" when asked);
// the id of the name dictionary.
AcDbObjectId makeStoreDictionaries(AcDbDatabase& db, const std::wstring& name, bool withAdbase = true);

// The entry names of the dictionary below "VELTPLUS"/name/"ADBASE" along
// `path` (kwh, then kwl); empty when it is not there.
std::vector<std::wstring> storeEntries(AcDbDatabase& db, const std::wstring& name, std::vector<std::wstring> path);

// Writes the records of (kwh, kwl) with modes 0, 1, 1, ...
void put(vlt::adb::IAdb& adb, int kwh, int kwl, const Records& records);
// Reads every record of (kwh, kwl) with modes 0, 1, 1, ... until one fails.
Records get(const vlt::adb::IAdb& adb, int kwh, int kwl);

class StoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    VLT_CObjAdbRecord::rxInit();
    vlt::VLT_AdbRecord::rxInit();
    acrxBuildClassHierarchy();
  }
  void SetUp() override { nameDict = makeStoreDictionaries(db, L"DIZID"); }
  void TearDown() override { vlt::adb::AdbManager::instance().closeAll(); }

  vlt::kit::testing::TestDrawing drawing;
  AcDbDatabase& db = drawing.db();
  AcDbObjectId nameDict;
};

}  // namespace vlt::doc::test
