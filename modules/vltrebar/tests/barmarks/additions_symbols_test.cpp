// The symbols of the view additions as drawn: the coupling box, thread and
// nut at the bar's point with their sizes and style lines, and the bending
// mark's mandrel circle, diameter, arrowheads and text on the views of its
// bar mark, with the cases that draw nothing or put the mark on the erase
// list.
#include "barmarkfixture.h"
#include "eraseapp.h"

#include "acad/sysvars.h"
#include "display/display.h"
#include "gi/gidraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/transactionmanager.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/meshstyle.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/rcstyle.h"
#include "views/keptviewvalues.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vlt::rebar::testing::additions_symbols_test {
namespace {

// An absolute tolerance in drawing units. draw() divides the coordinates by the draw scale, which
// leaves rounding in the last digits, so exact comparison would not do.
constexpr double kTol = 1e-9;
// The sine and cosine of 45 degrees, about 0.7071. With the mandrel radius 0.04 the ends of the
// diameter lie about 0.0283 from the centre in both x and y.
const double kRoot = std::sqrt(0.5);

// A bar-mark view drawn as an outline.
class OutlineView : public VLT_CRcBMView {
 public:
  // Answers with the enumerator of value 1 whatever the draw context, so a test gets an outlined
  // bar even though style() sets bars to be drawn as lines.
  VLT_CNBEnums::ExtractDisplay isToDrawOutline(AcGiCommonDraw*, int) const override {
    return static_cast<VLT_CNBEnums::ExtractDisplay>(1);
  }
};

// A symbol needs a chain of objects before it can be drawn: the style first, then the view, then
// the bar mark that lists the view, then the addition on it. The helpers below build them in this
// order, each taking the ids made before, and draw() turns the result into primitives to compare.
class AdditionSymbols : public BarMarkTest {
 protected:
  void SetUp() override {
    BarMarkTest::SetUp();
    VLT_CRcThread::rxInit();
    acrxBuildClassHierarchy();
    VLT_CAcMeshField::setOnlyWorldDraw(0);
    // Loading is marked as finished, because in a layout a bending mark waits for a redraw until
    // it is. TearDown puts the 0 back, so the setting does not reach the next test.
    VLT_CAcMeshField::ms_LoadComplete.get() = 1;
    // The address of the member `commands` is registered here, and a test later names the running
    // command through that member.
    vlt::base::setRegionProtExt(&commands);
  }
  void TearDown() override {
    VLT_CAcMeshField::ms_LoadComplete.get() = 0;
    // The erase list is looked up by drawing, so it is emptied while `db` still exists, before the
    // base class cleans up.
    VLT_CAcMeshField::getCollected2Erase(db.get()).clear();
    BarMarkTest::TearDown();
  }
  // A bar-mark style with the lines of the symbols in colours of their own
  // (coupling 5: 1, thread 6: 2, nut 7: 3, bending 9: 4) and a bending
  // text of height `height`.
  AcDbObjectId style(double height = 0.25) {
    auto* s = new VLT_CRcStyle();
    s->setSimpleReal(0);  // bars drawn as lines: no outline
    // Each line is read, recoloured and set back, which keeps its other values at the style's
    // defaults.
    for (int line : {5, 6, 7, 9}) {
      VLT_CStyleLine entry = s->getRcLine(line);
      entry.m_Color = static_cast<Adesk::Int16>(line == 9 ? 4 : line - 4);
      s->setRcLine(line, entry);
    }
    VLT_CStyleText text = s->getRcText(8);
    text.m_Height = height;
    s->setRcText(8, text);
    return addToStyles(L"S", s);
  }
  // A bar-mark view of `type` through the points, of a bar mark of
  // diameter 20 (each view its own bar mark unless `mark` is given).
  AcDbObjectId view(std::initializer_list<AcGePoint2d> points, VLT_CViewObject::ViewType type = VLT_CViewObject::kOrig_BM,
                    VLT_CRcBMView* made = nullptr) {
    // A caller passes `made` when it needs a prepared view, such as an OutlineView or one with 3D
    // data. The view goes into the drawing at the end and is from then on reached by id.
    if (made == nullptr) made = new VLT_CRcBMView();
    withVertices(made, points);
    made->setViewType(type);
    // `styleId` is read at this moment, so a test has to set it before it calls view(); a later
    // change does not reach views already made.
    made->setRcStyleId(styleId);
    made->setShowAddition(1);
    return vlt::kit::testing::addEntity(*db, made);
  }
  // Links both directions: the mark receives the list of views, then each view receives the mark's
  // id. The views must therefore be in the drawing first. Each is closed again at the end of its
  // turn in the loop, before anything is drawn.
  AcDbObjectId markOf(std::initializer_list<AcDbObjectId> views, VLT_CNBEnums::ShapeForm shape = VLT_CNBEnums::kB1) {
    const AcDbObjectId mark = addMark(views, L"1", shape, 20.0);
    for (const AcDbObjectId& id : views) {
      Open<VLT_CRcBMView> v(id, AcDb::kForWrite);
      v->setBarMarkId(mark);
    }
    return mark;
  }
  AcDbObjectId add(VLT_CAdditions* addition) { return vlt::kit::testing::addEntity(*db, addition); }
  // What the entity draws, in drawing units.
  std::vector<vlt::display::Primitive> draw(AcDbObjectId id, bool plot = false) {
    vlt::display::Display display(db.get());
    display.setPlotGeneration(plot);
    Open<VLT_CAdditions> addition(id);
    display.draw(addition.ptr, id);
    // The scene holds coordinates multiplied by the draw scale. Dividing by it lets the tests
    // state sizes in drawing units, such as 0.12 for the coupling. The loop works on copies of the
    // primitives and leaves the scene as it was.
    const double units = VLT_CDrawScaler::getScaleFactor();
    std::vector<vlt::display::Primitive> out;
    for (auto p : display.scene().primitives()) {
      for (AcGePoint3d& point : p.points) point.set(point.x / units, point.y / units, point.z / units);
      // Circles and texts keep their centre, radius, position and height outside `points`, so
      // these are divided separately. Directions and normals stay as they are, since a scale does
      // not turn them.
      if (p.hasCurve()) {
        p.makeCurve().center.set(p.center().x / units, p.center().y / units, p.center().z / units);
        p.makeCurve().radius /= units;
      }
      if (p.hasLabel()) {
        p.makeLabel().position.set(p.center().x / units, p.center().y / units, p.center().z / units);
        p.makeLabel().height /= units;
      }
      out.push_back(p);
    }
    return out;
  }
  static std::vector<vlt::display::Primitive> ofKind(const std::vector<vlt::display::Primitive>& drawn,
                                                     vlt::display::Kind kind) {
    // The drawing order is kept, which is why the tests can address the strokes of a symbol by
    // index.
    std::vector<vlt::display::Primitive> out;
    // (The draw scaler leaves an empty text behind.)
    for (const auto& p : drawn)
      if (p.kind == kind && (kind != vlt::display::Kind::kText || !p.text().empty())) out.push_back(p);
    return out;
  }
  // Points are compared in order, so the start corner and the direction of travel count too. On a
  // different number of points the ASSERT leaves this helper before the loop could run past the
  // end, and the calling test goes on.
  static void expectPoints(const vlt::display::Primitive& p, std::initializer_list<AcGePoint3d> want) {
    ASSERT_EQ(p.points.size(), want.size());
    std::size_t i = 0;
    for (const AcGePoint3d& w : want) {
      EXPECT_NEAR(p.points[i].x, w.x, kTol) << i;
      EXPECT_NEAR(p.points[i].y, w.y, kTol) << i;
      EXPECT_NEAR(p.points[i].z, w.z, kTol) << i;
      ++i;
    }
  }
  bool onEraseList(AcDbObjectId id) { return VLT_CAcMeshField::getCollected2Erase(db.get()).count(id) == 1; }

