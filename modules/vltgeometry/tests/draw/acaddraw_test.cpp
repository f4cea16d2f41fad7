// The draw wrappers: the view frame, the traits put back, texts placed by
// their attachment, multiline texts, colours, linetypes, and the arrows,
// box, tripod and readable texts, on the host's display.
#include "db/dbents.h"
#include "db/dbgitextstyle.h"
#include "db/dbmtext.h"
#include "geometry_fixture.h"
#include "gi/gsview.h"
#include "testviewport.h"
#include "vltgeometry/acaddraw.h"
#include "win/libloaderapi.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace vlt::geom::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// Every test draws through a wrapper onto a display held in memory and then reads the resulting
// primitives back from its scene. The scene gathers primitives until it is cleared, so counts and
// indices in a test include what it drew earlier. The traits belong to the display's world draw
// and are shared by all wrappers made on it, one after another. A graphics view can be registered
// for window 7, which the viewport tests use, and it is taken out again after each test.
class DrawWrappers : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    display.setResolveTraits(false);
  }
  void TearDown() override {
    // The registered view is a local of the test body and is gone by now, so its pointer must not
    // stay behind for the next test.
    vlt::gi::setGsView(7, nullptr);
    GeometryTest::TearDown();
  }
  // Gives copies in the order drawn, so a result stays valid after the scene is cleared or drawn
  // on again.
  std::vector<Primitive> drawn(Kind kind) const {
    std::vector<Primitive> out;
    for (const Primitive& p : display.scene().primitives()) {
      if (p.kind == kind) out.push_back(p);
    }
    return out;
  }
  AcGiWorldDraw& wd() { return display.worldDraw(); }

  // This initialiser runs before SetUp, so the drawing must already exist once the base class is
  // constructed.
  vlt::display::Display display{db.get()};
  AcDbLine entity{AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)};
};

TEST_F(DrawWrappers, ViewFramesOfWorldAndViewportDraws) {
  {
    vlt::AcadWorldDraw draw(wd(), entity);
    EXPECT_TRUE(near(draw.viewDir(), AcGeVector3d::kZAxis));
    EXPECT_TRUE(near(draw.viewUp(), AcGeVector3d::kYAxis));
    // In all three frames of this test, right is the cross product of up and direction: here Y x Z
    // = X.
    EXPECT_TRUE(near(draw.viewRight(), AcGeVector3d::kXAxis));
    EXPECT_EQ(draw.entity(), &entity);
    EXPECT_EQ(&draw.wd(), &wd());
  }
  TestViewportDraw vd(display);
  vd.vp.camera = AcGePoint3d(0, -10, 0);
  vd.vp.up = AcGeVector3d(0, 0, 3);
  vd.vp.windowId = 7;
  {
    // From the viewport: its direction and camera up.
    vlt::AcadViewportDraw draw(vd);
    EXPECT_EQ(draw.entity(), nullptr);
    // The direction points from the target to the camera and has length 1: a camera at (0,-10,0)
    // gives (0,-1,0). The up vector of length 3 is brought to length 1 as well.
    EXPECT_TRUE(near(draw.viewDir(), {0, -1, 0}));
    EXPECT_TRUE(near(draw.viewUp(), {0, 0, 1}));
    EXPECT_TRUE(near(draw.viewRight(), {1, 0, 0}));
    EXPECT_TRUE(near(draw.cameraLocation(), {0, -10, 0}));
    // Nothing is registered for window 7 yet, so the frame above came from the viewport alone.
    EXPECT_EQ(vlt::getGsView(&vd), nullptr);
  }
  // The host's graphics view of the window wins over the viewport.
  AcGsView view;
  // The eye at (5,0,0) looking at the origin gives the direction (1,0,0), which the viewport's
  // camera on the Y axis could not give.
  view.setView(AcGePoint3d(5, 0, 0), AcGePoint3d::kOrigin, AcGeVector3d(0, 2, 0), 1, 1);
  vlt::gi::setGsView(7, &view);
  EXPECT_EQ(vlt::getGsView(&vd), &view);
  EXPECT_EQ(vlt::getGsView(nullptr), nullptr);
  // The count is taken after a first successful lookup, so that one may still walk the loaded
  // objects; the hundred that follow may not.
  const std::size_t walks = vlt::host::loadedObjectWalks();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(vlt::getGsView(&vd), &view);
  EXPECT_EQ(vlt::host::loadedObjectWalks(), walks) << "a draw lists no loaded objects";
  vlt::AcadViewportDraw draw(vd, entity);
  EXPECT_TRUE(near(draw.viewDir(), {1, 0, 0}));
  EXPECT_TRUE(near(draw.viewUp(), {0, 1, 0}));
  // Up (0,1,0) x direction (1,0,0) = (0,0,-1).
  EXPECT_TRUE(near(draw.viewRight(), {0, 0, -1}));
}

