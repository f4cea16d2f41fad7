// The drawing of single bars: sections in the three draw styles, bundles,
// double shear, up-bending arrows, bands filled and unfilled, the pointer
// line, the move onto the insertion point and a bar that lost its set
// list; then its snap points, listing, editing hand-overs and the walks.
#include "views/viewfixture.h"

#include "display/display.h"
#include "acad/commandline.h"
#include "vltbase/ostream.h"
#include "db/dbents.h"
#include "db/dbviewport.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gidraw.h"
#include "vltrebar/barhelpers.h"
#include "vltbase/setupaccess.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <cmath>

namespace vlt::rebar::testing {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// The editor's single-bar operations, counted.
struct SingleBarApp : FakeViewApp {
  Acad::ErrorStatus eraseSBView(VLT_CRcSBView* view, Adesk::Boolean) override {
    erased.push_back(view->objectId());
    return Acad::eOk;
  }
  // Counts the call and moves nothing, so a test sees the hand-over itself and not a change of
  // geometry.
  Acad::ErrorStatus transformBySBView(VLT_CRcSBView*, const AcGeMatrix3d&) override {
    ++transforms;
    return Acad::eOk;
  }
  Acad::ErrorStatus getGripStretchPointsSBView(const VLT_CRcSBView*, AcDbGripDataPtrArray& grips, double, int,
                                               const AcGeVector3d&, int, int mode) override {
    auto* grip = new AcDbGripData();
    // The mode is written into the x coordinate, which lets a test read from the returned point
    // which mode the view asked for.
    grip->setGripPoint(AcGePoint3d(mode, 7, 0));
    grips.append(grip);
    return Acad::eOk;
  }
  Acad::ErrorStatus moveGripStretchPointsAtSBView(VLT_CRcSBView*, const AcDbIntArray&, const AcGeVector3d&,
                                                  int mode) override {
    moves.push_back(mode);
    return Acad::eOk;
  }
  // The answer can be changed through lap. The view shows it at a hundredth of its value, so 150
  // becomes 1.5 along the bar.
  double calcLapLength(const VLT_CLayingBase*, double, const CString&) override { return lap; }
  std::vector<AcDbObjectId> erased;
  std::vector<int> moves;
  int transforms = 0;
  double lap = 150.0;
};

// Builds one bar at a time under a set of bars and a set list, draws it into a recorded scene and
// searches the primitives. The helpers share state: bar() overwrites barId, sob and list, draw()
// overwrites radius, and all bars use the one style, so a change of style also affects bars built
// earlier.
class SingleBars : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    auto* s = new VLT_CRcStyle();
    s->setFromScale(50.0);
    // Without a minimum the drawn radius is the bar's own. The test of the minimum radius sets one
    // itself.
    s->setMinDiameter(0.0);
    for (int entry : {14, 18, 20, 24}) {
      VLT_CStyleLine line = s->getRcLine(entry);
      // Gives each entry a size of its own, so that a mix-up would show: 14 gets 0.4, 18 gets 0.8,
      // 20 gets 1.0 and 24 gets 1.4.
      line.m_Size = 0.1 * (entry - 10);
      s->setRcLine(entry, line);
    }
    styleId = addToStyles(L"SB", s);
  }
  void TearDown() override {
    // The list of views to erase is kept per database, so it is emptied while db is still there,
    // before the base class tears down.
    VLT_CAcMeshField::getCollected2Erase(db.get()).clear();
    ViewTest::TearDown();
  }
  // A single bar through the points, placed at `insert`, in a set of bars
  // (showing all its bars) of a set list of the laying type with bars of
  // 20 mm in the test's style.
  AcDbObjectId bar(VLT_CRcEnums::LayingType type, std::initializer_list<AcGePoint2d> points,
                   AcGePoint3d insert = AcGePoint3d(0, 0, 0), double lap = 0.0) {
    auto* b = new VLT_CRcSBView(VLT_CViewObject::kOrig_SB, insert, 0.0, nullptr, VLT_CNBEnums::kNoBlock);
    // Empties the polyline, so that the vertices added below start at index 0.
    b->reset(Adesk::kFalse, 0);
    unsigned i = 0;
    for (const AcGePoint2d& p : points) b->addVertexAt(i++, p);
    // The pointer line is off by default, since it would add to the lines that the section tests
    // count. The test of the pointer line turns it on.
    b->setDrawS1Line(0);
    barId = add(b);
    // The lap length goes in last. With kUnsetFloat the set does not know it and the editor has to
    // be asked.
    sob = add(new VLT_CRcSoBView(VLT_CViewObject::kUndefined, AcGePoint3d(0, 0, 0), 0.0, 0.0, nullptr, 1, 0, 1, 1,
                                 nullptr, VLT_CNBEnums::kNoBlock, 1.0, 0.0, lap));
    link(sob, barId);
    // Diameter, label and style are set on the list, because the bar gets them from there. A bar
    // whose set has no list is not drawn at all.
    list = addSetList(type, {sob});
    {
      Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
      l->setRcStyleId(styleId);
      l->setDiameter(20.0);
      l->setLabel(L"P1");
    }
    return barId;
  }
  // Both vertices coincide, which makes the bar a section, and they already lie on the insertion
  // point, so drawing does not have to move it. The style is changed before the bar is built and
  // keeps that draw style afterwards.
  AcDbObjectId section(int style, VLT_CRcEnums::LayingType type = VLT_CRcEnums::kLT_S1) {
    onStyle([&](VLT_CRcStyle& s) { s.setDrawStyle(VLT_CRcEnums::DrawStyle(style)); });
    return bar(type, {{2, 3}, {2, 3}}, AcGePoint3d(2, 3, 0));
  }
  void onStyle(const std::function<void(VLT_CRcStyle&)>& change) {
    Open<VLT_CRcStyle> style(styleId, AcDb::kForWrite);
    change(*style);
  }
  std::vector<Primitive> draw(const AcDbObjectId& id, bool dragging = false) {
    vlt::display::Display display(db.get());
    display.setDragging(dragging);
    {
      // In the view's own units (no draw scaling).
      Open<VLT_CRcSBView> v(id);
      v->commonDraw(&display.worldDraw());
      // Read with the same world draw as the drawing, so the radius the tests compare with is the
      // one that applied to these primitives.
      radius = v->getSectionRadius(&display.worldDraw());
    }
    return display.scene().primitives();
  }
  // Keeps the order of drawing, which the tests rely on when they take circles[0] as the first bar
  // of a bundle or circles[1] as the double-shear mark.
  static std::vector<Primitive> of(const std::vector<Primitive>& all, Kind kind) {
    std::vector<Primitive> out;
    for (const Primitive& p : all)
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  // Accepts the line in either direction, so the tests do not depend on which end is drawn first.
  // Polylines with more than two points never match.
  static bool hasLine(const std::vector<Primitive>& all, const AcGePoint3d& a, const AcGePoint3d& b) {
    const AcGeTol tol(1e-9, 1e-9);
    for (const Primitive& p : of(all, Kind::kPolyline))
      if (p.points.size() == 2 && ((p.points[0].isEqualTo(a, tol) && p.points[1].isEqualTo(b, tol)) ||
                                   (p.points[0].isEqualTo(b, tol) && p.points[1].isEqualTo(a, tol))))
        return true;
    return false;
  }
  // Asks for the size through the bar built last, as the view itself does, so the tests need not
  // repeat how the style's size is scaled.
  double lineSize(int entry) {
    Open<VLT_CRcSBView> v(barId);
    return v->getRcStyle()->set_RcLine(nullptr, v.ptr, VLT_CRcEnums::LineName(entry));
  }

  AcDbObjectId styleId, barId, sob, list;
  double radius = 0.0;
};

