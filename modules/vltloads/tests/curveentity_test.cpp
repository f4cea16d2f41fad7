// The segmented curve entity: a new one, grips at the curve's ends, the
// plane, its record (newer and broken ones) and its DXF form, every filing
// path, clones and wblock, drawing, and the older tendon entity.
#include "tendon_fixture.h"

#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/dbidmap.h"
#include "db/dxfcode.h"
#include "db/testing/drawings.h"
#include "ge/matrix3d.h"
#include "vlt_assert/recorder.h"
#include "vltloads/segmentedcurveentity.h"

namespace vlt::loads::test::curveentity_test {
namespace {

using vlt::SegmentedCurveEntity;
using vlt::display::Kind;
using vlt::kit::testing::ObjectCase;
using vlt::smartassert::testing::AssertRecorder;

// Exercises the segmented curve entity through its public calls and through the records it writes.
// Most tests start from lineAndArc, a line with a quarter arc, or from lines made by lineRecord,
// and compare the curve after an edit, a filing round trip or a clone. The record tests alter one
// spot of a well-formed record, so that a refusal can be traced to that spot. Tests that need an
// owner or a display put the entity into a test drawing and open it by id, and the last one covers
// the older tendon.
class CurveEntityTest : public LoadsTest {};

// An entity of a 10-unit line along x followed by a quarter arc up to
// (15, 5, 0).
SegmentedCurveEntity* lineAndArc() {
  // The caller owns the result: the tests hold it in a unique_ptr or hand it to a drawing.
  auto* e = new SegmentedCurveEntity();
  vlt::segmentizer::CurveSegment l(vlt::segmentizer::kLineSegment, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), 10,
                                   AcGeVector3d::kZAxis);
  // The length is passed as 0; the arc's shape comes from its ends and the centre set below.
  vlt::segmentizer::CurveSegment a(vlt::segmentizer::kArcSegment, AcGePoint3d(10, 0, 0), AcGePoint3d(15, 5, 0), 0,
                                   AcGeVector3d::kZAxis);
  // The centre lies 5 from both (10, 0, 0) and (15, 5, 0), and the two radii are at right angles,
  // which makes a quarter circle of radius 5.
  a.center_ = AcGePoint3d(10, 5, 0);
  EXPECT_TRUE(e->fromSegments({l, a}));
  return e;
}

vlt::segmentizer::CurveSegment lineRecord(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {vlt::segmentizer::kLineSegment, a, b, a.distanceTo(b), AcGeVector3d::kZAxis};
}

TEST_F(CurveEntityTest, ANewEntityIsEmptyOnTheXYPlane) {
  SegmentedCurveEntity e;
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  EXPECT_EQ(e.getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(grips.length(), 0);
  AcDbExtents given(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 2, 2));
  // The extents start as a box that an empty entity could not produce, so the check below shows
  // that the call succeeds without touching them.
  AcDbExtents extents = given;
  EXPECT_EQ(e.getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.minPoint(), given.minPoint());
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(e.explode(pieces), Acad::eOk);
  EXPECT_EQ(pieces.length(), 0);
  EXPECT_EQ(e.normal(), AcGeVector3d::kZAxis);

  BinaryDwgFiler filer;
  ASSERT_EQ(e.dwgOutFields(&filer), Acad::eOk);
  filer.rewind();
  // The variables start with values other than the expected ones, here and for the flag and origin
  // below, so a read that stores nothing cannot pass.
  Adesk::Int32 version = 0, count = -1;
  filer.readInt32(&version);
  // A second entity reads the host's part only to move the filer past it. The record's order is
  // version, host part, segment count, plane flag, origin and the plane's two axes.
  SegmentedCurveEntity host;
  host.AcDbEntity::dwgInFields(&filer);
  filer.readInt32(&count);
  bool used = true;
  filer.readBool(&used);
  AcGePoint3d origin(9, 9, 9);
  AcGeVector3d u, v;
  filer.readPoint3d(&origin);
  filer.readVector3d(&u);
  filer.readVector3d(&v);
  EXPECT_EQ(version, 1);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(used);
  EXPECT_EQ(origin, AcGePoint3d::kOrigin);
  EXPECT_EQ(u, AcGeVector3d::kXAxis);
  EXPECT_EQ(v, AcGeVector3d::kYAxis);
}

TEST_F(CurveEntityTest, GripsMoveTheEndsOfTheCurve) {
  SegmentedCurveEntity single;
  single.fromSegments({lineRecord(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0))});
  AcDbIntArray one;
  // Index 1 is the grip at the curve's end, index 0 the one at its start.
  one.append(1);
  EXPECT_EQ(single.moveGripPointsAt(one, AcGeVector3d(0, 5, 0)), Acad::eOk);
  EXPECT_EQ(single.curve().last()->endPoint(), AcGePoint3d(10, 5, 0)) << "a single line moves freely";

