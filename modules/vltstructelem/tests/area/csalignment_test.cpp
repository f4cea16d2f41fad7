// The coordinate-system alignment of structural areas: the action type by
// name, an area without a reference only marked modified, a reference
// without extents or straight over the centre leaving the axes, the x axis
// towards the reference's centre and a quarter turn more.
#include "areas.h"
#include "fixture.h"

#include "db/dbents.h"
#include "vltassoc/action.h"
#include "vltstructelem/csalignment.h"

#include <numbers>

namespace vlt::be::test {
namespace {

class AlignmentTest : public StructElemTest {
 protected:
  AcDbObjectId areaTowards(const AcDbObjectId& reference, double angle = 0.0) {
    VLT_BEArea* area = squareArea();
    if (!reference.isNull()) area->setProperties().set(VLT_BEArea::PropId_ReferenceElement, reference);
    area->setProperties().set(VLT_BEArea::PropId_XAxisAngle, angle);
    return add(area);
  }
  AcGeVector3d alignedX(const AcDbObjectId& area) {
    auto open = this->open<VLT_BEArea>(area, AcDb::kForWrite);
    updateBEAreaCoordinateSystem(*open.object());
    return open->localX();
  }
};

TEST_F(AlignmentTest, TheActionTypeIsKnownByItsName) {
  const std::unique_ptr<vlt::assoc::Action> action(CoordinateSystemAlignmentAssocAction::create());
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->isA(), "CoordinateSystemAlignmentAssocAction");
  EXPECT_EQ(CoordinateSystemAlignmentAssocAction::desc(), "CoordinateSystemAlignmentAssocAction");
  EXPECT_TRUE(vlt::assoc::Action::factory().contains("CoordinateSystemAlignmentAssocAction"));
}

TEST_F(AlignmentTest, TheXAxisPointsTowardsTheReferenceAndTurnsByTheAngle) {
  const AcDbObjectId circle = add(new AcDbCircle(AcGePoint3d(5, 40, 7), AcGeVector3d::kZAxis, 2.0));
  struct Case {
    double angle;
    AcGeVector3d x;
  };
  for (const Case c : {Case{0.0, {0, 1, 0}}, Case{std::numbers::pi / 2, {-1, 0, 0}}}) {
    SCOPED_TRACE(c.angle);
    const AcGeVector3d x = alignedX(areaTowards(circle, c.angle));
    EXPECT_TRUE(x.isEqualTo(c.x)) << x.x << " " << x.y << " " << x.z;
  }
}

TEST_F(AlignmentTest, WithoutADirectionTheAxesStay) {
  // No reference: only the graphics marked.
  asserts.clear();
  EXPECT_TRUE(alignedX(areaTowards(AcDbObjectId::kNull)).isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_TRUE(asserts.empty());

  // A point has no extents.
  EXPECT_TRUE(alignedX(areaTowards(add(new AcDbPoint(AcGePoint3d(5, 40, 0))))).isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_EQ(asserts.count("!extentDiag.isZeroLength()"), 1u);
  EXPECT_EQ(asserts.count("0"), 1u);

  // Straight above the centre: no direction in the area's plane.
  asserts.clear();
  const AcDbObjectId above = add(new AcDbCircle(AcGePoint3d(5, 5, 30), AcGeVector3d::kZAxis, 1.0));
  EXPECT_TRUE(alignedX(areaTowards(above)).isEqualTo(AcGeVector3d::kXAxis));
  EXPECT_EQ(asserts.count("0"), 1u);
}

}  // namespace
}  // namespace vlt::be::test
