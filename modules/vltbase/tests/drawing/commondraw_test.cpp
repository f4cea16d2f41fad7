// Polyline drawing with per-segment markers, the wipe-out colour and the
// common drawing functions with their masks.
#include "acad/colors.h"
#include "core/settings.h"
#include "display/display.h"
#include "ge/arc3d.h"
#include "draw_fixture.h"
#include "vltbase/commondraw.h"
#include "vltbase/gidraw.h"
#include "mfc/frame.h"
#include "win/wingdi.h"
#include "win/winuser.h"

#include <memory>

#include <bit>
#include <cstdint>
#include <random>

#include <cmath>
#include <functional>

namespace vlt::base::test::commondraw_test {
namespace {

// Lets the common drawing functions draw into a recorder or into the host's display, then counts
// and measures what arrives there. The recording draws collect plain segments and arcs, while the
// display's scene also keeps the kind, the marker and the traits of a primitive. Small subclasses
// change one answer of a draw, such as whether it plots or is being dragged, to lead the functions
// into another branch. The wipe-out tests also depend on the PRODUCT setting and the thread's main
// window, which outlive a single call and are therefore reset.
constexpr double kPi = 3.141592653589793;

// A recording draw whose context says it draws a plot.
class PlotContext : public VLT_CGiContext {
 public:
  Adesk::Boolean isPlotGeneration() const override { return true; }
};
class PlotDraw : public VLT_CGiWorldDraw {
 public:
  // The drawing functions learn about plotting from the draw's context, so handing out another
  // context is enough to turn a recorder into a plot.
  AcGiContext* context() override { return &m_plot; }

