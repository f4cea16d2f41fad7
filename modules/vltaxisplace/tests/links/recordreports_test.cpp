// What the axis link actions' readers answer for their records of every
// version and for damaged ones: each record cut short at every length, a
// newer version and another end word. The bytes written, the statuses, the
// assertions raised (expression and values) and, for a whole record, the
// values read are
// compared with those kept in recordreports.txt, so that a change of how a
// record is filed that changes what a reader says shows here.
// VLT_WRITE_RECORD_REPORTS=1 writes the file anew instead of comparing.
#include "fixture.h"

#include "core/acstring.h"
#include "db/dbents.h"
#include "vltaxisplace/linkactions.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef VLTAXISPLACE_SOURCE_DIR
#error "VLTAXISPLACE_SOURCE_DIR names the module's folder"
#endif

namespace vlt::test::recordreports_test {
namespace {

// The base action's record of version 2 (no flags).
void baseAction(AcDbDwgFiler& f, int priority, const char* name) {
  // This record stands whole inside the AxisData and curve records, directly after their own
  // version word.
  f.writeUInt32(2);
  f.writeInt32(priority);
  f.writeString(AcString(name, AcString::Utf8));
  f.writeUInt32(0x12340001);
}

// The version changes only the form of the placement: below 2 a fixed text is written and
// `placement` goes unused. A version above 2 gets the layout of 2, which is how a newer AxisData
// record is made further down.
void axisDataRecord(AcDbDwgFiler& f, Adesk::UInt32 version, int priority, double s, const AcDbObjectId& placement) {
  f.writeUInt32(version);
  baseAction(f, priority, "data");
  f.writeDouble(s);
  if (version < 2) {
    f.writeString(AcString("P1", AcString::Utf8));
  } else {
    f.writeSoftPointerId(AcDbSoftPointerId(placement));
  }
  // The entries off the diagonal differ from their neighbours, such as 0.25 at 1, 0.5 at 2 and
  // 0.75 at 3, so a matrix read in another order shows in the kept values.
  for (int i = 0; i < 16; ++i) f.writeDouble(i % 5 == 0 ? 1.0 : 0.25 * i);
  f.writeUInt32(0x12340002);
}

// One stored record and the class that reads it.
struct RecordCase {
  std::string name;
  // Called once per read, so that a damaged record's leftovers cannot turn up in the next report.
  std::function<AssocAction*()> make;
  // Writes the whole record, version word to end word; the damaged forms are derived from these
  // bytes afterwards.
  std::function<void(AcDbDwgFiler&)> write;
  Adesk::UInt32 version = 0;  // the version word it starts with
  Adesk::UInt32 magic = 0;    // the end word it ends with
  bool current = false;       // of the class's current version: also read as a newer one
};

class RecordReportsTest : public AxisTest {
 protected:
  // The status, the assertions raised and, when `values`, what the action
  // shows after the read.
  std::string readOf(const RecordCase& c, std::vector<std::uint8_t> bytes, const BinaryDwgFiler& from,
                     bool values) {
    // The filer keeps its references apart from the bytes, so a shortened copy is read with the
    // references of the whole record.
    BinaryDwgFiler in(std::move(bytes), from.references(), AcDb::kFileFiler, db);
    std::unique_ptr<AssocAction> action(c.make());
    // Created just before the read, so it holds the assertions of this one read and none from
    // making the action.
    vlt::smartassert::testing::AssertRecorder raised;
    const Acad::ErrorStatus es = action->dwgInFields(&in);
    std::ostringstream out;
    // The status goes in as a number, directly followed by the assertions' text.
    out << static_cast<int>(es) << vlt::kit::testing::raisedText(raised);
    if (values) {
      std::deque<std::pair<std::string, std::string>> shown;
      action->getDisplayPropertyValues(shown);
      for (const auto& [name, value] : shown) {
        std::string v = value;
        // A matrix is shown over several lines; with '|' for each line break a value keeps to one
        // line of the report.
        for (char& ch : v) {
          if (ch == '\n') ch = '|';
        }
        out << "\n  " << name << ": " << v;
      }
    }
    return out.str();
  }

