// Layout helpers (meshes with a fitting mesh, label points and diagonals,
// lap-text places, half angles) and geometry utilities (point in polygon,
// perpendicular feet, cut marks, block entities).
#include "meshfixture.h"

#include "db/dbents.h"
#include "db/dbsymtb.h"
#include "db/testing/drawings.h"
#include "vltbase/ostream.h"
#include "gi/gidraw.h"
#include "vltbase/gidraw.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/cutmark.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/resources.h"
#include "vltrebar/bmview.h"
#include "vltrebar/shapes.h"
#include "vltrebar/textdirs.h"
#include "vltrebar/meshgeometry.h"
#include "vltrebar/meshlayout.h"
#include "vltrebar/meshstyle.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace vlt::rebar::testing {
namespace {

using Layouts = MeshTest;
using Geometry = MeshTest;

constexpr double kHalfPi = 1.5707963267948966;

TEST_F(Layouts, MeshesWithAFittingMesh) {
  // a is the mesh length, b the length to cover, c the lap, and rest the length of the fitting
  // mesh that closes the row. The count includes the fitting mesh.
  struct Case {
    double a, b, c;
    int force;
    int count;
    double rest;
  };
  // With a lap of 0.5, two meshes cover 5 + 4.5 = 9.5 of 12; the missing 2.5 plus the lap gives a
  // third mesh of 3.0. With a lap of 3, four meshes reach 11, leaving 1 + 3 = 4.0. That gap of 1
  // is shorter than the lap, and the result is -1 unless force is set, which gives 4 + 1 = 5. At
  // 9.7 the gap of 0.2 is likewise below the lap of 0.5.
  for (const Case& c : {Case{5.0, 12.0, 0.5, 0, 3, 3.0}, Case{5.0, 9.5, 0.5, 0, 2, 0.0}, Case{5.0, 12.0, 3.0, 0, -1, 4.0},
                        Case{5.0, 12.0, 3.0, 1, 5, 4.0}, Case{5.0, 5.0, 0.5, 0, 1, 0.0}, Case{5.0, 9.7, 0.5, 0, -1, 0.7}}) {
    // The odd start value shows whether rest was written: it is set even where the count is -1,
    // but left alone in the loop below.
    double rest = -7.0;
    EXPECT_EQ(lytkX_Meshes_PassMesh_LapFix(rest, c.a, c.b, c.c, c.force), c.count) << c.b << " " << c.c;
    EXPECT_NEAR(rest, c.rest, 1e-12) << c.b << " " << c.c;
  }
  // Each further mesh gains its length less the lap, here zero, next to nothing or less, so no
  // number of meshes would cover the length. Force does not override this.
  for (double lap : {5.0, 5.0 - 1e-12, 6.0}) {
    double rest = -7.0;
    EXPECT_EQ(lytkX_Meshes_PassMesh_LapFix(rest, 5.0, 12.0, lap, 1), -1) << "a mesh not longer than its lap";
    EXPECT_EQ(rest, -7.0);
  }
}

TEST_F(Layouts, LabelPointsDiagonalsAndHalfAngles) {
  const AcGePoint3d line[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)};
  EXPECT_TRUE(getTextBlockPt(line, 0.25, AcGeVector3d::kZAxis, 0.5, 0, AcGePoint3d::kOrigin)
                  .isEqualTo(AcGePoint3d(1, -0.5, 0)))
      << "to the right of the line";
  // On the arc about (0, -4) through (0, 0).
  const AcGePoint3d chord[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(4, -4, 0)};
  const AcGePoint3d bent = getTextBlockPt(chord, 0.5, AcGeVector3d::kZAxis, 0.0, 1, AcGePoint3d(0, -4, 0));
  // The middle of the straight chord, (2, -2), is only 2.83 from the centre; a distance of 4
  // proves that the point was taken on the arc.
  EXPECT_NEAR((bent - AcGePoint3d(0, -4, 0)).length(), 4.0, 1e-12);

