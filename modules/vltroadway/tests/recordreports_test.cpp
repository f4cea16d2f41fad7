// What the readers of the module's records answer: the gradient, the band,
// the region, the standard cross section and the cross section, each record
// whole (with the values read), cut at every length or DXF group, with a
// newer version, read as each older version the records hold, with
// another end word, and in DXF with another subclass marker, none at all
// and without the part. The statuses, the assertions raised and the values
// are compared with those kept in data/recordreports.txt.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "fixture.h"
#include "samples.h"

#include "core/textcodec.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#ifndef VLTROADWAY_SOURCE_DIR
#error "VLTROADWAY_SOURCE_DIR names the module's folder"
#endif

namespace vlt::roadway::test::recordreports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::kit::testing::raisedText;

// The object's fields as the kit lists them.
template <class T>
std::string listedValues(const T& object) {
  std::string out;
  for (const auto& f : vlt::kit::recordOf<T>().list(object))
    out += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
  return out;
}

std::vector<std::uint8_t> int32Word(Adesk::Int32 value) {
  BinaryDwgFiler f;
  f.writeInt32(value);
  return f.data();
}

class RoadwayRecordReportsTest : public RoadwayTest {
 protected:
  // The rows of one class's record: binary (whole, cut, newer, each older
  // version, another end word) and DXF (dxfReportsOf, each older version).
  template <class T>
  std::string rowsOf(const std::string& name, const T& source, const wchar_t* marker, std::uint32_t endWord,
                     bool endWord32, const std::vector<int>& olderVersions) {
    const BinaryDwgFiler record = dwgOf(source);
    BinaryDwgFiler base;
    if constexpr (std::is_base_of_v<AcDbEntity, T>) {
      source.AcDbEntity::dwgOutFields(&base);
    } else {
      source.AcDbObject::dwgOutFields(&base);
    }
    const std::size_t versionAt = base.data().size();
    auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references());
      T got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      return std::to_string(static_cast<int>(es)) + raisedText(raised) +
             (whole ? listedValues(got) : digestOf(listedValues(got)));
    };
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.read = read;
    kept.versionAt = versionAt;
    kept.version = int32Word(T::kCurrentVersion);
    kept.newer = int32Word(T::kCurrentVersion + 1);
    if (endWord32) {
      kept.endWord = int32Word(static_cast<Adesk::Int32>(endWord));
      kept.otherEndWord = int32Word(static_cast<Adesk::Int32>(endWord ^ 0x10u));
    }
    std::string all = vlt::kit::testing::reportsOf(kept);
    for (int v : olderVersions) {
      std::vector<std::uint8_t> bytes = record.data();
      const std::vector<std::uint8_t> word = int32Word(v);
      std::copy(word.begin(), word.end(), bytes.begin() + static_cast<std::ptrdiff_t>(versionAt));
      all += "as version " + std::to_string(v) + ": " + read(std::move(bytes), true) + "\n";
    }
    const std::vector<DxfItem> items = dxfOf(source);
    auto readDxf = [&](const std::vector<DxfItem>& groups, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<T>(db, groups, whole, withoutMarkers,
                                                  [](T& o) { return listedValues(o); });
    };
    vlt::kit::testing::KeptDxfRecord dxf;
    dxf.name = name;
    dxf.items = items;
    dxf.marker = marker;
    dxf.versionAfterMarker = std::wstring(marker) != L"VLT_CV164StCrSect";
    dxf.read = readDxf;
    all += vlt::kit::testing::dxfReportsOf(dxf);
    // The version group: the first 70 after the class's marker.
    std::size_t at = items.size();
    bool inPart = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].code == 100) inPart = items[i].text == marker;
      if (inPart && items[i].code == 70 && at == items.size()) at = i;
    }
    for (int v : olderVersions) {
      if (at == items.size()) break;
      std::vector<DxfItem> older = items;
      older[at] = DxfItem::makeInteger(70, v);
      all += "DXF as version " + std::to_string(v) + ": " + readDxf(older, true, false) + "\n";
    }
    return all;
  }

  // A short digest of the values a cut record left.
  static std::string digestOf(const std::string& values) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : values) h = (h ^ c) * 1099511628211ull;
    return " #" + std::to_string(h % 1000000);
  }
};

TEST_F(RoadwayRecordReportsTest, ReadersAnswerAsKept) {
  const vlt::kit::testing::MessageBoxesOff quiet;
  const std::vector<int> older = {0, 1, 2, 3, 4, 5, 6, 100, 101, 102, 103, 104};
  std::string all;
  {
    std::unique_ptr<VLT_CVGrad> g(sampleGradient());
    all += rowsOf("gradient", *g, L"VLT_CVGrad", VLT_CVGrad::kEndMarker, true, older);
  }
  {
    std::unique_ptr<VLT_CVQnb> b(sampleBand());
    all += rowsOf("band", *b, L"VLT_CVQnb", VLT_CVQnb::kEndMarker, true, older);
  }
  {
    std::unique_ptr<VLT_CVRegion> r(sampleRegion());
    all += rowsOf("region", *r, L"VLT_CVRegion", 0, false, older);
  }
  {
    std::unique_ptr<VLT_CV164StCrSect> s(sampleStandardSection());
    all += rowsOf("standard cross section", *s, L"VLT_CV164StCrSect", static_cast<std::uint32_t>(kVltvStcsMarker),
                  true, older);
  }
  {
    std::unique_ptr<VLT_CV164CrSect> s(sampleCrossSection());
    all += rowsOf("cross section", *s, L"VLT_CV164CrSect", 0, false, older);
  }
  vlt::kit::testing::expectAsKept(std::string(VLTROADWAY_SOURCE_DIR) + "/tests/data/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::roadway::test::recordreports_test
