// The drawing of view additions: the views an addition shows on, the point
// and direction of its symbol at the vertex (plain, past the end, in
// outline mode, 3D bars), what draws nothing, the text and the leader line
// whose first vertex follows the bar, the world draw while loading, and
// proxy graphics. A test addition records what the drawing asks of it.
#include "barmarkfixture.h"
#include "eraseapp.h"

#include "acad/resbuf.h"
#include "acad/rescodes.h"
#include "acad/sysvars.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "vltbase/drawscaler.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/rcstyle.h"

#include <vector>

namespace vlt::rebar::testing::additions_draw_test {
namespace {

// An addition that records its symbols; its factors are 2 and 3.
class DrawnAddition : public VLT_CAdditions {
 public:
  // What one call of cDrawSymbol received. That call does not name the view, so the view is the
  // one last given to getFactors.
  struct Symbol {
    AcGePoint3d point;
    AcGeVector3d dir;
    AcGeVector3d perp;
    double f1;
    const VLT_CViewObject* view;
  };
  using VLT_CAdditions::VLT_CAdditions;
  // Unequal factors let a test tell them apart: 2 comes back as the symbol's f1, 3 as the distance
  // by which the leader line starts before the point.
  void getFactors(double& f1, double& f2, double, const VLT_CViewObject* view) const override {
    f1 = 2.0;
    f2 = 3.0;
    lastView = view;
  }
  // Scales what getFactors has set, so in outline mode f1 becomes 2 * 10 = 20, while f2 is left
  // alone.
  void getFactorsOutl(double& f1, double&) const override { f1 *= 10.0; }
  void getVectors(double, double, AcGeVector3d&, AcGeVector3d&) const override {}
  void setAdditionLine(AcGiCommonDraw*, const VLT_CViewObject*) const override { ++lines; }
  int cDrawSymbol(AcGiCommonDraw*, const AcGePoint3d& point, const AcGeVector3d& dir, const AcGeVector3d& perp,
                  double f1) override {
    symbols.push_back({point, dir, perp, f1, lastView});
    return 1;
  }
  // The setters write the fields directly and skip any checks, which lets a test store values such
  // as vertex -1.
  void setVertex(short vertex) { m_Vertex = vertex; }
  void setShowLine(int value) { m_ShowLine = value; }
  void setAngle(double angle) { m_Angle = angle; }
  // Mutable because the const overrides above record into it.
  mutable const VLT_CViewObject* lastView = nullptr;
  mutable int lines = 0;
  std::vector<Symbol> symbols;
};

// A bar-mark view that draws its outline.
class OutlineView : public VLT_CRcBMView {
 public:
  // Returns a nonzero value for any draw context, so outline mode does not depend on display
  // settings.
  VLT_CNBEnums::ExtractDisplay isToDrawOutline(AcGiCommonDraw*, int) const override {
    return static_cast<VLT_CNBEnums::ExtractDisplay>(1);
  }
};

class AdditionsDraw : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    // With this switch at 1 the world draw would draw the symbols itself; 0 leaves them to the
    // viewport draw.
    VLT_CAcMeshField::setOnlyWorldDraw(0);
    // While this is 0, a world draw in a layout just notes the object for a later redraw.
    VLT_CAcMeshField::ms_LoadComplete.get() = 1;
    vlt::base::setRegionProtExt(&commands);
  }
  void TearDown() override {
    // Tests install their own system variable hooks, and a failed assertion can leave a test
    // before it removes them.
    vlt::host::resetSystemVariables();
    VLT_CAcMeshField::ms_LoadComplete.get() = 0;
    BarMarkTest::TearDown();
  }
  // A style whose addition text is 0.5 high.
  AcDbObjectId style(double height = 0.5) {
    auto* s = new VLT_CRcStyle();
    s->setUnit(VLT_CNBEnums::kCM);
    // Read, change and write back, so the other settings of this text stay as they were.
    VLT_CStyleText text = s->getRcText(9);
    text.m_Height = height;
    s->setRcText(9, text);
    // The name follows the height: 0.5 gives S, 0.00001 gives Tiny.
    return addToStyles(height > 0.001 ? L"S" : L"Tiny", s);
  }
  // A bar-mark view along the points in the style.
  AcDbObjectId bmView(std::initializer_list<AcGePoint2d> points, AcDbObjectId styleId, int showAdditions = 1,
                      VLT_CRcBMView* view = nullptr) {
    // A caller passes its own view when it needs a subclass or 3D data; the vertices, type and
    // style are still set here.
    if (view == nullptr) view = new VLT_CRcBMView();
    withVertices(view, points);
    // A main view always shows its additions; a copy as it is told.
    view->setViewType(showAdditions != 0 ? VLT_CViewObject::kOrig_BM : VLT_CViewObject::kCopy_BM);
    view->setRcStyleId(styleId);
    view->setShowAddition(showAdditions);
    return vlt::kit::testing::addEntity(*db, view);
  }
  // Links both ways: addMark lists the views in the mark, and the loop gives each view the id of
  // its mark. An addition placed on one view can then show on the others.
  void markOf(std::initializer_list<AcDbObjectId> views) {
    const AcDbObjectId mark = addMark(views);
    for (const AcDbObjectId& id : views) {
      Open<VLT_CRcBMView> view(id, AcDb::kForWrite);
      view->setBarMarkId(mark);
    }
  }
  // An addition at the vertex of the view with the leader line from
  // (5, 5) to (6, 6), text "M16" at (1, 2).
  AcDbObjectId addition(AcDbObjectId view, short vertex) {
    auto* add = new DrawnAddition(view, vertex, AcGePoint3d(1, 2, 0), 0.0, L"M16");
    // The line starts well away from the bars in these tests, so the first vertex tells whether a
    // draw has moved it: (5, 5) means untouched.
    add->addVertexAt(0, AcGePoint2d(5, 5));
    add->addVertexAt(1, AcGePoint2d(6, 6));
    return vlt::kit::testing::addEntity(*db, add);
  }
  struct Drawn {
    std::vector<DrawnAddition::Symbol> symbols;
    std::vector<vlt::display::Primitive> texts;
    int polylines = 0;
    bool drewWorld = false;
  };
  Drawn draw(AcDbObjectId id) {
    vlt::display::Display display(db.get());
    Open<DrawnAddition> add(id);
    // The object keeps its recordings from one draw to the next, so they are cleared to leave just
    // those of this draw.
    add->symbols.clear();
    display.draw(add.ptr, id);
    Drawn out;
    out.symbols = add->symbols;
    const double units = VLT_CDrawScaler::getScaleFactor();
    // Works on a copy of each primitive, since points and height are divided back from display
    // scale to drawing units before the tests compare them.
    for (auto p : display.scene().primitives()) {
      for (AcGePoint3d& point : p.points) point.set(point.x / units, point.y / units, point.z / units);
      if (p.hasLabel()) p.makeLabel().height /= units;
      if (p.kind == vlt::display::Kind::kText && !p.text().empty()) out.texts.push_back(p);
      if (p.kind == vlt::display::Kind::kPolyline) ++out.polylines;
    }
    return out;
  }
  // Reads the stored vertex, which a draw may have moved, so a test calls it after draw.
  AcGePoint3d firstVertex(AcDbObjectId id) {
    Open<DrawnAddition> add(id);
    AcGePoint3d p;
    EXPECT_EQ(add->getPointAt(0, p), Acad::eOk);
    return p;
  }

