// The bar of a bar-mark view drawn on a recording draw context: the path
// its display takes with the selection markers, the 3D bar, the rounded
// line, the dimensions handed on with the staggered-leg texts, and the bend
// arcs over acute corners; picked points and the sauce-pan test.
#include "views/viewfixture.h"

#include "display/display.h"
#include "ge/arc3d.h"
#include "ge/polyline3d.h"
#include "vltbase/polygeom.h"
#include "vltrebar/bmstvar.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/shapes.h"
#include "constants.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <vector>

namespace vlt::rebar::testing::bmview_shapedraw_test {
namespace {

constexpr double kPi = std::numbers::pi;
using vlt::display::Kind;

// Builds a view, its style and its bar mark in the test database and reads back what a recording
// display was given. markId belongs to the view made last, so staggered must be called before the
// next view is made.
class BMViewShapeDrawing : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    VLT_CViewObject::setProtExt(&viewApp);
  }
  void TearDown() override {
    // The static hook is emptied before the base class takes its data down, so no view can reach
    // viewApp after that.
    VLT_CViewObject::setProtExt(nullptr);
    ViewTest::TearDown();
  }
  AcDbObjectId styleIn(VLT_CNBEnums::Units unit) {
    auto* s = new VLT_CRcStyle();
    s->setUnit(unit);
    // The style's name comes from the number of its unit, so unit 1 is named U1.
    return addToStyles(L"U" + CString(std::to_wstring(static_cast<int>(unit)).c_str()), s);
  }
  // A view of the type through the points with a 12 mm bar mark of the
  // shape in a style of the unit.
  AcDbObjectId view(std::initializer_list<AcGePoint2d> points, VLT_CNBEnums::ShapeForm shape,
                    VLT_CViewObject::ViewType type = VLT_CViewObject::kOrig_BM,
                    VLT_CNBEnums::Units unit = VLT_CNBEnums::kCM) {
    auto* v = withVertices(new VLT_CRcBMView(nullptr, type), points);
    v->setViewType(type);
    v->setRcStyleId(styleIn(unit));
    // View and bar mark refer to each other by id. The view must be in the database first to have
    // one, the mark is then made with it, and the view is opened again to receive the mark's id.
    const AcDbObjectId id = add(v);
    markId = addMark({id}, L"1", shape, 12.0);
    Open<VLT_CRcBMView> open(id, AcDb::kForWrite);
    open->setBarMarkId(markId);
    return id;
  }
  // The selection markers of what the display recorded, in order.
  static std::vector<Adesk::LongPtr> markers(const vlt::display::Display& display) {
    // One entry for each recorded primitive, duplicates included, so comparing the whole vector
    // also checks how many pieces were drawn.
    std::vector<Adesk::LongPtr> out;
    for (const auto& p : display.scene().primitives()) out.push_back(p.traits.marker);
    return out;
  }
  // A staggered-length table of the bar mark: columns of leg and lengths.
  void staggered(std::vector<std::pair<short, std::vector<double>>> columns, int forced = 0) {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    auto* table = new VLT_CRcBMStVar(mark.ptr, 2, AcGePoint3d(10, 0, 0));
    for (const auto& [leg, lengths] : columns) {
      VLT_CStVarLeg column(leg, 0.0, 0.0);
      // The leg's list is emptied first, so the column holds just the lengths given and in their
      // order, which the range texts depend on.
      column.setLeg(AcArray<double>());
      for (double v : lengths) column.getLegNc().append(v);
      VLT_CStVarFW fw;
      // A flag of 1 asks for the range text even if both lengths are equal.
      fw.m_Flag = forced;
      column.setStVarFW(fw);
      table->getColumnsNc().push_back(column);
    }
    // The table goes into the database before the mark is pointed at it, as the mark keeps only
    // its id.
    mark->setStVarId(vlt::kit::testing::addEntity(*db, table));
  }
  std::vector<CString> stVarTexts(const AcDbObjectId& id, int count) {
    CStringArray texts;
    // The size decides which legs can receive a text: a column for leg 7 has no place in an array
    // of three. New entries are empty strings, so an empty result means the leg was left alone.
    texts.SetSize(count);
    Open<VLT_CRcBMView> v(id);
    v->cDrawStVarDimension(texts);
    std::vector<CString> out;
    for (int i = 0; i < count; ++i) out.push_back(texts[i]);
    return out;
  }
  AcDbObjectId markId;
};