 private:
  // Held by value, so the pointer given out by context() stays valid as long as the draw itself.
  PlotContext m_plot;
};

// A square polyline (the entity cannot be copied: it is held by pointer).
std::unique_ptr<AcDbPolyline> makeSquare(double side, bool closed) {
  auto pl = std::make_unique<AcDbPolyline>();
  pl->addVertexAt(0, AcGePoint2d(0, 0));
  pl->addVertexAt(1, AcGePoint2d(side, 0));
  pl->addVertexAt(2, AcGePoint2d(side, side));
  pl->addVertexAt(3, AcGePoint2d(0, side));
  // Closing adds the fourth side, from (0, side) back to the origin, without a fifth vertex. An
  // open square therefore has three segments and a closed one four.
  pl->setClosed(closed);
  return pl;
}
// The polyline is a temporary that lives until the end of the full expression. That is long enough
// for one call, but a reference kept beyond the statement would dangle; a test that needs it
// longer holds the pointer from makeSquare.
#define square(side, closed) (*makeSquare(side, closed))

TEST_F(DrawTest, PolylineSegmentsWithTheirMarkers) {
  struct Case {
    bool closed;
    int marker;
    std::size_t segments;
  } cases[] = {{false, -1, 3}, {true, -1, 4}, {false, 5, 3}};
  for (const Case& c : cases) {
    VLT_CGiWorldDraw all;
    EXPECT_EQ(vlt_wdPline(&all, square(10, c.closed), c.marker), 1);
    EXPECT_EQ(all.myGeometry().getLineSegs().size(), c.segments);
  }
  // Markers 5, 6, 7: only the segment under 6 is recorded by a filter on 6.
  VLT_CGiWorldDraw six(kAcGiStandardDisplay, 1, 6);
  vlt_wdPline(&six, square(10, false), 5);
  ASSERT_EQ(six.myGeometry().getLineSegs().size(), 1u);
  // Segment i carries the marker 5 + i, so 6 belongs to the second side, which runs from (10, 0)
  // to (10, 10).
  EXPECT_TRUE(six.myGeometry().getLineSegs()[0].startPoint().isEqualTo(AcGePoint3d(10, 0, 0)));
  // With -1 the traits' marker is left alone.
  VLT_CGiWorldDraw untouched;
  untouched.subEntityTraits().setSelectionMarker(42);
  vlt_wdPline(&untouched, square(10, false), -1);
  // The marker is read through the recorder's own traits type. The static cast holds only because
  // this draw is a recording one.
  EXPECT_EQ(static_cast<VLT_CGiSubEntityTraits&>(untouched.subEntityTraits()).selectionMarker(), 42);
}

TEST_F(DrawTest, OneVertexDrawsNothingAndNullContextsAreReported) {
  AcDbPolyline one;
  one.addVertexAt(0, AcGePoint2d(1, 1));
  VLT_CGiWorldDraw wd;
  // The answer is 1 even when there is nothing to draw or no draw to use, so callers cannot tell
  // these cases from a drawn polyline by the result.
  EXPECT_EQ(vlt_wdPline(&wd, one, -1), 1);
  EXPECT_TRUE(wd.myGeometry().getLineSegs().empty());
  EXPECT_EQ(vlt_wdPline(nullptr, one, -1), 1);
  EXPECT_EQ(vlt_vpdPline(nullptr, one, -1), 1);
  // The recorder counts by the text of the asserted condition, so renaming a parameter in the
  // drawing function changes the key needed here.
  EXPECT_EQ(asserts.count("wd && &polyline"), 1u);
  EXPECT_EQ(asserts.count("vpd && &polyline"), 1u);
}

// Through the host's display, in both kinds of draw: a wide line is drawn
// as its centre line, a segment of coincident points that the host gives no
// line for is left out (its marker stays unused), an arc follows under its
// own marker.
TEST_F(DrawTest, HostDrawsGetCentreLinesUnderOneMarkerPerSegment) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 2.0, 2.0);
  pl.addVertexAt(1, AcGePoint2d(10, 0));
  // This vertex repeats the one before it, which leaves segment 1 without length. Its bulge of 1
  // makes segment 2 a half circle, as a bulge is the tangent of a quarter of the sweep: from (10,
  // 0) to (10, 10) the centre is (10, 5) and the radius 5.
  pl.addVertexAt(2, AcGePoint2d(10, 0), 1.0);
  pl.addVertexAt(3, AcGePoint2d(10, 10));
  // A precondition of the test: if the host classed this segment as a line, the counts below would
  // prove nothing about skipped segments.
  ASSERT_EQ(pl.segType(1), AcDbPolyline::kCoincident);
  for (bool viewport : {false, true}) {
    vlt::display::Display display(db.get());
    EXPECT_EQ(viewport ? vlt_vpdPline(&display.viewportDraw(), pl, 5) : vlt_wdPline(&display.worldDraw(), pl, 5), 1);
    const auto& drawn = display.scene().primitives();
    ASSERT_EQ(drawn.size(), 2u) << viewport;
    EXPECT_EQ(drawn[0].kind, vlt::display::Kind::kPolyline);
    EXPECT_EQ(drawn[0].traits.marker, 5);
    ASSERT_EQ(drawn[0].points.size(), 2u);
    EXPECT_TRUE(drawn[0].points[0].isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_TRUE(drawn[0].points[1].isEqualTo(AcGePoint3d(10, 0, 0)));
    EXPECT_EQ(drawn[1].kind, vlt::display::Kind::kArc);
    // The marker follows the segment's index and not the number of primitives drawn: 5 + 2 = 7,
    // although only one was drawn before it.
    EXPECT_EQ(drawn[1].traits.marker, 7);
    EXPECT_TRUE(drawn[1].center().isEqualTo(AcGePoint3d(10, 5, 0)));
    EXPECT_NEAR(drawn[1].radius(), 5.0, 1e-9);
    EXPECT_NEAR(drawn[1].sweep(), kPi, 1e-9);
    EXPECT_TRUE(drawn[1].normal().isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_TRUE(display.scene().withMarker(6).empty());
  }
  EXPECT_EQ(asserts.count(), 0u);
}

TEST_F(DrawTest, ArcSegmentsAreDrawnCounterClockwiseOverTheSameArc) {
  for (double bulge : {1.0, -1.0}) {
    AcDbPolyline pl;
    // The width of 2 must not show in the result; the arc recorded is the centre line with a
    // radius of 5.
    pl.addVertexAt(0, AcGePoint2d(0, 0), bulge, 2.0, 2.0);
    pl.addVertexAt(1, AcGePoint2d(10, 0));
    VLT_CGiViewportDraw vd(AcDbObjectId::kNull);
    vlt_vpdPline(&vd, pl, -1);
    ASSERT_EQ(vd.myGeometry().getCircArcs().size(), 1u) << bulge;
    const AcGeCircArc3d& arc = vd.myGeometry().getCircArcs()[0];
    EXPECT_TRUE(arc.center().isEqualTo(AcGePoint3d(5, 0, 0)));
    // Centre and sweep come out alike for both bulges, so they cannot tell the two halves of the
    // circle apart. A point in the middle of the arc can.
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-9);
    // The half circle lies below the chord for a positive bulge, above it
    // for a negative one.
    const AcGePoint3d mid = arc.evalPoint((arc.startAng() + arc.endAng()) / 2);
    EXPECT_NEAR(mid.y, bulge > 0 ? -5.0 : 5.0, 1e-9) << bulge;
    EXPECT_TRUE(vd.myGeometry().getLineSegs().empty());
  }
}

// Each segment drawn as the host's own values of it give it (its type, its
// world points, its arc with the start or end point by the bulge's sign),
// to the bit, with its marker: random polylines in the plan at heights
// (vertices repeated, a hair apart, lines and arcs of every bulge) and out
// of it.
TEST_F(DrawTest, SegmentsAreDrawnFromTheHostsValuesToTheBit) {
  // Comparing the bit patterns is stricter than ==, as it even separates 0.0 from -0.0. A value
  // reached by another order of operations fails if it differs in its last bit.
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  const auto samePoint = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
  };
  const auto sameVector = [&](const AcGeVector3d& a, const AcGeVector3d& b) {
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
  };
  // The seed is fixed, so a failing round can be repeated with the same library.
  std::mt19937_64 random(116);
  std::uniform_real_distribution<double> coordinate(-500.0, 500.0);
  std::uniform_int_distribution<int> pick(0, 9);
  std::size_t arcs = 0;
  for (int round = 0; round < 600; ++round) {
    AcDbPolyline pl;
    AcGePoint2d last(0, 0);
    // Gives 2 to 7 vertices, so there is at least one segment and verts - 1 below cannot wrap
    // round.
    const unsigned int count = 2 + round % 6;
    for (unsigned int k = 0; k < count; ++k) {
      const int kind = pick(random);
      AcGePoint2d p(coordinate(random), coordinate(random));
      if (k > 0 && kind == 0) p = last;                                           // the same point
      // The shift is about 3.6e-11 long, while the one in the next case is 2e-10; together they
      // enclose the border between a coincident and a drawn segment.
      if (k > 0 && kind == 1) p = AcGePoint2d(last.x + 3e-11, last.y - 2e-11);  // within tolerance
      if (k > 0 && kind == 2) p = AcGePoint2d(last.x + 2e-10, last.y);          // just past it
      // Kinds 0 to 4 are straight, 5 and 6 give arcs that are almost straight, and 7 to 9 give
      // bulges between -5 and 5 of either sign.
      const double bulge = kind < 5 ? 0.0 : kind == 5 ? 1e-13 : kind == 6 ? 1e-9 : (coordinate(random) / 100.0);
      ASSERT_EQ(pl.addVertexAt(k, p, bulge), Acad::eOk);
      last = p;
    }
    pl.setClosed(round % 2 == 1);
    // One round in three keeps the elevation at zero, so both flat and raised polylines occur.
    if (round % 3 != 0) pl.setElevation(coordinate(random));
    if (round % 7 == 3) pl.setNormal(AcGeVector3d(0.25, -0.5, 1.0));
    // Both normals can apply to one round, and then this later one wins: 38 leaves 3 when divided
    // by 7 and 5 when divided by 11.
    if (round % 11 == 5) pl.setNormal(AcGeVector3d(0, 0, -1));

    vlt::display::Display drawn(db.get());
    vlt_vpdPline(&drawn.viewportDraw(), pl, 3);
    // The second display receives the same polyline drawn by hand from the host's getters. It must
    // repeat the order of the calls, as the primitives are compared one by one.
    vlt::display::Display expected(db.get());
    AcGiViewportDraw& vd = expected.viewportDraw();
    const unsigned int verts = pl.numVerts();
    // An open polyline has one segment fewer than vertices. A closed one has as many, and the
    // modulo below leads the last segment back to vertex 0.
    const unsigned int segments = pl.isClosed() ? verts : verts - 1;
    for (unsigned int i = 0; i < segments; ++i) {
      // Set before the type is looked at, so a segment that draws nothing still uses up its
      // number.
      vd.subEntityTraits().setSelectionMarker(3 + static_cast<int>(i));
      if (pl.segType(i) == AcDbPolyline::kArc) {
        AcGeCircArc3d arc;
        ASSERT_EQ(pl.getArcSegAt(i, arc), Acad::eOk);
        double bulge = 0.0;
        pl.getBulgeAt(i, bulge);
        // The sweep is counted about the polyline's normal. A segment with a negative bulge runs
        // clockwise about it, so the same arc is covered only when the sweep starts from the
        // segment's end point.
        const AcGeVector3d start = (bulge > 0.0 ? arc.startPoint() : arc.endPoint()) - arc.center();
        vd.geometry().circularArc(arc.center(), arc.radius(), pl.normal(), start, arc.endAng() - arc.startAng(),
                                  kAcGiArcSimple);
        ++arcs;
      } else if (pl.segType(i) == AcDbPolyline::kLine) {
        AcGePoint3d start;
        AcGePoint3d next;
        pl.getPointAt(i, start);
        pl.getPointAt((i + 1) % verts, next);
        // The second point is not simply next: start + (next - start) can differ from it in the
        // last bit through rounding, and the comparison is bitwise.
        const AcGePoint3d points[2] = {start, start + (next - start)};
        vd.geometry().polyline(2, points, nullptr, -1);
      }
    }
    const auto& got = drawn.scene().primitives();
    const auto& want = expected.scene().primitives();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(got.size(), want.size()) << "round " << round;
    for (std::size_t k = 0; k < got.size(); ++k) {
      ASSERT_EQ(got[k].kind, want[k].kind) << round;
      EXPECT_EQ(got[k].traits.marker, want[k].traits.marker) << round;
      ASSERT_EQ(got[k].points.size(), want[k].points.size()) << round;
      for (std::size_t j = 0; j < got[k].points.size(); ++j)
        EXPECT_TRUE(samePoint(got[k].points[j], want[k].points[j])) << round << " primitive " << k;
      // Centre, normal, start vector, radius and sweep are compared for arcs alone; a line is
      // settled by its points.
      if (got[k].kind != vlt::display::Kind::kArc) continue;
      EXPECT_TRUE(samePoint(got[k].center(), want[k].center())) << round << " primitive " << k;
      EXPECT_TRUE(sameVector(got[k].normal(), want[k].normal())) << round;
      EXPECT_TRUE(sameVector(got[k].startVector(), want[k].startVector())) << round << " primitive " << k;
      EXPECT_EQ(bits(got[k].radius()), bits(want[k].radius())) << round;
      EXPECT_EQ(bits(got[k].sweep()), bits(want[k].sweep())) << round;
    }
  }
  // Keeps the test from passing on too few arcs if the random mix is changed.
  EXPECT_GT(arcs, 300u);
}

