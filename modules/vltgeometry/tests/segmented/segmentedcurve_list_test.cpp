// The segment list and its editing: appending within the tolerance, the
// flags, closed curves, inserting into gaps, attaching at either end,
// removing, replacing, clearing (also during an undo), reversing, the UCS
// rectangle, shared segments after copy assignment, and which edit tells
// the hooks.
#include "db/dbdatabase.h"
#include "segmented_fixture.h"
#include "vltbase/transactionmanager.h"

namespace vlt::geom::test {
namespace {

using SC = VLT_SegmentedCurve;

// The first line ends at (1,0) and the second starts at 1 + gap. A gap of 0.0009 is accepted and
// 0.002 is refused unless forced, so the tolerance lies between them. AF_SNAP and AF_FORCE_ATTACH
// are independent: forcing accepts the gap, snapping closes it.
TEST_F(SegmentedTest, AppendingMeetsTheEndWithinTheTolerance) {
  struct Case {
    double gap;
    unsigned flags;
    bool added;
    bool snapped;
  } cases[] = {
      {0.0009, 0, true, false},
      {0.0009, SC::AF_SNAP, true, true},
      {0.002, 0, false, false},
      {0.002, SC::AF_FORCE_ATTACH, true, false},
      {0.002, SC::AF_FORCE_ATTACH | SC::AF_SNAP, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gap " << c.gap << " flags " << c.flags);
    HookedCurve curve;
    ASSERT_TRUE(curve.appendSegment(lineSeg(P(0, 0), P(1, 0))));
    EXPECT_EQ(curve.appendSegment(lineSeg(P(1 + c.gap, 0), P(2, 0)), c.flags), c.added);
    EXPECT_EQ(curve.getSegmentCount(), c.added ? 2u : 1u);
    if (c.added) {
      // Without AF_SNAP the start stays where it was, at 1.0009 or 1.002, so the gap remains in
      // the chain.
      EXPECT_EQ(start(curve, 1) == P(1, 0), c.snapped);
    }
    EXPECT_EQ(curve.calls["onGeometryChanged"], 0) << "only AF_NOTIFY_CHANGE tells the hook";
  }
  // Of the five cases just {0.002, 0} is refused, and it makes the one report; forced attachment
  // is silent.
  EXPECT_EQ(asserts.count("canBeAppended"), 1u);
}

TEST_F(SegmentedTest, NullSegmentsAndSegmentsWithoutCurves) {
  HookedCurve curve;
  EXPECT_FALSE(curve.appendSegment(SegmentPtr()));
  // The cast picks the overload for raw pointers, so both ways of passing null are covered.
  EXPECT_FALSE(curve.appendSegment(static_cast<VLT_GeomCurve*>(nullptr)));
  EXPECT_EQ(asserts.count("0"), 2u);
  // A segment object without a curve is reported but still taken, unlike a null segment.
  EXPECT_TRUE(curve.appendSegment(new VLT_GeomCurve()));
  EXPECT_EQ(asserts.count("seg->getCurve()"), 1u);
}

TEST_F(SegmentedTest, ClosedCurvesTakeNoFurtherSegment) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0), P(1, 1), P(0, 0)});
  ASSERT_TRUE(curve.isClosed());
  // The segment starts exactly at the curve's end, so it is refused for the closed state and not
  // for a gap.
  EXPECT_FALSE(curve.appendSegment(lineSeg(P(0, 0), P(2, 2))));
  EXPECT_TRUE(curve.appendSegment(lineSeg(P(0, 0), P(2, 2)), SC::AF_ALLOW_CLOSED));
  // A new triangle is needed, since the first curve has just gained a fourth segment and ends at
  // (2,2).
  HookedCurve triangle;
  addLines(triangle, {P(0, 0), P(1, 0), P(1, 1), P(0, 0)});
  // The segment ends at (0,0), where the triangle starts, so it would fit. AF_ALLOW_CLOSED helps
  // appendSegment but neither of these two calls; insertSegment is called without flags and
  // refuses too.
  for (unsigned flags : {0u, unsigned(SC::AF_ALLOW_CLOSED)}) {
    EXPECT_FALSE(triangle.prependSegment(lineSeg(P(-1, 0), P(0, 0)), flags));
    EXPECT_FALSE(triangle.appendAtStartOrEnd(lineSeg(P(-1, 0), P(0, 0)), flags));
    EXPECT_FALSE(triangle.insertSegment(lineSeg(P(-1, 0), P(0, 0))));
  }
}