  // Goes through the same kind of filer as the records, so the bytes of a version or end word
  // match those inside a record without this test knowing how a word is encoded.
  std::vector<std::uint8_t> encoded(Adesk::UInt32 word) {
    BinaryDwgFiler f(AcDb::kFileFiler, db);
    f.writeUInt32(word);
    return f.data();
  }

  std::string reportsOf(const RecordCase& c) {
    BinaryDwgFiler record(AcDb::kFileFiler, db);
    c.write(record);
    vlt::kit::testing::KeptRecord kept;
    kept.name = c.name;
    kept.bytes = record.data();
    // The lambda refers to `record` and `c`, so it may be called only while this function runs,
    // which is the case as `kept` is used up in the return line. Values are listed for whole
    // records only.
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) { return readOf(c, std::move(bytes), record, whole); };
    kept.version = encoded(c.version);
    // Only a current version plus one is newer. For an older record it would be a version the
    // class knows, as with RefToAxis_Point 3, which would become a 4.
    if (c.current) kept.newer = encoded(c.version + 1);
    kept.endWord = encoded(c.magic);
    // Flipping one bit gives a word that no class here ends with: 0x12340002 becomes 0x12340012.
    kept.otherEndWord = encoded(c.magic ^ 0x10u);
    return vlt::kit::testing::reportsOf(kept);
  }