  // A member and not a local of SetUp, because its registered address has to stay valid for the
  // whole test.
  CommandApp commands;
  // The style that view() gives to the next view; it may hold the id of a bar-mark style or of a
  // mesh style.
  AcDbObjectId styleId;
};

TEST_F(AdditionSymbols, CouplingThreadAndNutAtTheStartOfABar) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {4, 0}});
  markOf({bar});
  // Coupling: a filled box 0.12 along the bar and 0.05 wide.
  auto drawn = draw(add(new VLT_CRcCoupling(bar, 0, AcGePoint3d(1, 1, 0))));
  auto polygons = ofKind(drawn, vlt::display::Kind::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The box starts at the bar's first vertex (0, 0) although the coupling was placed at (1, 1):
  // the vertex index decides where the symbol stands. The first corner is repeated at the end to
  // close the outline.
  expectPoints(polygons[0], {{0, 0.025, 0}, {0.12, 0.025, 0}, {0.12, -0.025, 0}, {0, -0.025, 0}, {0, 0.025, 0}});
  EXPECT_EQ(polygons[0].traits.fillType, kAcGiFillAlways);
  EXPECT_EQ(polygons[0].traits.colorIndex, 1) << "line 5 of the style";

  // Thread: a cross in the square of side 0.05 about the point.
  drawn = draw(add(new VLT_CRcThread(bar, 0, AcGePoint3d(1, 1, 0))));
  auto lines = ofKind(drawn, vlt::display::Kind::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  // Unlike the box, the cross lies centred on the vertex, half of it beyond the end of the bar.
  expectPoints(lines[0], {{-0.025, 0.025, 0}, {0.025, -0.025, 0}});
  expectPoints(lines[1], {{0.025, 0.025, 0}, {-0.025, -0.025, 0}});
  EXPECT_EQ(lines[0].traits.colorIndex, 2) << "line 6";

  // Nut: a box outline 0.0125 along the bar and 0.05 wide; the scale pair
  // multiplies both factors.
  auto* nut = new VLT_CRcNut(bar, 0, AcGePoint3d(1, 1, 0));
  // Traced through: the nut's factor 0.025 times 2 gives 0.05. Along the bar it takes half of
  // that, 0.025, and to each side the whole, 0.05, so the first scale value sets both directions.
  nut->setScaleXY(2.0, 1.0);
  drawn = draw(add(nut));
  lines = ofKind(drawn, vlt::display::Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  expectPoints(lines[0], {{0, 0.05, 0}, {0.025, 0.05, 0}, {0.025, -0.05, 0}, {0, -0.05, 0}, {0, 0.05, 0}});
  EXPECT_EQ(lines[0].traits.colorIndex, 3) << "line 7";
}

// On an outlined bar an addition works the bar's outline out once: the
// drawing of the bar's real polyline, which draws nothing of an outline
// without capped sides when no faces are asked for, is left out.
TEST_F(AdditionSymbols, OnAnOutlinedBarTheOutlineIsWorkedOutOnce) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {4, 0}}, VLT_CViewObject::kOrig_BM, new OutlineView());
  markOf({bar});
  // The counters run on across drawings, so their values are noted here and the differences
  // tested.
  const std::size_t prepared = VLT_CRcBMView::outlineFacesPrepared();
  const std::size_t built = VLT_CRcBMView::outlineFacesBuilt();
  const auto drawn = draw(add(new VLT_CRcCoupling(bar, 0, AcGePoint3d(1, 1, 0))));
  EXPECT_EQ(ofKind(drawn, vlt::display::Kind::kPolygon).size(), 1u) << "the coupling's box";
  EXPECT_EQ(VLT_CRcBMView::outlineFacesBuilt() - built, 1u);
  EXPECT_EQ(VLT_CRcBMView::outlineFacesPrepared() - prepared, 1u);
}