  // Registered in SetUp with an empty command; a test changes the command to see how drawing
  // reacts.
  CommandApp commands;
};

TEST_F(AdditionsDraw, AnAdditionShowsOnEveryViewOfItsBarMarkThatShowsAdditions) {
  const AcDbObjectId s = style();
  const AcDbObjectId a = bmView({{0, 0}, {4, 0}}, s);
  const AcDbObjectId b = bmView({{0, 10}, {4, 10}}, s, 0);
  const AcDbObjectId c = bmView({{0, 20}, {0, 24}}, s);
  markOf({a, b, c});
  const Drawn drawn = draw(addition(b, 0));
  // Three views, of which b has its additions off: the symbols come from a and c, in the order of
  // the mark's list, although the addition is placed on b.
  ASSERT_EQ(drawn.symbols.size(), 2u) << "the view placed on does not show additions";
  EXPECT_TRUE(drawn.symbols[0].point.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(drawn.symbols[0].dir.isEqualTo(AcGeVector3d(1, 0, 0)));
  // The perpendicular is the direction turned a quarter to the left, here from (1, 0) to (0, 1).
  EXPECT_TRUE(drawn.symbols[0].perp.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_DOUBLE_EQ(drawn.symbols[0].f1, 2.0) << "the factor times the scale pair's x";
  EXPECT_TRUE(drawn.symbols[1].point.isEqualTo(AcGePoint3d(0, 20, 0)));
  EXPECT_TRUE(drawn.symbols[1].dir.isEqualTo(AcGeVector3d(0, 1, 0)));
  ASSERT_EQ(drawn.texts.size(), 2u) << "a text per view";
  EXPECT_EQ(drawn.texts[0].text(), L"M16");
}

TEST_F(AdditionsDraw, TheVertexGivesPointAndDirection) {
  const AcDbObjectId s = style();
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}, {4, 3}}, s);
  markOf({view});
  struct Case {
    short vertex;
    AcGePoint3d point;
    AcGeVector3d dir;
  };
  // A vertex takes the direction of the segment that leaves it, so vertex 1 at (4, 0) gives (0, 1)
  // and not the (1, 0) that leads to it. Vertex 2 has no next segment and gets the last one
  // reversed, (0, -1). Index 7 takes the same point but keeps the direction (0, 1).
  const Case cases[] = {
      {0, {0, 0, 0}, {1, 0, 0}},
      {1, {4, 0, 0}, {0, 1, 0}},
      {2, {4, 3, 0}, {0, -1, 0}},  // the last vertex turns the direction
      {7, {4, 3, 0}, {0, 1, 0}},   // past the end: the last vertex
  };
  for (const Case& c : cases) {
    // Additions of earlier cases stay in the drawing; draw shows a single object, so the count is
    // still 1.
    const Drawn drawn = draw(addition(view, c.vertex));
    ASSERT_EQ(drawn.symbols.size(), 1u) << c.vertex;
    EXPECT_TRUE(drawn.symbols[0].point.isEqualTo(c.point)) << c.vertex;
    EXPECT_TRUE(drawn.symbols[0].dir.isEqualTo(c.dir)) << c.vertex;
  }
}

