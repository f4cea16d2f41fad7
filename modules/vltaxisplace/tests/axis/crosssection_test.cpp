// The cross section at a station: stretches of the actions that derive
// beams from the axis, their ends from stations and placements, the
// tolerances at their bounds and the beams' start cross sections.
#include "fixture.h"

#include "vltassoc/networkaccess.h"
#include "vltassoc/dependency.h"
#include "vltassoc/stockactions.h"
#include "vltstructelem/plugins/beam.h"

#include <variant>

namespace vlt::test {
namespace {

using namespace vlt::assoc;
using namespace vlt::assoc::arx;
using vlt::be::VLT_BEPoint;
using End = std::variant<double, AcDbObjectId>;

// Builds the network that getCrossSectionAt searches: beams with a section, and actions that read
// the stretch's ends and write those beams.
class CrossSectionTest : public AxisTest {
 protected:
  // The section is held by a beam plugin on a point entity. 0 stands for a beam without a section,
  // which the lookup passes over.
  AcDbObjectId beam(unsigned section) {
    auto* point = new VLT_BEPoint(AcGePoint3d(0, 0, 0));
    auto plugin = std::make_shared<vlt::be::BEPlugin_Beam>();
    plugin->setStartCrossSection(section);
    point->addPlugin(plugin);
    return vlt::host::testing::addEntity(*db, point);
  }
  // An action deriving the beams from the stretch between the ends.
  void stretch(const AcDbObjectId& axis, const std::vector<End>& ends, const std::vector<boost::any>& beams,
               const char* tag = "axis_to_sln/update_geometry") {
    // The network works through this transaction manager, so the manager is declared first and
    // destroyed last.
    VLT_DOZTransactionManager tm(db);
    AccessNetwork access(tm, AcDb::kForWrite);
    ASSERT_TRUE(access.valid());
    ActionPtr action(Action_RelativeXform::create());
    action->m_tags = {tag};
    // This dependency on the axis has no "s", so it gives no station and does not count as an end.
    action->add_read_dependency(DependsOnModifedObject::create(action, access.get_or_create_node(axis)));
    for (const End& end : ends) {
      if (const double* s = std::get_if<double>(&end)) {
        // A station is a further dependency on the same axis node, told apart by its property "s".
        // A placement depends on its own node instead, and its station comes from the placement.
        DependencyPtr dep = DependsOnModifedObject::create(action, access.get_or_create_node(axis));
        dep->properties().put_child("s", PropertyTree(boost::any(*s)));
        action->add_read_dependency(dep);
      } else {
        action->add_read_dependency(
            DependsOnModifedObject::create(action, access.get_or_create_node(std::get<AcDbObjectId>(end))));
      }
    }
    for (const boost::any& b : beams) {
      // The pointer form of any_cast gives null when the value is no object id; such a value is
      // then written as it is, which lets a test put a string among the beams.
      const auto* id = boost::any_cast<AcDbObjectId>(&b);
      action->add_write_dependency(WriteDependency::create(action, id != nullptr ? access.get_or_create_node(*id) : b));
    }
    access.action(action);
  }
  std::optional<int> at(const AcDbObjectId& axis, double s) { return open<VLT_TRASAL_Axis>(axis)->getCrossSectionAt(s); }
};

TEST_F(CrossSectionTest, AStretchFromAStationToAPlacementAnswersItsBeamsSection) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  const AcDbObjectId p20 = addPlacement(axis, "P20", 20.0);
  EXPECT_FALSE(at(axis, 15.0)) << "no network yet";
  stretch(axis, {10.0, p20}, {boost::any(beam(3))});
  // The stretch runs from 10 to 20 with both ends included. 9.999 and 20.001 lie 0.001 outside and
  // still match, while 9.9 and 21.0 do not.
  for (const auto& [s, want] : {std::pair{15.0, std::optional<int>(3)}, std::pair{10.0, std::optional<int>(3)},
                                std::pair{20.0, std::optional<int>(3)}, std::pair{20.001, std::optional<int>(3)},
                                std::pair{9.999, std::optional<int>(3)}, std::pair{21.0, std::optional<int>()},
                                std::pair{9.9, std::optional<int>()}}) {
    SCOPED_TRACE(s);
    EXPECT_EQ(at(axis, s), want);
  }
}

TEST_F(CrossSectionTest, StretchesTakeTheirFirstAndLastStationsInEitherOrder) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  stretch(axis, {60.0, 50.0}, {boost::any(beam(4))});
  // The middle station sets no bound: 107 and 115 lie on either side of 110 and both find the
  // beam.
  stretch(axis, {105.0, 110.0, 120.0}, {boost::any(beam(5))});
  EXPECT_EQ(at(axis, 55.0), 4);
  EXPECT_EQ(at(axis, 107.0), 5) << "from the first to the last";
  EXPECT_EQ(at(axis, 115.0), 5);
  EXPECT_FALSE(at(axis, 100.0));
}

TEST_F(CrossSectionTest, TheBoundsHaveAnAbsoluteAndARelativeTolerance) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  stretch(axis, {-10.0, 0.0}, {boost::any(beam(6))});
  // At the bound 1000000 a relative tolerance applies too: 10 below it still matches and 13 below
  // does not, far beyond the 0.001 that holds at the bound 0.
  stretch(axis, {1000000.0, 2000000.0}, {boost::any(beam(7))});
  EXPECT_EQ(at(axis, 0.001), 6);
  EXPECT_FALSE(at(axis, 0.002)) << "no relative test at a bound 0";
  EXPECT_EQ(at(axis, 1000000.0 - 10.0), 7);
  EXPECT_FALSE(at(axis, 1000000.0 - 13.0));
}

TEST_F(CrossSectionTest, BeamsWithoutASectionAndActionsWithoutAStretchArePassedOver) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  // The first beam has the section 0, so the lookup goes on to the second in the same action and
  // answers 8.
  stretch(axis, {30.0, 40.0}, {boost::any(beam(0)), boost::any(beam(8))});
  stretch(axis, {70.0}, {boost::any(beam(9))});
  stretch(axis, {80.0, 90.0}, {boost::any(beam(2))}, "another/tag");
  EXPECT_EQ(at(axis, 35.0), 8) << "the next write dependency";
  // Clears earlier reports, so that the count below belongs to the lookup at 70 alone. The stretch
  // with a single station lacks its other end and is reported once.
  asserts.clear();
  EXPECT_FALSE(at(axis, 70.0));
  EXPECT_EQ(asserts.count("lower && upper"), 1u);
  // 85 lies between 80 and 90, but that action has another tag and is not considered.
  EXPECT_FALSE(at(axis, 85.0));
}

// A dependency that holds no object id is reported and passed over; the
// lookup goes on (it used to end with a bad cast out of a const query).
TEST_F(CrossSectionTest, ADependencyOnAnotherValueIsPassedOver) {
  const AcDbObjectId axis = addPrimaryAxis("A1");
  // The string comes before the beam, so 8 can be answered only if the lookup continues past it.
  stretch(axis, {30.0, 40.0}, {boost::any(std::string("not an id")), boost::any(beam(8))});
  EXPECT_EQ(at(axis, 35.0), 8);
  EXPECT_GE(asserts.count("dependency on an object id"), 1u);
}

}  // namespace
}  // namespace vlt::test