TEST_F(BMViewShapeDrawing, TheDisplayChoosesThePathAndItsMarkers) {
  const AcDbObjectId id = view({{0, 0}, {4, 0}}, VLT_CNBEnums::kB1);
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  std::vector<AcGePoint3d> points;
  // Shared by the blocks below. An empty polyline is filled from the view by the call, while one
  // that already has vertices is used as it stands, so it is reset where filling is under test.
  AcDbPolyline drawn;
  {
    // A straight bar as one line from marker 1; the polyline is the view's.
    vlt::display::Display display(db.get());
    EXPECT_EQ(v->commonDrawRealPoly(&display.viewportDraw(), drawn, VLT_CNBEnums::kNoOutline, nullptr, points,
                                    nullptr, nullptr, 1),
              1);
    EXPECT_EQ(markers(display), (std::vector<Adesk::LongPtr>{1}));
    EXPECT_EQ(drawn.numVerts(), 2u);
  }
  {
    // The outline: both faces, the second (closed onto the first by the
    // butt ends) from the first face's count.
    vlt::display::Display display(db.get());
    drawn.reset(Adesk::kFalse, 0);
    // The counter runs on across all drawings, so only the difference around the call has a
    // meaning.
    const std::size_t built = VLT_CRcBMView::outlineFacesBuilt();
    v->commonDrawRealPoly(&display.viewportDraw(), drawn, VLT_CNBEnums::kOutline, nullptr, points, nullptr, nullptr,
                          1);
    // Two faces and two butt ends make a closed rectangle of four segments: the first face's
    // segment has marker 1 and the rest continue to 4.
    EXPECT_EQ(markers(display), (std::vector<Adesk::LongPtr>{1, 2, 3, 4}));
    EXPECT_EQ(drawn.numVerts(), 2u) << "filled with the view's polyline";
    EXPECT_EQ(VLT_CRcBMView::outlineFacesBuilt() - built, 1u) << "the faces drawn are built once";
  }
  {
    // Without the faces asked for nothing is drawn.
    vlt::display::Display display(db.get());
    drawn.reset(Adesk::kFalse, 0);
    // The last argument is 0 here: the polyline is still filled and handed back, only the drawing
    // is left out.
    v->commonDrawRealPoly(&display.viewportDraw(), drawn, VLT_CNBEnums::kOutline, nullptr, points, nullptr, nullptr,
                          0);
    EXPECT_TRUE(display.scene().primitives().empty());
    EXPECT_EQ(drawn.numVerts(), 2u);
  }
  {
    // No text block keeps the outline from being used; the outline switch
    // of the next drawing takes it whatever the display.
    vlt::display::Display display(db.get());
    // With this switch set the outline asked for is ignored and the bar falls back to the single
    // line of marker 1.
    v->nextWdNoBlock();
    v->commonDrawRealPoly(&display.viewportDraw(), drawn, VLT_CNBEnums::kOutline, nullptr, points, nullptr, nullptr,
                          1);
    EXPECT_EQ(markers(display), (std::vector<Adesk::LongPtr>{1}));
    // Takes the no-block switch back before the outline switch is set, so the two are not in force
    // together.
    v->nextWdReset();
    // The same display is used twice; without clearing, the earlier line's marker would stand in
    // front of the four expected.
    display.scene().clear();
    // The opposite of the step before: kNoOutline is passed, yet the switch forces the outline and
    // its four markers.
    v->nextWdOutLine();
    v->commonDrawRealPoly(&display.viewportDraw(), drawn, VLT_CNBEnums::kNoOutline, nullptr, points, nullptr,
                          nullptr, 1);
    EXPECT_EQ(markers(display), (std::vector<Adesk::LongPtr>{1, 2, 3, 4}));
    v->nextWdReset();
  }
}