// Drawn on a view, an addition holds the view's bar mark and style for
// that drawing: the objects asked for stay few.
TEST_F(AdditionSymbols, TheViewsBarMarkAndStyleAreAskedOnceForADrawing) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {4, 0}, {4, 2}});
  markOf({bar});
  const AcDbObjectId nut = add(new VLT_CRcNut(bar, 1, AcGePoint3d(1, 1, 0)));
  // Noted after the objects have been created, so that the difference covers the drawing alone.
  const std::size_t before = VLT_DOZTransactionManager::objectsAsked();
  // A drawing that gave up early would also ask for few objects, so it has to produce something
  // first. The limit of 9 leaves some room above the 7 that are expected.
  EXPECT_FALSE(draw(nut).empty());
  EXPECT_LE(VLT_DOZTransactionManager::objectsAsked() - before, 9u) << "7 (15 asking each time)";
}

// The bar and outline an addition takes its point from are kept per bar
// view for every addition on it; each way of change is made after a first
// drawing (which makes them) and a second (which takes the kept ones), and
// the nut then stands where a drawing made afresh puts it.
TEST_F(AdditionSymbols, AKeptBarFollowsEveryWayOfChange) {
  styleId = style();
  // Draws the nut twice, once in the normal way and once with nothing kept, and returns two
  // answers: whether both drawings agree, and whether the first one had to make the bar. The count
  // is compared before the second drawing, which is not what the second answer is about.
  const auto look = [&](const AcDbObjectId& nut) {
    const std::size_t before = VLT_CAdditions::barsMadeForAdditions();
    const auto kept = draw(nut);
    const bool made = VLT_CAdditions::barsMadeForAdditions() != before;
    std::vector<vlt::display::Primitive> fresh;
    {
      // Keeping is off for as long as this object lives, so the inner block limits it to the one
      // comparison drawing.
      const vlt::rebar::viewdraw::KeepNothing afresh;
      fresh = draw(nut);
    }
    // Two empty drawings do not count as equal, or a nut that is no longer drawn would pass. The
    // points have to match exactly, as both drawings should run through the same arithmetic.
    bool same = kept.size() == fresh.size() && !kept.empty();
    for (std::size_t i = 0; same && i < kept.size(); ++i)
      same = kept[i].kind == fresh[i].kind && kept[i].points == fresh[i].points;
    return std::make_pair(same, made);
  };
  // Shifts the bar as a whole, for example (4, 0) to (4.5, 0.25). The nut stands at that corner,
  // so a bar kept from before the shift would leave it visibly behind. Leaving the lambda closes
  // the view, and the change is complete before the next look.
  const auto moveBar = [](const AcDbObjectId& id) {
    Open<VLT_CRcBMView> bar(id, AcDb::kForWrite);
    for (unsigned int i = 0; i < bar->numVerts(); ++i) {
      AcGePoint2d p;
      bar->getPointAt(i, p);
      bar->setPointAt(i, p + AcGeVector2d(0.5, 0.25));
    }
  };
  // Filled anew in each turn of the loop below. The table captures it by reference because its
  // entries are built before any of these bar marks exists.
  AcDbObjectId mark;
  const struct {
    const char* way;
    bool outlined;
    std::function<void(const AcDbObjectId& bar, const AcDbObjectId& nut)> change;
  } ways[] = {
      {"the bar moved", false, [&](const AcDbObjectId& bar, const AcDbObjectId&) { moveBar(bar); }},
      {"the outlined bar moved", true, [&](const AcDbObjectId& bar, const AcDbObjectId&) { moveBar(bar); }},
      {"the bar moved, undone", false,
       [&](const AcDbObjectId& bar, const AcDbObjectId& nut) {
         db->beginUndoStep();
         moveBar(bar);
         db->endUndoStep();
         // Looking between the move and the undo makes a bar for the moved position. After the
         // undo that bar is the outdated one, so the undo itself has to lead to a new one.
         EXPECT_EQ(look(nut), std::make_pair(true, true));
         EXPECT_EQ(db->undo(), Acad::eOk);
       }},
      {"the view drawn at another scale (a setter without a write check)", false,
       [&](const AcDbObjectId& bar, const AcDbObjectId&) {
         // The temporary closes the view at the end of this statement, so it is free again when
         // the nut is drawn.
         Open<VLT_CRcBMView>(bar, AcDb::kForWrite)->setScaleFactor(2.0);
       }},
      {"the outline's bar mark bends tighter", true,
       [&](const AcDbObjectId&, const AcDbObjectId&) {
         // Here the view is not touched at all. The change sits in the bar mark, on which the
         // bends of the outline depend.
         Open<VLT_CBarMark>(mark, AcDb::kForWrite)->setBendingRadius(0.05);
       }},
      {"the reinforcement parameters handed out for a change", true,
       [&](const AcDbObjectId&, const AcDbObjectId&) {
         VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
         // Raised from its present value, so the angle differs from before whatever the parameters
         // started with.
         params->setHookAngle(params->getHookAngle() + 0.5);
       }},
      {"a like bar in another drawing, changed there", false,
       [&](const AcDbObjectId& bar, const AcDbObjectId& nut) {
         auto other = std::make_unique<AcDbDatabase>(true, true);
         // The helpers work on `db`, so the swap makes them build the style, the view and the nut
         // in the second drawing. The working database has to follow.
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         const AcDbObjectId styleHere = styleId;
         // Object ids belong to one drawing, so this one needs its own style. The id saved above
         // is put back before the first drawing is used again.
         styleId = style();
         const AcDbObjectId barThere = view({{0, 0}, {4, 0}, {4, 2}});
         markOf({barThere});
         const AcDbObjectId nutThere = add(new VLT_CRcNut(barThere, 1, AcGePoint3d(1, 1, 0)));
         // The bar there has the same points as the one here, yet it must be made: a kept bar may
         // not be shared between drawings.
         EXPECT_EQ(look(nutThere), std::make_pair(true, true));
         moveBar(barThere);
         EXPECT_EQ(look(nutThere), std::make_pair(true, true)) << "its own, changed";
         // Swapped back before the lambda ends, because the second drawing is destroyed there and
         // must no longer be the working one.
         std::swap(db, other);
         acdbHostApplicationServices()->setWorkingDatabase(db.get());
         styleId = styleHere;
         EXPECT_TRUE(look(nut).first) << "this drawing's";
         // The loop expects a bar made again after each change, so this drawing's bar is moved as
         // well; the work in the other drawing has not made its kept bar outdated.
         moveBar(bar);
       }},
  };
  {
    // The first outline of a bar of its diameter adds the diameter to the
    // drawing's steel list, a change of the parameters.
    const AcDbObjectId first = view({{0, 0}, {4, 0}}, VLT_CViewObject::kOrig_BM, new OutlineView());
    markOf({first});
    // Drawn for this side effect alone. Without it the first look at an outlined bar would change
    // the parameters, and the second look in the loop would make the bar again instead of taking
    // the kept one.
    draw(add(new VLT_CRcNut(first, 1, AcGePoint3d(1, 1, 0))));
  }
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    const AcDbObjectId bar =
        view({{0, 0}, {4, 0}, {4, 2}}, VLT_CViewObject::kOrig_BM, w.outlined ? new OutlineView() : nullptr);
    mark = markOf({bar});
    const AcDbObjectId nut = add(new VLT_CRcNut(bar, 1, AcGePoint3d(1, 1, 0)));
    EXPECT_EQ(look(nut), std::make_pair(true, true)) << "made";
    EXPECT_EQ(look(nut), std::make_pair(true, false)) << "kept";
    // The looks around the change belong together: made, kept, made again, kept again. The second
    // of each pair catches a bar that is made at every drawing, which would always look right.
    w.change(bar, nut);
    EXPECT_EQ(look(nut), std::make_pair(true, true)) << "made again";
    EXPECT_EQ(look(nut), std::make_pair(true, false)) << "kept again";
  }
  // A second addition on the bar takes the kept bar.
  const AcDbObjectId bar = view({{0, 0}, {4, 0}, {4, 2}});
  markOf({bar});
  const AcDbObjectId nut = add(new VLT_CRcNut(bar, 1, AcGePoint3d(1, 1, 0)));
  const AcDbObjectId thread = add(new VLT_CRcThread(bar, 1, AcGePoint3d(1, 1, 0)));
  EXPECT_EQ(look(nut), std::make_pair(true, true));
  // The pair differs from the nut's in its second value: what is kept belongs to the bar's view
  // and not to the addition that first asked for it.
  EXPECT_EQ(look(thread), std::make_pair(true, false)) << "the thread on the same bar";
}