TEST_F(SingleBars, ASectionShowsCircleAndMarkerByDrawStyle) {
  // A marker stroke reaches 1.5 * sqrt(2), about 2.12 times the radius, from the centre in x and
  // in y, so it sticks out of the circle on both sides.
  const double h1 = 1.5 * std::sqrt(2.0);
  struct Case {
    int style;
    std::size_t circles, lines, squares;
  };
  // The real diameter is larger than the nominal 20 mm. Dividing by 2000 halves it and turns
  // millimetres into metres.
  const double real = getRealBarDiameter(20.0);
  for (const Case& c : {Case{1, 1, 2, 0}, Case{2, 1, 1, 0}, Case{3, 0, 0, 1}}) {
    SCOPED_TRACE(c.style);
    const auto drawn = draw(section(c.style));
    EXPECT_NEAR(radius, real / 2000, 1e-12) << "20 mm, no minimum";
    const auto circles = of(drawn, Kind::kCircle);
    ASSERT_EQ(circles.size(), c.circles);
    if (!circles.empty()) {
      EXPECT_TRUE(circles[0].center().isEqualTo(AcGePoint3d(2, 3, 0)));
      EXPECT_NEAR(circles[0].radius(), radius, 1e-12);
      EXPECT_EQ(circles[0].traits.fillType, kAcGiFillAlways) << "the set of bars shows them filled";
    }
    EXPECT_EQ(of(drawn, Kind::kPolyline).size(), c.lines);
    // The square of style 3 reaches just one radius from the centre, the strokes of styles 1 and 2
    // reach h1 times as far.
    const double h = c.style == 3 ? radius : radius * h1;
    EXPECT_TRUE(c.lines == 0 || hasLine(drawn, AcGePoint3d(2 - h, 3 - h, 0), AcGePoint3d(2 + h, 3 + h, 0)));
    if (c.lines == 2) {
      EXPECT_TRUE(hasLine(drawn, AcGePoint3d(2 + h, 3 - h, 0), AcGePoint3d(2 - h, 3 + h, 0)));
    }
    const auto squares = of(drawn, Kind::kPolygon);
    ASSERT_EQ(squares.size(), c.squares);
    if (c.squares != 0) {
      // Points 0 and 2 are opposite corners, which fixes both the size and the place of the
      // square.
      EXPECT_TRUE(squares[0].points[0].isEqualTo(AcGePoint3d(2 - h, 3 - h, 0)));
      EXPECT_TRUE(squares[0].points[2].isEqualTo(AcGePoint3d(2 + h, 3 + h, 0)));
    }
  }
}

