// Pens, brushes and the client device context: what is selected is drawn
// with and answered back, and what is drawn is recorded on the window.
#include "mfc/afx.h"

#include <gtest/gtest.h>

namespace {

TEST(ClientDC, DrawsLinesPolygonsAndTextsWithWhatIsSelected) {
  CWnd window;
  CClientDC dc(&window);
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  CBrush blue(RGB(0, 0, 255));
  EXPECT_EQ(dc.MoveTo(3, 4).x, 0) << "a new context stands at the origin";
  EXPECT_TRUE(dc.LineTo(10, -2));  // the default pen: black, width 1
  // The pen handed back is the context's default one, kept so that it can be selected again later.
  CPen* old = dc.SelectObject(&red);
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->color(), RGB(0, 0, 0));
  EXPECT_EQ(old->width(), 1);
  dc.LineTo(12, 0);
  CBrush* oldBrush = dc.SelectObject(&blue);
  ASSERT_NE(oldBrush, nullptr);
  EXPECT_EQ(oldBrush->color(), RGB(255, 255, 255)) << "the white stock brush";
  const POINT tri[] = {{0, 0}, {5, 0}, {0, 5}};
  EXPECT_TRUE(dc.Polygon(tri, 3));
  // One point is refused and adds no record, which the count of four below relies on.
  EXPECT_FALSE(dc.Polygon(tri, 1));
  EXPECT_EQ(dc.SelectObject(old), &red);
  EXPECT_EQ(dc.SelectObject(oldBrush), &blue);
  // Null selects nothing and changes nothing. The cast is needed to choose between the pen and the
  // brush overload.
  EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), nullptr);
  CRect box(1, 2, 101, 102);
  EXPECT_GT(dc.DrawText(CString(L"P1"), &box, 0), 0);

  const auto& r = window.paintRecords();
  // Two lines, one polygon and one text; moving and selecting leave no record.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].kind, PaintRecord::Line);
  EXPECT_EQ(r[0].points[0].x, 3);
  EXPECT_EQ(r[0].points[1].y, -2);
  EXPECT_EQ(r[0].penColor, RGB(0, 0, 0));
  EXPECT_EQ(r[1].points[0].x, 10) << "the line starts where the last ended";
  EXPECT_EQ(r[1].penColor, RGB(255, 0, 0));
  EXPECT_EQ(r[2].kind, PaintRecord::Polygon);
  EXPECT_EQ(r[2].points.size(), 3u);
  // Still red although the default pen was selected again before this check, since the record
  // holds a copy of the colour.
  EXPECT_EQ(r[2].penColor, RGB(255, 0, 0));
  EXPECT_EQ(r[2].brushColor, RGB(0, 0, 255));
  EXPECT_EQ(r[3].kind, PaintRecord::Text);
  EXPECT_EQ(r[3].text, CString(L"P1"));
  EXPECT_EQ(r[3].rect.right, 101);
  EXPECT_EQ(r[3].format, 0u);
}

TEST(ClientDC, WithoutAWindowRecordsNothing) {
  CClientDC dc(nullptr);
  // Without a window the line still succeeds and moves the current position; only the record is
  // dropped.
  EXPECT_TRUE(dc.LineTo(1, 1));
  EXPECT_EQ(dc.GetCurrentPosition().x, 1);
}

}  // namespace
