// The cable: its values, copying and splitting, its settings without a
// system, and its record with the line element's inside (every stored
// version of both in both formats, newer ones refused, the markers).
#include "fixture.h"
#include "scopes.h"

#include "vltfemodel/beam.h"
#include "vltfemodel/cable.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test::cable_test {
namespace {

using C = VLT_CPLFECable;

// Adds nothing to FeTest; the separate name groups the cable's tests.
class CableTest : public FeTest {};

// Gives the cable values that differ from those it is constructed with, so a value lost on the way
// shows. The normal is perpendicular to the line, which runs along x from (1, 2, 3) to (4, 2, 3).
void fill(C& c) {
  c.setStartPoint(AcGePoint3d(1, 2, 3));
  c.setEndPoint(AcGePoint3d(4, 2, 3));
  c.setNormal(AcGeVector3d(0, 1, 0));
  // Above 65535: a path that kept 16 bits would bring back 70000 - 65536 = 4464.
  c.setCrossSectionIndex(70000);
  c.setPrestressForce(12.5);
  c.setGroupNumber(3);
}

// A binary record of the given versions: the entity's part, the line
// element's part (its version, number 9, group 4, no nodes, no loads, the
// chunk, the geometry from version 2), then the cable's.
std::unique_ptr<BinaryDwgFiler> cableRecord(AcDbDatabase* db, Adesk::UInt32 linearVersion, int cableVersion) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  // Needed only to write the entity's part; the qualified call below leaves out what the line
  // element and the cable would add.
  C entityPart;
  entityPart.AcDbEntity::dwgOutFields(&out);
  out.writeUInt32(linearVersion);
  out.writeUInt32(9);
  out.writeInt16(4);
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeInt32(0);
  char bytes[3] = {5, 6, 7};
  out.writeBChunk(ads_binary{3, bytes});
  if (linearVersion >= 2) {
    // These points and the normal exist from version 2 on. With version 1 the cable's version
    // follows the chunk directly, so a reader that expected them would take the wrong bytes.
    out.writePoint3d(AcGePoint3d(1, 1, 1));
    out.writePoint3d(AcGePoint3d(1, 1, 5));
    out.writeVector3d(AcGeVector3d(1, 0, 0));
  }
  // The cable's version is a 16-bit item, the line element's above a 32-bit one; the widths must
  // match what the reader takes.
  out.writeUInt16(static_cast<Adesk::UInt16>(cableVersion));
  // In the binary format version 0 has neither index nor force, only the chunk; the DXF test below
  // shows that there version 0 still holds both.
  if (cableVersion >= 1) {
    out.writeUInt32(66);
    out.writeDouble(2.5);
  }
  out.writeBChunk(ads_binary{3, bytes});
  // A new filer over the written bytes, so reading starts at the beginning; the references go with
  // the bytes because the node ids were filed through them.
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

// Finds the first group 100 with this name and answers end() if there is none. The iterator is
// writable, and the tests use the item after it, the version, to turn a record into an older or
// newer one.
std::vector<DxfItem>::iterator marker(std::vector<DxfItem>& items, const wchar_t* subclass) {
  return std::find_if(items.begin(), items.end(),
                      [&](const DxfItem& i) { return i.code == 100 && i.text == subclass; });
}

TEST_F(CableTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<C> c;
  c.make = [] {
    auto* cable = new C();
    fill(*cable);
    return cable;
  };
  c.expectEqual = [](const C& want, const C& got) {
    EXPECT_EQ(got.getCrossSectionIndex(), want.getCrossSectionIndex());
    EXPECT_EQ(got.getPrestressForce(), want.getPrestressForce());
    EXPECT_EQ(got.getGroupNumber(), want.getGroupNumber());
    EXPECT_EQ(got.getStartPoint(), want.getStartPoint());
    EXPECT_EQ(got.getEndPoint(), want.getEndPoint());
    EXPECT_EQ(got.normal(), want.normal());
  };
  // The cable is made with 12.5, so 3.0 is a real change in a value that expectEqual compares.
  c.change = [](C& cable) { cable.setPrestressForce(3.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(CableTest, NodesAndGeometryComeBackInBothFormats) {
  const AcDbObjectId a = addNode(AcGePoint3d(0, 0, 0));
  const AcDbObjectId b = addNode(AcGePoint3d(0, 4, 0));
  auto* cable = new C();
  const AcDbObjectId id = add(cable);
  // The cable's points are not set directly in this test; they come from the nodes, which is why
  // the end point below is that of node b.
  cable->setStartNode(a, true);
  cable->setEndNode(b, true);
  cable->setNormal(AcGeVector3d(0, 0, -1));
  cable->close();
  for (auto format : {vlt::host::testing::Format::kBinary, vlt::host::testing::Format::kDxf}) {
    auto back = reopened(format);
    // Object ids belong to one database, so the ids of the cable and its nodes are translated into
    // the reopened one before they are used or compared.
    auto e = open<C>(idIn(*back, id));
    EXPECT_EQ(e->getStartNodeId(), idIn(*back, a));
    EXPECT_EQ(e->getEndNodeId(), idIn(*back, b));
    EXPECT_EQ(e->getEndPoint(), AcGePoint3d(0, 4, 0)) << "the geometry is kept";
    EXPECT_EQ(e->normal(), AcGeVector3d(0, 0, -1));
  }
}

TEST_F(CableTest, EveryStoredVersionOfBothRecordsReads) {
  // One line element version, one cable version and the status the read must give. Both 3/1 and
  // 2/2 are refused: one version too new is enough, whichever of the two records holds it.
  struct Row {
    Adesk::UInt32 linear;
    int cable;
    Acad::ErrorStatus status;
  } rows[] = {
      {1, 0, Acad::eOk}, {1, 1, Acad::eOk}, {2, 0, Acad::eOk}, {2, 1, Acad::eOk},
      {3, 1, Acad::eMakeMeProxy}, {2, 2, Acad::eMakeMeProxy},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.linear) + "/" + std::to_string(row.cable));
    C c;
    // A mark no record contains: after a version 1 read, which brings no geometry, the start point
    // must still be (8, 8, 8).
    c.setStartPoint(AcGePoint3d(8, 8, 8));
    // The temporary record lives until the end of this statement, which covers the whole read.
    const Acad::ErrorStatus es = c.dwgInFields(cableRecord(db, row.linear, row.cable).get());
    EXPECT_EQ(es, row.status);
    // A refused record is judged by its status alone; the values below are those of records that
    // were read.
    if (es != Acad::eOk) continue;
    EXPECT_EQ(c.getNumber(), 9u);
    EXPECT_EQ(c.getGroupNumber(), 4);
    EXPECT_EQ(c.getStartPoint(), row.linear >= 2 ? AcGePoint3d(1, 1, 1) : AcGePoint3d(8, 8, 8));
    // The values kept are the constructed ones, index 1 and force 0.
    EXPECT_EQ(c.getCrossSectionIndex(), row.cable >= 1 ? 66u : 1u) << "version 0 keeps the values";
    EXPECT_EQ(c.getPrestressForce(), row.cable >= 1 ? 2.5 : 0.0);
  }
}

TEST_F(CableTest, DxfRecordsOfEveryVersionAndWithoutMarkers) {
  C source;
  fill(source);
  std::vector<DxfItem> items = dxfOf(source);
  // The item after this marker is the cable's version. It is changed in place below and set back
  // to 1 before items is copied, so the later cases start from a valid record.
  auto cableAt = marker(items, L"VLT_CPLFECABLE");
  ASSERT_NE(cableAt, items.end());
  {
    C back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.getCrossSectionIndex(), 70000u) << "above 16 bits";
    EXPECT_EQ(back.getEndPoint(), AcGePoint3d(4, 2, 3));
  }
  // The cable's version 0 still holds index and force; 2 is refused.
  (cableAt + 1)->integer = 0;
  {
    C back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.getCrossSectionIndex(), 70000u);
    EXPECT_EQ(back.getPrestressForce(), 12.5);
  }
  (cableAt + 1)->integer = 2;
  C newer;
  EXPECT_EQ(newer.dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
  (cableAt + 1)->integer = 1;

  // The line element's version 1: no geometry groups, the line keeps its points.
  std::vector<DxfItem> older = items;
  // Searched anew because older is a copy; an iterator of items must not be used on it.
  auto linearAt = marker(older, L"VLT_CPLFELINEAR");
  ASSERT_NE(linearAt, older.end());
  (linearAt + 1)->integer = 1;
  // The search starts at the line element's marker, so a group 10 ahead of it would not be taken
  // for the start point.
  const auto geometry = std::find_if(linearAt, older.end(), [](const DxfItem& i) { return i.code == 10; });
  ASSERT_NE(geometry, older.end());
  // Start, end and normal are three groups in a row, with the normal's 210 last; the erase below
  // counts on that.
  ASSERT_EQ((geometry + 2)->code, 210);
  // The erase leaves iterators ahead of the removed groups valid, so linearAt can still be used
  // afterwards to set version 3.
  older.erase(geometry, geometry + 3);
  {
    C back;
    back.setStartPoint(AcGePoint3d(8, 8, 8));
    ASSERT_EQ(back.dxfInFields(dxfReading(older, db).get()), Acad::eOk);
    EXPECT_EQ(back.getStartPoint(), AcGePoint3d(8, 8, 8));
    EXPECT_EQ(back.getCrossSectionIndex(), 70000u);
  }
  (linearAt + 1)->integer = 3;
  C newerLinear;
  EXPECT_EQ(newerLinear.dxfInFields(dxfReading(older, db).get()), Acad::eMakeMeProxy);

  for (const wchar_t* subclass : {L"VLT_CPLFELINEAR", L"VLT_CPLFECABLE"}) {
    SCOPED_TRACE(subclass);
    std::vector<DxfItem> unmarked = items;
    // Each round removes one marker from a fresh copy, so the other one is present and the error
    // is due to the missing one.
    unmarked.erase(marker(unmarked, subclass));
    C back;
    EXPECT_EQ(back.dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
  }

  // Every cut of the binary record fails.
  std::unique_ptr<BinaryDwgFiler> whole = dwgOf(source);
  // The last cut lacks a single byte, so the chunk that ends the record must be read completely
  // too.
  for (std::size_t cut = 0; cut < whole->data().size(); ++cut) {
    std::vector<std::uint8_t> part(whole->data().begin(), whole->data().begin() + static_cast<long>(cut));
    BinaryDwgFiler in(part, whole->references(), AcDb::kFileFiler, db);
    C c;
    EXPECT_NE(c.dwgInFields(&in), Acad::eOk) << "cut at " << cut;
  }
}

TEST_F(CableTest, PropertiesAreCopiedFromCablesAndSplitPieces) {
  const AcDbObjectId store = addSystem();
  auto* source = new C();
  fill(*source);
  source->setNodDatabaseId(store, L"DIZID");
  const AcDbObjectId sourceId = add(source);
  source->close();
  const AcDbObjectId targetId = add(new C());
  {
    auto target = open<C>(targetId, AcDb::kForWrite);
    auto from = open<C>(sourceId);
    EXPECT_EQ(target->copyPropertiesFrom(*from.object(), 0), Acad::eOk);
    EXPECT_EQ(target->getCrossSectionIndex(), 70000u) << "whatever the mask";
    EXPECT_EQ(target->getPrestressForce(), 12.5);
    EXPECT_EQ(target->getNodDatabaseId(), store);
  }
  // Another line element that is no cable, with a name of its own, to show how far a copy from the
  // wrong type gets.
  VLT_CBeam beam;
  beam.setNodDatabaseId(AcDbObjectId::kNull, L"OTHER");
  {
    auto target = open<C>(targetId, AcDb::kForWrite);
    target->setCrossSectionIndex(5);
    // The refusal is not without effect: the line element's values are copied before the type is
    // turned down, while the cable's own index stays 5.
    EXPECT_EQ(target->copyPropertiesFrom(beam, 0), Acad::eInvalidInput);
    EXPECT_EQ(target->getNodDatabaseName(), L"OTHER") << "the line element's part first";
    EXPECT_EQ(target->getCrossSectionIndex(), 5u);
    // Lasts to the end of the block and so covers the copy and the setter after it. The copy still
    // answers eOk but leaves index 5, not 70000, and the force stays 12.5, not 99.
    UndoScope undo;
    EXPECT_EQ(target->copyPropertiesFrom(*open<C>(sourceId).object(), 0), Acad::eOk);
    target->setPrestressForce(99.0);
  }
  EXPECT_EQ(open<C>(targetId)->getCrossSectionIndex(), 5u) << "nothing during undo";
  EXPECT_EQ(open<C>(targetId)->getPrestressForce(), 12.5);

  // A split piece takes the values of the cable split.
  struct Piece : C {
    using C::onHasBeenSplit;
  };
  // Piece has no behaviour of its own; its using declaration makes onHasBeenSplit callable from
  // the test.
  auto* piece = new Piece();
  const AcDbObjectId pieceId = add(piece);
  EXPECT_EQ(piece->onHasBeenSplit(sourceId, AcGePoint3d::kOrigin), Acad::eOk);
  EXPECT_EQ(piece->getCrossSectionIndex(), 70000u);
  EXPECT_EQ(piece->getPrestressForce(), 12.5);
  // The object split is a plain line here, so there are no cable values to take and the call is
  // refused.
  EXPECT_EQ(piece->onHasBeenSplit(addLine(), AcGePoint3d::kOrigin), Acad::eInvalidInput);
  piece->close();
  EXPECT_FALSE(pieceId.isNull());
}

TEST_F(CableTest, ItsSettingsWithoutASystemAndItsDrawingWithoutTheEditor) {
  C cable;
  EXPECT_TRUE(cable.getVis_text_on());
  EXPECT_EQ(cable.getVis_text_color(), vlt::Colours::Yellow);
  VLT_CBeam beam;
  // Also without a system, yet with another colour: the fallback text colour depends on the
  // element's type, yellow for the cable and blue for the beam.
  EXPECT_EQ(beam.getVis_text_color(), vlt::Colours::Blue);
  EXPECT_EQ(cable.getVis_RefSys_size(), 1.0);
  EXPECT_EQ(cable.getVis_text_size(), 1.0);
}

}  // namespace
}  // namespace vlt::fe::test::cable_test
