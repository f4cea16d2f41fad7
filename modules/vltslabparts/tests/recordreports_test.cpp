// What the readers of the slab's and the edge modifier's records answer
// (their directions and plug-in tables): each record whole (with the values
// read), cut at every length or DXF group, with a newer version, read as
// each older version, and in DXF with another subclass marker, none at all
// and without the part. The statuses, the assertions raised and the values
// (a digest of them for a cut record) are compared with those kept in
// data/recordreports.txt.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "fixture.h"
#include "testplugins.h"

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
#include <vector>

#ifndef VLTSLABPARTS_SOURCE_DIR
#error "VLTSLABPARTS_SOURCE_DIR names the module's folder"
#endif

namespace vlt::slabparts::test::recordreports_test {
namespace {

using vlt::host::BinaryDwgFiler;
using vlt::host::DxfItem;
using vlt::kit::testing::raisedText;

// The object's own fields as the kit lists them (its base part's aside).
template <class T>
std::string slabPartsListed(const T& object) {
  std::string out;
  for (const auto& f : vlt::kit::recordOf<T>().list(object))
    out += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
  return out;
}

// A short digest of the values a cut record left.
std::string slabPartsDigest(const std::string& values) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : values) h = (h ^ c) * 1099511628211ull;
  return " #" + std::to_string(h % 1000000);
}

std::vector<std::uint8_t> slabPartsWord(Adesk::Int32 value) {
  BinaryDwgFiler f;
  f.writeInt32(value);
  return f.data();
}

class SlabPartsRecordReportsTest : public SlabPartsTest {
 protected:
  void SetUp() override {
    SlabPartsTest::SetUp();
    registerTestPlugins();
  }

  template <class T, class Base>
  std::string rowsOf(const std::string& name, AcDbObjectId id, const wchar_t* marker) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, id, AcDb::kForRead), Acad::eOk);
    const T& source = *T::cast(object);
    const BinaryDwgFiler record = dwgOf(source);
    BinaryDwgFiler base;
    source.Base::dwgOutFields(&base);
    const std::size_t versionAt = base.data().size();
    const std::vector<DxfItem> items = dxfOf(source);
    object->close();
    auto read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references());
      T got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      return std::to_string(static_cast<int>(es)) + raisedText(raised) +
             (whole ? slabPartsListed(got) : slabPartsDigest(slabPartsListed(got)));
    };
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.read = read;
    kept.versionAt = versionAt;
    kept.version = slabPartsWord(T::mc_VERSION);
    kept.newer = slabPartsWord(T::mc_VERSION + 1);
    std::string all = vlt::kit::testing::reportsOf(kept);
    for (int v : {0, 1, 2}) {
      std::vector<std::uint8_t> bytes = record.data();
      const std::vector<std::uint8_t> word = slabPartsWord(v);
      std::copy(word.begin(), word.end(), bytes.begin() + static_cast<std::ptrdiff_t>(versionAt));
      all += "as version " + std::to_string(v) + ": " + read(std::move(bytes), true) + "\n";
    }
    vlt::kit::testing::KeptDxfRecord dxf;
    dxf.name = name;
    dxf.items = items;
    dxf.marker = marker;
    dxf.read = [&](const std::vector<DxfItem>& groups, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<T>(db, groups, whole, withoutMarkers,
                                                  [](T& o) { return slabPartsListed(o); });
    };
    all += vlt::kit::testing::dxfReportsOf(dxf);
    return all;
  }

  template <class T>
  void withWrite(AcDbObjectId id, const std::function<void(T&)>& body) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    body(*T::cast(object));
    object->close();
  }
};

TEST_F(SlabPartsRecordReportsTest, ReadersAnswerAsKept) {
  const vlt::kit::testing::MessageBoxesOff quiet;
  std::string all;
  const AcDbObjectId slab = append(new VLT_CSlabObject(square(0, 0, 10), 0.03, 0.2));
  withWrite<VLT_CSlabObject>(slab, [](VLT_CSlabObject& s) {
    s.reinfMainDir(AcGeVector3d(1, 0, 0));
    s.reinfCrossDir(AcGeVector3d(0.6, 0.8, 0));
    s.reinfThirdDir(AcGeVector3d(-0.8, 0.6, 0));
    s.addPlugin(L"B", std::make_unique<TestSlabPlugin>(3));
    s.addPlugin(L"A", std::make_unique<TestSlabPlugin>(2));
  });
  all += rowsOf<VLT_CSlabObject, VLT_CAreaObject>("slab", slab, L"VLT_CSlabObject");
  const AcDbObjectId edge = append(new VLT_CEdgeModifier(polyline({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}}, false)));
  withWrite<VLT_CEdgeModifier>(edge, [](VLT_CEdgeModifier& e) {
    e.addPlugin(L"ROLMAT", std::make_unique<TestEdgePlugin>(3));
    e.addPlugin(L"OTHER", std::make_unique<TestEdgePlugin>(5));
  });
  all += rowsOf<VLT_CEdgeModifier, VLT_CLinearObject>("edge modifier", edge, L"VLT_CEdgeModifier");
  vlt::kit::testing::expectAsKept(std::string(VLTSLABPARTS_SOURCE_DIR) + "/tests/data/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::slabparts::test::recordreports_test
