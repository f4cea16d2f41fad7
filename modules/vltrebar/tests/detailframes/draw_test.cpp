// The drawing of detail frames and layings on the recording display: the
// path, the width outline on the right, the group line on the left with a
// tick and an arrow head at each end, the labels of straight, arc and
// zero-length layings and of frames; plots and saves take the label places
// of the last screen drawing of their viewport, dragging draws no label;
// proxy graphics show the same and leave the model transform as found.
#include "framefixture.h"
#include "proxytransform.h"

#include "display/display.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"
#include "vltbase/drawscaler.h"
#include "vltrebar/rcparam.h"

#include <cmath>
#include <stdexcept>

namespace vlt::rebar::testing {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

// An eighth of pi, or 22.5 degrees: the angle between the group line and one wing of an arrow
// head. Its sine is about 0.383 and its cosine about 0.924.
constexpr double kHalfAngle = 0.392699082;

// What one drawing pass left on the display, sorted by shape. The total also counts primitives
// that fit none of the lists, so a total of 0 means that nothing whatsoever was drawn.
struct Drawn {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;  // two-point polylines
  std::vector<Primitive> outlines;                         // polylines of more points, arcs
  std::vector<Primitive> texts;
  std::size_t all = 0;
};

// An absolute tolerance in drawing units, which is why collect() has to scale the points back
// before they are compared.
bool near(const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-6; }

// Draws one entity at a time on a recording display and turns the result into lists the tests can
// search. draw() and proxy() open the entity, send it to the display and hand over to collect(),
// which converts the scene to drawing units and empties it. Tests that depend on viewport, plot or
// drag state pass in their own display and keep it across several calls; the others get a fresh
// one.
class FrameDrawing : public FrameTest {
 protected:
  // What the display keeps of the entity, in drawing units.
  Drawn collect(vlt::display::Display& display) {
    Drawn out;
    // The display holds scaled coordinates, so dividing by this factor gives back the numbers the
    // tests were written with. With a factor of 10, a point at x = 90 would come out at 9.
    const double units = VLT_CDrawScaler::getScaleFactor();
    // Taken by value, so the scaling below changes a copy and leaves the scene as it is.
    for (Primitive p : display.scene().primitives()) {
      for (AcGePoint3d& point : p.points) point.set(point.x / units, point.y / units, point.z / units);
      if (p.hasCurve()) {
        // The centre is kept apart from the point list and would otherwise stay in display units.
        // The same holds for the label's position and height below.
        AcGePoint3d& center = p.makeCurve().center;
        center.set(center.x / units, center.y / units, center.z / units);
      }
      if (p.hasLabel()) {
        vlt::display::Label& label = p.makeLabel();
        label.position.set(label.position.x / units, label.position.y / units, label.position.z / units);
        label.height /= units;
      }
      ++out.all;
      if (p.kind == Kind::kText) out.texts.push_back(p);
      // Sorted by kind as well as by number of points: a polygon or arc with two points goes into
      // no list and is seen in the total alone.
      if (p.kind == Kind::kPolyline && p.points.size() == 2) out.lines.emplace_back(p.points[0], p.points[1]);
      if ((p.kind == Kind::kPolyline || p.kind == Kind::kPolygon || p.kind == Kind::kArc) && p.points.size() > 2)
        out.outlines.push_back(p);
    }
    // Empties the scene for the next pass. Without this, a test that reuses its display would
    // count the lines and labels of earlier drawings again.
    display.scene().clear();
    return out;
  }
  template <class Entity>
  Drawn draw(AcDbObjectId id, vlt::display::Display& display) {
    Open<Entity> entity(id);
    display.draw(entity.ptr, id);
    return collect(display);
  }
  template <class Entity>
  Drawn draw(AcDbObjectId id) {
    vlt::display::Display display(db.get());
    return draw<Entity>(id, display);
  }
  template <class Entity>
  Drawn proxy(AcDbObjectId id) {
    vlt::display::Display display(db.get());
    // Set up for saving instead of for the screen: its own regen type, traits left unresolved, the
    // entity opened for writing and drawn through drawSaveAs.
    display.setResolveTraits(false);
    display.setRegenType(kAcGiSaveWorldDrawForProxy);
    Open<Entity> entity(id, AcDb::kForWrite);
    display.drawSaveAs(entity.ptr, AcDb::kR13Save);
    return collect(display);
  }
  static bool hasLine(const Drawn& drawn, const AcGePoint3d& a, const AcGePoint3d& b) {
    // Accepts both directions, so the tests do not depend on which end a line is drawn from.
    for (const auto& [from, to] : drawn.lines)
      if ((near(from, a) && near(to, b)) || (near(from, b) && near(to, a))) return true;
    return false;
  }
  // The tick across the group line at p and the two wings towards p from
  // the inside (inwards: +1 along x at the start, -1 at the end).
  static void expectArrow(const Drawn& drawn, const AcGePoint3d& p, double h, double inwards) {
    // Fits horizontal group lines, as the tick runs along y. For p = (1, 1.75), h = 1 and inwards
    // = 1, the tick reaches from y = 2.95 to 0.55 and wing A starts near (1.924, 2.133); with
    // inwards = -1 the wing lies on the other side of p.
    const double s = std::sin(kHalfAngle);
    const double c = std::cos(kHalfAngle);
    EXPECT_TRUE(hasLine(drawn, p + AcGeVector3d(0, 1.2 * h, 0), p - AcGeVector3d(0, 1.2 * h, 0))) << "tick";
    EXPECT_TRUE(hasLine(drawn, p + AcGeVector3d(inwards * c * h, s * h, 0), p)) << "wing A";
    EXPECT_TRUE(hasLine(drawn, p + AcGeVector3d(inwards * c * h, -s * h, 0), p)) << "wing B";
  }
  // The bulge goes with the first vertex because it shapes the segment that starts there: 0 is
  // straight, 1 a half circle. Text and group line get different colours so that the label's
  // colour can be told from the line's.
  AcDbObjectId addStyledLaying(AcDbObjectId frame, const AcGePoint2d& from, const AcGePoint2d& to, double bulge,
                               double distance, double width) {
    auto* laying = new VLT_CCPRMLaying(frame, 0, 0.0);
    laying->addVertexAt(0, from, bulge);
    laying->addVertexAt(1, to);
    laying->setDist2Groupline(distance);
    laying->setLayingWidth(width);
    VLT_CStyleText text;
    text.m_Height = 2.5;
    text.m_Color = 3;
    laying->setStyleText(text);
    VLT_CStyleLine line;
    line.m_Color = 5;
    laying->setStyleGroupline(line);
    return vlt::kit::testing::addEntity(*db, laying);
  }
};

TEST_F(FrameDrawing, AStraightLayingItsPathWidthGroupLineArrowsAndLabel) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId id = addStyledLaying(frame, {1, 1}, {9, 1}, 0.0, 0.75, 1.25);
  const Drawn drawn = draw<VLT_CCPRMLaying>(id);
  ASSERT_EQ(drawn.texts.size(), 1u);
  const Primitive& label = drawn.texts[0];
  EXPECT_EQ(label.text(), L"A, 8.00 lfdm");
  EXPECT_EQ(label.traits.colorIndex, 3);
  // Arrow sizes follow the text height as drawn, so h is taken from the label itself and not from
  // the 2.5 set in the style.
  const double h = 0.5 * label.height();
  ASSERT_GT(h, 0.0);
  EXPECT_TRUE(hasLine(drawn, AcGePoint3d(1, 1, 0), AcGePoint3d(9, 1, 0))) << "the path";
  EXPECT_TRUE(hasLine(drawn, AcGePoint3d(1, 1.75, 0), AcGePoint3d(9, 1.75, 0))) << "the group line on the left";
  ASSERT_EQ(drawn.outlines.size(), 1u);
  // The path runs along +x, so its right side is towards -y: 1 - 1.25 = -0.25. The group line lies
  // on the other side, at 1 + 0.75 = 1.75.
  const std::vector<AcGePoint3d> width = {AcGePoint3d(1, 1, 0), AcGePoint3d(1, -0.25, 0), AcGePoint3d(9, -0.25, 0),
                                          AcGePoint3d(9, 1, 0)};
  ASSERT_EQ(drawn.outlines[0].points.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(near(drawn.outlines[0].points[i], width[i])) << "width on the right";
  expectArrow(drawn, AcGePoint3d(1, 1.75, 0), h, 1.0);
  expectArrow(drawn, AcGePoint3d(9, 1.75, 0), h, -1.0);
  // An exact count, so a stray line fails the test even when the expected ones are present.
  EXPECT_EQ(drawn.lines.size(), 2u + 6u) << "path, group line, three lines per arrow";
  // Centred on the group line, a quarter text height beside it.
  EXPECT_NEAR((label.points[0].x + label.points[1].x) / 2.0, 5.0, 1e-6);
  // The lower of two corner heights must not fall below the group line at 1.75, which puts the
  // label on the side away from the path.
  EXPECT_GT(std::min(label.points[0].y, label.points[2].y), 1.75 - 1e-9);
  EXPECT_TRUE(label.direction().isEqualTo(AcGeVector3d::kXAxis));
}

TEST_F(FrameDrawing, AnArcLayingHasAConcentricGroupLineAndNoWidthOutline) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  // A half circle about (6, 2) of radius 4, through (6, -2); its group line
  // the concentric arc of radius 5.
  const AcDbObjectId id = addStyledLaying(frame, {2, 2}, {10, 2}, 1.0, 5.0, 1.0);
  const Drawn drawn = draw<VLT_CCPRMLaying>(id);
  ASSERT_EQ(drawn.texts.size(), 1u);
  // Half the circumference of a circle of radius 4 is about 12.566, shown with two decimals.
  EXPECT_EQ(drawn.texts[0].text(), L"A, 12.57 lfdm");
  const double h = 0.5 * drawn.texts[0].height();
  bool groupArc = false;
  for (const Primitive& p : drawn.outlines) {
    if (p.points.size() < 3) continue;
    bool onCircle = true;
    // The arc may be drawn with any number of points as long as they keep a distance of 5 from the
    // centre (6, 2). Its ends must then be at x = 6 - 5 = 1 and x = 6 + 5 = 11.
    for (const AcGePoint3d& point : p.points) onCircle = onCircle && std::fabs(point.distanceTo({6, 2, 0}) - 5.0) < 1e-6;
    groupArc = groupArc || (onCircle && near(p.points.front(), {1, 2, 0}) && near(p.points.back(), {11, 2, 0}));
    // A width outline would show as in the straight case: four points, the first at the path's
    // start.
    EXPECT_FALSE(p.points.size() == 4 && near(p.points[0], {2, 2, 0})) << "no width outline";
  }
  EXPECT_TRUE(groupArc);
  // The path runs downwards at its start (angle 3pi/2) and upwards at its
  // end: the arrows turn with it.
  const double s = std::sin(kHalfAngle);
  const double c = std::cos(kHalfAngle);
  const AcGePoint3d start(1, 2, 0);
  // With the path heading down, across means along x and the inside lies towards -y. Turning the
  // wing (c, s) by -90 degrees gives (s, -c), the vector used below.
  EXPECT_TRUE(hasLine(drawn, start + AcGeVector3d(1.2 * h, 0, 0), start - AcGeVector3d(1.2 * h, 0, 0))) << "tick";
  EXPECT_TRUE(hasLine(drawn, start + AcGeVector3d(s * h, -c * h, 0), start)) << "wing towards the inside";
  const AcGePoint3d end(11, 2, 0);
  EXPECT_TRUE(hasLine(drawn, end + AcGeVector3d(-s * h, -c * h, 0), end));
  EXPECT_EQ(drawn.lines.size(), 6u) << "the arrows; path and group line are arcs";
}

