// The two drawing helpers of layings: the arrow from a laying to a bar and
// the line from a laying to its text block. Both draw two-point polylines
// through the context's raw geometry.
#include "classes/leafcast.h"
#include "vltrebar/layingbase.h"

#include "db/dbents.h"
#include "db/dbextents.h"
#include "ge/line3d.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltrebar/rcstyle.h"
#include "vltrebar/sbview.h"
#include "vltrebar/slview.h"
#include "vltrebar/sobview.h"

#include <cfloat>
#include <cmath>

namespace {

// The lowest finite double; a first point with this value in all three coordinates tells
// cDrawArrows that there is no arrow.
constexpr double kNoCoordinate = -1.7976931348623157e+308;
constexpr double kFlatZ = 0.0011920929;

void drawLine(AcGiCommonDraw* draw, const AcGePoint3d& a, const AcGePoint3d& b) {
  const AcGePoint3d points[2] = {a, b};
  draw->rawGeometry()->polyline(2, points, nullptr, -1);
}

// The points where the curve and the line from a to b meet, both bounded;
// with `extendLine` the line counts as unbounded.
AcGePoint3dArray crossings(const AcDbEntity& curve, const AcGePoint3d& a, const AcGePoint3d& b, bool extendLine) {
  AcGePoint3dArray points;
  // Coinciding points give an empty list, so callers treat them like a miss.
  if (a.isEqualTo(b)) return points;
  AcDbLine line(a, b);
  curve.intersectWith(&line, extendLine ? AcDb::kExtendArg : AcDb::kOnBothOperands, points);
  return points;
}

// The list must not be empty, because its first point is read unconditionally. On a tie the
// earlier point wins. The result refers into the list and must not outlive it.
const AcGePoint3d& nearestTo(const AcGePoint3d& p, const AcGePoint3dArray& points) {
  int best = 0;
  for (int i = 1; i < points.length(); ++i)
    if (points[i].distanceTo(p) < points[best].distanceTo(p)) best = i;
  return points[best];
}

// Puts a member back when the scope ends, also when an exception passes.
class RestoreOnExit {
 public:
  // The value is kept at construction, so the guard has to exist before the member is changed.
  explicit RestoreOnExit(int& member) : m_member(member), m_kept(member) {}
  ~RestoreOnExit() { m_member = m_kept; }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

 private:
  int& m_member;
  int m_kept;
};

}  // namespace

// Works in the caller's two points: past the early returns they come back projected and possibly
// trimmed.
void VLT_CLayingBase::cDrawArrows(AcGiCommonDraw* draw, AcGePoint3d* points, const AcDbPolyline& polyline, int flag,
                                  double maxLength) const {
  if (draw == nullptr || points == nullptr) return;
  if (points[0].isEqualTo(AcGePoint3d(kNoCoordinate, kNoCoordinate, kNoCoordinate))) return;
  const VLT_CRcSLView* setList = getRcSLView();
  if (setList == nullptr || setList->getDrawTextBlock() == 0) return;
  const VLT_CRcEnums::LayingType type = getLayingType();
  const auto* setOfBars = vlt::rebar::leafCast<VLT_CRcSoBView>(this);
  // This branch hands over the points before they are projected or trimmed. Without an extension
  // object the normal drawing goes on.
  if (draw->isDragging() && flag == 0) {
    if (VLT_CViewObject2ARX* app = getProtExt()) {
      app->drawArrowsLaying(this, draw, points);
      return;
    }
  }
  if (setOfBars != nullptr && flag == 0 && type == VLT_CRcEnums::kLT_S1) return;
  const AcGePlane plane(m_ptInsert, polyline.normal());
  // Both ends go into one plane parallel to the polyline's, since a difference in height alone
  // would keep the line and the curve from meeting.
  points[0] = points[0].orthoProject(plane);
  points[1] = points[1].orthoProject(plane);
  AcGePoint3dArray met;
  if (polyline.numVerts() >= 1) met = crossings(polyline, points[0], points[1], false);
  if (!met.isEmpty()) {
    points[0] = met[0];
  } else if (flag == 0) {
    // With flag 0 a miss shrinks the arrow to no length at its end point; with another flag the
    // projected start stays.
    points[0] = points[1];
  }
  const double length = points[0].distanceTo(points[1]);
  // The test for a positive length keeps the division from a zero divisor. A length of 1000 with a
  // maxLength of 250 passes the ratio 0.25.
  if (maxLength < length && length > 0.0) vlt_pzzpRX(points[0], points[1], maxLength / length, points[1]);
  if (flag != 0 && type == VLT_CRcEnums::kLT_S1 && setOfBars != nullptr && met.isEmpty() &&
      !getTextBlockVecs(draw).getVector(0).isZeroLength()) {
    const AcGeLineSeg3d m(m_ptInsert, m_ptInsert + setOfBars->getVecArrowNr(0));
    // Neighbouring children are joined along the segment, so four children give three pieces and a
    // single child gives none. A null child costs the pieces on both its sides.
    for (int i = 0; i + 1 < getNrOfChildren(); ++i) {
      const VLT_CViewObject* a = setOfBars->getChildNrView(i);
      const VLT_CViewObject* b = setOfBars->getChildNrView(i + 1);
      if (a == nullptr || b == nullptr) continue;
      drawLine(draw, m.closestPointTo(a->getPtInsert()), m.closestPointTo(b->getPtInsert()));
    }
    return;
  }
  if (setOfBars != nullptr && flag != 0 && met.isEmpty()) return;
  drawLine(draw, points[0], points[1]);
}

