// What the readers of the beam's, the beam load's and the quad load's older
// layouts answer: each stored record of an older version (binary, and the
// beam load's DXF ones), cut at every length, with another end word, and
// the fields read from it whole. The statuses, the assertions raised and
// the values are compared with those kept in recordreports.txt, so that a
// change of how these layouts are read that changes what a reader says
// shows here. VLT_WRITE_RECORD_REPORTS=1 writes the file anew instead.
#include "fixture.h"
#include "loads/loadrecords.h"

#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/beamsection.h"
#include "vltfemodel/quadload.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "core/textcodec.h"
#include "vlt_testpath.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifndef VLTFEMODEL_SOURCE_DIR
#error "VLTFEMODEL_SOURCE_DIR names the module's folder"
#endif

namespace vlt::fe::test {
namespace {

// The fields by name, one a line.
template <class T>
std::string listed(const T& object) {
  std::string out;
  for (const vlt::kit::ListedField& f : vlt::kit::recordOf<T>().list(object))
    out += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
  return out;
}

std::vector<std::uint8_t> word16(Adesk::UInt16 v) {
  BinaryDwgFiler f(AcDb::kFileFiler, nullptr);
  f.writeUInt16(v);
  return f.data();
}
std::vector<std::uint8_t> word32(Adesk::Int32 v) {
  BinaryDwgFiler f(AcDb::kFileFiler, nullptr);
  f.writeInt32(v);
  return f.data();
}

class OlderLayoutReportsTest : public FeTest {
 protected:
  // The rows of one older binary record of T: its entity part, the 16-bit
  // version and what `write` adds.
  template <class T>
  std::string reportsOf(const std::string& name, int version, Adesk::Int32 endWord,
                        const std::function<void(AcDbDwgFiler&)>& write) {
    T like;
    BinaryDwgFiler entity(AcDb::kFileFiler, db);
    like.AcDbEntity::dwgOutFields(&entity);
    BinaryDwgFiler record(AcDb::kFileFiler, db);
    like.AcDbEntity::dwgOutFields(&record);
    record.writeUInt16(static_cast<Adesk::UInt16>(version));
    write(record);
    record.writeInt32(endWord);
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.versionAt = entity.data().size();
    kept.version = word16(static_cast<Adesk::UInt16>(version));
    kept.endWord = word32(endWord);
    kept.otherEndWord = word32(endWord ^ 0x10);
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, db);
      T got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised);
      if (whole) answer += listed(got);
      return answer;
    };
    return vlt::kit::testing::reportsOf(kept);
  }

  // The rows of one older DXF record of T.
  template <class T>
  std::string dxfReportsOf(const std::string& name, const wchar_t* marker, std::vector<DxfItem> items) {
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = std::move(items);
    kept.marker = marker;
    kept.read = [&](const std::vector<DxfItem>& read, bool whole, bool withoutMarkers) {
      return vlt::kit::testing::dxfAnswerOf<T>(db, read, whole, withoutMarkers,
                                               [](const T& got) { return listed(got); });
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }
};

void writeChunk1(AcDbDwgFiler& f) {
  char byte = 7;
  f.writeBChunk(ads_binary{1, &byte});
}

TEST_F(OlderLayoutReportsTest, ReadersAnswerAsKept) {
  std::string all;

  // The beam: version 0 holds no beam fields, version 1 the older layout.
  all += reportsOf<VLT_CBeam>("beam 0", 0, VLT_CBeam::kEndWord, writeChunk1);
  const AcDbObjectId load = add(new VLT_CBeamLoad());
  for (Adesk::Int16 bedding : {-3, 0, 4}) {
    all += reportsOf<VLT_CBeam>("beam 1, bedding " + std::to_string(bedding), 1, VLT_CBeam::kEndWord,
                                [&](AcDbDwgFiler& f) {
                                  f.writeInt32(12);
                                  f.writeInt16(2);
                                  f.writeInt16(bedding);
                                  f.writeHardPointerId(AcDbHardPointerId());
                                  f.writeHardPointerId(AcDbHardPointerId());
                                  f.writeInt16(77);
                                  f.writeInt16(2);
                                  for (int i = 0; i < 2; ++i) {
                                    VLT_CBeamSection s;
                                    s.setRatio(i);
                                    s.setItp2(0x40 + i);
                                    s.setProfileIndex(3 + i);
                                    s.dwgOutFields(&f);
                                  }
                                  f.writeInt16(bedding == 0 ? 0 : 1);
                                  if (bedding != 0) f.writeHardPointerId(AcDbHardPointerId(load));
                                  writeChunk1(f);
                                });
  }

  // The beam load: versions 0 to 2 hold the FE load's fields inline.
  for (int version : {0, 1, 2}) {
    for (Adesk::Int32 type : {1010, 37}) {
      all += reportsOf<VLT_CBeamLoad>(
          "beam load " + std::to_string(version) + ", type " + std::to_string(type), version, VLT_CPLFELoad::kEndMarker,
          [&](AcDbDwgFiler& f) {
            f.writeInt32(17);
            f.writeDouble(4.0);
            f.writeDouble(0.5);
            f.writeInt32(type);
            f.writeDouble(0.25);
            f.writeDouble(2.0);
            f.writeBoolean(Adesk::kTrue);
            if (version == 2) f.writeInt32(8);
            writeChunk1(f);
          });
    }
    VLT_CBeamLoad source;
    source.setLoadCase(5);
    std::vector<DxfItem> items = dxfOf(source);
    auto at = marker(items, L"VLT_CBEAMLOAD") + 1;
    std::vector<DxfItem> old(items.begin(), at + 1);
    old.back().integer = version;
    old.push_back(DxfItem::makeInteger(70, 17));
    old.push_back(DxfItem::makeReal(40, 4.0));
    old.push_back(DxfItem::makeReal(40, 0.5));
    old.push_back(DxfItem::makeInteger(70, 1010));
    old.push_back(DxfItem::makeReal(40, 0.25));
    old.push_back(DxfItem::makeReal(40, 2.0));
    old.push_back(DxfItem::makeInteger(290, 1));
    if (version == 2) old.push_back(DxfItem::makeInteger(70, 8));
    old.insert(old.end(), items.end() - 2, items.end());
    all += dxfReportsOf<VLT_CBeamLoad>("beam load " + std::to_string(version), L"VLT_CBEAMLOAD", old);
  }
  VLT_CBeamLoad::internal_getPreVer2Loads().clear();

  // The quad load: versions 0 to 2 before the FE load's record.
  for (int version : {0, 1, 2}) {
    all += reportsOf<VLT_CPLQuadLoad>("quad load " + std::to_string(version), version, VLT_CPLFELoad::kEndMarker,
                                      [&](AcDbDwgFiler& f) {
                                        f.writeHardPointerId(AcDbHardPointerId());
                                        for (double v : {1.5, -2.0, 3.25, 0.0}) f.writeDouble(v);
                                        if (version == 2) {
                                          f.writeInt32(8);
                                          f.writeInt32(99);
                                        }
                                        writeChunk1(f);
                                      });
  }

  const std::string file = std::string(VLTFEMODEL_SOURCE_DIR) + "/tests/olderlayouts/recordreports.txt";
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::fe::test
