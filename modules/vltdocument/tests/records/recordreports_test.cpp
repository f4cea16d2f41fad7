// What the readers of the document module's drawing records answer: the
// store record, the older store record, the named selection and the
// analysis system's parameters, for their records whole, with their version
// word set to every older version, cut at every length or DXF group, a
// newer version and another end word (where the record has them); in DXF
// another subclass marker, none at all and a record without the part. The
// statuses, the assertions raised (expression and values) and, for a whole
// record, the values read are compared with those kept in
// recordreports.txt. VLT_WRITE_RECORD_REPORTS=1 writes the file anew.
#include "records_fixture.h"

#include "db/dbents.h"
#include "db/testing/drawings.h"
#include "vltdocument/syspar.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTDOCUMENT_SOURCE_DIR
#error "VLTDOCUMENT_SOURCE_DIR names the module's folder"
#endif

namespace vlt::doc::test::recordreports_test {
namespace {

using vlt::kit::testing::raisedText;

// The valuesOf overloads give the values of a record read whole, and binaryRows and dxfRows pick
// one by the record's type. The five bytes used below give "bytes 5 7 0 255 1 2"; the cast to int
// prints numbers instead of characters. A null data pointer ends the loop at once.
std::string valuesOf(vlt::VLT_AdbRecord& r) {
  std::ostringstream out;
  out << "\n  bytes " << r.getDataSize();
  const auto* data = static_cast<const unsigned char*>(r.getDataPtr());
  for (unsigned i = 0; data != nullptr && i < r.getDataSize(); ++i) out << " " << static_cast<int>(data[i]);
  return out.str();
}

// Same text form as for the newer store record, but through getLen and getData, whose length is
// counted in a long.
std::string valuesOf(VLT_CObjAdbRecord& r) {
  std::ostringstream out;
  out << "\n  bytes " << r.getLen();
  const auto* data = static_cast<const unsigned char*>(r.getData());
  for (long i = 0; data != nullptr && i < r.getLen(); ++i) out << " " << static_cast<int>(data[i]);
  return out.str();
}

// Ids appear as counts and names as UTF-8 text in the order of the set. Any change to the wording
// in these functions changes the text compared with the kept file.
std::string valuesOf(vlt::VLT_NamedSelection& s) {
  std::ostringstream out;
  out << "\n  ids " << s.ids().size() << " names";
  for (const AcString& name : s.names()) out << " '" << name.utf8Ptr() << "'";
  out << " second ids " << s.secondIds().size();
  return out.str();
}

// The three switches are printed without a gap, and flags in decimal, so 0x01020301 appears as
// 16909057. The version text shown is versionString, the one a reader fills, not
// saveVersionString, which the test sets for writing.
std::string valuesOf(VLT_CCSysPar& p) {
  ccsys c;
  p.getData(c);
  std::ostringstream out;
  out << "\n  '" << vlt::host::wideToUtf8(c.longText) << "' '" << vlt::host::wideToUtf8(c.projectName) << "' type "
      << static_cast<int>(c.systemType) << " nodes " << c.anzkn << "/" << c.maxkn << " norm " << c.norm << " reals "
      << c.realParamA << " " << c.realParamB << " switches " << c.switchA << c.switchB << c.switchC << " ints "
      << c.intParamA << " " << c.intParamB << " " << c.intParamC << " " << c.intParamD << " code '" << c.codeName
      << "' '" << c.codeCategory << "' nation " << c.nation << " flags " << c.flags << " version '"
      << vlt::host::wideToUtf8(c.versionString) << "'";
  return out.str();
}

class DocumentRecordReportsTest : public RecordsTest {
 protected:
  // This static function hides the one of the base class, so the base has to be called by name for
  // its classes to be registered. The hierarchy is built again because VLT_CCSysPar is added after
  // the base built it.
  static void SetUpTestSuite() {
    RecordsTest::SetUpTestSuite();
    VLT_CCSysPar::rxInit();
    acrxBuildClassHierarchy();
  }

