#pragma once
// What the display tests draw with: a drawable whose drawing is a test's
// lambda, and a draw of the kinds of primitives in turns.
#include "gi/gi.h"

#include <functional>

namespace display_testing {

class TestDrawable : public AcGiDrawable {
 public:
  std::function<bool(AcGiWorldDraw*)> world = [](AcGiWorldDraw*) { return true; };
  std::function<void(AcGiViewportDraw*)> viewport = [](AcGiViewportDraw*) {};
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override { return world(wd); }
  void subViewportDraw(AcGiViewportDraw* vd) override { viewport(vd); }
};

// The i-th primitive of drawable k, of kind (i + k) % kinds: a polyline of
// 2-6 points, a circle, a chord-closed arc, with five kinds an open arc too,
// then a text (`longText` for odd k).
inline void drawKindInTurn(AcGiWorldDraw* wd, int i, int k, int kinds, const wchar_t* longText) {
  const AcGePoint3d many[6] = {{0, 0, 0}, {1.0 * k, 2, 0}, {3, 1, 0}, {4, 4, 0}, {5, 0, 0}, {1.0 * i, 1.0 * k, 0}};
  const int kind = (i + k) % kinds;
  if (kind == 0) {
    wd->geometry().polyline(2 + (i % 5), many);
  } else if (kind == 1) {
    wd->geometry().circle(AcGePoint3d(i, k, 0), 1.0 + i, AcGeVector3d::kZAxis);
  } else if (kind == 2) {
    wd->geometry().circularArc(AcGePoint3d(i, 0, 0), 0.5 + k, AcGeVector3d(0, 1, 1), AcGeVector3d::kXAxis,
                               1.0 + 0.1 * i, kAcGiArcChord);
  } else if (kind == 3 && kinds == 5) {
    wd->geometry().circularArc(AcGePoint3d(-i, 25, 0), 2.0 + i, AcGeVector3d::kZAxis, AcGeVector3d(0, -1, 0),
                               0.5 * k + 0.05);
  } else {
    wd->geometry().text(AcGePoint3d(i, k, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 1, 0), 1.5, 0.8, 0.1,
                        k % 2 ? longText : L"T");
  }
}

}  // namespace display_testing
