// The segment's grips, driven as the host drives them: the grip query of a
// drawing's segment, the move with the grips' application data, the grip
// status that ends the edit (after which the host frees the grip data).
#include "db/dbents.h"
#include "db/dbspline.h"
#include "geometry_fixture.h"
#include "vltgeometry/gripmanager.h"

#include <vector>

namespace vlt::geom::test {
namespace {

// Follows a segment's grips from the query to their release. A spline's grips come from
// GripManager, which keeps an entry under the object id until the status kGripsToBeDeleted
// arrives; a line's grips are those of the wrapped curve. A test appends a segment, calls
// gripsOf(), may call move(), and finishes with endEdit(), because the moves use application data
// taken from the grips. The helpers open and close the segment themselves, so it must not be open
// when they are called.
std::shared_ptr<AcDbSpline> fitSpline() {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(6, 1, 0)})
    fit.append(p);
  return std::make_shared<AcDbSpline>(fit);
}

// Seven control points at degree 3 need 7 + 3 + 1 = 11 knots; the ends repeat four times so that
// the curve starts and ends on its outer points. There is no fit data, so the grips have to come
// from the control points.
std::shared_ptr<AcDbSpline> controlSpline() {
  AcGePoint3dArray ctrl;
  for (int i = 0; i < 7; ++i) ctrl.append(AcGePoint3d(i, i % 2, 0));
  AcGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 2.0, 3.0, 4.0, 4.0, 4.0, 4.0}) knots.append(k);
  return std::make_shared<AcDbSpline>(3, Adesk::kFalse, Adesk::kFalse, Adesk::kFalse, ctrl, knots, weights);
}

