// What the legacy load entity's readers answer: its record whole (a load
// plug-in with its curve and one without), with its version word set to
// every older version, cut at every length or DXF group, a newer version and
// another end word; in DXF another subclass marker, none at all and a record
// without the part. The statuses, the assertions raised (expression and
// values) and, for a whole record, the values read are compared with those
// kept in legacyload_reports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the
// file anew.
#include "loads_fixture.h"

#include "db/memorydxffiler.h"
#include "db/testing/drawings.h"
#include "vltgeometry/segmentedcurve.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLT_LEGACY_LOAD_REPORTS_FILE
#error "VLT_LEGACY_LOAD_REPORTS_FILE names the kept table"
#endif

namespace vlt::elem::test::legacyload_reports_test {
namespace {

using legacy::VLT_Load;
using vlt::host::BinaryDwgFiler;
using vlt::host::MemoryDxfFiler;
using vlt::kit::testing::raisedText;

std::string valuesOf(const VLT_Load& l) {
  std::ostringstream out;
  out << "\n  element " << (l.getElement().isNull() ? "none" : "set") << " vertices " << l.getVertices().size()
      << " unit '" << vlt::host::wideToUtf8(l.getUnitText()) << "' plug-ins";
  ConstVectorIterator<ElementBase::PluginList> it = l.getConstPluginIterator();
  for (const auto& plugin : it) {
    const auto* load = dynamic_cast<const GenericLoad*>(plugin.get());
    if (load == nullptr) {
      out << " other";
      continue;
    }
    out << " load";
    if (load->visCurve() != nullptr) out << " (curve of " << load->visCurve()->getSegmentCount() << ")";
  }
  return out.str();
}

class LegacyLoadReportsTest : public LoadTest {
 protected:
  AcDbDatabase db{true, true};
};

TEST_F(LegacyLoadReportsTest, ReadersAnswerAsKept) {
  VLT_Load load;
  load.setDistribution(LD_LINE);
  load.setUnitText(L"kN");
  load.setVertices({vertexAt({0, 0, 0}, 1), vertexAt({4, 0, 0}, 2)});
  auto withCurve = std::make_shared<TestFreeLoad>();
  load.addPlugin(withCurve);
  withCurve->setVisCurve(polyline({{0, 0, 0}, {4, 0, 0}}));
  load.addPlugin(std::make_shared<TestFreeLoad>());
  load.setElement(vlt::host::testing::addEntity(db, new OpenLoad()));

  BinaryDwgFiler record(AcDb::kFileFiler, &db);
  ASSERT_EQ(load.dwgOutFields(&record), Acad::eOk);
  BinaryDwgFiler base(AcDb::kFileFiler, &db);
  load.AcDbEntity::dwgOutFields(&base);
  const std::size_t versionAt = base.data().size();
  auto word = [](std::uint32_t value) {
    return std::vector<std::uint8_t>{static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                     static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  };
  auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
    BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, &db);
    VLT_Load got;
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = got.dwgInFields(&in);
    std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
    if (whole) answer += valuesOf(got);
    return answer;
  };
  std::string all;
  for (std::uint32_t version = VLT_Load::kVersion; version >= 1; --version) {
    vlt::kit::testing::KeptRecord kept;
    kept.name = "VLT_Load " + std::to_string(version) + (version == VLT_Load::kVersion ? "" : " (the current layout)");
    kept.bytes = record.data();
    const std::vector<std::uint8_t> w = word(version);
    std::copy(w.begin(), w.end(), kept.bytes.begin() + static_cast<std::ptrdiff_t>(versionAt));
    kept.read = read;
    kept.versionAt = versionAt;
    kept.version = w;
    if (version == VLT_Load::kVersion) kept.newer = word(version + 1);
    kept.endWord = word(VLT_Load::kMagic);
    kept.otherEndWord = word(VLT_Load::kMagic ^ 0x10u);
    all += vlt::kit::testing::reportsOf(kept);
  }

  MemoryDxfFiler out(AcDb::kFileFiler, &db);
  ASSERT_EQ(load.dxfOutFields(&out), Acad::eOk);
  vlt::kit::testing::KeptDxfRecord dxf;
  dxf.name = "VLT_Load";
  dxf.items = out.items();
  dxf.marker = L"VLT_Load";
  dxf.read = [&](const std::vector<vlt::host::DxfItem>& items, bool whole, bool withoutMarkers) {
    return vlt::kit::testing::dxfAnswerOf<VLT_Load>(&db, items, whole, withoutMarkers,
                                                   [](VLT_Load& l) { return valuesOf(l); });
  };
  all += vlt::kit::testing::dxfReportsOf(dxf);
  vlt::kit::testing::expectAsKept(VLT_LEGACY_LOAD_REPORTS_FILE, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::elem::test::legacyload_reports_test
