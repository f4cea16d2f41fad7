// The capped display of bar-mark views: split parameters for the display
// kinds, the drawn pieces with their cut strokes, and the polyline
// shortened for the drawings that follow the bar.
#include "views/viewfixture.h"

#include "vltbase/gidraw.h"
#include "vltbase/polygeom.h"
#include "vltrebar/rcstyle.h"

namespace vlt::rebar::testing {
namespace {

// Holds one view of an L-shaped bar, 10 along x and then 5 along y, whose caps each test sets
// anew. A cap is a polyline parameter: 0.6 is the point (6, 0) and 1.5 the point (10, 2.5).
class Capped : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    auto* style = new VLT_CRcStyle();
    styleId = addToStyles(L"CAPS", style);
    auto* v = withVertices(new VLT_CRcBMView(nullptr, VLT_CViewObject::kOrig_BM), {{0, 0}, {10, 0}, {10, 5}});
    v->setRcStyleId(styleId);
    id = add(v);
  }
  void caps(double start, double end) {
    // Index 0 is the cap at the start and index 1 the one at the end; zero means that this end is
    // not capped. The view is closed on return, so a test can open it again.
    Open<VLT_CRcBMView> view(id, AcDb::kForWrite);
    view->setCapped(0, start);
    view->setCapped(1, end);
  }
  static bool hasLine(const std::vector<AcGeLineSeg3d>& lines, const AcGePoint3d& a, const AcGePoint3d& b) {
    // The direction of a line does not matter, and the points are compared within the geometric
    // tolerance.
    for (const AcGeLineSeg3d& line : lines)
      if ((line.startPoint().isEqualTo(a) && line.endPoint().isEqualTo(b)) ||
          (line.startPoint().isEqualTo(b) && line.endPoint().isEqualTo(a)))
        return true;
    return false;
  }
  AcDbObjectId styleId, id;
};

TEST_F(Capped, TheSplitOfASideLeavesOutTheStubAndMovesTheOuterPieceToTheGap) {
  caps(0.6, 0.0);
  Open<VLT_CRcBMView> view(id);
  double stub = 0, gap = 0;
  view->getStyleCapValues(stub, gap);
  // The expected values below are built on these two defaults of a new style, so a changed default
  // stops the test here.
  ASSERT_DOUBLE_EQ(stub, 0.2);
  ASSERT_DOUBLE_EQ(gap, 0.05);
  AcGeDoubleArray params, outline;
  AcGeVector3d shift;
  ASSERT_TRUE(view->getSplitParams(true, params, outline, *view, shift, VLT_CNBEnums::kNoOutline));
  ASSERT_EQ(params.length(), 2);
  // The stub of 0.2 is turned into a parameter of the first side, which is 10 long: 0.2 / 10 =
  // 0.02. The second value is the cap itself.
  EXPECT_NEAR(params[0], 0.02, 1e-12);
  EXPECT_NEAR(params[1], 0.6, 1e-12);
  // The piece from 0 to 0.2 moves by 5.75, so that it ends at 5.95, one gap of 0.05 before the cap
  // at x = 6.
  EXPECT_TRUE(shift.isEqualTo(AcGeVector3d(5.95 - 0.2, 0, 0))) << "its end lands at parameter 0.595";
  EXPECT_FALSE(view->getSplitParams(false, params, outline, *view, shift, VLT_CNBEnums::kNoOutline)) << "no end cap";
}