TEST_F(AdditionsDraw, NothingIsDrawnWithoutAVertex) {
  const AcDbObjectId s = style();
  const AcDbObjectId empty = bmView({}, s);
  const AcDbObjectId bar = bmView({{0, 0}, {1, 0}}, s);
  markOf({empty});
  markOf({bar});
  EXPECT_TRUE(draw(addition(empty, 0)).symbols.empty()) << "an empty polyline";
  EXPECT_TRUE(draw(addition(empty, 3)).symbols.empty());
  const AcDbObjectId negative = addition(bar, 0);
  {
    // The block closes the object before draw opens it again, because an object open for write
    // cannot be opened for read.
    Open<DrawnAddition> add(negative, AcDb::kForWrite);
    add->setVertex(-1);
  }
  EXPECT_TRUE(draw(negative).symbols.empty()) << "a negative vertex";
  // The same bar with a valid vertex does draw, so the empty results above come from the vertex
  // and not from the setup.
  EXPECT_EQ(draw(addition(bar, 0)).symbols.size(), 1u);
}

TEST_F(AdditionsDraw, OnALayingTheAdditionDrawsOnThatViewAtScaleOne) {
  auto* laying = withVertices(new VLT_CRcSLView(), {{0, 0}, {0, 5}});
  // No bar mark is made here: the addition finds the laying through its own view id and draws
  // there alone.
  laying->setRcStyleId(style());
  const AcDbObjectId layingId = vlt::kit::testing::addEntity(*db, laying);
  const Drawn drawn = draw(addition(layingId, 0));
  ASSERT_EQ(drawn.symbols.size(), 1u);
  EXPECT_TRUE(drawn.symbols[0].point.isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(drawn.symbols[0].dir.isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_DOUBLE_EQ(drawn.symbols[0].f1, 2.0) << "no outline factors";
}

TEST_F(AdditionsDraw, InOutlineModeTheSymbolSitsInTheMiddleOfTheBarEnd) {
  // The outline of a straight bar with butt ends: (0, 0), (4, 0), then
  // back along the inner face from (4, 0) over (4, d) and (0, d) to (0, 0),
  // closed at (0, 0). The start's pair of vertices both lie on (0, 0).
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}}, style(), 1, new OutlineView());
  markOf({view});
  // 12.0 is the default diameter of addMark. Dividing by 2000 converts by 1000 and halves, which
  // gives d / 2 for the outline described above.
  const double half = getRealBarDiameter(12.0) / 2000.0;
  const Drawn atStart = draw(addition(view, 0));
  ASSERT_EQ(atStart.symbols.size(), 1u);
  EXPECT_TRUE(atStart.symbols[0].point.isEqualTo(AcGePoint3d(0, 0, 0))) << "between vertices 5 and 0";
  EXPECT_TRUE(atStart.symbols[0].dir.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_DOUBLE_EQ(atStart.symbols[0].f1, 20.0) << "the outline's factors";
  const Drawn atEnd = draw(addition(view, 1));
  ASSERT_EQ(atEnd.symbols.size(), 1u);
  // The middle of (4, 0) and (4, d) is (4, d / 2).
  EXPECT_TRUE(atEnd.symbols[0].point.isEqualTo(AcGePoint3d(4, half, 0))) << "between vertices 2 and 3";
  EXPECT_TRUE(atEnd.symbols[0].dir.isEqualTo(AcGeVector3d(-1, 0, 0))) << "reversed at a later vertex";
}

