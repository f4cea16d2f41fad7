// The FE loads' arrows through the display: a row along a truss (spacing,
// envelope, values running from start to end, the cap on the count),
// projected load types, moment heads, a node load's offset, a single beam
// load, the switches and colours, hidden loads and erased owners, and what
// the editor application draws (texts, quad loads).
#include "fixture.h"
#include "loadextension.h"

#include "display/display.h"
#include "display/scene.h"
#include "vltdocument/usesystem.h"
#include "vltfemodel/beam.h"
#include "vltfemodel/beamload.h"
#include "vltfemodel/boundary.h"
#include "vltfemodel/boundaryload.h"
#include "vltfemodel/cable.h"
#include "vltfemodel/cableload.h"
#include "vltfemodel/nodeload.h"
#include "vltfemodel/quad.h"
#include "vltfemodel/quadload.h"
#include "vltfemodel/truss.h"
#include "vltfemodel/trussload.h"
#include "vltgeometry/settings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace vlt::fe::test {
namespace {

using vlt::display::Kind;
using vlt::display::Primitive;

constexpr double kTol = 1e-9;

class FeLoadDrawTest : public FeTest {
 protected:
  void SetUp() override {
    FeTest::SetUp();
    store_ = addSystem();
    // With a spacing of 1 the number of arrows follows from the length: 5 units give five gaps and
    // six arrows.
    spacing(1.0);
  }
  // Each change on top of those before (the store keeps what was written last).
  void change(std::function<void(vlt::settings::Settings&)> step) {
    // Steps are kept and run again with each later change, so whatever a step captures by
    // reference must live until the last change of the test.
    changes_.push_back(std::move(step));
    changeSystemSettings([&](vlt::settings::Settings& s) {
      for (const auto& c : changes_) c(s);
    });
  }
  void spacing(double size) {
    change([size](vlt::settings::Settings& s) { s.setSize(3, vlt::settings::size{vlt::settings::size::kAbsolute, size}); });
  }
  void setSwitch(unsigned index, std::uint8_t value) {
    change([=](vlt::settings::Settings& s) { s.setSwitch(index, value); });
  }
  template <class E>
  AcDbObjectId addElement(const AcGePoint3d& from, const AcGePoint3d& to) {
    auto* e = new E();
    e->setStartPoint(from);
    e->setEndPoint(to);
    // Binds the element to the fixture's system, from which the drawing takes its switches,
    // colours and spacing.
    e->setNodDatabaseId(store_, L"DIZID");
    return add(e);
  }
  template <class T>
  AcDbObjectId addLoad(AcDbObjectId owner, const std::function<void(T&)>& fill = nullptr) {
    auto* load = new T();
    load->setNodDatabaseId(store_, L"DIZID");
    // The load is still open after joining the drawing, so the owner and the fields can be set
    // through the same pointer; it is closed at the end so that later opens succeed.
    const AcDbObjectId id = add(load);
    if (!owner.isNull()) {
      EXPECT_EQ(load->setOwnerElement(owner), Acad::eOk);
    }
    // Runs after the owner is set, so what the test fills in has the last word.
    if (fill) fill(*load);
    load->close();
    return id;
  }
  std::vector<Primitive> drawn(AcDbObjectId id, bool dragging = false) {
    // A fresh display for each call, so the result holds this one drawing and nothing from earlier
    // calls.
    vlt::display::Display display(db);
    display.setDragging(dragging);
    auto e = open<AcDbEntity>(id);
    display.draw(e.object(), id);
    return display.scene().primitives();
  }
  // Keeps the drawing order; the tests rely on it when they take the first line as reference or
  // the last as envelope.
  static std::vector<Primitive> of(const std::vector<Primitive>& all, Kind kind) {
    std::vector<Primitive> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), [&](const Primitive& p) { return p.kind == kind; });
    return out;
  }
  // A truss along x from the origin and a load on it.
  AcDbObjectId trussLoad(double length, const std::function<void(VLT_CPLFETrussLoad&)>& fill) {
    return addLoad<VLT_CPLFETrussLoad>(addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0)),
                                       fill);
  }
  AcDbObjectId store_;
  std::vector<std::function<void(vlt::settings::Settings&)>> changes_;
};

