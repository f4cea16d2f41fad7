// The display of grid axes through the host's display: the millimetre
// scale in model space, tiled and layout viewports and with the adjust
// switch; bubbles and captions; dragging; proxy graphics; the raster's
// member axes; an exception while drawing.
#include "fixture.h"

#include "acad/commandline.h"
#include "db/dbgitextstyle.h"
#include "db/dbmtext.h"
#include "db/dbsymtb.h"
#include "db/dbunits.h"
#include "db/dbviewport.h"
#include "display/display.h"
#include "gi/gitextstyle.h"
#include "memberdrawing.h"

#include <cmath>
#include <vector>

namespace vlt::gridaxis::test::display_test {
namespace {

using vlt::display::Display;
using vlt::display::Kind;
using vlt::display::Primitive;

constexpr double kPi = 3.14159265358979323846;

class AxisDisplayTest : public GridAxisTest {
 protected:
  // Draws the entity of `id` as the display draws it.
  void draw(Display& display, AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    display.draw(entity, id);
    entity->close();
  }
  double mmScale(Display& display, AcDbObjectId id, bool viewportDraw = true) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    const VLT_CAxis* axis = VLT_CAxis::cast(object);
    const double mm = axis->getmmScale(viewportDraw ? static_cast<AcGiCommonDraw*>(&display.viewportDraw())
                                                    : &display.worldDraw(),
                                       0);
    object->close();
    return mm;
  }
  // A layout viewport showing the model at `scale` (paper units per model unit).
  AcDbObjectId layoutViewport(double scale) {
    auto* viewport = new AcDbViewport();
    viewport->setCenterPoint(AcGePoint3d(100, 100, 0));
    viewport->setWidth(200);
    viewport->setHeight(100);
    viewport->setViewCenter(AcGePoint2d(0, 0));
    viewport->setViewHeight(100 / scale);
    return vlt::host::testing::addEntityAsIs(*db, viewport, db->paperSpaceId());
  }
};

TEST_F(AxisDisplayTest, MillimetreScaleFollowsSetupAndLayoutViewports) {
  useMillimetres(50);
  const AcDbObjectId axis = append(straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 0, 0)).release());
  Display display(db);
  // Model space: drawing units per metre / 1000 x the drawing scale.
  EXPECT_DOUBLE_EQ(mmScale(display, axis, false), 50.0);
  EXPECT_DOUBLE_EQ(mmScale(display, axis), 50.0);
  // A layout viewport at 1:100 shows the model at its own scale.
  display.setViewportObjectId(layoutViewport(0.01));
  EXPECT_NEAR(mmScale(display, axis), 100.0, 1e-9);
  // One of custom scale exactly 1 keeps the setup's.
  display.setViewportObjectId(layoutViewport(1.0));
  EXPECT_DOUBLE_EQ(mmScale(display, axis), 50.0);
  // A tiled viewport keeps the setup scale (it is no layout viewport).
  display.setViewportObjectId(acdbGetCurVportId(db));
  EXPECT_DOUBLE_EQ(mmScale(display, axis), 50.0);
  // An axis in paper space keeps it in a layout viewport too.
  const AcDbObjectId onPaper =
      vlt::host::testing::addEntityAsIs(*db, straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0)).release(),
                                        db->paperSpaceId());
  display.setViewportObjectId(layoutViewport(0.01));
  EXPECT_DOUBLE_EQ(mmScale(display, onPaper), 50.0);

  // In metres: 5 mm at 1:50 are 0.25 m.
  useMetres(50);
  display.setViewportObjectId(AcDbObjectId());
  EXPECT_NEAR(mmScale(display, axis), 0.05, 1e-12);
}

TEST_F(AxisDisplayTest, TheAdjustSwitchSizesLabelsByTheScreen) {
  useMillimetres(50);
  const AcDbObjectId axis = append(straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 0, 0)).release());
  Display display(db);
  Display::View view;
  view.height = 1000;
  view.heightPixels = 500;  // half a pixel per drawing unit
  display.setView(view);
  vlt_setAxisVpAdjust(true);
  EXPECT_TRUE(vlt_getAxisVpAdjust());
  EXPECT_DOUBLE_EQ(mmScale(display, axis), 1.5 * 5.0 / 0.5);
  EXPECT_DOUBLE_EQ(mmScale(display, axis, false), 50.0) << "world draws keep the setup scale";
  display.setDragging(true);
  EXPECT_DOUBLE_EQ(mmScale(display, axis), 50.0);
  display.setDragging(false);
  display.setPlotGeneration(true);
  EXPECT_DOUBLE_EQ(mmScale(display, axis), 50.0);
  vlt_setAxisVpAdjust(false);
}