  VLT_CMeshStyle style;
  style.setTiltAngle(0.0);
  const AcGePoint3d corners[4] = {AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), AcGePoint3d(5, 2, 0),
                                  AcGePoint3d(0, 2, 0)};
  AcGeVector3d direction;
  AcGePoint3d out[2];
  getDiagonalPts(corners, direction, out, 0, &style, 0.0, nullptr);
  EXPECT_EQ(out[0], corners[0]) << "a rising first diagonal in plan view 0";
  EXPECT_EQ(direction, AcGeVector3d(5, 2, 0));
  getDiagonalPts(corners, direction, out, 1, &style, 0.0, nullptr);
  EXPECT_EQ(out[0], corners[1]) << "the other diagonal in other views";
  // Only the direction is reversed for reading; the start point stays at corners[1], so adding
  // direction to it does not lead to the opposite corner.
  EXPECT_EQ(direction, AcGeVector3d(5, -2, 0)) << "(-5, 2) turned to read upright";
  // A marker value that no corner has, so that an untouched output can be recognised.
  out[0] = AcGePoint3d(9, 9, 9);
  getDiagonalPts(corners, direction, out, 0, nullptr, 0.0, nullptr);
  EXPECT_EQ(out[0], AcGePoint3d(9, 9, 9)) << "nothing without a style";

  AcGeVector3d half;
  getHalfAngleDir(AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, &half, AcGeVector3d::kXAxis);
  // Half of the quarter turn from x to y is 45 degrees, and another 90 makes 135.
  EXPECT_TRUE(half.isEqualTo(AcGeVector3d(-1, 1, 0).normal())) << "a quarter turn or less gets another quarter";
  getHalfAngleDir(AcGeVector3d(-1, 0.1, 0), AcGeVector3d::kZAxis, &half, AcGeVector3d::kXAxis);
  // The turn is 180 - 5.7 = 174.3 degrees, more than a quarter, so plain halving applies and gives
  // about 87.1.
  EXPECT_NEAR(half.x, std::cos((3.141592653589793 - std::atan(0.1)) / 2), 1e-12);
  EXPECT_EQ(getHalfAngleDir(AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, nullptr, AcGeVector3d::kXAxis), nullptr);
}

TEST_F(Layouts, LapTextsAndTheirMirroredKinds) {
  const AcGePoint2d extents(2, 1);
  // The text is 2 wide and 1 high. In y it keeps a gap of 0.2 to the line, as 0.2 above it or -1 -
  // 0.2 = -1.2 below, while kinds 4 to 7 centre it at -1 / 2 = -0.5. Kinds outside 0 to 7 give the
  // origin.
  struct Case {
    int kind, rectangular, turned;
    double x, y;
  };
  // A lap of 6: right = 3 - 1 = 2, left = -3 - 1 = -4.
  for (const Case& c : {Case{0, 0, 0, 2, 0.2}, Case{1, 1, 1, 2, -1.2}, Case{1, 0, 1, 2, -2}, Case{1, 0, 0, -4, -1.2},
                        Case{2, 1, 0, -4, 0.2}, Case{2, 0, 0, -4, 1.2}, Case{2, 0, 1, 2, 0.2}, Case{3, 1, 1, -4, -1.2},
                        Case{4, 0, 0, 2, -0.5}, Case{5, 1, 0, 2, -0.5}, Case{6, 0, 0, -4, -0.5}, Case{7, 0, 0, 4, -0.5},
                        Case{8, 0, 0, 0, 0}, Case{-1, 0, 0, 0, 0}}) {
    const AcGePoint3d p =
        getLapTextOffset(6.0, extents, static_cast<VLT_CNBEnums::CornerPT>(c.kind), c.rectangular, c.turned);
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.kind << c.rectangular << c.turned;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.kind << c.rectangular << c.turned;
    EXPECT_EQ(p.z, 0.0);
  }
  // The kinds swap in pairs, so mirroring twice restores the first kind; a value outside the
  // pairs, such as 9, stays as it is.
  for (const auto& [kind, mirrored] : {std::pair{0, 3}, {3, 0}, {1, 2}, {2, 1}, {4, 6}, {6, 4}, {5, 7}, {7, 5}, {9, 9}}) {
    auto k = static_cast<VLT_CNBEnums::CornerPT>(kind);
    // Changes its argument in place, hence the variable that is not const.
    mirrorLapKind(k);
    EXPECT_EQ(k, mirrored) << kind;
  }
}

std::unique_ptr<AcDbPolyline> closedPolyline(std::initializer_list<std::pair<double, double>> points) {
  auto pl = std::make_unique<AcDbPolyline>();
  for (const auto& [x, y] : points) pl->addVertexAt(pl->numVerts(), AcGePoint2d(x, y));
  pl->setClosed(true);
  return pl;
}

TEST_F(Geometry, PointsInsideOutsideAndOnPolygons) {
  // The pointer must stay in scope as long as the reference below is used.
  const auto squarePl = closedPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const AcDbPolyline& square = *squarePl;
  // A U: the notch between its arms is outside.
  const auto concavePl = closedPolyline({{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}});
  const AcDbPolyline& concave = *concavePl;
  struct Case {
    const AcDbPolyline* pl;
    AcGePoint3d p;
    int inside;
  };
  for (const Case& c : {Case{&square, {5, 5, 0}, 1}, Case{&square, {15, 5, 0}, 0}, Case{&square, {-0.001, 5, 0}, 0},
                        Case{&concave, {4.5, 6, 0}, 0}, Case{&concave, {1.5, 6, 0}, 1}, Case{&concave, {4.5, 1.5, 0}, 1},
                        Case{&concave, {7.5, 8, 0}, 1}}) {
    // The third argument is the answer for points on the boundary. Passing 7 shows that it does
    // not leak into the results for points clearly inside or outside, which must be exactly 1 or
    // 0.
    EXPECT_EQ(vltTestPtInside(c.p, *c.pl, 7), c.inside) << c.p.x << " " << c.p.y;
  }
  for (int onBoundary : {0, 1}) {
    EXPECT_EQ(vltTestPtInside(AcGePoint3d(10, 5, 0), square, onBoundary), onBoundary);
    EXPECT_EQ(vltTestPtInside(AcGePoint3d(0, 0, 0), square, onBoundary), onBoundary) << "a vertex";
  }
}