TEST_F(AdditionsDraw, AThreeDimensionalBarGivesItsControlPoint) {
  auto* view = new VLT_CRcBMView();
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(0, 0, 2));
  points.append(AcGePoint3d(3, 0, 2));
  // The flat points given to bmView below lie elsewhere, so the result shows that the 3D data win.
  view->set3DBarData(AcGePolyline3d(points));
  const AcDbObjectId id = bmView({{0, 0}, {1, 0}}, style(), 1, view);
  markOf({id});
  // Index 9 is past the three control points. The last one, (3, 0, 2), is used with the direction
  // of the segment from (0, 0, 2), not reversed, just as past the end of a flat bar.
  const Drawn drawn = draw(addition(id, 9));
  ASSERT_EQ(drawn.symbols.size(), 1u);
  EXPECT_TRUE(drawn.symbols[0].point.isEqualTo(AcGePoint3d(3, 0, 2))) << "the last control point";
  EXPECT_TRUE(drawn.symbols[0].dir.isEqualTo(AcGeVector3d(1, 0, 0)));
}

TEST_F(AdditionsDraw, TheLeaderLineStartsOnTheBar) {
  const AcDbObjectId s = style();
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}}, s);
  markOf({view});
  // The line factor is 3: the line starts 3 before the point along the bar.
  const AcDbObjectId id = addition(view, 0);
  const Drawn drawn = draw(id);
  // From the point (0, 0) the start goes 3 * 1 against the direction (1, 0), which gives x = -3.
  EXPECT_TRUE(firstVertex(id).isEqualTo(AcGePoint3d(-3, 0, 0)));
  EXPECT_EQ(drawn.polylines, 1) << "the leader line";

  // A failing THICKNESS query counts as no query.
  vlt::host::setSystemVariableHooks(L"THICKNESS", {[](resbuf&) { return RTERROR; }, nullptr});
  const AcDbObjectId failing = addition(view, 0);
  draw(failing);
  EXPECT_TRUE(firstVertex(failing).isEqualTo(AcGePoint3d(-3, 0, 0)));
  vlt::host::resetSystemVariables();

  // Not during orbiting or layout control, nor while undoing.
  for (const wchar_t* command : {L"3DORBIT", L"LAYOUT_CONTROL"}) {
    commands.command = command;
    // A new addition for each command, because a vertex that was moved once would stay moved and
    // hide the effect.
    const AcDbObjectId kept = addition(view, 0);
    draw(kept);
    EXPECT_TRUE(firstVertex(kept).isEqualTo(AcGePoint3d(5, 5, 0))) << CString(command).GetString();
  }
  // The command is emptied first, so that the transaction switch is the one thing that can hold
  // the vertex back.
  commands.command = L"";
  VLT_DOZTransactionManager::setTransactionsAllowed(false, db.get());
  const AcDbObjectId noTransactions = addition(view, 0);
  draw(noTransactions);
  EXPECT_TRUE(firstVertex(noTransactions).isEqualTo(AcGePoint3d(5, 5, 0)));
  // Switched on again, since the next case expects the vertex to move.
  VLT_DOZTransactionManager::setTransactionsAllowed(true, db.get());

  // Without the line switch, or in a grid, no line is drawn; it still
  // follows the bar.
  const AcDbObjectId hidden = addition(view, 0);
  {
    Open<DrawnAddition> add(hidden, AcDb::kForWrite);
    add->setShowLine(0);
  }
  EXPECT_EQ(draw(hidden).polylines, 0);
  EXPECT_TRUE(firstVertex(hidden).isEqualTo(AcGePoint3d(-3, 0, 0)));
}

