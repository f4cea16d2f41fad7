// What the external-surface link action's reader answers for its records of
// every version and for damaged ones: each record cut short at every length,
// a newer version, another end word, a face record of an unknown class and a
// newer base action. The bytes, the statuses, the assertions raised
// (expression and values) and, for a whole record, the values read are
// compared with those kept in recordreports.txt.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew instead of comparing.
#include "fixture.h"
#include "surfacerecord.h"

#include "db/dbents.h"
#include "vltassoc/assocaction.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTSTRUCTELEM_SOURCE_DIR
#error "VLTSTRUCTELEM_SOURCE_DIR names the module's folder"
#endif

namespace vlt::be::test::surfacerecord {
namespace {

std::string handleText(const AcDbObjectId& id) {
  char text[32];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(id.handle().value()));
  return text;
}

class SurfaceRecordReportsTest : public StructElemTest {
 protected:
  std::vector<std::uint8_t> encoded(Adesk::UInt32 word) {
    BinaryDwgFiler f(AcDb::kFileFiler, db);
    f.writeUInt32(word);
    return f.data();
  }

  // The status, the assertions raised and, when `whole`, what the action
  // holds after the read.
  std::string readOf(std::vector<std::uint8_t> bytes, const BinaryDwgFiler& from, bool whole) {
    BinaryDwgFiler in(std::move(bytes), from.references(), AcDb::kFileFiler, db);
    std::shared_ptr<Action> action =
        std::dynamic_pointer_cast<Action>(vlt::AssocActionRegistry::instance().create(Action::s_id()));
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = action->dwgInFields(&in);
    std::ostringstream out;
    out << static_cast<int>(es) << vlt::kit::testing::raisedText(raised);
    if (whole) {
      std::deque<std::pair<std::string, std::string>> shown;
      action->getDisplayPropertyValues(shown);
      for (const auto& [name, value] : shown) out << "\n  " << name << ": " << value;
      out << "\n  source: " << handleText(action->sourceId());
      const AcDbAssocPersSubentId* face = action->persSubentId();
      out << "\n  face: ";
      if (face == nullptr) {
        out << "(none)";
      } else if (const auto* simple = AcDbAssocSimplePersSubentId::cast(face)) {
        out << "simple " << static_cast<int>(simple->subentId().type()) << " " << simple->subentId().index();
      } else {
        out << "of another class";
      }
      out << "\n  variable: " << handleText(action->assocVarId());
    }
    return out.str();
  }

  std::string reportsOf(const std::string& name, const Parts& parts, bool current) {
    BinaryDwgFiler record(AcDb::kFileFiler, db);
    writeRecord(record, parts);
    vlt::kit::testing::KeptRecord kept;
    kept.name = name;
    kept.bytes = record.data();
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) { return readOf(std::move(bytes), record, whole); };
    kept.version = encoded(parts.version);
    if (current) kept.newer = encoded(parts.version + 1);
    kept.endWord = encoded(parts.magic);
    kept.otherEndWord = encoded(parts.magic ^ 0x10u);
    return vlt::kit::testing::reportsOf(kept);
  }
};

TEST_F(SurfaceRecordReportsTest, ReaderAnswersAsKept) {
  Parts face;
  face.source = vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  face.assocVar = vlt::assoc::arx::makeReferenceViaAcDbVariable(face.source, AcDbSubentId(AcDb::kFaceSubentType, 3));
  ASSERT_FALSE(face.assocVar.isNull());
  Parts without = face;
  without.withFace = false;
  Parts otherClass = face;
  otherClass.faceClass = L"NoSuchSubentClass";
  Parts newerBase = face;
  newerBase.baseVersion = 9;
  std::string all;
  all += reportsOf("RefToExternalSurface 3 with a face", face, true);
  all += reportsOf("RefToExternalSurface 3 without a face", without, true);
  all += reportsOf("RefToExternalSurface 3 with a face of an unknown class", otherClass, true);
  all += reportsOf("RefToExternalSurface 3 holding a newer base action", newerBase, true);
  for (Adesk::UInt32 version : {2u, 1u}) {
    for (bool withFace : {true, false}) {
      if (version == 1 && !withFace) continue;
      Parts older = face;
      older.version = version;
      older.withFace = withFace;
      all += reportsOf("RefToExternalSurface " + std::to_string(version) +
                           (version == 1 ? "" : withFace ? " with a face" : " without a face"),
                       older, false);
    }
  }
  const std::string file = std::string(VLTSTRUCTELEM_SOURCE_DIR) + "/tests/assocactions/recordreports.txt";
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::be::test::surfacerecord