  std::vector<RecordCase> cases() {
    const AcDbObjectId placement =
        vlt::host::testing::addEntity(*db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    const AcGeMatrix3d moved = AcGeMatrix3d::translation(AcGeVector3d(1, 2, 3));
    // The returned function holds the action by shared pointer, because it runs after cases() has
    // returned. Records made this way follow what dwgOutFields writes now; those written by hand
    // below stay as they are.
    auto written = [](std::shared_ptr<AssocAction> action) {
      return [action](AcDbDwgFiler& f) { EXPECT_EQ(action->dwgOutFields(&f), Acad::eOk); };
    };
    auto data = std::make_shared<AssocAction_AxisData>();
    // The two escaped bytes are the UTF-8 form of one letter outside ASCII, so the reports also
    // cover how such a text is filed and shown.
    data->setName("d\xc3\xa4ta");
    data->setData(12.5, placement, moved);
    auto xform = std::make_shared<AssocAction_RefToAxis_BaseXform>();
    xform->setPriority(9);
    xform->setData(2.0, placement, moved);
    auto point = std::make_shared<AssocAction_RefToAxis_Point>();
    point->setName("pt");
    point->setData(3.0, placement, moved);
    point->setSourceCrossSectionPoint(std::string("S1"));
    point->setTargetEndpoint("label.ziel_\xc3\xa4");
    point->setTargetXform("xf");
    // No cross-section point is set on this one, which gives the current record its second form.
    auto bare = std::make_shared<AssocAction_RefToAxis_Point>();
    bare->setTargetEndpoint("t");
    auto curve = std::make_shared<AssocAction_Curve_RefToAxis>();
    curve->setName("c");
    curve->setStartS(3.5);
    curve->setEndPlacement(placement);
    curve->setEndUnlimited(true);
    curve->setTargetSubEntityId(4);

    auto makeData = [] { return AssocAction_AxisData::create(); };
    auto makeXform = [] { return AssocAction_RefToAxis_BaseXform::create(); };
    auto makePoint = [] { return AssocAction_RefToAxis_Point::create(); };
    auto makeCurve = [] { return AssocAction_Curve_RefToAxis::create(); };
    // The last value marks a record of the current version; where it is left out, `current` stays
    // false and no newer form is tried.
    std::vector<RecordCase> all{
        {"AxisData 2", makeData, written(data), 2, 0x12340002, true},
        {"AxisData 1", makeData, [=](AcDbDwgFiler& f) { axisDataRecord(f, 1, 3, 2.0, placement); }, 1, 0x12340002},
        {"RefToAxis_BaseXform 2", makeXform, written(xform), 2, 0x12340003, true},
        {"RefToAxis_BaseXform 1", makeXform,
         [=](AcDbDwgFiler& f) {
           f.writeUInt32(1);
           // The outer version 1 holds an AxisData record of version 2, as the two are numbered
           // independently.
           axisDataRecord(f, 2, 9, 1.0, placement);
           f.writeUInt32(0x12340003);
         },
         1, 0x12340003},
        {"RefToAxis_Point 4", makePoint, written(point), 4, 0x12340004, true},
        {"RefToAxis_Point 4 without a cross-section point", makePoint, written(bare), 4, 0x12340004, true},
    };
    // The writers capture by value, so each keeps its own `version` after the loop is over.
    // Version 3 has both optional fields, 2 only the soft pointer and 1 neither.
    for (Adesk::UInt32 version : {3u, 2u, 1u}) {
      all.push_back({"RefToAxis_Point " + std::to_string(version), makePoint, [=](AcDbDwgFiler& f) {
                       f.writeUInt32(version);
                       axisDataRecord(f, 2, 3, 2.0, placement);
                       f.writeBool(true);
                       f.writeString(AcString("S2", AcString::Utf8));
                       f.writeString(AcString("target", AcString::Utf8));
                       if (version >= 3) f.writeString(AcString("xf", AcString::Utf8));
                       if (version >= 2) f.writeSoftPointerId(AcDbSoftPointerId(placement));
                       f.writeUInt32(0x12340004);
                     },
                     version, 0x12340004});
    }
    all.push_back({"RefToAxis_Point 4 with an empty cross-section point", makePoint, [=](AcDbDwgFiler& f) {
                     f.writeUInt32(4);
                     axisDataRecord(f, 2, 3, 2.0, placement);
                     f.writeBool(true);
                     // The flag before it is true although the text is empty, a pair the two
                     // current records above, written by the action itself, are not set up to
                     // give.
                     f.writeString(AcString("", AcString::Utf8));
                     f.writeString(AcString("target", AcString::Utf8));
                     f.writeString(AcString("xf", AcString::Utf8));
                     f.writeSoftPointerId(AcDbSoftPointerId(placement));
                     f.writeUInt32(0x12340004);
                   },
                   4, 0x12340004});
    all.push_back({"Curve_RefToAxis 2", makeCurve, written(curve), 2, 0x12340005, true});
    all.push_back({"Curve_RefToAxis 1", makeCurve, [=](AcDbDwgFiler& f) {
                     f.writeUInt32(1);
                     baseAction(f, 5, "c1");
                     f.writeBool(false);
                     axisDataRecord(f, 2, 5, 1.0, placement);
                     // The end data is an AxisData record of version 1 beside a start of version
                     // 2, so one curve record exercises both forms of the placement.
                     axisDataRecord(f, 1, 5, 2.0, placement);
                     f.writeUInt32(0x12340005);
                   },
                   1, 0x12340005});
    // Newer records inside a current one: the AxisData record, the base action's.
    all.push_back({"RefToAxis_BaseXform 2 holding a newer AxisData", makeXform, [=](AcDbDwgFiler& f) {
                     f.writeUInt32(2);
                     // The outer version is current and the inner one is 3, so the refusal comes
                     // from the nested reader and the report shows what the outer one makes of it.
                     axisDataRecord(f, 3, 9, 1.0, placement);
                     f.writeUInt32(0x12340003);
                   },
                   2, 0x12340003});
    all.push_back({"Curve_RefToAxis 2 holding a newer base action", makeCurve, [=](AcDbDwgFiler& f) {
                     f.writeUInt32(2);
                     // The base action's version word is 9, and only a number and the outer end
                     // word follow it, not a complete base record.
                     f.writeUInt32(9);
                     f.writeInt32(5);
                     f.writeUInt32(0x12340005);
                   },
                   2, 0x12340005});
    return all;
  }
};

TEST_F(RecordReportsTest, ReadersAnswerAsKept) {
  std::string all;
  // The reports are joined in the order of cases(), so moving or renaming a case changes the text
  // compared as much as a changed reader does.
  for (const RecordCase& c : cases()) all += reportsOf(c);
  // The path leads into the module's source folder, so writing the file anew replaces the very one
  // that later runs compare with.
  const std::string file = std::string(VLTAXISPLACE_SOURCE_DIR) + "/tests/links/recordreports.txt";
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::test::recordreports_test
