// The drawing of mesh rows: one sheet, a stretch of equal sheets drawn as
// one whole, a first sheet drawn apart, sheet by sheet on request, the lap
// labels' style entries, the grips of the text blocks and node snaps.
#include "meshfixture.h"
#include "sheetfield.h"

#include "vltrebar/meshfield.h"
#include "vltrebar/meshplaced.h"
#include "vltrebar/meshrow.h"
#include "vltrebar/meshstyle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vlt::rebar::testing::row_draw_test {
namespace {

// Draws the row on a new recording context, with the marker counter starting at 0. The result
// copies the points and texts out of the display, so it stays valid after the display is gone.
Drawn draw(const VLT_CMeshRow& row, int mfdt = 1) {
  vlt::display::Display display;
  int counter = 0;
  const int result = row.commonDraw(&display.worldDraw(), mfdt, counter);
  Drawn out(display);
  out.result = result;
  out.counter = counter;
  return out;
}

using RowDraw = MeshTest;

TEST_F(RowDraw, ARowOfOneSheetIsDrawnByItsSheet) {
  SheetField f(1);
  const Drawn d = draw(f.row());
  EXPECT_EQ(d.counter, 1);
  EXPECT_EQ(f.row()[0].getGSMarker(), 1);
  EXPECT_EQ(d.textCount(L"M1"), 1u);
  // Five points make a closed rectangle, the first corner being repeated at the end.
  EXPECT_EQ(d.polylineCount(5), 1u) << "its own outline";
}

TEST_F(RowDraw, EqualSheetsAreDrawnAsOneLabelledWhole) {
  SheetField f(3);
  // The counts below hold for a row that passes as one stretch, so the test stops here if it does
  // not.
  ASSERT_NE(f.row().wholeRowSameType(), 0);
  const Drawn d = draw(f.row());
  EXPECT_EQ(d.counter, 1) << "one marker for the stretch";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.row()[i].getGSMarker(), 1) << i;
  EXPECT_EQ(d.polylineCount(5), 1u) << "one outline of the row";
  EXPECT_EQ(d.textCount(L"M1"), 1u) << "one label";
  EXPECT_EQ(d.textCount(L" 3 Q188A"), 1u) << "counting three meshes";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.row()[i].getNotDrawnTillNow(), 0) << i;

  // The same row again in type 2: each sheet takes a marker of its own (1 to 3) and its own label,
  // and the text with the number of meshes is gone.
  const Drawn single = draw(f.row(), 2);
  EXPECT_EQ(single.counter, 3) << "drawing type 2: sheet by sheet";
  EXPECT_EQ(single.textCount(L"M1"), 3u);
  EXPECT_EQ(single.textCount(L" 3 Q188A"), 0u);
}

TEST_F(RowDraw, AFirstSheetThatDiffersIsDrawnApart) {
  SheetField f(3);
  f.row()[0].setLabel(L"M2");
  // The first sheet is 4.0 long against 5.0 and has another label. It takes marker 1 by itself,
  // and the two equal sheets after it share marker 2.
  const double shorter = 4.0;
  f.row()[0].initGeoPL(nullptr, &shorter, nullptr);
  const Drawn d = draw(f.row());
  EXPECT_EQ(f.row()[0].getGSMarker(), 1);
  EXPECT_EQ(f.row()[1].getGSMarker(), 2);
  EXPECT_EQ(f.row()[2].getGSMarker(), 2);
  EXPECT_EQ(d.textCount(L"M2"), 1u);
  EXPECT_EQ(d.textCount(L" 2 Q188A"), 1u) << "the stretch of the other two";
}

TEST_F(RowDraw, AnUnsetLapLabelPositionIsRepairedToTenPercent) {
  SheetField f(2);
  VLT_CStyleText entry = f.style.getMSText(5);
  entry.m_Width = -3.4028234663852886e38;
  f.style.setMSText(5, entry);
  f.row()[1].setLabel(L"M2");
  // The primitives do not matter here: drawing writes the repaired width back into the style,
  // which is where the check reads it.
  draw(f.row());
  EXPECT_EQ(f.style.getMSText(5).m_Width, 10.0);
}

TEST_F(RowDraw, GripsOfTheTextBlocksAndNodeSnaps) {
  SheetField f(2);
  vlt::display::Display display;
  const AcGiCommonDraw* ctx = &display.worldDraw();
  // The grips belong to what was drawn on this context, so there are none before the row is drawn
  // and some after it, asked with the same context both times.
  EXPECT_EQ(f.row().getAdditionalTextBlockGrips(ctx), 0u);
  int counter = 0;
  f.row().commonDraw(&display.worldDraw(), 1, counter);
  EXPECT_GT(f.row().getAdditionalTextBlockGrips(ctx), 0u) << "the parts the label block drew";
  AcGePoint3dArray pts;
  EXPECT_EQ(f.row().osnapNode(pts), Acad::eOk);
  EXPECT_EQ(pts.length(), 16) << "eight of each sheet";
}

}  // namespace
}  // namespace vlt::rebar::testing::row_draw_test