TEST_F(DrawTest, WipeOutColour) {
  VLT_CGiWorldDraw recording;
  // A recorder gives white even with a drawing at hand, and so does a null draw below; neither
  // looks at the background colours.
  const AcCmColor white = getColorForWipeOut(&recording, db.get());
  EXPECT_EQ(white.red(), 255);
  EXPECT_EQ(white.blue(), 255);
  EXPECT_EQ(getColorForWipeOut(nullptr, db.get()).green(), 255);

  // The host's product reads the current colour settings.
  vlt::display::Display display(db.get());
  AcColorSettings colours{};
  // The present colours are read first, so that setting them again changes just the two
  // backgrounds.
  acedGetCurrentColors(&colours);
  colours.dwGfxModelBkColor = RGB(0, 0, 0);
  // Three different values, unlike the model's black, show which background was read and that red
  // and blue are not swapped.
  colours.dwGfxLayoutBkColor = RGB(10, 20, 30);
  acedSetCurrentColors(&colours);
  vlt::host::setSetting("PRODUCT", std::string("AutoCAD"));
  const AcCmColor model = getColorForWipeOut(&display.worldDraw(), db.get());
  EXPECT_EQ(model.red(), 0);
  EXPECT_EQ(model.green(), 0);
  ASSERT_EQ(db->setTilemode(false), Acad::eOk);
  // Without a drawing given, the working one is used, which the fixture has set to db. Its tile
  // mode is now off, so the layout background 10, 20, 30 is the answer.
  const AcCmColor layout = getColorForWipeOut(&display.worldDraw(), nullptr);
  EXPECT_EQ(layout.red(), 10);
  EXPECT_EQ(layout.blue(), 30);
  // Another product without a window: a default colour.
  vlt::host::setSetting("PRODUCT", std::string("Other"));
  EXPECT_EQ(getColorForWipeOut(&display.worldDraw(), db.get()).colorMethod(), AcCmColor().colorMethod());
  // The setting is shared with the tests that follow, so it must not stay at another product.
  vlt::host::setSetting("PRODUCT", std::nullopt);
}