TEST_F(FrameDrawing, AZeroLengthLayingShowsItsLabelOnlyWithTheLengthShown) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId shown = addStyledLaying(frame, {5, 5}, {5, 5}, 0.0, 0.75, 1.0);
  {
    Open<VLT_CCPRMLaying> laying(shown, AcDb::kForWrite);
    // Gives the laying a length of its own, as its two vertices coincide and the path would yield
    // 0; the label must show this value.
    laying->setLengthOnly(3.5);
  }
  const Drawn drawn = draw<VLT_CCPRMLaying>(shown);
  ASSERT_EQ(drawn.texts.size(), 1u);
  EXPECT_EQ(drawn.texts[0].text(), L"A, 3.50 lfdm");
  EXPECT_TRUE(near(drawn.texts[0].center(), {5, 5, 0})) << "at the path's start, along the x-axis";
  EXPECT_TRUE(drawn.texts[0].direction().isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(drawn.lines.size() <= 1u) << "no group line, no arrows";

  {
    Open<VLT_CCPRMLaying> laying(shown, AcDb::kForWrite);
    laying->setDisplayLength(0);
  }
  EXPECT_EQ(draw<VLT_CCPRMLaying>(shown).all, 0u) << "without a group line nothing at all";
}

TEST_F(FrameDrawing, PlotsAndSavesTakeTheLabelOfTheLastScreenDrawingOfTheirViewportDragsNone) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId id = addStyledLaying(frame, {1, 1}, {9, 1}, 0.0, 0.75, 0.0);
  vlt::display::Display display(db.get());
  const AcDbObjectId first = db->layerZero();
  const AcDbObjectId second = db->paperSpaceId();
  // Label places are remembered by viewport id; for this test it matters just that the two ids
  // differ.
  display.setViewportObjectId(first);
  const AcGePoint3d before = draw<VLT_CCPRMLaying>(id, display).texts.at(0).center();
  {
    Open<VLT_CCPRMLaying> laying(id, AcDb::kForWrite);
    laying->transformBy(AcGeMatrix3d::translation(AcGeVector3d(0, 5, 0)));  // without the editor: unchanged
    // Moves the path from y = 1 to y = 6 by its vertices, since the transform above has no effect
    // here. From now on the first viewport's remembered place is out of date, while the second is
    // drawn anew.
    laying->setPointAt(0, AcGePoint2d(1, 6));
    laying->setPointAt(1, AcGePoint2d(9, 6));
  }
  display.setViewportObjectId(second);
  const AcGePoint3d moved = draw<VLT_CCPRMLaying>(id, display).texts.at(0).center();
  EXPECT_NEAR(moved.y - before.y, 5.0, 1e-6);

  // From here on the place must come from memory: the first viewport gives the label beside the
  // old path, although the group line is drawn at 6 + 0.75 = 6.75.
  display.setPlotGeneration(true);
  display.setViewportObjectId(first);
  const Drawn plotted = draw<VLT_CCPRMLaying>(id, display);
  EXPECT_TRUE(near(plotted.texts.at(0).center(), before)) << "the first viewport's last place";
  EXPECT_TRUE(hasLine(plotted, AcGePoint3d(1, 6.75, 0), AcGePoint3d(9, 6.75, 0))) << "the rest as it is now";
  display.setViewportObjectId(second);
  EXPECT_TRUE(near(draw<VLT_CCPRMLaying>(id, display).texts.at(0).center(), moved));
  display.setPlotGeneration(false);

  // Plot generation has to be off again by now, so that dragging alone accounts for the missing
  // label.
  display.setDragging(true);
  const Drawn dragged = draw<VLT_CCPRMLaying>(id, display);
  EXPECT_TRUE(dragged.texts.empty()) << "no label while dragging";
  EXPECT_TRUE(hasLine(dragged, AcGePoint3d(1, 6.75, 0), AcGePoint3d(9, 6.75, 0)));
}