TEST_F(DrawWrappers, TraitsChangedDuringTheDrawDoNotOutliveIt) {
  // These are the values that must be back after the wrapper's scope. The fill type is not set
  // here and has to return to the one it had at the start.
  wd().subEntityTraits().setColor(7);
  wd().subEntityTraits().setLineTypeScale(1.0);
  {
    vlt::AcadWorldDraw draw(wd(), entity);
    draw.color(static_cast<unsigned short>(1));
    draw.lineTypeScale(5.0);
    draw.subEntityTraits().setFillType(kAcGiFillAlways);
    // Draws while the changed traits are in force, so the primitive can show that they did apply.
    draw.line(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  }
  EXPECT_EQ(wd().subEntityTraits().color(), 7);
  EXPECT_DOUBLE_EQ(wd().subEntityTraits().lineTypeScale(), 1.0);
  EXPECT_EQ(wd().subEntityTraits().fillType(), kAcGiFillNever);
  const auto lines = drawn(Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  // The primitive kept the traits of the moment it was drawn; putting the traits back does not
  // recolour it.
  EXPECT_EQ(lines[0].traits.colorIndex, 1);
  // The older colour numbers and true colours.
  {
    vlt::AcadWorldDraw draw(wd());
    draw.glibColor(4);
    // The older number 4 is colour index 5, the same pair that the test of the colour mapping
    // lists.
    EXPECT_EQ(wd().subEntityTraits().color(), 5);
    draw.color(vlt::ColourRGBA(0.5, 1.0, 0.0, 1.0));
    // A half channel is 0.5 * 255 = 127.5 and is cut to 127, 0x7F; rounding up would give 0x80.
    EXPECT_EQ(wd().subEntityTraits().trueColor().rgb(), 0x7FFF00u);
  }
}

TEST_F(DrawWrappers, TextsFollowTheirAttachment) {
  vlt::AcadWorldDraw draw(wd(), entity);
  // With no style chosen, the first text operation chooses "Standard".
  const AcGePoint2d box = draw.textExtents(L"ABC");
  EXPECT_GT(box.x, 0.0);
  EXPECT_GT(box.y, 0.0);
  EXPECT_TRUE(asserts.empty()) << "the drawing has a Standard style";
  // Facing the viewer, top left: the text starts at the position itself.
  draw.text(AcGePoint3d(1, 1, 0), L"ABC");
  // The plane form moves it down by the text height.
  draw.text(AcGePoint3d(1, 1, 0), L"ABC", AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  // The attachment stays set for later texts, so it is changed only after the two top left ones.
  draw.textAttachment(AcDbMText::kMiddleCenter);
  draw.text(AcGePoint3d(1, 1, 0), L"ABC");
  const auto texts = drawn(Kind::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(near(texts[0].center(), {1, 1, 0}));
  EXPECT_TRUE(near(texts[1].center(), {1, 1 - box.y, 0}, 1e-9));
  // Centred, the text begins half its width to the left and half its height down: a box of 0.6 by
  // 0.2 would put it at (0.7, 0.9).
  EXPECT_TRUE(near(texts[2].center(), {1 - box.x / 2, 1 - box.y / 2, 0}, 1e-9));
  // An attachment the facing form does not know is reported and not used.
  draw.textAttachment(AcDbMText::kBottomRight);
  draw.text(AcGePoint3d(1, 1, 0), L"ABC");
  EXPECT_EQ(asserts.count("0"), 1u);
  // The text lands on the point itself, so the middle centre shift set before is not used in place
  // of the unknown one.
  EXPECT_TRUE(near(drawn(Kind::kText).back().center(), {1, 1, 0}));
}

// The style a wrapper takes from the one before it on the thread is the one
// a lookup of the drawing's record would make, after every way the record,
// its table or the drawing can change.
TEST_F(DrawWrappers, TheStyleTakenFromAnEarlierWrapperFollowsEveryChange) {
  // Changes the record through its own open and close while the table is already closed again. A
  // failing ASSERT leaves only this lambda, and the test goes on.
  const auto setWidth = [](AcDbDatabase* d, double factor) {
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(d->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
    AcDbTextStyleTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt(L"Standard", record, AcDb::kForWrite), Acad::eOk);
    table->close();
    record->setXScale(factor);
    record->close();
  };
  // Measures without any wrapper, reading the record on each call. Size and font are set after the
  // record is read, which would otherwise overwrite them, and the style is loaded before it is
  // measured. Both must match what a wrapper sets up, as the results are compared exactly.
  const auto fresh = [](AcDbDatabase* d, double size) {
    AcGiTextStyle style;
    EXPECT_EQ(fromAcDbTextStyle(style, L"Standard", d), Acad::eOk);
    style.setTextSize(size);
    style.setFont(L"geniso.shx", Adesk::kFalse, Adesk::kFalse, 1, 0);
    style.loadStyleRec();
    return style.extents(L"ABC", Adesk::kFalse, -1, Adesk::kTrue, nullptr);
  };
  auto other = std::make_unique<AcDbDatabase>(true, true);
  // A width factor of its own makes a style carried over from the wrong drawing show up as another
  // extent.
  setWidth(other.get(), 0.5);
  vlt::display::Display otherDisplay{other.get()};
  // The wrapper lives for one measurement, so each call starts with a new one that can take over
  // the style of the call before.
  const auto measured = [&](vlt::display::Display& on, double size) {
    vlt::AcadWorldDraw draw(on.worldDraw());
    // 0.2 stands for the size a wrapper begins with; in that case the size is left untouched and
    // the taken style is used as it is.
    if (size != 0.2) draw.textSize(size);
    return draw.textExtents(L"ABC");
  };
  // The extents are compared without a tolerance, because the same style must give the same
  // numbers to the last bit.
  const auto expectFresh = [&](const char* way, vlt::display::Display& on, AcDbDatabase* d, double size) {
    const AcGePoint2d got = measured(on, size);
    const AcGePoint2d want = fresh(d, size);
    EXPECT_EQ(got.x, want.x) << way;
    EXPECT_EQ(got.y, want.y) << way;
  };
  // The rows run in order and build on one another: the width is 2 after the second row, 3 and
  // then 2 again in the third, and 5 from the fourth on. The expected extent is measured anew each
  // time instead of being written down.
  const struct {
    const char* way;
    std::function<void()> change;
    vlt::display::Display* on;
    AcDbDatabase* database;
    double size;
  } ways[] = {
      {"nothing changed", [] {}, &display, db.get(), 0.2},
      {"the record's width set and closed", [&] { setWidth(db.get(), 2.0); }, &display, db.get(), 0.2},
      {"another width set in an undo step",
       [&] {
         db->beginUndoStep();
         setWidth(db.get(), 3.0);
         db->endUndoStep();
         // Measuring inside the row lets a wrapper take up the width of 3, so the undo has
         // something outdated to replace.
         expectFresh("before the undo", display, db.get(), 0.2);
         EXPECT_EQ(db->undo(), Acad::eOk);
       },
       &display, db.get(), 0.2},
      {"a record added to the table",
       [&] {
         AcDbTextStyleTable* table = nullptr;
         ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
         auto* record = new AcDbTextStyleTableRecord();
         record->setName(L"Narrow");
         AcDbObjectId id;
         ASSERT_EQ(table->add(id, record), Acad::eOk);
         // Once added, the record belongs to the table and is closed, not deleted.
         record->close();
         table->close();
         setWidth(db.get(), 5.0);
       },
       &display, db.get(), 0.2},
      {"another drawing", [] {}, &otherDisplay, other.get(), 0.2},
      {"back in the first drawing", [] {}, &display, db.get(), 0.2},
      {"another text size", [] {}, &display, db.get(), 1.5},
  };
  // Leaves an earlier wrapper's style behind, so that even the first row has one to take.
  measured(display, 0.2);
  for (const auto& w : ways) {
    w.change();
    expectFresh(w.way, *w.on, w.database, w.size);
    // The second measurement finds nothing changed since the first and must give the same extent.
    expectFresh(w.way, *w.on, w.database, w.size);
  }
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DrawWrappers, MultilineTextsTakeTheSizeSet) {
  vlt::AcadWorldDraw draw(wd(), entity);
  draw.textSize(2.5);
  EXPECT_DOUBLE_EQ(draw.textSize(), 2.5);
  draw.color(static_cast<unsigned short>(3));
  draw.mtext(AcGePoint3d(0, 0, 0), L"Line");
  const auto texts = drawn(Kind::kText);
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts[0].height(), 2.5, 1e-9);
  // In a plane of its own, then back to the view's.
  draw.mtext(AcGePoint3d(0, 0, 0), L"Up", AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  // The scene was not cleared, so the first text is still at index 0 and the new one at index 1.
  const auto again = drawn(Kind::kText);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_TRUE(near(again[1].direction(), AcGeVector3d::kYAxis));
  EXPECT_TRUE(asserts.empty());
}

TEST_F(DrawWrappers, LinetypesAreFoundByAnyOfTheirNames) {
  vlt::AcadWorldDraw draw(wd(), entity);
  EXPECT_TRUE(draw.lineType(L"AUSGEZOGEN")) << "CONTINUOUS under its German name";
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(db->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId continuous;
  table->getAt(L"CONTINUOUS", continuous);
  table->close();
  // The wrapper set the linetype on the shared traits, so the id can be read from the world draw
  // while the wrapper lives.
  EXPECT_EQ(wd().subEntityTraits().lineTypeId(), continuous);
}

TEST_F(DrawWrappers, ArrowsBoxesAndTripods) {
  vlt::AcadWorldDraw draw(wd(), entity);
  // False is also the answer of a draw that went through, as the primitives below show.
  EXPECT_FALSE(vlt::drawArrow(draw, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, 4.0));
  const auto lines = drawn(Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  // The shaft of an arrow of length 4 ends at 3; the head takes the last quarter, from 3 to 4.
  EXPECT_TRUE(near(lines[0].points.back(), {3, 0, 0}));
  // The head: a filled shell whose apex is the arrow's end.
  const auto faces = drawn(Kind::kPolygon);
  ASSERT_FALSE(faces.empty());
  double farthest = 0;
  for (const Primitive& f : faces) {
    EXPECT_EQ(f.traits.fillType, kAcGiFillAlways);
    for (const AcGePoint3d& p : f.points) farthest = std::max(farthest, p.x);
  }
  EXPECT_NEAR(farthest, 4.0, 1e-9);

  // Without clearing, the arrow's shaft would count as a thirteenth edge below.
  display.scene().clear();
  EXPECT_FALSE(vlt::drawAxisAlignedBox(draw, AcGePoint3d(0, 0, 0), AcGePoint3d(1, 2, 3)));
  const auto edges = drawn(Kind::kPolyline);
  ASSERT_EQ(edges.size(), 12u);
  double total = 0;
  // Each edge is a polyline of its own, so the distance between its ends is its length. Four edges
  // run in each direction: 4 * (1 + 2 + 3) = 24.
  for (const Primitive& e : edges) total += e.points.front().distanceTo(e.points.back());
  EXPECT_NEAR(total, 4 * (1 + 2 + 3), 1e-9);

  display.scene().clear();
  EXPECT_FALSE(vlt::drawCoordinateSystem(draw, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                         AcGeVector3d::kZAxis, 2.0));
  const auto shafts = drawn(Kind::kPolyline);
  ASSERT_EQ(shafts.size(), 3u);
  const Adesk::UInt16 colours[] = {10, 90, 170};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shafts[i].traits.colorIndex, colours[i]);
    // Three quarters of the length 2 is 1.5, the same split of shaft and head as for the single
    // arrow.
    EXPECT_NEAR(shafts[i].points.back().distanceTo(AcGePoint3d::kOrigin), 1.5, 1e-9);
  }
}

TEST_F(DrawWrappers, FlatArrowHeadsAndReadableTexts) {
  TestViewportDraw vd(display);
  vlt::AcadViewportDraw draw(vd, entity);
  // In the view plane: one triangle, its tip at the point.
  EXPECT_FALSE(vlt::drawArrowHead2D(draw, AcGePoint3d(1, 1, 0), AcGeVector3d::kXAxis, 0.5, false, false));
  auto heads = drawn(Kind::kPolygon);
  ASSERT_EQ(heads.size(), 1u);
  EXPECT_TRUE(near(heads[0].points[0], {1, 1, 0}));
  // Two heads; an answer of false even when drawn.
  EXPECT_FALSE(vlt::drawArrowHead2D(draw, AcGePoint3d(1, 1, 0), AcGeVector3d::kXAxis, 0.5, true, false));
  // One head from the first call and two from the second, as the scene was not cleared in between.
  EXPECT_EQ(drawn(Kind::kPolygon).size(), 3u);
  // Pointing at the viewer and allowed: the cone.
  display.scene().clear();
  EXPECT_FALSE(vlt::drawArrowHead2D(draw, AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0, false, true));
  EXPECT_GE(drawn(Kind::kPolygon).size(), 8u) << "the cone's facets";
  display.scene().clear();
  EXPECT_FALSE(vlt::drawArrowHead2D(draw, AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0, false, false));
  // Seen end on and without leave to draw the cone, nothing is drawn, and the answer is still
  // false.
  EXPECT_TRUE(display.scene().primitives().empty());

  // Along the view direction, a readable text runs along the view's right,
  // 0.4 times its height right of the anchor.
  display.scene().clear();
  draw.textAttachment(AcDbMText::kTopLeft);
  const double h = draw.textSize();
  vlt::drawOrientedReadableText(draw, AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, L"T");
  auto texts = drawn(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(near(texts[0].direction(), AcGeVector3d::kXAxis));
  EXPECT_NEAR(texts[0].center().x, 0.4 * h, 1e-9);
  // Pointing right, the text lies on the left of the anchor and reads left to right.
  display.scene().clear();
  vlt::drawOrientedReadableText(draw, AcGePoint3d(0, 0, 0), AcGeVector3d::kXAxis, L"T");
  texts = drawn(Kind::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(near(texts[0].direction(), AcGeVector3d::kXAxis)) << "turned to read from the left";
  // The reading direction is to the right, yet no corner passes the anchor, so the text ends there
  // instead of starting there.
  for (const AcGePoint3d& corner : texts[0].points) EXPECT_LT(corner.x, 1e-9);

  // The tripod's letters in their axis colours.
  display.scene().clear();
  EXPECT_FALSE(vlt::drawCoordinateSystemText(draw, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                             AcGeVector3d::kZAxis, 2.0, 0.5));
  texts = drawn(Kind::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text(), L"X");
  EXPECT_EQ(texts[0].traits.colorIndex, 10);
  // The letters come in the order X, Y, Z, so index 2 is the Z letter, with the colour of the Z
  // shaft.
  EXPECT_EQ(texts[2].traits.colorIndex, 170);
  EXPECT_NEAR(texts[0].height(), 0.5, 1e-9);
}

}  // namespace
}  // namespace vlt::geom::test