TEST_F(FeLoadDrawTest, AUniformLoadOverATrussDrawsARowOfEqualArrowsAndItsEnvelope) {
  // Green and blue at full strength give the 0x00FFFF checked on each shaft.
  change([](vlt::settings::Settings& s) { s.setColour(53, vlt::ColourRGBA{0.0, 1.0, 1.0, 1.0}); });

  const AcDbObjectId id = trussLoad(5.0, [](VLT_CPLFETrussLoad& l) { l.setLoadType(12); });
  const auto all = drawn(id);
  const auto lines = of(all, Kind::kPolyline);
  ASSERT_EQ(lines.size(), 7u) << "six shafts and the envelope";
  const double shaft = lines[0].points[0].distanceTo(lines[0].points[1]);
  EXPECT_GT(shaft, 0.0);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Primitive& p = lines[static_cast<std::size_t>(i)];
    ASSERT_EQ(p.points.size(), 2u);
    // In a row the second point of a shaft lies on the element and the first away from it; with
    // the spacing of 1, arrow i stands at x = i.
    EXPECT_TRUE(p.points[1].isEqualTo(AcGePoint3d(i, 0, 0))) << "the shaft ends on the truss";
    EXPECT_NEAR(p.points[0].distanceTo(p.points[1]), shaft, kTol);
    EXPECT_TRUE(p.traits.hasTrueColor);
    EXPECT_EQ(p.traits.rgb, 0x00FFFFu);
  }
  const Primitive& envelope = lines[6];
  EXPECT_NEAR((envelope.points[1] - envelope.points[0]).length(), 5.0, kTol);
  EXPECT_TRUE((envelope.points[1] - envelope.points[0]).isParallelTo(AcGeVector3d::kXAxis));
  EXPECT_EQ(of(all, Kind::kPolygon).size(), 6u) << "a head per arrow";
  // A moment has double heads.
  open<VLT_CPLFETrussLoad>(id, AcDb::kForWrite)->setLoadType(22);
  EXPECT_EQ(of(drawn(id), Kind::kPolygon).size(), 12u);
  // A short load still has an arrow at each end; values run from start to end.
  const AcDbObjectId shortLoad = trussLoad(5.0, [](VLT_CPLFETrussLoad& l) {
    l.setLoadType(12);
    l.setLoadLength(0.1);
  });
  // The load is shorter than one gap, yet it keeps both end arrows: two shafts and the envelope
  // make three lines.
  EXPECT_EQ(of(drawn(shortLoad), Kind::kPolyline).size(), 3u);
  const AcDbObjectId rising = trussLoad(5.0, [](VLT_CPLFETrussLoad& l) {
    l.setLoadType(12);
    l.setStartValue(2.0);
    l.setEndValue(10.0);
  });
  const auto risingLines = of(drawn(rising), Kind::kPolyline);
  ASSERT_EQ(risingLines.size(), 7u);
  std::vector<double> lengths;
  for (int i = 0; i < 6; ++i) lengths.push_back(risingLines[static_cast<std::size_t>(i)].points[0].distanceTo(risingLines[static_cast<std::size_t>(i)].points[1]));
  EXPECT_GT(lengths[5], lengths[0]);
  // The values run evenly from 2 to 10 over five gaps, so each arrow is longer than the one before
  // by a fifth of the whole difference. This checks even steps, not that length is proportional to
  // value.
  for (int i = 1; i < 6; ++i) EXPECT_NEAR(lengths[static_cast<std::size_t>(i)] - lengths[static_cast<std::size_t>(i) - 1], (lengths[5] - lengths[0]) / 5, 1e-9);
}

// A truss load that counts the arrow directions it is asked for.
struct CountingTrussLoad : VLT_CPLFETrussLoad {
  // The drawing calls this through the base class, so the override sees each request and still
  // gives the real direction.
  void calcArrowDirVec(AcGeVector3d& direction, double value) const override {
    ++asked;
    VLT_CPLFETrussLoad::calcArrowDirVec(direction, value);
  }
  // Mutable because the direction is asked for in a const method.
  mutable int asked = 0;
};