// An outline drawn into an empty polyline prepares its faces once, for the
// corrections handed back and for the faces drawn; drawn into the view's
// own polyline handed in (each prepared on its own) it is the same to the
// bit: straight, bent, closed, corrected shapes and a capped side.
TEST_F(BMViewShapeDrawing, TheOutlinesFacesArePreparedOnceAndDrawnTheSame) {
  // Each entry reaches another branch of the face building: no corner, corners, a closed ring, the
  // two corrected shapes and a capped end.
  const struct {
    const char* name;
    std::initializer_list<AcGePoint2d> points;
    VLT_CNBEnums::ShapeForm shape;
    bool closed;
    bool capped;
  } cases[] = {
      {"straight", {{0, 0}, {4, 0}}, VLT_CNBEnums::kB1, false, false},
      {"bent twice", {{0, 0}, {2, 0}, {2, 2}, {3.5, 3}}, VLT_CNBEnums::kB2, false, false},
      {"closed", {{0, 0}, {3, 0}, {3, 2}, {0, 2}}, VLT_CNBEnums::kB2, true, false},
      {"upbent", {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 0}}, VLT_CNBEnums::kE3, false, false},
      {"with the 33 correction", {{0, 0}, {0, 1}, {1, 1}, {1, 3}, {3, 3}, {3, 1}, {4, 1}, {4, 0}},
       VLT_CNBEnums::k33, false, false},
      {"capped at its start", {{0, 0}, {2, 0}, {2, 2}}, VLT_CNBEnums::kB2, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId id = view(c.points, c.shape);
    // The mark is opened in a temporary that ends with this statement, so it is closed again
    // before the view is opened and drawn. The radius of 0.1 gives the bent cases arcs to compare.
    Open<VLT_CBarMark>(markId, AcDb::kForWrite)->setBendingRadius(0.1);
    Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
    v->setClosed(c.closed);
    if (c.capped) v->setCapped(0, 0.5);
    std::vector<AcGePoint3d> points;
    // Draws into a display of its own and reports how many faces were prepared meanwhile. The
    // display is returned because its scene is compared after both drawings are done.
    const auto drawOutline = [&](AcDbPolyline& polyline, std::size_t& prepared) {
      auto display = std::make_unique<vlt::display::Display>(db.get());
      const std::size_t before = VLT_CRcBMView::outlineFacesPrepared();
      v->commonDrawRealPoly(&display->viewportDraw(), polyline, VLT_CNBEnums::kOutline, nullptr, points, nullptr,
                            nullptr, 1);
      prepared = VLT_CRcBMView::outlineFacesPrepared() - before;
      return display;
    };
    // shared starts empty and own with the view's vertices. That is the only difference between
    // the two calls, and it decides whether the faces are prepared once or twice.
    AcDbPolyline shared, own;
    vlt_copyPoly(*v, own);
    std::size_t once = 0, twice = 0;
    const auto fromShared = drawOutline(shared, once);
    const auto fromOwn = drawOutline(own, twice);
    EXPECT_EQ(once, 1u);
    EXPECT_EQ(twice, 2u);
    const auto& a = fromShared->scene().primitives();
    const auto& b = fromOwn->scene().primitives();
    // Asserted, because the loop indexes b by the size of a; the check after it keeps two empty
    // scenes from passing as equal.
    ASSERT_EQ(a.size(), b.size());
    EXPECT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_EQ(a[i].kind, b[i].kind);
      EXPECT_EQ(a[i].traits.marker, b[i].traits.marker);
      ASSERT_EQ(a[i].points.size(), b[i].points.size());
      for (std::size_t j = 0; j < a[i].points.size(); ++j)
        EXPECT_TRUE(a[i].points[j].x == b[i].points[j].x && a[i].points[j].y == b[i].points[j].y &&
                    a[i].points[j].z == b[i].points[j].z);
      ASSERT_EQ(a[i].hasCurve(), b[i].hasCurve());
      // Lines have no curve data, so centre, radius and sweep are only looked at for primitives
      // that do.
      if (!a[i].hasCurve()) continue;
      const vlt::display::Curve& p = a[i].curve();
      const vlt::display::Curve& q = b[i].curve();
      EXPECT_TRUE(p.center == q.center && p.normal == q.normal && p.startVector == q.startVector);
      EXPECT_EQ(p.radius, q.radius);
      EXPECT_EQ(p.sweep, q.sweep);
    }
    // The polylines handed back matter as much as the drawing, since the caller goes on with the
    // corrected vertices and bulges.
    ASSERT_EQ(shared.numVerts(), own.numVerts());
    EXPECT_EQ(shared.isClosed(), own.isClosed());
    for (unsigned int i = 0; i < shared.numVerts(); ++i) {
      AcGePoint2d p, q;
      double x = 0.0, y = 0.0;
      shared.getPointAt(i, p);
      own.getPointAt(i, q);
      shared.getBulgeAt(i, x);
      own.getBulgeAt(i, y);
      EXPECT_TRUE(p.x == q.x && p.y == q.y && x == y) << "vertex " << i << " handed back";
    }
  }
}

