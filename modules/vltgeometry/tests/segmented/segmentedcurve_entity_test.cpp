// The segmented curve in the host: drawing under per-segment selection
// markers, invisible segments, snap points by marker, stretch points, the
// transformation hooks and permission, the transformed copy of a derived
// curve, and the cloning guard.
#include "db/dbidmap.h"
#include "display/display.h"
#include "segmented_fixture.h"
#include "vltbase/gidraw.h"

#include <memory>

namespace vlt::geom::test {
namespace {

// The selection marker current in a recording draw.
long markerOf(VLT_CGiWorldDraw& wd) {
  // The reference from subEntityTraits() is downcast without a check, so this works just for a
  // VLT_CGiWorldDraw, whose traits object is of the recording class.
  return static_cast<VLT_CGiSubEntityTraits&>(wd.subEntityTraits()).selectionMarker();
}

// Segment i is drawn under first marker + i, so three lines starting at 100 use 100, 101 and 102.
TEST_F(SegmentedTest, SegmentsAreDrawnUnderTheirOwnMarkers) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0), P(2, 0), P(3, 0)});
  curve.setFirstSegmentGsMarker(100);
  vlt::display::Display display;
  display.draw(&curve);
  for (long m : {100, 101, 102}) EXPECT_EQ(display.scene().withMarker(m).size(), 1u) << m;
  // Drawing straight into a recording draw leaves the last marker readable: 100 + 3 segments =
  // 103, one past the marker of the last segment.
  VLT_CGiWorldDraw wd;
  EXPECT_FALSE(curve.worldDraw(&wd));
  EXPECT_EQ(markerOf(wd), 103);

  // Marker 0: no markers before the segments, the count after them.
  curve.setFirstSegmentGsMarker(0);
  // The list of drawn segments grows with each draw, so it is emptied before a draw whose order is
  // compared.
  curve.drawnSegments.clear();
  VLT_CGiWorldDraw plain;
  curve.worldDraw(&plain);
  EXPECT_EQ(markerOf(plain), 3);
  EXPECT_EQ(curve.drawnSegments, (std::vector<unsigned>{0, 1, 2}));

  // An invisible segment is not drawn and gets no hook; the next keeps its index.
  curve.getSegmentAtForWrite(1)->setVisibility(AcDb::kInvisible);
  curve.drawnSegments.clear();
  VLT_CGiWorldDraw again;
  curve.worldDraw(&again);
  EXPECT_EQ(curve.drawnSegments, (std::vector<unsigned>{0, 2}));
  // A null draw is answered with true and one report, not with a crash.
  EXPECT_TRUE(curve.subWorldDraw(nullptr));
  EXPECT_EQ(asserts.count("mode"), 1u);
}

TEST_F(SegmentedTest, SnapsOfTheSegmentUnderTheMarker) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0), P(2, 0), P(3, 0)});
  curve.setFirstSegmentGsMarker(100);
  const AcGeMatrix3d identity;
  // Fresh arrays on each call keep the returned count to the snaps of that one marker.
  auto endpoints = [&](Adesk::GsMarker marker) {
    AcGePoint3dArray snaps;
    AcDbIntArray ids;
    EXPECT_EQ(curve.subGetOsnapPoints(AcDb::kOsModeEnd, marker, P(0, 0), P(0, 0), identity, snaps, ids, identity),
              Acad::eOk);
    return snaps.length();
  };
  // 101 - 100 gives index 1, and a line has two end snaps.
  EXPECT_EQ(endpoints(101), 2) << "only segment 1";
  // 99 lies below the first marker and names no segment, so all three lines answer: 3 * 2 = 6,
  // with the joints counted twice.
  EXPECT_EQ(endpoints(99), 6) << "every segment";
  AcGePoint3dArray snaps;
  AcDbIntArray ids;
  // Through getOsnapPoints the same marker does not narrow the search, and all six ends come back.
  EXPECT_EQ(curve.getOsnapPoints(AcDb::kOsModeEnd, 101, P(0, 0), P(0, 0), identity, snaps, ids), Acad::eOk);
  EXPECT_EQ(snaps.length(), 6);
}