TEST_F(SingleBars, TheSquareOfALinearLayingTurnsWithItsSetOfBars) {
  // The type is given here because section() builds a cut by default, while this turning is
  // checked on a linear laying.
  const AcDbObjectId id = section(3, VLT_CRcEnums::kLT_BV1);
  {
    Open<VLT_CRcSoBView> s(sob, AcDb::kForWrite);
    const double angle = M_PI / 4;
    // The first argument would be the insertion point. It is left null, so only the angle is
    // passed.
    s->initGeoVO(nullptr, &angle);
  }
  const auto squares = of(draw(id), Kind::kPolygon);
  ASSERT_EQ(squares.size(), 1u);
  // The corner (-r, -r) turned by 45 degrees lies straight below the centre.
  EXPECT_TRUE(squares[0].points[0].isEqualTo(AcGePoint3d(2, 3 - radius * std::sqrt(2.0), 0), AcGeTol(1e-9, 1e-9)));
}

TEST_F(SingleBars, TheMinimumRadiusFollowsTheDrawingOrTheViewportScale) {
  ASSERT_EQ(vlt_setDwgScaleToSetup(50.0, db.get()), Acad::eOk);
  // The minimum is a diameter on paper: 2 mm at 1:50 is 100 mm, or 0.1 in the drawing, so the
  // radius is at least 0.05. That is more than the bar's own 0.012.
  onStyle([](VLT_CRcStyle& s) { s.setMinDiameter(2.0); });
  const AcDbObjectId id = section(1);
  draw(id);
  EXPECT_NEAR(radius, 0.05, 1e-12) << "20 mm at 1:50 with a minimum of 2: max(0.012, 0.05)";
  // In a layout: divided by the viewport's scale; a scale not above 0
  // (here the id of no viewport) takes the drawing's scale instead.
  auto* viewport = new AcDbViewport();
  ASSERT_EQ(viewport->setCustomScale(0.5), Acad::eOk);
  const AcDbObjectId viewportId = add(viewport);
  const AcDbObjectId notAViewport = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  // Leaves model space, so that the viewport's scale counts. It is set back at the end of the
  // test.
  db->setTilemode(false);
  Open<VLT_CRcSBView> v(id);
  {
    VLT_CGiViewportDraw layout(viewportId);
    // Half of the minimum diameter 2 gives the 1.0, which is divided by the viewport's scale of
    // 0.5 and by the general draw scale.
    EXPECT_NEAR(v->getMinRadius(&layout), 1.0 / (0.5 * VLT_CDrawScaler::getScaleFactor()), 1e-12);
  }
  {
    VLT_CGiViewportDraw broken(notAViewport);
    EXPECT_NEAR(v->getMinRadius(&broken), 0.05, 1e-12);
  }
  db->setTilemode(true);
}

