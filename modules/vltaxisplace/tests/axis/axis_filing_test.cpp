// The axis's record: every filing path through the harness for each type,
// the stored versions 0 to 12 of the older layout with their branches, a
// newer record refused before the structural line's part and kept as a
// proxy, a wrong end word, a type already set, a record that ends early.
#include "fixture.h"

#include "vltaxisplace/linkactions.h"

#include "db/dbents.h"
#include "db/memorydxffiler.h"
#include "vltassoc/assocgraph.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::test {
namespace {

using Axis = VLT_TRASAL_Axis;

// Returns a raw pointer that the caller owns: the tests below wrap it in a unique_ptr, while the
// harness cases take it from their make function. The result has a name, three points, two records
// and a plane, so a filing path that drops one of these shows up in expectSame.
Axis* primaryAxis() {
  auto* axis = new Axis;
  axis->setType(Axis::T_PRIMARY);
  axis->setPrimaryAxisName("A1");
  axis->setApproximatedGeometry(geomPoints({{0, 0, 0}, {5, 1, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis,
                                AcGeVector3d::kXAxis);
  // The arguments are the record's kind, its size in bytes and the secondary axis number, here
  // number 2 in a record of 8 bytes.
  axis->addBlob(record(104, 8, 2));
  axis->addBlob(record(122, 12));
  // Adding records alone changes no geometry type. This call derives GT_PLANE from the kind 122
  // and sets the clone property to false, which is why the plain primary axis is expected to stay
  // out of clones.
  axis->determineGeometryTypeFromBlobs();
  return axis;
}

// No records are added here because they belong to primary axes: addBlob on a secondary axis is
// reported and getBlobs throws. The caller owns the result.
Axis* secondaryAxis() {
  auto* axis = new Axis;
  axis->setType(Axis::T_SECONDARY);
  axis->setSecondaryAxisName('B');
  axis->setApproximatedGeometry(geomPoints({{0, 0, 0}, {10, 0, 0}}), AcGeVector3d::kXAxis, AcGeVector3d::kXAxis);
  return axis;
}

// The written axis comes first and the read one second. The size of the point lists is a fatal
// check, since the loop after it indexes both lists; the other checks go on after a failure, so
// that one run shows every difference.
void expectSame(const Axis& want, const Axis& got) {
  EXPECT_EQ(got.getType(), want.getType());
  EXPECT_EQ(got.getGeometryType(), want.getGeometryType());
  EXPECT_EQ(got.getParametrizationType(), want.getParametrizationType());
  EXPECT_EQ(got.plane().has_value(), want.plane().has_value());
  EXPECT_EQ(got.common().getZAxis(), want.common().getZAxis());
  ASSERT_EQ(got.points().size(), want.points().size());
  for (std::size_t i = 0; i < got.points().size(); ++i) {
    EXPECT_EQ(got.points()[i].point, want.points()[i].point);
    EXPECT_EQ(got.points()[i].value, want.points()[i].value);
  }
  EXPECT_EQ(got.getSegmentCount(), want.getSegmentCount());
  // The name, records and placements are compared for the axis type that has them, because
  // getBlobs throws on a secondary axis.
  if (want.isPrimaryAxis()) {
    EXPECT_EQ(got.primaryAxisName(), want.primaryAxisName());
    EXPECT_EQ(got.getBlobs(), want.getBlobs());
    // The number of placements is compared here and not their ids. ReadsEveryOlderVersion checks
    // which id a key leads to.
    EXPECT_EQ(got.placements()->size(), want.placements()->size());
  }
  if (want.isSecondaryAxis()) {
    EXPECT_EQ(got.secondaryAxisName(), want.secondaryAxisName());
  }
  // Reading sets the clone property from the geometry type.
  EXPECT_EQ(got.properties().get_child_optional("can_be_cloned").has_value(),
            got.getGeometryType() != Axis::GT_GENERAL);
}

using AxisFilingTest = AxisTest;

TEST_F(AxisFilingTest, EveryTypeGoesThroughEveryFilingPath) {
  // Stays in scope for the whole test, because the axis depends on the editor application for some
  // operations: without it, erase answers eNotApplicable.
  InstalledAxisPE editor;
  // An axis whose geometry type 2 came through setGeometryType is left out
  // of clones (setType alone leaves the clone property alone).
  const std::pair<std::function<Axis*()>, bool> makers[] = {
      {&primaryAxis, false},
      {[] {
         Axis* a = primaryAxis();
         // Going back to GT_GENERAL removes the clone property that the records had set, so the
         // same axis is now expected among the clones.
         a->setGeometryType(Axis::GT_GENERAL);
         return a;
       },
       true},
      {&secondaryAxis, true},
      {[] { return new Axis; }, true}};
  // Each maker is run as its own case, and its flag is the expected answer for deep clones and
  // wblock clones alike.
  for (const auto& [make, clones] : makers) {
    vlt::kit::testing::ObjectCase<Axis> c;
    c.make = make;
    c.expectEqual = &expectSame;
    // The change must be one that expectSame can see. It compares the Z axis, so turning that to Y
    // makes a lost or undone change visible.
    c.change = [](Axis& a) { a.common().setZAxis(AcGeVector3d(0, 1, 0)); };
    c.deepClones = clones;
    c.wblockClones = clones;
    vlt::kit::testing::expectRoundTrips(c);
  }
}

// What an older record holds.
struct OldFields {
  // Selects the branches that oldRecord takes. The other members fill fields that some versions
  // leave out, so setting one of them has no effect in those versions.
  Adesk::UInt32 version = 12;
  // 0 makes the record a primary axis. Another value is the number of the secondary letter: 1
  // reads as 'A' and 3 as 'C'.
  Adesk::Int32 secondaryNumber = 0;
  // 104 and 101 are kept in every version, while 9 is dropped below 12. The mix lets one record
  // show whether the filter ran.
  std::vector<Adesk::Int32> kinds{104, 9, 101};
  // A list and not a map, so that the same key can be written twice. The flag chooses the second
  // id over the first.
  std::vector<std::pair<std::string, bool>> placements{{"P1", false}, {"P1", true}};
  Adesk::Int32 geometryType = 1;
  // Written as the last field. Another value makes the reader answer eMakeMeProxy after it has
  // read the rest.
  Adesk::UInt32 magic = Axis::kMagic;
  const vlt::AssocGraph* graph = nullptr;  // the embedded graph of versions 5 to 9 (empty unless given)
};

// Writes the older layout by hand, field by field, in the order the reader takes them; moving or
// dropping a write shifts everything after it. Version 6, for example, gets the placements and the
// graph, but neither the soft pointers that come with 7 and 9 nor the geometry type that comes
// with 8.
std::unique_ptr<BinaryDwgFiler> oldRecord(AcDbDatabase* db, const OldFields& o, const AcDbObjectId& first,
                                          const AcDbObjectId& second) {
  Axis host;
  host.setType(Axis::T_PRIMARY);
  return recordOf(db, [&](BinaryDwgFiler& out) {
    out.writeUInt32(o.version);
    // The qualified call bypasses virtual dispatch and writes the structural line's part alone.
    // Calling dwgOutFields on the axis itself would write the current layout in the middle of the
    // older one.
    host.vlt::be::VLT_BECurve::dwgOutFields(&out);
    vlt::geom::VLT_GeomCurve empty;
    empty.dwgOutFields(&out);
    empty.dwgOutFields(&out);
    for (int i = 0; i < 3; ++i) out.writeDouble(1.5);
    out.writeVector3d(AcGeVector3d(0, 0, 1));
    out.writeString(AcString(L"A7"));
    // The width of this field changes at 11. Below that it goes through the boolean writer, and
    // the tests here use 0 and 1 for those versions; from 11 on it is a full number, which is what
    // lets 'C' be stored as 3.
    if (o.version < 11) {
      out.writeBoolean(o.secondaryNumber);
    } else {
      out.writeInt32(o.secondaryNumber);
    }
    if (o.version >= 9) out.writeSoftPointerId(AcDbSoftPointerId());
    // The count goes first and each record is preceded by its own size, since the records differ
    // in length.
    out.writeUInt32(static_cast<Adesk::UInt32>(o.kinds.size()));
    for (Adesk::Int32 kind : o.kinds) {
      vlt::Blob b = record(kind);
      out.writeUInt32(b.size());
      out.writeBytes(b.data(), b.size());
    }
    // One approximated point: the count, the position and then the value 4.0, which
    // ReadsEveryOlderVersion expects back.
    out.writeUInt32(1);
    out.writePoint3d(AcGePoint3d(1, 2, 3));
    out.writeDouble(4.0);
    if (o.version >= 6) {
      out.writeUInt32(static_cast<Adesk::UInt32>(o.placements.size()));
      for (const auto& [key, isSecond] : o.placements) {
        out.writeString(AcString(key.c_str()));
        out.writeHardPointerId(AcDbHardPointerId(isSecond ? second : first));
      }
    }
    // A graph stands here in versions 5 to 9 even when none is given. Leaving the empty one out
    // would make the reader take the following fields for graph data.
    if (o.version >= 5 && o.version <= 9) (o.graph != nullptr ? *o.graph : vlt::AssocGraph()).dwgOut(out);
    if (o.version >= 7) out.writeSoftPointerId(AcDbSoftPointerId());
    if (o.version >= 8) {
      out.writeInt32(o.geometryType);
      out.writeInt32(0);
      out.writeBool(false);
    }
    out.writeUInt32(o.magic);
  });
}

// Runs the same content through all thirteen versions, so that the expectations differ just where
// a version adds or changes a field. The second loop looks at both sides of the change from
// boolean to number.
TEST_F(AxisFilingTest, ReadsEveryOlderVersion) {
  const AcDbObjectId first = vlt::host::testing::addEntity(*db, new AcDbLine());
  const AcDbObjectId second = vlt::host::testing::addEntity(*db, new AcDbLine());
  for (Adesk::UInt32 version = 0; version <= 12; ++version) {
    SCOPED_TRACE(::testing::Message() << "version " << version);
    OldFields o;
    o.version = version;
    // 3 reads as GT_SECONDARY, while the records of this axis give GT_PLANE. As the two differ,
    // the last check can tell whether the type came from the stored field or from the records.
    o.geometryType = 3;
    auto bytes = oldRecord(db, o, first, second);
    Axis axis;
    ASSERT_EQ(axis.dwgInFields(bytes.get()), Acad::eOk);
    ASSERT_TRUE(axis.isPrimaryAxis());
    EXPECT_EQ(axis.primaryAxisName(), "A7");
    EXPECT_EQ(axis.common().getZAxis(), AcGeVector3d(0, 0, 1));
    ASSERT_EQ(axis.points().size(), 1u);
    EXPECT_EQ(axis.points()[0].value, 4.0);
    // Below 12 the kind filter drops the kind 9.
    EXPECT_EQ(axis.getBlobs().size(), version < 12 ? 2u : 3u);
    // Two entries are written but both have the key P1, so one is left; below 6 the record holds
    // no placements at all.
    EXPECT_EQ(axis.placements()->size(), version >= 6 ? 1u : 0u);
    if (version >= 6) {
      EXPECT_EQ(axis.placements()->at("P1"), second) << "the later key replaces";
    }
    // From 8 the geometry type is stored, below it comes from the records.
    EXPECT_EQ(axis.getGeometryType(), version >= 8 ? Axis::GT_SECONDARY : Axis::GT_PLANE);
  }
  for (Adesk::UInt32 version : {10u, 11u}) {
    OldFields o;
    o.version = version;
    // Version 10 stores 1, which gives 'A'. Version 11 stores 3, which gives 'C' and would not
    // survive as a boolean.
    o.secondaryNumber = version == 10 ? 1 : 3;
    auto bytes = oldRecord(db, o, first, second);
    Axis axis;
    ASSERT_EQ(axis.dwgInFields(bytes.get()), Acad::eOk);
    ASSERT_TRUE(axis.isSecondaryAxis());
    EXPECT_EQ(axis.secondaryAxisName(), version == 10 ? 'A' : 'C');
  }
}

// The graph that records of versions 5 to 9 embed holds the axis link
// actions, made by their identifiers.
TEST_F(AxisFilingTest, OlderRecordsReadTheLinkActionsOfTheirGraph) {
  const AcDbObjectId first = vlt::host::testing::addEntity(*db, new AcDbLine());
  const AcDbObjectId second = vlt::host::testing::addEntity(*db, new AcDbLine());
  vlt::AssocGraph graph;
  auto axisData = std::make_shared<vlt::AssocAction_AxisData>();
  axisData->setData(2.5, first, AcGeMatrix3d::kIdentity);
  auto point = std::make_shared<vlt::AssocAction_RefToAxis_Point>();
  point->setTargetEndpoint("label.target_point");
  auto curve = std::make_shared<vlt::AssocAction_Curve_RefToAxis>();
  curve->setEndS(7.0);
  // Puts all four actions between the two lines; the visit below checks that they sit on an edge
  // from first to second.
  fillGraph(db, graph, first, second,
            {axisData, point, std::make_shared<vlt::AssocAction_RefToAxis_BaseXform>(), curve});
  // Covers exactly the versions for which oldRecord writes a graph.
  for (Adesk::UInt32 version = 5; version <= 9; ++version) {
    SCOPED_TRACE(::testing::Message() << "version " << version);
    OldFields o;
    o.version = version;
    o.graph = &graph;
    auto bytes = oldRecord(db, o, first, second);
    Axis axis;
    ASSERT_EQ(axis.dwgInFields(bytes.get()), Acad::eOk);
    // Keyed by the name from isA(), so two actions of the same class would fall together. A size
    // of 4 therefore means four different identifiers were read.
    std::map<std::string, std::shared_ptr<vlt::AssocAction>> links;
    axis.refGraph_DEPRECATED().visit_edges(
        [&](const AcDbObjectId& from, const AcDbObjectId& to, const vlt::AssocGraph::edge_data& edge) {
          EXPECT_EQ(from, first);
          EXPECT_EQ(to, second);
          for (const auto& a : edge.actions()) links[a->isA()] = a;
        });
    ASSERT_EQ(links.size(), 4u);
    // The cast to the concrete class shows that reading made the right type for the identifier,
    // which a comparison of names alone would not.
    EXPECT_EQ(std::dynamic_pointer_cast<vlt::AssocAction_AxisData>(links["AxisData_1"])->getS(), 2.5);
    EXPECT_EQ(std::dynamic_pointer_cast<vlt::AssocAction_RefToAxis_Point>(links["RefToAxis_Point_1"])->targetEndpoint(),
              "label.target_point");
    EXPECT_EQ(std::dynamic_pointer_cast<vlt::AssocAction_Curve_RefToAxis>(links["Curve_RefToAxis_1"])->endData().getS(), 7.0);
    EXPECT_TRUE(links.count("RefToAxis_BaseXform_1"));
  }
}

// Covers both layouts. The reports add up over the test, so the first read brings the count to 1
// and the second to 2.
TEST_F(AxisFilingTest, AWrongEndWordIsReportedAndAnswered301) {
  OldFields o;
  o.magic = 7;
  // Null ids are enough here: the placements are still read, and the reader gets as far as the end
  // word.
  auto bytes = oldRecord(db, o, AcDbObjectId::kNull, AcDbObjectId::kNull);
  Axis axis;
  EXPECT_EQ(axis.dwgInFields(bytes.get()), Acad::eMakeMeProxy);
  EXPECT_EQ(asserts.count("magic == kMagic"), 1u);

  std::unique_ptr<Axis> source(primaryAxis());
  auto current = recordOf(db, [&](BinaryDwgFiler& out) { source->dwgOutFields(&out); });
  std::vector<std::uint8_t> data = current->data();
  // The end word closes the record, so inverting the last byte changes that word and leaves every
  // field before it as written.
  data[data.size() - 1] ^= 0xFF;
  // The ids are kept apart from the bytes in this filer, so the references of the original record
  // have to be passed along with the changed data.
  BinaryDwgFiler changed(data, current->references(), AcDb::kFileFiler, db);
  Axis read;
  EXPECT_EQ(read.dwgInFields(&changed), Acad::eMakeMeProxy);
  EXPECT_EQ(asserts.count("magic == kMagic"), 2u) << "the current layout's end word reported as the older one's";
}

TEST_F(AxisFilingTest, AStoredTypeReplacesTheTypeOfTheAxisItIsReadInto) {
  std::unique_ptr<Axis> source(primaryAxis());
  auto bytes = recordOf(db, [&](BinaryDwgFiler& out) { source->dwgOutFields(&out); });
  // The target starts as a typed axis on purpose. Calling setType with another type on it would be
  // reported and ignored, so the count of 0 at the end shows that reading replaces the type
  // without running into that rule.
  std::unique_ptr<Axis> target(secondaryAxis());
  ASSERT_EQ(target->dwgInFields(bytes.get()), Acad::eOk);
  EXPECT_TRUE(target->isPrimaryAxis());
  expectSame(*source, *target);
  EXPECT_EQ(asserts.count("m_type == T_UNKNOWN"), 0u);
}

TEST_F(AxisFilingTest, ARecordThatEndsEarlyFailsAtEveryLength) {
  std::unique_ptr<Axis> source(primaryAxis());
  auto bytes = recordOf(db, [&](BinaryDwgFiler& out) { source->dwgOutFields(&out); });
  const std::vector<std::uint8_t> whole = bytes->data();
  // Tries cuts of 0, 7, 14 and so on bytes. The bound is written as n + 1 < size so that nothing
  // is subtracted from an unsigned size.
  for (std::size_t n = 0; n + 1 < whole.size(); n += 7) {
    std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    // All references are handed over although the bytes are cut, so a failure comes from the
    // missing bytes and not from a missing id.
    BinaryDwgFiler cut(part, bytes->references(), AcDb::kFileFiler, db);
    Axis axis;
    EXPECT_NE(axis.dwgInFields(&cut), Acad::eOk) << n << " bytes";
  }
}

// The older layout too: a read that fails at the global graph reference
// (field 19) ends the record like every other field.
TEST_F(AxisFilingTest, AnOlderRecordThatEndsEarlyFailsAtEveryLength) {
  // The three versions differ in their tail: 6 has a graph but no soft pointer after it, 8 has
  // both and the geometry type, and 12 has the pointer and the type without a graph.
  for (Adesk::UInt32 version : {6u, 8u, 12u}) {
    OldFields o;
    o.version = version;
    auto bytes = oldRecord(db, o, AcDbObjectId::kNull, AcDbObjectId::kNull);
    const std::vector<std::uint8_t> whole = bytes->data();
    // Goes byte by byte and stops one short of the whole record, so a cut inside the end word must
    // fail as well.
    for (std::size_t n = 0; n < whole.size(); ++n) {
      std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
      BinaryDwgFiler cut(part, bytes->references(), AcDb::kFileFiler, db);
      Axis axis;
      EXPECT_NE(axis.dwgInFields(&cut), Acad::eOk) << "version " << version << ", " << n << " bytes";
    }
  }
}

TEST_F(AxisFilingTest, ANewerRecordIsRefusedBeforeTheLinePartAndStaysAProxy) {
  auto bytes = recordOf(db, [&](BinaryDwgFiler& out) {
    // After the version there is a single filler word. A reader that went on into the line's part
    // would run out of data instead of answering eMakeMeProxy.
    out.writeUInt32(14);
    out.writeUInt32(0xDEADBEEF);
  });
  Axis axis;
  EXPECT_EQ(axis.dwgInFields(bytes.get()), Acad::eMakeMeProxy);
  // The function given here writes the newer record in place of the axis. It files the axis into
  // memory first, changes the version there and copies the result to the harness's filer.
  vlt::kit::testing::expectNewerRecordStaysAProxy(primaryAxis(), [](AcDbObject& o, AcDbDwgFiler& out) {
    BinaryDwgFiler current(AcDb::kFileFiler, o.database());
    o.dwgOutFields(&current);
    std::vector<std::uint8_t> data = current.data();
    // Changing one byte is enough for a version below 256 that is stored with its low byte first;
    // the rest of the record stays as the axis wrote it.
    data[0] = 14;  // the version word comes first
    // The bytes go out as plain numbers, so the ids inside them are not filed as references in the
    // outer record.
    for (std::uint8_t b : data) out.writeUInt8(b);
  });
}

// Written without the axis's groups (by a program that keeps only the
// structural line's), a DXF record reads as a new axis on that line: no
// type, no approximated points, whatever the axis read into held before.
TEST_F(AxisFilingTest, DxfWithoutTheAxisGroupsReadsAsANewAxis) {
  std::unique_ptr<Axis> source(primaryAxis());
  vlt::host::MemoryDxfFiler out(AcDb::kFileFiler, db);
  ASSERT_EQ(source->dxfOutFields(&out), Acad::eOk);
  std::vector<vlt::host::DxfItem> items = out.items();
  const auto marker = std::find_if(items.begin(), items.end(), [](const vlt::host::DxfItem& item) {
    return item.code == AcDb::kDxfSubclass && item.text == L"VLT_TRASAL_Axis";
  });
  ASSERT_NE(marker, items.end());
  // The axis's groups follow those of its base class, so erasing from the marker to the end leaves
  // the structural line's part whole.
  items.erase(marker, items.end());
  vlt::host::MemoryDxfFiler in(AcDb::kFileFiler, db);
  in.setItems(items);
  std::unique_ptr<Axis> read(primaryAxis());
  ASSERT_EQ(read->dxfInFields(&in), Acad::eOk);
  const Axis fresh;
  EXPECT_EQ(read->getType(), fresh.getType());
  EXPECT_FALSE(read->isPrimaryAxis());
  EXPECT_TRUE(read->points().empty());
  // The curve is the structural line's, which the record still holds.
  EXPECT_EQ(read->getSegmentCount(), source->getSegmentCount());
}

}  // namespace
}  // namespace vlt::test
