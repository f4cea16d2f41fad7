// The boundary list (on a hole, its simplest owner): ids in and out, the
// lines' counters, the nearest line, the chord refinement and its
// sub-record.
#include "fixture.h"

#include "db/dbents.h"
#include "vltstructmodel/structhole.h"

#include <cmath>
#include <limits>

namespace vlt::structmodel::test {
namespace {

// Tests the list of boundary lines, through a VLT_CStructHole in a drawing where the ids must lead
// to lines, and on a bare VLT_CStructBound where the method works on its arguments alone. The list
// holds ids in the order given, so a line may occur twice and an id may belong to something other
// than a line. Several out parameters are preset to values such as 9 or -4, to show when a call
// leaves them alone.
class BoundTest : public StructTest {
 protected:
  AcDbObjectId addHole(const std::vector<AcDbObjectId>& lines) {
    AcArray<AcDbObjectId> ids;
    for (const AcDbObjectId& id : lines) ids.append(id);
    return add(new VLT_CStructHole(ids));
  }
};

TEST_F(BoundTest, ANewListAndItsIds) {
  VLT_CStructBound b;
  EXPECT_EQ(b.outerBoundary(), 1);
  EXPECT_TRUE(b.edgeRecords().empty());
  EXPECT_EQ(b.recordValid(), -1);
  const AcDbObjectId l1 = addEdge(1), l2 = addEdge(2), l3 = addEdge(3);
  const AcDbObjectId hole = addHole({l1, l2, l3, l1, l3, l3});
  auto h = open<VLT_CStructHole>(hole);
  int index = 9;
  // l3 stands at positions 2, 4 and 5 of the list. A miss, as with the point below, leaves index
  // as it was.
  EXPECT_EQ(h->HasEdge(l3, index), 1);
  EXPECT_EQ(index, 2) << "the first position";
  index = 9;
  EXPECT_EQ(h->HasEdge(addPoint(), index), 0);
  EXPECT_EQ(index, 9);
  std::set<AcDbObjectId> set{l2};
  h->getEdgeIdArray(set);
  EXPECT_EQ(set, (std::set<AcDbObjectId>{l1, l2, l3}));
}

// EdgeRefsPlus adds one to a line for each place it has in the list and passes over ids that are
// not lines. EdgeRefsMinus stops at 0: three rounds after one Plus leave l1 at 0, not at -2.
TEST_F(BoundTest, TheLinesCounters) {
  const AcDbObjectId l1 = addEdge(1), l2 = addEdge(2), point = addPoint();
  const AcDbObjectId hole = addHole({l1, l2, point, l2});
  open<VLT_CStructHole>(hole)->EdgeRefsPlus();
  EXPECT_EQ(open<VLT_CStructEdge>(l1)->GetCount(), 1);
  EXPECT_EQ(open<VLT_CStructEdge>(l2)->GetCount(), 2) << "a line twice in the list counts twice";
  EXPECT_EQ(open<VLT_CStructPoint>(point)->GetCount(), 0);
  for (int i = 0; i < 3; ++i) open<VLT_CStructHole>(hole)->EdgeRefsMinus();
  EXPECT_EQ(open<VLT_CStructEdge>(l1)->GetCount(), 0) << "never below 0";
}

// The lines are looked up in the drawing their ids belong to, not in the working one. The
// unique_ptr is declared first, so the drawing outlives the pointers into it.
TEST_F(BoundTest, TheCountersOfTheOwnersDrawing) {
  auto other = std::make_unique<AcDbDatabase>(true, true);
  auto* line = new VLT_CStructEdge();
  const AcDbObjectId l = vlt::host::testing::addEntity(*other, line);
  AcArray<AcDbObjectId> ids;
  ids.append(l);
  const AcDbObjectId hole = vlt::host::testing::addEntity(*other, new VLT_CStructHole(ids));
  {
    AcDbObjectPointer<VLT_CStructHole> h(hole, AcDb::kForRead);
    h->EdgeRefsPlus();
  }
  AcDbObjectPointer<VLT_CStructEdge> back(l, AcDb::kForRead);
  EXPECT_EQ(back->GetCount(), 1) << "the working drawing is another";
}

// The distances are 5 for c, then 1 for a and 1 for b, and only a strictly smaller one replaces
// the best so far. An empty list answers the largest double and leaves number at -4.
TEST_F(BoundTest, TheNearestLine) {
  const AcDbObjectId a = addLineAt(7, {0, 1}, {10, 1});
  const AcDbObjectId b = addLineAt(8, {0, -1}, {10, -1});
  const AcDbObjectId c = addLineAt(9, {0, 5}, {10, 5});
  int number = -4;
  EXPECT_EQ(open<VLT_CStructHole>(addHole({c, a, b}))->Dist2NearestEdge(AcGePoint3d(5, 0, 0), number), 1.0);
  EXPECT_EQ(number, 7) << "a tie keeps the first in the list";
  number = -4;
  EXPECT_EQ(open<VLT_CStructHole>(addHole({}))->Dist2NearestEdge(AcGePoint3d(5, 0, 0), number),
            std::numeric_limits<double>::max());
  EXPECT_EQ(number, -4);
}

// getFacetPointOnCurve pulls p2 back towards p1, halving the parameter range until the chord is
// close enough to the curve. On the unit circle the arc rises 1 - cos(angle / 2) over its chord:
// about 0.293, 0.076 and 0.019 for pi/2, pi/4 and pi/8, each above 0.01, and 0.005 for pi/16,
// where it stops.
TEST_F(BoundTest, ChordRefinement) {
  VLT_CStructBound b;
  AcDbCircle circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
  AcGePoint3d p1, p2;
  circle.getPointAtParam(0.0, p1);
  circle.getPointAtParam(M_PI / 2, p2);
  b.getFacetPointOnCurve(&circle, p1, p2, 0.01);
  double t = 0.0;
  ASSERT_EQ(circle.getParamAtPoint(p2, t), Acad::eOk);
  EXPECT_NEAR(t, M_PI / 16, 1e-9) << "three halvings";
  // A straight line: the chord lies on it.
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcGePoint3d a(0, 0, 0), e(4, 0, 0);
  b.getFacetPointOnCurve(&line, a, e, 0.01);
  EXPECT_TRUE(e.isEqualTo(AcGePoint3d(4, 0, 0)));
  // p2 before p1: at once.
  AcGePoint3d before(1, 0, 0), after(3, 0, 0);
  b.getFacetPointOnCurve(&line, after, before, 0.01);
  EXPECT_TRUE(before.isEqualTo(AcGePoint3d(1, 0, 0)));
}

// Halving an arc does not bring its height over the chord to 0 or below, and ordered comparisons
// with NaN are false, so for such tolerances the method has to return with p2 as given. The same
// holds for a start point that has no parameter on the curve.
TEST_F(BoundTest, ChordRefinementAlwaysEnds) {
  VLT_CStructBound b;
  AcDbCircle circle(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0);
  struct Case {
    double tolerance;
    AcGePoint3d p1;
  };
  AcGePoint3d start, quarter;
  circle.getPointAtParam(0.0, start);
  circle.getPointAtParam(M_PI / 2, quarter);
  for (const Case& c : {Case{0.0, start}, Case{-1.0, start}, Case{std::nan(""), start},
                        Case{0.01, AcGePoint3d(5, 5, 0)} /* not on the curve */}) {
    AcGePoint3d p1 = c.p1, p2 = quarter;
    b.getFacetPointOnCurve(&circle, p1, p2, c.tolerance);
    EXPECT_TRUE(p2.isEqualTo(quarter)) << c.tolerance;
  }
  // A tolerance far below what doubles resolve: 64 halvings at most.
  AcGePoint3d p1 = start, p2 = quarter;
  b.getFacetPointOnCurve(&circle, p1, p2, 1e-300);
  // Starts at 1.0, so a failed getParamAtPoint would not pass the check below.
  double t = 1.0;
  circle.getParamAtPoint(p2, t);
  EXPECT_LT(t, 1e-6);
}

TEST_F(BoundTest, TheSubRecord) {
  const AcDbObjectId a = addEdge(1), b = addEdge(2);
  VLT_CStructHole hole;
  BinaryDwgFiler out(AcDb::kFileFiler, db);
  // The count covers the null id too: three ids are read and two are kept, in their order.
  out.writeUInt32(3);
  out.writeHardPointerId(a);
  out.writeHardPointerId(AcDbObjectId::kNull);
  out.writeHardPointerId(b);
  BinaryDwgFiler in(out.data(), out.references(), AcDb::kFileFiler, db);
  ASSERT_EQ(hole.dwgInBound(&in), Acad::eOk);
  AcArray<AcDbObjectId> ids;
  hole.getEdgeIdArray(ids);
  ASSERT_EQ(ids.length(), 2) << "the null id dropped";
  EXPECT_EQ(ids[0], a);
  EXPECT_EQ(ids[1], b);
  // A count beyond the data.
  BinaryDwgFiler huge(AcDb::kFileFiler, db);
  // No ids follow this count, so the reader has to fail at the end of the data instead of going by
  // the number.
  huge.writeUInt32(0xFFFFFFF0u);
  BinaryDwgFiler hugeIn(huge.data(), huge.references(), AcDb::kFileFiler, db);
  EXPECT_NE(hole.dwgInBound(&hugeIn), Acad::eOk);
  // DXF: an empty list writes nothing, reported.
  VLT_CStructHole empty;
  MemoryDxfFiler dxf(AcDb::kFileFiler, db);
  // Empties the record of failed assertions, so the count of 1 below belongs to this dxfOutBound
  // call.
  asserts.clear();
  EXPECT_EQ(empty.dxfOutBound(&dxf), Acad::eOk);
  EXPECT_TRUE(dxf.items().empty());
  EXPECT_EQ(asserts.count("m_edgeIdArr.length()"), 1u);
}

TEST_F(BoundTest, TheWorldDrawPointsAreSwitchedOff) {
  VLT_CStructBound b;
  AcArray<AcGePoint3d> points;
  points.append(AcGePoint3d(1, 2, 3));
  b.getPoints4Worlddraw(points, 1.0);
  EXPECT_EQ(points.length(), 1);
}

}  // namespace
}  // namespace vlt::structmodel::test
