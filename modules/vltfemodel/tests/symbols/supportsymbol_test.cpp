// The support symbols and fixation texts as tables of masks, kinds,
// options and extents, through a back end that records its calls; the
// record upgrade and the text that outgrew its fixed buffer.
#include "vltfemodel/supportsymbol.h"

#include "symbols/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace vlt::fe::test::supportsymbol_test {
namespace {

// Lower corner first, then upper; the tables fill it by position, so the order of the fields
// matters.
struct Box {
  float x0, y0, z0, x1, y1, z1;
};

// With size 1 the expected boxes read directly in units of the symbol size. The gravity axis is a
// signed axis number, so -3 puts the symbol below the node along Z. Kind 1 selects the spatial
// symbols, 2 the planar ones, 3 the reaction arrows and 4 the fixation text.
tagLager record(int mask, int gravity = -3, int kind = 1, std::uint32_t options = 0) {
  tagLager r;
  r.kind = kind;
  r.mask = mask;
  r.gravityAxis = gravity;
  r.size = 1.0f;
  r.options = options;
  return r;
}

// The box of what the record draws, through extents mode.
Box extentsOf(tagLager r) {
  // The record is a copy, so the flag does not reach the caller's record and the same row can be
  // drawn afterwards. Other flags already set are kept.
  r.flags |= kSupportExtentsMode;
  Recorder none;
  EXPECT_EQ(drawSupportSymbol(&r, &none), 0);
  EXPECT_TRUE(none.named("Polyline").empty() && none.named("Shell").empty() && none.named("Text").empty())
      << "extents mode draws nothing";
  return {r.extMin.x, r.extMin.y, r.extMin.z, r.extMax.x, r.extMax.y, r.extMax.z};
}

// Components 0 to 2 in a failure message are the lower corner, 3 to 5 the upper.
void expectBox(const Box& got, const Box& want) {
  const float g[6] = {got.x0, got.y0, got.z0, got.x1, got.y1, got.z1};
  const float w[6] = {want.x0, want.y0, want.z0, want.x1, want.y1, want.z1};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(g[i], w[i], 1e-5f) << "component " << i;
}

TEST(SupportSymbols, SpatialSymbolsByMaskGravityAndOptions) {
  // Bits 0 to 2 of the mask hold the translations and bits 3 to 5 the rotations, so 7 is a pyramid
  // and 63 a block. A second group lies seven bits higher: 0x380 is 7 << 7. The system options add
  // to the mask: 0x20 as a plane system gives the box of 56, and 0x4 as a plate system that of 7.
  const struct {
    const char* name;
    tagLager rec;
    Box extents;
    std::size_t shells;     // in shaded mode
    std::size_t thickRuns;  // setLineWidth(3) calls
  } rows[] = {
      {"pyramid below", record(7), {-0.5f, -0.5f, -1, 0.5f, 0.5f, 0}, 1, 0},
      {"block", record(63), {-0.5f, -0.5f, -1, 0.5f, 0.5f, 0}, 1, 0},
      {"pyramid along -X with slides", record(1), {-1.2f, -0.6f, -0.6f, 0, 0.6f, 0.6f}, 1, 1},
      {"star", record(64), {0, -0.5f, -0.5f, 0, 0.5f, 0.5f}, 0, 0},
      {"pyramid above", record(7, 3), {-0.5f, -0.5f, 0, 0.5f, 0.5f, 1}, 1, 0},
      {"positive option", record(7, -3, 1, kSupportPositive), {-0.5f, -0.5f, 0, 0.5f, 0.5f, 1}, 1, 0},
      {"negative option", record(7, 3, 1, kSupportNegative), {-0.5f, -0.5f, -1, 0.5f, 0.5f, 0}, 1, 0},
      {"bracket", record(8), {0, -0.25f, -0.375f, 0, 0.25f, 0.375f}, 0, 1},
      {"hinge cylinder", record(24), {-0.1f, -0.1f, -0.25f, 0.1f, 0.1f, 0.25f}, 1, 0},
      {"cylinder and bracket", record(56), {-0.25f, -0.25f, -0.375f, 0.25f, 0.25f, 0.375f}, 1, 1},
      {"second group ignores the gravity sign", record(0x380), {-0.5f, -0.5f, 0, 0.5f, 0.5f, 1}, 1, 0},
      {"plane system completes the rotations", record(0x20, -3, 1, kSupportPlaneSystem),
       {-0.25f, -0.25f, -0.375f, 0.25f, 0.25f, 0.375f}, 1, 1},
      {"plate system completes the translations", record(0x4, -3, 1, kSupportPlateSystem),
       {-0.5f, -0.5f, -1, 0.5f, 0.5f, 0}, 1, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    expectBox(extentsOf(row.rec), row.extents);
    // The box was measured without shading; this copy draws solids as shells so that they can be
    // counted apart from lines.
    tagLager shaded = row.rec;
    shaded.options |= kSupportShadedSolids;
    Recorder draw;
    EXPECT_EQ(drawSupportSymbol(&shaded, &draw), 0);
    EXPECT_EQ(draw.named("Shell").size(), row.shells);
    const auto widths = draw.named("lineWidth");
    // Only width 3 marks a thick run; calls with other widths are not counted.
    EXPECT_EQ(std::count_if(widths.begin(), widths.end(), [](const Call& c) { return c.a == 3; }),
              static_cast<long>(row.thickRuns));
    ASSERT_FALSE(draw.calls.empty());
    EXPECT_EQ(draw.calls.front().name, "lineType");
  }
}

// Mask 25 is 1 + 8 + 16: the first translation is held and the rotation about the third axis is
// free, so the solid becomes a wedge with its ridge, points 4 and 5, along Z. In mask 28 the held
// translation is the third one, along the free rotation's own axis, and the solid stays a pyramid
// with five vertices.
TEST(SupportSymbols, TheWedgeAndThePyramidFollowTheFreeRotation) {
  tagLager wedge = record(25, -3, 1, kSupportShadedSolids);
  Recorder draw;
  drawSupportSymbol(&wedge, &draw);
  const auto shells = draw.named("Shell");
  ASSERT_EQ(shells.size(), 2u);
  ASSERT_EQ(shells[0].points.size(), 6u) << "a wedge";
  EXPECT_FLOAT_EQ(shells[0].points[4].z, 0.25f) << "its ridge along the third axis";
  EXPECT_FLOAT_EQ(shells[0].points[5].z, -0.25f);
  EXPECT_FLOAT_EQ(shells[0].points[4].x, 0.0f);
  EXPECT_EQ(shells[1].points.size(), 16u) << "and the cylinder along it";
  EXPECT_FLOAT_EQ(shells[1].points[0].z, -0.25f);

  tagLager pyramid = record(28, -3, 1, kSupportShadedSolids);
  Recorder other;
  drawSupportSymbol(&pyramid, &other);
  ASSERT_FALSE(other.named("Shell").empty());
  EXPECT_EQ(other.named("Shell")[0].points.size(), 5u);
}

// Without the shading option a solid becomes one polyline per face, each repeating its first
// point: 3 + 1 points for a triangle, 4 + 1 for the base.
TEST(SupportSymbols, WireSolidsAreTheirFacesClosed) {
  tagLager pyramid = record(7);
  Recorder draw;
  drawSupportSymbol(&pyramid, &draw);
  const auto lines = draw.named("Polyline");
  ASSERT_EQ(lines.size(), 5u) << "four triangles and the base";
  EXPECT_EQ(lines[0].points.size(), 4u);
  EXPECT_EQ(lines[4].points.size(), 5u);
  EXPECT_FLOAT_EQ(lines[0].points[2].z, 0.0f) << "the apex at the node";
}

TEST(SupportSymbols, PlanarSymbolsAndReactionArrows) {
  // A triangle below the node in the drawing plane with its slide line.
  tagLager planar = record(3, -2, 2);
  // The triangle is 1 high and the slide line lies 0.2 further down, hence -1.2. Mask 3 leaves the
  // third component free.
  expectBox(extentsOf(planar), {-0.5f, -1.2f, 0, 0.5f, 0, 0});
  Recorder draw;
  drawSupportSymbol(&planar, &draw);
  const auto lines = draw.named("Polyline");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].points.size(), 4u);
  // All three held: sides, base and five hatch lines.
  tagLager held = record(7, -2, 2);
  Recorder hatched;
  drawSupportSymbol(&held, &hatched);
  EXPECT_EQ(hatched.named("Polyline").size(), 7u);