TEST_F(BMViewShapeDrawing, RoundedBendsAndTheThreeDimensionalBar) {
  const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 2}}, VLT_CNBEnums::kB2, VLT_CViewObject::kCopy_BM);
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  Open<VLT_CBarMark> mark(markId);
  AcDbPolyline rounded;
  // The rounding changes the polyline it is given, so it works on a copy and the view keeps its
  // three vertices.
  vlt_copyPoly(*v, rounded);
  v->makeSimpleRealPoly(rounded);
  // The corner at (2, 0) is replaced by two tangent points with an arc between them, so three
  // vertices become four and segment 1 is the arc.
  ASSERT_EQ(rounded.numVerts(), 4u);
  AcGeCircArc3d arc;
  ASSERT_EQ(rounded.getArcSegAt(1, arc), Acad::eOk);
  // The diameter is in millimetres and is divided by 1000 to match the drawing's metres before it
  // is added to the value of getDBR.
  EXPECT_NEAR(arc.radius(), mark->getDBR() + mark->getRealDiameter() / 1000.0, 1e-9);

  // A copy's 3D bar is scaled about its scaling point, not turned, and
  // each segment takes the next selection marker.
  AcGePoint3dArray bar;
  // The bar rises in z, out of the view's plane, so a bar turned into the plane would give another
  // third point.
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(2, 0, 2)}) bar.append(p);
  v->get3DBarDataNc() = AcGePolyline3d(bar);
  v->setScaleFactor(2.0);
  // Taken after the scale factor is set, so that it is the same point the drawing uses. With a
  // base at the origin (2, 0, 2) would go to (4, 0, 4).
  const AcGePoint3d base = v->getPt4Scaling();
  vlt::display::Display display(db.get());
  std::vector<AcGePoint3d> points;
  // The marker is a running count in the view. Two segments take before and before + 1, and the
  // count is left at before + 2 for whatever is drawn next.
  const int before = v->getSelectionMarker();
  EXPECT_EQ(v->commonDraw3DBar(&display.viewportDraw(), points, 1), 1);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_TRUE(points[2].isEqualTo(base + (AcGePoint3d(2, 0, 2) - base) * 2.0));
  EXPECT_EQ(markers(display), (std::vector<Adesk::LongPtr>{before, before + 1}));
  EXPECT_EQ(v->getSelectionMarker(), before + 2);
  display.scene().clear();
  // With 0 as the last argument the points are still worked out but nothing is drawn; the scene
  // was cleared so that the first bar does not count.
  v->commonDraw3DBar(&display.viewportDraw(), points, 0);
  EXPECT_TRUE(display.scene().primitives().empty()) << "points only";
}

