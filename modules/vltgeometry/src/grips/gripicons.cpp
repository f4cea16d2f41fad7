/*
 * Draws the grip icons in unit-square coordinates and picks their colours by draw type. The colour
 * tables are built once and shared; an icon sets the fill colour, draws the square, then sets the
 * border colour for what follows. The menu icon uses a fixed gray instead and ignores the draw
 * type.
 */
#include "vltgeometry/gripdraw.h"

#include "vltgeometry/colour.h"
#include "vltgeometry/vectoricondraw.h"

namespace vlt {
namespace {

void setFrom(const std::map<AcDbGripOperations::DrawType, unsigned short>& table, VectorIconDraw& draw,
             AcDbGripOperations::DrawType type) {
  auto it = table.find(type);
  // A draw type without an entry leaves the current colour of the draw unchanged.
  if (it != table.end()) draw.colourIndex(it->second);
}

void unitSquare(VectorIconDraw& draw) {
  draw.quad2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0), AcGePoint2d(1, 1), AcGePoint2d(0, 1));
}

}  // namespace

void GripColors::setFillColor(VectorIconDraw& draw, AcDbGripOperations::DrawType type) const {
  setFrom(fill, draw, type);
}

void GripColors::setBorderColor(VectorIconDraw& draw, AcDbGripOperations::DrawType type) const {
  setFrom(border, draw, type);
}

// Only the warm state has colours here, so a hot grip drawn with this table keeps whatever colour
// is current.
const GripColors& getCustomGripPointColors() {
  static const GripColors colors = [] {
    GripColors c;
    c.fill[AcDbGripOperations::kWarmGrip] = 4;
    c.border[AcDbGripOperations::kWarmGrip] = 8;
    return c;
  }();
  return colors;
}

const GripColors& getReferenceGeometryGripPointColors() {
  static const GripColors colors = [] {
    GripColors c;
    c.fill[AcDbGripOperations::kWarmGrip] = 150;
    c.fill[AcDbGripOperations::kHotGrip] = 1;
    c.border[AcDbGripOperations::kWarmGrip] = 254;
    c.border[AcDbGripOperations::kHotGrip] = 254;
    return c;
  }();
  return colors;
}

void drawDefaultGripIcon(VectorIconDraw& draw, AcDbGripOperations::DrawType type) {
  const GripColors& colors = getReferenceGeometryGripPointColors();
  colors.setFillColor(draw, type);
  unitSquare(draw);
  colors.setBorderColor(draw, type);
  draw.line2d(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
  draw.line2d(AcGePoint2d(1, 0), AcGePoint2d(1, 1));
  draw.line2d(AcGePoint2d(1, 1), AcGePoint2d(0, 1));
  draw.line2d(AcGePoint2d(0, 1), AcGePoint2d(0, 0));
}

void drawGripPointIcon_GripButton(VectorIconDraw& draw, AcDbGripOperations::DrawType type, const GripColors& colors) {
  colors.setFillColor(draw, type);
  unitSquare(draw);
  colors.setBorderColor(draw, type);
  draw.iconBackground(type);
}

void drawGripPointIcon_Menu(VectorIconDraw& draw, AcDbGripOperations::DrawType) {
  const AcGePoint2d L(-0.3, 0.0), R(1.3, 0.0), A(0.5, 1.6);
  // Linear interpolation: t = 0 gives from and t = 1 gives to.
  auto along = [](const AcGePoint2d& from, const AcGePoint2d& to, double t) { return from + (to - from) * t; };
  const ColourRGBA gray = Colours::Gray;
  // The lower band of a triangle that reaches beyond the unit square. At 0.15 the left edge is at
  // (-0.18, 0.24), so the band spans y from 0 to 0.24.
  draw.quad2d(L, along(L, A, 0.15), along(R, A, 0.15), R, &gray);
  // The tip starts at 0.35, where y is 0.56, which leaves a gap above the band. The apex is passed
  // twice to make a triangle out of a quad.
  draw.quad2d(along(L, A, 0.35), A, A, along(R, A, 0.35), &gray);
}

}  // namespace vlt