TEST_F(AdditionSymbols, AtTheLastVertexTheSymbolPointsIntoTheBar) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {0, 4}});
  markOf({bar});
  // No segment follows vertex 1, so the length is laid back along the one before it: from y = 4
  // down by 0.12 to 3.88. The width is not turned with it. The first corner stays on the left of
  // the bar's own direction, at x = -0.025.
  const auto drawn = draw(add(new VLT_CRcCoupling(bar, 1, AcGePoint3d(1, 1, 0))));
  const auto polygons = ofKind(drawn, vlt::display::Kind::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  // The box runs down from (0, 4), its width across the bar.
  expectPoints(polygons[0], {{-0.025, 4, 0}, {-0.025, 3.88, 0}, {0.025, 3.88, 0}, {0.025, 4, 0}, {-0.025, 4, 0}});
}

TEST_F(AdditionSymbols, SizesForAViewAndForItsOutline) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {4, 0}});
  {
    Open<VLT_CRcBMView> v(bar, AcDb::kForWrite);
    // This 2 is the middle factor in the expected sizes of the table. For the coupling's length it
    // gives 0.12 * 2 * 3 = 0.72.
    v->setNmCorrect(2.0);
  }
  markOf({bar});
  const VLT_CRcCoupling coupling(bar);
  const VLT_CRcThread thread(bar);
  const VLT_CRcNut nut(bar);
  struct Case {
    const VLT_CAdditions* addition;
    double a;
    double b;
    double outlineA;  // from a = b = 1, diameter 20
    double outlineB;
  };
  const Case cases[] = {
      {&coupling, 0.12 * 2 * 3, 0.025 * 2 * 3, 12.0, 2.0},
      {&thread, 0.025 * 2 * 3, 0.025 * 2 * 3, 1.0, 1.0},
      {&nut, 0.025 * 2 * 3, 0.025 * 2 * 3, 1.5, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.addition->isA()->name());
    double a = 1.0;
    double b = 1.0;
    // Both values are passed in and overwritten. With a null view the addition falls back on the
    // one it was constructed with, whose correction of 2 then shows in the result.
    c.addition->getFactors(a, b, 3.0, nullptr);
    EXPECT_NEAR(a, c.a, kTol) << "the addition's own view, scale 3";
    EXPECT_NEAR(b, c.b, kTol);
    // Set back to 1 because the outline sizes are worked out from what the variables hold, and the
    // call before has changed them.
    a = b = 1.0;
    c.addition->getFactorsOutl(a, b);
    EXPECT_NEAR(a, c.outlineA, kTol);
    EXPECT_NEAR(b, c.outlineB, kTol);
  }
  // The vectors: the coupling scales only the width, the thread both, the
  // nut half the length.
  AcGeVector3d v(1, 0, 0);
  AcGeVector3d n(0, 1, 0);
  coupling.getVectors(2.0, 3.0, v, n);
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(n.isEqualTo(AcGeVector3d(0, 3, 0)));
  // getVectors scales the vectors in place, so each call needs fresh unit vectors; otherwise the
  // coupling's 3 would become 6 with the thread's factor 2.
  v.set(1, 0, 0);
  n.set(0, 1, 0);
  thread.getVectors(2.0, 3.0, v, n);
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d(2, 0, 0)));
  EXPECT_TRUE(n.isEqualTo(AcGeVector3d(0, 2, 0)));
  v.set(1, 0, 0);
  n.set(0, 1, 0);
  nut.getVectors(2.0, 3.0, v, n);
  EXPECT_TRUE(v.isEqualTo(AcGeVector3d(1, 0, 0)));
  EXPECT_TRUE(n.isEqualTo(AcGeVector3d(0, 2, 0)));
}

