// A column point: its point data, column head and support through every
// filing path of the round-trip harness, newer plug-in records keeping the point a
// proxy, records cut short refused; the cross-section and head outlines
// drawn by type, units and switches.
#include "draw_fixture.h"
#include "protext.h"

#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltmodulekit/testing/newerrecord.h"
#include "vltmodulekit/testing/roundtrip.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/columnhead.h"
#include "vltstructelem/plugins/pointdata.h"
#include "vltstructelem/plugins/supportpoint.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace vlt::be::test {
namespace {

// Builds a point at (1, 2, 0) that the caller owns, with all three plug-ins attached and mostly
// non-default values. The outline tests and the byte patterns further down rely on these numbers,
// so a change here has to be carried over to them.
VLT_BEPoint* columnPoint(SPT::GeometryType type = SPT::G_RECTANGLE) {
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  auto data = std::make_shared<BEPlugin_PointData>();
  point->addPlugin(data);
  data->setGeometryType(type);
  data->setThickness(0.35);
  SPT::Column lower;
  lower.length = 3.0;
  lower.vertical = true;
  lower.geometry = {SPT::G_ROUND, 0.0, 0.0, 0.25};
  data->setLowerColumn(lower);
  data->setColumnRotationalGroup(2);
  // The section's sizes are properties, not members: a rectangle is drawn from width and height, a
  // round section from the radius.
  data->setProperties().set<double>(BEPlugin_PointData::kWidth, 0.4);
  data->setProperties().set<double>(BEPlugin_PointData::kHeight, 0.2);
  data->setProperties().set<double>(BEPlugin_PointData::kRadius, 0.2);
  auto head = std::make_shared<BEPlugin_ColumnHead>();
  point->addPlugin(head);
  head->setHeadDimensions(AcGeVector2d(1.2, 0.8));
  head->setHaunchDimensions(AcGeVector2d(1.6, 1.0));
  head->setPlateThickness(0.25);
  auto support = std::make_shared<BEPlugin_SupportPoint>();
  point->addPlugin(support);
  support->setSupports(0x380);
  SPT::SpringConnection spring;
  spring.setGroup(3);
  spring.set_cp(1500.0f);
  spring.set_riss(2.0f);
  spring.setDirection(SPT::Direction::GLOBAL_Z);
  support->add(spring);
  // The same object is changed and added again, so the second spring keeps group, cp and rupture
  // limit and differs only in its direction, here -1 together with an explicit vector.
  spring.setDirection(static_cast<SPT::Direction>(-1));
  spring.setDirectionVector(AcGeVector3d(1, 0, 0));
  support->add(spring);
  return point;
}

using ColumnPointTest = StructElemTest;

TEST_F(ColumnPointTest, PointDataAndColumnHeadGoThroughEveryFilingPath) {
  InstalledProtExts editor;  // points are cloned only with the editor application
  vlt::kit::testing::ObjectCase<VLT_BEPoint> c;
  c.make = [] { return columnPoint(); };
  c.expectEqual = [](const VLT_BEPoint& want, const VLT_BEPoint& got) {
    const auto* a = want.findPlugin<BEPlugin_PointData>();
    // Checked before use because findPlugin gives null when the plug-in was lost on the way; the
    // original always has it from columnPoint().
    const auto* b = got.findPlugin<BEPlugin_PointData>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getGeometryType(), a->getGeometryType());
    EXPECT_EQ(b->getThickness(), a->getThickness());
    EXPECT_EQ(b->getLowerColumn(), a->getLowerColumn());
    EXPECT_EQ(b->getUpperColumn(), a->getUpperColumn());
    EXPECT_EQ(b->getColumnRotationalGroup(), a->getColumnRotationalGroup());
    // Compared with the number itself, so a width missing on both sides would not pass as equal.
    EXPECT_EQ(b->getProperties().getValueNotThrow<double>(BEPlugin_PointData::kWidth), 0.4);
    const auto* h = want.findPlugin<BEPlugin_ColumnHead>();
    const auto* g = got.findPlugin<BEPlugin_ColumnHead>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getHeadDimensions(), h->getHeadDimensions());
    EXPECT_EQ(g->getHaunchDimensions(), h->getHaunchDimensions());
    EXPECT_EQ(g->getPlateThickness(), h->getPlateThickness());
    EXPECT_EQ(g->getType(), h->getType());
    const auto* s = want.findPlugin<BEPlugin_SupportPoint>();
    const auto* t = got.findPlugin<BEPlugin_SupportPoint>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getSupports(), s->getSupports());
    // The sizes must match before the loop, as at() throws past the end.
    ASSERT_EQ(t->size(), s->size());
    for (unsigned int i = 0; i < s->size(); ++i) EXPECT_TRUE(t->at(i) == s->at(i)) << i;
  };
  // Moves the point only, so the plug-ins must stay as they were made.
  c.change = [](VLT_BEPoint& p) { p.setPosition(AcGePoint3d(9, 8, 7)); };
  vlt::kit::testing::expectRoundTrips(c);
}