TEST_F(Geometry, PerpendicularFeetCutMarksAndBlockEntities) {
  AcGePoint3d foot;
  vlt_LotRX(AcGePoint3d(5, 3, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0), foot);
  EXPECT_TRUE(foot.isEqualTo(AcGePoint3d(5, 0, 0))) << "on the line beyond its points";
  vlt_LotRX(AcGePoint3d(0, 2, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), foot);
  EXPECT_TRUE(foot.isEqualTo(AcGePoint3d(1, 1, 0)));
  // The function keeps its helper line between calls; after this release the next call has to
  // build a new one.
  vlt_releaseLotLine();
  vlt_LotRX(AcGePoint3d(0, 2, 0), AcGePoint3d(0, 0, 0), AcGePoint3d(0, 1, 0), foot);
  EXPECT_TRUE(foot.isEqualTo(AcGePoint3d(0, 2, 0))) << "a new line after the release";

  BV3CutMark hidden;
  hidden.m_DrawCut = 0;
  hidden.m_PtCut.set(1, 1, 0);
  BV3CutMark other;
  other.m_DrawCut = 5;
  other.m_PtCut.set(2, 0, 0);
  const std::vector<BV3CutMark> stored = {hidden, other};
  std::vector<BV3CutMark> marks;
  // Up to type 6 a stored mark is found by its point, not by the index: index 0 holds the hidden
  // mark at (1, 1), yet the mark at (2, 0) is returned.
  vltRecalcNewCutMark(2, 0, AcGePoint3d(2, 0, 0), stored, marks);
  vltRecalcNewCutMark(2, 1, AcGePoint3d(3, 0, 0), stored, marks);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].m_DrawCut, 5) << "the stored mark at the point keeps its flags";
  EXPECT_EQ(marks[1].m_DrawCut, 1) << "a new point gets a drawn mark";
  EXPECT_EQ(marks[1].m_PtCut, AcGePoint3d(3, 0, 0));
  // Needed because the next calls choose a stored mark by how many marks have been collected so
  // far.
  marks.clear();
  // The point matches no stored mark, so the choice rests on position. With 0 and then 1 marks
  // collected, the first two calls take stored[0] and stored[1] whatever the index; with 2
  // collected the stored marks are used up and the third call takes stored[0] by its index.
  vltRecalcNewCutMark(7, 1, AcGePoint3d(9, 9, 0), stored, marks);
  vltRecalcNewCutMark(7, 1, AcGePoint3d(9, 9, 0), stored, marks);
  vltRecalcNewCutMark(7, 0, AcGePoint3d(9, 9, 0), stored, marks);
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(marks[0].m_DrawCut, 0) << "above type 6 the stored marks in order";
  EXPECT_EQ(marks[1].m_DrawCut, 5);
  EXPECT_EQ(marks[2].m_DrawCut, 0) << "then the one at the index";
  vltRecalcNewCutMark(7, 2, AcGePoint3d(9, 9, 0), stored, marks);
  EXPECT_EQ(marks.back().m_DrawCut, 1) << "an index beyond the stored marks";

  VLT_COStream stream;
  stream << hidden;
  ASSERT_NE(stream.getStr(), nullptr);
  // Copied into a string of its own because del() below releases the stream's buffer.
  const std::wstring listed = stream.getStr();
  // rfind with position 0 tests for a prefix, so the format of the coordinates after the last
  // label is left open.
  EXPECT_EQ(listed.rfind(L"bv3CutMark\nm_DrawCut : FALSE\nm_PtCut   : ", 0), 0u) << listed;
  stream.del();

  AcDbBlockTable* blocks = nullptr;
  ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
  auto* block = new AcDbBlockTableRecord();
  block->setName(L"PARTS");
  AcDbObjectId blockId;
  blocks->add(blockId, block);
  // Once added, the record belongs to the database and is closed rather than deleted.
  block->close();
  blocks->close();
  const AcDbObjectId first = vlt::host::testing::addEntity(*db, new AcDbLine(), blockId);
  const AcDbObjectId gone = vlt::host::testing::addEntity(*db, new AcDbLine(), blockId);
  AcDbObject* erased = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(erased, gone, AcDb::kForWrite), Acad::eOk);
  // Erasing only flags the entity; its id stays valid, so the listing has to skip it on purpose.
  erased->erase();
  erased->close();
  AcDbObjectIdArray ids;
  // An entry present beforehand tells appending apart from replacing the array.
  ids.append(AcDbObjectId::kNull);
  EXPECT_EQ(addAllFromBlock(ids, blockId), Acad::eOk);
  ASSERT_EQ(ids.length(), 2) << "appended, erased entities skipped";
  EXPECT_EQ(ids[1], first);
  // The id of a line is accepted without an error and leaves the array unchanged, so callers
  // cannot detect a wrong id from the status.
  EXPECT_EQ(addAllFromBlock(ids, first), Acad::eOk);
  EXPECT_EQ(ids.length(), 2) << "not a block";
}

