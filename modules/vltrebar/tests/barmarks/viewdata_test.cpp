// The per-viewport text-block placement of bar-mark views and the order of
// points by their distance from a reference point.
#include "barmarkfixture.h"

#include "db/binarydwgfiler.h"
#include "db/memorydxffiler.h"
#include "vltrebar/bmviewdata.h"
#include "vltrebar/cprmframe.h"
#include "vltrebar/meshplaced.h"

#include <limits>
#include <set>

namespace vlt::rebar::testing {
namespace {

using ViewData = BarMarkTest;

// Sets a vector and an angle, then follows them through a copy, a DXF round trip and a DWG round
// trip, and ends with values that check() has to report. The filer that was written is also the
// one read, so it must be rewound in between or the reader would start behind the data.
TEST_F(ViewData, RecordsPerViewportFileAndCheckThemselves) {
  VLT_CBMViewData data;
  EXPECT_TRUE(data.getVecToBlock().isZeroLength());
  data.setVecToBlock(AcGeVector3d(1, 2, 3));
  data.setAngle4Block(0.5);
  const VLT_CBMViewData copy = data;
  EXPECT_TRUE(copy.getVecToBlock().isEqualTo(AcGeVector3d(1, 2, 3)));
  for (bool dxf : {false, true}) {
    VLT_CBMViewData back;
    if (dxf) {
      vlt::host::MemoryDxfFiler filer;
      ASSERT_EQ(data.dxfOutFields(&filer), Acad::eOk);
      EXPECT_EQ(filer.items()[0].code, 210);
      filer.rewindFiler();
      ASSERT_EQ(back.dxfInFields(&filer, 1200), Acad::eOk);
    } else {
      vlt::host::BinaryDwgFiler filer;
      ASSERT_EQ(data.dwgOutFields(&filer), Acad::eOk);
      filer.rewind();
      ASSERT_EQ(back.dwgInFields(&filer, 1200), Acad::eOk);
    }
    EXPECT_TRUE(back.getVecToBlock().isEqualTo(AcGeVector3d(1, 2, 3)));
    EXPECT_EQ(back.getAngle4Block(), 0.5);
  }
  // check() is expected to report through the asserts recorder, which counts by the text of the
  // condition, so rewording either condition breaks these lines. 7.0 lies above two pi (about
  // 6.283) and the vector has an infinite x.
  data.setVecToBlock(AcGeVector3d(std::numeric_limits<double>::infinity(), 0, 0));
  data.setAngle4Block(7.0);
  data.check();
  EXPECT_EQ(asserts.count("vltDBGChk ( m_VecToBlock )"), 1);
  EXPECT_EQ(asserts.count("m_Angle4Block >= 0. && m_Angle4Block <= M_2PI+GL_EPS"), 1);

  // A view keeps one record per viewport, new ones copied from the first.
  VLT_CRcBMView view;
  // Written under the null id and read back through a null viewport pointer: both ways must end at
  // the same record.
  view.getBMViewDataIdNc(AcDbObjectId::kNull).setAngle4Block(0.25);
  EXPECT_EQ(view.getBMViewData(nullptr).getAngle4Block(), 0.25) << "no text blocks per viewport: the null id";
  view.setSMMBView(VLT_CNBEnums::kUndefined);
  EXPECT_EQ(view.getSMMBView(), VLT_CNBEnums::kUndefined) << "stored unchanged";
  VLT_CCPRMLaying laying;
  laying.setLayingWidth(-2.0);
  EXPECT_EQ(laying.getLayingWidth(), -2.0);
  VLT_CMeshPlaced placed;
  EXPECT_EQ(placed.getShownLength(), -1.0);
}

TEST_F(ViewData, PointsFollowTheirDistanceFromTheReferencePoint) {
  // The comparison reads this static point, so it has to be set before the first insert and stay
  // put while the set holds points; otherwise their order no longer fits the comparison.
  VLT_CPtDistLess::ms_RefPt = AcGePoint3d(0, 0, 0);
  std::set<AcGePoint3d, VLT_CPtDistLess> points;
  // The distances are 0, 10, 4, 4 and practically 10, which leaves the entries 0, 4 and 10.
  points.insert(AcGePoint3d(0, 0, 0));
  points.insert(AcGePoint3d(10, 0, 0));
  points.insert(AcGePoint3d(4, 0, 0));
  points.insert(AcGePoint3d(0, 4, 0)) ;
  points.insert(AcGePoint3d(10, 1e-12, 0));
  ASSERT_EQ(points.size(), 3u) << "the same distance, and a point within the tolerance, are one";
  EXPECT_TRUE(points.begin()->isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(std::next(points.begin())->isEqualTo(AcGePoint3d(4, 0, 0))) << "the first inserted stays";
}

}  // namespace
}  // namespace vlt::rebar::testing