TEST_F(SegmentedTest, PrependingSnapsTheEndAndRefusesForcedAttachment) {
  HookedCurve curve;
  ASSERT_TRUE(curve.appendSegment(lineSeg(P(1, 0), P(2, 0))));
  // The end at 1.0005 is 0.0005 from the curve's start, within the tolerance. When prepending, it
  // is the new segment's end that is snapped, and the existing segment does not move.
  EXPECT_TRUE(curve.prependSegment(lineSeg(P(0, 0), P(1.0005, 0)), SC::AF_SNAP | SC::AF_NOTIFY_CHANGE));
  EXPECT_EQ(end(curve, 0), P(1, 0));
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  // Forced attachment is not for prepending: reported, and it fails as
  // without it.
  EXPECT_FALSE(curve.prependSegment(lineSeg(P(-3, 0), P(-1, 0)), SC::AF_FORCE_ATTACH));
  EXPECT_EQ(asserts.count("(flags&AF_FORCE_ATTACH) == 0"), 1u);
  // Too short a segment is reported and still taken.
  EXPECT_TRUE(curve.prependSegment(lineSeg(P(0, 0), P(0, 0))));
  EXPECT_EQ(asserts.count("seg->length() > GL_EPS"), 1u);
}

TEST_F(SegmentedTest, InsertingFillsTheFirstGapItMeets) {
  HookedCurve curve;
  ASSERT_TRUE(curve.appendSegment(lineSeg(P(0, 0), P(1, 0))));
  // Forcing is what leaves the gap from (1,0) to (2,0) that the next insertion fills.
  ASSERT_TRUE(curve.appendSegment(lineSeg(P(2, 0), P(3, 0)), SC::AF_FORCE_ATTACH));
  // C->B goes in turned round between A->B and C->D.
  EXPECT_TRUE(curve.insertSegment(lineSeg(P(2, 0), P(1, 0))));
  ASSERT_EQ(curve.getSegmentCount(), 3u);
  EXPECT_EQ(start(curve, 1), P(1, 0));
  EXPECT_EQ(end(curve, 1), P(2, 0));
  // The two appends were made without AF_NOTIFY_CHANGE, so this one call comes from insertSegment,
  // which tells the hook without being asked to.
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  // A segment that meets no gap is refused and the list keeps its length.
  EXPECT_FALSE(curve.insertSegment(lineSeg(P(7, 7), P(8, 8))));
  EXPECT_EQ(curve.getSegmentCount(), 3u);
  // Without inner gaps the only gap is after the end.
  EXPECT_TRUE(curve.insertSegment(lineSeg(P(3, 0), P(4, 0))));
  EXPECT_EQ(end(curve, 3), P(4, 0));
}

// The curve runs from (0,0) to (2,0). A segment pointing the wrong way is reversed before it is
// attached, so the chain keeps its direction: (3,0)->(2,0) goes in as (2,0)->(3,0).
TEST_F(SegmentedTest, AttachingAtWhicheverEndTheSegmentTouches) {
  struct Case {
    AcGePoint3d a, b;
    AcGePoint3d first, last;  // the curve's ends afterwards
  } cases[] = {
      {P(2, 0), P(3, 0), P(0, 0), P(3, 0)},    // start at the end
      {P(3, 0), P(2, 0), P(0, 0), P(3, 0)},    // end at the end: turned
      {P(0, 0), P(-1, 0), P(-1, 0), P(2, 0)},  // start at the start: turned
      {P(-1, 0), P(0, 0), P(-1, 0), P(2, 0)},  // end at the start
      {P(2, 0), P(0, 0), P(0, 0), P(0, 0)},    // closes the curve: appended as it is
  };
  for (const Case& c : cases) {
    HookedCurve curve;
    addLines(curve, {P(0, 0), P(1, 0), P(2, 0)});
    EXPECT_TRUE(curve.appendAtStartOrEnd(lineSeg(c.a, c.b), SC::AF_SNAP));
    EXPECT_EQ(curve.startPoint(), c.first);
    EXPECT_EQ(curve.endPoint(), c.last);
  }
  // A segment that touches neither end is refused.
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0)});
  EXPECT_FALSE(curve.appendAtStartOrEnd(lineSeg(P(5, 5), P(6, 6))));
  // An empty curve has no ends to meet and takes the segment wherever it lies.
  HookedCurve empty;
  EXPECT_TRUE(empty.appendAtStartOrEnd(lineSeg(P(5, 5), P(6, 6))));
  EXPECT_EQ(empty.getSegmentCount(), 1u);
}