// The bending mark at the corner (1, 0) of a bar from (0, 0) over (1, 0)
// to (1, 1): diameter 20, factor 4, the mandrel radius 0.04.
class BendingSymbols : public AdditionSymbols {
 protected:
  // The mandrel radius follows from factor times bar diameter over two: 4 * 20 / 2 = 40
  // millimetres, which is 0.04 in drawing units of metres. The text stands at (2, 2), well away
  // from the bend, so the two are easily told apart.
  AcDbObjectId bending(AcDbObjectId on, short vertex = 1, double factor = 4.0,
                       AcGePoint3d text = AcGePoint3d(2, 2, 0)) {
    return add(new VLT_CRcBending(on, vertex, text, 0.0, factor));
  }
  struct Symbol {
    std::vector<vlt::display::Primitive> circles;
    std::vector<vlt::display::Primitive> lines;
    std::vector<vlt::display::Primitive> texts;
  };
  // The three groups come out of a single drawing, so a test can compare circle, strokes and text
  // of the same symbol.
  Symbol symbol(AcDbObjectId id, bool plot = false) {
    const auto drawn = draw(id, plot);
    return {ofKind(drawn, vlt::display::Kind::kCircle), ofKind(drawn, vlt::display::Kind::kPolyline),
            ofKind(drawn, vlt::display::Kind::kText)};
  }
};

TEST_F(BendingSymbols, TheMandrelCircleTouchesBothLegs) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {1, 0}, {1, 1}});
  markOf({bar});
  const Symbol s = symbol(bending(bar));
  ASSERT_EQ(s.circles.size(), 1u);
  // The legs lie on y = 0 and x = 1. A circle of radius 0.04 touching both from the inside has its
  // centre 0.04 from each, at (1 - 0.04, 0.04).
  const AcGePoint3d centre(0.96, 0.04, 0);
  EXPECT_TRUE(s.circles[0].center().isEqualTo(centre)) << s.circles[0].center().x << " " << s.circles[0].center().y;
  EXPECT_NEAR(s.circles[0].radius(), 0.04, kTol);
  EXPECT_EQ(s.circles[0].traits.colorIndex, 4) << "line 9 of the style";
  EXPECT_EQ(s.circles[0].traits.fillType, kAcGiFillNever);
  // The diameter at 45 degrees, then two strokes at each end, 0.27 of the
  // diameter long, 0.2 rad to either side of it.
  ASSERT_EQ(s.lines.size(), 5u);
  const AcGePoint3d p0 = centre + AcGeVector3d(0.04 * kRoot, 0.04 * kRoot, 0);
  const AcGePoint3d p1 = centre - AcGeVector3d(0.04 * kRoot, 0.04 * kRoot, 0);
  expectPoints(s.lines[0], {p0, p1});
  // Runs from p0 towards p1 with a length of 0.27 * 0.08 = 0.0216. The strokes at p0 add it and
  // those at p1 subtract it, so both arrowheads open towards the centre.
  AcGeVector3d e = 0.27 * (p1 - p0);
  // rotateBy turns the vector it is called on, so a copy is turned and `e` is still unrotated for
  // the other side.
  const AcGeVector3d left = AcGeVector3d(e).rotateBy(0.2, AcGeVector3d::kZAxis);
  const AcGeVector3d right = AcGeVector3d(e).rotateBy(-0.2, AcGeVector3d::kZAxis);
  expectPoints(s.lines[1], {p0, p0 + left});
  expectPoints(s.lines[2], {p0, p0 + right});
  expectPoints(s.lines[3], {p1, p1 - left});
  expectPoints(s.lines[4], {p1, p1 - right});
  ASSERT_EQ(s.texts.size(), 1u);
  // The text leaves out the decimal of a whole factor, whereas the listing of the same mark prints
  // 4.0.
  EXPECT_EQ(s.texts[0].text(), L"4ds");
  EXPECT_TRUE(s.texts[0].center().isEqualTo(AcGePoint3d(2, 2, 0))) << "at the insertion point in model space";
  EXPECT_TRUE(s.texts[0].direction().isEqualTo(AcGeVector3d::kXAxis));
}

