// The drawing of a detail-frame laying: its path, the outline of its width
// on the right, the group line on the left with a tick and an arrow head at
// each end, and the label at the middle of the group line. The same goes
// into proxy graphics.
#include "vltrebar/cprmframe.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbgitextstyle.h"
#include "db/dbsymtb.h"
#include "detailframes/drawing.h"
#include "ge/arc3d.h"
#include "gi/gidraw.h"
#include "gi/gitextstyle.h"
#include "vlt_assert/status_check.h"
#include "vltbase/commondraw.h"
#include "vltbase/drawscaler.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"
#include "vltbase/textorient.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/bmgrid.h"
#include "vltrebar/drawhelpers.h"
#include "vltrebar/entityqueries.h"
#include "vltrebar/meshfield.h"
#include "vltrebar/polylinequeries.h"
#include "constants.h"

#include <cmath>

namespace {

using vlt::rebar::constants::kPi;
// In radians, 22.5 degrees to each side of the arrow's axis, so the head opens by 45 degrees.
constexpr double kArrowHalfAngle = 0.392699082;

bool layingDrawEqual(const AcGePoint3d& a, const AcGePoint3d& b) {
  return EQUAL(a.x, b.x, GL_EPS) && EQUAL(a.y, b.y, GL_EPS) && EQUAL(a.z, b.z, GL_EPS);
}

void layingDrawDrawTwoPoints(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points, nullptr, -1);
}

// The path's direction at a parameter, measured from the arbitrary x-axis
// of the normal; 0 without a derivative.
double angleAt(const AcDbPolyline& path, double param) {
  AcGeVector3d derivative;
  if (path.getFirstDeriv(param, derivative) != Acad::eOk) return 0.0;
  return vlt_wmod(vlt_GetArbitraryXAxis(path.normal()).angleTo(derivative, path.normal()));
}

}  // namespace

// Fills an empty polyline with the group line and returns 1, or returns 0 when there is nothing to
// draw. A path whose ends coincide yields a single vertex if its length is displayed, which later
// code recognises as a label without a line; any other path yields two vertices.
int VLT_CCPRMLaying::getGroupline(AcDbPolyline& groupline) const {
  AcGePoint3d s;
  AcGePoint3d e;
  VLT_ASSERT_STATUS(getStartPoint(s));
  VLT_ASSERT_STATUS(getEndPoint(e));
  if (layingDrawEqual(s, e)) {
    if (m_DisplayLength == 0) return 0;
    VLT_ASSERT_STATUS(vltAddVertexAt(groupline, 0, s, 0.0, -1.0, -1.0));
    return 1;
  }
  double b = 0.0;
  VLT_ASSERT_STATUS(getBulgeAt(0, b));
  const double distance = m_Dist2Groupline * vlt_getNM(s, 1, this);
  if (segType(0) == AcDbPolyline::kArc) {
    AcGeCircArc3d arc;
    VLT_ASSERT_STATUS(getArcSegAt(0, arc));
    // For an arc the distance is the radius of the group line about the same centre, not a gap
    // from the path.
    arc.setRadius(distance);
    s = arc.startPoint();
    e = arc.endPoint();
  } else {
    AcGeVector3d v = e - s;
    // The quarter turn points to the right of the path, and subtracting it moves the line to the
    // left. With normal +z, a path along +x and distance 2, v becomes (0, -2, 0) and both ends
    // move up by 2.
    v.rotateBy(-kPi / 2.0, normal());
    v = v.normal() * distance;
    s -= v;
    e -= v;
  }
  // A bulge depends only on the included angle, so the path's value also fits the concentric arc,
  // and for a straight path it is 0.
  VLT_ASSERT_STATUS(vltAddVertexAt(groupline, 0, s, b, -1.0, -1.0));
  VLT_ASSERT_STATUS(vltAddVertexAt(groupline, 1, e, b, -1.0, -1.0));
  return 1;
}

// The points run from the path's start out to the right, along and back to its end; the path
// itself is the fourth side. A path from (0,0) to (4,0) with an effective width of 1 gives (0,0),
// (0,-1), (4,-1), (4,0). The result is 0 for an arc, which gets no such outline, though the points
// are filled in all the same.
int VLT_CCPRMLaying::getAdditionalLayingPts(AcGePoint3d points[4], const AcDbPolyline& groupline) const {
  VLT_ASSERT_STATUS(getStartPoint(points[0]));
  VLT_ASSERT_STATUS(getEndPoint(points[3]));
  AcGeVector3d w = points[3] - points[0];
  w.rotateBy(-kPi / 2.0, normal());
  // Coinciding ends leave a zero vector, which is not normalized; all four points then fall
  // together.
  if (!w.isZeroLength()) w.normalize();
  w *= m_LayingWidth * vlt_getNM(points[0], 1, this);
  points[1] = points[0] + w;
  points[2] = points[3] + w;
  return groupline.numVerts() > 0 && groupline.segType(0) == AcDbPolyline::kArc ? 0 : 1;
}

