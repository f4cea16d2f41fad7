// Editing grid axes: grips and their moves, stretching, transformation,
// extending, splitting, offsetting, copying the label settings, and the
// last labels per drawing.
#include "fixture.h"

#include "db/dbents.h"

#include <cmath>
#include <memory>
#include <vector>

namespace vlt::gridaxis::test::edit_test {
namespace {

// Angles here are in radians; where degrees read better they are converted in place, as in 200 *
// kPi / 180.
constexpr double kPi = 3.14159265358979323846;

AcDbIntArray indices(std::initializer_list<int> list) {
  AcDbIntArray out;
  for (int i : list) out.append(i);
  return out;
}

// Takes ownership of the raw curves a split or offset call handed back, so they are freed when the
// returned vector goes. The array still holds the same pointers afterwards: pass it here once,
// since a second call would delete the curves twice.
std::vector<std::unique_ptr<VLT_CAxis>> owned(AcDbVoidPtrArray& curves) {
  std::vector<std::unique_ptr<VLT_CAxis>> axes;
  for (void* p : curves) axes.emplace_back(VLT_CAxis::cast(static_cast<AcRxObject*>(p)));
  return axes;
}

// The omitted z counts as 0, so a call with two coordinates also checks that the point has not
// left the plane z = 0.
bool at(const AcGePoint3d& p, double x, double y, double z = 0.0) {
  return p.isEqualTo(AcGePoint3d(x, y, z), AcGeTol(1e-9, 1e-9));
}

// The order of the grips matters to the move tests below, which address them by index: 0 start, 1
// end, 2 middle, and for an arc 3 its centre.
TEST_F(GridAxisTest, GripsOfStraightAndArcAxes) {
  auto straight = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(straight->getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 3);
  EXPECT_TRUE(at(grips[2], 5, 0));
  auto arc = arcAxis(AcGePoint3d(0, 0, 0), 5.0, 0.0, kPi / 2);
  // Grip points are appended to the array, so it is emptied first; otherwise the three grips of
  // the straight axis would be counted with the four of the arc.
  grips.setLogicalLength(0);
  ASSERT_EQ(arc->getGripPoints(grips, modes, ids), Acad::eOk);
  ASSERT_EQ(grips.length(), 4);
  EXPECT_TRUE(at(grips[0], 5, 0));
  EXPECT_TRUE(at(grips[1], 0, 5));
  EXPECT_TRUE(at(grips[2], 5 * std::cos(kPi / 4), 5 * std::sin(kPi / 4)));
  EXPECT_TRUE(at(grips[3], 0, 0));
  // Rasters have none, nor stretch points.
  auto raster = rasterWith(1, 1);
  grips.setLogicalLength(0);
  EXPECT_EQ(raster->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(raster->getStretchPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  EXPECT_EQ(straight->getStretchPoints(grips, modes, ids), Acad::eOk);
  EXPECT_EQ(grips.length(), 3);
}

TEST_F(GridAxisTest, MovingTheGripsOfAStraightAxis) {
  struct Case {
    const char* what;
    std::initializer_list<int> grips;
    AcGeVector3d offset;
    AcGePoint3d start, end;
  };
  // Offsets are flattened onto the axis plane, here z = 0: (0,5,3) moves the axis by (0,5,0), and
  // (0,0,4) on the end leaves nothing to move. In the third row the start would land on the end at
  // (10,0,0); the axis would have no length, so it stays as it was while the call still returns
  // eOk.
  const Case cases[] = {
      {"the midpoint alone moves the axis in its plane", {2}, {0, 5, 3}, {0, 5, 0}, {10, 5, 0}},
      {"with another grip the midpoint stays", {0, 2}, {0, 5, 0}, {0, 5, 0}, {10, 0, 0}},
      {"the start onto the end does nothing", {0}, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}},
      {"the end", {1}, {0, 0, 4}, {0, 0, 0}, {10, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh axis per row, so that no move builds on the one before.
    auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    EXPECT_EQ(axis->moveGripPointsAt(indices(c.grips), c.offset), Acad::eOk);
    EXPECT_TRUE(axis->startPoint().isEqualTo(c.start));
    EXPECT_TRUE(axis->endPoint().isEqualTo(c.end));
  }
}

TEST_F(GridAxisTest, MovingTheGripsOfAnArcAxisRefitsTheArc) {
  // Centre (0,0,0), radius 5, from 0 to pi/2.
  auto make = [] { return arcAxis(AcGePoint3d(0, 0, 0), 5.0, 0.0, kPi / 2); };
  {
    SCOPED_TRACE("the centre moves the whole arc");
    auto axis = make();
    EXPECT_EQ(axis->movePointAt(3, indices({3}), AcGeVector3d(1, 0, 0)), Acad::eOk);
    EXPECT_TRUE(at(axis->centerPoint(), 1, 0));
    EXPECT_DOUBLE_EQ(axis->radius(), 5.0);
    EXPECT_DOUBLE_EQ(axis->startAng(), 0.0);
  }
  {
    SCOPED_TRACE("the middle onto (3,3)");
    auto axis = make();
    // The offset leads from the old middle, about (3.536,3.536), to (3,3). Start and end stay put,
    // and the three points define the new circle.
    const AcGeVector3d offset = AcGePoint3d(3, 3, 0) - AcGePoint3d(5 * std::cos(kPi / 4), 5 * std::sin(kPi / 4), 0);
    EXPECT_EQ(axis->movePointAt(2, indices({2}), offset), Acad::eOk);
    // By symmetry the centre is (c,c) with equal distances to (5,0) and (3,3): (5-c)² + c² =
    // 2(3-c)², which gives c = -3.5. The squared radius is then 2 · 6.5² = 84.5, and the start
    // angle is atan(3.5 / 8.5), about 0.3906; the end angle is pi/2 minus that.
    EXPECT_TRUE(at(axis->centerPoint(), -3.5, -3.5));
    EXPECT_NEAR(axis->radius(), std::sqrt(84.5), 1e-9);
    EXPECT_NEAR(axis->startAng(), 0.3906070436976868, 1e-9);
    EXPECT_NEAR(axis->endAng(), 1.1801892830972098, 1e-9);
    EXPECT_TRUE(at(axis->startPoint(), 5, 0));
    EXPECT_TRUE(at(axis->endPoint(), 0, 5));
  }
  {
    SCOPED_TRACE("the middle by (1,1): the start lies clockwise of the x axis");
    auto axis = make();
    // The middle goes to about (4.536,4.536), which puts the centre near (1.98,1.98), above the
    // start at (5,0). Seen from there the start lies about 33 degrees below the x direction. The
    // checks compare points, not angles, so they do not depend on how a negative start angle is
    // stored.
    EXPECT_EQ(axis->movePointAt(2, indices({2}), AcGeVector3d(1, 1, 0)), Acad::eOk);
    EXPECT_TRUE(at(axis->startPoint(), 5, 0));
    EXPECT_TRUE(at(axis->endPoint(), 0, 5));
    AcGePoint3d s, e, m;
    axis->calcArcPoints(s, e, m);
    EXPECT_TRUE(at(m, 5 * std::cos(kPi / 4) + 1, 5 * std::sin(kPi / 4) + 1));
  }
  {
    SCOPED_TRACE("an arc beyond half a turn: its start grip moves");
    // Both angles lie past pi, though the arc itself sweeps just 60 degrees. The ends are read
    // before the move because the refit changes centre, radius and angles together.
    auto axis = arcAxis(AcGePoint3d(0, 0, 0), 5.0, 200 * kPi / 180, 260 * kPi / 180);
    const AcGePoint3d end = axis->endPoint();
    const AcGePoint3d start = axis->startPoint();
    EXPECT_EQ(axis->moveGripPointsAt(indices({0}), AcGeVector3d(-1, 0, 0)), Acad::eOk);
    EXPECT_TRUE(axis->startPoint().isEqualTo(start + AcGeVector3d(-1, 0, 0)));
    EXPECT_TRUE(axis->endPoint().isEqualTo(end));
  }
  {
    SCOPED_TRACE("onto another grip: nothing");
    auto axis = make();
    // The start (5,0) moved by (-5,5) falls on the end (0,5). Two equal points cannot define a
    // circle with the third, so the arc is left alone and the call still reports eOk.
    EXPECT_EQ(axis->movePointAt(0, indices({0}), AcGeVector3d(-5, 5, 0)), Acad::eOk);
    EXPECT_TRUE(at(axis->centerPoint(), 0, 0));
    EXPECT_DOUBLE_EQ(axis->radius(), 5.0);
  }
}

TEST_F(GridAxisTest, StretchingMovesTheEndsAndAWindowRoundAllMovesTheWhole) {
  auto straight = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  // Unlike the midpoint grip, the midpoint as a stretch point moves nothing by itself. The end
  // (11,1) checked after the next call confirms it: had this call moved the end too, it would be
  // at (12,2).
  EXPECT_EQ(straight->moveStretchPointsAt(indices({2}), AcGeVector3d(1, 1, 0)), Acad::eOk);
  EXPECT_TRUE(at(straight->startPoint(), 0, 0));
  EXPECT_EQ(straight->moveStretchPointsAt(indices({0, 1, 2}), AcGeVector3d(1, 1, 0)), Acad::eOk);
  EXPECT_TRUE(at(straight->startPoint(), 1, 1));
  EXPECT_TRUE(at(straight->endPoint(), 11, 1));

  auto arc = arcAxis(AcGePoint3d(0, 0, 0), 5.0, 0.0, kPi / 2);
  // With the four points chosen the arc is shifted, not refitted, which is why radius and end
  // angle must come out exactly equal.
  EXPECT_EQ(arc->moveStretchPointsAt(indices({0, 1, 2, 3}), AcGeVector3d(2, 3, 0)), Acad::eOk);
  EXPECT_TRUE(at(arc->centerPoint(), 2, 3));
  EXPECT_DOUBLE_EQ(arc->radius(), 5.0);
  EXPECT_DOUBLE_EQ(arc->endAng(), kPi / 2);
  // The end alone refits the arc through the moved end.
  EXPECT_EQ(arc->moveStretchPointsAt(indices({1}), AcGeVector3d(0, 1, 0)), Acad::eOk);
  // After the shift the end was at (2,8), so one more unit in y gives (2,9). The start keeps its
  // place at (2+5,3).
  EXPECT_TRUE(at(arc->endPoint(), 2, 9));
  EXPECT_TRUE(at(arc->startPoint(), 7, 3));
}

TEST_F(GridAxisTest, TransformationMovesTurnsAndRefuses) {
  auto straight = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(straight->transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  EXPECT_TRUE(at(straight->endPoint(), 0, 10));
  // A turn out of the plane takes the plane along.
  EXPECT_EQ(straight->transformBy(AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d::kXAxis, AcGePoint3d::kOrigin)),
            Acad::eOk);
  EXPECT_TRUE(at(straight->endPoint(), 0, 0, 10));
  EXPECT_TRUE(straight->normal().isEqualTo(AcGeVector3d(0, -1, 0)));

  auto arc = arcAxis(AcGePoint3d(1, 1, 0), 2.0, 0.0, kPi / 2);
  EXPECT_EQ(arc->transformBy(AcGeMatrix3d::translation(AcGeVector3d(3, 0, 0))), Acad::eOk);
  EXPECT_TRUE(at(arc->centerPoint(), 4, 1));
  // The scaling is about the arc's own centre, so the centre stays at (4,1) and the radius doubles
  // from 2 to 4.
  EXPECT_EQ(arc->transformBy(AcGeMatrix3d::scaling(2.0, AcGePoint3d(4, 1, 0))), Acad::eOk);
  EXPECT_DOUBLE_EQ(arc->radius(), 4.0);
  // The host's arc refuses a non-uniform scaling: so does the axis.
  AcGeMatrix3d squash;
  // A new matrix is the identity, so this doubles x and leaves y and z as they are. The refusal
  // has to come before anything is changed, as the checks of centre and radius show.
  squash.entry[0][0] = 2.0;
  EXPECT_EQ(arc->transformBy(squash), Acad::eNotApplicable);
  EXPECT_TRUE(at(arc->centerPoint(), 4, 1));
  EXPECT_DOUBLE_EQ(arc->radius(), 4.0);
}

TEST_F(GridAxisTest, ExtendingAStraightAxisAlongItsLine) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(axis->extend(true, AcGePoint3d(-5, 0, 0)), Acad::eOk);
  EXPECT_TRUE(at(axis->startPoint(), -5, 0));
  // The first argument picks the end to move, true for the start. The end goes back from x = 10 to
  // 3, so extending may also shorten the axis.
  EXPECT_EQ(axis->extend(false, AcGePoint3d(3, 0, 0)), Acad::eOk) << "anywhere on the line";
  EXPECT_TRUE(at(axis->endPoint(), 3, 0));
  // The point lies 1 beside the line and is rejected rather than projected onto it; the start
  // keeps its earlier value.
  EXPECT_EQ(axis->extend(true, AcGePoint3d(-5, 1, 0)), Acad::eInvalidInput);
  EXPECT_TRUE(at(axis->startPoint(), -5, 0));
  EXPECT_EQ(axis->extend(2.0), Acad::eInvalidInput);
  auto arc = arcAxis(AcGePoint3d(0, 0, 0), 5.0, 0.0, 1.0);
  // The point is the arc's own start, so it is refused for being an arc and not for a point off
  // the curve.
  EXPECT_EQ(arc->extend(true, AcGePoint3d(5, 0, 0)), Acad::eInvalidInput);
}

TEST_F(GridAxisTest, SplittingGivesConsecutivePieces) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), L"S");
  axis->setDTHmm(3.0);
  axis->setColorIndex(6);
  struct Case {
    const char* what;
    std::vector<double> params;
    std::vector<double> cuts;  // piece ends along x
  };
  // Parameters of a straight axis run from 0 to 1 over its length, so 0.5 and 0.2 on 10 units cut
  // at 5 and 2. They may come unsorted; the pieces follow the direction of the axis. Values at or
  // outside the ends are dropped, which avoids pieces of no length, and with none left the result
  // is one piece of full length.
  const Case cases[] = {
      {"two parameters", {0.5, 0.2}, {0, 2, 5, 10}},
      {"at and beyond the ends", {0.0, 1.0, 1.5, -0.5, 0.5}, {0, 5, 10}},
      {"none inside", {2.0}, {0, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AcGeDoubleArray params;
    for (double t : c.params) params.append(t);
    AcDbVoidPtrArray curves;
    ASSERT_EQ(axis->getSplitCurves(params, curves), Acad::eOk);
    const auto pieces = owned(curves);
    // The list of cuts includes both ends of the axis, hence one piece fewer than entries: {0, 2,
    // 5, 10} stands for three.
    ASSERT_EQ(pieces.size(), c.cuts.size() - 1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(at(pieces[i]->startPoint(), c.cuts[i], 0));
      EXPECT_TRUE(at(pieces[i]->endPoint(), c.cuts[i + 1], 0));
      // Pieces inherit label, settings and colour from the axis they are cut from, but belong to
      // no raster.
      EXPECT_EQ(pieces[i]->posNumber(), L"S");
      EXPECT_EQ(pieces[i]->dTHmm(), 3.0);
      EXPECT_EQ(pieces[i]->colorIndex(), 6);
      EXPECT_EQ(pieces[i]->getAxisRaster(), nullptr);
    }
  }
  // By points, and an arc in angles.
  AcGePoint3dArray points;
  points.append(AcGePoint3d(4, 0, 0));
  AcDbVoidPtrArray curves;
  ASSERT_EQ(axis->getSplitCurves(points, curves), Acad::eOk);
  EXPECT_EQ(owned(curves).size(), 2u);
  auto arc = arcAxis(AcGePoint3d(0, 0, 0), 5.0, 0.0, kPi);
  AcGeDoubleArray params;
  // For an arc the parameter is the angle itself, not a fraction: pi/2 halves an arc from 0 to pi.
  params.append(kPi / 2);
  AcDbVoidPtrArray arcs;
  ASSERT_EQ(arc->getSplitCurves(params, arcs), Acad::eOk);
  const auto halves = owned(arcs);
  ASSERT_EQ(halves.size(), 2u);
  EXPECT_EQ(halves[0]->axisType(), VLT_CAxis::kArc);
  EXPECT_DOUBLE_EQ(halves[0]->endAng(), kPi / 2);
  EXPECT_DOUBLE_EQ(halves[1]->startAng(), kPi / 2);
  EXPECT_TRUE(at(halves[1]->endPoint(), -5, 0));
}

TEST_F(GridAxisTest, OffsettingAStraightAxisToTheLeftOfItsDirection) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), L"O");
  AcDbVoidPtrArray curves;
  // A positive distance goes to the left: the axis runs along +x, so an offset of 1 lands on y =
  // 1.
  ASSERT_EQ(axis->getOffsetCurves(1.0, curves), Acad::eOk);
  const auto offsets = owned(curves);
  ASSERT_EQ(offsets.size(), 1u);
  EXPECT_TRUE(at(offsets[0]->startPoint(), 0, 1));
  EXPECT_TRUE(at(offsets[0]->endPoint(), 10, 1));
  EXPECT_EQ(offsets[0]->posNumber(), L"O");
  auto arc = arcAxis(AcGePoint3d(0, 0, 0), 5.0, 0.0, 1.0);
  AcDbVoidPtrArray none;
  EXPECT_EQ(arc->getOffsetCurves(1.0, none), Acad::eNotApplicable);
  EXPECT_TRUE(none.isEmpty());
}