TEST_F(AxisDisplayTest, AnAxisDrawsItsLineBubbleAndLabel) {
  useMillimetres(50);
  auto made = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10000, 0, 0), L"A");
  made->setColorIndex(3);
  made->setTextColorIndex(2);
  const AcDbObjectId id = append(made.release());
  Display display(db);
  draw(display, id);
  const auto lines = ofKind(display, Kind::kPolyline);
  const auto circles = ofKind(display, Kind::kCircle);
  const auto texts = ofKind(display, Kind::kText);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(circles.size(), 1u);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(lines[0]->traits.marker, 0);
  EXPECT_EQ(lines[0]->traits.colorIndex, 3);
  EXPECT_EQ(circles[0]->traits.marker, 1);
  EXPECT_EQ(circles[0]->traits.colorIndex, 3);
  EXPECT_EQ(texts[0]->traits.colorIndex, 2);
  EXPECT_EQ(texts[0]->text(), L"A");
  EXPECT_NEAR(texts[0]->height(), 250.0, 1e-9) << "5 mm on paper at 1:50";
  // The bubble touches the start of the axis, before it.
  const double r = circles[0]->radius();
  EXPECT_TRUE(circles[0]->center().isEqualTo(AcGePoint3d(-r, 0, 0), AcGeTol(1e-6, 1e-6)));
  // r: half the diagonal of the measured caption plus one millimetre.
  AcDbMText measured;
  measured.setContents(L"MMM");
  measured.setTextStyle(db->textstyle());
  measured.setTextHeight(250.0);
  const double w = measured.actualWidth(), h = measured.actualHeight();
  EXPECT_NEAR(r, 0.5 * std::sqrt(w * w + h * h) + 50.0, 1e-6);
}

TEST_F(AxisDisplayTest, BubblesFitTheLabelOnlyWithMinimumSize) {
  struct Case {
    const wchar_t* label;
    int circleSize;
    const wchar_t* measuredAs;
  };
  const Case cases[] = {{L"1", 0, L"MMM"},  {L"22", 0, L"MMM"},  {L"333", 0, L"MMM"}, {L"", 0, L"MMM"},
                        {L"4444", 0, L"MMMM"}, {L"1", 1, L"M"}, {L"22", 1, L"MM"}, {L"4444", 1, L"MMMM"}};
  useMillimetres(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.circleSize << " " << std::wstring(c.label).size());
    auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), c.label);
    axis->setbCircleSize(c.circleSize);
    const AcDbObjectId id = append(axis.release());
    Display display(db);
    draw(display, id);
    const auto circles = ofKind(display, Kind::kCircle);
    ASSERT_EQ(circles.size(), 1u);
    AcDbMText measured;
    measured.setContents(c.measuredAs);
    measured.setTextStyle(db->textstyle());
    measured.setTextHeight(5.0);
    const double w = measured.actualWidth(), h = measured.actualHeight();
    EXPECT_NEAR(circles[0]->radius(), 0.5 * std::sqrt(w * w + h * h) + 1.0, 1e-9);
    // Without a text object, as explosion measures it: the text style's box.
    AcGiTextStyle style(db);
    fromAcDbTextStyle(style, db->textstyle());
    style.setTextSize(5.0);
    const AcGePoint2d box = style.extents(c.measuredAs, false, -1, false);
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    EXPECT_NEAR(VLT_CAxis::cast(object)->getCircleRadius(1.0), 1.0 + 0.5 * std::hypot(box.x, box.y), 1e-9);
    object->close();
  }
}