TEST_F(FrameDrawing, AFrameDrawsItsOutlineAndLabelAtTheUpperLeftCorner) {
  const AcDbObjectId a = addLaying(AcDbObjectId::kNull, {1, 1}, {4.1, 1});
  const AcDbObjectId frameId = addFrame(*square(0, 0, 10), L"A");
  // Puts the laying on the frame's list, from which the label takes its length: 4.1 - 1 = 3.10.
  addToFrame(frameId, {a});
  const Drawn drawn = draw<VLT_CCPRMFrame>(frameId);
  ASSERT_EQ(drawn.texts.size(), 1u);
  const Primitive& label = drawn.texts[0];
  EXPECT_EQ(label.text(), L"A, 3.10 lfdm");
  EXPECT_EQ(drawn.lines.size(), 4u) << "the outline edge by edge";
  EXPECT_TRUE(hasLine(drawn, AcGePoint3d(0, 10, 0), AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(hasLine(drawn, AcGePoint3d(10, 10, 0), AcGePoint3d(0, 10, 0)));
  Open<VLT_CCPRMFrame> frame(frameId);
  // The drawing pass worked out this offset and left it in the frame, so it is read from the
  // entity and compared with the label that was drawn.
  EXPECT_NEAR(frame->getVecToBlock().y, label.height() / 2.0, 1e-9) << "placed half a text height above, kept";
  EXPECT_TRUE(near(label.center(), AcGePoint3d(0, 10 + label.height() / 2.0, 0)));

  // On plots the outline only when the parameters say so.
  VLT_CRcParam* params = VLT_CRcParam::instanceNc(db.get());
  // A second display that has not shown the frame yet. That the plot still finds the label's place
  // shows that it is not kept in the display.
  vlt::display::Display display(db.get());
  display.setPlotGeneration(true);
  // Hides the outline on plots and leaves the label alone; setting it to 1 brings the four edges
  // back.
  params->setCPRMPlotFrame(0);
  const Drawn plotted = draw<VLT_CCPRMFrame>(frameId, display);
  EXPECT_TRUE(plotted.lines.empty());
  ASSERT_EQ(plotted.texts.size(), 1u);
  EXPECT_TRUE(near(plotted.texts[0].center(), label.center())) << "the screen's place";
  params->setCPRMPlotFrame(1);
  EXPECT_EQ(draw<VLT_CCPRMFrame>(frameId, display).lines.size(), 4u);
  display.setPlotGeneration(false);

  // No label past the regen types of screen and plot, nor in another drawing.
  display.setRegenType(7);
  const Drawn hidden = draw<VLT_CCPRMFrame>(frameId, display);
  EXPECT_TRUE(hidden.texts.empty());
  EXPECT_EQ(hidden.lines.size(), 4u);
  vlt::kit::testing::TestDrawing other;
  // Makes the first drawing the working one, so the frame added next belongs to a drawing that is
  // not current. It loses its label there but keeps its outline.
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  const AcDbObjectId thereId = vlt::kit::testing::addEntity(other.db(), new VLT_CCPRMFrame(*square(0, 0, 10), L"B"));
  vlt::display::Display there(&other.db());
  const Drawn otherDrawn = draw<VLT_CCPRMFrame>(thereId, there);
  EXPECT_TRUE(otherDrawn.texts.empty());
  EXPECT_EQ(otherDrawn.lines.size(), 4u);
}

TEST_F(FrameDrawing, DrawingIsSuppressedByTheViewExtension) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId id = addStyledLaying(frame, {1, 1}, {9, 1}, 0.0, 0.75, 1.25);
  // The extension is static and shared by the view classes, so it has to be taken out again at the
  // end or later tests would run with it. The checks in between are EXPECTs, which do not return
  // early and so do not skip that.
  VLT_CViewObject::setProtExt(&viewApp);
  viewApp.suppress = 1;
  EXPECT_EQ(draw<VLT_CCPRMLaying>(id).all, 0u);
  EXPECT_EQ(draw<VLT_CCPRMFrame>(frame).all, 0u);
  viewApp.suppress = 0;
  VLT_CViewObject::setProtExt(nullptr);
}

TEST_F(FrameDrawing, ProxyGraphicsShowTheSameAsTheScreen) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId id = addStyledLaying(frame, {1, 1}, {9, 1}, 0.0, 0.75, 1.25);
  // The screen pass has to come first: it leaves the label place that the proxy pass is then
  // compared with.
  const Drawn screen = draw<VLT_CCPRMLaying>(id);
  const Drawn saved = proxy<VLT_CCPRMLaying>(id);
  ASSERT_EQ(saved.texts.size(), 1u);
  EXPECT_EQ(saved.texts[0].text(), screen.texts.at(0).text());
  EXPECT_TRUE(near(saved.texts[0].center(), screen.texts[0].center())) << "the last screen place";
  EXPECT_TRUE(hasLine(saved, AcGePoint3d(1, 1.75, 0), AcGePoint3d(9, 1.75, 0)));
  // Not an exact count, because proxy graphics may hold the path twice.
  EXPECT_GE(saved.lines.size(), screen.lines.size()) << "the polyline's own graphics and the laying's";
  const Drawn frameSaved = proxy<VLT_CCPRMFrame>(frame);
  ASSERT_EQ(frameSaved.texts.size(), 1u);
  // Here addToFrame was not called for the laying, so the frame has no length to add up.
  EXPECT_EQ(frameSaved.texts[0].text(), L"A, 0.00 lfdm");

  // Never shown on a screen (a drawing saved as it was read): the labels
  // are placed as the screen would place them, not at the origin.
  const AcDbObjectId unshownFrame = addFrame(*square(30, 0, 20), L"B");
  const AcDbObjectId unshown = addStyledLaying(unshownFrame, {31, 1}, {39, 1}, 0.0, 0.75, 1.25);
  // Both proxy passes run before the screen passes. The other way round, the screen would have
  // stored the places already and the unshown case would not be tested.
  const Drawn unshownSaved = proxy<VLT_CCPRMLaying>(unshown);
  const Drawn unshownFrameSaved = proxy<VLT_CCPRMFrame>(unshownFrame);
  const Drawn unshownScreen = draw<VLT_CCPRMLaying>(unshown);
  const Drawn unshownFrameScreen = draw<VLT_CCPRMFrame>(unshownFrame);
  ASSERT_EQ(unshownSaved.texts.size(), 1u);
  ASSERT_EQ(unshownFrameSaved.texts.size(), 1u);
  EXPECT_TRUE(near(unshownSaved.texts[0].center(), unshownScreen.texts.at(0).center()));
  EXPECT_TRUE(near(unshownFrameSaved.texts[0].center(), unshownFrameScreen.texts.at(0).center()));

  VLT_CViewObject::setProtExt(&viewApp);
  // In both modes neither class may leave a single primitive in the proxy graphics.
  for (int mode : {1, 5}) {
    viewApp.proxySaveMode = mode;
    EXPECT_EQ(proxy<VLT_CCPRMLaying>(id).all, 0u) << mode;
    EXPECT_EQ(proxy<VLT_CCPRMFrame>(frame).all, 0u) << mode;
  }
  viewApp.proxySaveMode = 0;
  VLT_CViewObject::setProtExt(nullptr);
}

TEST_F(FrameDrawing, AFailingProxyDrawingLeavesTheModelTransformAsFound) {
  const AcDbObjectId frame = addFrame(*square(0, 0, 20), L"A");
  const AcDbObjectId id = addStyledLaying(frame, {1, 1}, {9, 1}, 0.0, 0.75, 1.25);
  // The helper runs for the frame and the laying alike, so each class has to restore the transform
  // when its drawing fails.
  for (AcDbObjectId entityId : {frame, id}) expectFailingProxyDrawingPopsItsTransform(*db, entityId);
}

}  // namespace
}  // namespace vlt::rebar::testing