class SegmentGrips : public GeometryTest {
 protected:
  // The grips of the drawing's segment, as the host asks for them.
  AcDbGripDataPtrArray gripsOf(const AcDbObjectId& id) {
    // The grips in the array belong to the caller, who gives them to endEdit() to be deleted.
    AcDbGripDataPtrArray grips;
    VLT_GeomCurve* seg = nullptr;
    EXPECT_EQ(acdbOpenObject(seg, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(seg->getGripPoints(grips, 1.0, 5, AcGeVector3d::kZAxis, 0), Acad::eOk);
    seg->close();
    return grips;
  }
  // Moves the grips (by index into `grips`) and ends the grip edit.
  Acad::ErrorStatus move(const AcDbObjectId& id, const AcDbGripDataPtrArray& grips, std::vector<int> which,
                         const AcGeVector3d& offset) {
    AcDbVoidPtrArray appData;
    // The data is taken from the live grips, so a move has to come before endEdit(). The indices
    // must lie within the array.
    for (int i : which) appData.append(grips[i]->appData());
    VLT_GeomCurve* seg = nullptr;
    EXPECT_EQ(acdbOpenObject(seg, id, AcDb::kForWrite), Acad::eOk);
    // The status is kept until the segment is closed, so a failed move does not leave it open.
    const Acad::ErrorStatus es = seg->moveGripPointsAt(appData, offset, 0);
    seg->close();
    return es;
  }
  void endEdit(const AcDbObjectId& id, AcDbGripDataPtrArray& grips) {
    VLT_GeomCurve* seg = nullptr;
    EXPECT_EQ(acdbOpenObject(seg, id, AcDb::kForWrite), Acad::eOk);
    // The segment hears the status while the grips still exist, and they are deleted after that.
    // Emptying the array then leaves no dangling pointers with the caller.
    seg->gripStatus(AcDb::kGripsToBeDeleted);
    seg->close();
    for (AcDbGripData* grip : grips) delete grip;
    grips.setLogicalLength(0);
  }
  std::vector<AcGePoint3d> fitPointsOf(const AcDbObjectId& id) {
    VLT_GeomCurve* seg = nullptr;
    EXPECT_EQ(acdbOpenObject(seg, id, AcDb::kForRead), Acad::eOk);
    std::vector<AcGePoint3d> out;
    // The cast gives null for a curve that is not a spline, and the loop then returns no points. A
    // spline without fit data gives none either.
    const AcDbSpline* s = AcDbSpline::cast(seg->getCurve());
    for (int i = 0; s != nullptr && i < s->numFitPoints(); ++i) {
      AcGePoint3d p;
      s->getFitPointAt(i, p);
      out.push_back(p);
    }
    seg->close();
    return out;
  }
};

TEST_F(SegmentGrips, ASplineOffersOneManagedGripPerFitOrControlPoint) {
  struct Case {
    std::shared_ptr<AcDbSpline> spline;
    int grips;
    const wchar_t* toolTip;
  } cases[] = {{fitSpline(), 4, L"Move fit point ..."}, {controlSpline(), 7, L"Move control point ..."}};
  for (Case& c : cases) {
    const AcDbObjectId id = append(new VLT_GeomCurve(c.spline));
    AcDbGripDataPtrArray grips = gripsOf(id);
    ASSERT_EQ(grips.length(), c.grips);
    for (int i = 0; i < grips.length(); ++i) {
      // The manager knows the grip by its info; a null here would mean that the grip did not come
      // from it.
      const vlt::GripManager::GripInfo* info = vlt::GripManager::getGripInfo(grips[i]);
      ASSERT_NE(info, nullptr) << i;
      EXPECT_EQ(info->kind, 1);
      // Masked so that this one flag is tested and other bits may be set.
      EXPECT_EQ(info->flags & vlt::GripManager::kOwnIcon, vlt::GripManager::kOwnIcon) << "the button icon";
      ASSERT_NE(grips[i]->toolTipFunc(), nullptr);
      EXPECT_EQ(std::wstring(grips[i]->toolTipFunc()(grips[i])), c.toolTip);
    }
    // The query alone makes the entry, before a grip has been moved.
    EXPECT_EQ(vlt::GripManager::instance().getGripsMap().count(id), 1u);
    endEdit(id, grips);
    EXPECT_EQ(vlt::GripManager::instance().getGripsMap().count(id), 0u) << "the grip status reaches the manager";
  }
}

TEST_F(SegmentGrips, MovingAFitPointGripMovesThatPointOnly) {
  const AcDbObjectId id = append(new VLT_GeomCurve(fitSpline()));
  const std::vector<AcGePoint3d> before = fitPointsOf(id);
  AcDbGripDataPtrArray grips = gripsOf(id);
  ASSERT_EQ(grips.length(), 4);
  // The offset leaves the plane z = 0 that holds the whole spline: point 2 goes from (4,0,0) to
  // (4,0,1), and a neighbour dragged along would show in its z.
  EXPECT_EQ(move(id, grips, {2}, AcGeVector3d(0, 0, 1)), Acad::eOk);
  const std::vector<AcGePoint3d> after = fitPointsOf(id);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_TRUE(near(after[i], i == 2 ? before[i] + AcGeVector3d(0, 0, 1) : before[i])) << i;
  }
  // A zero offset changes nothing.
  EXPECT_EQ(move(id, grips, {1}, AcGeVector3d()), Acad::eOk);
  EXPECT_TRUE(near(fitPointsOf(id)[1], before[1]));
  endEdit(id, grips);
}

TEST_F(SegmentGrips, OtherKindsOfferTheirCurvesGrips) {
  const AcDbObjectId id = append(new VLT_GeomCurve(std::make_shared<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0))));
  AcDbGripDataPtrArray grips = gripsOf(id);
  // A bare line with the same ends gives the expected grips, so their number and order are not
  // written into the test.
  AcDbLine plain(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0));
  AcGePoint3dArray points;
  AcDbIntArray modes, geomIds;
  plain.getGripPoints(points, modes, geomIds);
  ASSERT_EQ(grips.length(), points.length());
  AcDbVoidPtrArray appData, mine, others;
  for (int i = 0; i < grips.length(); ++i) {
    EXPECT_TRUE(near(grips[i]->gripPoint(), points[i]));
    appData.append(grips[i]->appData());
  }
  // Sorts the application data into the manager's own and the rest. All of a line's data must land
  // in the rest, which is how a move can tell it belongs to the wrapped curve.
  vlt::GripManager::instance().filterMyAppData(db.get(), appData, mine, others);
  EXPECT_TRUE(mine.isEmpty()) << "not the manager's";
  EXPECT_EQ(others.length(), grips.length());
  // The end grip moves the line's end.
  int endGrip = -1;
  for (int i = 0; i < grips.length(); ++i) {
    if (grips[i]->gripPoint().isEqualTo(AcGePoint3d(4, 0, 0))) endGrip = i;
  }
  ASSERT_GE(endGrip, 0);
  // The grip at (4,0,0) moved by (0,3,0) puts the end at (4,3,0).
  EXPECT_EQ(move(id, grips, {endGrip}, AcGeVector3d(0, 3, 0)), Acad::eOk);
  VLT_GeomCurve* seg = nullptr;
  ASSERT_EQ(acdbOpenObject(seg, id, AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(near(seg->endPoint(), {4, 3, 0}));
  seg->close();
  endEdit(id, grips);
  EXPECT_TRUE(asserts.empty());
}

TEST_F(SegmentGrips, ArcsAreInvertedBackWhenOneGripSwappedTheirEnds) {
  auto arc = [] { return std::make_shared<AcDbArc>(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, 1.0, 0.0, kPi / 2); };
  // The index form: the start grip (0) taken past the end turns the arc
  // round in the host; the segment turns it back.
  VLT_GeomCurve segment(arc());
  AcGePoint3dArray points;
  AcDbIntArray modes, geomIds;
  segment.getGripPoints(points, modes, geomIds);
  int startGrip = -1;
  for (int i = 0; i < points.length(); ++i) {
    if (points[i].isEqualTo(AcGePoint3d(1, 0, 0))) startGrip = i;
  }
  ASSERT_GE(startGrip, 0);
  // Copied before the move, because both old ends are needed afterwards to detect a swap.
  const AcGePoint3d s = segment.startPoint(), e = segment.endPoint();
  AcDbIntArray indices;
  indices.append(startGrip);
  // The start (1,0,0) goes to (-1,1,0), beyond the fixed end (0,1,0).
  ASSERT_EQ(segment.moveGripPointsAt(indices, AcGeVector3d(-2, 1, 0)), Acad::eOk);
  // Either end at the opposite old position counts as a swap; one comparison alone would miss the
  // other case.
  const bool swapped = segment.endPoint().isEqualTo(s, gTol()) || segment.startPoint().isEqualTo(e, gTol());
  EXPECT_FALSE(swapped) << "the segment keeps its direction";
  EXPECT_TRUE(near(segment.endPoint(), e, 1e-9));
}

// Curves that count the grip statuses they hear.
template <class Curve>
class Listening : public Curve {
 public:
  using Curve::Curve;
  // Counts first and then forwards, so the wrapped curve behaves as its own class does.
  void subGripStatus(const AcDb::GripStat status) override {
    ++heard;
    Curve::subGripStatus(status);
  }
  int heard = 0;
};

TEST_F(SegmentGrips, TheGripStatusOfASplineReachesTheManagerNotTheSpline) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0), AcGePoint3d(4, 0, 0)}) fit.append(p);
  // The test shares ownership with the segment, so the count can still be read after the segment
  // has gone into the drawing.
  auto spline = std::make_shared<Listening<AcDbSpline>>(fit);
  const AcDbObjectId id = append(new VLT_GeomCurve(spline));
  AcDbGripDataPtrArray grips = gripsOf(id);
  VLT_GeomCurve* seg = nullptr;
  ASSERT_EQ(acdbOpenObject(seg, id, AcDb::kForWrite), Acad::eOk);
  seg->gripStatus(AcDb::kGripsDone);
  seg->close();
  EXPECT_EQ(vlt::GripManager::instance().getGripsMap().count(id), 1u) << "done keeps the entry";
  endEdit(id, grips);
  EXPECT_EQ(vlt::GripManager::instance().getGripsMap().count(id), 0u);
  // Both statuses were sent by now, done and to be deleted, and neither was passed on to the
  // spline.
  EXPECT_EQ(spline->heard, 0);

  auto line = std::make_shared<Listening<AcDbLine>>(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  VLT_GeomCurve lineSegment(line);
  // For a line the status goes on to the wrapped curve, even though this segment is in no drawing.
  lineSegment.gripStatus(AcDb::kGripsDone);
  EXPECT_EQ(line->heard, 1);
}

}  // namespace
}  // namespace vlt::geom::test
