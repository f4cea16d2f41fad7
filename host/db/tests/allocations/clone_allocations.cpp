// What copying an object allocates (the program counts its allocations): the
// copy filer makes room for a small record and its references at once
// instead of growing them by doubling, and the snapshot takes the
// references written rather than a copy of them.
#include "db/dbpl.h"
#include "db/testing/allocationcount.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vlt::testing::allocationsOf;

TEST(CloneAllocations, APolylineIsCopiedWithoutGrowingItsRecord) {
  AcDbPolyline polyline;
  for (unsigned i = 0; i < 6; ++i) polyline.addVertexAt(i, AcGePoint2d(i, (i % 2) * 1.5), i == 2 ? 0.4 : 0.0);
  polyline.setClosed(true);
  polyline.setColorIndex(3);
  std::unique_ptr<AcDbPolyline> copy;
  const long made = allocationsOf([&] { copy.reset(AcDbPolyline::cast(polyline.clone())); });
  ASSERT_NE(copy, nullptr);
  // The new object and its parts, the record written and the copy kept of
  // it, the references. Growing the record and the references by doubling
  // and copying the references took 8 more (26).
  EXPECT_LE(made, 18);
  ASSERT_EQ(copy->numVerts(), polyline.numVerts());
  for (unsigned i = 0; i < copy->numVerts(); ++i) {
    AcGePoint2d a, b;
    ASSERT_EQ(copy->getPointAt(i, a), Acad::eOk);
    ASSERT_EQ(polyline.getPointAt(i, b), Acad::eOk);
    EXPECT_EQ(a, b);
    double ba = 0.0, bb = 0.0;
    copy->getBulgeAt(i, ba);
    polyline.getBulgeAt(i, bb);
    EXPECT_EQ(ba, bb);
  }
  EXPECT_TRUE(copy->isClosed());
  EXPECT_EQ(copy->colorIndex(), 3);
}

}  // namespace