TEST_F(BMViewShapeDrawing, AcuteCornersGetTheirBendArcs) {
  // A corner of 60 degrees, radius 1: tangent points at sqrt 3.
  {
    vlt::display::Display display(db.get());
    const AcGeVector3d e1(1, 0, 0);
    AcGeVector3d e2 = e1;
    e2.rotateBy(kPi / 3.0, AcGeVector3d::kZAxis);
    EXPECT_EQ(drawArc4AcuteAngle(&display.viewportDraw(), 1.0, kPi / 3.0, e2, AcGePoint3d::kOrigin, e1), 1);
    ASSERT_EQ(display.scene().primitives().size(), 1u);
    const auto& p = display.scene().primitives()[0];
    EXPECT_EQ(p.kind, Kind::kArc);
    EXPECT_NEAR(p.radius(), 1.0, 1e-9);
    // The arc turns by 180 degrees less the corner's angle: 180 - 60 = 120 degrees, or two thirds
    // of pi.
    EXPECT_NEAR(p.sweep(), 2.0 * kPi / 3.0, 1e-9);
    // At an angle of 0 the two directions coincide and there is no finite tangent point, so the
    // function returns 0 and draws nothing.
    EXPECT_EQ(drawArc4AcuteAngle(&display.viewportDraw(), 1.0, 0.0, e2, AcGePoint3d::kOrigin, e1), 0);
  }
  // Corners of 90 degrees (either way) get none, 89.9 and 270.1 one each.
  const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 2}}, VLT_CNBEnums::kX1);
  Open<VLT_CRcBMView> v(id);
  struct Case {
    double angle;  // from the way back to the way on, counter-clockwise
    std::size_t arcs;
  };
  // The limit holds from both sides: 270.1 degrees counter-clockwise is 89.9 the other way round,
  // hence acute as well, while exact right angles must stay without an arc in spite of rounding.
  for (const Case c : {Case{kPi / 2.0, 0}, Case{1.5 * kPi, 0}, Case{89.9 * kPi / 180.0, 1},
                       Case{270.1 * kPi / 180.0, 1}}) {
    SCOPED_TRACE(c.angle);
    // Starts as the way back from the corner (2, 0) to (0, 0) and is turned by the angle. For 90
    // degrees it becomes (0, -1), so the third vertex is (2, -2).
    AcGeVector3d on(-1, 0, 0);
    on.rotateBy(c.angle, AcGeVector3d::kZAxis);
    AcDbPolyline corner;
    corner.addVertexAt(0, AcGePoint2d(0, 0));
    corner.addVertexAt(1, AcGePoint2d(2, 0));
    corner.addVertexAt(2, AcGePoint2d(2 + 2 * on.x, 2 * on.y));
    vlt::display::Display display(db.get());
    v->cDrawArc4AcuteAngles(&display.viewportDraw(), corner);
    EXPECT_EQ(display.scene().primitives().size(), c.arcs);
  }
  // The drawing asks for them when the parameters do, for an X1 main view
  // of no set of bars.
  VLT_CRcParam::instanceNc(db.get())->setDim4AcuteAngle(1);
  {
    // From (2, 0) the bar goes back to (1, 0.5), a corner of about 26.6 degrees, which is well
    // below a right angle.
    Open<VLT_CRcBMView> w(view({{0, 0}, {2, 0}, {1, 0.5}}, VLT_CNBEnums::kX1), AcDb::kForWrite);
    vlt::display::Display display(db.get());
    AcDbPolyline drawn;
    std::vector<AcGePoint3d> points;
    w->commonDrawRealPoly(&display.viewportDraw(), drawn, VLT_CNBEnums::kNoOutline, nullptr, points, nullptr,
                          nullptr, 1);
    // Only arcs are counted, since the bar's own lines are recorded on the same display.
    std::size_t arcs = 0;
    for (const auto& p : display.scene().primitives()) arcs += p.kind == Kind::kArc ? 1 : 0;
    EXPECT_EQ(arcs, 1u);
  }
}

TEST_F(BMViewShapeDrawing, DimensionsAreDrawnWithTheirTexts) {
  const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 1}, {1, 1}}, VLT_CNBEnums::kB2, VLT_CViewObject::kOrig_BM,
                               VLT_CNBEnums::kMM);
  {
    Open<VLT_CBarMark> mark(markId, AcDb::kForWrite);
    // One entry for each of the three legs; their number decides how many dimension texts can
    // appear.
    mark->getDimDataNc().getVecDimValuesNc().resize(3);
  }
  VLT_CRcParam::instanceNc(db.get())->setSubLen(5.0);
  // Leg 0 is drawn 2 long, but the table gives 0.85 to 1.20 for it. The text must show the table's
  // range and not the measured length.
  staggered({{0, {0.85, 1.20}}});
  Open<VLT_CRcBMView> v(id);
  vlt::display::Display display(db.get());
  AcDbPolyline drawn;
  vlt_copyPoly(*v, drawn);
  std::vector<AcGePoint3d> points;
  v->cDrawDimension(&display.viewportDraw(), drawn, points, VLT_CNBEnums::kNoOutline);
  std::vector<std::pair<long long, CString>> texts;
  // The dimension texts, by their markers (the view draws other texts too).
  for (const auto& p : display.scene().primitives())
    if (p.kind == Kind::kText && p.traits.marker >= 1000 && p.traits.marker < 1003)
      texts.emplace_back(static_cast<long long>(p.traits.marker), CString(p.text().c_str()));
  ASSERT_EQ(texts.size(), 3u);
  const CString pre = VLT_CRcParam::instance(db.get())->getDimPreSuffix();
  const double step = 0.05;
  EXPECT_EQ(texts[0], std::make_pair(1000LL, pre + L"850...1200" + pre)) << "the table's text of dimension 0";
  EXPECT_EQ(texts[1], std::make_pair(1001LL, vltLenAsString(1.0, VLT_CNBEnums::kMM, 0, 0, &step)))
      << "leg 1 in the style's unit";
  // Only the presence of the third text is checked here, not its wording.
  EXPECT_EQ(texts[2].first, 1002LL);
}

