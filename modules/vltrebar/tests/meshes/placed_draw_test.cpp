// The drawing of placed meshes: a sheet in plan with its outline, diagonal
// and label, a field with a drawing mesh, the overlap edges of a sheet in
// a row, and node snap points.
#include "meshfixture.h"
#include "sheetfield.h"

#include "vltrebar/drawingmesh.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::rebar::testing::placed_draw_test {
namespace {

// Sheets are drawn through commonDraw into a recording display, and the tests tell the parts by
// shape: a polyline of five points is the outline, one of two points a diagonal or an overlap
// edge. The helper returns these together with commonDraw's own result, which the tests check
// separately because it does not simply follow from what was drawn. Node snaps need no display and
// are compared with points worked out from the sheet's corners.
Drawn draw(const VLT_CMeshPlaced& sheet, VLT_CNBEnums::WDType type, int a = 0, int b = 0, int c = 0) {
  vlt::display::Display display;
  const int result = sheet.commonDraw(&display.worldDraw(), type, a, b, c);
  Drawn out(display);
  out.result = result;
  return out;
}

using PlacedDraw = MeshTest;

TEST_F(PlacedDraw, ASheetInPlanShowsOutlineDiagonalAndLabel) {
  SheetField f;
  // The flag starts at 1 and the first draw sets it to 0, even though the helper takes the sheet
  // as const.
  ASSERT_EQ(f.sheet().getNotDrawnTillNow(), 1);
  const Drawn d = draw(f.sheet(), VLT_CNBEnums::kDrawSingle);
  EXPECT_EQ(d.result, 0);
  EXPECT_EQ(d.polylineCount(5), 1u) << "the closed outline";
  EXPECT_GE(d.polylineCount(2), 1u) << "the diagonal";
  EXPECT_TRUE(d.holds(L"M1"));
  EXPECT_EQ(f.sheet().getNotDrawnTillNow(), 0);
  EXPECT_EQ(draw(f.sheet(), static_cast<VLT_CNBEnums::WDType>(5)).result, 1) << "no such kind of drawing";
  SheetField other(1, 7);
  EXPECT_EQ(draw(other.sheet(), VLT_CNBEnums::kDrawSingle).result, 1) << "a mesh view without sheets";
}

TEST_F(PlacedDraw, AFieldWithADrawingMeshDrawsNoOutlineOfItsOwn) {
  SheetField f;
  f.field.setDrawingMesh(new VLT_CDrawingMesh());
  const Drawn d = draw(f.sheet(), VLT_CNBEnums::kDrawSingle);
  EXPECT_EQ(d.polylineCount(5), 0u);
}

TEST_F(PlacedDraw, TheOverlapEdgesOfASheetInARow) {
  struct Case {
    VLT_CNBEnums::Displace2nd displace;
    int notFirst, notLast;
    std::size_t edges;
    int result;
  };
  // With a displacement the number of edges is notFirst + notLast; without one it is 0. The result
  // follows another rule: in x it is 0 when notLast is set, in y when notFirst is set. So kInX
  // with 1, 0 draws one edge and still returns 1.
  for (const Case& c : {Case{VLT_CNBEnums::kInX, 0, 0, 0, 1}, Case{VLT_CNBEnums::kInX, 1, 0, 1, 1},
                        Case{VLT_CNBEnums::kInX, 0, 1, 1, 0}, Case{VLT_CNBEnums::kInX, 1, 1, 2, 0},
                        Case{VLT_CNBEnums::kInY, 1, 0, 1, 0}, Case{VLT_CNBEnums::kInY, 0, 1, 1, 1},
                        Case{VLT_CNBEnums::kNoDisplace, 1, 1, 0, 1}}) {
    SheetField f;
    f.field.setDisplace2nd(c.displace);
    const Drawn d = draw(f.sheet(), VLT_CNBEnums::kDrawInRow, 0, c.notFirst, c.notLast);
    // The exact count also shows that a row drawing leaves out the sheet's diagonal, which has two
    // points as well.
    EXPECT_EQ(d.polylineCount(2), c.edges) << c.displace << " " << c.notFirst << c.notLast;
    EXPECT_EQ(d.result, c.result) << c.displace << " " << c.notFirst << c.notLast;
  }
}

TEST_F(PlacedDraw, NodeSnapsAtTheLapsOfTheSizesDrawn) {
  SheetField f;
  AcGePoint3dArray pts;
  EXPECT_EQ(f.sheet().osnapNode(pts), Acad::eOk);
  ASSERT_EQ(pts.length(), 8);
  const AcGePoint3d c0 = f.sheet().getCornerPt(VLT_CNBEnums::kCorner0);
  const AcGePoint3d c1 = f.sheet().getCornerPt(VLT_CNBEnums::kCorner1);
  // The first point lies on the side from corner 0 to corner 1, a tenth of the way along: 5 * 0.1
  // = 0.5.
  EXPECT_TRUE(pts[0].isEqualTo(c0 + (c1 - c0) * 0.1)) << "0.5 of the length 5";

  // An unset size is the field's: the points stay on the sheet.
  const double unset = VLT_CMeshPlaced::kUnset;
  // Null passes no displacement, while kUnset is passed as a value and takes the sheet's own sizes
  // away.
  f.sheet().initGeoPL(nullptr, &unset, &unset);
  // Emptied, so that the next length counts the points of one call only.
  pts.setLogicalLength(0);
  f.sheet().osnapNode(pts);
  ASSERT_EQ(pts.length(), 8);
  EXPECT_TRUE(pts[0].isEqualTo(c0 + (c1 - c0) * 0.1));

  // Laps beyond the sizes, and sizes of 0, give none.
  VLT_CMesh mesh = *f.field.getMesh();
  mesh.setLapLength(0, 3.0);
  mesh.setLapLength(1, 6.0);
  f.field.initMesh(mesh);
  pts.setLogicalLength(0);
  f.sheet().osnapNode(pts);
  EXPECT_EQ(pts.length(), 0);
  const double none = 0.0;
  f.sheet().initGeoPL(nullptr, &none, &none);
  f.sheet().osnapNode(pts);
  EXPECT_EQ(pts.length(), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing::placed_draw_test