TEST_F(GridAxisTest, CopyingPropsToAMemberAxisSetsItsRaster) {
  auto source = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), L"Z");
  source->setSymbolType(0);
  source->setCaptionEnd(1);
  source->setAngleZero(1);
  auto raster = rasterWith(1, 1);
  VLT_CAxis& member = *raster->vecAxisNc(VLT_CAxisRaster::kAlong)[0];
  // An axis inside a raster takes its label settings from the raster, so the copy has to end up
  // there; the label itself goes to the member.
  EXPECT_EQ(source->copyProps(member), Acad::eOk);
  EXPECT_EQ(raster->symbolType(), 0);
  EXPECT_EQ(raster->captionEnd(), 1);
  EXPECT_EQ(raster->angleZero(), 1);
  EXPECT_EQ(member.posNumber(), L"Z");
  // A cross axis takes the cross captions, whatever its own fields hold.
  VLT_CAxis& cross = *raster->vecAxisNc(VLT_CAxisRaster::kCross)[0];
  raster->setCaptionCross(0, 0);
  cross.setCaptionStart(1);
  // Compared with what the raster reports after the setter has run, not with a fixed number: what
  // matters is that axis and raster agree.
  EXPECT_EQ(cross.captionStart(), raster->captionCross(0));
}

TEST_F(GridAxisTest, LastLabelsAreKeptPerDrawing) {
  EXPECT_EQ(VLT_CAxis::lastLabel(0), L"A");
  EXPECT_EQ(VLT_CAxis::lastLabel(1), L"1");
  VLT_CAxis::setLastLabel(0, L"D");
  // The Nc form gives a reference to the stored label, so assigning to it has the same effect as
  // setLastLabel.
  VLT_CAxis::lastLabelNc(1) = L"7";
  EXPECT_EQ(VLT_CAxis::lastLabel(0), L"D");
  EXPECT_EQ(VLT_CAxis::lastLabel(1), L"7");
  {
    AcDbDatabase other(true, true);
    // Labels are looked up through the working database, so switching it is enough to see the
    // defaults of a new drawing. It must be switched back before the block ends, because `other`
    // is destroyed there and would otherwise remain the working database.
    acdbHostApplicationServices()->setWorkingDatabase(&other);
    EXPECT_EQ(VLT_CAxis::lastLabel(0), L"A");
    acdbHostApplicationServices()->setWorkingDatabase(db);
  }
  // An index of no label is reported and stands for 0; setting it changes
  // nothing.
  asserts.clear();
  EXPECT_EQ(VLT_CAxis::lastLabel(5), L"D");
  VLT_CAxis::setLastLabel(-1, L"X");
  EXPECT_EQ(VLT_CAxis::lastLabel(0), L"D");
  EXPECT_EQ(VLT_CAxis::lastLabel(1), L"7");
  // One report from the read with 5 and one from the write with -1; the two valid reads in between
  // add none.
  EXPECT_EQ(asserts.count(), 2u);
}

}  // namespace
}  // namespace vlt::gridaxis::test::edit_test