TEST_F(BMViewShapeDrawing, RangeTextsByUnitAndLegMapping) {
  VLT_CRcParam::instanceNc(db.get())->setDimPreSuffix(L"~");
  struct Case {
    double from, to;
    bool radius;
    int unit;
    const wchar_t* text;
  };
  // Unit 0 prints 0.85 as 85 and 1.20 as 1.20, switching at one metre for each end on its own;
  // unit 4 does so with 850. Unit 2 multiplies by 39.37: 33.46 becomes 33.5. A radius gets R= in
  // place of the prefix and suffix, and a number that is no unit gives an empty text.
  for (const Case& c : {Case{0.85, 1.20, false, 0, L"~85...1.20~"}, Case{0.85, 1.20, false, 4, L"~850...1.20~"},
                        Case{0.85, 1.20, false, 3, L"~85...120~"}, Case{0.85, 1.20, false, 1, L"~850...1200~"},
                        Case{0.85, 1.20, false, 2, L"~33.5...47.2~"}, Case{0.5, 0.75, true, 1, L"R=500...750"},
                        Case{0.5, 1.25, true, 0, L"R=50...1.25"}, Case{1.25, 1.25, false, 0, L"~1.25...1.25~"},
                        Case{1.0, 2.0, false, 7, L""}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatStVarRange(c.from, c.to, c.radius, c.unit, db.get()), CString(c.text));
  }
  // The ends as the printf engine prints them, ties and lengths near the
  // metre among them.
  for (int i = 0; i <= 3000; ++i) {
    // Steps of half a millimetre from 0 to 1.5 put many values halfway between two printed
    // numbers, where a rounding of one's own could differ from Format.
    const double from = i / 2000.0;
    const double to = from + 0.0005;
    CString millimetres, inches, centimetres, belowMetre;
    millimetres.Format(L"~%.0f...%.0f~", from * 1000.0, to * 1000.0);
    inches.Format(L"~%.1f...%.1f~", from * 39.37, to * 39.37);
    centimetres.Format(L"~%.0f...%.0f~", from * 100.0, to * 100.0);
    // Repeats the rule for unit 0: the tolerance is added first, the sum then decides between
    // whole centimetres and metres with two decimals, and the sum is also what gets printed. A
    // value just under the metre can so count as a full one.
    const auto end = [](double v) {
      const double sum = v + vlt::rebar::constants::kTolerance7Digits;
      CString text;
      if (sum < 0.9999999997779554) text.Format(L"%.0f", sum * 100.0);
      else text.Format(L"%.2f", sum);
      return text;
    };
    belowMetre = L"~" + end(from) + L"..." + end(to) + L"~";
    SCOPED_TRACE(i);
    EXPECT_EQ(formatStVarRange(from, to, false, 1, db.get()), millimetres);
    EXPECT_EQ(formatStVarRange(from, to, false, 2, db.get()), inches);
    EXPECT_EQ(formatStVarRange(from, to, false, 3, db.get()), centimetres);
    EXPECT_EQ(formatStVarRange(from, to, false, 0, db.get()), belowMetre);
  }
  struct Leg {
    VLT_CNBEnums::ShapeForm form;
    std::vector<int> to;  // of legs 0 ... 4; -1 outside the mapping
  };
  // For B1 leg 0 has dimension 1 and leg 1 has dimension 0; for B3 leg 4 has none and gives -1. B2
  // stands for the shapes whose legs keep their own number.
  for (const Leg& l : {Leg{VLT_CNBEnums::kB1, {1, 0, 0, 0, 0}}, Leg{VLT_CNBEnums::kB3, {1, 2, 0, 3, -1}},
                       Leg{VLT_CNBEnums::kC1, {0, 2, 3, -1, -1}}, Leg{VLT_CNBEnums::k26, {0, 3, 4, 2, -1}},
                       Leg{VLT_CNBEnums::k46, {0, 5, 6, 2, 4}}, Leg{VLT_CNBEnums::kB2, {0, 1, 2, 3, 4}}}) {
    // The mark never enters the database, because the mapping only needs its shape form; the
    // unique_ptr therefore owns it.
    auto mark = std::make_unique<VLT_CBarMark>(VLT_CExGeoAdds(10.0, l.form), VLT_CExDimAdds(), VLT_CBarEndDefAcad(),
                                               0.0, L"B500", L"", 0, VLT_CNBEnums::kNoBlock, nullptr, 0.0, 0.0);
    for (int leg = 0; leg < 5; ++leg) {
      // Goes in as the leg and comes back as the dimension's index, so it needs a fresh copy on
      // each pass.
      int index = leg;
      getDimIndexOfLeg(mark.get(), index);
      EXPECT_EQ(index, l.to[static_cast<std::size_t>(leg)]) << "form " << l.form << " leg " << leg;
    }
  }
}

