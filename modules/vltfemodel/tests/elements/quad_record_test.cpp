// The quad element's records: every filing path through the harness with
// its corner points (saved, read again, undone), every binary version 1 to
// 4 (version 5 refused after the notice), DXF versions 3 and 4 (2 and 5
// refused, 52 without the marker or the version group), the number through
// the editor application's numbering, and malformed records failing.
#include "fixture.h"

#include "core/dialogs.h"
#include "vltfemodel/quad.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test::quad_record_test {
namespace {

using Q = VLT_CPLQuad;

class QuadRecordTest : public FeTest {};

// Gives the quad values that can be told from the constructed ones for nearly all its members, so
// a record that drops a field fails expectSame. The DXF test below also relies on the figures set
// here, namely 70000 and -70000 at positions 0 and 1 and group 12.
void fill(Q& q) {
  const AcGePoint3d corners[] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}};
  for (Adesk::UInt16 i = 0; i < 4; ++i) q.setVertexAt(i, corners[i]);
  // Thickness and cross values have five positions, 0 to 3 for the corners and 4 for the centre,
  // while the vertices stop at 3; hence the two different loop bounds.
  for (Adesk::Int16 i = 0; i <= 4; ++i) {
    q.setThicknessAt(i, 0.1 * (i + 1));
    // 70000 and -70000 do not fit into 16 bits, so a path that narrows these values is caught for
    // both signs; positions 2 to 4 hold their own index, which shows a mix-up of positions.
    q.setCrossOrthoAt(i, i == 0 ? 70000 : (i == 1 ? -70000 : i));
  }
  q.setEqualThickness(false);
  q.setExcentricity(Q::kAbove);
  q.setMaterialIndex(7);
  q.setReinforcementMaterialIndex(8);
  q.setFrameElement(false);
  q.setOrthotropicElement(true);
  q.setBedding(1.5);
  q.setTangentialBedding(2.5);
  q.setAuxiliaryValue(3.5);
  // The normal must be set before the x axis, because setLocalXAxis computes the axis it stores
  // from the normal and reports a zero one. The length of 2 also shows whether filing keeps the
  // vector as it was set.
  q.setNormal(AcGeVector3d(0, 0, 2));
  q.setLocalXAxis(AcGeVector3d(1, 0, 0));
  q.setGroupNumber(12);
  q.showCoordinateSystem(true);
}

// Compares the values without a tolerance, so a path that rounds a double fails. The node ids and
// loads are left out because ids differ between drawings; NodesAndLoadsComeBackInBothFormats maps
// and checks them itself. EXPECT rather than ASSERT lets one run show all the members that differ.
void expectSame(const Q& want, const Q& got) {
  for (Adesk::Int16 i = 0; i <= 4; ++i) {
    EXPECT_EQ(got.getThicknessAt(i), want.getThicknessAt(i)) << i;
    EXPECT_EQ(got.getCrossOrthoAt(i), want.getCrossOrthoAt(i)) << i;
  }
  for (Adesk::UInt16 i = 0; i < 4; ++i) {
    AcGePoint3d a, b;
    want.getVertexAt(i, a);
    got.getVertexAt(i, b);
    EXPECT_EQ(b, a) << "corner " << i;
  }
  EXPECT_EQ(got.getEqualThickness(), want.getEqualThickness());
  EXPECT_EQ(got.getExcentricity(), want.getExcentricity());
  EXPECT_EQ(got.getMaterialIndex(), want.getMaterialIndex());
  EXPECT_EQ(got.getReinforcementMaterialIndex(), want.getReinforcementMaterialIndex());
  EXPECT_EQ(got.isPlateElement(), want.isPlateElement());
  EXPECT_EQ(got.isFrameElement(), want.isFrameElement());
  EXPECT_EQ(got.isRotationalElement(), want.isRotationalElement());
  EXPECT_EQ(got.isOrthotropicElement(), want.isOrthotropicElement());
  EXPECT_EQ(got.getBedding(), want.getBedding());
  EXPECT_EQ(got.getTangentialBedding(), want.getTangentialBedding());
  EXPECT_EQ(got.getAuxiliaryValue(), want.getAuxiliaryValue());
  EXPECT_EQ(got.getNormal(), want.getNormal());
  EXPECT_EQ(got.getLocalXAxis(), want.getLocalXAxis());
  EXPECT_EQ(got.getNumber(), want.getNumber());
  EXPECT_EQ(got.getGroupNumber(), want.getGroupNumber());
  EXPECT_EQ(const_cast<Q&>(got).showCoordinateSystem(), const_cast<Q&>(want).showCoordinateSystem());
}