// A uniform load works out its arrow's direction once a drawing and draws
// its end with it; a varying one asks for both ends.
TEST_F(FeLoadDrawTest, AUniformLoadWorksOutItsArrowOnceADrawing) {
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
  auto* load = new CountingTrussLoad();
  load->setNodDatabaseId(store_, L"DIZID");
  const AcDbObjectId id = add(load);
  ASSERT_EQ(load->setOwnerElement(truss), Acad::eOk);
  load->setLoadType(12);
  load->close();
  // Reads and resets the counter, so each call reports the requests since the one before.
  auto count = [&] {
    auto l = open<CountingTrussLoad>(id, AcDb::kForWrite);
    const int asked = l->asked;
    l->asked = 0;
    return asked;
  };
  const auto uniform = of(drawn(id), Kind::kPolyline);
  ASSERT_EQ(uniform.size(), 7u);
  // The envelope runs parallel to the truss: both ends' arrows are one.
  EXPECT_TRUE((uniform[6].points[1] - uniform[6].points[0]).isParallelTo(AcGeVector3d::kXAxis));
  // How many requests one drawing makes for an end is left open; the test compares the uniform
  // load with the varying one, which must ask twice as often.
  const int once = count();
  EXPECT_GT(once, 0);
  {
    auto l = open<CountingTrussLoad>(id, AcDb::kForWrite);
    l->setStartValue(2.0);
    l->setEndValue(10.0);
  }
  ASSERT_EQ(of(drawn(id), Kind::kPolyline).size(), 7u);
  EXPECT_EQ(count(), 2 * once) << "a varying load asks for both ends";
}

TEST_F(FeLoadDrawTest, TheSpacingCountsAsOneUnlessPositiveAndFiniteAndTheArrowsAreCapped) {
  const AcDbObjectId id = trussLoad(5.0, [](VLT_CPLFETrussLoad& l) { l.setLoadType(12); });
  // On a length of 5, a spacing of 2 gives two whole gaps and so three arrows. Zero, negative, NaN
  // and infinite spacings count as 1 and give six. With 1e-12 the count would run to 5e12 gaps, so
  // it is capped at 10000, which makes 10001 shafts.
  const struct {
    double spacing;
    std::size_t shafts;
  } rows[] = {
      {2.0, 3}, {0.0, 6}, {-1.0, 6}, {std::numeric_limits<double>::quiet_NaN(), 6},
      {std::numeric_limits<double>::infinity(), 6}, {1e-12, 10001},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.spacing);
    spacing(row.spacing);
    // The added one is the envelope.
    EXPECT_EQ(of(drawn(id), Kind::kPolyline).size(), row.shafts + 1);
  }
}

TEST_F(FeLoadDrawTest, AProjectedLoadRunsAlongTheElementsProjection) {
  // The truss runs 3 along x and 4 along z, so it is 5 long; without its x part 4 remain, which
  // gives four gaps and five arrows.
  const AcDbObjectId truss = addElement<VLT_CPLFETruss>(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 0, 4));
  const AcDbObjectId id = addLoad<VLT_CPLFETrussLoad>(truss, [](VLT_CPLFETrussLoad& l) { l.setLoadType(17); });
  const auto lines = of(drawn(id), Kind::kPolyline);
  // The projection onto the plane normal to x: a line of length 4.
  ASSERT_EQ(lines.size(), 1u + 5u + 1u);
  const Primitive& reference = lines[0];
  EXPECT_NEAR(reference.points[0].x, reference.points[1].x, kTol);
  EXPECT_NEAR(reference.points[0].distanceTo(reference.points[1]), 4.0, kTol);
  // The shafts end on the projected line, not on the truss itself.
  for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(lines[i].points[1].x, reference.points[0].x, kTol);
}