// A host draw (not a recording one) whose context may say it draws a plot.
class HostDrawFor : public AcGiWorldDraw {
 public:
  // Passes its calls on to the wrapped draw, which has to outlive it. The host's context is
  // fetched once, here, and wrapped so that the plot answer can be chosen.
  HostDrawFor(AcGiWorldDraw& host, bool plot) : m_host(host), m_context(host.context(), plot) {}
  AcGiRegenType regenType() const override { return m_host.regenType(); }
  Adesk::Boolean regenAbort() const override { return m_host.regenAbort(); }
  AcGiSubEntityTraits& subEntityTraits() const override { return m_host.subEntityTraits(); }
  AcGiGeometry* rawGeometry() const override { return m_host.rawGeometry(); }
  Adesk::Boolean isDragging() const override { return m_host.isDragging(); }
  AcGiContext* context() override { return &m_context; }
  double deviation(const AcGiDeviationType type, const AcGePoint3d& p) const override {
    return m_host.deviation(type, p);
  }
  Adesk::UInt32 numberOfIsolines() const override { return m_host.numberOfIsolines(); }
  AcGiWorldGeometry& geometry() const override { return m_host.geometry(); }

 private:
  class Context : public AcGiContext {
   public:
    Context(AcGiContext* host, bool plot) : m_host(host), m_plot(plot) {}
    Adesk::Boolean isPsOut() const override { return false; }
    Adesk::Boolean isPlotGeneration() const override { return m_plot; }
    // Asks the host's context without a check, so the wrapped draw must have one. The drawing
    // found through the wrapper is the same as without it.
    AcDbDatabase* database() const override { return m_host->database(); }
    bool isBoundaryClipping() const override { return false; }

