// What the axis's reader answers for records of its current layout: a
// primary axis (name, records, placements, points) and a secondary one, each
// whole (with what the axis holds after it), cut at every length, with a
// newer version and another end word, and their DXF form whole and cut at
// every group. Compared with those kept in currentrecord_reports.txt;
// VLT_WRITE_RECORD_REPORTS=1 writes it anew.
#include "fixture.h"

#include "core/textcodec.h"
#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <memory>
#include <string>
#include <vector>

#ifndef VLTAXISPLACE_SOURCE_DIR
#error "VLTAXISPLACE_SOURCE_DIR names the module's folder"
#endif

namespace vlt::test::axis_current_reports {
namespace {

using Axis = VLT_TRASAL_Axis;

// Gives the bytes of a word as the filer itself writes them, so the harness can compare and
// replace words in a record without knowing their byte order. The end words are made with it as
// well.
std::vector<std::uint8_t> versionWord(Adesk::UInt32 v) {
  BinaryDwgFiler f(AcDb::kFileFiler, nullptr);
  f.writeUInt32(v);
  return f.data();
}

// Lists the fields through the record description and not by hand, so a field added to that
// description appears in the kept text and changes it.
std::string valuesOf(const Axis& axis) {
  std::string out;
  for (const vlt::kit::ListedField& f : vlt::kit::recordOf<Axis>().list(axis))
    out += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
  return out;
}

class AxisCurrentReportsTest : public AxisTest {
 protected:
  // Files the source once as DWG and once as DXF and joins the reports of both. The harness makes
  // the variants; the two read functions answer for one variant each.
  std::string rowsOf(const std::string& name, const Axis& source) {
    BinaryDwgFiler record(AcDb::kFileFiler, db);
    EXPECT_EQ(source.dwgOutFields(&record), Acad::eOk) << name;
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.version = versionWord(Axis::kVersion);
    kept.newer = versionWord(Axis::kVersion + 1);
    kept.endWord = versionWord(Axis::kMagic);
    // Differs from the right end word in a single bit.
    kept.otherEndWord = versionWord(Axis::kMagic ^ 0x10u);
    // Captures the written record by reference, which holds because reportsOf runs while the
    // record is still in scope. Each call reads into a new axis, so no variant sees what another
    // left behind.
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, db);
      Axis got;
      // Created just before the read, so the text holds the reports of this read alone.
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised);
      // The values are added for whole records; a cut one is answered by its status and reports.
      return whole ? answer + valuesOf(got) : answer;
    };
    std::string all = vlt::kit::testing::reportsOf(kept);
    vlt::host::MemoryDxfFiler out(AcDb::kFileFiler, db);
    EXPECT_EQ(source.dxfOutFields(&out), Acad::eOk) << name;
    vlt::kit::testing::KeptDxfRecord dxf;
    dxf.name = name;
    dxf.items = out.items();
    dxf.marker = L"VLT_TRASAL_Axis";
    dxf.versionAfterMarker = false;
    dxf.read = [&](const std::vector<vlt::host::DxfItem>& items, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<Axis>(db, items, whole, withoutMarkers,
                                                   [](Axis& a) { return valuesOf(a); });
    };
    return all + vlt::kit::testing::dxfReportsOf(dxf);
  }
};

TEST_F(AxisCurrentReportsTest, ReadersAnswerAsKept) {
  // Both placements lead to this one line, since the test needs ids that exist in the database and
  // not different ones.
  const AcDbObjectId line = vlt::host::testing::addEntity(*db, new AcDbLine());
  std::string all;
  {
    Axis primary;
    primary.setType(Axis::T_PRIMARY);
    primary.setPrimaryAxisName("A1");
    primary.setApproximatedGeometry(geomPoints({{0, 0, 0}, {5, 1, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis,
                                    AcGeVector3d::kXAxis);
    // Same content as the primary axis of the filing tests, with two placements added so that the
    // report covers that list too.
    primary.addBlob(record(104, 8, 2));
    primary.addBlob(record(122, 12));
    primary.determineGeometryTypeFromBlobs();
    primary.placements()->emplace("P1", line);
    primary.placements()->emplace("P2", line);
    all += rowsOf("primary", primary);
  }
  {
    Axis secondary;
    secondary.setType(Axis::T_SECONDARY);
    secondary.setSecondaryAxisName('B');
    secondary.setApproximatedGeometry(geomPoints({{0, 0, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis,
                                      AcGeVector3d::kXAxis);
    all += rowsOf("secondary", secondary);
  }
  const std::string file = std::string(VLTAXISPLACE_SOURCE_DIR) + "/tests/axis/currentrecord_reports.txt";
  // The kept text depends on the order of the blocks above, the primary axis before the secondary
  // one, so swapping them counts as a difference.
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::test::axis_current_reports