  // With a second line the end slides along its own line.
  SegmentedCurveEntity two;
  two.fromSegments({lineRecord(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)),
                    lineRecord(AcGePoint3d(10, 0, 0), AcGePoint3d(20, 0, 0))});
  // Only the offset's part along the line counts: (20, 0) plus (2, 5) would be (22, 5), and the
  // end lands on (22, 0).
  EXPECT_EQ(two.moveGripPointsAt(one, AcGeVector3d(2, 5, 0)), Acad::eOk);
  EXPECT_EQ(two.curve().last()->endPoint(), AcGePoint3d(22, 0, 0));

  // Both grips: only the start moves.
  AcDbIntArray both;
  both.append(0);
  both.append(1);
  // The end stays at (22, 0, 0), where the previous move left it, although its index is in the
  // list.
  EXPECT_EQ(two.moveGripPointsAt(both, AcGeVector3d(-3, 0, 0)), Acad::eOk);
  EXPECT_EQ(two.curve().first()->startPoint(), AcGePoint3d(-3, 0, 0));
  EXPECT_EQ(two.curve().last()->endPoint(), AcGePoint3d(22, 0, 0));

  std::unique_ptr<SegmentedCurveEntity> curved(lineAndArc());
  // Towards (110, 105): the arc's end goes to 45 degrees on its circle.
  EXPECT_EQ(curved->moveGripPointsAt(one, AcGeVector3d(95, 100, 0)), Acad::eOk);
  EXPECT_TRUE(curved->curve().last()->endPoint().isEqualTo(
      AcGePoint3d(10 + 5 / std::sqrt(2.0), 5 + 5 / std::sqrt(2.0), 0), AcGeTol()))
      << "the arc's end on its circle";
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  curved->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 2);
  // Moving the end has left the start grip where it was.
  EXPECT_EQ(grips[0], AcGePoint3d(0, 0, 0));
}

TEST_F(CurveEntityTest, ThePlaneIsFiledButNeitherTransformedNorKeptWhenOff) {
  std::unique_ptr<SegmentedCurveEntity> e(lineAndArc());
  // The plane differs from the default in both origin and normal: its axes are Y and Z, so its
  // normal is X.
  const AcGePlane tilted(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1));
  e->setPlane(tilted);
  e->usePlane(true);
  // The shift of 7 along Z reaches the curve, while the plane keeps its point (1, 2, 3).
  EXPECT_EQ(e->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 0, 7))), Acad::eOk);
  EXPECT_EQ(e->curve().first()->startPoint(), AcGePoint3d(0, 0, 7));
  EXPECT_EQ(e->plane().pointOnPlane(), AcGePoint3d(1, 2, 3));
  // Switching the plane off puts it back to the XY plane through the origin and forgets the tilted
  // one.
  e->usePlane(false);
  EXPECT_EQ(e->plane().normal(), AcGeVector3d::kZAxis);
  EXPECT_EQ(e->plane().pointOnPlane(), AcGePoint3d::kOrigin);
}