   private:
    AcGiContext* m_host;
    bool m_plot;
  };
  AcGiWorldDraw& m_host;
  Context m_context;
};

// The framework's main window for the length of a test.
class MainWindow {
 public:
  explicit MainWindow(CWnd* main) { AfxGetThread()->m_pMainWnd = main; }
  // Resets the main window to null and not to an earlier one, so two of these objects must not be
  // nested.
  ~MainWindow() { AfxGetThread()->m_pMainWnd = nullptr; }
  // A copy would clear the main window as soon as the first of the two is destroyed.
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
};

HWND windowWithBackground(COLORREF colour) {
  // The colour is carried by the window's background brush, which is how the tests below make a
  // background that can be recognised.
  return vlt::host::createWindow(L"AfxFrameOrView", CreateSolidBrush(colour));
}

TEST_F(DrawTest, WipeOutColourOfOtherProductsIsTheActiveViewsBackground) {
  vlt::host::setSetting("PRODUCT", std::string("Other"));
  vlt::display::Display display(db.get());
  AcGiWorldDraw& host = display.worldDraw();

  CMDIFrameWnd mdi;
  // The windows have different colours, so the answer names the window that was read. The main
  // frame's 200, 0, 0 must not turn up in any of them.
  mdi.m_hWnd = windowWithBackground(RGB(200, 0, 0));
  CMDIChildWnd child;
  CView childView;
  childView.m_hWnd = windowWithBackground(RGB(40, 50, 60));
  CView frameView;
  frameView.m_hWnd = windowWithBackground(RGB(1, 2, 3));
  CFrameWnd plainFrame;
  // Has no window handle and so no background to read, although it can be set as an active view.
  CView viewWithoutWindow;
  CWnd plainMain;
  plainMain.m_hWnd = windowWithBackground(RGB(9, 9, 9));

  const auto rgbOf = [&](CWnd* main) {
    // The main window is set for the length of this one query, so the cases below do not influence
    // each other through it.
    MainWindow scope(main);
    const AcCmColor c = getColorForWipeOut(&host, db.get());
    return c.colorMethod() == AcCmColor().colorMethod() && c.red() == AcCmColor().red()
               ? std::string("default")
               : std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
  };
  mdi.MDIActivate(&child);
  child.SetActiveView(&childView);
  mdi.SetActiveView(&frameView);
  EXPECT_EQ(rgbOf(&mdi), "40,50,60") << "the active child's view";
  // The child stays active but has no view, which must lead on to the frame's own view and not end
  // in the default colour.
  child.SetActiveView(nullptr);
  EXPECT_EQ(rgbOf(&mdi), "1,2,3") << "a child without view: the frame's own view";
  mdi.MDIActivate(nullptr);
  EXPECT_EQ(rgbOf(&mdi), "1,2,3") << "no child: the frame's own view";
  mdi.SetActiveView(nullptr);
  EXPECT_EQ(rgbOf(&mdi), "default") << "no view: not the frame's own background";
  plainFrame.SetActiveView(&childView);
  EXPECT_EQ(rgbOf(&plainFrame), "40,50,60");
  plainFrame.SetActiveView(&viewWithoutWindow);
  EXPECT_EQ(rgbOf(&plainFrame), "default") << "a view without window";
  EXPECT_EQ(rgbOf(&plainMain), "default") << "a main window that is no frame";
  EXPECT_EQ(rgbOf(nullptr), "default");

  // Plots and recordings are white whatever the background.
  plainFrame.SetActiveView(&childView);
  {
    MainWindow scope(&plainFrame);
    HostDrawFor plotting(host, true);
    // The same wrapper without the plot answer gives the view's 40, so the white above is due to
    // the plot and not to the wrapping.
    HostDrawFor screen(host, false);
    const AcCmColor plotted = getColorForWipeOut(&plotting, db.get());
    EXPECT_EQ(plotted.red() + plotted.green() + plotted.blue(), 3 * 255);
    EXPECT_EQ(getColorForWipeOut(&screen, db.get()).red(), 40);
    VLT_CGiWorldDraw recording;
    EXPECT_EQ(getColorForWipeOut(&recording, db.get()).green(), 255);
  }
  vlt::host::setSetting("PRODUCT", std::nullopt);
}