TEST_F(AdditionsDraw, TheTextSitsAtItsPlaceAndTurnsToReadUpright) {
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}}, style());
  markOf({view});
  const AcDbObjectId plain = addition(view, 0);
  const Drawn drawn = draw(plain);
  ASSERT_EQ(drawn.texts.size(), 1u);
  const vlt::display::Primitive& text = drawn.texts[0];
  ASSERT_FALSE(text.points.empty());
  EXPECT_NEAR(text.points.front().x, 1.0, 1e-9);
  // The text starts half its height below the insertion point at y = 2; a height of 0.5 would give
  // 1.75.
  EXPECT_NEAR(text.points.front().y, 2.0 - text.height() / 2.0, 1e-9) << "centred on the insertion point";
  {
    Open<DrawnAddition> add(plain);
    EXPECT_TRUE(add->getTextDir().isEqualTo(AcGeVector3d(1, 0, 0)));
  }

  // At pi the text reads upside down: it runs to the right from its width
  // before the insertion point.
  const AcDbObjectId turned = addition(view, 0);
  {
    Open<DrawnAddition> add(turned, AcDb::kForWrite);
    add->setAngle(3.141592653589793);
  }
  const Drawn upright = draw(turned);
  ASSERT_EQ(upright.texts.size(), 1u);
  Open<DrawnAddition> add(turned);
  EXPECT_TRUE(add->getTextDir().isEqualTo(AcGeVector3d(1, 0, 0)));
  // The angle of pi is turned back to the direction (1, 0), and the start moves left of x = 1, so
  // the text covers the same stretch as before.
  EXPECT_LT(upright.texts[0].points.front().x, 1.0);
}

TEST_F(AdditionsDraw, ATinyTextStyleDrawsNoTextButTheLine) {
  // This height is under the 0.001 limit in style, so the style is named Tiny.
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}}, style(0.00001));
  markOf({view});
  const AcDbObjectId id = addition(view, 0);
  const Drawn drawn = draw(id);
  EXPECT_TRUE(drawn.texts.empty());
  EXPECT_EQ(drawn.polylines, 1);
  EXPECT_TRUE(firstVertex(id).isEqualTo(AcGePoint3d(-3, 0, 0)));
}

TEST_F(AdditionsDraw, AnAdditionWithoutViewGoesWhileTheEditorApplicationRuns) {
  const AcDbObjectId orphan = addition(AcDbObjectId::kNull, 0);
  // A null view id means no view to take a vertex from, so no symbol is drawn in either half of
  // this test.
  EXPECT_TRUE(draw(orphan).symbols.empty());
  {
    Open<DrawnAddition> add(orphan);
    EXPECT_FALSE(add->isErased()) << "without the view extension it stays";
  }
  // Both extensions are needed: this one makes the draw act on the missing view, and the one for
  // additions takes part in the erase.
  VLT_CViewObject::setProtExt(&viewApp);
  EraseApp eraseApp;
  VLT_CAdditions::setProtExt(&eraseApp);
  draw(orphan);
  AcDbObject* object = nullptr;
  // Opened with the erased flag, as a plain open of an erased object fails.
  ASSERT_EQ(acdbOpenAcDbObject(object, orphan, AcDb::kForRead, true), Acad::eOk);
  EXPECT_TRUE(object->isErased());
  object->close();
}

