// What the load base's archive reader answers: its record of every version
// (each with the items that version holds), cut at every byte, of a newer
// version and with another end word, and records whose counts run beyond
// the data. The answer (read or not, or the exception that ended it), the
// assertions raised (expression and values) and, for a whole record, the
// values read are compared with those kept in loadbase_reports.txt.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "loads_fixture.h"

#include "vltdocument/binaryarchive.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLT_LOAD_REPORTS_FILE
#error "VLT_LOAD_REPORTS_FILE names the kept table"
#endif

namespace vlt::elem::test::loadbase_reports_test {
namespace {

using vlt::serialization::BinaryInArchive;
using vlt::serialization::BinaryOutArchive;
using vlt::serialization::IOutArchive;

std::string narrow(const std::wstring& s) { return "'" + vlt::host::wideToUtf8(s) + "'"; }

std::string valuesOf(const OpenLoad& l) {
  std::ostringstream out;
  out << "\n  type " << l.getType() << " class " << static_cast<int>(l.getClass()) << " category "
      << static_cast<int>(l.getCategory()) << " distribution " << static_cast<int>(l.getDistribution()) << " udl "
      << l.isUDL() << " polygonal " << l.isPolygonal() << " unit " << narrow(l.getUnitText());
  out << "\n  cases:";
  for (unsigned c : l.getLoadCases()) out << " " << c;
  for (const LoadVertex& v : l.getVertices()) {
    out << "\n  vertex " << static_cast<int>(v.posSource) << " " << v.sourceNo << " " << v.pt.x << "," << v.pt.y
        << "," << v.pt.z << " value " << v.value << " param " << v.param.index << "/" << v.param.mode << "/"
        << v.param.s << " text " << narrow(v.text);
  }
  return out.str();
}

std::vector<std::uint8_t> bytesOf(const BinaryOutArchive& a) { return {a.data(), a.data() + a.marker()}; }

void vertex(IOutArchive& a, unsigned i, bool withText) {
  a & static_cast<unsigned char>(i % 2) & (10u + i) & AcGePoint3d(i, 2.0 * i, 0.5) & (i + 1.5) & (20u + i) &
      static_cast<unsigned char>(1) & (0.25 * i);
  if (withText) a & (std::wstring(L"t") + std::to_wstring(i));
}

// A record of `version` with `n` vertices, the texts its version holds and
// (5+) the cases {4, 9}.
std::vector<std::uint8_t> recordOf(unsigned version, unsigned n, unsigned texts = 2) {
  BinaryOutArchive a;
  a & version;
  a & static_cast<unsigned short>(11) & static_cast<unsigned short>(3);
  if (version >= 3) a & static_cast<unsigned short>(2) & static_cast<unsigned short>(1);
  if (version >= 4) a & true;
  a & n;
  for (unsigned i = 0; i < n; ++i) vertex(a, i, version >= 8);
  if (version >= 2 && version <= 4) a & std::wstring(L"S") & std::wstring(L"E");
  if (version >= 5) a & 2u & 4u & 9u;
  if (version >= 5 && version <= 7) {
    a & texts;
    for (unsigned i = 0; i < texts; ++i) a & std::wstring(i == 0 ? L"S" : i == 1 ? L"E" : L"Z");
  }
  if (version >= 6) a & std::wstring(L"kN/m");
  if (version >= 7) a & true;
  a & LoadBase::kMagic;
  return bytesOf(a);
}

std::vector<std::uint8_t> word(unsigned value) {
  BinaryOutArchive a;
  a & value;
  return bytesOf(a);
}

std::string answerOf(std::vector<std::uint8_t> bytes, bool whole) {
  BinaryInArchive in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  OpenLoad load;
  vlt::smartassert::testing::AssertRecorder raised;
  std::string answer;
  try {
    answer = load.onLoad(in, 1) ? "read" : "refused";
  } catch (const std::exception& e) {
    answer = std::string("exception '") + e.what() + "'";
  }
  answer += vlt::kit::testing::raisedText(raised);
  if (whole) answer += valuesOf(load);
  return answer;
}

std::string rowsOf(const std::string& name, unsigned version, std::vector<std::uint8_t> bytes) {
  vlt::kit::testing::KeptRecord kept;
  kept.name = name;
  kept.bytes = std::move(bytes);
  kept.read = &answerOf;
  kept.versionAt = 0;
  kept.version = word(version);
  if (version == LoadBase::kVersion) kept.newer = word(version + 1);
  kept.endWord = word(LoadBase::kMagic);
  kept.otherEndWord = word(LoadBase::kMagic ^ 0x10u);
  return vlt::kit::testing::reportsOf(kept);
}

TEST(LoadBaseReports, ReaderAnswersAsKept) {
  std::string all;
  for (unsigned version = LoadBase::kVersion; version >= 1; --version)
    all += rowsOf("LoadBase " + std::to_string(version), version, recordOf(version, 2));
  all += rowsOf("LoadBase 8 without vertices", 8, recordOf(8, 0));
  all += rowsOf("LoadBase 6 with three texts", 6, recordOf(6, 2, 3));
  all += rowsOf("LoadBase 4 with one vertex", 4, recordOf(4, 1));
  // A vertex count beyond the data.
  std::vector<std::uint8_t> huge = recordOf(8, 0);
  const std::vector<std::uint8_t> count = word(0xFFFFFFF0u);
  std::copy(count.begin(), count.end(), huge.begin() + 4 + 2 * 4 + 1);
  all += "== LoadBase 8 with a vertex count beyond the data\nwhole: " + answerOf(huge, true) + "\n";
  vlt::kit::testing::expectAsKept(VLT_LOAD_REPORTS_FILE, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::elem::test::loadbase_reports_test
