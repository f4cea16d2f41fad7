// The support, spring and hinge symbols of line supports, point supports
// and column points: the records handed to the symbol drawing per frame (a
// recording drawer in the FE drawing's place), in order with the layer each
// spring group asks of the editing application; and once through the FE
// drawing itself into the host's display.
#include "symbols/symboldrawing.h"

#include "plugins/plugin_fixture.h"
#include "supports/symbolfixture.h"

#include "db/dbents.h"
#include "display/display.h"
#include "display/scene.h"
#include "vlt_assert/recorder.h"
#include "vltdocument/nodadb.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/layers.h"
#include "vltstructelem/plugins/beam.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vltstructelem/plugins/supportline.h"
#include "vltstructelem/plugins/supportpoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vlt::be::test {
namespace {

using vlt::smartassert::testing::AssertRecorder;
using SEBedding::Value;

// The direction goes in as a plain int and is cast, so a case can also ask for a negated axis such
// as -1. The stiffness is fixed at 1000 because the tests look at which symbols appear and where,
// not at the spring's value.
Value bedding(SEBedding::Type type, int direction, int group) {
  Value v;
  v.type = type;
  v.direction = static_cast<SEBedding::Direction>(direction);
  v.group = group;
  v.value = 1000.0;
  return v;
}

SLN::Wall wall(bool vertical, bool rotational) {
  SLN::Wall w;
  w.vertical = vertical;
  w.rotational = rotational;
  return w;
}

// Each case builds a line, draws it and compares the event log in short form: S is a support
// record, L4 a request for the layer of group 4, F a spring record with its kind, and *n a run of
// n. "L4 F1*8" thus reads as one layer request for group 4 followed by eight springs, two at each
// of four frames.
TEST_F(SymbolTest, ALineSupportHandsOverHingesSupportsAndSpringsByWhatItHolds) {
  using Set = std::function<void(VLT_BECurve&, BEPlugin_SupportLine&)>;
  // An absent optional leaves the property unset, which is not the same as storing 0. With
  // supports held, a stored start word of 0 still yields the F8 hinge record, while an unset one
  // yields none.
  auto hinges = [](std::optional<int> start, std::optional<int> end) {
    return [=](VLT_BECurve& l, BEPlugin_SupportLine&) {
      if (start) l.setProperties().set<int>(BEPlugin_Beam::kStartHinges, *start);
      if (end) l.setProperties().set<int>(BEPlugin_Beam::kEndHinges, *end);
    };
  };
  // Runs a, then b, on the same line. Both are captured by value, so the result can itself be
  // passed to another call to combine three or more settings.
  auto both = [](Set a, Set b) {
    return [=](VLT_BECurve& l, BEPlugin_SupportLine& p) {
      a(l, p);
      b(l, p);
    };
  };
  const Set supports = [](VLT_BECurve&, BEPlugin_SupportLine& p) { p.setSupports(0x7); };
  const Set lateral = [](VLT_BECurve&, BEPlugin_SupportLine& p) { p.add(bedding(SEBedding::LATERAL, 6, 4)); };
  // The rotational bedding is added first, and the expected text keeps that order: group 1 with
  // its springs, then group 2.
  const Set two = [](VLT_BECurve&, BEPlugin_SupportLine& p) {
    p.add(bedding(SEBedding::ROTATIONAL, 1, 1));
    p.add(bedding(SEBedding::AXIAL, 3, 2));
  };
  // Both group numbers are set whatever the walls hold, so an L5 or L6 in the log comes from the
  // wall flags and not from a group being present. A vertical upper wall alone gives no event at
  // all.
  auto walls = [](SLN::Wall lower, SLN::Wall upper) {
    return [=](VLT_BECurve&, BEPlugin_SupportLine& p) {
      p.setLowerWall(lower);
      p.setUpperWall(upper);
      p.setWallVerticalGroup(5);
      p.setWallRotationalGroup(6);
    };
  };
  // Used as a setup step although it changes the fixture's settings, not the line. It runs while
  // the line is being added, which is before the drawing reads the switch.
  auto switchOff = [this](unsigned int which) {
    return [this, which](VLT_BECurve&, BEPlugin_SupportLine&) { settings().setSwitch(which, 0); };
  };
  struct Case {
    const char* what;
    Set setUp;
    std::string handed;
  };
  // A line of 2500 in millimetres, 2.5 units: three steps, four frames.
  const Case cases[] = {
      {"nothing held", [](VLT_BECurve&, BEPlugin_SupportLine&) {}, ""},
      {"hinge words of 0 and nothing else", hinges(0, 0), ""},
      {"supports", supports, "S*4"},
      {"supports with a start hinge word of 0", both(supports, hinges(0, std::nullopt)), "F8 S*4"},
      {"a start hinge", hinges(16, std::nullopt), "F8"},
      {"a lateral bedding", lateral, "L4 F1*8"},
      {"a rotational and an axial bedding", two, "L1 F2*4 L2 F1*4"},
      {"the lower wall vertical", walls(wall(true, false), wall(false, false)), "L5 F1*4"},
      {"the upper wall rotational", walls(wall(false, false), wall(false, true)), "L6 F2*4"},
      {"the upper wall vertical only", walls(wall(false, false), wall(true, false)), ""},
      {"the lower wall both ways", walls(wall(true, true), wall(false, false)), "L5 F1*4 L6 F2*4"},
      {"beddings and walls", both(two, walls(wall(true, false), wall(false, true))),
       "L1 F2*4 L2 F1*4 L5 F1*4 L6 F2*4"},
      {"springs switched off", both(both(supports, lateral), switchOff(4)), "S*4"},
      {"supports switched off", both(both(supports, lateral), switchOff(3)), "L4 F1*8"},
      {"hinges switched off", both(both(supports, hinges(16, 2)), switchOff(2)), "S*4"},
      {"all switched off", both(both(both(supports, hinges(16, 2)), switchOff(2)), both(switchOff(3), switchOff(4))),
       ""},
      {"disabled", both(supports, [](VLT_BECurve&, BEPlugin_SupportLine& p) { p.setEnabled(false); }), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Switches 2 (hinges), 3 (supports) and 4 (springs) outlive a case, so they are turned on
    // again before the next setup runs. Without this, "springs switched off" would also empty the
    // cases after it.
    for (unsigned int on : {2u, 3u, 4u}) settings().setSwitch(on, 1);
    drawn(addLine(2500.0, c.setUp));
    EXPECT_EQ(summary(), c.handed);
  }
}

// Pins the step count at three for 0.3 and 2.5 units, six for 6.4 and ten for 12.4, with one frame
// more than steps, and then checks where the frames sit along the line.
TEST_F(SymbolTest, LineFramesFollowTheLengthInAnalysisUnits) {
  struct Case {
    double length;  // drawing units, 1000 to the analysis unit
    std::size_t frames;
  };
  for (const Case& c : {Case{2500.0, 4}, Case{12400.0, 11}, Case{300.0, 4}, Case{6400.0, 7}}) {
    SCOPED_TRACE(c.length);
    drawn(addLine(c.length, [](VLT_BECurve&, BEPlugin_SupportLine& p) { p.setSupports(1); }));
    const std::vector<Event> supports = of("S");
    // The loop below indexes by the expected count, so a wrong number of records must end the test
    // here.
    ASSERT_EQ(supports.size(), c.frames);
    // n is the number of steps, yet the spacing divides by n - 1, so the last frame would
    // overshoot and is clamped back. For 2500 with four frames, n is 3 and the spacing 1250: 0,
    // 1250, 2500 and 3750 become 0.05, 1250, 2499.95 and 2499.95, the last two sharing one place.
    const double n = static_cast<double>(c.frames - 1);
    const double step = c.length / (n - 1);
    const double margin = 1000.0 * 0.05 * 0.001;
    for (std::size_t i = 0; i < c.frames; ++i) {
      const double at = std::clamp(step * static_cast<double>(i), margin, c.length - margin);
      EXPECT_NEAR(supports[i].support.position.x, at, 1e-3 * c.length) << i;
    }
  }
  // A line of length 0 holds a support but has no extent to place frames on, so not even one
  // symbol may be handed over.
  drawn(addLine(0.0, [](VLT_BECurve&, BEPlugin_SupportLine& p) { p.setSupports(1); }));
  EXPECT_EQ(summary(), "") << "a line without length";
}

// Looks inside the records that the summaries only count. One line holds a start hinge, supports
// and two beddings, so a single drawing yields every record kind a line hands over here.
TEST_F(SymbolTest, LineSymbolRecordsCarryTheFramesAxesAndSizes) {
  const AcDbObjectId id = addLine(2500.0, [](VLT_BECurve& l, BEPlugin_SupportLine& p) {
    l.setProperties().set<int>(BEPlugin_Beam::kStartHinges, 16);
    // 0x4000 is bit 14, beyond the 13 bits the record keeps, and must be gone from the mask: only
    // 0x41 comes through.
    p.setSupports(0x41 | 0x4000);
    // Group 0 is a group like the others: the log shows an L0 request before each bedding's
    // springs.
    p.add(bedding(SEBedding::LATERAL, 6, 0));
    p.add(bedding(SEBedding::ROTATIONAL, -1, 0));
  });
  drawn(id);
  // Fixes the order before log[0] is read as the hinge; with another order the checks below would
  // examine the wrong record.
  ASSERT_EQ(summary(), "F8 S*4 L0 F1*8 L0 F2*4");

  const tagFeder hinge = log[0].spring;
  EXPECT_EQ(hinge.version, 8);
  EXPECT_EQ(hinge.options, kSpringCallerTraits);
  EXPECT_FLOAT_EQ(hinge.length, 50.0f) << "the hinge size";
  EXPECT_TRUE(pt(hinge.pointA).isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_TRUE(pt(hinge.pointB).isEqualTo(AcGePoint3d(2500, 0, 0)));
  EXPECT_TRUE(vec(hinge.springAxes[0]).isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(vec(hinge.springAxes[1]).isEqualTo(AcGeVector3d::kYAxis)) << "the normal across the tangent";
  EXPECT_TRUE(vec(hinge.springAxes[2]).isEqualTo(AcGeVector3d::kZAxis));
  // The start word lands unchanged in endMaskA. The end property was never set and reads as 0 in
  // endMaskB.
  EXPECT_EQ(hinge.endMaskA, 16);
  EXPECT_EQ(hinge.endMaskB, 0) << "no end word";

  for (const Event& e : of("S")) {
    const tagLager& s = e.support;
    EXPECT_EQ(s.version, 4);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.options, kSupportShadedSolids | kSupportCallerTraits);
    EXPECT_EQ(s.mask, 0x41) << "13 bits";
    EXPECT_EQ(s.gravityAxis, -3);
    EXPECT_FLOAT_EQ(s.size, 100.0f);
    EXPECT_TRUE(vec(s.axes1[0]).isEqualTo(AcGeVector3d::kXAxis));
    EXPECT_TRUE(vec(s.axes1[2]).isEqualTo(AcGeVector3d::kZAxis));
    EXPECT_TRUE(vec(s.axes2[0]).isEqualTo(AcGeVector3d::kXAxis)) << "along the line";
    EXPECT_TRUE(vec(s.axes2[1]).isEqualTo(AcGeVector3d::kYAxis)) << "the normal across the line";
    EXPECT_TRUE(vec(s.axes2[2]).isEqualTo(AcGeVector3d::kZAxis));
  }

  // Two springs per frame square to global Z and to each other, the size
  // long.
  const std::vector<Event> lateral = of("F1");
  // Two springs for each of four frames. The loop steps by two and reads i + 1, so the count must
  // be right first.
  ASSERT_EQ(lateral.size(), 8u);
  for (std::size_t i = 0; i < lateral.size(); i += 2) {
    const tagFeder& a = lateral[i].spring;
    const tagFeder& b = lateral[i + 1].spring;
    // The springs of a frame come next to each other in the log and share their starting point,
    // which is what lets the loop treat them as a pair.
    EXPECT_TRUE(pt(a.pointA).isEqualTo(pt(b.pointA)));
    const AcGeVector3d ea = pt(a.pointB) - pt(a.pointA);
    const AcGeVector3d eb = pt(b.pointB) - pt(b.pointA);
    EXPECT_NEAR(ea.length(), 100.0, 1e-3);
    EXPECT_NEAR(eb.length(), 100.0, 1e-3);
    EXPECT_NEAR(ea.z, 0.0, 1e-3);
    EXPECT_NEAR(eb.z, 0.0, 1e-3);
    // The product of two vectors 100 long is 10000 times the cosine between them, so 1e-2 allows a
    // cosine of only 1e-6.
    EXPECT_NEAR(ea.dotProduct(eb), 0.0, 1e-2);
    EXPECT_FLOAT_EQ(a.diameter, 50.0f) << "half the size";
  }
  // A rotational spring about the negated local x, scaled by the size.
  for (const Event& e : of("F2")) {
    // The bedding was added with direction -1, the negated local x. That axis runs along the line,
    // so size 100 gives (-100, 0, 0), and pointB lies exactly that far from pointA.
    EXPECT_TRUE(vec(e.spring.direction).isEqualTo(AcGeVector3d(-100, 0, 0)));
    EXPECT_NEAR((pt(e.spring.pointB) - pt(e.spring.pointA) - AcGeVector3d(-100, 0, 0)).length(), 0.0, 1e-4);
  }
}

// Covers which records a point support yields, their order and the effect of switches 3 and 4,
// then the disabled plugin and the contents of the support record. Unlike a line, a point has no
// frames: one S at most and one F0 for each drawable spring.
TEST_F(SymbolTest, APointSupportHandsOverItsMaskAndASpringPerDirection) {
  // Groups are numbered from 1 in the order of the directions, so {3, 4} gives L1 and L2 and the
  // log shows which spring asked for which layer.
  auto support = [](unsigned int mask, std::vector<int> directions) {
    return [=](VLT_BEPoint& point) {
      auto plugin = std::make_shared<BEPlugin_SupportPoint>();
      point.addPlugin(plugin);
      plugin->setSupports(mask);
      int group = 1;
      for (int d : directions) {
        SPT::SpringConnection spring;
        spring.setGroup(group++);
        spring.setDirection(static_cast<SPT::Direction>(d));
        plugin->add(spring);
      }
    };
  };
  struct Case {
    const char* what;
    std::function<void(VLT_BEPoint&)> setUp;
    std::string handed;
    // 0 means that no switch is turned off; otherwise it is the number of the switch.
    unsigned int off = 0;
  };
  const Case cases[] = {
      {"nothing held", support(0, {}), ""},
      {"a spring alone", support(0, {3}), "L1 F0"},
      {"a mask alone", support(0x41, {}), "S"},
      {"both", support(0x41, {3, 4}), "S L1 F0 L2 F0"},
      {"springs switched off", support(0x41, {3}), "S", 4},
      {"supports switched off", support(0x41, {3}), "L1 F0", 3},
      {"a direction of 7 or 8 is not drawn", support(0, {7, 1, 8}), "L1 L2 F0 L3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (unsigned int on : {3u, 4u}) settings().setSwitch(on, 1);
    if (c.off != 0) settings().setSwitch(c.off, 0);
    // Must exist before the drawing starts, so that it records the assertions raised there.
    AssertRecorder asserts;
    drawn(addPoint(c.setUp));
    EXPECT_EQ(summary(), c.handed);
    // Directions 7 and 8 each raise one assertion, recorded under its expression "0". Their layers
    // are still requested, hence L1 and L3 without a spring, and the valid direction 1 between
    // them is drawn. The other cases must raise none.
    EXPECT_EQ(asserts.count("0"), c.handed == "L1 L2 F0 L3" ? 2u : 0u);
  }
  // Turns both switches on whatever the last case left, so the empty summary below can only come
  // from the disabled plugin.
  settings().setSwitch(3, 1);
  settings().setSwitch(4, 1);
  const AcDbObjectId disabled = addPoint(support(0x41, {3}));
  open<VLT_BEPoint>(disabled, AcDb::kForWrite)->findPlugin<BEPlugin_SupportPoint>()->setEnabled(false);
  drawn(disabled);
  EXPECT_EQ(summary(), "");

  // The support record at the point: the global axes first, the point's
  // local ones second.
  drawn(addPoint(support(0x41 | 0x2000, {})));
  // 0x2000 is bit 13, the first one outside the record's 13 bits, so the mask checked below is
  // 0x41 again.
  ASSERT_EQ(summary(), "S");
  const tagLager& s = log[0].support;
  EXPECT_EQ(s.mask, 0x41);
  EXPECT_EQ(s.options, kSupportShadedSolids | kSupportCallerTraits);
  EXPECT_EQ(s.gravityAxis, -3);
  EXPECT_EQ(s.kind, 0);
  EXPECT_FLOAT_EQ(s.size, 100.0f);
  EXPECT_TRUE(pt(s.position).isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_TRUE(vec(s.axes1[1]).isEqualTo(AcGeVector3d::kYAxis));
  EXPECT_TRUE(vec(s.axes2[0]).isEqualTo(AcGeVector3d::kXAxis));
  // The local y and the normal both point against the global axes, which keeps the system
  // right-handed: x cross -y is -z.
  EXPECT_TRUE(vec(s.axes2[1]).isEqualTo(-AcGeVector3d::kYAxis));
  EXPECT_TRUE(vec(s.axes2[2]).isEqualTo(-AcGeVector3d::kZAxis));
}

// Directions 1 to 3 name the point's local axes, 4 to 6 the global ones, and a minus sign reverses
// the axis. So 3 is the local normal, world -z, and -3 is world +z, while 6 is world +z and -6
// world -z.
TEST_F(SymbolTest, PointSpringDirectionsAreTheSystemsOrThePointsAxes) {
  const std::vector<int> directions{-6, -5, -4, -3, -2, -1, 1, 2, 3, 4, 5, 6};
  drawn(addPoint([&](VLT_BEPoint& point) {
    auto plugin = std::make_shared<BEPlugin_SupportPoint>();
    point.addPlugin(plugin);
    for (int d : directions) {
      SPT::SpringConnection spring;
      spring.setDirection(static_cast<SPT::Direction>(d));
      plugin->add(spring);
    }
  }));
  const std::vector<Event> springs = of("F0");
  // Springs are matched to directions by position, which holds only if none was dropped or added.
  ASSERT_EQ(springs.size(), directions.size());
  // The point's local x, y and normal are world x, -y and -z.
  const AcGeVector3d want[] = {-AcGeVector3d::kZAxis, -AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis,
                               AcGeVector3d::kZAxis,  AcGeVector3d::kYAxis,  -AcGeVector3d::kXAxis,
                               AcGeVector3d::kXAxis,  -AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis,
                               AcGeVector3d::kXAxis,  AcGeVector3d::kYAxis,  AcGeVector3d::kZAxis};
  for (std::size_t i = 0; i < springs.size(); ++i) {
    const tagFeder& f = springs[i].spring;
    EXPECT_TRUE(vec(f.direction).isEqualTo(want[i])) << directions[i];
    EXPECT_TRUE(pt(f.pointA).isEqualTo(AcGePoint3d(1, 2, 0)));
    EXPECT_EQ(f.options, kSpringCallerTraits);
    EXPECT_FLOAT_EQ(f.length, 100.0f);
    EXPECT_FLOAT_EQ(f.diameter, 50.0f);
  }
}

// Vertical column springs come out as one F0, rotational ones as a pair of F2, each after a
// request for its own group's layer. The vertical spring belongs to the lower column alone; the
// rotational pair appears for either column.
TEST_F(SymbolTest, AColumnPointHandsOverItsColumnSprings) {
  auto columns = [](bool lowerVertical, bool lowerRotational, bool upperVertical, bool upperRotational) {
    return [=](VLT_BEPoint& point) {
      auto data = std::make_shared<BEPlugin_PointData>();
      point.addPlugin(data);
      SPT::Column lower;
      lower.vertical = lowerVertical;
      lower.rotational = lowerRotational;
      SPT::Column upper;
      upper.vertical = upperVertical;
      upper.rotational = upperRotational;
      data->setLowerColumn(lower);
      data->setUpperColumn(upper);
      data->setColumnVerticalGroup(3);
      data->setColumnRotationalGroup(4);
    };
  };
  struct Case {
    const char* what;
    std::function<void(VLT_BEPoint&)> setUp;
    std::string handed;
    std::size_t upperAsserts;
  };
  const Case cases[] = {
      {"no column springs", columns(false, false, false, false), "", 0},
      {"the lower column vertical", columns(true, false, false, false), "L3 F0", 0},
      {"the lower column rotational", columns(false, true, false, false), "L4 F2*2", 0},
      {"the upper column rotational", columns(false, false, false, true), "L4 F2*2", 0},
      {"the lower column both ways", columns(true, true, false, false), "L3 F0 L4 F2*2", 0},
      {"the upper column vertical", columns(false, false, true, false), "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AssertRecorder asserts;
    drawn(addPoint(c.setUp));
    EXPECT_EQ(summary(), c.handed);
    // The recorder counts by the text of the asserted expression, so renaming that member changes
    // the text to look for. A vertical upper column raises it once and draws nothing.
    EXPECT_EQ(asserts.count("!m_upperColumn.vertical"), c.upperAsserts);
  }

  drawn(addPoint(columns(true, true, false, false)));
  // The five events are L3, F0, L4, F2 and F2, which puts the springs at indices 1, 3 and 4.
  ASSERT_EQ(log.size(), 5u);
  const tagFeder& vertical = log[1].spring;
  EXPECT_TRUE(vec(vertical.direction).isEqualTo(-AcGeVector3d::kZAxis)) << "along gravity";
  EXPECT_TRUE(pt(vertical.pointA).isEqualTo(AcGePoint3d(1, 2, 0)));
  EXPECT_EQ(vertical.options, kSpringCallerTraits);
  EXPECT_FLOAT_EQ(vertical.length, 100.0f);
  EXPECT_FLOAT_EQ(vertical.diameter, 50.0f);
  // In a spatial system about the local x, then the local y.
  EXPECT_TRUE(vec(log[3].spring.direction).isEqualTo(AcGeVector3d::kXAxis));
  // The point lies at (1, 2, 0) and the spring is 100 long: along x it ends at 1 + 100 = 101, and
  // along -y, below, at 2 - 100 = -98.
  EXPECT_TRUE(pt(log[3].spring.pointB).isEqualTo(AcGePoint3d(101, 2, 0)));
  EXPECT_TRUE(vec(log[4].spring.direction).isEqualTo(-AcGeVector3d::kYAxis));
  EXPECT_TRUE(pt(log[4].spring.pointB).isEqualTo(AcGePoint3d(1, -98, 0)));
}

TEST_F(SymbolTest, TheFeDrawingPutsEachSpringGroupOnItsLayer) {
  // Takes the recording drawer out, so the symbols pass through the FE drawing and come back as
  // display primitives instead of log events.
  setSymbolDrawer(nullptr);
  layer = db->layerTableId();  // any id stands for the layer made
  // Counts the primitives whose traits name the given layer. Spring coils can be told from support
  // symbols this way, since only springs are moved to the layer of their group.
  auto primitives = [](const std::vector<vlt::display::Primitive>& all, const AcDbObjectId& on) {
    std::size_t n = 0;
    for (const auto& p : all) n += p.traits.layerId == on ? 1 : 0;
    return n;
  };
  // Serves as the baseline: the next line holds the same supports plus one bedding, so any
  // difference between the two comes from the springs.
  const auto plain = drawn(addLine(2500.0, [](VLT_BECurve&, BEPlugin_SupportLine& p) { p.setSupports(0x7); }));
  EXPECT_FALSE(plain.empty()) << "the support symbols";
  EXPECT_EQ(primitives(plain, layer), 0u) << "supports stay on the line's layer";
  const auto sprung = drawn(addLine(2500.0, [](VLT_BECurve&, BEPlugin_SupportLine& p) {
    p.setSupports(0x7);
    p.add(bedding(SEBedding::AXIAL, 3, 2));
  }));
  EXPECT_EQ(primitives(sprung, layer), 4u) << "a coil per frame";
  // The total grows by exactly the four coils, so adding a bedding neither removes nor repeats a
  // support symbol.
  EXPECT_EQ(sprung.size(), plain.size() + 4);
  const auto point = drawn(addPoint([](VLT_BEPoint& p) {
    auto data = std::make_shared<BEPlugin_PointData>();
    p.addPlugin(data);
    SPT::Column lower;
    lower.vertical = true;
    data->setLowerColumn(lower);
  }));
  EXPECT_EQ(primitives(point, layer), 1u) << "the column's coil";
}

}  // namespace
}  // namespace vlt::be::test