  // A translation arrow along +X, turned by the negative option.
  tagLager arrow = record(1, 0, 3, kSupportShadedSolids);
  // The box is one size long, and the 0.1 on either side is the half width of the arrow head. The
  // negative option mirrors the arrow through the node.
  expectBox(extentsOf(arrow), {0, -0.1f, -0.1f, 1, 0.1f, 0.1f});
  tagLager back = record(1, 0, 3, kSupportNegative);
  expectBox(extentsOf(back), {-1, -0.1f, -0.1f, 0, 0.1f, 0.1f});
  Recorder arrows;
  drawSupportSymbol(&arrow, &arrows);
  ASSERT_EQ(arrows.named("Shell").size(), 1u);
  EXPECT_EQ(arrows.named("Shell")[0].points.size(), 9u);
  // A held rotation beside a held translation starts at the shaft's end.
  tagLager both = record(9, 0, 3);
  // Mask 9 is 1 + 8. The rotation arrow takes up where the translation arrow ends, from 1 to 2, so
  // the box doubles in length.
  expectBox(extentsOf(both), {0, -0.1f, -0.1f, 2, 0.1f, 0.1f});
}

// A zero mask succeeds without a single call, and its box shrinks to the node. The same Recorder
// serves the next record, whose count of one call relies on this one having left it empty.
TEST(SupportSymbols, EntryRulesOfTheRecord) {
  Recorder draw;
  tagLager empty = record(0);
  empty.position = {1, 2, 3};
  empty.flags = kSupportExtentsMode;
  EXPECT_EQ(drawSupportSymbol(&empty, &draw), 0);
  EXPECT_TRUE(draw.calls.empty());
  EXPECT_FLOAT_EQ(empty.extMin.x, 1.0f);
  EXPECT_FLOAT_EQ(empty.extMax.z, 3.0f);

  tagLager badKind = record(7, -3, 5);
  // The line type is set before the kind is examined, so an unknown kind returns -1 after exactly
  // that call.
  EXPECT_EQ(drawSupportSymbol(&badKind, &draw), -1);
  ASSERT_EQ(draw.calls.size(), 1u);
  EXPECT_EQ(draw.calls[0].name, "lineType");

  tagLager badGravity = record(7, 9);
  // A gravity axis outside the valid range is not an error: the pyramid is drawn above the node,
  // as with axis 3.
  expectBox(extentsOf(badGravity), {-0.5f, -0.5f, 0, 0.5f, 0.5f, 1});

  // The caller's traits: no colour, width or style from the library.
  tagLager caller = record(1, -3, 1, kSupportCallerTraits);
  Recorder quiet;
  drawSupportSymbol(&caller, &quiet);
  for (const Call& c : quiet.calls) EXPECT_TRUE(c.name == "Polyline" || c.name == "Shell") << c.name;

  // Snapping of tiny components.
  tagLager tiny = record(7);
  tiny.position = {1e-6f, 2, 0};
  drawSupportSymbol(&tiny, &draw);
  // The snapped value is written back to the record, so drawing changes the caller's position.
  EXPECT_EQ(tiny.position.x, 0.0f);
}

