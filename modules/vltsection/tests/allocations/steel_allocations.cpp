// What drawing an inserted steel section allocates (the program counts its
// allocations): a thick profile's contours are drawn without making a
// section polygon of each.
#include "fixture.h"
#include "insertedsteelsection/steelprofiles.h"

#include "db/testing/allocationcount.h"
#include "display/display.h"

namespace vlt::ck::test {
namespace {

using vlt::testing::allocationsOf;
using SteelAllocations = SectionTest;

TEST_F(SteelAllocations, AThickProfilesContourIsDrawnWithoutASectionPolygon) {
  const AcDbObjectId id = add(profiles::profile(profiles::kThick, profiles::unitSquare()));
  auto section = open<profiles::S>(id);
  vlt::display::Display warm(db);
  warm.draw(section.object());  // what a first drawing makes once
  vlt::display::Display display(db);
  const long drawing = allocationsOf([&] { display.draw(section.object()); });
  EXPECT_EQ(display.scene().primitives().size(), 4u);
  // The square's outline, its four edges and the display's own: 69 with a
  // section polygon made of the contour (a segment around each edge, the
  // vertices' names, the structural area's parts).
  EXPECT_LE(drawing, 50) << drawing;
}

}  // namespace
}  // namespace vlt::ck::test