  // The rows of T's binary record; its version word (`versionWord` bytes
  // after the object's own part, none when 0) newer and set to every older
  // one down to `oldest`, its end word (`endWord` bytes, none when 0) another.
  template <class T>
  std::string binaryRows(const std::string& name, const T& object, int version, int oldest, std::size_t versionWord,
                         std::uint32_t endWord, std::size_t endWordBytes) {
    BinaryDwgFiler record(AcDb::kFileFiler, &db);
    EXPECT_EQ(object.dwgOutFields(&record), Acad::eOk) << name;
    BinaryDwgFiler base(AcDb::kFileFiler, &db);
    object.AcDbObject::dwgOutFields(&base);
    // The object's own part is written alone to measure it; its size is the offset of the first
    // byte the class itself writes, which is where the version word stands in records that begin
    // with one.
    const std::size_t versionAt = base.data().size();
    // Least significant byte first: word(3, 4) gives 03 00 00 00, and word(0, 2) gives 00 00.
    auto word = [](std::int64_t value, std::size_t bytes) {
      Bytes out;
      for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
      return out;
    };
    // Reads into a new object each time, so nothing is carried over from an earlier cut. The
    // references go along with the bytes because the filer keeps them apart. A cut record reports
    // its status and assertions; the values are added for a whole one.
    auto read = [&](Bytes bytes, bool whole) {
      BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, &db);
      T got;
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
      if (whole) answer += valuesOf(got);
      return answer;
    };
    auto rows = [&](const std::string& title, Bytes bytes, int stored) {
      vlt::kit::testing::KeptRecord kept;
      kept.name = title;
      kept.bytes = std::move(bytes);
      kept.read = read;
      kept.versionAt = versionAt;
      if (versionWord != 0) kept.version = word(stored, versionWord);
      // Set for the unpatched record alone, so the row of a newer version comes once and is not
      // repeated for each older version. For version 3 the newer word is 4.
      if (versionWord != 0 && stored == version) kept.newer = word(version + 1, versionWord);
      if (endWordBytes != 0) {
        kept.endWord = word(endWord, endWordBytes);
        // Flipping one bit gives a different word whatever the right one is.
        kept.otherEndWord = word(endWord ^ 0x10u, endWordBytes);
      }
      return vlt::kit::testing::reportsOf(kept);
    };
    std::string all = rows(name + " " + std::to_string(version), record.data(), version);
    // Only the version word changes; the bytes behind it keep the current layout. A selection
    // patched from 3 to 2 thus has its count of names where a version 2 record has the count of
    // the legacy list, and the kept answers record what the reader makes of that. Without a
    // version word the loop does not run.
    for (int older = version - 1; versionWord != 0 && older >= oldest; --older) {
      Bytes patched = record.data();
      const Bytes w = word(older, versionWord);
      // Overwrites in place with the same number of bytes, so the offsets of what follows do not
      // move.
      std::copy(w.begin(), w.end(), patched.begin() + static_cast<std::ptrdiff_t>(versionAt));
      all += rows(name + " " + std::to_string(older) + " (the current layout)", patched, older);
    }
    return all;
  }

  // The counterpart of binaryRows for DXF, working on items instead of bytes. versionAfterMarker
  // says whether the item right behind the subclass marker is the version; for VLT_CCSysPar it is
  // a text, so false is passed there.
  template <class T>
  std::string dxfRows(const std::string& name, const T& object, const wchar_t* marker, bool versionAfterMarker) {
    MemoryDxfFiler out(AcDb::kFileFiler, &db);
    EXPECT_EQ(object.dxfOutFields(&out), Acad::eOk) << name;
    vlt::kit::testing::KeptDxfRecord kept;
    kept.name = name;
    kept.items = out.items();
    kept.marker = marker;
    kept.versionAfterMarker = versionAfterMarker;
    kept.read = [&](const std::vector<DxfItem>& items, bool whole, bool withoutMarkers) {
      // valuesOf is overloaded and cannot be handed over by name alone; the lambda fixes the
      // overload for T.
      return vlt::kit::testing::dxfAnswerOf<T>(&db, items, whole, withoutMarkers,
                                                  [&](T& o) { return valuesOf(o); });
    };
    return vlt::kit::testing::dxfReportsOf(kept);
  }

