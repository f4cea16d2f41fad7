// What a curve's lists of segments and positions take (the program counts
// its allocations): nothing while empty, blocks of four elements, and elements that stay in place as others come at either end.
#include "db/testing/allocationcount.h"
#include "vltloads/segments.h"
#include "vltloads/tendongeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::seg {
namespace {

using vlt::testing::allocationCount;

TEST(FewDeque, AnEmptyListTakesNoMemoryAndABlockHoldsFourElements) {
  long before = allocationCount.load();
  SegmentedCurve::Segments segments;
  vlt::VLT_TendonGeometry::Positions positions;
  EXPECT_EQ(allocationCount.load() - before, 0);

  std::vector<const SegmentedCurve::SegmentPtr*> places;
  places.reserve(4);
  before = allocationCount.load();
  for (int i = 0; i < 4; ++i) {
    segments.push_back(nullptr);
    places.push_back(&segments.back());
  }
  EXPECT_EQ(allocationCount.load() - before, 3) << "the block map and two blocks (a full block's end starts the next)";
  before = allocationCount.load();
  segments.push_back(nullptr);
  segments.push_front(nullptr);
  EXPECT_EQ(allocationCount.load() - before, 1) << "one block at the front";
  for (int i = 0; i < 4; ++i) EXPECT_EQ(&segments[i + 1], places[i]) << "elements stay in place";
}

}  // namespace
}  // namespace vlt::seg