TEST_F(ColumnPointTest, NewerPointDataOrColumnHeadRecordsKeepThePointAProxy) {
  // The point data's version, its geometry type and the first bytes of its
  // thickness; the column head's version and the first bytes of its
  // thickness 0.25f.
  const std::vector<std::uint8_t> pointData{4, 0, 0, 0, 1, 0};
  const std::vector<std::uint8_t> columnHead{2, 0, 0, 0, 0, 0, 0x80, 0x3e};
  // The point support's version and its mask.
  const std::vector<std::uint8_t> support{10, 0, 0, 0, 0x80, 0x03, 0, 0};
  // The patterns are the opening bytes of each plug-in's record for the point that columnPoint()
  // makes. A new record version, or another thickness, section type or mask there, requires new
  // bytes here.
  expectNewerPluginRecordsKeepAProxy([] { return columnPoint(); }, {pointData, columnHead, support});
}

TEST_F(ColumnPointTest, AColumnPointCutShortAtAnyLengthFails) {
  // The point is not added to the database by this test, so the unique_ptr keeps ownership of it.
  std::unique_ptr<VLT_BEPoint> whole(columnPoint());
  expectEveryCutFails(db, *whole);
}

class ColumnDrawTest : public DrawTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the switches below override whatever it chose.
    DrawTest::SetUp();
    // Switch 122 must be on for the outlines to appear, and 116, turned off in the next line,
    // would give them the point's colour; the tests below flip these two.
    for (unsigned int on : {0u, 105u, 122u}) settings().setSwitch(on, 1);
    for (unsigned int off : {1u, 5u, 101u, 109u, 116u}) settings().setSwitch(off, 0);
    settings().setSize(101, 0.8);
  }

  AcDbObjectId addColumn(SPT::GeometryType type, BEPlugin_ColumnHead::GeometryType headType) {
    VLT_BEPoint* point = columnPoint(type);
    point->findPlugin<BEPlugin_ColumnHead>()->setType(headType);
    // Gives the point its unit system, which factor() reads back to turn model sizes into drawing
    // sizes.
    useSystem(*point);
    return add(point);
  }

  // Drawing units per analysis-database unit in the point's system.
  double factor(const AcDbObjectId& id) {
    vlt::UseSystem system(open<VLT_BEPoint>(id).object());
    // Without a system the result is 0, which the rectangle test rejects at once instead of
    // comparing outlines shrunk to a single spot.
    return system ? system->converter().fromAdb(1.0) : 0.0;
  }

  // Keeps polylines of exactly two points. A rectangle is drawn as four of them, so the number of
  // lines divided by 4 is the number of outlines.
  static std::vector<vlt::display::Primitive> lines(const std::vector<vlt::display::Primitive>& all) {
    std::vector<vlt::display::Primitive> out;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kPolyline && p.points.size() == 2) out.push_back(p);
    return out;
  }
  // Keeps only unfilled circles and sorts their radii, so the result does not depend on the
  // drawing order and the smallest outline comes first.
  static std::vector<double> openCircles(const std::vector<vlt::display::Primitive>& all) {
    std::vector<double> out;
    for (const auto& p : all)
      if (p.kind == vlt::display::Kind::kCircle && p.traits.fillType == kAcGiFillNever) out.push_back(p.radius());
    std::sort(out.begin(), out.end());
    return out;
  }
  // The corners of the outline of four lines starting at line `first`.
  static std::vector<AcGePoint3d> corners(const std::vector<vlt::display::Primitive>& ls, std::size_t first) {
    // Takes the start of each line, which gives every corner once. With too few lines the result
    // is shorter than four, so callers check the line count first.
    std::vector<AcGePoint3d> out;
    for (std::size_t i = first; i < first + 4 && i < ls.size(); ++i) out.push_back(ls[i].points.front());
    return out;
  }
};

