// The module's shared helpers: texts by id, shape codes, stirrup names,
// default grades, the nearest point, the UCS test and plot-or-save.
#include "meshfixture.h"

#include "vltbase/gidraw.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/resources.h"
#include "vltrebar/shapes.h"

namespace vlt::rebar::testing {
namespace {

using Helpers = MeshTest;

TEST_F(Helpers, TextsShapeCodesAndStirrupNames) {
  EXPECT_EQ(vlt_loadResString(13526, L"Zeichnungsmatte"), CString(L"Drawing mesh"));
  german();
  EXPECT_EQ(vlt_loadResString(13525, L"x"), CString(L"in Bearbeitung"));
  EXPECT_EQ(vltGetStrAsShape(L"D3a"), 16);
  EXPECT_EQ(vltGetStrAsShape(L"d3a"), 10) << "case matters";
  EXPECT_EQ(vltGetStrAsShape(L""), 21);
  EXPECT_EQ(vltGetShapeAsStr(static_cast<VLT_CNBEnums::ShapeForm>(36)), CString(L"31"));
  for (const auto& [type, naked, stirrup] :
       {std::tuple{L"Q188A-BT", L"Q188A", 1}, std::tuple{L"Q188A-B", L"Q188A", 1}, std::tuple{L"Q188A", L"Q188A", 0}}) {
    EXPECT_EQ(makeNakedSMType(type), CString(naked));
    EXPECT_EQ(vlt_bmbuma(type), stirrup);
  }
  wchar_t concrete[8] = {};
  EXPECT_EQ(CString(vlt_bbmatrDBX(concrete)), CString(L"C20/25"));
  CString grade;
  vlt_bmmatrDBX(grade);
  EXPECT_EQ(grade, CString(L"B500A"));
  vlt_bsmatrDBX(grade);
  EXPECT_EQ(grade, CString(L"B500B"));
}

TEST_F(Helpers, NearestPointsUcsAndSaves) {
  AcGePoint3dArray points;
  EXPECT_TRUE(findNearestPt(AcGePoint3d(1, 1, 0), points).isEqualTo(AcGePoint3d::kOrigin));
  points.append(AcGePoint3d(3, 1, 0));
  points.append(AcGePoint3d(1, 3, 0));
  points.append(AcGePoint3d(-1, 1, 0));
  EXPECT_TRUE(findNearestPt(AcGePoint3d(1, 1, 0), points).isEqualTo(AcGePoint3d(3, 1, 0))) << "the first of a tie";
  EXPECT_EQ(zAxisDown(AcGeVector3d(0, 0, -1)), 1);
  EXPECT_EQ(zAxisDown(AcGeVector3d(0, 0, 1)), 0);
  EXPECT_EQ(zAxisDown(AcGeVector3d(1, 0, 0)), 0);

  VLT_CGiWorldDraw draw;
  EXPECT_EQ(vltIsPlotOrSave(&draw), 0);
  int preview = 0;
  db->vltSetThumbnailBitmap(&preview);
  EXPECT_EQ(vltIsPlotOrSave(&draw), 1) << "the drawing is being saved";
  db->vltSetThumbnailBitmap(nullptr);
  VLT_CGiWorldDraw proxy(kAcGiSaveWorldDrawForProxy);
  EXPECT_EQ(vltIsPlotOrSave(&proxy), 1);
  EXPECT_EQ(isVisibleInVPNeeded(&draw), 0) << "no viewport draw";
  EXPECT_EQ(turnTextDir(0.5, &draw), 0);
}

}  // namespace
}  // namespace vlt::rebar::testing