TEST_F(Geometry, LegsRunToTheNextVertexOrAlongTheViewsThreeDimensionalBar) {
  // A straight leg, a half circle of radius 1 and, closed, the way back.
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(3, 0), 1.0);
  pl.addVertexAt(2, AcGePoint2d(3, 2));
  pl.setClosed(Adesk::kTrue);
  // Leg 1 has a chord of 2 and a bulge of 1, a half circle of length pi. Leg 2 would be the
  // closing way back, 3.6 long, but it counts as no leg and gives 0, as do indices out of range.
  const struct {
    int leg;
    double length;
  } legs[] = {{0, 3.0}, {1, 3.141592653589793}, {2, 0.0}, {3, 0.0}, {-1, 0.0}};
  for (const auto& c : legs) EXPECT_NEAR(vltGetLegLength(pl, c.leg, 0), c.length, 1e-12) << "leg " << c.leg;

  // A view of a 3D bar: its legs are the bar's, not the view's two vertices.
  VLT_CRcBMView::rxInit();
  acrxBuildClassHierarchy();
  VLT_CRcBMView view;
  view.addVertexAt(0, AcGePoint2d(0, 0));
  view.addVertexAt(1, AcGePoint2d(10, 0));
  EXPECT_EQ(vltGetLegLength(view, 0, 0), 10.0) << "no 3D bar yet";
  AcGePoint3dArray bar;
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 2), AcGePoint3d(0, 3, 6)}) bar.append(p);
  // Filling the bar data is what turns the view into one of a 3D bar; from then on its own two
  // vertices no longer count.
  view.get3DBarDataNc() = AcGePolyline3d(bar);
  ASSERT_EQ(view.isA3DBar(), 1);
  // From (0, 0, 2) to (0, 3, 6) is 3 across and 4 up, hence 5. Three points make two legs, so leg
  // 2 is 0.
  for (const auto& [leg, length] : {std::pair{0, 2.0}, std::pair{1, 5.0}, std::pair{2, 0.0}})
    EXPECT_DOUBLE_EQ(vltGetLegLength(view, leg, 0), length) << "bar leg " << leg;
}

TEST_F(Geometry, LinetypesTwistAnglesAndScales) {
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForWrite), Acad::eOk);
  auto* dashed = new AcDbLinetypeTableRecord();
  dashed->setName(L"DASHED");
  AcDbObjectId dashedId;
  table->add(dashedId, dashed);
  dashed->close();
  table->close();
  AcDbLine line;
  line.setDatabaseDefaults(db.get());
  line.setLinetype(dashedId);
  const AcDbObjectId current = db->celtype();
  EXPECT_EQ(vltGetLinetypeId(&line, L"DASHED"), dashedId);
  // This name is not looked up in the table; it stands for the linetype set on the entity passed
  // in.
  EXPECT_EQ(vltGetLinetypeId(&line, L"_byblock"), dashedId) << "the entity's own";
  EXPECT_EQ(vltGetLinetypeId(&line, L"MISSING"), current) << "a missing linetype is not loaded";

  EXPECT_EQ(getTwistAngle(nullptr), 0.0);
  VLT_CGiWorldDraw world;
  EXPECT_EQ(getTwistAngle(&world), 0.0) << "not a viewport draw";
  // The cast below depends on the class being registered in the runtime hierarchy.
  VLT_CGiViewportDraw::rxInit();
  acrxBuildClassHierarchy();
  VLT_CGiViewportDraw modelSpace(AcDbObjectId::kNull);
  ASSERT_NE(AcGiViewportDraw::cast(&modelSpace), nullptr);
  EXPECT_EQ(getTwistAngle(&modelSpace), 0.0);
  // The x axis of this UCS points along world y, a turn of plus 90 degrees; the twist is the
  // opposite turn.
  db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0));
  EXPECT_NEAR(getTwistAngle(&modelSpace), -1.5707963267948966, 1e-12) << "without a viewport the UCS turns";

  // The expected value depends on whether the drawing's setup holds a positive scale, so both
  // outcomes are covered.
  if (!(vlt_getDwgScaleFromSetup(db.get()) > 0.0)) {
    EXPECT_EQ(vlt_getNM(AcGePoint3d(1, 2, 0), 7, nullptr), 7.0) << "no setup scale: the fallback";
  } else {
    EXPECT_EQ(vlt_getNM(AcGePoint3d(1, 2, 0), 7, nullptr), 1.0) << "no secondary scale at the point";
  }
}

