// The structural line's record: every filing path through the harness,
// every version branch from 1 to 128 (129 refused), the older packings of
// beam group, cross-sections and coupling, the bedding order, the inner
// nodes, the DXF groups by code with what the listed groups cut or drop,
// and malformed records.
#include "fixture.h"
#include "keptreports.h"

#include "db/dbapserv.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vlt_testpath.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vlt::structmodel::test::edge_record_test {
namespace {

// Checks the stored form of VLT_CStructEdge, binary and DXF, by writing a record, reading it into
// another line and comparing through the accessors. fill gives a line values that make a lost or
// cut field visible, and expectSame compares two lines. For older layouts writeStored composes the
// record of a given version field by field and storedRecord puts the polyline's part in front of
// it, so the reader meets layouts the present writer does not produce. For DXF the tests edit the
// list of items between writing and reading.
class EdgeRecordTest : public StructTest {};

VLT_CColumnSup column(double width, Adesk::Int32 material) {
  VLT_CColumnSup s(false);
  s.setWidthX(width);
  s.setLength(3.0);
  s.setFixity(0.5);
  s.setMaterialNr(material);
  s.setPresent(1);
  return s;
}

// Nine consecutive values, so any two that change places show: bedding(20) gives 20 to 28.
T_BEDDING bedding(double base) {
  T_BEDDING b;
  for (std::size_t i = 0; i < 9; ++i) b.values[i] = base + static_cast<double>(i);
  return b;
}

// A line with every field away from its default; `ids` are objects of the
// line's drawing (points, nodes, curve, loads) or null outside one.
struct Ids {
  AcDbObjectId p0, p1, constraint, curve, node1, node2;
};
// Some numbers do not fit a signed 16-bit group, so a cut shows: 40000 comes back as 40000 - 65536
// = -25536 and 70000 as 4464. Without ids the pointer fields are set to null.
void fill(VLT_CStructEdge& e, const Ids& ids = {}) {
  e.addVertexAt(0, AcGePoint2d(0, 0));
  e.addVertexAt(1, AcGePoint2d(4, 3));
  e.SetNr(40000);
  e.SetName(L"Edge A");
  e.SetFix(36);
  e.setCoupled(3);
  e.SetIpaIpe(70000, 70001);
  e.SetPropW(36, 9000, 1500, 2.25, 0.0, 0.0, 0.0, 0.0);
  e.setElementBedding(bedding(1));
  e.setLineBedding(bedding(20));
  e.SetNOSEnd(1600);
  e.defineBeam(1500, 1600, 3);
  e.SetIdPt0(ids.p0);
  e.SetIdPt1(ids.p1);
  e.setConstraintId(ids.constraint);
  e.setConstraintInteger(6);
  e.setIdPolyline(ids.curve);
  VLT_StructEdgeRecord record{5, 6, 7, 8};
  e.setLineRecord(record);
  e.SetCheckParent(false);
  e.setExtras(11, 12, 1.5, true);
  e.setCouplingConditions(4096 | 2);
  e.setIntegerWord(77);
  AcArray<AcDbObjectId> nodes;
  nodes.append(ids.node1);
  nodes.append(ids.node2);
  // node1 alone decides, so a caller gives both nodes or neither.
  if (!ids.node1.isNull()) e.setIdInnerNodes(nodes);
  e.SetDivisible(false);
  e.setText(L"free text");
  e.setOben(column(0.3, 70000));
  VLT_CColumnSup below = column(0.4, 9);
  e.setUnten(below);
  e.setSpecialConstraint(0x80000001u);
}

// Inner nodes are compared by number, not by id, and the end points not at all; tests that need
// those ids check them themselves. The version word is expected at 128 whatever the first line
// holds.
void expectSame(const VLT_CStructEdge& want, const VLT_CStructEdge& got) {
  EXPECT_EQ(got.GetNr(), want.GetNr());
  EXPECT_STREQ(got.GetName().GetString(), want.GetName().GetString());
  EXPECT_EQ(got.getIBC(), want.getIBC());
  EXPECT_EQ(got.getCoupled(), want.getCoupled());
  long a = 0, b = 0, c = 0, d = 0;
  got.GetIpaIpe(a, b);
  want.GetIpaIpe(c, d);
  EXPECT_EQ(a, c);
  EXPECT_EQ(b, d);
  EXPECT_EQ(got.GetNOG(), want.GetNOG());
  EXPECT_EQ(got.GetNOS(), want.GetNOS());
  EXPECT_EQ(got.GetNOSEnd(), want.GetNOSEnd());
  EXPECT_EQ(got.GetBeamType(), want.GetBeamType());
  EXPECT_EQ(got.elementBedding(), want.elementBedding());
  EXPECT_EQ(got.lineBedding(), want.lineBedding());
  EXPECT_EQ(got.constraintInteger(), want.constraintInteger());
  EXPECT_EQ(got.lineRecord().boreProfile, want.lineRecord().boreProfile);
  EXPECT_EQ(got.lineRecord().furtherOne, want.lineRecord().furtherOne);
  EXPECT_EQ(got.GetParentEntityNr(), want.GetParentEntityNr());
  EXPECT_EQ(got.GetCheckParent(), want.GetCheckParent());
  EXPECT_EQ(got.extraIntA(), want.extraIntA());
  EXPECT_EQ(got.extraIntB(), want.extraIntB());
  EXPECT_EQ(got.extraReal(), want.extraReal());
  EXPECT_EQ(got.extraFlag(), want.extraFlag());
  EXPECT_EQ(got.couplingConditions(), want.couplingConditions());
  EXPECT_EQ(got.integerWord(), want.integerWord());
  EXPECT_EQ(got.innerNodes().length(), want.innerNodes().length());
  EXPECT_EQ(got.isDivisible(), want.isDivisible());
  EXPECT_EQ(got.text(), want.text());
  EXPECT_EQ(got.getOben(), want.getOben());
  EXPECT_EQ(got.getUnten(), want.getUnten());
  EXPECT_EQ(got.getSpecialConstraint(), want.getSpecialConstraint());
  EXPECT_EQ(got.numVerts(), want.numVerts());
  EXPECT_EQ(got.versionWord(), 128);
}

TEST_F(EdgeRecordTest, GoesThroughEveryFilingPath) {
  for (bool filled : {false, true}) {
    SCOPED_TRACE(filled);
    vlt::kit::testing::ObjectCase<VLT_CStructEdge> c;
    c.make = [filled] {
      auto* e = new VLT_CStructEdge();
      if (filled) {
        // The points in the harness's drawing, the working one while it runs.
        AcDbDatabase& drawing = *acdbHostApplicationServices()->workingDatabase();
        auto point = [&](double) { return vlt::host::testing::addEntity(drawing, new VLT_CStructPoint()); };
        Ids ids;
        ids.p0 = point(0);
        ids.p1 = point(1);
        ids.node1 = point(2);
        ids.node2 = point(3);
        fill(*e, ids);
      }
      return e;
    };
    c.expectEqual = expectSame;
    // Alters a field that expectSame compares, so the changed line can be told from the filed one.
    c.change = [](VLT_CStructEdge& e) { e.SetNOS(3); };
    vlt::kit::testing::expectRoundTrips(c);
  }
}

TEST_F(EdgeRecordTest, TwoAndMoreInnerNodesComeBack) {
  VLT_CStructEdge source;
  Ids ids;
  ids.node1 = addPoint(AcGePoint3d(1, 1, 0), 3);
  ids.node2 = addPoint(AcGePoint3d(2, 2, 0), 4);
  fill(source, ids);
  for (bool binary : {true, false}) {
    SCOPED_TRACE(binary);
    VLT_CStructEdge back;
    // A node set beforehand: reading has to replace the list, not add to it.
    back.setIdInnerNode(addPoint());
    if (binary) {
      ASSERT_EQ(back.dwgInFields(dwgOf(source).get()), Acad::eOk);
    } else {
      ASSERT_EQ(back.dxfInFields(dxfReading(dxfOf(source), db).get()), Acad::eOk);
    }
    ASSERT_EQ(back.innerNodes().length(), 2) << "exactly the stored nodes";
    EXPECT_EQ(back.innerNodes()[0], ids.node1);
    EXPECT_EQ(back.innerNodes()[1], ids.node2);
  }
}

// Some of the listed groups are cut to 16 bits, while the further groups carry the whole values.
// With both present the whole ones win on reading, as the support's material 70000 shows.
TEST_F(EdgeRecordTest, DxfKeepsWhatItsListedGroupsCutOrDrop) {
  VLT_CStructEdge source;
  fill(source);
  VLT_CStructEdge back;
  ASSERT_EQ(back.dxfInFields(dxfReading(dxfOf(source), db).get()), Acad::eOk);
  expectSame(source, back);
  EXPECT_EQ(back.getOben().getMaterialNr(), 70000);
}

// The items of the listed groups alone, as older writers left them.
std::vector<DxfItem> listedOnly(const std::vector<DxfItem>& items) {
  std::vector<DxfItem> out;
  bool ours = false;
  for (const DxfItem& item : items) {
    if (item.code == 100) ours = item.text == L"VLT_STRUCT_EDGE";
    const int c = item.code;
    const bool extra = (c >= 91 && c <= 99) || (c >= 450 && c <= 456) || (c >= 460 && c <= 462) || c == 331;
    if (ours && extra) continue;
    out.push_back(item);
  }
  return out;
}

TEST_F(EdgeRecordTest, OlderDxfCutsAndLeavesWhatItLacks) {
  VLT_CStructEdge source;
  fill(source);
  VLT_CStructEdge back;
  // Preset so that a group which is not there can be seen to leave the field alone.
  back.SetNOSEnd(4);
  auto reading = dxfReading(listedOnly(dxfOf(source)), db);
  ASSERT_EQ(back.dxfInFields(reading.get()), Acad::eOk);
  EXPECT_EQ(back.GetNr(), static_cast<Adesk::Int16>(40000)) << "71 holds 16 bits";
  long start = 0, end = 0;
  back.GetIpaIpe(start, end);
  EXPECT_EQ(start, static_cast<Adesk::Int16>(70000));
  EXPECT_EQ(back.GetNOS(), 1500);
  EXPECT_EQ(back.GetNOSEnd(), 4) << "not in the listed groups";
  EXPECT_EQ(back.GetBeamType(), -1);
  EXPECT_EQ(back.lineBedding(), T_BEDDING{});
  EXPECT_EQ(back.elementBedding().values[1], 2.0) << "spring in 41";
  EXPECT_EQ(back.elementBedding().values[0], 1.0) << "CN in 49";
  EXPECT_EQ(back.elementBedding().values[3], 0.0);
  EXPECT_EQ(back.getOben().getMaterialNr(), static_cast<Adesk::Int16>(70000)) << "the support's 16 bits";
  EXPECT_EQ(back.text(), L"free text");
  EXPECT_FALSE(back.isDivisible());
  EXPECT_EQ(back.lineRecord().parentEntityNr, 8);
  // The packed word is 3 * 32768 + 36 = 98340. Its low 16 bits read as -32732, and that divided by
  // 32768 is 0.
  EXPECT_EQ(back.getCoupled(), 0) << "the cut packed word";
}

// Replaces every item with this code, in whichever section it stands, and adds none if the code
// does not occur.
std::vector<DxfItem> withItem(std::vector<DxfItem> items, const DxfItem& replacement) {
  for (DxfItem& item : items) {
    if (item.code == replacement.code) item = replacement;
  }
  return items;
}

TEST_F(EdgeRecordTest, DxfByCode) {
  VLT_CStructEdge source;
  const std::vector<DxfItem> items = dxfOf(source);
  // 290 without 291, an unknown group, a long name.
  std::vector<DxfItem> some = withItem(items, DxfItem::makeInteger(290, 0));
  some.erase(std::remove_if(some.begin(), some.end(), [](const DxfItem& i) { return i.code == 291; }), some.end());
  some.push_back(DxfItem::makeInteger(1071, 5));
  some = withItem(some, DxfItem::makeText(1, std::wstring(40, L'x')));
  VLT_CStructEdge back;
  // The flag is true beforehand, since only a preset value shows that reading without 291 leaves
  // it.
  back.setExtras(1, 0, 0.0, true);
  ASSERT_EQ(back.dxfInFields(dxfReading(some, db).get()), Acad::eOk);
  EXPECT_FALSE(back.isDivisible());
  EXPECT_TRUE(back.extraFlag()) << "no 291: the flag stays";
  EXPECT_EQ(std::wstring(back.GetName().GetString()), std::wstring(33, L'x')) << "cut to the 33-character field";
}

TEST_F(EdgeRecordTest, Refusals) {
  VLT_CStructEdge source;
  fill(source);
  const std::vector<DxfItem> items = dxfOf(source);
  VLT_CStructEdge a;
  EXPECT_EQ(a.dxfInFields(dxfReading(withItem(items, DxfItem::makeInteger(70, 129)), db).get()),
            Acad::eMakeMeProxy);
  std::vector<DxfItem> none;
  for (const DxfItem& item : items) {
    // Stopping at the line's own marker keeps the polyline's part whole, so the refusal comes from
    // the other marker put in its place.
    if (item.code == 100 && item.text == L"VLT_STRUCT_EDGE") break;
    none.push_back(item);
  }
  none.push_back(DxfItem::makeText(100, L"OTHER"));
  VLT_CStructEdge b;
  EXPECT_EQ(b.dxfInFields(dxfReading(none, db).get()), Acad::eBadDxfSequence);
}

// A record as the writer of `version` filed it, after the polyline's part.
struct Stored {
  int version = 128;
  // The fixation is the remainder by 32768, the coupled number the quotient.
  Adesk::Int32 packed = 36;
  // Up to version 6 this also packs the beam type: 16390 = 2 * 8192 + 6 is type 2 and group 6.
  // From 7 on it is the group alone.
  Adesk::Int32 group = 16390;
  // Up to version 6 this holds both cross-sections: 3012 = 3 * 1000 + 12 is 12 at the start and 3
  // at the end. From 7 on it is the start alone.
  Adesk::Int32 section = 3012;
  // 3 gives both supports; with 0 their values are not written.
  Adesk::Int32 supports = 3;
  Adesk::Int32 beamType = 2;
  Adesk::Int32 innerNodes = 2;
  Adesk::Int32 idsWritten = -1;  // the count's when negative
  AcDbObjectId p0{}, p1{}, node{};
};

// The order of the writes is the format: the fields carry no tags, so a write that is moved or
// given another version condition shifts what the reader takes for everything after it. The end
// points turn from hard to soft pointers at version 7, and versions 4 and 5 have a boolean where 6
// and later have an integer.
void writeStored(AcDbDwgFiler& out, const Stored& s) {
  const int v = s.version;
  out.writeInt32(v);
  out.writeInt32(2);   // count
  out.writeInt32(17);  // number
  out.writeInt32(s.packed);
  char name[33] = "S17";
  // A field of fixed size: the initializer pads the rest of the 33 bytes with zeros.
  out.writeBytes(name, 33);
  out.writeInt32(3);
  out.writeInt32(4);
  out.writeInt32(s.group);
  out.writeInt32(s.section);
  out.writeDouble(0.75);  // line value
  out.writeDouble(5.0);   // spring
  out.writeDouble(6.0);   // torsional spring
  if (v <= 6) {
    out.writeHardPointerId(s.p0);
    out.writeHardPointerId(s.p1);
  } else {
    out.writeSoftPointerId(s.p0);
    out.writeSoftPointerId(s.p1);
  }
  if (v >= 2) {
    out.writeInt32(s.supports);
    if (s.supports != 0) {
      for (double d : {0.3, 3.0, 0.5}) out.writeDouble(d);
      out.writeInt32(9);
      for (double d : {0.4, 2.0, 0.25}) out.writeDouble(d);
      out.writeInt32(10);
    }
  }
  if (v >= 3) out.writeDouble(4.0);  // CN
  if (v >= 4) out.writeSoftPointerId(s.p1);
  if (v == 4 || v == 5) out.writeBoolean(true);
  if (v >= 6) out.writeInt32(8);
  if (v >= 5) out.writeSoftPointerId(AcDbObjectId::kNull);
  if (v >= 3) {
    VLT_StructEdgeRecord record{5, 6, 0, 9};
    // The record goes out as it lies in memory, 16 bytes in one chunk. Its third integer is 0,
    // which the reader takes as stored only from version 100.
    ads_binary chunk{16, reinterpret_cast<char*>(&record)};
    out.writeBChunk(chunk);
  }
  if (v >= 7) {
    out.writeInt32(1600);
    out.writeInt32(s.beamType);
    out.writeInt32(12);  // extra B
    out.writeInt32(0);   // check parent
    out.writeInt32(11);  // extra A
    out.writeDouble(1.5);
    out.writeInt32(4096);  // coupling conditions
    out.writeInt32(77);
    // The line bedding comes first, then the element's, each with its second and third value
    // swapped, so 21 and 2 are what ends up in values[1].
    for (double d : {20.0, 22.0, 21.0, 23.0, 24.0, 25.0, 26.0, 27.0, 28.0}) out.writeDouble(d);
    for (double d : {1.0, 3.0, 2.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0}) out.writeDouble(d);
  }
  if (v >= 8) {
    out.writeInt32(s.innerNodes);
    // The announced count and the ids written can differ, for records that promise more than they
    // hold.
    const int ids = s.idsWritten >= 0 ? s.idsWritten : s.innerNodes;
    for (int i = 0; i < ids; ++i) out.writeSoftPointerId(s.node);
  }
  if (v >= 102) out.writeBoolean(false);
  if (v >= 105) {
    out.writeBoolean(true);
    out.writeString(L"stored text");
  }
  if (v >= 125) out.writeInt32(0);
  if (v >= 128) out.writeUInt32(42);
}

std::unique_ptr<BinaryDwgFiler> storedRecord(AcDbDatabase* db, const Stored& s) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  VLT_CStructEdge entity;
  // The qualified call files the polyline's part alone; a virtual one would add the line's current
  // record.
  entity.AcDbPolyline::dwgOutFields(&out);
  writeStored(out, s);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

// Takes version 1 and those at which the layout or the meaning of a field changes, each read into
// a fresh line. A field the version does not hold is expected at its default, and the version word
// at 128, since the line is current once it is read.
TEST_F(EdgeRecordTest, EveryVersionBranchReads) {
  const AcDbObjectId p0 = addPoint(AcGePoint3d(0, 0, 0), 3);
  const AcDbObjectId p1 = addPoint(AcGePoint3d(1, 0, 0), 4);
  const AcDbObjectId node = addPoint(AcGePoint3d(0.5, 0, 0), 5);
  for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 100, 102, 105, 125, 128}) {
    SCOPED_TRACE(v);
    Stored s{v};
    s.p0 = p0;
    s.p1 = p1;
    s.node = node;
    VLT_CStructEdge e;
    ASSERT_EQ(e.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
    EXPECT_EQ(e.versionWord(), 128);
    EXPECT_EQ(e.GetNr(), 17);
    EXPECT_STREQ(e.GetName().GetString(), L"S17");
    EXPECT_EQ(e.GetIdPt0(), p0);
    EXPECT_EQ(e.GetIdPt1(), p1);
    // From 7 on the spring is stored twice: 5.0 early in the record, then 2.0 in the bedding,
    // which overwrites it.
    EXPECT_EQ(e.elementBedding().values[1], v >= 7 ? 2.0 : 5.0) << "the bedding record is read last";
    // Supports from 2, CN from 3.
    EXPECT_EQ(e.getOben().getPresent(), v >= 2 ? 1 : 0);
    EXPECT_EQ(e.getUnten().getPresent(), v >= 2 ? 1 : 0);
    // CN has three stages: not stored before 3, a double of its own up to 6, then the first value
    // of the bedding.
    EXPECT_EQ(e.elementBedding().values[0], v >= 7 ? 1.0 : (v >= 3 ? 4.0 : 0.0));
    EXPECT_EQ(e.getConstrId(), v >= 4 ? p1 : AcDbObjectId::kNull);
    EXPECT_EQ(e.constraintInteger(), v >= 6 ? 8 : 0);
    EXPECT_EQ(e.lineRecord().boreProfile, v >= 3 ? 5 : 0);
    EXPECT_EQ(e.lineRecord().furtherOne, v >= 100 ? 0 : 1) << "before 100 the third integer is 1";
    if (v <= 6) {
      EXPECT_EQ(e.GetBeamType(), 2) << "16390 / 8192";
      EXPECT_EQ(e.GetNOG(), 6);
      EXPECT_EQ(e.GetNOS(), 12) << "3012 mod 1000";
      EXPECT_EQ(e.GetNOSEnd(), 3);
      EXPECT_EQ(e.getIBC(), 36);
      EXPECT_EQ(e.couplingConditions(), 0);
    } else {
      EXPECT_EQ(e.GetBeamType(), 2);
      EXPECT_EQ(e.GetNOG(), 16390);
      EXPECT_EQ(e.GetNOS(), 3012);
      EXPECT_EQ(e.GetNOSEnd(), 1600);
      EXPECT_EQ(e.couplingConditions(), 4096);
      EXPECT_EQ(e.lineBedding().values[1], 21.0) << "stored 0, 2, 1";
      EXPECT_EQ(e.integerWord(), 77);
      EXPECT_FALSE(e.GetCheckParent());
    }
    EXPECT_EQ(e.innerNodes().length(), v >= 8 ? 2 : 0);
    EXPECT_EQ(e.isDivisible(), v < 102);
    EXPECT_EQ(e.extraFlag(), v >= 105);
    EXPECT_EQ(e.text(), v >= 105 ? L"stored text" : L"");
    EXPECT_EQ(e.getSpecialConstraint(), v >= 128 ? 42u : 0u);
  }
}