namespace vlt::gridaxis::test::edit_test {
namespace {

TEST_F(GridAxisTest, LabelLayoutHelpersOfTheEditorApplication) {
  auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  const AcGePoint3d p(1, 0, 0), q(8, 0, 0);
  struct Case {
    int captionStart, captionEnd, useP, useQ;
    double length;
  };
  // On the axis from 0 to 10, p is at 1 and q at 8. With both captions the flags choose the ends:
  // p to q is 7, p to the end 9, the start to q 8, and neither flag gives 0. With one caption its
  // own point counts even though the flags are 0: 10 - 1 = 9 for the start, 8 for the end. Without
  // captions the flags are ignored and the full 10 comes back.
  for (const Case& c : {Case{1, 1, 1, 1, 7}, Case{1, 1, 1, 0, 9}, Case{1, 1, 0, 1, 8}, Case{1, 1, 0, 0, 0},
                        Case{1, 0, 0, 0, 9}, Case{0, 1, 0, 0, 8}, Case{0, 0, 1, 1, 10}}) {
    axis->setCaptionStart(c.captionStart);
    axis->setCaptionEnd(c.captionEnd);
    EXPECT_DOUBLE_EQ(axis->vlt_lengthAxis(p, q, c.useP, c.useQ), c.length)
        << c.captionStart << c.captionEnd << c.useP << c.useQ;
  }

  // Intersections collected once each, on the axis plane.
  AcArray<AcGePoint3d> points;
  AcGePoint3d to(0, 0, 0), hit;
  const AcGeMatrix3d lift = AcGeMatrix3d::translation(AcGeVector3d(0, 0, 3));
  // The line from (0,0) to (10,0) meets the one from (5,-5) to (5,5) at (5,0). The call also fills
  // `to` from the 2D point. Both results lie at z = 0 although the matrix lifts by 3.
  EXPECT_EQ(axis->vlt_interceptPoints(AcGePoint2d(10, 0), AcGePoint3d(0, 0, 0), to, AcGePoint3d(5, -5, 0),
                                      AcGePoint3d(5, 5, 0), hit, lift, points),
            1);
  EXPECT_TRUE(to.isEqualTo(AcGePoint3d(10, 0, 0)));
  EXPECT_TRUE(hit.isEqualTo(AcGePoint3d(5, 0, 0)));
  EXPECT_EQ(axis->vlt_interceptPoints(AcGePoint2d(10, 0), AcGePoint3d(0, 0, 0), to, AcGePoint3d(5, -5, 0),
                                      AcGePoint3d(5, 5, 0), hit, lift, points),
            0)
      << "already listed";
  // The line now ends at x = 1, short of the other at x = 5, so nothing is added and the list
  // keeps its single point.
  EXPECT_EQ(axis->vlt_interceptPoints(AcGePoint2d(1, 0), AcGePoint3d(0, 0, 0), to, AcGePoint3d(5, -5, 0),
                                      AcGePoint3d(5, 5, 0), hit, lift, points),
            0)
      << "no crossing";
  EXPECT_EQ(points.length(), 1);

  // The first point becomes the start; a found flag other than 0 or 1 is reported.
  AcGePoint3d start(9, 9, 9);
  int found = 0;
  // An empty list leaves both the start point and the flag as they were.
  axis->vlt_newStartPoint(AcArray<AcGePoint3d>(), start, found);
  EXPECT_EQ(found, 0);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(9, 9, 9)));
  axis->vlt_newStartPoint(points, start, found);
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(5, 0, 0)));
  asserts.clear();
  // The flag is read as well as written, so a caller has to initialise it to 0 or 1. The report is
  // looked up by the exact text of the asserted condition; rewording that condition breaks this
  // test.
  found = 2;
  axis->vlt_newStartPoint(points, start, found);
  EXPECT_EQ(asserts.count("(boControl == TRUE) || (boControl == FALSE)"), 1u);
}

}  // namespace
}  // namespace vlt::gridaxis::test::edit_test