TEST_F(Geometry, CutMarkDirectionsAndSymbols) {
  AcDbPolyline bar;
  bar.addVertexAt(0, AcGePoint2d(0, 0));
  bar.addVertexAt(1, AcGePoint2d(10, 0));
  const AcDbLine cut(AcGePoint3d(5, -1, 0), AcGePoint3d(5, 1, 0));
  AcGeVector3d dir;
  AcGeVector3d dirUcs;
  AcGeVector3d bisector;
  int inUcs = 0;
  // The result is the kind of mark, 2 for a slash and 1 for a circle. The cut runs straight up,
  // which gives the y direction.
  EXPECT_EQ(vlt_calcCutMarkDir(AcGePoint3d(5, 0, 0), &cut, &bar, dir, &bisector, AcGeVector3d::kZAxis, dirUcs, &inUcs), 2)
      << "a bar 45 degrees off the slash gets a slash";
  EXPECT_TRUE(dir.isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_EQ(inUcs, 0);
  EXPECT_TRUE(bisector.normal().isEqualTo(AcGeVector3d::kYAxis)) << "the bar's direction turned a quarter";
  AcDbPolyline diagonal;
  diagonal.addVertexAt(0, AcGePoint2d(0, 0));
  // This bar rises at 47.7 degrees, close to the slash's 45 but not equal to it, so the test for a
  // bar along the slash works with a tolerance.
  diagonal.addVertexAt(1, AcGePoint2d(10, 11));
  const AcDbLine across(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 0, 0));
  EXPECT_EQ(vlt_calcCutMarkDir(AcGePoint3d(5, 5.5, 0), &across, &diagonal, dir, nullptr, AcGeVector3d::kZAxis, dirUcs,
                               nullptr),
            1)
      << "a bar along the slash gets a circle";
  // A closed cut: the direction from its start to the point.
  const AcDbCircle ring(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 2.0);
  // The circle starts at (7, 0), so the direction to (3, 0) is minus x. This branch also sets the
  // UCS flag, which the open cut left at 0.
  EXPECT_EQ(vlt_calcCutMarkDir(AcGePoint3d(3, 0, 0), &ring, &bar, dir, nullptr, AcGeVector3d::kZAxis, dirUcs, &inUcs), 2);
  EXPECT_EQ(inUcs, 1);
  EXPECT_TRUE(dir.isEqualTo(AcGeVector3d(-1, 0, 0)));

  vlt_turnCutMarkDir(&cut, &bar, AcGePoint3d(5, 0, 0), dir);
  EXPECT_TRUE(dir.normal().isEqualTo(AcGeVector3d(-1, -1, 0).normal())) << "into the third quadrant";
  const AcDbLine slanted(AcGePoint3d(4, 1, 0), AcGePoint3d(6, -1, 0));
  vlt_turnCutMarkDir(&slanted, &bar, AcGePoint3d(5, 0, 0), dir);
  EXPECT_TRUE(dir.normal().isEqualTo(AcGeVector3d::kYAxis)) << "a slash along the bar is turned away from it";
}

// A bar counting how often its derivative at a point is asked for.
class CountedBar : public AcDbPolyline {
 public:
  using AcDbCurve::getFirstDeriv;
  // Counts only queries by point; queries by parameter go through the other overload and leave the
  // count alone.
  Acad::ErrorStatus getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& d) const override {
    ++asked;
    return AcDbPolyline::getFirstDeriv(point, d);
  }
  // Mutable because the counting happens inside a const method.
  mutable int asked = 0;
};

// A slash cut mark's turn takes the bar's derivative its direction found at
// the point, with the same directions to the bit as when it works it out
// again; where the direction found none there, the turn asks for itself.
TEST_F(Geometry, ASlashTurnTakesTheBarsDerivativeTheDirectionFound) {
  CountedBar bar;
  // A bulge of 0.4 over a chord of 10 bows out by 0.4 * 5 = 2 to the right, so (5, -2) in the
  // cases below is the crown of this arc.
  bar.addVertexAt(0, AcGePoint2d(0, 0), 0.4);
  bar.addVertexAt(1, AcGePoint2d(10, 0));
  bar.addVertexAt(2, AcGePoint2d(10, 7));
  const struct {
    AcGePoint3d at;
    bool found;
    int asked;  // by the direction and the turn together
  } cases[] = {{AcGePoint3d(10, 3, 0), true, 1}, {AcGePoint3d(5, -2, 0), true, 1}, {AcGePoint3d(3, 4, 0), false, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at.y);
    const AcDbLine cut(c.at + AcGeVector3d(-1, -2, 0), c.at + AcGeVector3d(1, 2, 0));
    AcGeVector3d dir, dirUcs, turned;
    int inUcs = 0;
    VLT_CBarDerivAtPoint found;
    // The bar is shared by all cases, so the count must restart for each.
    bar.asked = 0;
    const int kind = vlt_calcCutMarkDir(c.at, &cut, &bar, dir, nullptr, AcGeVector3d::kZAxis, dirUcs, &inUcs, &found);
    // Must follow the direction call with the same point and bar, as it relies on what that call
    // stored in found.
    vlt_turnCutMarkDir(&cut, &bar, c.at, turned, &found);
    EXPECT_EQ(found.found, c.found);
    EXPECT_EQ(bar.asked, c.asked);
    AcGeVector3d dirAlone, dirUcsAlone, turnedAlone;
    int inUcsAlone = 0;
    // The same work without the shared record serves as the reference.
    EXPECT_EQ(vlt_calcCutMarkDir(c.at, &cut, &bar, dirAlone, nullptr, AcGeVector3d::kZAxis, dirUcsAlone, &inUcsAlone),
              kind);
    vlt_turnCutMarkDir(&cut, &bar, c.at, turnedAlone);
    // Comparing bytes is stricter than isEqualTo: it has no tolerance and even tells 0.0 from
    // -0.0.
    EXPECT_EQ(std::memcmp(&dir, &dirAlone, sizeof dir), 0);
    EXPECT_EQ(std::memcmp(&turned, &turnedAlone, sizeof turned), 0);
  }
}