TEST_F(AxisDisplayTest, CaptionsReadAcrossTheAxisAndTurnToStayReadable) {
  struct Case {
    const char* what;
    AcGePoint3d start, end;
    int angleZero;
    AcGeVector3d reads;
    int turned;
  };
  const Case cases[] = {
      {"left to right", {0, 0, 0}, {10, 0, 0}, 0, {0, 1, 0}, 0},
      {"bottom to top", {0, 0, 0}, {0, 10, 0}, 0, {1, 0, 0}, 1},
      {"top to bottom", {0, 10, 0}, {0, 0, 0}, 0, {1, 0, 0}, 0},
      {"right to left", {10, 0, 0}, {0, 0, 0}, 0, {0, 1, 0}, 1},
      // Along the setup's horizontal whatever the turn the explosion keeps.
      {"direction 0 bottom to top", {0, 0, 0}, {0, 10, 0}, 1, {1, 0, 0}, 1},
      {"direction 0 slanted", {0, 0, 0}, {-3, -7, 0}, 1, {1, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto axis = straightAxis(c.start, c.end);
    axis->setCaptionEnd(1);
    axis->setAngleZero(c.angleZero);
    const AcDbObjectId id = append(axis.release());
    Display display(db);
    draw(display, id);
    const auto texts = ofKind(display, Kind::kText);
    ASSERT_EQ(texts.size(), 2u);
    for (const Primitive* text : texts) EXPECT_TRUE(text->direction().isEqualTo(c.reads)) << text->direction().x;
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(VLT_CAxis::cast(object)->bExplTurnText(), c.turned);
    object->close();
  }
}

TEST_F(AxisDisplayTest, AnArcAxisTurnsEachCaptionByItsOwnEnd) {
  auto axis = arcAxis(AcGePoint3d(0, 0, 0), 10.0, 0.0, kPi / 2);
  axis->setCaptionEnd(1);
  const AcDbObjectId id = append(axis.release());
  Display display(db);
  draw(display, id);
  ASSERT_EQ(ofKind(display, Kind::kArc).size(), 1u);
  const auto circles = ofKind(display, Kind::kCircle);
  const auto texts = ofKind(display, Kind::kText);
  ASSERT_EQ(circles.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  // At the start (10,0) the caption reads towards the centre (-x, turned to
  // +x); at the end (0,10) it reads towards it too (-y, turned to +y).
  EXPECT_TRUE(texts[0]->direction().isEqualTo(AcGeVector3d(1, 0, 0))) << texts[0]->direction().y;
  EXPECT_TRUE(texts[1]->direction().isEqualTo(AcGeVector3d(0, 1, 0))) << texts[1]->direction().x;
  // The bubbles lie beyond the ends, on the circle of the arc.
  for (const Primitive* circle : circles) EXPECT_NEAR(circle->center().distanceTo(AcGePoint3d::kOrigin), 10.0, 1e-9);
  EXPECT_LT(circles[0]->center().y, 0.0);
  EXPECT_LT(circles[1]->center().x, 0.0);
}

TEST_F(AxisDisplayTest, SwitchesLeaveOutBubblesOrCaptions) {
  struct Case {
    const char* what;
    int captionStart, captionEnd, symbol;
    std::size_t circles, texts;
  };
  for (const Case& c : {Case{"no captions", 0, 0, 1, 0, 0}, Case{"no symbol", 1, 1, 0, 0, 2},
                        Case{"both ends", 1, 1, 1, 2, 2}}) {
    SCOPED_TRACE(c.what);
    auto axis = straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
    axis->setCaptionStart(c.captionStart);
    axis->setCaptionEnd(c.captionEnd);
    axis->setSymbolType(c.symbol);
    const AcDbObjectId id = append(axis.release());
    Display display(db);
    draw(display, id);
    EXPECT_EQ(ofKind(display, Kind::kPolyline).size(), 1u);
    EXPECT_EQ(ofKind(display, Kind::kCircle).size(), c.circles);
    EXPECT_EQ(ofKind(display, Kind::kText).size(), c.texts);
  }
}

TEST_F(AxisDisplayTest, DraggingDrawsTheAxisAlone) {
  auto axis = arcAxis(AcGePoint3d(0, 0, 0), 10.0, 0.0, 1.0);
  axis->setColorIndex(4);
  const AcDbObjectId id = append(axis.release());
  Display display(db);
  display.setDragging(true);
  draw(display, id);
  ASSERT_EQ(display.scene().primitives().size(), 1u);
  const Primitive& arc = display.scene().primitives()[0];
  EXPECT_EQ(arc.kind, Kind::kArc);
  EXPECT_EQ(arc.traits.colorIndex, 4);
  EXPECT_NEAR(arc.sweep(), 1.0, 1e-12);
}

TEST_F(AxisDisplayTest, ProxyGraphicsAreDrawnOnlyWhenTheDrawingSavesThem) {
  const AcDbObjectId id = append(straightAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)).release());
  for (const Adesk::Int16 saved : {0, 1}) {
    db->setSaveproxygraphics(saved);
    Display display(db);
    display.setRegenType(kAcGiSaveWorldDrawForProxy);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    display.drawSaveAs(entity, AcDb::kR13Save);
    entity->close();
    EXPECT_EQ(display.scene().primitives().empty(), saved == 0);
  }
}

TEST_F(AxisDisplayTest, TheMiddleOfAnArcLiesAtItsMeanAngle) {
  struct Case {
    double from, to, middle;
  };
  for (const Case& c : {Case{30, 90, 60}, Case{200, 260, 230}, Case{300, 420, 0}, Case{-40, 40, 0}}) {
    SCOPED_TRACE(c.from);
    auto axis = arcAxis(AcGePoint3d(1, 1, 0), 2.0, c.from * kPi / 180, c.to * kPi / 180);
    AcGePoint3d start, end, middle;
    axis->calcArcPoints(start, end, middle);
    const double a = c.middle * kPi / 180;
    EXPECT_TRUE(middle.isEqualTo(AcGePoint3d(1 + 2 * std::cos(a), 1 + 2 * std::sin(a), 0))) << middle.x;
  }
}

TEST_F(AxisDisplayTest, ARasterDrawsItsMemberAxesOnly) {
  const AcDbObjectId empty = append(rasterWith(0, 0).release());
  Display display(db);
  draw(display, empty);
  EXPECT_TRUE(display.scene().primitives().empty());

  auto raster = rasterWith(2, 3);
  raster->setSymbolType(0);
  const AcDbObjectId id = append(raster.release());
  Display members(db);
  draw(members, id);
  EXPECT_EQ(ofKind(members, Kind::kPolyline).size(), 5u);
  EXPECT_EQ(ofKind(members, Kind::kCircle).size(), 0u) << "the raster's symbol kind serves its members";
  EXPECT_EQ(ofKind(members, Kind::kText).size(), 5u);
}

// The members of a raster take the millimetre scale, each kind of bubble
// and each caption direction's turn worked out once a drawing, and draw
// what each draws alone.
TEST_F(AxisDisplayTest, ARastersMembersShareTheScaleBubblesAndTurnsOfADrawing) {
  useMillimetres(50);
  struct Case {
    int circleSize;
    std::vector<const wchar_t*> labels;
    std::uint64_t bubbles;
  };
  // Labels of fewer than four characters are all measured as "MMM" unless
  // the bubble fits its label; then each length is measured once.
  const Case cases[] = {{0, {L"A", L"B", L"C", L"1", L"2"}, 1},
                        {1, {L"A", L"BB", L"C", L"10", L"200"}, 3},
                        {0, {L"A", L"ABCDE", L"VWXYZ", L"1", L"2"}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.circleSize);
    auto raster = rasterWith(2, 3);
    raster->setbCircleSize(c.circleSize);
    raster->setCaptionEnd(1);
    std::size_t k = 0;
    for (int family : {VLT_CAxisRaster::kAlong, VLT_CAxisRaster::kCross}) {
      for (VLT_CAxis* member : raster->vecAxisNc(family)) member->setPosNumber(c.labels[k++]);
    }
    const AcDbObjectId id = append(raster.release());
    Display together(db);
    const DrawWork before = drawWork();
    draw(together, id);
    EXPECT_EQ(drawWork().scales - before.scales, 1u);
    EXPECT_EQ(drawWork().bubbles - before.bubbles, c.bubbles);
    EXPECT_EQ(drawWork().turns - before.turns, 2u) << "one caption turn a direction";

    // Each member drawn alone works its own out, to the same primitives.
    Display alone(db);
    AcDbEntity* entity = nullptr;
    ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    const auto* opened = VLT_CAxisRaster::cast(entity);
    const DrawWork start = drawWork();
    for (int family : {VLT_CAxisRaster::kAlong, VLT_CAxisRaster::kCross}) {
      for (VLT_CAxis* member : opened->vecAxis(family)) member->commonDraw(&alone.viewportDraw());
    }
    entity->close();
    EXPECT_EQ(drawWork().bubbles - start.bubbles, 5u);
    EXPECT_EQ(drawWork().turns - start.turns, 5u);
    const auto& a = together.scene().primitives();
    const auto& b = alone.scene().primitives();
    auto exact = [](const auto& p, const auto& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(a[i].kind, b[i].kind) << i;
      ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
      for (std::size_t j = 0; j < a[i].points.size(); ++j) EXPECT_TRUE(exact(a[i].points[j], b[i].points[j])) << i;
      if (a[i].kind == Kind::kCircle) {
        EXPECT_EQ(a[i].radius(), b[i].radius()) << i;
        EXPECT_TRUE(exact(a[i].center(), b[i].center())) << i;
      }
      if (a[i].kind == Kind::kText) {
        EXPECT_EQ(a[i].text(), b[i].text()) << i;
        EXPECT_TRUE(exact(a[i].center(), b[i].center())) << i;
        EXPECT_EQ(a[i].height(), b[i].height()) << i;
        EXPECT_TRUE(exact(a[i].direction(), b[i].direction())) << i;
      }
    }
  }
}

// A member axis whose drawing throws: the raster's drawing entries catch
// it and tell it once.
class ThrowingAxis : public VLT_CAxis {
 public:
  void commonDraw(AcGiCommonDraw*) override { throw 1; }
};

TEST_F(AxisDisplayTest, AnExceptionInARastersDrawingIsToldOnce) {
  auto raster = rasterWith(0, 0);
  auto* member = new ThrowingAxis();
  member->setAxisRaster(raster.get());
  raster->vecAxisNc(VLT_CAxisRaster::kAlong).push_back(member);
  const vlt::host::CommandLineCapture capture;
  Display display(db);
  for (int i = 0; i < 2; ++i) raster->viewportDraw(&display.viewportDraw());
  const std::wstring said = capture.text();
  const std::size_t first = said.find(L"Kritischer Fehler");
  ASSERT_NE(first, std::wstring::npos);
  EXPECT_EQ(said.find(L"Kritischer Fehler", first + 1), std::wstring::npos);
}

}  // namespace
}  // namespace vlt::gridaxis::test::display_test