void VLT_CCPRMLaying::getTextStyle(AcGiTextStyle& style, AcGiCommonDraw* draw) const {
  vlt::rebar::frames::loadTextStyle(style, m_StyleText, database());
  style.setTextSize(vltGetTextSize(draw, 1.0, m_StyleText.m_Height) / VLT_CBMGrid::getVPCorrect());
}

// Returns the point where the text begins and sets direction, style and normalOut. The start is
// the middle of the group line, moved off the line by a gap, moved back by half the text width and
// finally shifted by m_vecToBlock. On a line from x 0 to x 10, a text 4 wide begins at x 3 before
// that last shift.
AcGePoint3d VLT_CCPRMLaying::getPtText(AcGeVector3d& direction, AcGiTextStyle& style, const CString& text,
                                       AcGeVector3d& normalOut, AcGiCommonDraw* draw, const AcDbPolyline& groupline) {
  normalOut = normal();
  AcGePoint3d s;
  AcGePoint3d e;
  VLT_ASSERT_STATUS(groupline.getStartPoint(s));
  VLT_ASSERT_STATUS(groupline.getEndPoint(e));
  AcGeVector3d u = e - s;
  if (!u.isZeroLength()) u.normalize();
  direction = u.perpVector();
  if (!direction.isZeroLength()) direction.normalize();
  getTextStyle(style, draw);
  if (s.isEqualTo(e)) {
    // A one-vertex group line: the label at the start, read along the axis.
    direction = vlt_GetArbitraryXAxis(normalOut);
    AcGePoint3d p;
    VLT_ASSERT_STATUS(getStartPoint(p));
    const double angle = getAngle(1, 0.0);
    if (angle > kPi / 2.0 + GL_EPS && angle < 3.0 * kPi / 2.0 + GL_EPS) {
      VLT_ASSERT_STATUS(getEndPoint(p));
      direction = -direction;
    }
    return p;
  }
  const AcGePoint2d box = style.extents(text.GetString(), Adesk::kTrue, -1, Adesk::kFalse);
  double w = box.x;
  double t = box.y;
  // Without a draw context the extents are corrected by the factor that the last commonDraw() took
  // from its viewport.
  if (draw == nullptr) {
    w *= m_TextCorrection;
    t *= m_TextCorrection;
  }
  double g = style.textSize() / VLT_CBMGrid::getVPCorrect() * 0.25;
  AcGePoint3d m;
  VLT_ASSERT_STATUS(groupline.getPointAtParam(0.5, m));
  // True when direction points to the bulging side of an arc: a step that way from the middle
  // leads farther from the start than a step back. A label that has been moved by m_vecToBlock is
  // not treated so.
  const bool arcSide = m_vecToBlock.isZeroLength() && groupline.hasBulges() &&
                       s.distanceTo(m + g * direction) > s.distanceTo(m - g * direction);
  bool flipNormal = false;
  bool mirror = false;
  if (draw != nullptr) vlt_arrangeTextDir(normalOut, u, draw, flipNormal, mirror);
  if (flipNormal) normalOut = -normalOut;
  // Puts the text on the other side of the arc, with its height added so that it clears the line
  // by the same gap. A gap of 0.5 and a height of 2 give -2.5, so the text spans -2.5 to -0.5.
  if (groupline.segType(0) == AcDbPolyline::kArc && arcSide == mirror) g = -g - t;
  if (mirror) {
    u = -u;
    m -= g * direction;
  } else {
    m += g * direction;
  }
  // This has to follow the mirroring, because the half width is taken back along the direction in
  // which the text is finally read.
  m -= (w / 2.0) * u;
  direction = u;
  return m + m_vecToBlock;
}

// With a null context the label's place is still worked out and stored, but nothing is drawn.
void VLT_CCPRMLaying::drawText(AcGiCommonDraw* draw, const AcDbPolyline& groupline, AcGiTextStyle& style) {
  const CString text = getText2Display();
  const AcDbObjectId key = vlt::rebar::frames::viewportKey(draw);
  // Loaded here as well, because a plot that reuses a stored position skips getPtText(), while the
  // text and the caller's arrow heads still need the style.
  getTextStyle(style, draw);
  AcGeVector3d n = normal();
  // Plots and saves show the label where the screen last put it; one never
  // shown there (a drawing saved as it was read) is placed now.
  if (vltIsPlotOrSave(draw) == 0 || m_TextPositions.count(key) == 0)
    m_TextPositions[key] = getPtText(m_TextDirections[key], style, text, n, draw, groupline);
  if (draw == nullptr) return;
  draw->subEntityTraits().setColor(static_cast<Adesk::UInt16>(m_StyleText.m_Color));
  draw->subEntityTraits().setLineWeight(static_cast<AcDb::LineWeight>(m_StyleText.m_LineWeight));
  // During a drag the position is kept up to date, but the text itself is left out.
  if (draw->isDragging()) return;
  vlt_CommonDrawText(draw, m_TextPositions[key], n, m_TextDirections[key], text.GetString(), -1, 0, style, false,
                     0.0);
}

