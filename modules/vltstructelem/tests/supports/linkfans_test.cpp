// The stations of a link's fans and ladders: one per step of the line's
// length, at least two steps, and bounded for a line with a huge coordinate
// (a drawing's end point z of -2147483648 drew millions of springs).
#include "symbols/linkfans.h"

#include "db/dbents.h"
#include "vltbase/drawncount.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlt::be::test {
namespace {

TEST(LinkFans, StationsFollowTheLengthAndAreBounded) {
  constexpr int kMost = vlt::draw::kMostDrawnPieces;
  const struct {
    const char* what;
    double z;  // the end point's, from (0, 0, 0)
    int fanSteps;
  } cases[] = {{"short", 100.0, 2}, {"a few steps", 2600.0, 5}, {"huge coordinate", -2147483648.0, kMost},
               {"largest", -1.0e300, kMost}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, c.z));
    int stations = 0;
    fans::forEachFanStation(line, 500.0, [&](const AcGePoint3d&) { ++stations; });
    EXPECT_EQ(stations, c.fanSteps + 1);
    const AcDbLine beside(AcGePoint3d(1, 0, 0), AcGePoint3d(1, 0, c.z));
    int rungs = 0;
    fans::forEachLadderRung(line, beside, 500.0, [&](const AcGePoint3d&, const AcGePoint3d&) { ++rungs; });
    EXPECT_EQ(rungs, c.fanSteps + 1);
  }
}

TEST(DrawnCount, ACountIsNeverOutOfRange) {
  const double inf = HUGE_VAL;
  const struct {
    double length, step;
    int count;
  } cases[] = {{10.0, 3.0, 3},  {1.0, 3.0, 2},     {inf, 1.0, vlt::draw::kMostDrawnPieces}, {1.0, 0.0, vlt::draw::kMostDrawnPieces},
               {0.0, 0.0, 2},   {std::nan(""), 1.0, 2}, {-inf, 1.0, 2},                          {1e300, 1e-300, vlt::draw::kMostDrawnPieces}};
  for (const auto& c : cases) EXPECT_EQ(vlt::draw::drawnCount(c.length, c.step, 2), c.count) << c.length << " / " << c.step;
}

}  // namespace
}  // namespace vlt::be::test
