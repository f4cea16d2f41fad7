// What drawing a text allocates (the program counts its allocations): the
// font metric measures a text without making what it shows, and a text
// drawn through the display costs its shown characters, its label and its
// box beyond what a line costs.
#include "display/display.h"
#include "gi/gi.h"
#include "gi/textmetric.h"
#include "db/testing/allocationcount.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using vlt::display::Display;

namespace {

class TestDrawable : public AcGiDrawable {
 public:
  std::function<bool(AcGiWorldDraw*)> world;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override { return world(wd); }
  void subViewportDraw(AcGiViewportDraw*) override {}
};

using vlt::testing::allocationsOf;

// Texts longer than a short string holds in place, with and without
// control sequences, whole and cut short.
const wchar_t* const kTexts[] = {L"Station 12+345.678", L"%%c 250 %%p0.01%%d raised", L"%%u%%o"};

TEST(TextAllocations, TheFontMetricMeasuresWithoutMakingTheTextShown) {
  AcGiTextStyle style;
  style.setTextSize(2.5);
  AcGePoint2d min;
  AcGePoint2d max;
  for (const wchar_t* text : kTexts) {
    for (const bool raw : {false, true}) {
      for (const int length : {-1, 7}) {
        EXPECT_EQ(allocationsOf([&] {
                    vlt::gi::textBox(text, length, raw, true, 2.5, 0.8, 1.0, min, max);
                    vlt::gi::textBox(text, length, raw, false, 2.5, 0.8, 1.0, min, max);
                    style.extentsBox(text, true, length, raw, min, max);
                    (void)style.extents(text, false, length, raw);
                  }),
                  0)
            << text;
        // What a text shows is made in one piece.
        EXPECT_LE(allocationsOf([&] { (void)vlt::gi::displayText(text, length, raw); }), 1) << text;
      }
    }
  }
}

TEST(TextAllocations, ATextDrawnCostsItsLabelAndItsTextBeyondALine) {
  Display display;
  display.scene().primitives().reserve(64);
  TestDrawable line;
  line.world = [](AcGiWorldDraw* wd) {
    const AcGePoint3d points[2] = {{0, 0, 0}, {10, 0, 0}};
    wd->geometry().polyline(2, points);
    return true;
  };
  display.draw(&line);  // the traits looked up once
  const long lineDrawn = allocationsOf([&] { display.draw(&line); });
  for (const wchar_t* text : kTexts) {
    TestDrawable styled;
    styled.world = [text](AcGiWorldDraw* wd) {
      AcGiTextStyle style;
      style.setTextSize(2.5);
      wd->geometry().text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, text, -1, false, style);
      return true;
    };
    TestDrawable plain;
    plain.world = [text](AcGiWorldDraw* wd) {
      wd->geometry().text(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, 1.0, 0.0, text);
      return true;
    };
    EXPECT_LE(allocationsOf([&] { display.draw(&styled); }), lineDrawn + 2) << text;
    EXPECT_LE(allocationsOf([&] { display.draw(&plain); }), lineDrawn + 2) << text;
  }
  ASSERT_LE(display.scene().primitives().size(), 64u);
}

// Where the primitives are handed over as drawn, those let go are drawn
// into again: the next drawable's lines, curves and texts take the room
// the last ones took (their points, tessellations, parts and texts).
TEST(TextAllocations, PrimitivesHandedOverAreDrawnIntoAgainWithoutAllocating) {
  Display display;
  std::size_t handed = 0;
  display.handPrimitivesTo([&handed](std::vector<vlt::display::Primitive>& primitives) { handed += primitives.size(); });
  TestDrawable d;
  d.world = [](AcGiWorldDraw* wd) {
    AcGiTextStyle style;
    style.setTextSize(2.5);
    for (int i = 0; i < 20; ++i) {
      const AcGePoint3d points[3] = {{0, 0, 0}, {10.0 + i, 0, 0}, {10, 5, 0}};
      wd->geometry().polyline(2 + i % 2, points);
      wd->geometry().circle(AcGePoint3d(i, 0, 0), 1.0 + i, AcGeVector3d::kZAxis);
      wd->geometry().circularArc(AcGePoint3d(i, 0, 0), 2.0, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0);
      wd->geometry().text(AcGePoint3d(i, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, kTexts[i % 3], -1, false,
                          style);
      wd->geometry().text(AcGePoint3d(0, i, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 2.5, 1.0, 0.0,
                          kTexts[(i + 1) % 3]);
    }
    return true;
  };
  TestDrawable line;
  line.world = [](AcGiWorldDraw* wd) {
    const AcGePoint3d points[2] = {{0, 0, 0}, {10, 0, 0}};
    wd->geometry().polyline(2, points);
    return true;
  };
  display.draw(&line);
  // What every draw of this display looks up (it keeps no lookups from one
  // drawable to the next outside a block).
  const long lookups = allocationsOf([&] { display.draw(&line); });
  // Once the room for what it shows is there.
  display.draw(&d);
  display.draw(&d);
  EXPECT_EQ(allocationsOf([&] { display.draw(&d); }), lookups);
  EXPECT_EQ(handed, 2u + 3u * 100u);
}

}  // namespace