void VLT_CCPRMLaying::drawGroupline(AcGiCommonDraw* draw, const AcDbPolyline& groupline) {
  AcGiTextStyle style;
  // The label comes first because it fills style, whose text size sets the size of the arrow heads
  // below.
  drawText(draw, groupline, style);
  if (groupline.numVerts() <= 1 || draw == nullptr) return;
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setColor(static_cast<Adesk::UInt16>(m_StyleGroupline.m_Color));
  traits.setLineWeight(static_cast<AcDb::LineWeight>(m_StyleGroupline.m_LineWeight));
  if (database() != nullptr) {
    const AcDbObjectId linetype = vlt::rebar::frames::linetypeNamed(database(), m_StyleGroupline.m_Linetype);
    // If the drawing has no linetype of that name, the trait is left as it was.
    if (!linetype.isNull()) traits.setLineType(linetype);
  }
  vlt_CommonDrawPline(draw, groupline, -1, false, 0.0);
  drawArrows(draw, style.textSize(), groupline);
}

// All sizes follow the label: a text size of 2 gives wings of length 1 and a tick arm of 1.2. The
// vectors are built along the arbitrary x-axis and turned afterwards. At the start the wings point
// forward and at the end backward, so both heads lie along the line with their tips on its ends.
void VLT_CCPRMLaying::drawArrows(AcGiCommonDraw* draw, double textSize, const AcDbPolyline& groupline) const {
  AcGePoint3d points[2];
  VLT_ASSERT_STATUS(groupline.getStartPoint(points[0]));
  VLT_ASSERT_STATUS(groupline.getEndPoint(points[1]));
  static const double s = std::sin(kArrowHalfAngle);
  static const double c = std::cos(kArrowHalfAngle);
  const double h = 0.5 * textSize;
  const double l = 1.2 * h;
  const AcGeVector3d n = normal();
  const AcGeVector3d x = vlt_GetArbitraryXAxis(n).normal();
  const AcGeVector3d y = n.crossProduct(x).normal();
  AcGeVector3d tick = l * y;
  // The angle is taken from the path, which runs parallel to or concentric with the group line and
  // so has the same direction at its ends.
  drawOneArrow(draw, 0, points, tick, s * h * y + c * h * x, c * h * x - s * h * y, angleAt(*this, 0.0));
  // drawOneArrow() turns tick in place, so it has to be set anew for the second end.
  tick = l * y;
  drawOneArrow(draw, 1, points, tick, s * h * y - c * h * x, -c * h * x - s * h * y, angleAt(*this, 1.0));
}

void VLT_CCPRMLaying::drawOneArrow(AcGiCommonDraw* draw, int end, const AcGePoint3d points[2], AcGeVector3d& tick,
                                   const AcGeVector3d& wingA, const AcGeVector3d& wingB, double angle) const {
  const AcGeVector3d n = normal();
  const AcGePoint3d& p = points[end];
  tick.rotateBy(angle, n);
  AcGeVector3d a = wingA;
  AcGeVector3d b = wingB;
  a.rotateBy(angle, n);
  b.rotateBy(angle, n);
  const AcGePoint3d tickStart = p + tick;
  AcGePoint3d tickEnd;
  vlt_pzzpRX(tickStart, p, 2.0, tickEnd);
  layingDrawDrawTwoPoints(draw, tickStart, tickEnd);
  layingDrawDrawTwoPoints(draw, p + a, p);
  layingDrawDrawTwoPoints(draw, p + b, p);
}

void VLT_CCPRMLaying::commonDraw(AcGiCommonDraw* draw, const AcDbPolyline& groupline) {
  if (draw == nullptr || vlt::rebar::frames::drawingSuppressed()) return;
  m_TextCorrection = vlt_GetViewPortTBCorrection(draw);
  vlt_CommonDrawPline(draw, *this, -1, false, 0.0);
  AcGePoint3d points[4];
  // The four points are drawn as an open line, since the path drawn just before closes the shape.
  if (getAdditionalLayingPts(points, groupline) == 1) draw->rawGeometry()->polyline(4, points, nullptr, -1);
  drawGroupline(draw, groupline);
}

void VLT_CCPRMLaying::subViewportDraw(AcGiViewportDraw* draw) {
  vlt::kit::shieldedVoid([&] {
    if (vlt::rebar::frames::waitsForLoading(this)) return;
    AcDbPolyline groupline;
    // A path without extent whose length is not displayed draws nothing here, not even a label.
    if (getGroupline(groupline) == 0) return;
    VLT_CDrawScaler scaler(draw);
    commonDraw(draw, groupline);
  });
}

void VLT_CCPRMLaying::saveAs(AcGiWorldDraw* draw, AcDb::SaveType type) {
  vlt::kit::shieldedVoid([&] {
    if (!vlt::rebar::proxyGraphicsWanted()) return;
    const VLT_CDrawScaler current(nullptr);
    vlt::rebar::frames::ScaledModelTransform scaled(draw);
    AcDbPolyline::saveAs(draw, type);
    AcDbPolyline groupline;
    // The polyline's own graphics are saved even when there is no group line; only the additions
    // depend on it. On leaving, the model transform is popped before the draw scaler ends, as
    // locals are destroyed in reverse order.
    if (getGroupline(groupline) != 0) commonDraw(draw, groupline);
  });
}