TEST_F(AdditionsDraw, SuppressedDrawingAndTheWorldDrawWhileLoading) {
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}}, style());
  markOf({view});
  const AcDbObjectId id = addition(view, 0);
  VLT_CViewObject::setProtExt(&viewApp);
  viewApp.suppress = 1;
  EXPECT_TRUE(draw(id).symbols.empty());
  // Each switch is put back before the next is tried, so each is shown to stop the drawing by
  // itself.
  viewApp.suppress = 0;
  VLT_CViewObject::setExportLayoutIsActive(true);
  EXPECT_TRUE(draw(id).symbols.empty());
  VLT_CViewObject::setExportLayoutIsActive(false);

  vlt::display::Display display(db.get());
  Open<DrawnAddition> add(id);
  // Only world drawing: the world draw draws.
  VLT_CAcMeshField::setOnlyWorldDraw(1);
  // Called directly instead of through draw, because the return value matters: true tells the
  // graphics system that the object is done, false asks for its viewport draw.
  EXPECT_TRUE(add->worldDraw(&display.worldDraw()));
  EXPECT_EQ(add->symbols.size(), 1u);
  EXPECT_EQ(add->getWorldDrawActive(), 0);
  VLT_CAcMeshField::setOnlyWorldDraw(0);
  EXPECT_FALSE(add->worldDraw(&display.worldDraw())) << "the viewport draw draws";
  // Loading in a layout: recorded for a redraw, nothing drawn.
  VLT_CAcMeshField::ms_LoadComplete.get() = 0;
  // Tile mode off makes a layout current; with loading incomplete this is the case that postpones
  // the drawing.
  db->setTilemode(false);
  add->symbols.clear();
  EXPECT_TRUE(add->worldDraw(&display.worldDraw()));
  EXPECT_TRUE(add->symbols.empty());
  EXPECT_EQ(add->getRedrawPending(), 1);
  // The waiting objects are kept per database and by id, so the entry is looked up with both.
  EXPECT_EQ(VLT_CAcMeshField::ms_Objects2Redraw.get(db.get()).count(id), 1u);
  // Loading is still incomplete here, so the change of result comes from model space alone.
  db->setTilemode(true);
  EXPECT_FALSE(add->worldDraw(&display.worldDraw())) << "in model space it draws";
}

TEST_F(AdditionsDraw, ProxyGraphicsFollowTheSettingAndTheProxyMode) {
  const AcDbObjectId view = bmView({{0, 0}, {4, 0}}, style());
  markOf({view});
  const AcDbObjectId id = addition(view, 0);
  // Returns the number of symbols recorded while saving proxy graphics; the display is new for
  // each call and the recordings are cleared.
  const auto proxy = [&] {
    vlt::display::Display display(db.get());
    Open<DrawnAddition> add(id);
    add->symbols.clear();
    display.drawSaveAs(add.ptr, AcDb::kR13Save);
    return add->symbols.size();
  };
  db->setSaveproxygraphics(0);
  EXPECT_EQ(proxy(), 0u);
  db->setSaveproxygraphics(1);
  EXPECT_EQ(proxy(), 1u);
  VLT_CViewObject::setProtExt(&viewApp);
  // The drawing's setting is still 1, so these modes override it.
  for (int mode : {1, 5}) {
    viewApp.proxySaveMode = mode;
    EXPECT_EQ(proxy(), 0u) << mode;
  }
  // The extension stays registered, which shows that its mode stops the graphics and not its
  // presence.
  viewApp.proxySaveMode = 0;
  EXPECT_EQ(proxy(), 1u);
}

}  // namespace
}  // namespace vlt::rebar::testing::additions_draw_test