TEST_F(SingleBars, BundlesOfTwoAndThreeBarsStandAroundTheInsertionPoint) {
  for (short n : {2, 3}) {
    SCOPED_TRACE(n);
    const AcDbObjectId id = section(1);
    {
      Open<VLT_CRcSBView> v(id, AcDb::kForWrite);
      v->setNr4BarBundles(n);
    }
    const auto circles = of(draw(id), Kind::kCircle);
    ASSERT_EQ(circles.size(), static_cast<std::size_t>(n));
    // Bundles are spaced by the nominal diameter, 20 / 2000, and not by the larger real one that
    // the circles are drawn with.
    const double d = 0.01;  // the nominal radius
    const AcGePoint3d c(2, 3, 0);
    if (n == 2) {
      EXPECT_TRUE(circles[0].center().isEqualTo(c + AcGeVector3d(0, d, 0)));
      EXPECT_TRUE(circles[1].center().isEqualTo(c - AcGeVector3d(0, d, 0)));
    } else {
      for (int i = 0; i < 3; ++i) {
        // The first bar stands straight above the insertion point, the others follow
        // counterclockwise in steps of 120 degrees. The factor 1.155 is about 2 / sqrt(3), which
        // puts the centres 2 * d apart, one nominal diameter.
        const double a = M_PI / 2 + i * 2 * M_PI / 3;
        const AcGePoint3d expected = c + AcGeVector3d(std::cos(a), std::sin(a), 0) * (1.155 * d);
        EXPECT_TRUE(circles[i].center().isEqualTo(expected, AcGeTol(1e-9, 1e-9))) << i;
      }
    }
  }
}

