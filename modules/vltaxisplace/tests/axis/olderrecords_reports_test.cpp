// What the axis's reader answers for the records of its older layout: every
// stored version 0 to 12 (primary and secondary axes, a graph embedded in
// versions 5 to 9), each cut at every length and with another end word, and
// what the axis holds after a whole one. Compared with those kept in
// olderrecords_reports.txt; VLT_WRITE_RECORD_REPORTS=1 writes it anew.
#include "fixture.h"

#include "vltaxisplace/linkactions.h"

#include "core/acstring.h"
#include "core/textcodec.h"
#include "db/dbents.h"
#include "vltassoc/assocgraph.h"
#include "vltmodulekit/record.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"
#include "vlt_testpath.h"

#include <string>
#include <vector>

#ifndef VLTAXISPLACE_SOURCE_DIR
#error "VLTAXISPLACE_SOURCE_DIR names the module's folder"
#endif

namespace vlt::test::axis_older_reports {
namespace {

using Axis = VLT_TRASAL_Axis;

// The test fills this by position, as in {"graph 5", 5, 0, true}; a field put in between would
// shift the meaning of the ones after it.
struct OldRecord {
  std::string name;
  Adesk::UInt32 version = 12;
  Adesk::Int32 secondaryNumber = 0;
  bool graphAction = false;  // the embedded graph (5 to 9) holds one action
  bool plane = false;        // a plane from 8
};

// The bytes of one number as the filer itself writes them, so they match those in the record. No
// ids are filed, so no drawing is needed.
std::vector<std::uint8_t> word(Adesk::UInt32 v) {
  BinaryDwgFiler f(AcDb::kFileFiler, nullptr);
  f.writeUInt32(v);
  return f.data();
}

class AxisOlderReportsTest : public AxisTest {
 protected:
  // Writes the old layout by hand, since the axis itself writes only its present one. Nothing in
  // the record names its fields, so order, types and version limits must be just those the reader
  // expects: one field too many shifts all that follow.
  void write(AcDbDwgFiler& out, const OldRecord& o, const AcDbObjectId& line) {
    Axis host;
    host.setType(Axis::T_PRIMARY);
    out.writeUInt32(o.version);
    // The qualified call files the base class's part alone; an unqualified one would run the
    // axis's own dwgOutFields.
    host.vlt::be::VLT_BECurve::dwgOutFields(&out);
    vlt::geom::VLT_GeomCurve empty;
    empty.dwgOutFields(&out);
    empty.dwgOutFields(&out);
    for (int i = 0; i < 3; ++i) out.writeDouble(1.5);
    out.writeVector3d(AcGeVector3d(0, 0, 1));
    out.writeString(AcString(L"A7"));
    // Below version 11 there is room only for yes or no, so those secondary records use 1; from 11
    // the number itself is stored, here 3.
    if (o.version < 11) {
      out.writeBoolean(o.secondaryNumber);
    } else {
      out.writeInt32(o.secondaryNumber);
    }
    if (o.version >= 9) out.writeSoftPointerId(AcDbSoftPointerId(line));
    const Adesk::Int32 kinds[] = {104, 101};
    out.writeUInt32(2);
    for (Adesk::Int32 kind : kinds) {
      vlt::Blob b = record(kind);
      out.writeUInt32(b.size());
      out.writeBytes(b.data(), b.size());
    }
    out.writeUInt32(1);
    out.writePoint3d(AcGePoint3d(1, 2, 3));
    out.writeDouble(4.0);
    if (o.version >= 6) {
      out.writeUInt32(2);
      // The same key twice under a count of 2: the reader has to take both entries from the
      // stream, whatever it keeps of them.
      for (const char* key : {"P1", "P1"}) {
        out.writeString(AcString(key));
        out.writeHardPointerId(AcDbHardPointerId(line));
      }
    }
    if (o.version >= 5 && o.version <= 9) {
      // Written even when it has no link, because these versions hold a graph in any case. With an
      // action, the link runs from the line to itself, as only the number of actions is reported.
      vlt::AssocGraph graph;
      if (o.graphAction) {
        auto data = std::make_shared<vlt::AssocAction_AxisData>();
        data->setData(2.5, line, AcGeMatrix3d::kIdentity);
        fillGraph(db, graph, line, line, {data});
      }
      graph.dwgOut(out);
    }
    if (o.version >= 7) out.writeSoftPointerId(AcDbSoftPointerId());
    if (o.version >= 8) {
      out.writeInt32(3);
      out.writeInt32(0);
      // The flag is always there from version 8, the point and the two vectors only when it is
      // set.
      out.writeBool(o.plane);
      if (o.plane) {
        out.writePoint3d(AcGePoint3d(1, 1, 0));
        out.writeVector3d(AcGeVector3d::kXAxis);
        out.writeVector3d(AcGeVector3d::kYAxis);
      }
    }
    out.writeUInt32(Axis::kMagic);
  }