// Both sets of axes come back as unit axes, unlike those of the spring record, and the two show
// switches come back as 1.
TEST(SupportSymbols, AResetRecordHoldsOnlyItsDefaults) {
  tagLager r = record(7, -3, 5, kSupportCallerTraits);
  r.version = 2;
  r.position = {1, 2, 3};
  r.axes1[0] = {0, 1, 0};
  r.axes2[2] = {1, 0, 0};
  r.colour = 6;
  r.showPartial = 0;
  r.showRotations = 0;
  r.userValue = 4;
  resetSupportRecord(&r);
  EXPECT_EQ(r.version, 4);
  EXPECT_EQ(r.kind, 0);
  EXPECT_EQ(r.options, 0u);
  EXPECT_EQ(r.mask, 0);
  EXPECT_EQ(r.gravityAxis, 0);
  EXPECT_EQ(r.size, 0.0f);
  EXPECT_EQ(r.position.z, 0.0f);
  for (int i = 0; i < 3; ++i) {
    const float* one = &r.axes1[i].x;
    const float* two = &r.axes2[i].x;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(one[k], i == k ? 1.0f : 0.0f);
      EXPECT_EQ(two[k], i == k ? 1.0f : 0.0f);
    }
  }
  EXPECT_EQ(r.userRef, -1);
  EXPECT_EQ(r.userValue, 0);
  EXPECT_EQ(r.colour, 2);
  EXPECT_EQ(r.showPartial, 1);
  EXPECT_EQ(r.showRotations, 1);
  resetSupportRecord(nullptr);
}