namespace vlt::gridaxis::test::display_test {
namespace {

TEST_F(AxisDisplayTest, AnAxisDrawsWithWhatItsOwnDrawingHolds) {
  useMillimetres(50);
  // A second drawing at 1:20 that is not the working one.
  AcDbDatabase other(true, true);
  useMillimetres(20, &other);
  acdbHostApplicationServices()->setWorkingDatabase(db);
  auto made = std::make_unique<VLT_CAxis>(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  made->setDatabaseDefaults(&other);
  made->setPosNumber(L"Q");
  const AcDbObjectId id = append(made.release(), &other);
  vlt::display::Display display(&other);
  EXPECT_DOUBLE_EQ(mmScale(display, id, false), 20.0);
  draw(display, id);
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 1u);
  // The bubbles' "CONTINUOUS" is the record of the axis's drawing.
  AcDbLinetypeTable* table = nullptr;
  ASSERT_EQ(other.getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
  AcDbObjectId continuous;
  EXPECT_EQ(table->getAt(L"CONTINUOUS", continuous), Acad::eOk);
  table->close();
  EXPECT_EQ(circles[0]->traits.linetypeId, continuous);

  // The linetype is kept per drawing: members of a raster made while the
  // working drawing was another one, drawn in the working one first, then
  // with their raster in this one.
  auto raster = rasterWith(1, 1);
  AcDbObjectId working;
  AcDbLinetypeTable* own = nullptr;
  ASSERT_EQ(db->getLinetypeTable(own, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(own->getAt(L"CONTINUOUS", working), Acad::eOk);
  own->close();
  ASSERT_NE(working, continuous);
  Display before(db);
  raster->commonDraw(&before.viewportDraw());
  for (const auto* circle : ofKind(before, Kind::kCircle)) EXPECT_EQ(circle->traits.linetypeId, working);
  const AcDbObjectId rasterId = append(raster.release(), &other);
  Display after(&other);
  draw(after, rasterId);
  const auto memberCircles = ofKind(after, Kind::kCircle);
  ASSERT_FALSE(memberCircles.empty());
  for (const auto* circle : memberCircles) EXPECT_EQ(circle->traits.linetypeId, continuous);
}

TEST_F(AxisDisplayTest, TheStartCaptionsTurnIsKeptWhereverTheEndBubbleLies) {
  // The radius of this label's bubble, then an axis from bottom to top whose
  // end bubble lies on the origin.
  const AcDbObjectId probe = append(straightAxis(AcGePoint3d(0, -100, 0), AcGePoint3d(0, -50, 0), L"T").release());
  Display first(db);
  draw(first, probe);
  const double r = ofKind(first, Kind::kCircle).at(0)->radius();
  auto axis = straightAxis(AcGePoint3d(0, -3 * r, 0), AcGePoint3d(0, -r, 0), L"T");
  axis->setCaptionEnd(1);
  const AcDbObjectId id = append(axis.release());
  Display display(db);
  draw(display, id);
  const auto circles = ofKind(display, Kind::kCircle);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(circles[1]->center().isEqualTo(AcGePoint3d::kOrigin));
  AcDbObject* object = nullptr;
  ASSERT_EQ(acdbOpenAcDbObject(object, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(VLT_CAxis::cast(object)->bExplTurnText(), 1);
  object->close();
}

}  // namespace
}  // namespace vlt::gridaxis::test::display_test