TEST_F(CurveEntityTest, NewerAndBrokenRecordsAreRefused) {
  // A newer version: refused before the host's part.
  BinaryDwgFiler newer;
  // The record holds nothing but the version, so there is no host part that could be read before
  // the refusal.
  newer.writeInt32(2);
  newer.rewind();
  SegmentedCurveEntity e;
  EXPECT_EQ(e.dwgInFields(&newer), k301);

  // A wrong end marker after every field.
  std::unique_ptr<SegmentedCurveEntity> source(lineAndArc());
  BinaryDwgFiler written;
  ASSERT_EQ(source->dwgOutFields(&written), Acad::eOk);
  std::vector<std::uint8_t> bytes = written.data();
  // Changing bits of the last byte damages only the end marker, so the fields before it still
  // read. The record is therefore refused although both segments have already reached the entity.
  bytes[bytes.size() - 1] ^= 0x5a;
  BinaryDwgFiler broken(bytes, written.references());
  AssertRecorder asserts;
  EXPECT_EQ(e.dwgInFields(&broken), k301);
  EXPECT_EQ(asserts.count("magicNo == kMagic"), 1u);
  EXPECT_EQ(e.curve().size(), 2u) << "the curve was read";
}

TEST_F(CurveEntityTest, GoesThroughEveryFilingPath) {
  ObjectCase<SegmentedCurveEntity> c;
  c.make = [] {
    SegmentedCurveEntity* e = lineAndArc();
    e->setPlane(AcGePlane(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 1, 0), AcGeVector3d(0, 0, 1)));
    e->usePlane(true);
    // A colour other than the default lets the host's own part of the record take part as well.
    e->setColorIndex(3);
    return e;
  };
  c.expectEqual = [](const SegmentedCurveEntity& want, const SegmentedCurveEntity& got) {
    expectSameCurve(want.curve(), got.curve());
    EXPECT_EQ(got.plane().pointOnPlane(), want.plane().pointOnPlane());
    EXPECT_EQ(got.plane().normal(), want.plane().normal());
    EXPECT_EQ(got.isPlaneUsed(), want.isPlaneUsed());
  };
  // Inverting the curve gives the round trips a change that can be seen in the segments.
  c.change = [](SegmentedCurveEntity& e) { e.invert(); };
  // The Python check wants exactly one entity of this DXF type in model space.
  c.ezdxfChecks =
      "e = [x for x in doc.modelspace() if x.dxftype() == 'VLT_SEGMENTED_CURVE_ENTITY']\n"
      "assert len(e) == 1, e\n";
  vlt::kit::testing::expectRoundTrips(c);
}

TEST_F(CurveEntityTest, DxfWithoutTheFormReadsEmptyAndANewerFormStaysAProxy) {
  std::unique_ptr<SegmentedCurveEntity> source(lineAndArc());
  std::vector<DxfItem> items = dxfItemsOf(*source);
  const std::size_t at = markerAt(items, L"SegmentedCurveEntity");
  ASSERT_LT(at, items.size());
  std::vector<DxfItem> newer = items;
  // The item right after the marker holds the form's number; 2 is newer than the class reads, and
  // the entity asks to be kept as a proxy.
  newer[at + 1] = DxfItem::makeInteger(90, 2);
  SegmentedCurveEntity e;
  EXPECT_EQ(e.dxfInFields(dxfReading(newer).get()), Acad::eMakeMeProxy);
  // Cutting the list at the marker leaves only the host's items. Reading them succeeds and empties
  // an entity that held two segments before.
  items.resize(at);
  std::unique_ptr<SegmentedCurveEntity> filled(lineAndArc());
  EXPECT_EQ(filled->dxfInFields(dxfReading(items).get()), Acad::eOk);
  EXPECT_TRUE(filled->curve().empty());
}