TEST_F(BMViewShapeDrawing, StaggeredLegTexts) {
  VLT_CRcParam::instanceNc(db.get())->setDimPreSuffix(L"");
  // Equal lengths keep their text, unless forced; the order of the
  // staggered bars is kept; a leg the array lacks is skipped.
  {
    const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 1}}, VLT_CNBEnums::kB2, VLT_CViewObject::kOrig_BM,
                                 VLT_CNBEnums::kM);
    // Leg 0 has equal lengths and stays empty. Leg 1 runs from the longer to the shorter bar and
    // is printed in that order, 1.20 in metres and 0.85 as 85 centimetres. Leg 7 lies outside the
    // three texts.
    staggered({{0, {1.25, 1.25}}, {1, {1.20, 0.85}}, {7, {1.0, 2.0}}});
    EXPECT_EQ(stVarTexts(id, 3), (std::vector<CString>{L"", L"1.20...85", L""}));
  }
  {
    const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 1}}, VLT_CNBEnums::kB2, VLT_CViewObject::kOrig_BM,
                                 VLT_CNBEnums::kM);
    // The same equal lengths as before, now forced, print both ends although they agree.
    staggered({{0, {1.25, 1.25}}}, 1);
    EXPECT_EQ(stVarTexts(id, 1), (std::vector<CString>{L"1.25...1.25"}));
  }
  {
    // A radius leg of E3 in millimetres, also with part-length letters.
    const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 1}}, VLT_CNBEnums::kE3, VLT_CViewObject::kOrig_BM,
                                 VLT_CNBEnums::kMM);
    // For E3 leg 0 is a radius, so 0.5 and 0.6 are printed with R= in millimetres.
    staggered({{0, {0.5, 0.6}}});
    EXPECT_EQ(stVarTexts(id, 1), (std::vector<CString>{L"R=500...600"}));
    {
      // View and style are opened in a block of their own, so that both are closed before the
      // texts are asked for.
      Open<VLT_CRcBMView> v(id);
      Open<VLT_CRcStyle> style(v->getRcStyleId(), AcDb::kForWrite);
      style->setDimAtExtract(static_cast<VLT_CRcEnums::DimAtExtract>(1));
    }
    EXPECT_EQ(stVarTexts(id, 1), (std::vector<CString>{L"R=500...600"})) << "a range with letters active";
  }
  {
    // Part-length letters between the style's pre/suffix ("-"); shape 25 adds
    // its D and E texts.
    const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 1}}, VLT_CNBEnums::k25, VLT_CViewObject::kOrig_BM,
                                 VLT_CNBEnums::kM);
    // The table covers legs 0 and 2 only. The entries 3 and 4 checked below come from the shape
    // itself and need no column.
    staggered({{0, {1.0, 2.0}}, {2, {1.0, 2.0}}});
    {
      Open<VLT_CRcBMView> v(id);
      Open<VLT_CRcStyle> style(v->getRcStyleId(), AcDb::kForWrite);
      style->setDimAtExtract(static_cast<VLT_CRcEnums::DimAtExtract>(1));
    }
    VLT_CRcParam::instanceNc(db.get())->setUpperCaseForPartLength(true);
    const std::vector<CString> texts = stVarTexts(id, 5);
    EXPECT_EQ(texts[3], CString(L"-D-"));
    EXPECT_EQ(texts[4], CString(L"-E-"));
    // The exact wording for leg 0 is left open; it must only have been filled.
    EXPECT_FALSE(texts[0].IsEmpty());
  }
  {
    // Without a table nothing changes.
    const AcDbObjectId id = view({{0, 0}, {2, 0}}, VLT_CNBEnums::kB2);
    EXPECT_EQ(stVarTexts(id, 2), (std::vector<CString>{L"", L""}));
  }
}