TEST_F(BendingSymbols, AnOutlineMovesTheCentreButKeepsTheRadius) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {1, 0}, {1, 1}}, VLT_CViewObject::kOrig_BM, new OutlineView());
  markOf({bar});
  const Symbol s = symbol(bending(bar));
  ASSERT_EQ(s.circles.size(), 1u);
  // The distance from each leg grows by the real bar diameter, divided by 1000 to get from
  // millimetres to metres. The circle still shows the mandrel, so its radius stays at 0.04.
  const double offset = 0.04 + getRealBarDiameter(20.0) / 1000.0;
  EXPECT_TRUE(s.circles[0].center().isEqualTo(AcGePoint3d(1 - offset, offset, 0)));
  EXPECT_NEAR(s.circles[0].radius(), 0.04, kTol);
}

TEST_F(BendingSymbols, AcuteBendsOfShapes8And39AddTheDiameterWhenTheParametersSaySo) {
  styleId = style();
  // A bend of 60 degrees: legs (0, 0)-(1, 0) and back to (1 - cos 60, sin 60).
  const AcGePoint2d tip(1 - 0.5, std::sqrt(0.75));
  struct Case {
    VLT_CNBEnums::ShapeForm shape;
    int dim4Acute;
    bool added;
  };
  // Two conditions have to meet. Shape 39 appears with the switch on and off, and B1 with the
  // switch on shows that the switch alone adds nothing.
  const Case cases[] = {{static_cast<VLT_CNBEnums::ShapeForm>(8), 1, true},
                        {static_cast<VLT_CNBEnums::ShapeForm>(39), 1, true},
                        {static_cast<VLT_CNBEnums::ShapeForm>(39), 0, false},
                        {VLT_CNBEnums::kB1, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape));
    params().setDim4AcuteAngle(c.dim4Acute);
    const AcDbObjectId bar = view({{0, 0}, {1, 0}, tip});
    markOf({bar}, c.shape);
    const Symbol s = symbol(bending(bar));
    ASSERT_EQ(s.circles.size(), 1u);
    const double r = 0.04 + (c.added ? getRealBarDiameter(20.0) / 1000.0 : 0.0);
    // A circle touching both legs has its centre at r divided by the sine of half the angle. Half
    // of 60 degrees gives 0.5, so a radius of 0.04 puts the centre 0.08 from the corner.
    const double distance = r / std::sin(3.141592653589793 / 6.0);
    EXPECT_NEAR(s.circles[0].center().distanceTo(AcGePoint3d(1, 0, 0)), distance, kTol);
  }
}

TEST_F(BendingSymbols, TheLastVertexDrawsAtTheOneBeforeAndKeepsItsIndex) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {1, 0}, {1, 1}});
  markOf({bar});
  // 2 is the last of the three vertices and 9 lies beyond the end. Both are drawn at vertex 1, so
  // an index that is too large is brought back into range for the drawing.
  for (short vertex : {2, 9}) {
    SCOPED_TRACE(vertex);
    const AcDbObjectId id = bending(bar, vertex);
    const Symbol s = symbol(id);
    ASSERT_EQ(s.circles.size(), 1u);
    EXPECT_TRUE(s.circles[0].center().isEqualTo(AcGePoint3d(0.96, 0.04, 0)));
    Open<VLT_CRcBending> mark(id);
    EXPECT_EQ(mark->getVertex(), vertex) << "the stored index stays";
  }
}