TEST(SupportSymbols, AnOlderRecordDrawsAsItsUpgrade) {
  tagLager old = record(7);
  old.version = 1;
  old.flags = kSupportExtentsMode;
  old.colour = 99;  // not part of a version 1 record
  // A missing back end is refused with -1, even in extents mode, which draws nothing.
  EXPECT_EQ(drawSupportSymbol(&old, nullptr), -1);
  Recorder draw;
  EXPECT_EQ(drawSupportSymbol(&old, &draw), 0);
  EXPECT_FLOAT_EQ(old.extMin.z, -1.0f) << "the outputs come back";
  // The same record is used again with the flag cleared, because extents mode would suppress the
  // drawing.
  old.flags = 0;
  Recorder drawn;
  drawSupportSymbol(&old, &drawn);
  ASSERT_FALSE(drawn.named("lineColor").empty());
  EXPECT_EQ(drawn.named("lineColor")[0].a, 2) << "the current default colour";
}

// A group with all three held shortens to PP or MM, and with one free it names the free axis: 3
// leaves the third and gives ZZP. The group seven bits higher uses single letters. 0xD9B is 0x1B +
// (0x1B << 7), and 0x1B is 3 + 0x18, so it reads ZZP,ZZM and then ZP,ZM. Bit 0x40 shows as "?"
// only when it stands alone.
TEST(FixationText, CodesOfTheMask) {
  const struct {
    int mask;
    const char* text;
  } rows[] = {{7, "PP"},           {0x3F, "PP,MM"},     {0x7F, "PP,MM"},        {0x40, "?"},
              {3, "ZZP"},          {0x18, "ZZM"},       {0x80, "PX"},           {0x81, "PXX,PX"},
              {0x408, "MXX,MX"},   {0xBF, "PP,MM,PX"},  {0x1F80, "F "},         {0x1F81, "F "},
              {0xD9B, "ZZP,ZZM,ZP,ZM"}, {4, "PZZ"},     {0x30, "XXM"}};
  for (const auto& row : rows) EXPECT_EQ(fixationCode(row.mask), row.text) << row.mask;
}

TEST(FixationText, PlacementByOptions) {
  const struct {
    std::uint32_t options;
    float x, y;
    int h, v;
  } rows[] = {{0, 1, 1, 2, 3}, {0x404, 2, 0, 1, 2}, {0x28, 0, 2, 3, 4}, {0x420, 1, 1, 3, 3}, {0xC, 1, 1, 2, 4}};
  // With size 2 and the node at (1,1), an offset text moves by 1, half the size, on both axes:
  // 0x404 gives (2,0) and 0x28 gives (0,2). The size is also the text height.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.options);
    tagLager r = record(7, -3, 4, row.options);
    r.size = 2.0f;
    r.position = {1, 1, 0};
    Recorder draw;
    EXPECT_EQ(drawSupportSymbol(&r, &draw), 0);
    const auto texts = draw.named("Text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "PP");
    EXPECT_FLOAT_EQ(texts[0].points[0].x, row.x);
    EXPECT_FLOAT_EQ(texts[0].points[0].y, row.y);
    const auto alignment = draw.named("alignment");
    ASSERT_EQ(alignment.size(), 1u);
    EXPECT_EQ(alignment[0].a, row.h);
    EXPECT_EQ(alignment[0].b, row.v);
    EXPECT_FLOAT_EQ(draw.named("textHeight")[0].f, 2.0f);
  }
  // The caller's traits option drops the colour, alignment and height calls, so the star's lines
  // can be addressed by their index.
  tagLager star = record(7, -3, 4, kSupportTextStar | kSupportCallerTraits);
  star.size = 1.0f;
  Recorder draw;
  drawSupportSymbol(&star, &draw);
  ASSERT_EQ(draw.calls.size(), 5u) << "the text and the star's four lines alone";
  EXPECT_FLOAT_EQ(draw.calls[1].points[0].x, 0.4f);
  EXPECT_FLOAT_EQ(draw.calls[3].points[0].x, 0.28f);

  // Filtered to nothing: a node held only along its first axis.
  tagLager filtered = record(1, -3, 4, kSupportMaskFilters);
  // Mask 1 holds only part of the translations, so with the filter on and showPartial 0 nothing of
  // it is left. The text is still drawn, as "?".
  filtered.showPartial = 0;
  Recorder text;
  drawSupportSymbol(&filtered, &text);
  ASSERT_EQ(text.named("Text").size(), 1u);
  EXPECT_EQ(text.named("Text")[0].text, "?");
}

}  // namespace
}  // namespace vlt::fe::test::supportsymbol_test