TEST_F(FeLoadDrawTest, ANodeLoadActsAtItsOffsetPoint) {
  const AcDbObjectId node = addNode(AcGePoint3d(1, 1, 0), VLT_CPLNode::kDefaultFixation, store_);
  LoadExtension extension;
  // The extension is set for the class, not for one load, and lives on the stack, so it is taken
  // out again at the end of the test.
  VLT_CPLFENodeLoad::setProtExt(&extension);
  const AcDbObjectId id = addLoad<VLT_CPLFENodeLoad>(node, [](VLT_CPLFENodeLoad& l) { l.setLoadType(12); });
  EXPECT_EQ(of(drawn(id), Kind::kPolyline).size(), 1u) << "no eccentricity line";
  open<VLT_CPLFENodeLoad>(id, AcDb::kForWrite)->setExcentricOffset(AcGeVector3d(2, 0, 0));
  // The first drawing has already recorded a text; without clearing, the count of one below would
  // fail.
  extension.texts.clear();
  const auto all = drawn(id);
  const auto lines = of(all, Kind::kPolyline);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].points[0].isEqualTo(AcGePoint3d(1, 1, 0)));
  // The node at (1, 1, 0) plus the offset (2, 0, 0) gives (3, 1, 0), where the eccentricity line
  // ends and the shaft begins.
  EXPECT_TRUE(lines[0].points[1].isEqualTo(AcGePoint3d(3, 1, 0)));
  EXPECT_TRUE(lines[1].points[0].isEqualTo(AcGePoint3d(3, 1, 0)));
  EXPECT_EQ(of(all, Kind::kPolygon).size(), 1u);
  ASSERT_EQ(extension.texts.size(), 1u);
  EXPECT_TRUE(extension.texts[0].point.isEqualTo(AcGePoint3d(1, 1, 0))) << "the text at the node";
  // The value of a new load, which the test never sets.
  EXPECT_EQ(extension.texts[0].value, 10.0);
  setSwitch(21, 0);
  EXPECT_TRUE(drawn(id).empty());
  VLT_CPLFENodeLoad::setProtExt(nullptr);
}

TEST_F(FeLoadDrawTest, ASingleBeamLoadStandsAtItsStartParameter) {
  const AcDbObjectId beam = addElement<VLT_CBeam>(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0));
  const AcDbObjectId id = addLoad<VLT_CBeamLoad>(beam, [](VLT_CBeamLoad& l) {
    l.setLoadType(12);
    l.setDistribution(VLT_CPLFELoad::kSingle);
    l.setStartParam(0.25);
  });
  const auto lines = of(drawn(id), Kind::kPolyline);
  ASSERT_EQ(lines.size(), 1u);
  // A quarter of the 8 units is x = 2. Here the first point of the shaft lies on the beam, while
  // in a row of arrows it is the second.
  EXPECT_TRUE(lines[0].points[0].isEqualTo(AcGePoint3d(2, 0, 0))) << "the shaft from the point of application";
  // A new beam load is a line load over the whole beam: a row of arrows and its envelope.
  const AcDbObjectId line = addLoad<VLT_CBeamLoad>(beam);
  EXPECT_GT(of(drawn(line), Kind::kPolyline).size(), 3u);
  setSwitch(23, 0);
  EXPECT_TRUE(drawn(id).empty());
}

TEST_F(FeLoadDrawTest, SwitchesHiddenLoadsErasedOwnersAndDragging) {
  const AcDbObjectId truss = trussLoad(5.0, [](VLT_CPLFETrussLoad& l) { l.setLoadType(12); });
  const AcDbObjectId cable = addLoad<VLT_CPLFECableLoad>(
      addElement<VLT_CPLFECable>(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0)),
      [](VLT_CPLFECableLoad& l) { l.setLoadType(12); });
  // The display still runs, but the arrows belong to the world drawing, which is left out while
  // dragging.
  EXPECT_TRUE(of(drawn(truss, true), Kind::kPolyline).empty()) << "no world drawing while dragging";
  setSwitch(24, 0);
  EXPECT_TRUE(drawn(truss).empty());
  EXPECT_FALSE(drawn(cable).empty()) << "cable loads stay";
  setSwitch(25, 0);
  EXPECT_TRUE(drawn(cable).empty());
  // Switched on again, so that the empty drawings below come from the load's visibility and its
  // owner and not from the switch.
  setSwitch(24, 1);
  open<VLT_CPLFETrussLoad>(truss, AcDb::kForWrite)->setVisible(false);
  EXPECT_TRUE(drawn(truss).empty());
  open<VLT_CPLFETrussLoad>(truss, AcDb::kForWrite)->setVisible(true);
  // The load is open just for this statement and closed again before its owner is erased.
  const AcDbObjectId owner = open<VLT_CPLFETrussLoad>(truss)->getOwnerElementId();
  ASSERT_EQ(open<VLT_CPLFETruss>(owner, AcDb::kForWrite)->erase(), Acad::eOk);
  // The load itself is visible and switched on, so the erased owner alone keeps it from drawing.
  EXPECT_TRUE(drawn(truss).empty());
}