TEST_F(CurveEntityTest, ClonesCarryTheirOwnCurveOnceAndAFailingWblockIsReported) {
  vlt::host::testing::TestDrawing drawing;
  const AcDbObjectId id = vlt::host::testing::addEntity(drawing.db(), lineAndArc());
  AcDbObject* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, id, AcDb::kForRead), Acad::eOk);
  auto* e = SegmentedCurveEntity::cast(opened);
  AcDbBlockTableRecord* space = nullptr;
  ASSERT_EQ(acdbOpenObject(space, e->ownerId(), AcDb::kForWrite), Acad::eOk);
  AcDbIdMapping map;
  map.setDestDb(&drawing.db());
  AcDbObject* clone = nullptr;
  ASSERT_EQ(e->deepClone(space, clone, map, Adesk::kTrue), Acad::eOk);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(describe(SegmentedCurveEntity::cast(clone)->curve()), describe(e->curve()));
  // A fresh clone is handed over open, so it has to be closed before the test goes on.
  clone->close();
  AcDbObject* again = nullptr;
  // The same mapping already knows the entity as cloned, so the second call succeeds but gives no
  // object.
  EXPECT_EQ(e->deepClone(space, again, map, Adesk::kTrue), Acad::eOk);
  EXPECT_EQ(again, nullptr) << "cloned once";
  space->close();

  // A wblock to an owner outside any drawing fails, and says so.
  AcDbLine loose;
  AcDbIdMapping other;
  AcDbObject* none = nullptr;
  EXPECT_NE(e->wblockClone(&loose, none, other, Adesk::kTrue), Acad::eOk);
  EXPECT_EQ(none, nullptr);
  e->close();
}

TEST_F(CurveEntityTest, DrawsEachSegmentInTheEntitysOwnProperties) {
  Drawn drawn;
  const AcDbObjectId id = vlt::host::testing::addEntity(drawn.drawing.db(), lineAndArc());
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
  drawn.display.draw(e, id);
  EXPECT_EQ(drawn.count(Kind::kArc), 1u);
  // One arc among two primitives leaves exactly one for the line, so no segment is drawn twice.
  EXPECT_EQ(drawn.display.scene().primitives().size(), 2u);
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(e->explode(pieces), Acad::eOk);
  ASSERT_EQ(pieces.length(), 2);
  EXPECT_NE(AcDbLine::cast(static_cast<AcRxObject*>(pieces[0])), nullptr);
  EXPECT_NE(AcDbArc::cast(static_cast<AcRxObject*>(pieces[1])), nullptr);
  // The exploded pieces belong to the caller and are in no drawing, so they are deleted rather
  // than closed.
  for (int i = 0; i < pieces.length(); ++i) delete static_cast<AcDbEntity*>(pieces[i]);
  AcDbExtents extents;
  EXPECT_EQ(e->getGeomExtents(extents), Acad::eOk);
  // The arc runs from the lowest point of its circle to the rightmost one, so its end (15, 5, 0)
  // is also the corner of the box.
  EXPECT_TRUE(extents.maxPoint().isEqualTo(AcGePoint3d(15, 5, 0)));
  e->close();
}

TEST_F(CurveEntityTest, TheOlderTendonTakesArcsOnly) {
  VLT_CPLTendon tendon;
  AcDbLine line;
  AcDbArc arc;
  EXPECT_EQ(tendon.setGeoEnt(nullptr), Acad::eInvalidInput);
  EXPECT_EQ(tendon.setGeoEnt(&line), Acad::eInvalidInput);
  EXPECT_EQ(tendon.setGeoEnt(&arc), Acad::eOk);
  AcDbEntity* held = nullptr;
  EXPECT_EQ(tendon.getGeoEnt(held), Acad::eOk);
  // The tendon hands back the very pointer it was given, not a copy of the arc.
  EXPECT_EQ(held, &arc);
}

}  // namespace
}  // namespace vlt::loads::test::curveentity_test
