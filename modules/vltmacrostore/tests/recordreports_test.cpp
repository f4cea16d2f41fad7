// What the macro dictionary object's readers answer: its record of each
// macro kind, with the version word set to the older version, cut at every
// length or DXF group, a newer version and a kind that selects no input; in
// DXF another subclass marker, none at all and a record without the part.
// The statuses, the assertions raised (expression and values) and, for a
// whole record, the values read are compared with those kept in
// recordreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "macrofixture.h"
#include "vltmacrostore/macrodictobj.h"

#include "core/textcodec.h"
#include "db/memorydxffiler.h"
#include "rx/rx.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTMACROSTORE_SOURCE_DIR
#error "VLTMACROSTORE_SOURCE_DIR names the module's folder"
#endif

namespace vlt::macrostore::test::recordreports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

std::string text(const CString& s) { return vlt::host::wideToUtf8(s.GetString()); }

// Prints a sample of all four inputs whatever the kind, so a reader that fills the wrong input
// shows in the text. The result goes into the kept file, so a change of wording or order here
// makes every whole record differ from it.
std::string valuesOf(const VLT_CMacroDictObj& o) {
  std::ostringstream out;
  out << "\n  kind " << o.m_iKind << " version " << o.m_geoInput.nVersion;
  out << "\n  geo '" << text(o.m_geoInput.general.strVal2) << "' lists " << o.m_geoInput.wabList.size() << " "
      << o.m_geoInput.wausList.size() << " " << o.m_geoInput.wdiList.size() << " " << o.m_geoInput.whoeList.size()
      << " reinf " << o.m_geoInput.reinf3.dVal1 << " '" << text(o.m_geoInput.reinf3.strVal10) << "' values";
  for (double v : o.m_geoInput.vecValues) out << " " << v;
  out << "\n  stair '" << text(o.m_stairInput.general.strVal2) << "' reinf " << o.m_stairInput.reinf6.dVal1;
  out << "\n  shaft '" << text(o.m_shaftInput.general.strVal2) << "' reinf " << o.m_shaftInput.reinf4.dVal1;
  out << "\n  column '" << text(o.m_columnInput.general.strVal2) << "'";
  return out.str();
}

class MacroRecordReportsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    VLT_CMacroDictObj::rxInit();
    acrxBuildClassHierarchy();
  }

  // Low byte first, the order in which the record holds the word: 1 gives the bytes 1 and 0, 258
  // gives 2 and 1.
  static std::vector<std::uint8_t> uint16Word(unsigned value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  }

  // Builds the rows for one object's binary record: the record as written together with its cuts
  // and newer version, then the same record with version 0, then with kind 9. Each variant changes
  // a copy, so the rows don't affect one another.
  static std::string binaryRows(const std::string& name, const VLT_CMacroDictObj& object) {
    BinaryDwgFiler record;
    EXPECT_EQ(object.dwgOutFields(&record), Acad::eOk) << name;
    BinaryDwgFiler base;
    object.AcDbObject::dwgOutFields(&base);
    // The base part written alone has the length at which the version word begins in the full
    // record.
    const std::size_t versionAt = base.data().size();
    // Reads the bytes into a fresh object and returns the status, the assertions raised and, for a
    // whole record, the values. It refers to the local record for its references, so it may be
    // used only while this function runs.
    auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references());
      VLT_CMacroDictObj got;
      // Has to exist before the read, so that assertions raised by dwgInFields are recorded.
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
      if (whole) answer += valuesOf(got);
      return answer;
    };
    vlt::kit::testing::KeptRecord kept;
    kept.name = name + " 1";
    kept.bytes = record.data();
    kept.read = read;
    kept.versionAt = versionAt;
    kept.version = uint16Word(kMacroFormatVersion);
    kept.newer = uint16Word(kMacroFormatVersion + 1);
    std::string all = vlt::kit::testing::reportsOf(kept);
    std::vector<std::uint8_t> older = record.data();
    // Only the low byte needs changing, as the high byte of version 1 is already 0.
    older[versionAt] = 0;
    all += "== " + name + " 0\nwhole: " + read(older, true) + "\n";
    std::vector<std::uint8_t> odd = record.data();
    // The kind follows the two bytes of the version. 9 selects no input, so the bytes of the
    // original input stay behind it in the record.
    odd[versionAt + 2] = 9;
    all += "== " + name + " of kind 9\nwhole: " + read(odd, true) + "\n";
    return all;
  }

  // The DXF counterpart of binaryRows. The marker tells the shared helper where the class's own
  // groups begin, and the lambda hands it valuesOf for whole records, so both forms report values
  // in the same words.
  static std::string dxfRows(const std::string& name, const VLT_CMacroDictObj& object) {
    MemoryDxfFiler out;
    EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk) << name;
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = out.items();
    kept.marker = L"VLT_CMacroDictObj";
    kept.read = [](const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<VLT_CMacroDictObj>(nullptr, items, whole, withoutMarkers,
                                                  [&](VLT_CMacroDictObj& o) { return valuesOf(o); });
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }
};

// All rows are gathered into one text and compared once, so their order is part of what is kept:
// kinds 0 to 3, each with its binary rows before its DXF rows.
TEST_F(MacroRecordReportsTest, ReadersAnswerAsKept) {
  std::string all;
  for (int kind = 0; kind <= 3; ++kind) {
    VLT_CMacroDictObj object;
    vlt::macrostore::testing::fillKind(object, kind);
    const std::string name = "VLT_CMacroDictObj of kind " + std::to_string(kind);
    all += binaryRows(name, object);
    all += dxfRows(name, object);
  }
  vlt::kit::testing::expectAsKept(std::string(VLTMACROSTORE_SOURCE_DIR) + "/tests/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::macrostore::test::recordreports_test