TEST_F(QuadRecordTest, GoesThroughEveryFilingPathWithItsCorners) {
  vlt::kit::testing::ObjectCase<Q> c;
  c.make = [] {
    auto* q = new Q();
    fill(*q);
    return q;
  };
  c.expectEqual = expectSame;
  // Undo and redo of a corner moved: the corners are the record's.
  c.change = [](Q& q) { q.setVertexAt(1, AcGePoint3d(5, 5, 5)); };
  // Two Python statements, parted by the newline, for a document opened with ezdxf: the model
  // space must hold exactly one VLT_CPLQUAD. This entity name is in capitals, unlike the subclass
  // marker VLT_CPLQuad that the DXF test looks for.
  c.ezdxfChecks = "e = doc.modelspace().query('VLT_CPLQUAD')\nassert len(e) == 1";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(QuadRecordTest, NodesAndLoadsComeBackInBothFormats) {
  std::vector<AcDbObjectId> nodes;
  for (int i = 0; i < 4; ++i) nodes.push_back(addNode(AcGePoint3d(i, 0, 0)));
  const AcDbObjectId load = addLine();
  auto* quad = new Q();
  fill(*quad);
  const AcDbObjectId id = add(quad);
  {
    // The inner block ends the write access before reopened() files the drawing and reads it
    // again.
    auto w = open<Q>(id, AcDb::kForWrite);
    for (Adesk::Int16 i = 0; i < 4; ++i) w->setNodeIdAt(i, nodes[static_cast<std::size_t>(i)]);
    w->addElementLoad(load);
  }
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    auto q = open<Q>(idIn(*back, id));
    // An id of the first drawing means nothing in the reopened one, so idIn finds the counterpart
    // there before the comparison; the load below is handled the same way.
    for (Adesk::Int16 i = 0; i < 4; ++i) EXPECT_EQ(q->getNodeIdAt(i), idIn(*back, nodes[static_cast<std::size_t>(i)]));
    EXPECT_EQ(q->getElementLoads(), std::set<AcDbObjectId>{idIn(*back, load)});
    expectSame(*open<Q>(id).object(), *q.object());
  }
}

// A quad's binary record as a stored version holds it.
struct OlderRecord {
  // The layout grows with the version: 2 adds the equal-thickness flag and the group, 3 the
  // coordinate system switch, 4 the corners. Version 5 passes all these tests too, so its record
  // is a version 4 layout under a higher number and can be refused for the number alone.
  int version = 4;
  double thickness[4] = {0.2, 0.2, 0.2, 0.2};
  std::vector<AcDbObjectId> loads;
  Adesk::Int32 loadCount = -1;  // the count as stored (the loads' number unless set)