TEST_F(BendingSymbols, WhatHasNoMandrelDrawsNothing) {
  styleId = style();
  // The second leg runs back over the first: the bend has no angle.
  const AcDbObjectId folded = view({{0, 0}, {1, 0}, {0.5, 0}});
  const AcDbObjectId bent = view({{0, 0}, {1, 0}, {1, 1}});
  // Each view gets a bar mark of its own. A bending mark is also drawn on other views of its bar
  // mark, so with a shared one a circle could turn up from the wrong view.
  markOf({folded});
  markOf({bent});
  struct Case {
    const char* what;
    AcDbObjectId view;
    short vertex;
    double factor;
  };
  // The first vertex has no leg before it to touch. A factor of 0 and one not set are alike here,
  // although the bending's check reports the 0 and accepts the other.
  const Case cases[] = {
      {"no angle at the vertex", folded, 1, 4.0},
      {"the first vertex", bent, 0, 4.0},
      {"the factor not set", bent, 1, -FLT_MAX},
      {"a factor of 0", bent, 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Symbol s = symbol(bending(c.view, c.vertex, c.factor));
    EXPECT_TRUE(s.circles.empty());
    EXPECT_TRUE(s.lines.empty());
    EXPECT_TRUE(s.texts.empty());
  }
  // A scale factor of 0 draws nothing on that view.
  {
    Open<VLT_CRcBMView> v(bent, AcDb::kForWrite);
    // Set in a block of its own so that the view is closed again before the drawing opens it.
    v->setScaleFactor(0.0);
  }
  EXPECT_TRUE(symbol(bending(bent)).circles.empty());
}

TEST_F(BendingSymbols, OnEveryPlainAndStageViewOfItsBarMark) {
  styleId = style();
  const AcDbObjectId main = view({{0, 0}, {1, 0}, {1, 1}});
  // The views lie 10 apart in x, so the position of a circle tells which view it was drawn on.
  const AcDbObjectId copy = view({{10, 0}, {11, 0}, {11, 1}}, VLT_CViewObject::kCopy_BM);
  const AcDbObjectId stage = view({{20, 0}, {21, 0}, {21, 1}}, VLT_CViewObject::kSoC_BM);
  {
    Open<VLT_CRcBMView> v(stage, AcDb::kForWrite);
    v->setScaleFactor(2.0);
  }
  markOf({main, copy, stage});
  const Symbol s = symbol(bending(main));
  // The bending is attached to `main` alone and reaches the stage view through the bar mark. With
  // the copy left out, index 1 is the stage view.
  ASSERT_EQ(s.circles.size(), 2u) << "not on the copy";
  EXPECT_TRUE(s.circles[0].center().isEqualTo(AcGePoint3d(0.96, 0.04, 0)));
  // The stage view at scale 2: everything doubles about its scaling point.
  EXPECT_NEAR(s.circles[1].radius(), 0.08, kTol);
  // The text is repeated with the symbol, one for each view that shows it.
  EXPECT_EQ(s.texts.size(), 2u);
}

TEST_F(BendingSymbols, OnAThreeDimensionalBarInTheBendsPlane) {
  styleId = style();
  auto* made = new VLT_CRcBMView();
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(0, 0, 2));
  // The bar rises 2 along z and then runs 3 along x, so it bends at (0, 0, 2) in the xz plane.
  // Moving in by 0.04 from both legs gives (0.04, 0, 1.96), and the cross product of the two
  // directions is the y axis.
  points.append(AcGePoint3d(3, 0, 2));
  made->set3DBarData(AcGePolyline3d(points));
  // The flat polyline has just two points and no bend. A circle at vertex 1 can therefore come
  // from the 3D points alone, which were set before the view entered the drawing.
  const AcDbObjectId bar = view({{0, 0}, {1, 0}}, VLT_CViewObject::kOrig_BM, made);
  markOf({bar});
  Symbol s = symbol(bending(bar));
  ASSERT_EQ(s.circles.size(), 1u);
  EXPECT_TRUE(s.circles[0].center().isEqualTo(AcGePoint3d(0.04, 0, 1.96)));
  EXPECT_TRUE(s.circles[0].normal().isEqualTo(AcGeVector3d(0, 1, 0)));
  EXPECT_NEAR(s.circles[0].radius(), 0.04, kTol);
  // The first and the last point have no neighbour on one side.
  for (short vertex : {0, 2}) {
    // With 3D points the last index is not moved back to the vertex before it, as it is on a flat
    // bar.
    s = symbol(bending(bar, vertex));
    EXPECT_TRUE(s.circles.empty()) << vertex;
  }
}

TEST_F(BendingSymbols, TheUserCoordinateSystemTurnsTheDiameterAndTheText) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {1, 0}, {1, 1}});
  markOf({bar});
  const AcDbObjectId id = bending(bar);
  // The x axis of the new system is the world's y axis, a quarter turn. The diameter drawn at 45
  // degrees in the system then stands at 135 degrees in the world, with its first end up and to
  // the left.
  ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d(0, 1, 0), AcGeVector3d(-1, 0, 0)), Acad::eOk);
  const Symbol s = symbol(id);
  ASSERT_EQ(s.lines.size(), 5u);
  const AcGePoint3d centre(0.96, 0.04, 0);
  expectPoints(s.lines[0], {centre + AcGeVector3d(-0.04 * kRoot, 0.04 * kRoot, 0),
                            centre + AcGeVector3d(0.04 * kRoot, -0.04 * kRoot, 0)});
  ASSERT_EQ(s.texts.size(), 1u);
  EXPECT_FALSE(s.texts[0].direction().isEqualTo(AcGeVector3d::kXAxis));
  // A plot keeps the direction of the last screen draw.
  const AcGeVector3d onScreen = s.texts[0].direction();
  // The system is set back before plotting. If the plot used the current one, its text would run
  // along the x axis; instead it has to match the direction remembered from the screen drawing
  // before it.
  ASSERT_EQ(db->setUcs(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis), Acad::eOk);
  const Symbol plotted = symbol(id, true);
  ASSERT_EQ(plotted.texts.size(), 1u);
  EXPECT_TRUE(plotted.texts[0].direction().normal().isEqualTo(onScreen.normal()));
  EXPECT_TRUE(symbol(id).texts[0].direction().isEqualTo(AcGeVector3d::kXAxis)) << "the screen follows the UCS";
}

