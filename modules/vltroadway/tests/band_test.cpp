// What the bands' display and explosion share: the datum of the station
// band, the columns pushed apart, and the bulge of a vertical curve's arc.
#include "gradwalk.h"

#include <gtest/gtest.h>

#include <vector>

namespace vlt::roadway::test {
namespace {

TEST(RoadwayBand, TheDatumIsTheLowestHeightRoundedDownToTens) {
  const struct {
    double minValue, maxValue, minY, maxY, datum;
  } cases[] = {
      {123.4, 133.4, 0.0, 10.0, -3.4},  // 120 lies 3.4 below 123.4
      {-3.2, 6.8, 0.0, 10.0, -6.8},     // -10 lies 6.8 below -3.2
      {100.0, 100.0, 5.0, 5.0, 5.0},    // all at one height: at the lowest vertex
  };
  for (const auto& c : cases) {
    ABSZISSE_VALUE x;
    x.dMinValue = c.minValue;
    x.dMaxValue = c.maxValue;
    x.dMinY = c.minY;
    x.dMaxY = c.maxY;
    EXPECT_NEAR(datumY(x), c.datum, 1e-9) << c.minValue;
  }
}

TEST(RoadwayBand, ColumnsCloserThanATextSizeArePushedRight) {
  VLT_COrdinateMap ordinates;
  for (const auto& [key, x] : {std::pair{1, 10.0}, {2, 10.4}, {3, 11.5}, {4, 20.0}})
    ordinates[key] = ORDINATE_VALUE{L"", AcGePoint3d(x, 0, 0), 0.0};
  std::vector<double> placed;
  placeOrdinates(ordinates, 1.0, [&](int, const ORDINATE_VALUE&, double x) { placed.push_back(x); });
  EXPECT_EQ(placed, (std::vector<double>{10.0, 11.0, 12.0, 20.0}));
}

TEST(RoadwayBand, ArcBulgesAreSignedByTheirTurn) {
  // A half circle over the chord: bulge 1; a crest (clockwise) negative.
  EXPECT_NEAR(arcBulge(AcGePoint3d(0, 0, 0), AcGePoint3d(1, -1, 0), AcGePoint3d(2, 0, 0)), 1.0, 1e-12);
  EXPECT_NEAR(arcBulge(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0)), -1.0, 1e-12);
  EXPECT_EQ(arcBulge(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)), 0.0);
}

}  // namespace
}  // namespace vlt::roadway::test
