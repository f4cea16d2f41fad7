// The length texts at the legs of a bending shape: where each stands, what
// it says, and their drawing.
#include "db/dbpl.h"
#include "db/dbunits.h"
#include "ge/arc3d.h"
#include "ge/polyline3d.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "mfc/cstringarray.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bmview.h"
#include "vltrebar/modulehelpers.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/shapeadds.h"
#include "vltrebar/shapedims.h"
#include "vltrebar/shapes.h"

#include "footpoint.h"
#include "constants.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

namespace {

using vlt::rebar::footOf;

using vlt::rebar::constants::kPi;
using vlt::rebar::constants::kRoundDownSlack;
using vlt::rebar::constants::kTolerance;
// The text height the stored offsets are meant for.
constexpr double kOffsetTextSize = 0.125;

bool is(VLT_CNBEnums::ShapeForm form, std::initializer_list<VLT_CNBEnums::ShapeForm> forms) {
  for (VLT_CNBEnums::ShapeForm f : forms)
    if (f == form) return true;
  return false;
}

// A text size no text can be drawn with: the largest float, or as good as.
bool unusableSize(double size) {
  // Besides the exact hit, the second test accepts sizes within about a thousandth of the largest
  // float. A size of 0 counts as usable here; drawLinearDim leaves such text undrawn.
  const double distance = std::fabs(size - static_cast<double>(FLT_MAX));
  return distance <= 0.1 || (size != 0.0 && distance <= std::fabs(size) / 1000.0);
}

AcGeVector3d normalOf(const AcDbPolyline& polyline) {
  const AcGeVector3d n = polyline.normal();
  return n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal();
}

AcGeVector3d unitOf(const AcGeVector3d& v) { return v.isZeroLength() ? v : v.normal(); }

// A negative index is refused before the cast, which would turn it into a huge unsigned one. A
// failure is reported and gives false; point may be used only after true.
bool shapedimsDrawReadVertex(const AcDbPolyline& polyline, int i, AcGePoint3d& point) {
  const Acad::ErrorStatus es =
      i >= 0 ? polyline.getPointAt(static_cast<unsigned>(i), point) : Acad::eInvalidInput;
  VLT_ASSERT_STATUS(es);
  return es == Acad::eOk;
}

// The point where the dimension of base vertex `base` starts.
bool basePoint(VLT_CNBEnums::ShapeForm form, int base, const AcDbPolyline& measured, const AcDbPolyline& drawn,
               const std::vector<AcGePoint3d>& points3d, AcGePoint3d& point) {
  if (form == VLT_CNBEnums::kB1 && (base == 0 || base == 1)) {
    if (const auto* view = VLT_CRcBMView::cast(&measured)) {
      AcDbPolyline corrected;
      VLT_ASSERT_STATUS(vlt_copyPoly(measured, corrected));
      AcGePolyline3d bar = view->get3DBarData();
      view->correct4ScaleFactor(corrected, bar);
      return shapedimsDrawReadVertex(corrected, base, point);
    }
    return shapedimsDrawReadVertex(measured, base, point);
  }
  AcGePoint3d a;
  AcGePoint3d b;
  AcGePoint3d c;
  if (form == VLT_CNBEnums::k12a && base == 2) {
    if (!shapedimsDrawReadVertex(drawn, 2, a) || !shapedimsDrawReadVertex(drawn, 1, b) ||
        !shapedimsDrawReadVertex(drawn, 0, c))
      return false;
    point = footOf(a, b, c);
    return true;
  }
  if (form == VLT_CNBEnums::k13 && (base == 1 || base == 2)) {
    AcGePoint3d p;
    // Parameter 1.5 is halfway along segment 1, between vertices 1 and 2. Base 1 pairs that point
    // with the first leg (vertices 1 and 0), base 2 with the last one (vertices 2 and 3).
    const Acad::ErrorStatus es = drawn.getPointAtParam(1.5, p);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return false;
    if (base == 1) {
      if (!shapedimsDrawReadVertex(drawn, 1, a) || !shapedimsDrawReadVertex(drawn, 0, b)) return false;
    } else if (!shapedimsDrawReadVertex(drawn, 2, a) || !shapedimsDrawReadVertex(drawn, 3, b)) {
      return false;
    }
    point = footOf(p, a, b);
    return true;
  }
  if (form == VLT_CNBEnums::kX3D) {
    const bool inside = base >= 0 && static_cast<std::size_t>(base) < points3d.size();
    VLT_ASSERT(inside)(base);
    if (inside) point = points3d[static_cast<std::size_t>(base)];
    return inside;
  }
  // For k25 the bases 0, 1, 2, 3, 4, 5 start at vertices 0, 1, 2, 0, 3, 4. The table in
  // straightOrArc is a different one, where 4 means leg 2, so neither can stand in for the other.
  int vertex = base;
  if (form == VLT_CNBEnums::k12a && base == 1) vertex = 2;
  if (form == VLT_CNBEnums::k25) {
    if (base == 3) vertex = 0;
    else if (base == 4) vertex = 3;
    else if (base > 4) vertex = base - 1;
  }
  return shapedimsDrawReadVertex(drawn, vertex, point);
}

// The leg whose length dimension `index` of base vertex `base` shows.
int legOfValue(VLT_CNBEnums::ShapeForm form, int base, int index) {
  // Some cases go by the dimension's index, others by the base vertex from setIndexRotate. For kB1
  // bases 0 and 1 trade legs; for kE2 the indices 1, 2, 3, 4 show legs 2, 1, 1, 3.
  switch (form) {
    case VLT_CNBEnums::kB1:
      return base == 1 ? 0 : base == 0 ? 1 : base;
    case VLT_CNBEnums::kB3:
      return index == 2 ? 0 : index == 3 ? 2 : base;
    case VLT_CNBEnums::kC1:
    case VLT_CNBEnums::kC2:
    case VLT_CNBEnums::k15:
    case VLT_CNBEnums::k26:
      return index == 4 ? 1 : base;
    case VLT_CNBEnums::kC3:
    case VLT_CNBEnums::k46:
      if (index == 4) return 4;
      return index == 5 || index == 6 || index == 8 ? 1 : base;
    case VLT_CNBEnums::kE2:
      if (index == 1) return 2;
      if (index == 2 || index == 3) return 1;
      return index == 4 ? 3 : base;
    default:
      return base;
  }
}

// The prepared text of dimension i, empty when none.
CString preparedText(VLT_CNBEnums::ShapeForm form, int i, const CStringArray* texts) {
  // An empty result makes calcInsertPoint write the computed length itself. The bound is tested on
  // i first, so dimension 7 of kC3 needs eight entries though it reads entry 6.
  if (texts == nullptr || i >= texts->GetSize()) return CString();
  int entry = i;
  if (is(form, {VLT_CNBEnums::kC3, VLT_CNBEnums::k46}) && (i == 7 || i == 8)) {
    entry = i == 7 ? 6 : 5;
  } else if (is(form, {VLT_CNBEnums::kB4, VLT_CNBEnums::k46}) && i == 3) {
    entry = 1;
  } else if (form == VLT_CNBEnums::kE3) {
    if (i != 0) return CString();
    entry = 1;
  }
  return entry < texts->GetSize() ? texts->GetAt(entry) : CString();
}

// The direction laid into the plane of the normal.
AcGeVector3d intoPlane(const AcGeVector3d& direction, const AcGeVector3d& normal) {
  // A direction along the normal has no part in the plane, and the cross product below would be
  // zero, leaving no axis to rotate about.
  if (direction.isParallelTo(normal)) return vlt_GetArbitraryXAxis(normal);
  const double quarters = vlt_wmod(direction.angleTo(normal)) / (kPi / 2.0);
  if (quarters - std::floor(quarters) <= kTolerance) return direction;
  AcGeVector3d turned = normal;
  // A quarter turn of the normal towards the direction ends on the direction's projection in the
  // plane: for normal Z and direction (1, 0, 1) the axis is Y and the result X. It has the
  // normal's length, not the direction's.
  return turned.rotateBy(kPi / 2.0, normal.crossProduct(direction));
}

}  // namespace