  std::string reportsOf(const OldRecord& o, const AcDbObjectId& line) {
    BinaryDwgFiler record(AcDb::kFileFiler, db);
    write(record, o, line);
    vlt::kit::testing::KeptRecord kept;
    kept.name = o.name;
    kept.bytes = record.data();
    kept.version = word(o.version);
    kept.endWord = word(Axis::kMagic);
    // Flipping one bit gives a word that surely differs from the right one, whatever that is.
    kept.otherEndWord = word(Axis::kMagic ^ 0x10u);
    // Called for each variant of the bytes. It refers to locals of this function, so it must not
    // be kept after reportsOf returns.
    kept.read = [&](std::vector<std::uint8_t> bytes, bool whole) {
      // The ids are held beside the bytes, so even a record cut short is read with the full list
      // of references.
      BinaryDwgFiler in(std::move(bytes), record.references(), AcDb::kFileFiler, db);
      Axis got;
      // Made anew before each read, so an answer holds only the assertions of its own read.
      vlt::smartassert::testing::AssertRecorder raised;
      const Acad::ErrorStatus es = got.dwgInFields(&in);
      std::string answer = std::to_string(static_cast<int>(es)) + vlt::kit::testing::raisedText(raised);
      // Cut or altered records answer with status and assertions alone; what the axis holds is
      // listed only after a whole one.
      if (!whole) return answer;
      for (const vlt::kit::ListedField& f : vlt::kit::recordOf<Axis>().list(got))
        answer += "\n  " + vlt::host::wideToUtf8(f.name) + ": " + vlt::host::wideToUtf8(f.value);
      unsigned actions = 0;
      got.refGraph_DEPRECATED().visit_edges(
          [&](const AcDbObjectId&, const AcDbObjectId&, const vlt::AssocGraph::edge_data& e) {
            actions += e.actions().size();
          });
      answer += "\n  graph actions: " + std::to_string(actions);
      // Only whether it is set, since the value of an id can change from run to run and would
      // spoil the comparison.
      answer += "\n  graph id: " + std::string(got.refGraphId().isNull() ? "none" : "set");
      return answer;
    };
    return vlt::kit::testing::reportsOf(kept);
  }
};

TEST_F(AxisOlderReportsTest, ReadersAnswerAsKept) {
  const AcDbObjectId line = vlt::host::testing::addEntity(*db, new AcDbLine());
  std::vector<OldRecord> records;
  // Thirteen primary records, four secondary, two with a graph action and one with a plane make
  // twenty. Their order is part of the kept text, so moving one changes the result.
  for (Adesk::UInt32 v = 0; v <= 12; ++v) records.push_back({"primary " + std::to_string(v), v});
  for (Adesk::UInt32 v : {4u, 10u, 11u, 12u})
    records.push_back({"secondary " + std::to_string(v), v, v < 11 ? 1 : 3});
  // The first and the last version with an embedded graph.
  for (Adesk::UInt32 v : {5u, 9u}) records.push_back({"graph " + std::to_string(v), v, 0, true});
  records.push_back({"plane 8", 8, 0, false, true});
  std::string all;
  for (const OldRecord& o : records) all += reportsOf(o, line);
  const std::string file = std::string(VLTAXISPLACE_SOURCE_DIR) + "/tests/axis/olderrecords_reports.txt";
  vlt::kit::testing::expectAsKept(file, all, "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::test::axis_older_reports
