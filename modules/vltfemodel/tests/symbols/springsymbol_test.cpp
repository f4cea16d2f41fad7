// The spring and constraint symbols as tables of types, lengths and masks,
// through a back end that records its calls: point counts, coils on the
// heap, chains, releases, bedding stations, extents, older records and the
// counts bounded for tiny lengths.
#include "vltfemodel/springsymbol.h"

#include "symbols/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vlt::fe::test {
namespace {

// Builds a record whose lengths give round results: unit axes X, Y, Z at both ends, length 2,
// diameter 1, and by default B four units along X. Point A is left at the record's default, which
// the expected points take as the origin. Masks, values and counts stay unset, so types 7, 8 and 9
// need theirs from the caller.
tagFeder spring(tagFeder::tagType type, VLT_Point3d b = {4, 0, 0}, float length = 2.0f) {
  tagFeder r;
  r.type = type;
  r.pointB = b;
  r.direction = {1, 0, 0};
  r.length = length;
  r.diameter = 1.0f;
  r.localAxes[0] = {1, 0, 0};
  r.localAxes[1] = {0, 1, 0};
  r.localAxes[2] = {0, 0, 1};
  r.springAxes[0] = r.springAxesB[0] = {1, 0, 0};
  r.springAxes[1] = r.springAxesB[1] = {0, 1, 0};
  r.springAxes[2] = r.springAxesB[2] = {0, 0, 1};
  return r;
}

// The point count identifies the shape in these tests: 20 is a spiral, 9 a closed circle or chain
// link, 2 a plain line, and a coil has 8 points per turn plus 3. The order is that of drawing, so
// comparing the vectors also checks the sequence of shapes.
std::vector<std::size_t> polylineSizes(const Recorder& rec) {
  std::vector<std::size_t> out;
  for (const Call& c : rec.named("Polyline")) out.push_back(c.points.size());
  return out;
}

// Compares each component with an absolute tolerance, since the points come from float arithmetic.
void expectPoint(VLT_Point3d got, VLT_Point3d want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

TEST(SpringSymbol, EveryTypeDrawsItsShapes) {
  struct Case {
    int type;
    std::vector<std::size_t> polylines;
    std::size_t shells;
  };
  // Columns are the type, the point count of each polyline in drawing order, and the number of
  // shells. A coil of three turns gives 8 * 3 + 3 = 27.
  const Case cases[] = {
      {0, {27}, 0},            // three turns
      {1, {27}, 0},            // |B - A| 2 over turns of 2/3: three turns
      {2, {20}, 0},            // spiral
      {3, {20}, 0},            // spiral between the points
      {4, {9, 9, 9}, 0},       // sphere: three closed circles
      {5, {9, 9}, 0},          // chain of two links
      {6, {2}, 0},             // plain link
      {7, {27, 20}, 0},        // coil on axis 1, spiral on axis 2, nothing on axis 3
      {8, {}, 1},              // a release at the first end only
      {9, {27, 27}, 0},        // two stations of one coil each
  };
  for (const Case& c : cases) {
    tagFeder r = spring(static_cast<tagFeder::tagType>(c.type));
    // The default distance of 4 would give 4 / (2/3) = 6 turns; a distance of 2 gives the three
    // turns of the table.
    if (c.type == 1) r.pointB = {2, 0, 0};
    if (c.type == 7) {
      r.springValues[1][0] = 5.0f;
      r.springValues[2][1] = 1.0f;
    }
    // endMaskB stays 0, so just one of the two ends yields a shell.
    if (c.type == 8) r.endMaskA = 1;
    // Only the first bedding component is set, which is why each station draws a coil and neither
    // star nor spiral.
    if (c.type == 9) {
      r.beddingCount = 2;
      r.beddingValues[0] = 1.0f;
    }
    Recorder rec;
    EXPECT_EQ(drawSpringSymbol(&r, &rec), 0) << "type " << c.type;
    EXPECT_EQ(polylineSizes(rec), c.polylines) << "type " << c.type;
    EXPECT_EQ(rec.named("Shell").size(), c.shells) << "type " << c.type;
    // Stops the test here when nothing was recorded, because the next line reads the first call.
    ASSERT_FALSE(rec.calls.empty());
    EXPECT_EQ(rec.calls.front().name, "lineType");
    EXPECT_EQ(rec.named("lineColor").front().a, 2) << "the record's colour";
  }
  // Types just outside 0 to 9 are refused with -1, and no polyline may have been drawn by then.
  for (int type : {10, -1}) {
    tagFeder r = spring(static_cast<tagFeder::tagType>(type));
    Recorder rec;
    EXPECT_EQ(drawSpringSymbol(&r, &rec), -1);
    EXPECT_TRUE(rec.named("Polyline").empty());
  }
}

// Three turns of eight steps over length 2 advance 1/12 per step. The first point is A, the second
// already sits half a diameter off the axis, and point 25 lies at 25/12, one step past the end,
// before the last point returns to the axis at 2. That start, extra step and end are the 3 in 8 *
// turns + 3.
TEST(SpringSymbol, OnePointCoilPoints) {
  tagFeder r = spring(tagFeder::kCoil);
  Recorder rec;
  drawSpringSymbol(&r, &rec);
  const std::vector<VLT_Point3d> p = rec.named("Polyline").at(0).points;
  ASSERT_EQ(p.size(), 27u);
  expectPoint(p[0], {0, 0, 0});
  expectPoint(p[1], {1.0f / 12.0f, -0.5f, 0});
  EXPECT_NEAR(p[25].x, 25.0f / 12.0f, 1e-5f);
  expectPoint(p[26], {2, 0, 0});
}

TEST(SpringSymbol, TwoPointCoilTurnsFollowTheDistance) {
  struct Case {
    float distance;
    float length;
    std::size_t points;
  };
  // Turns: 1, 3, 7, 9; 6 for length 0; 100 turns live on the heap.
  const Case cases[] = {{0.5f, 2, 11}, {2.0f, 2, 27}, {5.0f, 2, 59}, {6.0f, 2, 75}, {6.0f, 0, 51}, {100.0f, 3, 803}};
  // A turn is a third of the length, and the quotient is cut, not rounded, with at least one turn:
  // 0.5 / (2/3) = 0.75 gives 1, and 5 / (2/3) = 7.5 gives 7, so 59 points. Whatever the count, the
  // last point must land on B.
  for (const Case& c : cases) {
    tagFeder r = spring(tagFeder::kCoilBetween, {c.distance, 0, 0}, c.length);
    Recorder rec;
    drawSpringSymbol(&r, &rec);
    ASSERT_EQ(rec.named("Polyline").size(), 1u);
    const std::vector<VLT_Point3d> p = rec.named("Polyline")[0].points;
    EXPECT_EQ(p.size(), c.points) << c.distance << " / " << c.length;
    expectPoint(p.back(), {c.distance, 0, 0});
  }
}

// The coil of length 2 sits in the middle of the 10 units between A and B, from 4 to 6. The two
// straight leads are drawn before it, so the coil is the third polyline, and it ends where the
// second lead begins.
TEST(SpringSymbol, ShortCoilBetweenLeads) {
  tagFeder r = spring(tagFeder::kCoilBetween, {10, 0, 0}, 1.0f);
  r.options = kSpringShortCoil;
  r.coilDirection = {1, 0, 0};
  r.coilLength = 2.0f;
  Recorder rec;
  drawSpringSymbol(&r, &rec);
  const std::vector<Call> lines = rec.named("Polyline");
  ASSERT_EQ(lines.size(), 3u);
  expectPoint(lines[0].points[1], {4, 0, 0});
  expectPoint(lines[1].points[0], {6, 0, 0});
  EXPECT_EQ(lines[2].points.size(), 8u * 4u + 3u) << "2 * trunc(2 / 1) turns";
  expectPoint(lines[2].points.back(), {6, 0, 0});
}

// At 40 links each one is still drawn; at 50 there are 15 from each end and one straight line for
// the gap, 31 polylines. With links of length 1 the centres lie at 0.5, 1.5 and so on, so the line
// runs from the centre of the 16th link, 15.5, to that of the 35th, 34.5.
TEST(SpringSymbol, ChainsAboveFortyLinksLeaveOutTheMiddle) {
  for (int steps : {1, 40, 50}) {
    tagFeder r = spring(tagFeder::kChain, {static_cast<float>(steps), 0, 0}, 1.0f);
    Recorder rec;
    drawSpringSymbol(&r, &rec);
    const std::vector<std::size_t> sizes = polylineSizes(rec);
    if (steps <= 40) {
      EXPECT_EQ(sizes, std::vector<std::size_t>(static_cast<std::size_t>(steps), 9u));
      continue;
    }
    ASSERT_EQ(sizes.size(), 31u);
    EXPECT_EQ(sizes.back(), 2u);
    const std::vector<Call> lines = rec.named("Polyline");
    expectPoint(lines.back().points[0], {15.5f, 0, 0});
    expectPoint(lines.back().points[1], {34.5f, 0, 0});
    // The first link of each run: normal E (from A) and normal F (from B).
    expectPoint(lines[0].points[0], {0.5f + 0.6f, 0, 0});
    // Index 15 is the first link of the run from B, since the 15 links from A come first. Its
    // centre is 49.5, and a link starts 0.6 from its centre along the chain.
    expectPoint(lines[15].points[0], {49.5f + 0.6f, 0, 0});
  }
}

// Drawing also writes to the record: endPointA and endPointB receive the points where the element
// continues behind the release symbol. Masks 16 and 32 move the end by L = 2 along the X axis of
// the spring, the others by 2 along the element towards B. An end without a mask keeps its own
// point.
TEST(SpringSymbol, ReleaseOutputsAndSolids) {
  struct Case {
    int mask;
    VLT_Point3d end;
    std::size_t vertices;
    int faceList;
  };
  // Element along -Y from A (B at (0,-4,0)); L = 2, axes X, Y, Z.
  const Case cases[] = {
      {16, {2, 0, 0}, 8, 9}, {32, {2, 0, 0}, 8, 9}, {1, {0, -2, 0}, 6, 32},
      {48, {0, -2, 0}, 24, 122}, {56, {0, -2, 0}, 24, 122}, {200, {0, -2, 0}, 24, 122},
  };
  for (const Case& c : cases) {
    tagFeder r = spring(tagFeder::kEndReleases, {0, -4, 0});
    r.endMaskA = c.mask;
    Recorder rec;
    drawSpringSymbol(&r, &rec);
    expectPoint(r.endPointA, c.end);
    expectPoint(r.endPointB, {0, -4, 0});
    ASSERT_EQ(rec.named("Shell").size(), 1u) << c.mask;
    EXPECT_EQ(rec.named("Shell")[0].points.size(), c.vertices);
    EXPECT_EQ(rec.named("Shell")[0].a, c.faceList);
  }
  // The second end takes springAxesB with option bit 3.
  tagFeder r = spring(tagFeder::kEndReleases, {0, -4, 0});
  // Only the B set of axes is turned to Z, so the result shows which set was used: (0,-4,2) comes
  // from springAxesB, while the X axis of springAxes would give (2,-4,0).
  r.endMaskB = 16;
  r.options = kSpringSecondEndAxes;
  r.springAxesB[0] = {0, 0, 1};
  Recorder rec;
  drawSpringSymbol(&r, &rec);
  expectPoint(r.endPointB, {0, -4, 2});
  EXPECT_EQ(rec.named("Shell").size(), 1u);
}

TEST(SpringSymbol, BeddingStations) {
  struct Case {
    int count;
    float spacing;
    std::vector<float> stationsX;
  };
  // A count divides the distance and puts stations at the middle of each part: 8 / 4 = 2 gives 1,
  // 3, 5, 7. Without a count the spacing decides and the row is centred: spacing 3 starts at (8 -
  // 2 * 3) / 2 = 1, and spacing 20 leaves one station at (8 - 20) / 2 = -6, before A. A negative
  // count draws nothing even with a spacing.
  const Case cases[] = {
      {4, 0, {1, 3, 5, 7}},
      {0, 3, {1, 4}},         // trunc(8 / 3) = 2 stations from (A + B - 2 step) / 2
      {0, 20, {-6}},         // at least one station
      {-1, 1, {}},
      {0, 0, {}},            // no spacing and no count: no stations
  };
  for (const Case& c : cases) {
    tagFeder r = spring(tagFeder::kBedding, {8, 0, 0});
    r.beddingCount = c.count;
    r.beddingSpacing = c.spacing;
    // The three components select coil, star and spiral in that order, so setting all three gives
    // 1 + 5 + 1 = 7 polylines per station. Index i * 7 is therefore a station's coil and i * 7 + 6
    // its spiral.
    r.beddingValues[0] = 1.0f;
    r.beddingValues[1] = 1.0f;
    r.beddingValues[2] = 1.0f;
    Recorder rec;
    drawSpringSymbol(&r, &rec);
    const std::vector<Call> lines = rec.named("Polyline");
    // Per station: a coil, the five rays of the star, a spiral.
    ASSERT_EQ(lines.size(), c.stationsX.size() * 7) << c.count << " " << c.spacing;
    for (std::size_t i = 0; i < c.stationsX.size(); ++i) {
      EXPECT_NEAR(lines[i * 7].points[0].x, c.stationsX[i], 1e-5f);
      EXPECT_EQ(lines[i * 7].points.size(), 27u);
      EXPECT_EQ(lines[i * 7 + 6].points.size(), 20u);
    }
  }
  // Option bit 7: the second component is a coil along the bedding direction.
  tagFeder r = spring(tagFeder::kBedding, {8, 0, 0});
  r.beddingCount = 1;
  r.beddingValues[1] = 1.0f;
  // The direction has length 5, yet the coil ends 2 above its station at x = 4: the direction is
  // normalised and the record's length sets the size.
  r.beddingDirection = {0, 0, 5};
  r.options = kSpringBeddingCoil;
  Recorder rec;
  drawSpringSymbol(&r, &rec);
  ASSERT_EQ(polylineSizes(rec), std::vector<std::size_t>{27});
  expectPoint(rec.named("Polyline")[0].points.back(), {4, 0, 2});
}

// In extents mode the result is the box written to extMin and extMax. Colour calls still reach the
// back end, while polylines and shells must not. The masks and values set here give the types that
// depend on them something to measure.
TEST(SpringSymbol, ExtentsModeDrawsNothing) {
  for (int type = 0; type <= 9; ++type) {
    tagFeder r = spring(static_cast<tagFeder::tagType>(type), {4, 3, 0});
    r.flags = kSpringExtentsMode;
    r.endMaskA = 48;
    r.beddingCount = 2;
    r.beddingValues[0] = 1.0f;
    r.springValues[0][0] = 1.0f;
    Recorder rec;
    EXPECT_EQ(drawSpringSymbol(&r, &rec), 0);
    EXPECT_TRUE(rec.named("Polyline").empty() && rec.named("Shell").empty()) << "type " << type;
    EXPECT_TRUE(rec.named("lineType").empty() || type == 6) << "only the link's dashed style";
    EXPECT_FALSE(rec.named("lineColor").empty()) << "colour calls stay";
    EXPECT_LE(r.extMin.x, 0.0f);
    // These types reach from A to B, so their box must include B at (4,3,0); the others are held
    // only to the bound at A.
    const bool twoPoints = type == 1 || type == 3 || type == 5 || type == 6 || type == 9;
    if (twoPoints) {
      EXPECT_GE(r.extMax.x, 4.0f) << "type " << type;
      EXPECT_GE(r.extMax.y, 3.0f) << "type " << type;
    }
  }
  tagFeder r = spring(tagFeder::kLink, {4, 3, 0});
  r.flags = kSpringExtentsMode;
  Recorder box;
  drawSpringSymbol(&r, &box);
  expectPoint(r.extMin, {0, 0, 0});
  expectPoint(r.extMax, {4, 3, 0});
  // Caller's traits: no colour or style calls at all.
  r.options = kSpringCallerTraits;
  Recorder quiet;
  drawSpringSymbol(&r, &quiet);
  EXPECT_TRUE(quiet.calls.empty());
}

TEST(SpringSymbol, OlderRecordsAreUpgraded) {
  // Version 5: the end masks come from the one word, the outputs come back.
  tagFeder r = spring(tagFeder::kEndReleases, {0, -4, 0});
  r.version = 5;
  // 0x0183 is 3 + (3 << 7): one word carries the masks of both ends, seven bits apart. The 99 in
  // the separate masks must be ignored for this version. Each end then moves 2 towards the other,
  // and both meet at (0,-2,0).
  r.endMask = 0x0183;
  r.endMaskA = r.endMaskB = 99;
  r.colour = 7;
  Recorder rec;
  EXPECT_EQ(drawSpringSymbol(&r, &rec), 0);
  EXPECT_EQ(rec.named("Shell").size(), 2u) << "mask 3 at both ends";
  expectPoint(r.endPointA, {0, -2, 0});
  expectPoint(r.endPointB, {0, -2, 0});
  EXPECT_EQ(rec.named("lineColor").front().a, 2) << "a version 5 record has no colour";
  // Version 1 in extents mode: the box comes back, no end points.
  tagFeder old = spring(tagFeder::kLink, {1, 2, 3});
  old.version = 1;
  old.flags = kSpringExtentsMode;
  // A marker value: the outputs a version 1 record does not have must be left untouched, while its
  // box is still written back.
  old.endPointA = {9, 9, 9};
  Recorder none;
  drawSpringSymbol(&old, &none);
  expectPoint(old.extMax, {1, 2, 3});
  expectPoint(old.endPointA, {9, 9, 9});
}

// Counts derived from a length are capped at 1000, so a tiny length cannot ask for unbounded
// points. 5 / (1e-30 / 3) is huge but finite and becomes 1000 turns, 8 * 1000 + 3 = 8003 points.
// With the smallest denormal the quotient overflows to infinity, and then nothing is drawn
// although the call still returns 0.
TEST(SpringSymbol, CountsFromTinyLengthsAreBounded) {
  const float tiny = 1e-30f;
  const float denormal = std::numeric_limits<float>::denorm_min();
  struct Case {
    const char* what;
    tagFeder record;
    std::size_t polylines;
    std::size_t firstPoints;
  };
  auto make = [](tagFeder::tagType type, float length) { return spring(type, {5, 0, 0}, length); };
  std::vector<Case> cases;
  cases.push_back({"coil of 1000 turns", make(tagFeder::kCoilBetween, tiny), 1, 8003});
  cases.push_back({"coil quotient not finite", make(tagFeder::kCoilBetween, denormal), 0, 0});
  cases.push_back({"chain of 1000 links", make(tagFeder::kChain, tiny), 31, 9});
  // Its first polyline is a lead of 2 points, so the table cannot show the size of the coil; the
  // record is drawn again after the loop to check the third polyline.
  tagFeder shortCoil = make(tagFeder::kCoilBetween, tiny);
  shortCoil.options = kSpringShortCoil;
  shortCoil.coilDirection = {1, 0, 0};
  shortCoil.coilLength = 1.0f;
  cases.push_back({"short coil of 1000 turns", shortCoil, 3, 2});
  tagFeder bedding = make(tagFeder::kBedding, 1.0f);
  bedding.beddingSpacing = tiny;
  bedding.beddingValues[2] = 1.0f;
  cases.push_back({"1000 bedding stations", bedding, 1000, 20});
  // The case before holds its own copy of the record, so this change affects just the next one. An
  // explicit count is capped like a derived one.
  bedding.beddingCount = 1 << 30;
  cases.push_back({"bedding count bounded", bedding, 1000, 20});
  for (Case& c : cases) {
    Recorder rec;
    EXPECT_EQ(drawSpringSymbol(&c.record, &rec), 0) << c.what;
    const std::vector<std::size_t> sizes = polylineSizes(rec);
    EXPECT_EQ(sizes.size(), c.polylines) << c.what;
    if (!sizes.empty()) {
      EXPECT_EQ(sizes.front(), c.firstPoints) << c.what;
    }
  }
  Recorder rec;
  drawSpringSymbol(&shortCoil, &rec);
  EXPECT_EQ(rec.named("Polyline").at(2).points.size(), 8003u);
}

// The constraint record takes the spring types and starts with the same defaults as a reset spring
// record, and its own entry point draws the same three circles as type 4.
TEST(SpringSymbol, ConstraintNamesAreTheSpringRecord) {
  VLT_SupportSymbolData r;
  EXPECT_EQ(r.version, 8);
  EXPECT_EQ(r.userRef, -1);
  EXPECT_EQ(r.colour, 2);
  r.type = tagFeder::kSphere;
  r.length = 2.0f;
  Recorder rec;
  EXPECT_EQ(vlt_drawSupportSymbol(&r, &rec), 0);
  EXPECT_EQ(polylineSizes(rec), (std::vector<std::size_t>{9, 9, 9}));
}

// Fields are first set away from their defaults so that leftovers would show. The axes return to
// zero, not to unit vectors, so a reset record needs its axes filled before drawing symbols that
// use them.
TEST(SpringSymbol, AResetRecordHoldsOnlyItsDefaults) {
  tagFeder r = spring(tagFeder::kEndReleases);
  r.version = 3;
  r.options = 0xA0000;
  r.userRef = 7;
  r.colour = 5;
  r.endMaskA = 16;
  r.coilLength = 2.0f;
  resetFederRecord(&r);
  EXPECT_EQ(r.version, 8);
  EXPECT_EQ(r.userRef, -1);
  EXPECT_EQ(r.colour, 2);
  EXPECT_EQ(r.type, tagFeder::kCoil);
  EXPECT_EQ(r.options, 0u);
  EXPECT_EQ(r.endMaskA, 0);
  EXPECT_EQ(r.length, 0.0f);
  EXPECT_EQ(r.coilLength, 0.0f);
  EXPECT_EQ(r.pointB.x, 0.0f);
  EXPECT_EQ(r.springAxes[1].y, 0.0f);
  // Null is accepted; returning from the call is the whole check.
  resetFederRecord(nullptr);
}

}  // namespace
}  // namespace vlt::fe::test