// A load that records how its boundary drawing is asked for (with the world
// draw or without one).
std::vector<bool> g_boundaryDraws;
struct BoundaryProbe : VLT_CPLFETrussLoad {
  // The object sits in the drawing and the method is const, so the record is kept in a global list
  // that the test clears first.
  void drawBoundaryLoad(AcGiWorldDraw* draw) const override { g_boundaryDraws.push_back(draw != nullptr); }
};

TEST_F(FeLoadDrawTest, ABoundaryLoadDrawsItselfWithSwitch30) {
  auto* boundary = new VLT_CPLFEBoundary();
  boundary->setNodDatabaseId(store_, L"DIZID");
  // The owner decides the kind: a truss load class set on a boundary reports the boundary element
  // type and is drawn as a boundary load.
  const AcDbObjectId id = addLoad<BoundaryProbe>(add(boundary));
  ASSERT_EQ(open<VLT_CPLFETrussLoad>(id)->getElementType(), VLT_CPLFELoad::kBoundary);
  // Cleared before the switch is turned off, so that an empty list afterwards speaks for the
  // switch.
  g_boundaryDraws.clear();
  setSwitch(30, 0);
  drawn(id);
  EXPECT_TRUE(g_boundaryDraws.empty());
  setSwitch(30, 1);
  drawn(id);
  EXPECT_EQ(g_boundaryDraws, (std::vector<bool>{true, false})) << "the world draw, then none from the viewport";
}

TEST_F(FeLoadDrawTest, QuadLoadsAreTheEditorApplicationsAndEachLoadHasItsColour) {
  const AcDbObjectId quad = add(new VLT_CPLQuad());
  const AcDbObjectId id = addLoad<VLT_CPLQuadLoad>(quad);
  // Without an extension a quad load has nothing to draw with.
  EXPECT_TRUE(drawn(id).empty());
  LoadExtension extension;
  VLT_CPLQuadLoad::setProtExt(&extension);
  drawn(id);
  EXPECT_TRUE(extension.called("drawQuadLoad"));
  // Cleared so that the call from the drawing before does not hide the effect of the switch.
  extension.calls.clear();
  setSwitch(26, 0);
  drawn(id);
  EXPECT_FALSE(extension.called("drawQuadLoad"));
  VLT_CPLQuadLoad::setProtExt(nullptr);

  // Without a system: blue, yellow, yellow; with one colours 51, 53 and 54.
  VLT_CPLFENodeLoad node;
  VLT_CPLFETrussLoad trussLoad;
  VLT_CPLQuadLoad quadLoad;
  // Built from a load that is in no drawing, so it finds no system and the fixed colours apply.
  vlt::UseSystem none(&node);
  EXPECT_EQ(node.get_vis_color(none), vlt::Colours::Blue);
  EXPECT_EQ(trussLoad.get_vis_color(none), vlt::Colours::Yellow);
  EXPECT_EQ(quadLoad.get_vis_color(none), vlt::Colours::Yellow);
  const vlt::ColourRGBA colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  change([&](vlt::settings::Settings& s) {
    s.setColour(51, colours[0]);
    s.setColour(53, colours[1]);
    s.setColour(54, colours[2]);
  });
  // The load needs no owner here; it only has to be bound to the fixture's system so that the
  // object below finds it.
  const AcDbObjectId inDrawing = addLoad<VLT_CPLFENodeLoad>(AcDbObjectId::kNull);
  auto load = open<VLT_CPLFENodeLoad>(inDrawing);
  vlt::UseSystem system(load.object());
  ASSERT_TRUE(static_cast<bool>(system));
  // The colour comes from the system passed in, so loads outside the drawing can be asked with the
  // system of one inside.
  EXPECT_EQ(node.get_vis_color(system), colours[0]);
  EXPECT_EQ(trussLoad.get_vis_color(system), colours[1]);
  EXPECT_EQ(quadLoad.get_vis_color(system), colours[2]);
}

