// What the structural area's readers answer for its records of every version
// and surface type and for damaged ones: each binary record cut short at
// every length, a newer version, another end word; each DXF record cut at
// every group, newer, under another marker, without markers and without its
// part. The statuses, the assertions raised (expression and values) and,
// for a whole record, the fields as listed are compared with those kept in
// recordreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "arearecord.h"

#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#ifndef VLTSTRUCTELEM_SOURCE_DIR
#error "VLTSTRUCTELEM_SOURCE_DIR names the module's folder"
#endif

namespace vlt::be::test::area_reports_test {
namespace {

class AreaReportsTest : public StructElemTest {
 protected:
  static std::string listed(const VLT_BEArea& area) {
    std::string out;
    for (const auto& f : vlt::kit::recordOf<VLT_BEArea>().list(area))
      out += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
    return out;
  }

  std::vector<std::uint8_t> int32Bytes(Adesk::Int32 word) {
    BinaryDwgFiler f(AcDb::kFileFiler, db);
    f.writeInt32(word);
    return f.data();
  }

  // The binary rows of the record of `f` over `host`'s base part.
  std::string binaryRows(const std::string& name, VLT_BEArea* made, const AreaFields& f) {
    std::unique_ptr<VLT_BEArea> host(made);
    std::unique_ptr<BinaryDwgFiler> record = areaRecord(*host, f);
    BinaryDwgFiler base(AcDb::kFileFiler, db);
    host->VLT_BESegmentedCurve::dwgOutFields(&base);
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record->data();
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record->references(), AcDb::kFileFiler, db);
      VLT_BEArea got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised);
      if (whole) answer += listed(got);
      return answer;
    };
    kept.versionAt = base.data().size();
    kept.version = int32Bytes(f.version);
    if (f.version == VLT_BEArea::kVersion) kept.newer = int32Bytes(f.version + 1);
    kept.endWord = int32Bytes(f.magic);
    kept.otherEndWord = int32Bytes(f.magic ^ 0x10);
    return vlt::kit::testing::reportsOf(kept);
  }

  // The DXF rows of the record `made` writes.
  std::string dxfRows(const std::string& name, VLT_BEArea* made) {
    std::unique_ptr<VLT_BEArea> area(made);
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = dxfOf(*area);
    kept.marker = L"VLT_BEArea";
    kept.read = [&](const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<VLT_BEArea>(db, items, whole, withoutMarkers,
                                                        [](VLT_BEArea& a) { return listed(a); });
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }

  static VLT_BEArea* ofType(int type) {
    VLT_BEArea* a = squareArea();
    a->setSurfaceType(type);
    return a;
  }
};

TEST_F(AreaReportsTest, ReadersAnswerAsKept) {
  std::string all;
  for (Adesk::Int32 version = 0; version <= VLT_BEArea::kVersion; ++version) {
    const AreaFields f = everyBranch(version);
    all += binaryRows("area " + std::to_string(version), squareArea(), f);
  }
  for (Adesk::Int32 version : {6, 7, 8}) {
    AreaFields nurb;
    nurb.version = version;
    nurb.nurb = true;
    all += binaryRows("area " + std::to_string(version) + " on a NURBS surface",
                      ofType(VLT_BEArea::ST_LOOP_ON_NURB_SURFACE), nurb);
    AreaFields external;
    external.version = version;
    all += binaryRows("area " + std::to_string(version) + " on an external surface",
                      ofType(VLT_BEArea::ST_EXTERNAL_SURFACE), external);
  }
  AreaFields wrong;
  wrong.magic = 0;
  all += binaryRows("area with another end word", squareArea(), wrong);
  AreaFields huge;
  huge.m = 2;
  huge.n = 2;
  huge.pointCount = 0x7FFFFFFF;
  all += binaryRows("area with a point count beyond the data", squareArea(), huge);

  all += dxfRows("square area", squareArea());
  all += dxfRows("mesh area", meshArea(2, 3));
  all += dxfRows("area on an external surface", ofType(VLT_BEArea::ST_EXTERNAL_SURFACE));
  const std::string file = std::string(VLTSTRUCTELEM_SOURCE_DIR) + "/tests/area/recordreports.txt";
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::be::test::area_reports_test