TEST_F(ColumnDrawTest, ARectangularPointDrawsItsSectionAndTheHeadPartsItsTypeNames) {
  struct Case {
    BEPlugin_ColumnHead::GeometryType head;
    std::size_t outlines;  // the section's, then the head's and the haunch's
  };
  // The section is always drawn; a head type naming one part adds one outline and kBoth adds two,
  // giving 8 or 12 lines.
  for (const Case& c : {Case{BEPlugin_ColumnHead::kHead, 2}, Case{BEPlugin_ColumnHead::kHaunch, 2},
                        Case{BEPlugin_ColumnHead::kBoth, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.head));
    const AcDbObjectId id = addColumn(SPT::G_RECTANGLE, c.head);
    const double f = factor(id);
    ASSERT_GT(f, 0.0);
    const auto all = lines(drawn(id));
    ASSERT_EQ(all.size(), 4 * c.outlines);
    // The point's local x is the world x, its local y the world -y; the
    // half sizes in drawing units.
    // (Head and haunch are kept as floats.)
    auto at = [&](double ax, double by) { return AcGePoint3d(1 + ax * f, 2 - by * f, 0); };
    // A wider tolerance than isEqualTo, needed since sizes kept as floats are slightly off after
    // conversion to double.
    auto near = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.distanceTo(b) < 1e-3; };
    const std::vector<AcGePoint3d> section = corners(all, 0);
    // Half of width 0.4 and of height 0.2; the corners run around the rectangle from here.
    EXPECT_TRUE(section[0].isEqualTo(at(-0.2, -0.1)));
    EXPECT_TRUE(section[1].isEqualTo(at(0.2, -0.1)));
    EXPECT_TRUE(section[2].isEqualTo(at(0.2, 0.1)));
    EXPECT_TRUE(section[3].isEqualTo(at(-0.2, 0.1)));
    const bool haunch = c.head == BEPlugin_ColumnHead::kHaunch;
    EXPECT_TRUE(near(corners(all, 4)[0], haunch ? at(-0.8, -0.5) : at(-0.6, -0.4)));
    if (c.outlines == 3) {
      EXPECT_TRUE(near(corners(all, 8)[2], at(0.8, 0.5)));
    }
  }
}

TEST_F(ColumnDrawTest, ARoundPointDrawsCirclesInDrawingUnits) {
  const AcDbObjectId id = addColumn(SPT::G_ROUND, BEPlugin_ColumnHead::kBoth);
  const double f = factor(id);
  const std::vector<double> radii = openCircles(drawn(id));
  ASSERT_EQ(radii.size(), 3u);
  EXPECT_DOUBLE_EQ(radii[0], 0.2 * f) << "the section's radius";
  // The cast through float repeats the rounding of the stored size; 1.2 as a double differs by
  // more than EXPECT_DOUBLE_EQ accepts. Only the x size counts for a round point, so the 0.8 in y
  // has no effect.
  EXPECT_DOUBLE_EQ(radii[1], static_cast<double>(1.2f) * 0.5 * f) << "head x / 2";
  EXPECT_DOUBLE_EQ(radii[2], static_cast<double>(1.6f) * 0.5 * f) << "haunch x / 2";
  EXPECT_TRUE(lines(drawn(id)).empty());
}

TEST_F(ColumnDrawTest, NothingIsDrawnWithoutTheSwitchOrASectionType) {
  settings().setSwitch(122, 0);
  EXPECT_TRUE(openCircles(drawn(addColumn(SPT::G_ROUND, BEPlugin_ColumnHead::kBoth))).empty());
  // Turned on again so that the missing section type is the only possible reason for the empty
  // drawing that follows.
  settings().setSwitch(122, 1);
  const auto none = drawn(addColumn(SPT::G_NONE, BEPlugin_ColumnHead::kBoth));
  // The head is set to draw both parts, yet without a section type it draws nothing either.
  EXPECT_TRUE(openCircles(none).empty());
  EXPECT_TRUE(lines(none).empty());
  // A disabled head is not drawn; the point data draws enabled or not.
  const AcDbObjectId id = addColumn(SPT::G_ROUND, BEPlugin_ColumnHead::kBoth);
  {
    // Opened in a block of its own, so the write access ends before the point is drawn.
    auto point = open<VLT_BEPoint>(id, AcDb::kForWrite);
    point->findPlugin<BEPlugin_ColumnHead>()->setEnabled(false);
    point->findPlugin<BEPlugin_PointData>()->setEnabled(false);
  }
  // Only the section's circle remains, although its plug-in is disabled as well.
  EXPECT_EQ(openCircles(drawn(id)), std::vector<double>{0.2 * factor(id)});
}

TEST_F(ColumnDrawTest, OutlinesTakeThePointColourWithSwitch116) {
  settings().setSwitch(116, 1);
  // Full green with no red or blue must arrive as 0x00FF00 in each line.
  settings().setColour(101, vlt::ColourRGBA{0.0, 1.0, 0.0, 1.0});
  const auto all = lines(drawn(addColumn(SPT::G_RECTANGLE, BEPlugin_ColumnHead::kHead)));
  // Without this check an empty drawing would skip the loop and pass.
  ASSERT_FALSE(all.empty());
  for (const auto& l : all) {
    EXPECT_TRUE(l.traits.hasTrueColor);
    EXPECT_EQ(l.traits.rgb, 0x00FF00u);
  }
}

}  // namespace
}  // namespace vlt::be::test