TEST_F(SingleBars, DoubleShearMarksTheEndAndCarriesTheSecondUpBendingSymbol) {
  // A bar in section with its end point elsewhere: the double-shear mark
  // stands at the end.
  onStyle([](VLT_CRcStyle& s) { s.setDrawStyle(VLT_CRcEnums::DrawStyle(1)); });
  // The vertices differ, yet as a cut the bar still shows as a section at its start. The far end
  // at (5, 3) gives the double-shear mark a place of its own.
  const AcDbObjectId id = bar(VLT_CRcEnums::kLT_S1, {{2, 3}, {5, 3}}, AcGePoint3d(2, 3, 0));
  {
    Open<VLT_CRcSoBView> s(sob, AcDb::kForWrite);
    s->setCut(1);
    Open<VLT_CRcSBView> v(id, AcDb::kForWrite);
    // Each symbol is a vector from its end of the bar: symbol 0 runs from (2, 3) to (2, 4), symbol
    // 1 from (5, 3) to (6, 3).
    v->setSym4UpBendingRaw(0, AcGeVector3d(0, 1, 0));
    v->setSym4UpBendingRaw(1, AcGeVector3d(1, 0, 0));
  }
  const auto plain = draw(id);
  EXPECT_EQ(of(plain, Kind::kCircle).size(), 1u);
  EXPECT_TRUE(hasLine(plain, AcGePoint3d(2, 3, 0), AcGePoint3d(2, 4, 0))) << "symbol 0 with the section";
  EXPECT_FALSE(hasLine(plain, AcGePoint3d(5, 3, 0), AcGePoint3d(6, 3, 0))) << "symbol 1 only with double shear";
  {
    Open<VLT_CRcSLView> l(list, AcDb::kForWrite);
    const int yes = 1;
    // Only the eleventh value is passed, the one that switches double shear on. The second circle
    // and symbol 1 appear with it, although the bar itself is unchanged.
    l->initNonGeoSL(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &yes);
  }
  const auto shear = draw(id);
  const auto circles = of(shear, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(circles[1].center().isEqualTo(AcGePoint3d(5, 3, 0)));
  EXPECT_TRUE(hasLine(shear, AcGePoint3d(5, 3, 0), AcGePoint3d(6, 3, 0)));
  // The arrowhead of symbol 1: two strokes ending at its tip.
  const double L = lineSize(18);
  // With a size of 0 both strokes would shrink to the tip and the check below would say nothing
  // about the arrowhead.
  ASSERT_GT(L, 0.0);
  // The angle is pi / 16, or 11.25 degrees, to either side of the shaft. Both strokes start at the
  // distance L behind the tip at (6, 3).
  for (double side : {1.0, -1.0})
    EXPECT_TRUE(hasLine(shear, AcGePoint3d(6 - L * std::cos(0.196349541), side * L * std::sin(0.196349541) + 3, 0),
                        AcGePoint3d(6, 3, 0)));
}

TEST_F(SingleBars, ABandIsOneFilledPolygonOrFourLines) {
  onStyle([](VLT_CRcStyle& s) { s.setAlways(1); });
  const AcDbObjectId id = bar(VLT_CRcEnums::kLT_BV1, {{0, 0}, {4, 0}});
  struct Case {
    int filled;
    bool dragging;
    std::size_t polygons, lines;
  };
  // The band is a filled polygon only if the set asks for it and nothing is being dragged. The
  // second case has filling on and still gives the four outline lines.
  for (const Case& c : {Case{1, false, 1, 0}, Case{1, true, 0, 4}, Case{0, false, 0, 4}}) {
    SCOPED_TRACE(::testing::Message() << c.filled << c.dragging);
    {
      Open<VLT_CRcSoBView> s(sob, AcDb::kForWrite);
      // Despite its name, this is the value that decides here whether the band is filled.
      s->setDrawSingleDims(c.filled);
    }
    const auto drawn = draw(id, c.dragging);
    const auto polygons = of(drawn, Kind::kPolygon);
    ASSERT_EQ(polygons.size(), c.polygons);
    EXPECT_EQ(of(drawn, Kind::kPolyline).size(), c.lines);
    const double r = radius;
    if (c.polygons != 0) {
      // Points 0 and 2 lie diagonally across the band, at (0, r) and (4, -r), so together they fix
      // its length and its full width of 2 * r.
      EXPECT_TRUE(polygons[0].points[0].isEqualTo(AcGePoint3d(0, r, 0)));
      EXPECT_TRUE(polygons[0].points[2].isEqualTo(AcGePoint3d(4, -r, 0)));
      EXPECT_EQ(polygons[0].traits.fillType, kAcGiFillAlways);
    } else {
      EXPECT_TRUE(hasLine(drawn, AcGePoint3d(0, r, 0), AcGePoint3d(4, r, 0)));
      EXPECT_TRUE(hasLine(drawn, AcGePoint3d(4, -r, 0), AcGePoint3d(4, r, 0)));
    }
  }
  // A bar of a pointer laying is its polyline.
  const auto plain = draw(bar(VLT_CRcEnums::kLT_BV3, {{0, 0}, {4, 0}}));
  EXPECT_TRUE(of(plain, Kind::kPolygon).empty());
  EXPECT_TRUE(hasLine(plain, AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)));
}