// A cut mark's direction takes the bar's parameter at the point its caller
// found there, without asking the bar for the point again: the same kind,
// directions and turn to the bit as when it works them out itself; where
// the point is not on the bar, the direction asks at the scaled point and
// the turn asks for itself.
TEST_F(Geometry, ACutMarksDirectionTakesTheBarsParameterItsCallerFound) {
  CountedBar bar;
  bar.addVertexAt(0, AcGePoint2d(0, 0), 0.4);
  bar.addVertexAt(1, AcGePoint2d(10, 0));
  bar.addVertexAt(2, AcGePoint2d(10, 7), -0.3);
  bar.addVertexAt(3, AcGePoint2d(4, 9));
  const struct {
    AcGePoint3d at;
    bool onBar;
  } cases[] = {{AcGePoint3d(10, 3, 0), true},  {AcGePoint3d(5, -2, 0), true}, {AcGePoint3d(10, 0, 0), true},
               {AcGePoint3d(0, 0, 0), true},   {AcGePoint3d(4, 9, 0), true},  {AcGePoint3d(3, 4, 0), false},
               {AcGePoint3d(10, 7.5, 0), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
    const AcDbLine cut(c.at + AcGeVector3d(-1, -2, 0), c.at + AcGeVector3d(1, 2, 0));
    VLT_CBarDerivAtPoint handed;
    // Both flags are needed: paramAsked with paramFound false says that the point is known to be
    // off the bar, which differs from a record in which nobody has asked yet.
    handed.paramAsked = true;
    handed.paramFound = bar.getParamAtPoint(c.at, handed.param) == Acad::eOk;
    EXPECT_EQ(handed.paramFound, c.onBar);
    AcGeVector3d dir, dirUcs, bisector, turned;
    int inUcs = 0;
    bar.asked = 0;
    const int kind =
        vlt_calcCutMarkDir(c.at, &cut, &bar, dir, &bisector, AcGeVector3d::kZAxis, dirUcs, &inUcs, &handed);
    vlt_turnCutMarkDir(&cut, &bar, c.at, turned, &handed);
    EXPECT_EQ(handed.found, c.onBar);
    // On the bar the derivative comes from the handed parameter, so no query by point is left. Off
    // the bar the failed first query is saved, leaving 2 instead of the 3 of the test above.
    EXPECT_EQ(bar.asked, c.onBar ? 0 : 2) << "off the bar: the direction at the scaled point and the turn";
    AcGeVector3d dirAlone, dirUcsAlone, bisectorAlone, turnedAlone;
    int inUcsAlone = 0;
    // An empty record makes the direction find the parameter itself, and also exposes the
    // derivative for the comparison below.
    VLT_CBarDerivAtPoint alone;
    EXPECT_EQ(vlt_calcCutMarkDir(c.at, &cut, &bar, dirAlone, &bisectorAlone, AcGeVector3d::kZAxis, dirUcsAlone,
                                 &inUcsAlone, &alone),
              kind);
    vlt_turnCutMarkDir(&cut, &bar, c.at, turnedAlone, &alone);
    EXPECT_EQ(inUcs, inUcsAlone);
    EXPECT_EQ(std::memcmp(&dir, &dirAlone, sizeof dir), 0);
    EXPECT_EQ(std::memcmp(&dirUcs, &dirUcsAlone, sizeof dirUcs), 0);
    EXPECT_EQ(std::memcmp(&bisector, &bisectorAlone, sizeof bisector), 0);
    EXPECT_EQ(std::memcmp(&handed.derivative, &alone.derivative, sizeof alone.derivative), 0);
    EXPECT_EQ(std::memcmp(&turned, &turnedAlone, sizeof turned), 0);
  }
}

// A cut line of a class of its own, whose derivatives change along a
// straight piece.
class OwnCut : public AcDbPolyline {
 public:
  using AcDbCurve::getFirstDeriv;
  // On a straight piece a plain polyline has one derivative throughout. The factor breaks that: at
  // parameter 0.5 the result is 1.5 times the base value, so reusing one value per piece would
  // give a wrong answer for this class.
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& d) const override {
    const Acad::ErrorStatus es = AcDbPolyline::getFirstDeriv(param, d);
    d *= 1.0 + param;
    return es;
  }
};