TEST_F(SegmentedTest, RemovingReplacingAndClearing) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0), P(2, 0)});
  // Index 2 is one past the last of two segments; a refused removal does not tell the hook.
  EXPECT_FALSE(curve.removeSegmentAt(2));
  EXPECT_EQ(curve.calls["onGeometryChanged"], 0);
  EXPECT_TRUE(curve.removeSegmentAt(0));
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  EXPECT_EQ(start(curve, 0), P(1, 0)) << "the neighbours are not reconnected";

  // The new segment need not meet its neighbours. The last argument decides whether the hook is
  // told: the count stays at 1 here and goes to 2 with the next call.
  curve.replaceSegment(0, lineSeg(P(5, 5), P(6, 6)), false);
  EXPECT_EQ(start(curve, 0), P(5, 5));
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  curve.replaceSegment(0, lineSeg(P(7, 7), P(8, 8)), true);
  EXPECT_EQ(curve.calls["onGeometryChanged"], 2);
  // With one segment left, index 1 is out of range: reported, nothing replaced and no hook called.
  curve.replaceSegment(1, lineSeg(P(0, 0), P(1, 1)), true);
  EXPECT_EQ(asserts.count("i < m_segs.size()"), 1u);
  EXPECT_EQ(curve.getSegmentCount(), 1u);

  curve.clear();
  EXPECT_TRUE(curve.empty());
  EXPECT_EQ(curve.calls["onClear"], 1);
  // The count goes from 2 to 3, so clearing told the hook once and the rejected replacement did
  // not.
  EXPECT_EQ(curve.calls["onGeometryChanged"], 3);
  // During an undo only onClear is told.
  addLines(curve, {P(0, 0), P(1, 0)});
  // The flag outlives the curve, so it is set back to null right after clear(); left set, later
  // edits would still be treated as part of an undo.
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(L"UNDO");
  curve.clear();
  VLT_DOZTransactionManager::setUndoRedoActiveFlag(nullptr);
  EXPECT_EQ(curve.calls["onClear"], 2);
  EXPECT_EQ(curve.calls["onGeometryChanged"], 3);
}

// The chain (0,0)->(1,0)->(1,1) becomes (1,1)->(1,0)->(0,0). Segment 0 is afterwards the old
// segment 1 turned round; reversing just the order or just the segments would break the joint.
TEST_F(SegmentedTest, ReversingTurnsEverySegmentAndTheOrder) {
  HookedCurve curve;
  addLines(curve, {P(0, 0), P(1, 0), P(1, 1)});
  curve.reverse();
  EXPECT_EQ(start(curve, 0), P(1, 1));
  EXPECT_EQ(end(curve, 0), P(1, 0));
  EXPECT_EQ(end(curve, 1), P(0, 0));
  EXPECT_EQ(curve.calls["onReversed"], 1);
  EXPECT_EQ(curve.calls["onGeometryChanged"], 1);
  curve.reversible = false;
  curve.reverse();
  EXPECT_EQ(start(curve, 0), P(1, 1)) << "a curve that is not reversible stays";
  EXPECT_EQ(curve.calls["onReversed"], 1);
}

TEST_F(SegmentedTest, TheRectangleOfTwoCornersInTheUcs) {
  HookedCurve curve;
  // These segments are there to show whether a refused rectangle leaves the curve alone: the
  // corners are tested before anything is cleared.
  addLines(curve, {P(9, 9), P(10, 9)});
  EXPECT_FALSE(curve.makeRectangleUCS(P(1, 1), P(1, 1)));
  EXPECT_EQ(start(curve, 0), P(9, 9)) << "equal corners keep the old segments";
  ASSERT_TRUE(curve.makeRectangleUCS(P(0, 0), P(2, 1)));
  ASSERT_EQ(curve.getSegmentCount(), 4u);
  // The first corner is repeated at the end so that corners[i + 1] is valid for the last side.
  const AcGePoint3d corners[] = {P(0, 0), P(2, 0), P(2, 1), P(0, 1), P(0, 0)};
  for (unsigned i = 0; i < 4; ++i) {
    EXPECT_TRUE(near(start(curve, i), corners[i]));
    EXPECT_TRUE(near(end(curve, i), corners[i + 1]));
  }
  EXPECT_TRUE(curve.isClosed());
  // Told once on clearing and once more when the rectangle stands.
  EXPECT_EQ(curve.calls["onClear"], 1);
  EXPECT_EQ(curve.calls["onGeometryChanged"], 2);

  // A turned user coordinate system turns the rectangle.
  db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  // The x axis now points to (0,1) and the y axis to (-1,0). From (0,0) the opposite corner (-1,2)
  // is 2 along x and 1 along y, so the sides run (0,0)->(0,2)->(-1,2)->(-1,0)->(0,0).
  ASSERT_TRUE(curve.makeRectangleUCS(P(0, 0), P(-1, 2)));
  EXPECT_TRUE(near(end(curve, 0), P(0, 2)));
  EXPECT_TRUE(near(end(curve, 2), P(-1, 0)));
}