TEST_F(SingleBars, ThePointerLineRunsFromTheArrowOfItsSetOfBars) {
  const AcDbObjectId id = section(1);
  {
    Open<VLT_CRcSBView> v(id, AcDb::kForWrite);
    v->setDrawS1Line(1);
    Open<VLT_CRcSoBView> s(sob, AcDb::kForWrite);
    const AcGePoint3d origin(0, 0, 0);
    // Puts the set's insertion point at the origin, from which the arrow then runs along the y
    // axis to (0, 10).
    s->initGeoVO(&origin);
    s->addArrow(AcGeVector3d(0, 10, 0), -1);
  }
  const double size = lineSize(20);
  ASSERT_GT(size, 0.0);
  // From the arrow's point nearest to the bar towards the bar, at most the
  // line size long.
  const auto drawn = draw(id);
  // The bar at (2, 3) is nearest to the arrow at (0, 3), a distance of 2. The line runs from there
  // towards the bar and is cut off at the bar if the size is larger than 2.
  EXPECT_TRUE(hasLine(drawn, AcGePoint3d(0, 3, 0), AcGePoint3d(std::min(size, 2.0), 3, 0)));
  {
    Open<VLT_CRcSBView> v(id, AcDb::kForWrite);
    v->setDrawS1Line(0);
  }
  EXPECT_FALSE(hasLine(draw(id), AcGePoint3d(0, 3, 0), AcGePoint3d(std::min(size, 2.0), 3, 0)));
}

TEST_F(SingleBars, ABarInSectionIsMovedOntoItsInsertionPointAtItsFirstRegeneration) {
  // The vertices coincide at (7, 7), away from the insertion point (2, 3). Coinciding vertices
  // make the bar a section even in a linear laying.
  const AcDbObjectId id = bar(VLT_CRcEnums::kLT_BV1, {{7, 7}, {7, 7}}, AcGePoint3d(2, 3, 0));
  // Drawing comes first because it is what moves the bar. The vertices read afterwards are already
  // the new ones.
  const auto circles = of(draw(id), Kind::kCircle);
  Open<VLT_CRcSBView> v(id);
  AcGePoint3d start;
  ASSERT_EQ(v->getStartPoint(start), Acad::eOk);
  EXPECT_TRUE(start.isEqualTo(AcGePoint3d(2, 3, 0)));
  EXPECT_TRUE(v->getPtInsert().isEqualTo(AcGePoint3d(2, 3, 0)));
  ASSERT_EQ(circles.size(), 1u) << "then drawn in section";
}

TEST_F(SingleBars, ABarThatLostItsSetListIsErasedWhenTheListIsWorkedOff) {
  SingleBarApp app;
  VLT_CViewObject::setProtExt(&app);
  const AcDbObjectId id = section(1);
  {
    Open<VLT_CRcSoBView> s(sob, AcDb::kForWrite);
    // Only the set's parent is cut off. The bar still has its set of bars, but no set list can be
    // reached through it.
    s->setParentIdDBX(AcDbObjectId::kNull);
  }
  EXPECT_TRUE(draw(id).empty()) << "nothing drawn";
  EXPECT_EQ(VLT_CAcMeshField::getCollected2Erase(db.get()).count(id), 1u);
  EXPECT_TRUE(app.erased.empty()) << "not erased from inside the draw";
  // The draw only notes the id. The editor's erase runs here, once the view is closed again, and
  // the result 1 is the number worked off.
  EXPECT_EQ(vlt_eraseCollectedMeshFields(db.get()), 1);
  EXPECT_EQ(app.erased, std::vector<AcDbObjectId>{id});
}

TEST_F(SingleBars, WithoutSetOfBarsNothingIsDrawnAndTheIndexIsMinusOne) {
  auto* b = new VLT_CRcSBView(VLT_CViewObject::kOrig_SB, AcGePoint3d(0, 0, 0), 0.0, nullptr, VLT_CNBEnums::kNoBlock);
  const AcDbObjectId id = add(b);
  EXPECT_TRUE(draw(id).empty());
  Open<VLT_CRcSBView> v(id);
  EXPECT_EQ(v->getChildIndexWL(), -1);
  // A bar that has no set of bars is left alone, unlike one whose set has lost its list: nothing
  // is drawn, but it is not put down for erasing either.
  EXPECT_TRUE(VLT_CAcMeshField::getCollected2Erase(db.get()).empty());
}