TEST_F(EdgeRecordTest, OlderPackings) {
  struct Case {
    int version;
    Adesk::Int32 packed, group, section, beamType;
    long ibc, coupling, nog, nos, nosEnd, type;
  };
  // Up to 6, 16390 splits into type 2 and group 6, and 1500 into 500 and 1; section 12 has no
  // thousands, so the end takes the start's 12. The first row's 36 turns from fixation into
  // coupling because its coupled number is 1. From 7 on only the coupled number is still unpacked,
  // and the other values have fields of their own.
  const Case cases[] = {
      // A coupled number moves the fixation part into the coupling up to 6.
      {6, 36 + 32768, 16390, 12, 0, 0, 36, 6, 12, 12, 2},
      {7, 36 + 32768, 16390, 12, 5, 36, 4096, 16390, 12, 1600, 5},
      {1, 36, 100, 1500, 0, 36, 0, 100, 500, 1, 0},
      {7, 0, 0, 0, 5, 0, 4096, 0, 0, 1600, -1},  // no start cross-section: no beam
      {128, 0, 0, 1500, 5, 0, 4096, 0, 1500, 1600, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Stored s{c.version};
    s.packed = c.packed;
    s.group = c.group;
    s.section = c.section;
    s.beamType = c.beamType;
    VLT_CStructEdge e;
    ASSERT_EQ(e.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
    EXPECT_EQ(e.getIBC(), c.ibc);
    EXPECT_EQ(e.couplingConditions(), c.coupling);
    EXPECT_EQ(e.getCoupled(), c.packed / 32768);
    EXPECT_EQ(e.GetNOG(), c.nog);
    EXPECT_EQ(e.GetNOS(), c.nos);
    EXPECT_EQ(e.GetNOSEnd(), c.nosEnd);
    EXPECT_EQ(e.GetBeamType(), c.type);
  }
}

// A support word of 0 skips the supports altogether, so values set before the read survive it.
TEST_F(EdgeRecordTest, SupportWordZeroLeavesThePresence) {
  Stored s{128};
  s.supports = 0;
  VLT_CStructEdge e;
  e.setOben(column(0.2, 1));
  ASSERT_EQ(e.dwgInFields(storedRecord(db, s).get()), Acad::eOk);
  EXPECT_EQ(e.getOben().getPresent(), 1);
  EXPECT_EQ(e.getOben().getWidthX(), 0.2);
}

// dwgOutFieldsBedding swaps the second and third value on the way out and the reader swaps them
// back. The raw doubles therefore run 1, 3, 2, while the bedding read through the whole record
// equals b.
TEST_F(EdgeRecordTest, TheBeddingsStoredOrder) {
  VLT_CStructEdge source;
  T_BEDDING b;
  for (std::size_t i = 0; i < 9; ++i) b.values[i] = static_cast<double>(i + 1);
  source.setElementBedding(b);
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(source.dwgOutFieldsBedding(&out, b), Acad::eOk);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
  std::vector<double> stored;
  for (int i = 0; i < 9; ++i) {
    double d = 0;
    in.readDouble(&d);
    stored.push_back(d);
  }
  EXPECT_EQ(stored, (std::vector<double>{1, 3, 2, 4, 5, 6, 7, 8, 9}));
  // In the record: 2 and 3 as items 11 and 12, 1 as item 18.
  auto record = dwgOf(source);
  VLT_CStructEdge back;
  ASSERT_EQ(back.dwgInFields(record.get()), Acad::eOk);
  EXPECT_EQ(back.elementBedding(), b);
}

// The version is checked before a field is stored: the number stays 0 though the record holds 17.
TEST_F(EdgeRecordTest, NewerRecordsAreRefused) {
  VLT_CStructEdge e;
  EXPECT_EQ(e.dwgInFields(storedRecord(db, Stored{129}).get()), Acad::eMakeMeProxy);
  EXPECT_EQ(e.GetNr(), 0) << "nothing after the version";
  vlt::kit::testing::expectNewerRecordStaysAProxy(new VLT_CStructEdge(), [](AcDbObject& open, AcDbDwgFiler& out) {
    // The qualified call keeps the line from filing its own version 128 record ahead of the one
    // marked 129.
    static_cast<AcDbPolyline&>(open).AcDbPolyline::dwgOutFields(&out);
    writeStored(out, Stored{129});
  });
}

TEST_F(EdgeRecordTest, MalformedRecordsFailWithoutHarm) {
  VLT_CStructEdge source;
  fill(source);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  const std::vector<std::uint8_t> bytes = whole->data();
  // Cuts at every fifth length, from an empty record to just under the whole one. The references
  // stay complete, so each failure comes from the bytes running out.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 5) {
    std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    VLT_CStructEdge e;
    EXPECT_NE(e.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  // An inner-node count beyond the data, and a negative one.
  for (Adesk::Int32 count : {0x7FFFFFF0, -2}) {
    Stored s{128};
    s.innerNodes = count;
    // One id is written whatever the count says; left at -1, writeStored would try to write
    // 0x7FFFFFF0 of them.
    s.idsWritten = 1;
    VLT_CStructEdge e;
    EXPECT_NE(e.dwgInFields(storedRecord(db, s).get()), Acad::eOk) << count;
    EXPECT_EQ(e.innerNodes().length(), 0);
  }
}

// What the reader answers for the record of every version branch, whole, cut
// at every length and (the current one) with a newer version word, as kept
// in recordreports.txt (VLT_WRITE_RECORD_REPORTS=1 writes it anew).
TEST_F(EdgeRecordTest, StoredFormatsAnswerAsKept) {
  // The polyline's part alone, filed for its length: in each stored record the line's own part
  // begins there.
  BinaryDwgFiler base(AcDb::kFileFiler, db);
  VLT_CStructEdge().AcDbPolyline::dwgOutFields(&base);
  Stored s;
  s.p0 = addPoint(AcGePoint3d(0, 0, 0), 3);
  s.p1 = addPoint(AcGePoint3d(1, 0, 0), 4);
  s.node = addPoint(AcGePoint3d(0.5, 0, 0), 5);
  std::string all;
  for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 100, 102, 105, 125, 128}) {
    s.version = v;
    // The reports of the versions are joined in this order and compared as one text, so a version
    // added to the loop changes the kept file too. The newer version word 129 is asked for with
    // the current layout alone; the others pass 0.
    all += keptReportsOf<VLT_CStructEdge>(db, "structural line " + std::to_string(v), *storedRecord(db, s),
                                          base.data().size(), v, v == 128 ? 129 : 0);
  }
  vlt::kit::testing::expectAsKept(std::string(VLTSTRUCTMODEL_SOURCE_DIR) + "/tests/edge/recordreports.txt", all,
                                  "VLT_WRITE_RECORD_REPORTS");
}

}  // namespace
}  // namespace vlt::structmodel::test::edge_record_test