// Returns 1 when there is a dimension to draw, else 0; middle may already be overwritten by then.
// A text that comes in non-empty is kept, but the length is still computed and must reach the
// minimum below.
int VLT_CExDimAdds::calcInsertPoint(int index, int last, VLT_CNBEnums::ShapeForm form, const double& scale,
                                    const double& angle, AcGePoint3d& textPoint, AcGePoint3d& middle,
                                    AcGeVector3d& direction, const AcDbPolyline& measured, const AcDbPolyline& drawn,
                                    const AcGiTextStyle& style, CString& text, int offsetSwitch, double realDiameter,
                                    double diameter, double hookRollRadius, const AcGiCommonDraw* draw,
                                    const std::vector<AcGePoint3d>& points3d, VLT_CNBEnums::ExtractDisplay,
                                    double further, const VLT_CNBEnums::Units& unit, const double* step,
                                    const AcDbPolyline* view, int flip) const {
  const double size = style.textSize();
  if (unusableSize(size) || index < 0 || index >= getNumberDim()) return 0;
  int base = index;
  int leg = index;
  bool turn = false;
  if (form != VLT_CNBEnums::kNoCode) setIndexRotate(form, index, base, leg, turn);

  AcGePoint3d drawnPair[2];
  AcGePoint3d measuredPair[2];
  AcGeVector3d bulge(0.0, 0.0, 0.0);
  if (getPts4Dim(index, leg, last, form, drawnPair, drawn, measuredPair, measured, realDiameter, diameter,
                 hookRollRadius, offsetSwitch, further, points3d, 0.0, bulge) == 0)
    return 0;
  if (drawnPair[0] == drawnPair[1] || measuredPair[0] == measuredPair[1]) return 0;
  const AcGeVector3d normal = normalOf(measured);
  AcGeVector3d dimension = drawnPair[1] - drawnPair[0];
  AcGeVector3d measuring = measuredPair[1] - measuredPair[0];
  // Both vectors turn together, because the measured one later tells calcLegLength onto which
  // direction to project the leg.
  if (turn) {
    dimension.rotateBy(kPi / 2.0, normal);
    measuring.rotateBy(kPi / 2.0, normal);
  }
  // Kept before the text may be reversed: the middle lies half of this vector from the start
  // point, whichever way the text reads.
  const AcGeVector3d placed = dimension;

  const AcGeVector3d xAxis = vlt_GetArbitraryXAxis(normal);
  const double unflipped = xAxis.angleTo(dimension, normal);
  double textAngle = flip != 0 ? vlt_wmod(kPi - unflipped) : unflipped;
  if (turnTextDir(textAngle, draw) != 0) {
    dimension = -dimension;
    measuring = -measuring;
  }

  // The stored offset in the plane of the polyline, sized for the text and
  // turned with it.
  const VLT_CDimValues& values = getVecDimValues()[static_cast<std::size_t>(index)];
  const AcGeVector3d yAxis = normal.crossProduct(xAxis);
  AcGeVector3d offset = values.m_PosLegDim.x * xAxis + values.m_PosLegDim.y * yAxis + values.m_PosLegDim.z * normal;
  // The length of the offset follows the text size: 0.3 becomes 0.375 at size 0.2. A zero offset
  // has no direction to stretch along and stays zero.
  if (!offset.isZeroLength()) offset += offset.normal() * (size - kOffsetTextSize);
  offset.rotateBy(textAngle + angle, normal);
  if (offsetSwitch != 0) offset = -offset;

  AcGePoint3d start;
  if (!basePoint(form, base, measured, drawn, points3d, start)) return 0;
  AcGeVector3d half = placed / 2.0;
  if (is(form, {VLT_CNBEnums::kE1, VLT_CNBEnums::k77})) half = acdbWcs2Ucs(half, drawn.database());
  middle = start + half + offset;
  if (!is(form, {VLT_CNBEnums::kE1, VLT_CNBEnums::k77}) && !(form == VLT_CNBEnums::kD3a && index == 2))
    middle += bulge;
  // Mirrors the middle through the second drawn point: with that point at x = 10, a middle at 8
  // lands at 12.
  if (form == VLT_CNBEnums::kB1 && index == 2) middle = drawnPair[1] + (drawnPair[1] - middle);
  if (form == VLT_CNBEnums::kE3 && base > 1 && static_cast<unsigned>(base) < drawn.numVerts() &&
      drawn.segType(static_cast<unsigned>(base)) == AcDbPolyline::kArc) {
    AcGeCircArc3d arc;
    AcGePoint3d from;
    AcGePoint3d to;
    if (drawn.getArcSegAt(static_cast<unsigned>(base), arc) == Acad::eOk &&
        shapedimsDrawReadVertex(drawn, base, from) && shapedimsDrawReadVertex(drawn, base + 1, to)) {
      // Shifts the middle from the chord out to the arc and keeps the offset. With radius 5 and
      // the chord 3 from the centre the shift is 2. For a half circle, chord middle and centre
      // coincide, so there is no outward direction and the middle stays.
      const AcGePoint3d chordMiddle = from + (to - from) / 2.0;
      const AcGeVector3d outwards = chordMiddle - arc.center();
      if (!outwards.isZeroLength()) middle += (arc.center() + outwards.normal() * arc.radius()) - chordMiddle;
    }
  }

  // The length shown.
  const VLT_CRcParam& params = *VLT_CRcParam::instance(measured.database());
  // The last dimension is fetched without a step and rounded below, after the halving and the
  // minimum test; the others come back already rounded.
  double value = calcLegLength(legOfValue(form, base, index), measured, offsetSwitch, 0, form, scale, realDiameter,
                               diameter, hookRollRadius, 0, further, &measuring, last != 0 ? nullptr : step, view);
  // calcLegLength gives the full diameter here, so it is halved: 0.1 becomes 0.05, and with norm
  // setting 1 and a diameter of 10 another 0.01 goes off.
  if (form == VLT_CNBEnums::kE3 && base == 1) {
    value /= 2.0;
    if (params.getNorm4Shape() == static_cast<VLT_CParamEnums::Norm4Shape>(1)) value -= diameter / 1000.0;
  }
  if (value < kTolerance) return 0;
  if (last != 0 && step != nullptr) {
    // The same rule as in roundToStep. With step 0.01 a value of 0.128 drops to just over 0.123
    // and lands on 0.12, while an exact 0.13 drops to just over 0.125 and stays 0.13.
    if (params.getPartLenRoundDown() != 0) value -= *step * 0.5 - kRoundDownSlack;
    value = vlt_round1(value, *step);
  }
  if (text.IsEmpty()) {
    if (view == nullptr) value = vlt_round(value, 2);
    const bool radius = (form == VLT_CNBEnums::kD3a && index == 2) || (form == VLT_CNBEnums::kE3 && base == 1);
    text = vltLenAsString(value, unit, radius ? 1 : 0, 0, step);
  }

  // The text centred on the middle point, across and along its direction.
  const AcGePoint2d extents = style.extents(text.GetString(), Adesk::kFalse, -1, Adesk::kFalse);
  const AcGeVector3d along = unitOf(dimension);
  bool mirror = false;
  bool turnAround = false;
  // drawLinearDim turns the text around by the same test, so the start must then move to the other
  // end: with the middle at x = 10 and a width of 2 the text starts at 9, or at 11 when turned.
  vlt_arrangeTextDir(normal, along, draw, mirror, turnAround);
  const double sign = turnAround ? -1.0 : 1.0;
  textPoint = middle - along * (sign * extents.x / 2.0);
  if (form == VLT_CNBEnums::kB1 && index == 2) textPoint = drawnPair[1] + offset;
  AcGeVector3d across = unitOf(placed);
  AcGeVector3d unflippedX = xAxis;
  unflippedX.rotateBy(unflipped, normal);
  // placed was not reversed with the text, while along may have been. The sign makes up for that,
  // so across points a quarter turn counterclockwise from along in both cases.
  across.rotateBy(unflippedX.isEqualTo(along) ? kPi / 2.0 : -kPi / 2.0, normal);
  textPoint -= across * (sign * extents.y / 2.0);
  direction = dimension;
  return 1;
}