TEST_F(DrawTest, WipeOutColourWithoutAnyDrawingIsWhiteAndReported) {
  vlt::display::Display display(db.get());
  // Takes away the last source of a drawing for the calls that pass null. The display was made
  // before this, while db was still the working one.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  VLT_CGiWorldDraw recording;
  const AcCmColor forRecording = getColorForWipeOut(&recording, nullptr);
  EXPECT_EQ(asserts.count("database != NULL"), 0u) << "a recording draw needs no drawing";
  const AcCmColor forNothing = getColorForWipeOut(nullptr, nullptr);
  const AcCmColor forHost = getColorForWipeOut(&display.worldDraw(), nullptr);
  // The null draw and the host draw report once each. With a drawing given, a null draw gets the
  // same white in the test above.
  EXPECT_EQ(asserts.count("database != NULL"), 2u);
  for (const AcCmColor& c : {forRecording, forNothing, forHost}) {
    EXPECT_EQ(c.red(), 255);
    EXPECT_EQ(c.green(), 255);
    EXPECT_EQ(c.blue(), 255);
  }
}

TEST_F(DrawTest, MaskedPolygonAndText) {
  // A one-point polygon draws no mask; the polygon itself is drawn.
  VLT_CGiWorldDraw wd;
  const AcGePoint3d p[1] = {{1, 1, 0}};
  vlt_CommonDrawPolygon(&wd, 1, p, true);
  // A polygon of n points is recorded as n segments, the closing one included, so a single point
  // gives one segment of no length. The triangle then adds three for the mask and three for
  // itself: 1 + 3 + 3 = 7.
  EXPECT_EQ(wd.myGeometry().getLineSegs().size(), 1u);
  const AcGePoint3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  vlt_CommonDrawPolygon(&wd, 3, tri, true);
  EXPECT_EQ(wd.myGeometry().getLineSegs().size(), 7u);  // mask and polygon
  // Filling the mask changes the fill type, which must be back before the caller draws on.
  EXPECT_EQ(wd.subEntityTraits().fillType(), kAcGiFillNever);

  AcGiTextStyle style;
  style.setTextSize(1.0);
  VLT_CGiWorldDraw explode(kAcGiForExplode);
  EXPECT_EQ(vlt_CommonDrawText(&explode, AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"", -1, 0,
                               style, true, 0.5),
            1);
  // An empty text gets no mask either; a box of margins alone would show up as segments.
  EXPECT_TRUE(explode.myGeometry().getLineSegs().empty());

  // The mask of a text with two leading blanks starts at its first letter.
  VLT_CGiWorldDraw text;
  vlt_CommonDrawText(&text, AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"  AB", -1, 0, style, true,
                     0.5);
  const auto& segs = text.myGeometry().getLineSegs();
  // These segments belong to the mask alone, as the text itself is recorded as points.
  ASSERT_EQ(segs.size(), 5u);
  const double w = style.extents(L"  AB", true, -1, false).x;
  const double wAB = style.extents(L"AB", true, -1, false).x;
  const double h = style.extents(L"  AB", true, -1, false).y;
  // The blanks are w - wAB wide, and the left edge lies the margin of 0.5 before the first letter.
  EXPECT_NEAR(segs[0].startPoint().x, -0.5 + (w - wAB), 1e-9);
  // The side vector d x normal points below the baseline: the first corner
  // lies m above the text's height, the third m below its baseline.
  EXPECT_NEAR(segs[0].startPoint().y, h + 0.5, 1e-9);
  EXPECT_NEAR(segs[1].startPoint().x, w + 0.5, 1e-9);
  EXPECT_NEAR(segs[2].startPoint().y, -0.5, 1e-9);
  EXPECT_EQ(text.myGeometry().getPoints3d().size(), 4u);  // the text itself
}

