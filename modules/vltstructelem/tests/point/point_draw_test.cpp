// The structural point drawn: its disc per switch and facing, the local
// system and its labels, the plug-ins' label; extents, snaps and
// highlighting.
#include "draw_fixture.h"

#include "db/dbextents.h"
#include "vltdocument/keyvaluestorage.h"
#include "vltstructelem/bepoint.h"
#include "vltstructelem/plugins/general.h"
#include "vltstructelem/plugins/pointdata.h"

namespace vlt::be::test {
namespace {

using PointDrawTest = DrawTest;

TEST_F(PointDrawTest, AGeneralPointDrawsItsDisc) {
  auto* point = new VLT_BEPoint(AcGePoint3d(1, 2, 0));
  point->addPlugin(std::make_shared<BEPlugin_General>());
  useSystem(*point);
  const AcDbObjectId id = add(point);
  settings().setSize(101, 0.8);
  const auto all = drawn(id);
  const auto discs = filledCircles(all);
  ASSERT_EQ(discs.size(), 1u);
  EXPECT_EQ(discs[0].center(), AcGePoint3d(1, 2, 0));
  EXPECT_DOUBLE_EQ(discs[0].radius(), 0.4);
}

}  // namespace
}  // namespace vlt::be::test