TEST_F(SingleBars, NodeSnapOffersTheLapPointsOnlyForAKnownLapShorterThanTheBar) {
  // A lap length the editor is still to give.
  const AcDbObjectId id =
      bar(VLT_CRcEnums::kLT_BV1, {{0, 0}, {10, 0}}, AcGePoint3d(0, 0, 0), VLT_CRcSoBView::kUnsetFloat);
  auto snap = [&] {
    Open<VLT_CRcSBView> v(id);
    AcGePoint3dArray points;
    AcDbIntArray ids;
    EXPECT_EQ(v->getOsnapPoints(AcDb::kOsModeNode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids),
              Acad::eOk);
    return points;
  };
  auto has = [](const AcGePoint3dArray& points, double x) {
    for (const AcGePoint3d& p : points)
      if (p.isEqualTo(AcGePoint3d(x, 0, 0))) return true;
    return false;
  };
  // Without the editor the lap length stays unknown: no lap points.
  for (const AcGePoint3d& p : snap()) EXPECT_LT(std::fabs(p.x), 1e6) << "no point near infinity";
  EXPECT_FALSE(has(snap(), 1.5));
  SingleBarApp app;
  VLT_CViewObject::setProtExt(&app);
  const auto points = snap();
  // 150 from the editor is 1.5 along the bar, measured from both ends: 1.5 and 10 - 1.5 = 8.5.
  EXPECT_TRUE(has(points, 1.5));
  EXPECT_TRUE(has(points, 8.5));
  app.lap = 1200.0;
  // Another bar with an unset lap, so that the editor's new value is used. From here on barId
  // names this bar, while id and snap() still mean the first.
  bar(VLT_CRcEnums::kLT_BV1, {{0, 0}, {10, 0}}, AcGePoint3d(0, 0, 0), VLT_CRcSoBView::kUnsetFloat);
  const auto none = [&] {
    Open<VLT_CRcSBView> v(barId);
    AcGePoint3dArray points;
    AcDbIntArray ids;
    v->getOsnapPoints(AcDb::kOsModeNode, 0, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(), points, ids);
    return points;
  }();
  // A lap of 12 is longer than the bar's 10 and would put the points past the ends, at 12 and at
  // 10 - 12 = -2, so neither is offered.
  EXPECT_FALSE(has(none, 12.0));
  EXPECT_FALSE(has(none, -2.0));
}

TEST_F(SingleBars, TheListingInBothLanguages) {
  const AcDbObjectId id = bar(VLT_CRcEnums::kLT_S1, {{1, 2}, {1, 5}}, AcGePoint3d(1, 2, 0));
  for (bool de : {true, false}) {
    SCOPED_TRACE(de ? "German" : "English");
    // German runs first and LANG is removed at the end of each pass, so the English pass finds no
    // language set.
    if (de) german();
    vlt::host::CommandLineCapture capture;
    {
      Open<VLT_CRcSBView> v(id);
      v->list();
    }
    const std::wstring text = capture.text();
    const std::vector<const wchar_t*> parts =
        de ? std::vector<const wchar_t*>{L"Stabstahlverlegung, Einzelstab", L"Kein Auszug zugeordnet",
                                         L"Position : P1", L"Verlegeart : Schnitt", L"Anfangspunkt : ",
                                         L"Endpunkt : ", L"Layer : "}
           : std::vector<const wchar_t*>{L"Single bar", L"Position : P1", L"Laying type : Cut", L"Start point : ",
                                         L"End point : "};
    for (const wchar_t* part : parts)
      EXPECT_NE(text.find(part), std::wstring::npos) << std::wstring(part);
    // The style's line needs the editor, which is not installed here, so it must be absent in both
    // languages.
    EXPECT_EQ(text.find(de ? L"Stabstahlstil" : L"Steelbar style"), std::wstring::npos) << "no editor";
    vlt::host::setSetting("LANG", std::nullopt);
  }
}