// A comparison of bytes also lets a NaN equal itself, which a comparison with == would not.
bool sameBits(const AcGeVector3d& a, const AcGeVector3d& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The values kept of one cut line answer its derivatives to the bit and with
// the same status as the cut line itself: on straight pieces and arcs, at
// the ends, off the pieces and for a class with derivatives of its own; a
// straight piece is worked out once however often it is asked.
TEST_F(Geometry, ACutLinesKeptDerivativesAreTheCutLinesOwn) {
  AcDbPolyline open;
  open.addVertexAt(0, AcGePoint2d(0, 0));
  open.addVertexAt(1, AcGePoint2d(10, 3), 0.5);
  open.addVertexAt(2, AcGePoint2d(14, 9));
  // Repeats the previous vertex, which makes a piece of no length between parameters 2 and 3.
  open.addVertexAt(3, AcGePoint2d(14, 9));
  open.addVertexAt(4, AcGePoint2d(20, 1));
  // The tilted normal and the elevation take the cut line out of the xy plane, so a derivative
  // left in the polyline's own plane would differ.
  open.setNormal(AcGeVector3d(0.2, -0.3, 1).normal());
  open.setElevation(1.5);
  AcDbPolyline closed;
  closed.addVertexAt(0, AcGePoint2d(0, 0));
  closed.addVertexAt(1, AcGePoint2d(8, 0));
  closed.addVertexAt(2, AcGePoint2d(8, 5), -0.7);
  closed.setClosed(Adesk::kTrue);
  AcDbPolyline single;
  single.addVertexAt(0, AcGePoint2d(2, 2));
  OwnCut own;
  own.addVertexAt(0, AcGePoint2d(0, 0));
  own.addVertexAt(1, AcGePoint2d(4, 4));
  // No range comparison with a NaN is true, so it must not end up being treated as a parameter on
  // some piece.
  const double nan = std::nan("");
  const struct {
    const char* name;
    const AcDbPolyline& cut;
    std::vector<double> params;
    // For the open line the sum is 3 straight pieces, 2 parameters on the arc and 5 outside the
    // range or NaN. The closed one has 2 straight pieces, 3 parameters on the arc and 2 outside.
    // The last two cases ask anew for each parameter.
    int workedOut;  // derivatives the cut line was asked for by parameter: each straight piece once
  } cases[] = {
      {"open, an arc and a piece of no length", open,
       {0.0, 0.25, 1.0, 1.5, 2.0, 2.5, 3.0, 3.75, 4.0, 0.5, 3.5, -0.5, 4.5, -1e-12, 4.0 + 1e-12, nan}, 3 + 2 + 5},
      {"closed, its closing piece an arc", closed, {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 0.75, -2.0, 3.5}, 2 + 3 + 2},
      {"a single point", single, {0.0, 1.0, -1.0}, 3},
      {"a class of its own", own, {0.0, 0.5, 1.0, 2.0}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VLT_CCutLineDerivs kept(c.cut);
    for (const double param : c.params) {
      SCOPED_TRACE(param);
      // Both outputs start with the same values, so even where a call fails and leaves its output
      // untouched the two can be compared.
      AcGeVector3d alone(7, 7, 7), held(7, 7, 7);
      EXPECT_EQ(kept.firstDeriv(param, held), c.cut.getFirstDeriv(param, alone));
      EXPECT_TRUE(sameBits(held, alone));
    }
    // Has to be read before the queries by point, which are not part of the expected number.
    EXPECT_EQ(kept.derivativesWorkedOut(), c.workedOut);
    // The same at the points there, and off the cut line.
    for (const double param : c.params) {
      SCOPED_TRACE(param);
      AcGePoint3d at;
      // A parameter without a point is replaced by a place off the cut line, so the failing path
      // is compared as well.
      if (c.cut.getPointAtParam(param, at) != Acad::eOk) at = AcGePoint3d(100, -3, 2);
      AcGeVector3d aloneAt(5, 5, 5), heldAt(5, 5, 5);
      EXPECT_EQ(kept.firstDerivAt(at, heldAt), c.cut.getFirstDeriv(at, aloneAt));
      EXPECT_TRUE(sameBits(heldAt, aloneAt));
    }
    AcGePoint3d start, end;
    c.cut.getStartPoint(start);
    c.cut.getEndPoint(end);
    EXPECT_TRUE(kept.start().isEqualTo(start, AcGeTol()) && kept.end().isEqualTo(end, AcGeTol()));
  }
}

// A cut mark's direction and turn with the cut line's kept values give the
// same kind and directions to the bit as without them, for every bar and
// normal one cut line meets in a draw, however the slash's reference is
// asked for again with another normal.
TEST_F(Geometry, ACutMarksDirectionWithTheCutLinesKeptValuesIsTheSame) {
  AcDbPolyline cut;
  cut.addVertexAt(0, AcGePoint2d(-5, 1));
  cut.addVertexAt(1, AcGePoint2d(5, 2), 0.3);
  cut.addVertexAt(2, AcGePoint2d(9, 8));
  AcDbPolyline chord;
  chord.addVertexAt(0, AcGePoint2d(-5, 1));
  // Both vertices coincide, so this cut line has no length and gives no direction of its own.
  chord.addVertexAt(1, AcGePoint2d(-5, 1));
  AcDbPolyline straight;
  // In spite of the name this bar is an arc: a bulge of 0.2 over a chord of 10 bows out by 0.2 * 5
  // = 1.
  straight.addVertexAt(0, AcGePoint2d(1, -4), 0.2);
  straight.addVertexAt(1, AcGePoint2d(1, 6));
  AcDbPolyline bent;
  bent.addVertexAt(0, AcGePoint2d(-2, -3));
  bent.addVertexAt(1, AcGePoint2d(3, 4), -0.4);
  bent.addVertexAt(2, AcGePoint2d(8, 4));
  bent.setNormal(AcGeVector3d(0, 0.3, 1).normal());
  AcDbPolyline diagonal;  // along the slash about the z axis, across it about -z
  diagonal.addVertexAt(0, AcGePoint2d(-3, -3));
  diagonal.addVertexAt(1, AcGePoint2d(6, 6));
  const AcGeVector3d tilted = AcGeVector3d(0.1, 0.2, 1).normal();
  // The crossing of the diagonal with the cut's first piece: y = 1 + (x + 5) / 10 and y = x give
  // 9x = 15.
  const AcGePoint3d onDiagonal(15.0 / 9.0, 15.0 / 9.0, 0);
  const struct {
    const AcDbPolyline& cut;
    const AcDbPolyline& bar;
    AcGePoint3d at;
    AcGeVector3d normal;
  } cases[] = {
      {cut, straight, AcGePoint3d(1, 1.4, 0), AcGeVector3d::kZAxis},
      {cut, bent, AcGePoint3d(-1, 1.4, 0), AcGeVector3d::kZAxis},
      {cut, straight, AcGePoint3d(7, 5, 0), tilted},
      {cut, bent, AcGePoint3d(1, 1.4, 0), AcGeVector3d::kZAxis},
      {cut, bent, AcGePoint3d(30, 30, 0), tilted},
      {cut, diagonal, onDiagonal, AcGeVector3d::kZAxis},
      {cut, diagonal, onDiagonal, -AcGeVector3d::kZAxis},
      {chord, straight, AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis},
      {chord, bent, AcGePoint3d(-5, 1, 0), tilted},
  };
  // Created once outside the loop, so later cases meet values that earlier bars and normals have
  // already filled in.
  VLT_CCutLineDerivs keptCut(cut), keptChord(chord);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
    VLT_CBarDerivAtPoint handed;
    // The choice goes by address, because the kept values belong to one particular cut line
    // object.
    handed.cutLine = &c.cut == &cut ? &keptCut : &keptChord;
    AcGeVector3d dir, dirUcs, bisector, turned;
    int inUcs = 0;
    const int kind = vlt_calcCutMarkDir(c.at, &c.cut, &c.bar, dir, &bisector, c.normal, dirUcs, &inUcs, &handed);
    if (&c.bar == &diagonal) {
      // About z the diagonal bar runs along the slash and gets a circle. About -z the slash lies
      // the other way, across the bar, and the kind becomes 2; a reference kept from the previous
      // normal would wrongly repeat the 1.
      EXPECT_EQ(kind, c.normal.z > 0 ? 1 : 2) << "the slash turns with the normal";
    }
    vlt_turnCutMarkDir(&c.cut, &c.bar, c.at, turned, &handed);
    VLT_CBarDerivAtPoint alone;
    AcGeVector3d dirAlone, dirUcsAlone, bisectorAlone, turnedAlone;
    int inUcsAlone = 0;
    EXPECT_EQ(vlt_calcCutMarkDir(c.at, &c.cut, &c.bar, dirAlone, &bisectorAlone, c.normal, dirUcsAlone, &inUcsAlone,
                                 &alone),
              kind);
    vlt_turnCutMarkDir(&c.cut, &c.bar, c.at, turnedAlone, &alone);
    EXPECT_EQ(inUcs, inUcsAlone);
    EXPECT_TRUE(sameBits(dir, dirAlone));
    EXPECT_TRUE(sameBits(dirUcs, dirUcsAlone));
    EXPECT_TRUE(sameBits(bisector, bisectorAlone));
    EXPECT_TRUE(sameBits(turned, turnedAlone));
    // Kept values of another cut line are not taken for this one.
    VLT_CBarDerivAtPoint other;
    // Deliberately the wrong record: the call has to notice that it belongs to another cut line
    // and work from the cut it was given.
    other.cutLine = &c.cut == &cut ? &keptChord : &keptCut;
    AcGeVector3d dirOther, dirUcsOther;
    int inUcsOther = 0;
    EXPECT_EQ(vlt_calcCutMarkDir(c.at, &c.cut, &c.bar, dirOther, nullptr, c.normal, dirUcsOther, &inUcsOther, &other),
              kind);
    EXPECT_TRUE(sameBits(dirOther, dirAlone));
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