  // Holds the lines the selection points at and is the database given to the filers, so it has to
  // outlive the records made in the test.
  AcDbDatabase db{true, true};
};

TEST_F(DocumentRecordReportsTest, ReadersAnswerAsKept) {
  std::string all;
  // The 0 shows that a zero byte does not end the data, and the 255 that bytes are printed without
  // a sign.
  const unsigned char bytes[] = {7, 0, 255, 1, 2};
  vlt::VLT_AdbRecord store(bytes, sizeof bytes);
  all += binaryRows("VLT_AdbRecord", store, static_cast<int>(vlt::VLT_AdbRecord::kVersion), 0, 4,
                    vlt::VLT_AdbRecord::kEndMarker, 4);
  all += dxfRows("VLT_AdbRecord", store, L"VLT_AdbRecord", true);
  vlt::VLT_AdbRecord empty;
  all += binaryRows("VLT_AdbRecord empty", empty, static_cast<int>(vlt::VLT_AdbRecord::kVersion), 0, 4,
                    vlt::VLT_AdbRecord::kEndMarker, 4);
  VLT_CObjAdbRecord older(bytes, sizeof bytes);
  // A version word of two bytes, no end word, and 0 as both the current and the oldest version: no
  // patched rows, and 1 as the newer version.
  all += binaryRows("VLT_CObjAdbRecord", older, 0, 0, 2, 0, 0);
  all += dxfRows("VLT_CObjAdbRecord", older, L"VLT_CObjAdbRecord", true);
  vlt::VLT_NamedSelection selection;
  selection.ids().insert(vlt::host::testing::addEntity(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0))));
  selection.ids().insert(vlt::host::testing::addEntity(db, new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0))));
  selection.names().insert(AcString(L"Gr\u00fcn"));
  selection.names().insert(AcString(L"A"));
  selection.secondIds().insert(
      vlt::host::testing::addEntity(db, new AcDbLine(AcGePoint3d(0, 2, 0), AcGePoint3d(1, 2, 0))));
  // Version 3 down to 1 gives two patched blocks, for 2 and 1. The end word is given zero bytes,
  // so no end word rows are asked for.
  all += binaryRows("VLT_NamedSelection", selection, vlt::VLT_NamedSelection::kVersion, 1, 4, 0, 0);
  all += dxfRows("VLT_NamedSelection", selection, L"VLT_NamedSelection", true);
  ccsys c;
  std::wcscpy(c.longText, L"long text");
  std::wcscpy(c.projectName, L"Bridge A7");
  c.systemType = SYSTEM_3;
  c.anzkn = 70000;
  c.maxkn = 80000;
  c.norm = 1;
  c.realParamA = 0.25;
  c.switchA = 1;
  c.realParamB = -1.5e-3;
  c.intParamB = 42;
  std::strcpy(c.codeName, "EC_2");
  std::strcpy(c.codeCategory, "NAD");
  c.nation = 1;
  c.intParamC = 3;
  c.saveVersionString = L"VeltCAD 19.1";
  c.intParamD = 9;
  c.flags = 0x01020301;
  VLT_CCSysPar parameters(c);
  // Zero bytes of version word, because this record does not begin with its version: that comes
  // after the base fields and the extension marker. The record is still cut at every length, but
  // not patched.
  all += binaryRows("VLT_CCSysPar", parameters, VLT_CCSysPar::kVersion, 0, 0, 0, 0);
  all += dxfRows("VLT_CCSysPar", parameters, L"VLT_CCSysPar", false);
  vlt::kit::testing::expectAsKept(std::string(VLTDOCUMENT_SOURCE_DIR) + "/tests/records/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::doc::test::recordreports_test
