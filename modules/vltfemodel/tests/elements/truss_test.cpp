// The truss: its values through every filing path and every stored version,
// copying and the pieces of a split (from trusses only), the guards during
// undo, its settings without a system and its drawing with and without the
// editor application.
#include "fixture.h"
#include "linearextension.h"
#include "scopes.h"

#include "display/display.h"
#include "display/scene.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/truss.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"

#include <algorithm>

namespace vlt::fe::test::truss_test {
namespace {

using T = VLT_CPLFETruss;

class TrussTest : public FeTest {};

// The index 70000 does not fit 16 bits: a path that narrowed it would give back 70000 - 65536 =
// 4464. Index and force also differ from a new truss's 1 and 0.0, so a value that was never read
// shows up.
void fill(T& t) {
  t.setStartPoint(AcGePoint3d(1, 2, 3));
  t.setEndPoint(AcGePoint3d(4, 2, 3));
  t.setNormal(AcGeVector3d(0, 1, 0));
  t.setCrossSectionIndex(70000);
  t.setPrestressForce(12.5);
}

// The line element's record of version 2 (number 9, no nodes or loads),
// then the truss's own of the version.
void writeTruss(AcDbDwgFiler& out, int version) {
  // A new truss supplies only the entity part. The qualified call runs AcDbEntity's own writer
  // instead of the truss's override, so the fields written by hand below follow it directly.
  T entityPart;
  entityPart.AcDbEntity::dwgOutFields(&out);
  out.writeUInt32(2);
  out.writeUInt32(9);
  out.writeInt16(4);
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeHardPointerId(AcDbHardPointerId());
  out.writeInt32(0);
  char byte = 0;
  out.writeBChunk(ads_binary{1, &byte});
  out.writePoint3d(AcGePoint3d(1, 1, 1));
  out.writePoint3d(AcGePoint3d(1, 1, 5));
  out.writeVector3d(AcGeVector3d(1, 0, 0));
  out.writeUInt16(static_cast<Adesk::UInt16>(version));
  // Version 0 has neither value and goes from its number straight to the closing chunk. Version 2
  // is written with the layout of version 1, so the number alone makes it newer.
  if (version >= 1) {
    out.writeUInt32(66);
    out.writeDouble(2.5);
  }
  out.writeBChunk(ads_binary{1, &byte});
}

// Writes with one filer and answers a second one made from its bytes and references, ready to be
// handed to dwgInFields().
std::unique_ptr<BinaryDwgFiler> trussRecord(AcDbDatabase* db, int version) {
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  writeTruss(out, version);
  return std::make_unique<BinaryDwgFiler>(out.data(), out.references(), AcDb::kFileFiler, db);
}

TEST_F(TrussTest, GoesThroughEveryFilingPath) {
  vlt::kit::testing::ObjectCase<T> c;
  c.make = [] {
    auto* t = new T();
    fill(*t);
    return t;
  };
  c.expectEqual = [](const T& want, const T& got) {
    EXPECT_EQ(got.getCrossSectionIndex(), want.getCrossSectionIndex());
    EXPECT_EQ(got.getPrestressForce(), want.getPrestressForce());
    EXPECT_EQ(got.getStartPoint(), want.getStartPoint());
    EXPECT_EQ(got.getEndPoint(), want.getEndPoint());
  };
  // 3.0 differs from the 12.5 set by fill(), so the change can be told from the original state.
  c.change = [](T& t) { t.setPrestressForce(3.0); };
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(TrussTest, EveryStoredVersionInBothFormats) {
  for (int version : {0, 1, 2}) {
    SCOPED_TRACE(version);
    // A new truss for each version, so no value is carried over from the pass before.
    T t;
    const Acad::ErrorStatus es = t.dwgInFields(trussRecord(db, version).get());
    // Version 1 is the newest one the truss reads. Version 2 is refused with eMakeMeProxy and, as
    // the next two checks show, leaves index 1 and force 0.0, although the record holds 66 and
    // 2.5.
    EXPECT_EQ(es, version <= 1 ? Acad::eOk : Acad::eMakeMeProxy);
    EXPECT_EQ(t.getCrossSectionIndex(), version == 1 ? 66u : 1u) << "version 0 keeps a new truss's values";
    EXPECT_EQ(t.getPrestressForce(), version == 1 ? 2.5 : 0.0);
  }
  T source;
  fill(source);
  std::vector<DxfItem> items = dxfOf(source);
  // Group code 100 is the DXF subclass marker. The item after the truss's marker holds its
  // version, which the steps below rely on.
  const auto at = std::find_if(items.begin(), items.end(),
                               [](const DxfItem& i) { return i.code == 100 && i.text == L"VLT_CPLFETRUSS"; });
  // Has to stop the test here, since at and at + 1 are dereferenced further down.
  ASSERT_NE(at, items.end());
  {
    T back;
    ASSERT_EQ(back.dxfInFields(dxfReading(items, db).get()), Acad::eOk);
    EXPECT_EQ(back.getCrossSectionIndex(), 70000u) << "above 16 bits";
    EXPECT_EQ(back.getPrestressForce(), 12.5);
  }
  (at + 1)->integer = 2;
  // The same items with only the version raised to 2. The valid read above has to come first
  // because this changes items in place.
  EXPECT_EQ(T().dxfInFields(dxfReading(items, db).get()), Acad::eMakeMeProxy);
  // Leaves out the marker alone and keeps what follows it. The version item still says 2 here, yet
  // the expected status is that of the broken sequence, not eMakeMeProxy.
  std::vector<DxfItem> unmarked(items.begin(), at);
  unmarked.insert(unmarked.end(), at + 1, items.end());
  EXPECT_EQ(T().dxfInFields(dxfReading(unmarked, db).get()), Acad::eBadDxfSequence);
}

TEST_F(TrussTest, ANewerRecordStaysAProxy) {
  // The callback ignores the object it is given and writes the hand-made version 2 record instead.
  vlt::kit::testing::expectNewerRecordStaysAProxy(new T(), [](AcDbObject&, AcDbDwgFiler& out) { writeTruss(out, 2); });
}

TEST_F(TrussTest, ValuesComeFromTrussesOnly) {
  const AcDbObjectId store = addSystem();
  auto* source = new T();
  fill(*source);
  const AcDbObjectId sourceId = add(source);
  source->close();
  auto* cable = new VLT_CPLFECable();
  cable->setStartPoint(AcGePoint3d(0, 0, 0));
  cable->setEndPoint(AcGePoint3d(0, 5, 0));
  cable->setNormal(AcGeVector3d(0, 0, 1));
  // Only the cable is given the store. Finding the store on the target later therefore proves that
  // it came from the cable.
  cable->setNodDatabaseId(store, L"DIZID");
  cable->setCrossSectionIndex(5);
  const AcDbObjectId cableId = add(cable);
  cable->close();
  // The using declaration makes onHasBeenSplit() public in this local type, so the test can call
  // it directly.
  struct Piece : T {
    using T::onHasBeenSplit;
  };
  auto* target = new Piece();
  target->setStartPoint(AcGePoint3d(0, 0, 0));
  target->setEndPoint(AcGePoint3d(0, 3, 0));
  target->setNormal(AcGeVector3d(1, 0, 0));
  // The target stays open from here to the close() at the end, while the sources are closed and
  // opened again by id for each copy.
  ASSERT_FALSE(add(target).isNull());
  // A mask without bits and one with all bits set are both expected to give eOk with the truss's
  // values in place.
  for (Adesk::Int32 mask : {0, -1}) {
    EXPECT_EQ(target->copyPropertiesFrom(*open<T>(sourceId).object(), mask), Acad::eOk);
    EXPECT_EQ(target->getCrossSectionIndex(), 70000u);
    EXPECT_EQ(target->getPrestressForce(), 12.5);
  }
  // 2 is neither the truss's 70000 nor the cable's 5, so the check after the refused copy shows
  // that the index was left alone.
  target->setCrossSectionIndex(2);
  // The refusal is not all or nothing: the status is eInvalidInput, but the part shared by line
  // elements has already been copied.
  EXPECT_EQ(target->copyPropertiesFrom(*open<VLT_CPLFECable>(cableId).object(), 0), Acad::eInvalidInput);
  EXPECT_EQ(target->getNodDatabaseId(), store) << "the line element's part was taken";
  EXPECT_EQ(target->getCrossSectionIndex(), 2u);
  // A split piece takes the orientation of a cable, its values only from a truss.
  EXPECT_EQ(target->onHasBeenSplit(cableId, AcGePoint3d::kOrigin), Acad::eInvalidInput);
  // The target was made with a normal along X; Z is the cable's.
  EXPECT_TRUE(target->normal().isParallelTo(AcGeVector3d::kZAxis));
  EXPECT_EQ(target->getCrossSectionIndex(), 2u);
  // A node is no line element at all and is refused as well.
  EXPECT_EQ(target->onHasBeenSplit(addNode(AcGePoint3d(9, 9, 9)), AcGePoint3d::kOrigin), Acad::eInvalidInput);
  EXPECT_EQ(target->onHasBeenSplit(sourceId, AcGePoint3d::kOrigin), Acad::eOk);
  EXPECT_EQ(target->getCrossSectionIndex(), 70000u);
  {
    // While the scope lives, the setters change nothing, and the copy and the split answer eOk
    // without acting; outside it the same cable gave eInvalidInput. The values are checked after
    // the scope has ended and must still be 70000 and 12.5.
    UndoScope undo;
    target->setCrossSectionIndex(3);
    target->setPrestressForce(1.0);
    EXPECT_EQ(target->copyPropertiesFrom(*open<VLT_CPLFECable>(cableId).object(), 0), Acad::eOk);
    EXPECT_EQ(target->onHasBeenSplit(cableId, AcGePoint3d::kOrigin), Acad::eOk);
  }
  EXPECT_EQ(target->getCrossSectionIndex(), 70000u);
  EXPECT_EQ(target->getPrestressForce(), 12.5);
  target->close();
}

TEST_F(TrussTest, WithoutASystemOrTheEditorApplication) {
  // This truss is never added to a drawing, so the settings it answers are its defaults.
  T truss;
  EXPECT_TRUE(truss.getVis_text_on());
  EXPECT_EQ(truss.getVis_text_color(), vlt::Colours::Yellow);
  auto* drawnTruss = new T();
  fill(*drawnTruss);
  const AcDbObjectId id = add(drawnTruss);
  drawnTruss->close();
  // Each call draws into a new Display, so the result holds one drawing only. The primitives are
  // returned by value because the display ends with the call.
  auto draw = [&] {
    vlt::display::Display display(db);
    auto t = open<T>(id);
    display.draw(t.object(), id);
    return display.scene().primitives();
  };
  const auto line = draw();
  ASSERT_EQ(line.size(), 1u) << "the host's line";
  EXPECT_EQ(line[0].points.front(), AcGePoint3d(1, 2, 3));
  LinearExtension<VLT_CPLFETrussARX> extension;
  T::setProtExt(&extension);
  // The extension answers true without drawing anything, and the host's line is gone: the
  // extension's drawing replaces the default one.
  EXPECT_TRUE(draw().empty());
  EXPECT_NE(std::find(extension.calls.begin(), extension.calls.end(), "worldDraw"), extension.calls.end());
  // The truss class keeps a plain pointer to the local extension, so it has to be removed before
  // the extension goes out of scope.
  T::setProtExt(nullptr);
}

}  // namespace
}  // namespace vlt::fe::test::truss_test