  std::unique_ptr<BinaryDwgFiler> dwg(AcDbDatabase* db) const {
    Q entityPart;
    BinaryDwgFiler out(AcDb::kFileFiler, db);
    // The qualified call writes just the entity's base part and passes by the quad's own
    // dwgOutFields, so that the fields after it can be laid down by hand in the order of the
    // chosen version.
    entityPart.AcDbEntity::dwgOutFields(&out);
    out.writeUInt32(static_cast<Adesk::UInt32>(version));
    for (int i = 0; i < 4; ++i) out.writeHardPointerId(AcDbHardPointerId());
    for (double t : thickness) out.writeDouble(t);
    if (version >= 2) out.writeBoolean(true);
    // The centre thickness stands apart from the four corner values and reads back at position 4.
    // The five cross values after it run from 100 to 104, so position 4 must give 104.
    out.writeDouble(0.9);
    for (int i = 0; i < 5; ++i) out.writeInt32(100 + i);
    out.writeInt32(Q::kBelow);
    // The number 40000 is above the signed 16-bit limit of 32767, so a reader that narrows it to
    // that type would not give 40000 back.
    out.writeInt32(40000);
    if (version >= 2) out.writeInt16(6);
    out.writeInt32(3);
    out.writeInt32(4);
    // Gives false, true, false, true. The first is read as the plate flag and the second as the
    // frame flag, so a reader that is off by one flag fails the version test.
    for (int i = 0; i < 4; ++i) out.writeBoolean(i % 2);
    out.writeDouble(1.0);
    out.writeDouble(2.0);
    out.writeDouble(3.0);
    out.writeVector3d(AcGeVector3d(0, 0, 1));
    out.writeVector3d(AcGeVector3d(0, 1, 0));
    const Adesk::Int32 count = loadCount >= 0 ? loadCount : static_cast<Adesk::Int32>(loads.size());
    // The load list has two forms: version 1 files the count through writeBoolean and the loads as
    // hard pointers, the later versions an Int32 count and soft pointers. A set loadCount replaces
    // the true count without adding loads, which is how a count beyond the data is made.
    if (version == 1) {
      out.writeBoolean(count);
      for (const AcDbObjectId& l : loads) out.writeHardPointerId(AcDbHardPointerId(l));
    } else {
      out.writeInt32(count);
      for (const AcDbObjectId& l : loads) out.writeSoftPointerId(AcDbSoftPointerId(l));
    }
    if (version >= 3) out.writeBool(true);
    if (version >= 4) {
      // Corner i lies at (i, 2i, 0), so corner 3 must read back as (3, 6, 0).
      for (int i = 0; i < 4; ++i) out.writePoint3d(AcGePoint3d(i, 2 * i, 0));
    }
    return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
  }
};

TEST_F(QuadRecordTest, EveryStoredBinaryVersionReads) {
  const AcDbObjectId load = addLine();
  for (int version = 1; version <= 4; ++version) {
    SCOPED_TRACE(version);
    OlderRecord record;
    record.version = version;
    record.loads = {load};
    Q q;
    // Group 77 and the corner at (9, 9, 9) are set before the read to tell a value that was read
    // from one that was kept: version 1 must leave the 77 where later ones give 6, and versions 1
    // to 3 must leave the corner.
    q.setGroupNumber(77);
    q.setVertexAt(3, AcGePoint3d(9, 9, 9));
    ASSERT_EQ(q.dwgInFields(record.dwg(db).get()), Acad::eOk);
    EXPECT_EQ(q.getThicknessAt(4), 0.9);
    EXPECT_EQ(q.getCrossOrthoAt(4), 104);
    EXPECT_EQ(q.getExcentricity(), Q::kBelow);
    EXPECT_EQ(q.getNumber(), 40000u);
    EXPECT_EQ(q.getMaterialIndex(), 3);
    EXPECT_EQ(q.getReinforcementMaterialIndex(), 4);
    EXPECT_FALSE(q.isPlateElement());
    EXPECT_TRUE(q.isFrameElement());
    EXPECT_EQ(q.getLocalXAxis(), AcGeVector3d(0, 1, 0));
    EXPECT_EQ(q.getTangentialBedding(), 2.0);
    EXPECT_EQ(q.getElementLoads(), std::set<AcDbObjectId>{load});
    EXPECT_EQ(q.getGroupNumber(), version >= 2 ? 6 : 77) << "version 1 keeps the group";
    EXPECT_EQ(q.showCoordinateSystem(), version >= 3) << "before version 3 the switch keeps its value";
    AcGePoint3d corner;
    q.getVertexAt(3, corner);
    EXPECT_EQ(corner, version >= 4 ? AcGePoint3d(3, 6, 0) : AcGePoint3d(9, 9, 9));
  }
  // Version 1 derives the equal-thickness flag from the corners.
  const struct {
    // The first row differs by 1e-12 at the last corner and still counts as equal, so the derived
    // flag rests on a comparison with a tolerance; the second row differs by 0.05 and does not.
    double thickness[4];
    bool equal;
  } cases[] = {{{0.2, 0.2, 0.2, 0.2 + 1e-12}, true}, {{0.2, 0.25, 0.2, 0.2}, false}};
  for (const auto& c : cases) {
    OlderRecord record;
    record.version = 1;
    std::copy(std::begin(c.thickness), std::end(c.thickness), record.thickness);
    Q q;
    // Starts from the opposite of the expected flag, so that the check passes only if the read
    // itself sets it.
    q.setEqualThickness(!c.equal);
    ASSERT_EQ(q.dwgInFields(record.dwg(db).get()), Acad::eOk);
    EXPECT_EQ(q.getEqualThickness(), c.equal);
  }
}