// A recording draw that reports an interactive drag.
class DraggingDraw : public VLT_CGiWorldDraw {
 public:
  Adesk::Boolean isDragging() const override { return true; }
};

TEST_F(DrawTest, MasksAreLeftOutWhileDraggingAndTheTraitsComeBack) {
  AcGiTextStyle style;
  style.setTextSize(1.0);
  const AcGePoint3d tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // Kept in a named pointer because the function in the table refers to it later, when the square
  // macro's temporary would be gone.
  const std::unique_ptr<AcDbPolyline> closed = makeSquare(10, true);
  struct Case {
    const char* name;
    std::function<void(AcGiCommonDraw*)> draw;
    // The polygon gives 3 for the mask and 3 for itself, the text 5 for the mask alone, and the
    // closed square 8 for the outline and 4 for its sides. While dragging, the mask's share drops
    // out: 3, 0 and 4.
    std::size_t segmentsWithMask;
    std::size_t segmentsDragging;
  } cases[] = {
      {"polygon", [&](AcGiCommonDraw* d) { vlt_CommonDrawPolygon(d, 3, tri, true); }, 6, 3},
      {"text",
       [&](AcGiCommonDraw* d) {
         vlt_CommonDrawText(d, AcGePoint3d(), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, L"AB", -1, 0, style,
                            true, 0.5);
       },
       5, 0},
      {"closed polyline", [&](AcGiCommonDraw* d) { vlt_CommonDrawPline(d, *closed, -1, true, 1.0); }, 12, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VLT_CGiWorldDraw still;
    // A colour is set beforehand so that the check after drawing can tell a restored colour from
    // one the mask left behind.
    still.subEntityTraits().setColor(5);
    c.draw(&still);
    EXPECT_EQ(still.myGeometry().getLineSegs().size(), c.segmentsWithMask);
    EXPECT_EQ(still.subEntityTraits().color(), 5);
    EXPECT_EQ(still.subEntityTraits().fillType(), kAcGiFillNever);
    // A true colour left over from the mask would show here even if the index were back at 5.
    EXPECT_EQ(static_cast<VLT_CGiSubEntityTraits&>(still.subEntityTraits()).useTrueColor(), 0);
    DraggingDraw dragging;
    c.draw(&dragging);
    EXPECT_EQ(dragging.myGeometry().getLineSegs().size(), c.segmentsDragging);
  }
}

TEST_F(DrawTest, PolylineMaskOutline) {
  const std::vector<AcGePoint3d> outline = vlt_maskOutline(square(10, true), 1.0);
  ASSERT_EQ(outline.size(), 8u);
  // Each side is moved outwards by the margin and gives its two ends, so four sides make eight
  // points. The lower side becomes (0, -1) to (10, -1), and the right one starts at (11, 0).
  EXPECT_TRUE(outline[0].isEqualTo(AcGePoint3d(0, -1, 0)));
  EXPECT_TRUE(outline[1].isEqualTo(AcGePoint3d(10, -1, 0)));
  EXPECT_TRUE(outline[2].isEqualTo(AcGePoint3d(11, 0, 0)));

  // Clockwise and counter-clockwise arcs of one size give as many samples.
  for (double bulge : {1.0, -1.0}) {
    AcDbPolyline pl;
    // Both vertices carry the bulge, so the two segments close to a full circle about (5, 0) whose
    // direction follows the sign.
    pl.addVertexAt(0, AcGePoint2d(0, 0), bulge);
    pl.addVertexAt(1, AcGePoint2d(10, 0), bulge);
    pl.setClosed(true);
    // Two half circles of 10 samples; the shared point and the closing one
    // are dropped.
    EXPECT_EQ(vlt_maskOutline(pl, 1.0).size(), 18u) << bulge;
  }

  // An open polyline gets no mask; a closed one a polygon before its outline.
  VLT_CGiWorldDraw open;
  vlt_CommonDrawPline(&open, square(10, false), -1, true, 1.0);
  EXPECT_EQ(open.myGeometry().getLineSegs().size(), 3u);
  VLT_CGiWorldDraw closed;
  vlt_CommonDrawPline(&closed, square(10, true), -1, true, 1.0);
  EXPECT_EQ(closed.myGeometry().getLineSegs().size(), 12u);
}

TEST_F(DrawTest, FilledCircleWhilePlottingBecomesAWidePolyline) {
  VLT_CGiWorldDraw screen;
  // The fill type is read from the traits during the call, so it has to be set first. Without a
  // plot a filled circle still stays a circle.
  screen.subEntityTraits().setFillType(kAcGiFillAlways);
  vlt_CommonDrawCircle(&screen, AcGePoint3d(), 2.0, AcGeVector3d::kZAxis);
  ASSERT_EQ(screen.myGeometry().getCircArcs().size(), 1u);
  EXPECT_NEAR(screen.myGeometry().getCircArcs()[0].radius(), 2.0, 1e-12);

  PlotDraw unfilled;
  // A plot alone does not replace the circle; the fill must be on as well.
  vlt_CommonDrawCircle(&unfilled, AcGePoint3d(), 2.0, AcGeVector3d::kZAxis);
  EXPECT_EQ(unfilled.myGeometry().getCircArcs().size(), 1u);

  PlotDraw plot;
  plot.subEntityTraits().setFillType(kAcGiFillAlways);
  vlt_CommonDrawCircle(&plot, AcGePoint3d(), 2.0, AcGeVector3d::kZAxis);
  const auto& arcs = plot.myGeometry().getCircArcs();
  const auto& segs = plot.myGeometry().getLineSegs();
  EXPECT_FALSE(arcs.empty() && segs.empty());
  // An arc of radius 2 would be the plain circle again. A wide polyline that covers the disc up to
  // its rim has its centre line further in.
  for (const AcGeCircArc3d& arc : arcs) EXPECT_GT(std::fabs(arc.radius() - 2.0), 1e-9);
}

// The helper macro ends with the file (a unity build compiles the next file
// in the same unit).
#undef square

}  // namespace
}  // namespace vlt::base::test::commondraw_test