TEST_F(Capped, TheOutlineTakesTheCapOnItsDoubledParametersAndASegmentWithoutLengthIsNotSplit) {
  caps(3.4, 0.0);
  {
    Open<VLT_CRcBMView> view(id);
    AcDbPolyline outline;
    // Eight vertices give the parameters 0 to 7, enough for the doubled cap at 6.4. Every side is
    // 10 long.
    for (unsigned i = 0; i < 8; ++i) outline.addVertexAt(i, AcGePoint2d(i * 10.0, 0));
    AcGeDoubleArray params, second;
    AcGeVector3d shift;
    ASSERT_TRUE(view->getSplitParams(true, params, second, outline, shift, VLT_CNBEnums::kOutline));
    // The side number is doubled and the fraction kept: 3.4 becomes 2 * 3 + 0.4 = 6.4. The stub is
    // measured from the start of that same side, 6 + 0.2 / 10.
    EXPECT_NEAR(params[1], 6.4, 1e-12);
    EXPECT_NEAR(params[0], 6.0 + 0.02, 1e-12);
  }
  caps(0.5, 0.0);
  Open<VLT_CRcBMView> view(id);
  AcDbPolyline flat;
  flat.addVertexAt(0, AcGePoint2d(0, 0));
  // The first two vertices coincide, so the cap at 0.5 falls on a side of length zero, where a
  // stub cannot be expressed as a parameter.
  flat.addVertexAt(1, AcGePoint2d(0, 0));
  flat.addVertexAt(2, AcGePoint2d(3, 0));
  AcGeDoubleArray params, second;
  AcGeVector3d shift;
  EXPECT_FALSE(view->getSplitParams(true, params, second, flat, shift, VLT_CNBEnums::kNoOutline));
  VLT_CGiWorldDraw draw;
  AcDbPolyline none;
  EXPECT_EQ(view->commonDrawCapped(&draw, flat, none, 0, VLT_CNBEnums::kNoOutline, 0, nullptr, false), 1);
  EXPECT_FALSE(draw.myGeometry().getLineSegs().empty()) << "drawn uncut";
}

TEST_F(Capped, BothCapsDrawThreePiecesWithTwoPairsOfCutStrokes) {
  struct Case {
    double start, end;
    std::size_t lines;
  };
  // With both caps there are four bar lines, as the middle piece turns the corner, and two strokes
  // at each cut: 4 + 4 = 8. With one cap three bar lines and two strokes remain.
  for (const Case& c : {Case{0.6, 1.5, 8u}, Case{0.0, 1.5, 5u}, Case{0.6, 0.0, 5u}}) {
    caps(c.start, c.end);
    Open<VLT_CRcBMView> view(id);
    AcDbPolyline bar, none;
    // The pieces are drawn from a copy of the view's vertices.
    vlt_copyPoly(*view, bar);
    VLT_CGiWorldDraw draw;
    view->commonDrawCapped(&draw, bar, none, 0, VLT_CNBEnums::kNoOutline, 0, nullptr, false);
    const auto& lines = draw.myGeometry().getLineSegs();
    EXPECT_EQ(lines.size(), c.lines) << c.start << " " << c.end;
    if (c.start > 0) {
      // The start piece ends at 5.95, the rest begins at 6; strokes at 45
      // degrees through both.
      const AcGeVector3d d = AcGeVector3d(0.05, 0, 0).rotateBy(M_PI / 4, AcGeVector3d::kZAxis);
      EXPECT_TRUE(hasLine(lines, AcGePoint3d(5.95, 0, 0) - d, AcGePoint3d(5.95, 0, 0) + d));
      EXPECT_TRUE(hasLine(lines, AcGePoint3d(6, 0, 0) - d, AcGePoint3d(6, 0, 0) + d));
    }
  }
}

TEST_F(Capped, TheShortenedPolylineEndsStubAndGapFromTheCapPoint) {
  struct Case {
    double start, end;
    AcGePoint3d first, last;
  };
  // The cut lies stub plus gap, 0.25, outside the cap: 6 - 0.25 = 5.75 at the start and 2.5 + 0.25
  // = 2.75 at the end. A cap at 0.01 would give 0.1 - 0.25, before the start of the bar, so the
  // start stays where it is.
  for (const Case& c : {Case{0.0, 0.0, {0, 0, 0}, {10, 5, 0}}, Case{0.6, 0.0, {5.75, 0, 0}, {10, 5, 0}},
                        Case{0.01, 0.0, {0, 0, 0}, {10, 5, 0}}, Case{0.0, 1.5, {0, 0, 0}, {10, 2.75, 0}}}) {
    caps(c.start, c.end);
    Open<VLT_CRcBMView> view(id);
    AcDbPolyline bar;
    vlt_copyPoly(*view, bar);
    // The polyline is shortened in place, which is why each case starts from a new copy.
    view->makeCappedPolyline(bar);
    AcGePoint3d first, last;
    bar.getStartPoint(first);
    bar.getEndPoint(last);
    EXPECT_TRUE(first.isEqualTo(c.first)) << c.start << ": " << first.x;
    EXPECT_TRUE(last.isEqualTo(c.last)) << c.end << ": " << last.y;
  }
}

}  // namespace
}  // namespace vlt::rebar::testing