TEST_F(QuadRecordTest, ANewerBinaryVersionIsRefusedAfterTheNotice) {
  vlt::host::resetDialogs();
  // The checks between the two echo calls are EXPECTs: a failing ASSERT returns from the test at
  // once and would leave the echo switched off.
  vlt::host::setDialogEcho(false);
  OlderRecord record;
  record.version = 5;
  Q q;
  // 42 is neither the constructed index 1 nor the 3 in the record, so finding it afterwards shows
  // that the refusal came before this member was touched.
  q.setMaterialIndex(42);
  EXPECT_EQ(q.dwgInFields(record.dwg(db).get()), Acad::eMakeMeProxy);
  EXPECT_FALSE(vlt::host::dialogRecords().empty()) << "the notice came first";
  vlt::host::setDialogEcho(true);
  EXPECT_EQ(q.getMaterialIndex(), 42);
}

TEST_F(QuadRecordTest, DxfHoldsVersionsThreeAndFour) {
  Q source;
  fill(source);
  std::vector<DxfItem> items = dxfOf(source);
  const auto marker = std::find_if(items.begin(), items.end(),
                                   [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLQuad"; });
  ASSERT_NE(marker, items.end());
  const auto at = static_cast<std::size_t>(marker - items.begin());
  // Later steps edit the item at + 1 in place or erase it, so it must first be shown to be the
  // version group, code 90, that follows the marker.
  ASSERT_EQ(items[at + 1].code, 90);
  ASSERT_EQ(items[at + 1].integer, 4);
  // The corners after the listed items, as groups 10 to 13.
  ASSERT_GE(items.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(items[items.size() - 4 + static_cast<std::size_t>(i)].code, 10 + i);
  // Version 3: the listed items alone; the corners keep their values.
  std::vector<DxfItem> three(items.begin(), items.end() - 4);
  // The four corner groups are cut off and the version lowered together; with the version still at
  // 4 the reader would expect the corners, and the list would be a cut record instead of a version
  // 3 one.
  three[at + 1].integer = 3;
  Q q;
  // The source has corner 0 at the origin, so (7, 7, 7) can survive only if the version 3 read
  // leaves the corners alone.
  q.setVertexAt(0, AcGePoint3d(7, 7, 7));
  ASSERT_EQ(q.dxfInFields(dxfReading(three, db).get()), Acad::eOk);
  EXPECT_EQ(q.getCrossOrthoAt(0), 70000);
  EXPECT_EQ(q.getCrossOrthoAt(1), -70000);
  EXPECT_EQ(q.getGroupNumber(), 12);
  EXPECT_TRUE(q.showCoordinateSystem());
  AcGePoint3d corner;
  q.getVertexAt(0, corner);
  EXPECT_EQ(corner, AcGePoint3d(7, 7, 7));
  for (int version : {2, 5}) {
    SCOPED_TRACE(version);
    std::vector<DxfItem> other = items;
    other[at + 1].integer = version;
    Q refused;
    refused.setMaterialIndex(42);
    EXPECT_EQ(refused.dxfInFields(dxfReading(other, db).get()), Acad::eMakeMeProxy);
    EXPECT_EQ(refused.getMaterialIndex(), 42);
  }
  // No version group first, or no subclass marker: 52, the members kept.
  std::vector<DxfItem> noVersion = items;
  // After the erase the item that followed the version stands right behind the marker, where the
  // reader expects the version.
  noVersion.erase(noVersion.begin() + static_cast<long>(at) + 1);
  Q unversioned;
  unversioned.setMaterialIndex(42);
  EXPECT_EQ(unversioned.dxfInFields(dxfReading(noVersion, db).get()), Acad::eBadDxfSequence);
  EXPECT_EQ(unversioned.getMaterialIndex(), 42);
  std::vector<DxfItem> unmarked = items;
  unmarked.erase(unmarked.begin() + static_cast<long>(at));
  Q noMarker;
  EXPECT_EQ(noMarker.dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
  // The list ends with the marker itself, so the reader runs out of items where the version should
  // come. It must answer this with the same status as for a wrong item in that place.
  std::vector<DxfItem> bare(items.begin(), items.begin() + static_cast<long>(at) + 1);
  Q empty;
  EXPECT_EQ(empty.dxfInFields(dxfReading(bare, db).get()), Acad::eBadDxfSequence);
}

TEST_F(QuadRecordTest, ANumberReadIntoADrawingGoesThroughTheNumbering) {
  OlderRecord record;
  const AcDbObjectId id = add(new Q());
  // Created after the quad has been added, so that the one call counted below comes from reading
  // the record and not from the adding.
  NumberingExtension numbering;
  ASSERT_EQ(open<Q>(id, AcDb::kForWrite)->dwgInFields(record.dwg(db).get()), Acad::eOk);
  ASSERT_EQ(numbering.calls.size(), 1u);
  EXPECT_EQ(numbering.calls[0].number, 40000u);
  EXPECT_EQ(numbering.calls[0].type, VLT_CPLQuad::desc());
  // A quad outside a drawing stores it as it stands.
  Q loose;
  ASSERT_EQ(loose.dwgInFields(record.dwg(db).get()), Acad::eOk);
  EXPECT_EQ(loose.getNumber(), 40000u);
  // The count is still the 1 from the read above: the loose quad took its 40000 without a call to
  // the numbering.
  EXPECT_EQ(numbering.calls.size(), 1u);
}

TEST_F(QuadRecordTest, MalformedRecordsFail) {
  Q source;
  fill(source);
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  // Tries every proper prefix of the record, from no bytes at all to all but the last. The
  // references are passed whole each time, so what is missing is in the data bytes. None of these
  // reads may answer eOk.
  for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
    std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    Q q;
    EXPECT_NE(q.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
  // Load counts beyond the data, in both binary forms.
  for (int version : {1, 4}) {
    SCOPED_TRACE(version);
    OlderRecord record;
    record.version = version;
    // The record claims 2147483647 loads and holds none. The read must fail at the missing data,
    // and no load may be left in the quad.
    record.loadCount = 0x7FFFFFFF;
    Q q;
    EXPECT_NE(q.dwgInFields(record.dwg(db).get()), Acad::eOk);
    EXPECT_TRUE(q.getElementLoads().empty());
  }
  std::vector<DxfItem> items = dxfOf(source);
  const auto marker = std::find_if(items.begin(), items.end(),
                                   [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLQuad"; });
  ASSERT_NE(marker, items.end());
  const auto at = static_cast<std::size_t>(marker - items.begin());
  // Starts at at + 2, the marker and the version alone; a list that ends with the marker is
  // covered in the DXF version test. The last cut lacks just the final corner group, which version
  // 4 requires.
  for (std::size_t cut = at + 2; cut < items.size(); ++cut) {
    std::vector<DxfItem> part(items.begin(), items.begin() + static_cast<long>(cut));
    Q q;
    EXPECT_NE(q.dxfInFields(dxfReading(part, db).get()), Acad::eOk) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace vlt::fe::test::quad_record_test