TEST_F(SingleBars, EditingGoesToTheEditorAndHasFixedResultsWithoutIt) {
  const AcDbObjectId id = bar(VLT_CRcEnums::kLT_BV1, {{0, 0}, {4, 0}});
  {
    Open<VLT_CRcSBView> v(id, AcDb::kForWrite);
    // Without an editor the erase is refused, while the transform reports success and leaves the
    // bar where it was. A caller cannot tell from eOk that anything moved.
    EXPECT_EQ(v->erase(), Acad::eCannotBeErasedByCaller);
    EXPECT_EQ(v->transformBy(AcGeMatrix3d::translation(AcGeVector3d(1, 0, 0))), Acad::eOk);
    AcGePoint3d start;
    v->getStartPoint(start);
    EXPECT_TRUE(start.isEqualTo(AcGePoint3d(0, 0, 0))) << "not transformed";
    AcGePoint3dArray stretch;
    EXPECT_EQ(v->getStretchPoints(stretch), Acad::eOk);
    EXPECT_TRUE(stretch.isEmpty());
  }
  SingleBarApp app;
  VLT_CViewObject::setProtExt(&app);
  Open<VLT_CRcSBView> v(id, AcDb::kForWrite);
  // Even the identity is handed over to the editor, unlike the zero move of stretch points below.
  EXPECT_EQ(v->transformBy(AcGeMatrix3d()), Acad::eOk);
  EXPECT_EQ(app.transforms, 1);
  AcGePoint3dArray stretch;
  EXPECT_EQ(v->getStretchPoints(stretch), Acad::eOk);
  ASSERT_EQ(stretch.length(), 1);
  EXPECT_TRUE(stretch[0].isEqualTo(AcGePoint3d(1, 7, 0))) << "mode 1";
  AcDbIntArray indices;
  indices.append(0);
  // A zero offset is answered with eOk before the editor is asked, so moves stays empty until the
  // next call.
  EXPECT_EQ(v->moveStretchPointsAt(indices, AcGeVector3d(0, 0, 0)), Acad::eOk);
  EXPECT_TRUE(app.moves.empty()) << "no move by nothing";
  EXPECT_EQ(v->moveStretchPointsAt(indices, AcGeVector3d(1, 0, 0)), Acad::eOk);
  EXPECT_EQ(app.moves, std::vector<int>{1});
}

TEST_F(SingleBars, TheIndexOverTheSetListAndTheLengthwiseBars) {
  // Sets of 4 and 5 bars, then the second bar of the third set: 10.
  std::vector<AcDbObjectId> sets;
  AcDbObjectId second;
  for (int n : {4, 5, 3}) {
    const AcDbObjectId set = addSetOfBars();
    for (int i = 0; i < n; ++i) {
      const AcDbObjectId b = addSingleBar();
      link(set, b);
      // Only the third set has n == 3, so this picks its second bar.
      if (n == 3 && i == 1) second = b;
    }
    sets.push_back(set);
  }
  const AcDbObjectId l = addSetList(VLT_CRcEnums::kLT_BV1);
  for (const AcDbObjectId& set : sets) link(l, set);
  {
    Open<VLT_CRcSBView> v(second);
    // The index counts from 0 over all the sets before the bar: 4 + 5 + 1 = 10.
    EXPECT_EQ(v->getChildIndexWL(), 10);
  }
  const AcDbObjectId lengthwise = bar(VLT_CRcEnums::kLT_BV1, {{0, 0}, {4, 0}});
  // Same laying type as the lengthwise bar, but with coinciding vertices. It is a section and must
  // not enter the collection.
  const AcDbObjectId cut = bar(VLT_CRcEnums::kLT_BV1, {{1, 1}, {1, 1}}, AcGePoint3d(1, 1, 0));
  std::set<const VLT_CViewObject*> views;
  Open<VLT_CRcSBView> a(lengthwise);
  Open<VLT_CRcSBView> b(cut);
  // Both calls add to the same set, so a single entry at the end shows that the second call added
  // nothing.
  a->getAllBV1SB(views);
  b->getAllBV1SB(views);
  EXPECT_EQ(views, (std::set<const VLT_CViewObject*>{a.ptr}));
}

}  // namespace
}  // namespace vlt::rebar::testing
