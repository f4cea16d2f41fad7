// The graphics interface: its run-time classes and the host's font metric.
#include "gi/gi.h"

#include <gtest/gtest.h>

namespace {

TEST(GiClasses, RegisteredByNameWithTheirParents) {
  const struct {
    const ACHAR* name;
    const ACHAR* parent;
  } cases[] = {
      {L"AcGiDrawable", L"AcRxObject"},          {L"AcGiCommonDraw", L"AcRxObject"},
      {L"AcGiWorldDraw", L"AcGiCommonDraw"},     {L"AcGiViewportDraw", L"AcGiCommonDraw"},
      {L"AcGiGeometry", L"AcRxObject"},          {L"AcGiWorldGeometry", L"AcGiGeometry"},
      {L"AcGiViewportGeometry", L"AcGiGeometry"}, {L"AcGiSubEntityTraits", L"AcRxObject"},
      {L"AcGiDrawableTraits", L"AcGiSubEntityTraits"}, {L"AcGiViewport", L"AcRxObject"},
      {L"AcGiContext", L"AcRxObject"},
  };
  for (const auto& c : cases) {
    AcRxClass* cls = vlt::host::findClass(c.name);
    // ASSERT and not EXPECT, because the following lines dereference the class and its parent: a
    // null has to end the test here.
    ASSERT_NE(cls, nullptr) << c.name;
    ASSERT_NE(cls->myParent(), nullptr) << c.name;
    EXPECT_STREQ(cls->myParent()->name(), c.parent) << c.name;
  }
  // Compares addresses: the class's own descriptor and the one found by name must be a single
  // object, not two equal ones.
  EXPECT_EQ(AcGiWorldDraw::desc(), vlt::host::findClass(L"AcGiWorldDraw"));
  EXPECT_TRUE(AcGiViewportDraw::desc()->isDerivedFrom(AcGiCommonDraw::desc()));
}

TEST(GiEnums, SystemRegenTypesKeepTheirValues) {
  EXPECT_EQ(kAcGiStandardDisplay, 2);
  EXPECT_EQ(kAcGiForExplode, 5);
  EXPECT_EQ(kAcGiSaveWorldDrawForProxy, 6);
  // These numbers go into the enum and back. The value 35 is sure to survive only if the enum's
  // range reaches that far.
  for (int v : {11, 12, 13, 15, 35}) EXPECT_EQ(static_cast<int>(static_cast<AcGiRegenType>(v)), v);
  EXPECT_EQ(kAcGiFillAlways, 1);
  EXPECT_EQ(kAcGiFillNever, 2);
  EXPECT_EQ(kAcGiMaxDevForCurve, 1);
  EXPECT_EQ(AcDb::kLnWtByLwDefault, -3);
}

TEST(TextMetric, ExtentsFollowTheDocumentedTable) {
  const struct {
    const ACHAR* text;
    int length;
    bool raw;
    bool penups;
    double height;
    double widthFactor;
    double width;
    double boxHeight;
  } cases[] = {
      {L"A", -1, false, true, 1.0, 1.0, 0.8, 1.0},
      {L"A", -1, false, false, 1.0, 1.0, 0.6, 1.0},         // without the last gap
      {L"Mil", -1, false, true, 2.0, 1.0, 2.0 * (1.0 + 0.4 + 0.4), 2.0},
      {L"AB", -1, false, true, 1.0, 0.5, 0.8, 1.0},        // width factor
      {L" A ", -1, false, true, 1.0, 1.0, 2.0, 1.0},       // blanks count with pen-ups
      {L" A ", -1, false, false, 1.0, 1.0, 0.6, 1.0},      // and not without
      {L"   ", -1, false, false, 1.0, 1.0, 0.0, 0.0},      // no ink at all
      {L"", -1, false, true, 1.0, 1.0, 0.0, 0.0},
      {L"ABCD", 2, false, true, 1.0, 1.0, 1.6, 1.0},       // length
      {L"90%%d", -1, false, true, 1.0, 1.0, 2.4, 1.0},     // %%d one glyph
      {L"90%%d", -1, true, true, 1.0, 1.0, 0.8 * 2 + 1.0 * 2 + 0.8, 1.0},  // raw
      {L"%%uA%%u", -1, false, true, 1.0, 1.0, 0.8, 1.0},   // switches vanish
  };
  for (const auto& c : cases) {
    // Tracking is left to its default, which has to be 1 for the widths in the table to hold.
    const AcGePoint2d e =
        vlt::gi::textExtents(c.text, c.length, c.raw, c.penups, c.height, c.widthFactor);
    // A tolerance is needed because the table's products are grouped differently from the metric's
    // running sum and may round differently.
    EXPECT_NEAR(e.x, c.width, 1e-12) << testing::PrintToString(std::wstring(c.text));
    EXPECT_NEAR(e.y, c.boxHeight, 1e-12) << testing::PrintToString(std::wstring(c.text));
  }
}

TEST(TextMetric, TextStyleMeasuresWithItsSizeAndScale) {
  AcGiTextStyle style;
  style.setTextSize(2.5);
  style.setXScale(0.8);
  const AcGePoint2d e = style.extents(L"L1", true, -1, false);
  // L is ordinary and 1 is narrow, so the width is 1.2 advances times 2.5 times 0.8, which is 2.4.
  EXPECT_NEAR(e.x, (0.8 + 0.4) * 2.5 * 0.8, 1e-12);
  EXPECT_NEAR(e.y, 2.5, 1e-12);
  AcGePoint2d min;
  AcGePoint2d max;
  ASSERT_EQ(style.extentsBox(L" L", false, -1, false, min, max), Acad::eOk);
  // The leading blank moves the start of the ink to 0.6 * 2 = 1.2. The end is the pen after L less
  // the gap, (1.4 - 0.2) * 2 = 2.4.
  EXPECT_NEAR(min.x, 0.6 * 2.5 * 0.8, 1e-12);
  EXPECT_NEAR(max.x, (0.6 + 0.8 - 0.2) * 2.5 * 0.8, 1e-12);
  EXPECT_EQ(style.loadStyleRec(), 1);
  ASSERT_EQ(style.setStyleName(L"Standard"), Acad::eOk);
  EXPECT_STREQ(style.styleName(), L"Standard");
}

}  // namespace
