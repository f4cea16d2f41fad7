// What reading an axis allocates (the program counts its allocations): a
// general axis, which has no clone property, makes no property tree to
// take it away from.
#include "fixture.h"

#include "db/testing/allocationcount.h"


namespace vlt::test {
namespace {

using Axis = VLT_TRASAL_Axis;
using AxisAllocations = AxisTest;

using vlt::testing::allocationsOf;

TEST_F(AxisAllocations, AGeneralAxisMakesNoPropertyTreeForItsCloneProperty) {
  Axis axis;
  (void)axis.properties();  // the empty tree of every element without one, made once
  EXPECT_EQ(allocationsOf([&] { axis.setGeometryType(Axis::GT_GENERAL); }), 0);
  EXPECT_FALSE(axis.properties().get_child_optional("can_be_cloned").has_value());
  // A plane axis has the property; made general again, it loses it.
  axis.setGeometryType(Axis::GT_PLANE);
  EXPECT_TRUE(axis.properties().get_child_optional("can_be_cloned").has_value());
  axis.setGeometryType(Axis::GT_GENERAL);
  EXPECT_FALSE(axis.properties().get_child_optional("can_be_cloned").has_value());
}

}  // namespace
}  // namespace vlt::test
