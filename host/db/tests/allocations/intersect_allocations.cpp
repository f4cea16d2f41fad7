// What intersecting two simple curves allocates (the program counts its
// allocations): a circle's and a line's own pieces are kept as made, and the
// boxes of a few pieces need no buffer of their own.
#include "db/dbents.h"
#include "db/testing/allocationcount.h"

#include <gtest/gtest.h>

namespace {

using vlt::testing::allocationsOf;

TEST(IntersectAllocations, ACircleMeetsALineWithoutCopiesOfItsPieces) {
  const AcDbCircle circle(AcGePoint3d(2, 1, 0), AcGeVector3d::kZAxis, 1.5);
  const AcDbLine line(AcGePoint3d(2, 1, 0), AcGePoint3d(9, 4, 0));
  AcGePoint3dArray points;
  // One piece each and its list (four), the crossing found and the one kept
  // (two). Copying each piece into its list and the boxes' two buffers took
  // four more.
  const long made = allocationsOf([&] {
    ASSERT_EQ(circle.intersectWith(&line, AcDb::kOnBothOperands, points), Acad::eOk);
  });
  EXPECT_LE(made, 6);
  ASSERT_EQ(points.length(), 1);
  const AcGeVector3d along = (AcGePoint3d(9, 4, 0) - AcGePoint3d(2, 1, 0)).normal();
  EXPECT_NEAR(points[0].distanceTo(AcGePoint3d(2, 1, 0) + along * 1.5), 0.0, 1e-12);
}

}  // namespace