TEST_F(BendingSymbols, InAMeshStyleTheMeshStylesLineTextSuffixAndWipeOut) {
  auto* mesh = new VLT_CMeshStyle();
  mesh->setBendingDiamText(L"d");
  VLT_CStyleLine line = mesh->getMSLine(20);
  line.m_Color = 6;
  mesh->setMSLine(20, line);
  mesh->setWipeOut4Text(1);
  AcDbDictionary* nod = nullptr;
  ASSERT_EQ(db->getNamedObjectsDictionary(nod, AcDb::kForWrite), Acad::eOk);
  AcDbObjectId meshId;
  // Views refer to their style by id, and entering the dictionary is what gives the new style one.
  // From here on the drawing owns it.
  ASSERT_EQ(nod->setAt(L"TEST_MESHSTYLE", mesh, meshId), Acad::eOk);
  // Still open for writing after setAt, the style and the dictionary are closed so that drawing
  // can open the style for reading.
  mesh->close();
  nod->close();
  // From here view() hands out the mesh style in place of a bar-mark style.
  styleId = meshId;
  const AcDbObjectId bar = view({{0, 0}, {1, 0}, {1, 1}});
  markOf({bar});
  const AcDbObjectId id = bending(bar, 1, 2.5);
  const Symbol s = symbol(id);
  ASSERT_EQ(s.circles.size(), 1u);
  // 2.5 * 20 / 2 = 25 millimetres, so the radius comes from the factor and the bar just as with a
  // bar-mark style.
  EXPECT_NEAR(s.circles[0].radius(), 0.025, kTol);
  EXPECT_EQ(s.circles[0].traits.colorIndex, 6) << "line 20 of the mesh style";
  ASSERT_EQ(s.texts.size(), 1u);
  EXPECT_EQ(s.texts[0].text(), L"2.5d");
  // The wipe-out switch puts a filled mask behind the text.
  const auto masks = [&] {
    // Draws afresh at each call, so it sees the style as it is at that time. The always-filled
    // trait is what marks a polygon as a mask.
    int filled = 0;
    for (const auto& p : ofKind(draw(id), vlt::display::Kind::kPolygon))
      if (p.traits.fillType == kAcGiFillAlways) ++filled;
    return filled;
  };
  EXPECT_EQ(masks(), 1);
  {
    Open<VLT_CMeshStyle> style(meshId, AcDb::kForWrite);
    style->setWipeOut4Text(0);
  }
  EXPECT_EQ(masks(), 0);
}

TEST_F(BendingSymbols, WhileALayoutLoadsItWaitsForARedraw) {
  styleId = style();
  const AcDbObjectId bar = view({{0, 0}, {1, 0}, {1, 1}});
  markOf({bar});
  const AcDbObjectId id = bending(bar);
  // Two conditions are needed for the wait: loading not finished and a layout active. The last
  // check keeps the first and returns to model space, where the mark is drawn at once.
  VLT_CAcMeshField::ms_LoadComplete.get() = 0;
  db->setTilemode(false);
  EXPECT_TRUE(symbol(id).circles.empty());
  // The mark is not lost while it waits: its id is noted for this drawing, to be drawn later.
  EXPECT_EQ(VLT_CAcMeshField::ms_Objects2Redraw.get(db.get()).count(id), 1u);
  db->setTilemode(true);
  EXPECT_EQ(symbol(id).circles.size(), 1u) << "model space draws";
}

TEST_F(BendingSymbols, OnAViewOfAnotherTypeItGoesOntoTheEraseList) {
  styleId = style();
  const AcDbObjectId distribution = view({{0, 0}, {1, 0}, {1, 1}}, VLT_CViewObject::kVE_BM);
  markOf({distribution});
  const AcDbObjectId id = bending(distribution);
  // Without the editor application it stays.
  EXPECT_TRUE(symbol(id).circles.empty());
  EXPECT_FALSE(onEraseList(id));
  // From here the obstacles are taken away one at a time: first the missing application, then the
  // running command, then the block kind. At each check one reason is left for staying off the
  // list, until the last drawing has none.
  VLT_CViewObject::setProtExt(&viewApp);
  commands.command = L"WBLOCK";
  symbol(id);
  EXPECT_FALSE(onEraseList(id)) << "not while writing a block";
  commands.command = L"";
  {
    Open<VLT_CRcBMView> v(distribution, AcDb::kForWrite);
    // The view is changed and closed in its own block, and is set back the same way before the
    // final drawing.
    v->setKindOfBlock(VLT_CNBEnums::kStdBlock);
  }
  symbol(id);
  EXPECT_FALSE(onEraseList(id)) << "not in a block definition";
  {
    Open<VLT_CRcBMView> v(distribution, AcDb::kForWrite);
    v->setKindOfBlock(VLT_CNBEnums::kNoBlock);
  }
  const Symbol s = symbol(id);
  EXPECT_TRUE(s.circles.empty());
  EXPECT_TRUE(onEraseList(id));
  {
    // Drawing only notes the id. The mark can still be opened in the ordinary way here, which an
    // erased object would not allow.
    Open<VLT_CRcBending> mark(id);
    EXPECT_FALSE(mark->isErased()) << "erased when the list is worked off";
  }
  EraseApp eraseApp;
  // The erasing application is installed before the list is worked off; the returned 1 is the
  // single mark collected above.
  VLT_CAdditions::setProtExt(&eraseApp);
  EXPECT_EQ(vlt_eraseCollectedMeshFields(db.get()), 1);
  {
    AcDbObject* object = nullptr;
    // The last argument allows erased objects to be opened; without it the call would fail and the
    // flag could not be read.
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(object->isErased());
    object->close();
  }
  // On a laying it draws nothing and stays.
  auto* laying = withVertices(new VLT_CRcSLView(), {{0, 0}, {0, 5}});
  // The view application is still installed and neither the command nor the block kind stands in
  // the way, so it is the kind of view that keeps this mark off the list.
  const AcDbObjectId onLaying = bending(vlt::kit::testing::addEntity(*db, laying));
  EXPECT_TRUE(symbol(onLaying).circles.empty());
  EXPECT_FALSE(onEraseList(onLaying));
}

}  // namespace
}  // namespace vlt::rebar::testing::additions_symbols_test