TEST_F(SegmentedTest, CopyAssignmentSharesTheSegments) {
  HookedCurve a;
  addLines(a, {P(0, 0), P(1, 0), P(2, 0)});
  a.setSegmentedCurveGripPointsEnabled(false);
  a.setFirstSegmentGsMarker(7);
  HookedCurve b;
  // The cast selects the assignment of the base class, so just the segmented curve's own state is
  // copied.
  static_cast<VLT_SegmentedCurve&>(b) = a;
  EXPECT_EQ(b.getFirstSegmentGsMarker(), 7);
  EXPECT_EQ(b.getSegmentAt(0), a.getSegmentAt(0));
  // Both curves hold the same segment object: a write through one is seen in the other, and the
  // other's hooks are not told.
  a.getSegmentAtForWrite(1)->setEndPoint(P(3, 3));
  EXPECT_EQ(end(b, 1), P(3, 3));
  EXPECT_EQ(b.calls["onGeometryChanged"], 0);
}

TEST_F(SegmentedTest, SegmentAccessAndTypes) {
  HookedCurve curve;
  EXPECT_EQ(curve.getSegmentAt(0), nullptr);
  EXPECT_EQ(curve.firstSegment(), nullptr);
  // CT_LAST is the answer for an index without a segment.
  EXPECT_EQ(curve.getSegmentTypeAt(0), CT_LAST);
  ASSERT_TRUE(curve.appendSegment(lineSeg(P(0, 0), P(1, 0))));
  // The arc about (1,1) starts at angle -pi/2, which is (1,0), the end of the line, so it can be
  // appended.
  ASSERT_TRUE(curve.appendSegment(arcSeg(P(1, 1), 1.0, -kPi / 2, 0.0)));
  EXPECT_EQ(curve.getSegmentAt(2), nullptr);
  // The two reports come from getSegmentAt(0) on the empty curve and getSegmentAt(2);
  // firstSegment() and getSegmentTypeAt() added none.
  EXPECT_EQ(asserts.count("!empty() && pos < m_segs.size()"), 2u);
  EXPECT_EQ(curve.getSegmentTypeAt(1), CT_ARC);
  EXPECT_EQ(curve.getSegmentTypeAt(5), CT_LAST);
  EXPECT_EQ(curve.lastSegment(), curve.getSegmentAt(1));
  unsigned seen = 0;
  for (auto it = curve.getSegmentIterator(); !it.done(); it.next()) ++seen;
  EXPECT_EQ(seen, 2u);
  // A clone is equal in geometry and independent.
  const SegmentPtr clone = curve.makeSegmentClone(0);
  ASSERT_TRUE(clone);
  // Changing the clone must leave the curve's own segment ending at (1,0).
  clone->setEndPoint(P(0, 5));
  EXPECT_EQ(end(curve, 0), P(1, 0));
  // An index out of range gives a null pointer.
  EXPECT_FALSE(curve.makeSegmentClone(9));
}

TEST_F(SegmentedTest, SegmentsOfCurvesAndEntities) {
  // The two lines do not touch: converting curves to segments makes no chain and tests no gaps.
  std::deque<std::shared_ptr<AcDbCurve>> curves{std::make_shared<AcDbLine>(P(0, 0), P(1, 0)),
                                                std::make_shared<AcDbLine>(P(5, 5), P(6, 6))};
  std::deque<SegmentPtr> segments{lineSeg(P(9, 9), P(8, 8))};
  createSegmentsFromGeomCurves(curves, segments);
  ASSERT_EQ(segments.size(), 3u) << "appended, not cleared";
  // One segment was there already, so the second line, starting at (5,5), lands at index 2.
  EXPECT_EQ(segments[2]->startPoint(), P(5, 5));

  const AcDbObjectId lineId = append(new AcDbLine(P(0, 0), P(3, 4)));
  std::deque<SegmentPtr> fromLine;
  EXPECT_TRUE(extractSegmentsFromCurve(lineId, fromLine));
  ASSERT_EQ(fromLine.size(), 1u);
  EXPECT_DOUBLE_EQ(fromLine[0]->length(), 5.0);
  std::deque<SegmentPtr> none;
  // A null id is answered with false.
  EXPECT_FALSE(extractSegmentsFromCurve(AcDbObjectId(), none));
}

}  // namespace
}  // namespace vlt::geom::test
