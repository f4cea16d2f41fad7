// The arrows of layings and the line to the text block, drawn on the
// recording draw context.
#include "views/viewfixture.h"

#include "vltbase/gidraw.h"

#include <algorithm>
#include <cfloat>
#include <memory>

namespace vlt::rebar::testing {
namespace {

// Each object takes the id of the one below it: the set is made from the bar, the list from the
// set. Hence the order in SetUp, and hence a test can change the list and then watch the bar's or
// the set's drawing.
class Arrows : public ViewTest {
 protected:
  // A single bar under a set of bars of the laying type.
  void SetUp() override {
    ViewTest::SetUp();
    bar = addSingleBar();
    sob = addSetOfBars({bar});
    list = addSetList(VLT_CRcEnums::kLT_BV1, {sob});
  }
  // The write access ends with this method, so the list is closed again before a laying draws.
  void type(VLT_CRcEnums::LayingType t) {
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    l->setLayingType(t);
  }
  static std::vector<AcGeLineSeg3d> lines(const VLT_CGiWorldDraw& draw) { return draw.myGeometry().getLineSegs(); }

  AcDbObjectId bar, sob, list;
};

// A vertical segment from y = -1 to 1. It meets an arrow along the x axis at (x, 0): 2 lies on the
// arrow from 0 to 10, 20 lies past its tip.
std::unique_ptr<AcDbPolyline> crossingAt(double x) {
  auto poly = std::make_unique<AcDbPolyline>();
  poly->addVertexAt(0, AcGePoint2d(x, -1));
  poly->addVertexAt(1, AcGePoint2d(x, 1));
  return poly;
}

TEST_F(Arrows, AnArrowStartsWhereItLeavesItsLine) {
  Open<VLT_CRcSBView> single(bar);
  {
    VLT_CGiWorldDraw draw;
    AcGePoint3d p[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
    // The start moves from 0 to the crossing at 2, and the limit of 5 then ends the line at 7
    // instead of 10.
    single->cDrawArrows(&draw, p, *crossingAt(2), 0, 5.0);
    ASSERT_EQ(lines(draw).size(), 1u);
    EXPECT_TRUE(lines(draw)[0].startPoint().isEqualTo(AcGePoint3d(2, 0, 0)));
    EXPECT_TRUE(lines(draw)[0].endPoint().isEqualTo(AcGePoint3d(7, 0, 0))) << "at most the maximum length";
  }
  {
    VLT_CGiWorldDraw draw;
    AcGePoint3d p[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
    // The points are in-out: a miss without the flag pulls p[0] onto p[1]. That is why each block
    // sets up its own pair.
    single->cDrawArrows(&draw, p, *crossingAt(20), 0, DBL_MAX);
    EXPECT_TRUE(p[0].isEqualTo(AcGePoint3d(10, 0, 0))) << "missing its line the arrow has no length";
  }
  {
    VLT_CGiWorldDraw draw;
    AcGePoint3d p[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
    // Nothing is cut off here, so the limit counts from the old start: 0 + 5 = 5.
    single->cDrawArrows(&draw, p, *crossingAt(20), 1, 5.0);
    ASSERT_EQ(lines(draw).size(), 1u) << "with the flag a single bar keeps the start";
    EXPECT_TRUE(lines(draw)[0].endPoint().isEqualTo(AcGePoint3d(5, 0, 0)));
  }
  {
    Open<VLT_CRcSoBView> set(sob);
    VLT_CGiWorldDraw draw;
    AcGePoint3d p[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
    set->cDrawArrows(&draw, p, *crossingAt(20), 1, 5.0);
    EXPECT_TRUE(lines(draw).empty()) << "a set of bars draws nothing then";
  }
  {
    VLT_CGiWorldDraw draw;
    // A start of -DBL_MAX counts as unset, and the call must return before it computes with it or
    // overwrites it.
    const AcGePoint3d unset(-DBL_MAX, -DBL_MAX, -DBL_MAX);
    AcGePoint3d p[2] = {unset, AcGePoint3d(10, 0, 0)};
    single->cDrawArrows(&draw, p, *crossingAt(2), 0, 5.0);
    EXPECT_TRUE(lines(draw).empty());
    EXPECT_TRUE(p[0].isEqualTo(unset)) << "points unchanged";
  }
}

// All three layings draw on one context, so each check for no lines also covers the calls before
// it.
TEST_F(Arrows, ACutWithoutFlagAndALayingWithoutTextBlockDrawNoArrow) {
  type(VLT_CRcEnums::kLT_S1);
  Open<VLT_CRcSoBView> set(sob);
  VLT_CGiWorldDraw draw;
  AcGePoint3d p[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
  set->cDrawArrows(&draw, p, *crossingAt(2), 0, 5.0);
  EXPECT_TRUE(lines(draw).empty());
  {
    // The switch belongs to the list although the bar is what draws.
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    l->setDrawTextBlock(0);
  }
  Open<VLT_CRcSBView> single(bar);
  single->cDrawArrows(&draw, p, *crossingAt(2), 0, 5.0);
  EXPECT_TRUE(lines(draw).empty());
  Open<TestLaying> orphan(add(new TestLaying()));
  orphan->cDrawArrows(&draw, p, *crossingAt(2), 0, 5.0);
  EXPECT_TRUE(lines(draw).empty()) << "a laying without set list";
}

TEST_F(Arrows, TheLineToTheTextBlockTurnsTheDirectionAndRestoresTheBaseLine) {
  Open<VLT_CRcSoBView> set(sob, AcDb::kForWrite);
  const int marker = set->getSelectionMarker();
  set->setTBConnection(VLT_CRcEnums::kFront);
  set->setDrawBaseLine(1);
  VLT_CGiWorldDraw draw;
  AcGePoint3d p[2] = {AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)};
  // The direction is in-out: (1, 0, 0) turned by -pi/2 is (0, -1, 0), and kFront reverses that to
  // (0, 1, 0).
  AcGeVector3d direction(1, 0, 0);
  set->cDrawLine2TextBlock(&draw, p, direction, 1);
  EXPECT_TRUE(lines(draw).empty()) << "the flag draws nothing";
  EXPECT_TRUE(direction.isEqualTo(AcGeVector3d(0, 1, 0))) << "turned by -pi/2, reversed at the front";
  EXPECT_EQ(set->getDrawBaseLine(), 1) << "put back";
  // The view draws itself for the crossings (from marker 1 on), then one
  // marker more for the line.
  EXPECT_GT(set->getSelectionMarker(), std::max(marker, 1)) << "a marker on";

  // A set list without group line draws at most the short line.
  Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
  // With the group line off and the line between on, the call has a switch to change for its
  // drawing and to restore afterwards.
  l->setDrawGroupLine(0);
  l->setDrawGroupLineBetween(1);
  VLT_CGiWorldDraw second;
  AcGeVector3d d(0, 1, 0);
  l->cDrawLine2TextBlock(&second, p, d, 0);
  EXPECT_LE(lines(second).size(), 1u);
  EXPECT_EQ(l->getDrawGroupLineBetween(), 1) << "put back";
}

}  // namespace
}  // namespace vlt::rebar::testing