// An extension whose boundary drawing asks the load for the text of one value.
struct TextAskingExtension : LoadExtension {
  void drawBoundaryLoad(const VLT_CPLFEBoundaryLoad* load, AcGiWorldDraw* draw) override {
    LoadExtension::drawBoundaryLoad(load, draw);
    // The request comes back to the extension as drawBoundaryLoadTypeText, recorded as
    // "boundaryText" with its value and point.
    load->drawLoadTypeText(draw, 2.5, AcGePoint3d(1, 2, 3));
    // The cast picks the world overload, as a bare null pointer would fit the viewport one too. No
    // second text may be recorded for the value 4.0.
    load->drawLoadTypeText(static_cast<AcGiWorldDraw*>(nullptr), 4.0, AcGePoint3d());
  }
};

TEST_F(FeLoadDrawTest, TheEditorApplicationDrawsBoundaryLoadsAndTheirColours) {
  auto* boundary = new VLT_CPLFEBoundary();
  boundary->setNodDatabaseId(store_, L"DIZID");
  const AcDbObjectId id = addLoad<VLT_CPLFEBoundaryLoad>(add(boundary));
  EXPECT_TRUE(drawn(id).empty()) << "nothing without the editor application";
  TextAskingExtension extension;
  VLT_CPLFEBoundaryLoad::setProtExt(&extension);
  EXPECT_TRUE(drawn(id).empty()) << "what the extension draws is its own";
  // The exact list also shows that the viewport pass, which comes without a world draw, does not
  // reach the extension.
  EXPECT_EQ(extension.calls, (std::vector<std::string>{"drawBoundaryLoad", "boundaryText"}))
      << "once with the world draw; the text needs a draw";
  ASSERT_EQ(extension.texts.size(), 1u);
  EXPECT_EQ(extension.texts[0].value, 2.5);
  EXPECT_EQ(extension.texts[0].point, AcGePoint3d(1, 2, 3));
  // A direct call without a world draw is dropped before the extension, so the count stays at two.
  open<VLT_CPLFEBoundaryLoad>(id)->drawBoundaryLoad(nullptr);
  EXPECT_EQ(extension.calls.size(), 2u);
  extension.calls.clear();
  setSwitch(30, 0);
  drawn(id);
  EXPECT_TRUE(extension.calls.empty());
  VLT_CPLFEBoundaryLoad::setProtExt(nullptr);

  // Colours 59, 54 and 52 of the system; purple, yellow and blue without one.
  VLT_CPLFEBoundaryLoad boundaryLoad;
  VLT_CPLFECableLoad cableLoad;
  VLT_CBeamLoad beamLoad;
  vlt::UseSystem none(&boundaryLoad);
  EXPECT_EQ(boundaryLoad.get_vis_color(none), vlt::Colours::Purple);
  EXPECT_EQ(cableLoad.get_vis_color(none), vlt::Colours::Yellow);
  EXPECT_EQ(beamLoad.get_vis_color(none), vlt::Colours::Blue);
  // The entries stand in the order of the checks below: boundary load, cable load, beam load.
  const vlt::ColourRGBA colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}};
  change([&](vlt::settings::Settings& s) {
    s.setColour(59, colours[0]);
    s.setColour(54, colours[1]);
    s.setColour(52, colours[2]);
  });
  auto load = open<VLT_CPLFEBoundaryLoad>(id);
  vlt::UseSystem system(load.object());
  ASSERT_TRUE(static_cast<bool>(system));
  EXPECT_EQ(boundaryLoad.get_vis_color(system), colours[0]);
  EXPECT_EQ(cableLoad.get_vis_color(system), colours[1]);
  EXPECT_EQ(beamLoad.get_vis_color(system), colours[2]);
}

}  // namespace
}  // namespace vlt::fe::test