int VLT_CExDimAdds::drawLinearDim(AcGiCommonDraw* draw, VLT_CNBEnums::ShapeForm form, const AcDbPolyline& measured,
                                  const AcDbPolyline& drawn, const AcGiTextStyle& style, const double& scale,
                                  const double& angle, int offsetSwitch, const std::vector<AcGePoint3d>& points3d,
                                  VLT_CNBEnums::ExtractDisplay display, double realDiameter, double diameter,
                                  double hookRollRadius, double further, const VLT_CNBEnums::Units& unit,
                                  const double* step, const CStringArray* texts, const AcDbPolyline* view) const {
  const auto* bmView = VLT_CRcBMView::cast(&measured);
  const bool hookDimOff = bmView != nullptr && bmView->isB1HookDimOn() == 0;
  const int count = getNumberDim();
  const AcGeVector3d normal = normalOf(measured);
  for (int i = 0; i < count; ++i) {
    if (getVecDimValues()[static_cast<std::size_t>(i)].m_ShowDim == 0) continue;
    if (form == VLT_CNBEnums::kB1 && i == 2 && hookDimOff) continue;
    CString text = preparedText(form, i, texts);
    // With two dimensions this form counts as having three, so neither is treated as the last: for
    // i = 1, 2 is compared with 3.
    const int counted = form == VLT_CNBEnums::kB1 && count == 2 ? 3 : count;
    const int last = i + 1 == counted ? 1 : 0;
    AcGePoint3d textPoint;
    AcGePoint3d middle;
    AcGeVector3d direction;
    if (calcInsertPoint(i, last, form, scale, angle, textPoint, middle, direction, measured, drawn, style, text,
                        offsetSwitch, realDiameter, diameter, hookRollRadius, draw, points3d, display, further, unit,
                        step, view, 0) != 0) {
      direction = intoPlane(direction, normal);
      AcGeVector3d textNormal = normal;
      // The marker follows the place in the list, not the number drawn so far: dimension 2 gets
      // 1002 even when dimension 1 is hidden.
      vltSetSelectionMarker(draw, i + 1000);
      bool mirror = false;
      bool turn = false;
      // Repeats the decision calcInsertPoint made for the start point; if the two disagreed, the
      // text would run away from its middle.
      vlt_arrangeTextDir(textNormal, direction, draw, mirror, turn);
      if (mirror) textNormal = -textNormal;
      if (turn) direction = -direction;
      if (draw != nullptr && style.textSize() > 0.0001)
        vlt_CommonDrawText(draw, textPoint, textNormal, direction, text.GetString(), -1, 0, style, false, 0.0);
    }
    // These forms draw no more than their first shown dimension; a hidden one has left by continue
    // and does not end the loop.
    if (is(form, {VLT_CNBEnums::kE1, VLT_CNBEnums::k77})) break;
  }
  return 1;
}