TEST_F(BMViewShapeDrawing, PickedPointsAndSaucePans) {
  const AcDbObjectId id = view({{0, 0}, {2, 0}, {2, 2}}, VLT_CNBEnums::kB2);
  Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
  v->setScaleFactor(2.0);
  // The scaling point is the fixed point of the correction, so all expected points are given as
  // offsets from it.
  const AcGePoint3d base = v->getPt4Scaling();
  AcGePoint3d p = base + AcGeVector3d(1, 0, 0);
  // With 1 the distance from the base is multiplied by the scale: 1 becomes 2. The call with 0
  // below divides, so 1 becomes 0.5.
  correctPickPt4ScaleFactor(v.ptr, p, 1);
  EXPECT_TRUE(p.isEqualTo(base + AcGeVector3d(2, 0, 0)));
  p = base + AcGeVector3d(1, 0, 0);
  correctPickPt4ScaleFactor(v.ptr, p, 0);
  EXPECT_TRUE(p.isEqualTo(base + AcGeVector3d(0.5, 0, 0)));
  v->setScaleFactor(1.0);
  correctPickPt4ScaleFactor(v.ptr, p, 1);
  // p still holds the 0.5 from the call before; scale 1 must leave it there.
  EXPECT_TRUE(p.isEqualTo(base + AcGeVector3d(0.5, 0, 0))) << "scale 1 changes nothing";

  const auto pan = [](std::initializer_list<AcGePoint2d> points, double bulge = 0.0) {
    auto poly = std::make_unique<AcDbPolyline>();
    unsigned int i = 0;
    for (const AcGePoint2d& q : points) {
      // A bulge belongs to the segment that begins at its vertex, so index 2 bends the bottom from
      // (0, 0) to (2, 0) in the six-vertex pans.
      poly->addVertexAt(i, q, i == 2 ? bulge : 0.0);
      ++i;
    }
    return poly;
  };
  // Rim, wall, bottom, wall and rim make five segments from six vertices. The mirrored pan must
  // pass too, so the test may not depend on which way the walls turn.
  EXPECT_TRUE(isItASaucePan(*pan({{-1, 1}, {0, 1}, {0, 0}, {2, 0}, {2, 1}, {3, 1}}), 1));
  EXPECT_TRUE(isItASaucePan(*pan({{-1, -1}, {0, -1}, {0, 0}, {2, 0}, {2, -1}, {3, -1}}), 1)) << "upside down";
  EXPECT_FALSE(isItASaucePan(*pan({{-1, 1}, {0, 1}, {0, 0}, {2, 0}, {2, 1}, {3, 1}}, 0.3), 1)) << "an arc";
  EXPECT_FALSE(isItASaucePan(*pan({{0, 1}, {0, 0}, {2, 0}, {2, 1}, {3, 1}}), 0)) << "five vertices";
  // The same six vertices pass with 1 as second argument, so the 0 alone makes the difference
  // here.
  EXPECT_FALSE(isItASaucePan(*pan({{-1, 1}, {0, 1}, {0, 0}, {2, 0}, {2, 1}, {3, 1}}), 0)) << "no bend at 0";
}

}  // namespace
}  // namespace vlt::rebar::testing::bmview_shapedraw_test