TEST_F(SegmentedTest, StretchPointsAndTheirPermission) {
  HookedCurve curve;
  AcGePoint3dArray points;
  // This has to be asked before addLines, while the curve is still empty.
  EXPECT_EQ(curve.getStretchPoints(points), Acad::eNullEntityPointer);
  addLines(curve, {P(0, 0), P(1, 0), P(2, 0)});
  ASSERT_EQ(curve.getStretchPoints(points), Acad::eOk);
  // Two lines give two points each; the joint at (1,0) comes twice.
  EXPECT_EQ(points.length(), 4);
  curve.modifiable = false;
  EXPECT_EQ(curve.getStretchPoints(points), Acad::eNotApplicable);
}

TEST_F(SegmentedTest, TransformationRunsThroughItsHook) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0)});
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0));
  ASSERT_EQ(curve.transformBy(move), Acad::eOk);
  EXPECT_EQ(curve.startPoint(), P(0, 5));
  EXPECT_EQ(curve.calls["onPreTransform"], 1);
  // Transforming does not count as a geometry change for the hooks.
  EXPECT_EQ(curve.calls["onGeometryChanged"], 0);
  // The hook may take the matrix back.
  curve.identityTransform = true;
  // The hook turns the matrix into identity, so the call succeeds and the start stays at (0,5); a
  // second move would have given (0,10).
  ASSERT_EQ(curve.transformBy(move), Acad::eOk);
  EXPECT_EQ(curve.startPoint(), P(0, 5));
  // A curve that may not change stays.
  curve.modifiable = false;
  EXPECT_EQ(curve.transformBy(move), Acad::eNotApplicable);
  // The count stays at 2, from the two calls before: permission is tested before the hook is
  // asked.
  EXPECT_EQ(curve.calls["onPreTransform"], 2);
  HookedCurve empty;
  // With no segments there is nothing to move, which is success, and the hook is not called.
  EXPECT_EQ(empty.transformBy(move), Acad::eOk);
  EXPECT_EQ(empty.calls["onPreTransform"], 0);
}

TEST_F(SegmentedTest, TheTransformedCopyIsOfTheCurvesClassWithOwnSegments) {
  // The curve is made on the heap because append() puts it into the database; afterwards it is
  // reached through its id.
  auto* curve = new HookedCurve();
  addLines(*curve, {P(0, 0), P(1, 0), P(1, 1)});
  curve->setFirstSegmentGsMarker(5);
  const AcDbObjectId id = append(curve);
  HookedCurve* source = nullptr;
  ASSERT_EQ(acdbOpenObject(source, id, AcDb::kForRead), Acad::eOk);
  AcDbEntity* made = nullptr;
  ASSERT_EQ(source->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)), made), Acad::eOk);
  // The copy is not in a database, so the caller has to delete it.
  std::unique_ptr<AcDbEntity> owned(made);
  HookedCurve* copy = HookedCurve::cast(made);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->getSegmentCount(), source->getSegmentCount()) << "one clone of each segment";
  EXPECT_EQ(copy->startPoint(), P(10, 0));
  EXPECT_EQ(source->startPoint(), P(0, 0));
  // Shared segments would let the move of the copy shift the source as well.
  EXPECT_NE(copy->getSegmentAt(0), source->getSegmentAt(0));
  EXPECT_EQ(copy->getFirstSegmentGsMarker(), 5);
  EXPECT_EQ(copy->clonedFrom, db.get());
  EXPECT_EQ(copy->calls["onPreTransform"], 1) << "the copy's own hooks ran";
  source->close();
  AcDbEntity* none = nullptr;
  EXPECT_EQ(HookedCurve().getTransformedCopy(AcGeMatrix3d(), none), Acad::eNullEntityPointer);
  EXPECT_EQ(none, nullptr);
}

TEST_F(SegmentedTest, CloningAsksItsHook) {
  auto* curve = new HookedCurve();
  addLines(*curve, {P(0, 0), P(1, 0)});
  // Set before append(), while the curve can still be changed without opening it for write.
  curve->clonable = false;
  const AcDbObjectId id = append(curve);
  AcDbObjectIdArray ids;
  ids.append(id);
  AcDbIdMapping mapping;
  db->deepCloneObjects(ids, db->modelSpaceId(), mapping);
  AcDbIdPair pair(id, AcDbObjectId(), false);
  // The test passes when the mapping has no entry for the curve, when the entry is not marked as
  // cloned, or when it has no target id.
  EXPECT_FALSE(mapping.compute(pair) && pair.isCloned() && !pair.value().isNull()) << "no clone made";
}

}  // namespace
}  // namespace vlt::geom::test