// The caller's direction is changed in place, by the rotation and the reversal below. With a flag
// other than 0 the style is still set and the selection marker still advanced, but no line is
// drawn.
void VLT_CLayingBase::cDrawLine2TextBlock(AcGiCommonDraw* draw, AcGePoint3d* points, AcGeVector3d& direction,
                                          int flag) const {
  if (draw == nullptr || points == nullptr) return;
  auto* self = const_cast<VLT_CLayingBase*>(this);
  auto* setOfBars = vlt::rebar::leafCast<VLT_CRcSoBView>(self);
  auto* setListView = vlt::rebar::leafCast<VLT_CRcSLView>(self);
  const AcGeVector3d axis = normal();
  AcGeVector3d offset(0, 0, 0);
  if (setOfBars != nullptr) {
    offset = getTextBlockVecs(draw).getVector(0);
    const bool front = setOfBars->getTBConnection() == VLT_CRcEnums::kFront;
    offset.rotateBy(front ? setOfBars->startAngle() : setOfBars->endAngle(), axis);
    // A quarter turn clockwise seen against the axis: about +Z, (1, 0, 0) becomes (0, -1, 0).
    direction.rotateBy(-1.5707963267948966, axis);
  }
  AcGePoint3d corners[6];
  const int cornerCount = getTextBlockPts(draw, corners, 1);
  const AcGePoint3d t0 = cornerCount > 0 ? corners[0] : m_ptInsert;
  const VLT_CRcStyle* style = getRcStyle();
  if (style != nullptr)
    style->set_RcLine(draw, this, static_cast<VLT_CRcEnums::LineName>(setOfBars != nullptr ? 15 : 25));
  AcGePoint3d a = points[1];
  AcGePoint3d b = points[0];
  // The line starts at points[1] by default; in these cases it starts at points[0] and the
  // direction turns with it.
  if ((setOfBars != nullptr && setOfBars->getTBConnection() == VLT_CRcEnums::kFront) || setListView != nullptr) {
    direction = -direction;
    a = points[0];
    b = points[1];
  }
  if (setOfBars != nullptr && setOfBars->getPartLengthType() == 1) offset = t0 - a;
  // Has to be worked out here, while b is still one of the two given points; b is replaced below.
  const bool nearB = t0.distanceTo(b) < t0.distanceTo(a);
  offset *= m_ViewportTBCorrection;

  // The view draws itself for the intersections without the line it is
  // drawing now.
  int unused = 0;
  // The guard holds a reference, so a laying of neither class binds it to the local above, which
  // is declared first and so outlives it. It must also come before the members are set to 0.
  RestoreOnExit keep(setOfBars != nullptr ? setOfBars->m_DrawBaseLine
                                          : (setListView != nullptr ? setListView->m_bDrawGroupLineBetween : unused));
  if (setOfBars != nullptr) {
    setOfBars->m_DrawBaseLine = 0;
    b = a + offset;
  } else {
    b = t0;
    if (setListView != nullptr) setListView->m_bDrawGroupLineBetween = 0;
  }

  const bool framed = style != nullptr && static_cast<int>(style->getFrameForm()) == 5;
  AcDbPolyline frame;
  if (framed) {
    AcDbExtents box;
    VLT_ASSERT_STATUS(getGeomExtentsOnlyTextBlock(box, 0.0, AcGePoint3d::kOrigin, 0));
    const AcGePoint3d lo = box.minPoint();
    const AcGePoint3d hi = box.maxPoint();
    unsigned int i = 0;
    for (const AcGePoint3d& p : {lo, AcGePoint3d(hi.x, lo.y, lo.z), hi, AcGePoint3d(lo.x, hi.y, lo.z)})
      VLT_ASSERT_STATUS(vltAddVertexAt(frame, i++, p, 0.0, -1.0, -1.0));
    frame.setClosed(Adesk::kTrue);
  }
  // The casts give both branches one type, so the reference binds to the frame or the view itself
  // without a copy.
  const AcDbEntity& target = framed ? static_cast<const AcDbEntity&>(frame) : static_cast<const AcDbEntity&>(*this);
  AcGePoint3dArray met = crossings(target, a, b, false);
  // If the segment from a to b misses, an unbounded line through b along the direction is tried.
  // The points found are not used, only whether there are any.
  if (met.isEmpty()) met = crossings(target, b + direction, b, true);
  if (nearB) a = points[0];
  bool found = false;
  if (!met.isEmpty()) {
    AcGePoint3d to = t0;
    // Tiny heights are flattened at both ends so that they do not make the line pass the target:
    // 0.001 becomes 0, while 0.002 stays.
    if (std::fabs(a.z) <= kFlatZ) a.z = 0.0;
    if (std::fabs(to.z) <= kFlatZ) to.z = 0.0;
    const AcGePoint3dArray hits = crossings(target, a, to, false);
    found = !hits.isEmpty();
    // The line stops at the crossing nearest its start. Without one it has no length, and the
    // short line along the direction is drawn below instead.
    b = found ? nearestTo(a, hits) : a;
  }
  self->nextSelectionMarker(draw);
  if (flag == 0) {
    const VLT_CRcSLView* setList = getRcSLView();
    if (setList != nullptr && setList->getDrawGroupLine() != 0) drawLine(draw, a, b);
    if (!found) {
      // The second line gets a selection marker of its own, and is drawn even when the group line
      // is switched off.
      self->nextSelectionMarker(draw);
      a = b + direction;
      drawLine(draw, a, b);
    }
  }
}
