// The bar-mark view's scaling (the scaling point of each bending shape, the
// correction before every drawing, the scaled end points), its reference
// points and angles (spiral middle, text block, first leg, polyline angle),
// the corrections of three bending shapes on a polyline of the caller's,
// the removal of an end vertex, and the tangent arc at a corner.
#include "classes/leafcast.h"
#include "vltrebar/bmview.h"

#include "db/dbapserv.h"
#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltbase/viewportscale.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barmark.h"
#include "vltrebar/meshparam.h"
#include "vltrebar/rcparam.h"
#include "constants.h"
#include "views/planscaling.h"

#include <cmath>
#include <numbers>

namespace {

using vlt::rebar::constants::kTolerance7Digits;
// Absolute limit, in radians, within which vltAddAdditionalArc takes a corner for straight and
// leaves it without an arc.
constexpr double kAngleEps = 0.0011920929;
// The turn of the start of an E3 hoop.
constexpr double kE3Turn = 0.2617926535897932;

// Lets correct4ScaleFactor skip the transformation when the factor differs from 1 only by rounding
// noise.
bool bmviewGeometryIsOne(double f) {
  const double d = std::fabs(f - 1.0);
  return d <= kTolerance7Digits || (f != 0.0 && d <= std::fabs(f) * kTolerance7Digits * 0.01);
}

// Works on a copy because rotateBy turns a vector in place and the caller still needs the
// original.
AcGeVector3d rotated(const AcGeVector3d& v, double angle, const AcGeVector3d& axis) {
  AcGeVector3d r = v;
  r.rotateBy(angle, axis);
  return r;
}

// The foot of the perpendicular from p onto the unbounded line through a and b.
AcGePoint3d bmviewGeometryFootOn(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b) {
  // d is not normalized, so the dot product is divided by the squared length. With a = (0,0), b =
  // (4,0) and p = (1,3) the share is 4 / 16 = 0.25 and the foot is (1,0).
  const AcGeVector3d d = b - a;
  // Coinciding points a and b define no line. The function then answers a, which also avoids a
  // division by zero.
  const double len2 = d.dotProduct(d);
  if (len2 <= 0.0) return a;
  return a + d * ((p - a).dotProduct(d) / len2);
}

// The angle in [0, 2 pi) at vertex i from the incoming leg (pointing back)
// to the outgoing leg, counter-clockwise about the normal.
double angleAtVertex(const AcDbPolyline& poly, unsigned int i) {
  // Needs a neighbour on both sides of i. A straight run gives pi; with the normal towards the
  // viewer, a right turn of 90 degrees gives pi/2 and a left turn of 90 degrees gives 3 pi/2.
  // vltAddAdditionalArc relies on this to tell the two turns apart.
  AcGePoint3d prev, at, next;
  poly.getPointAt(i - 1, prev);
  poly.getPointAt(i, at);
  poly.getPointAt(i + 1, next);
  const AcGeVector3d back = prev - at;
  const AcGeVector3d out = next - at;
  return vlt_wmod(back.angleTo(out, poly.normal()));
}

}  // namespace

// Scaling.

AcGePoint3d VLT_CRcBMView::getPt4Scaling() const {
  // Chooses the point that stays fixed while the bar is scaled. It is read from the view's own
  // polyline, never from a copy a caller is working on, so the drawing and the scaled end points
  // share one centre. Without a bar mark the shape is -1 and vertex 0 is used.
  AcGePoint3d point = AcGePoint3d::kOrigin;
  const VLT_CBarMark* mark = getBarMark();
  const int shape = mark != nullptr ? static_cast<int>(mark->getShape()) : -1;
  int vertex = 0;
  switch (shape) {
    case 0: case 1: case 36:
      vertex = 3;
      break;
    case 2: case 14: case 20: case 31: case 33:
      vertex = 2;
      break;
    case 18: case 19: case 23: case 24: case 25: case 28:
      vertex = 1;
      break;
    case 12: case 13: case 38:
      return getSpiralPtMid();
    default:
      break;
  }
  // A polyline with too few vertices for its shape falls back to the origin.
  if (getPointAt(vertex, point) != Acad::eOk) point = AcGePoint3d::kOrigin;
  return point;
}

// The shape changes come before the test of the factor, so they also apply to a view drawn at
// factor 1, and they are scaled along with the rest otherwise. A 3D bar has only bar scaled, any
// other bar only polyline.
void VLT_CRcBMView::correct4ScaleFactor(AcDbPolyline& polyline, AcGePolyline3d& bar) const {
  if (isToDrawSchematic()) makeSchematic(polyline);
  if (isToDrawB2LockVisible()) makeB2LockVisible(polyline, 0);
  const double f = getScaleFactor();
  if (bmviewGeometryIsOne(f)) return;
  const AcGePoint3d center = getPt4Scaling();
  if (isA3DBar() != 0) {
    // scaleInPlan gets the first try; the general matrix is applied only when it returns false, so
    // the polyline is not scaled twice.
    bar.transformBy(AcGeMatrix3d::scaling(f, center));
  } else if (!vlt::rebar::viewdraw::scaleInPlan(polyline, f, center)) {
    VLT_ASSERT_STATUS(polyline.transformBy(AcGeMatrix3d::scaling(f, center)));
  }
}

// A null polyline means the view's own start point. The point moves along its ray from the scaling
// point: with p = (2,0), q = (6,0) and factor 1.5 the result is (8,0). The polyline passed in must
// still be unscaled, or the factor is applied twice.
AcGePoint3d VLT_CRcBMView::getStartPointScaled(const AcDbPolyline* polyline) const {
  AcGePoint3d q = AcGePoint3d::kOrigin;
  if (polyline != nullptr) {
    VLT_ASSERT_STATUS(polyline->getStartPoint(q));
  } else {
    VLT_ASSERT_STATUS(getStartPoint(q));
  }
  const AcGePoint3d p = getPt4Scaling();
  return p + (q - p) * getScaleFactor();
}

// Counterpart of getStartPointScaled with the same centre and the same rule for a null polyline,
// so both ends fit one scaled bar.
AcGePoint3d VLT_CRcBMView::getEndPointScaled(const AcDbPolyline* polyline) const {
  AcGePoint3d q = AcGePoint3d::kOrigin;
  if (polyline != nullptr) {
    VLT_ASSERT_STATUS(polyline->getEndPoint(q));
  } else {
    VLT_ASSERT_STATUS(getEndPoint(q));
  }
  const AcGePoint3d p = getPt4Scaling();
  return p + (q - p) * getScaleFactor();
}

// Reference points and angles.

AcGePoint3d VLT_CRcBMView::getSpiralPtMid() const {
  // The middle is the centre of segment 0, so it exists only when the polyline begins with an arc.
  // Otherwise the origin is returned, which callers can't tell from a real centre lying there.
  if (AcDbPolyline::numVerts() < 2 || segType(0) != AcDbPolyline::kArc) return AcGePoint3d::kOrigin;
  AcGeCircArc3d arc;
  VLT_ASSERT_STATUS(getArcSegAt(0, arc));
  return arc.center();
}

// Three cases in order: a VE bar uses the insertion point as stored, the shapes E1, E3 and 77 use
// the centre of their first arc, and the others use a corrected insertion point.
AcGePoint3d VLT_CRcBMView::getPt4TextBlock() const {
  if (isVEBar()) return m_ptInsert;
  if (const VLT_CBarMark* mark = getBarMark()) {
    const VLT_CNBEnums::ShapeForm shape = mark->getShape();
    if (shape == VLT_CNBEnums::kE1 || shape == VLT_CNBEnums::kE3 || shape == VLT_CNBEnums::k77)
      return getSpiralPtMid();
  }
  AcGePoint3d start = AcGePoint3d::kOrigin;
  if (getStartPoint(start) != Acad::eOk) start = AcGePoint3d::kOrigin;
  // Only the offset from the bar's start is multiplied, so the block keeps its direction from the
  // bar. With start (1,1), insertion point (3,1) and correction 0.5 it lands on (2,1).
  return start + (m_ptInsert - start) * getViewportTBCorrection();
}

double VLT_CRcBMView::getAngle4TextBlock() const {
  // The angle of the current viewport is added to the common one only when text blocks are kept
  // per viewport; without parameters the common angle stands alone.
  const VLT_CMeshParam* param = VLT_CMeshParam::instance(nullptr);
  if (param == nullptr || !param->getTbPerVp()) return m_Angle;
  return m_Angle + m_BMViewData.getById(vltGetCurViewportObjectIdDBX()).getAngle4Block();
}

AcGeVector3d VLT_CRcBMView::get1stVec() const {
  // k is the vertex where the first leg begins. It moves past the leading vertices only for the
  // listed shapes, and only while getExInFwReestablish is nonzero.
  int k = 0;
  if (getExInFwReestablish() != 0) {
    if (const VLT_CBarMark* mark = getBarMark()) {
      const VLT_CNBEnums::ShapeForm shape = mark->getShape();
      if (shape == VLT_CNBEnums::kB2 || shape == VLT_CNBEnums::kB4 || shape == VLT_CNBEnums::k31B2) k = 2;
      if (shape == VLT_CNBEnums::k25) k = 1;
    }
  }
  AcGePoint3d a;
  if (getPointAt(k, a) != Acad::eOk) return AcGeVector3d(0.0, 0.0, 0.0);
  AcGePoint3d b = a;
  // Walks on until a vertex differs from a, so duplicate vertices at the start don't yield a zero
  // leg. The loop has no bound of its own: it ends when getPointAt fails past the last vertex, and
  // b = a then makes the result the zero vector.
  for (int i = k + 1;; ++i) {
    if (getPointAt(i, b) != Acad::eOk) {
      b = a;
      break;
    }
    if (!b.isEqualTo(a)) break;
  }
  return b - a;
}

// Measures the first leg against the arbitrary X axis of the view's normal and hands only that
// angle to initGeoVO. A zero leg counts as angle 0. firstLeg is written only after the range test
// has passed, so a caller should give it a value beforehand.
void VLT_CRcBMView::setAnglePoly(AcGeVector3d* firstLeg) {
  assertWriteEnabled();
  const AcGeVector3d v = get1stVec();
  const AcGeVector3d x = vlt_GetArbitraryXAxis(normal());
  const double angle = v.isZeroLength() ? 0.0 : vlt_wmod(x.angleTo(v, normal()));
  if (angle < -kTolerance7Digits || angle > 2.0 * std::numbers::pi + kTolerance7Digits) return;
  initGeoVO(nullptr, nullptr, nullptr, &angle);
  if (firstLeg != nullptr) *firstLeg = v;
}

// On an arc the direction depends on point, which has to lie on the arc for a tangent to exist; if
// there is none, deriv keeps the caller's value. On a line point plays no part, and the result is
// the unit vector from the segment's start to its end.
void vltGetFirstDeriv(const AcDbPolyline& polyline, const AcGePoint3d& point, int segment, AcGeVector3d& deriv) {
  const unsigned int i = static_cast<unsigned int>(segment);
  if (polyline.segType(i) == AcDbPolyline::kArc) {
    AcGeCircArc3d arcSeg3d;
    VLT_ASSERT_STATUS(polyline.getArcSegAt(i, arcSeg3d));
    const AcGePoint3d& insertPoint = point;
    AcGeLine3d line;
    if (!arcSeg3d.tangent(insertPoint, line)) {
      ::vlt::smartassert::SmartAssert("arcSeg3d.tangent ( insertPoint, line )").setFileContext(__FILE__, __LINE__);
      return;
    }
    deriv = -line.direction();
    return;
  }
  AcGeLineSeg3d line;
  VLT_ASSERT_STATUS(polyline.getLineSegAt(i, line));
  deriv = line.direction().normal();
}

// Null arguments and 3D bars return 0 before target is touched. calcE3Upbending and
// getOutLinePolys ignore the returned number and look at target's vertex count instead, so an
// early return must leave target as it was.
int getPolyWithoutHooks(const VLT_CBarMark* mark, const VLT_CViewObject* view, AcDbPolyline* target) {
  if (view == nullptr || target == nullptr) return 0;
  const auto* bmView = vlt::rebar::leafCast<VLT_CRcBMView>(view);
  if (bmView != nullptr && bmView->isA3DBar() != 0) return 0;
  VLT_ASSERT_STATUS(vlt_copyPoly(*view, *target));
  if (mark == nullptr || bmView == nullptr) return static_cast<int>(target->numVerts());
  if (bmView->getExInFwReestablish() == 0) return static_cast<int>(bmView->AcDbPolyline::numVerts()) - 1;
  return mark->getNumVerts() - 1;
}

// Shape corrections.

AcDbPolyline* VLT_CRcBMView::calcISO_33Correction(AcDbPolyline& polyline) const {
  // The correction is defined for eight vertices only. A polyline with another count is replaced
  // by the view's own, and if that doesn't have eight either it is returned without the shift.
  if (polyline.numVerts() != 8) {
    VLT_ASSERT_STATUS(vlt_copyPoly(*this, polyline));
  }
  if (polyline.numVerts() != 8) return &polyline;
  const VLT_CBarMark* mark = getBarMark();
  const double d = mark != nullptr ? mark->getRealDiameter() / 1000.0 : 0.0;
  AcGeLineSeg3d first;
  VLT_ASSERT_STATUS(polyline.getLineSegAt(0, first));
  // o points to the right of the first leg, one diameter long, and is subtracted below, so the
  // vertices move left. With the leg along +x, the normal along +z and a real diameter of 12, o is
  // (0,-0.012) and the points rise by 0.012. A second call on the same polyline would shift them
  // again.
  AcGeVector3d o = first.direction().normal() * d;
  o.rotateBy(-std::numbers::pi / 2.0, normal());
  // The two vertices at each end move together, which keeps the end legs' length and direction;
  // the middle four stay.
  for (unsigned int i : {0u, 1u, 6u, 7u}) {
    AcGePoint3d p;
    VLT_ASSERT_STATUS(polyline.getPointAt(i, p));
    VLT_ASSERT_STATUS(vltSetPointAt(polyline, i, p - o));
  }
  return &polyline;
}

void VLT_CRcBMView::makeB2LockVisible(AcDbPolyline& polyline, int drawMode) const {
  if (polyline.numVerts() != 7) return;
  const VLT_CBarMark* mark = getBarMark();
  const double d = mark != nullptr ? mark->getRealDiameter() / 1000.0 : 0.0;
  const double s = m_nmCorrection;
  // All four points are read before any is written, because both shift vectors must come from the
  // uncorrected end legs.
  AcGePoint3d a0, a1, a5, a6;
  VLT_ASSERT_STATUS(polyline.getPointAt(0, a0));
  VLT_ASSERT_STATUS(polyline.getPointAt(1, a1));
  VLT_ASSERT_STATUS(polyline.getPointAt(5, a5));
  VLT_ASSERT_STATUS(polyline.getPointAt(6, a6));
  // The ends are pushed apart crosswise: the first leg moves along the last leg's outward
  // direction and the last leg along the first one's. A real diameter of 10 with correction 1
  // gives a shift of 0.02.
  AcGeVector3d a = (a6 - a5).normal() * (d * 2.0 * s);
  const AcGeVector3d b = (a0 - a1).normal() * (d * 2.0 * s);
  // A nonzero mode sends the first leg the opposite way and twice as far, 0.04 in that example;
  // the last leg's shift stays the same.
  if (drawMode != 0) a = a * -2.0;
  VLT_ASSERT_STATUS(vltSetPointAt(polyline, 0, a0 + a));
  VLT_ASSERT_STATUS(vltSetPointAt(polyline, 1, a1 + a));
  VLT_ASSERT_STATUS(vltSetPointAt(polyline, 5, a5 + b));
  VLT_ASSERT_STATUS(vltSetPointAt(polyline, 6, a6 + b));
}

// Whatever the polyline held is overwritten by a copy of the view's bar, so edits made before this
// call are lost unless the copy returns early. Fewer than four vertices are left uncorrected.
AcDbPolyline* VLT_CRcBMView::calcE3Upbending(AcDbPolyline& polyline) const {
  getPolyWithoutHooks(getBarMark(), this, &polyline);
  if (polyline.numVerts() < 4) return &polyline;
  double b0 = 0.0;
  double b2 = 0.0;
  VLT_ASSERT_STATUS(polyline.getBulgeAt(0, b0));
  VLT_ASSERT_STATUS(polyline.getBulgeAt(2, b2));
  // The old ends and bulges are kept here since the steps below move vertex 0 and renumber the
  // vertices from 3 on.
  AcGePoint3d s, e;
  VLT_ASSERT_STATUS(polyline.getStartPoint(s));
  VLT_ASSERT_STATUS(polyline.getEndPoint(e));
  const AcGePoint3d m = getSpiralPtMid();
  const AcGePoint3d p = m + rotated(s - m, m_IsMirrored == 0 ? -kE3Turn : kE3Turn, normal());
  // A bulge is the tangent of a quarter of the arc's angle, so segment 0 now sweeps about 4 *
  // 0.71995 = 2.88 radians, or 165 degrees. The old sign is kept because it holds the direction of
  // travel.
  const double bulge = std::tan(0.71995);
  VLT_ASSERT_STATUS(polyline.setBulgeAt(0, b0 >= 0.0 ? bulge : -bulge));
  VLT_ASSERT_STATUS(vltSetPointAt(polyline, 0, p));
  // u is the part of the turned start that stands off the line from the middle to the old start.
  // The new vertex and the end are shifted by the same u.
  const AcGeVector3d u = p - bmviewGeometryFootOn(p, m, s);
  VLT_ASSERT_STATUS(vltAddVertexAt(polyline, 3, s + u, 0.0, -1.0, -1.0));
  VLT_ASSERT_STATUS(vltSetPointAt(polyline, 4, e + u));
  // After the insertion the old segment 2 is split: a straight piece now leads to the new vertex
  // 3, and the old bulge b2 moves on to segment 3. Setting these before the insertion would
  // address the wrong segments.
  VLT_ASSERT_STATUS(polyline.setBulgeAt(2, 0.0));
  VLT_ASSERT_STATUS(polyline.setBulgeAt(3, b2));
  return &polyline;
}

void VLT_CRcBMView::removeHook(int vertex, int withDims) {
  if (getExInFwReestablish() == 0) return;
  assertWriteEnabled();
  // One dimension goes with the leg, the first for vertex 0 and the last for any other vertex, so
  // a nonzero vertex is expected to be the far end. Shape B3 keeps its list.
  if (withDims != 0 && !m_VecDimValues.empty()) {
    const VLT_CBarMark* mark = getBarMark();
    if (mark == nullptr || mark->getShape() != VLT_CNBEnums::kB3) {
      if (vertex == 0) {
        m_VecDimValues.erase(m_VecDimValues.begin());
      } else {
        m_VecDimValues.pop_back();
      }
    }
  }
  if (vertex == 0) {
    // The leg has to be measured before removeVertexAt, after which segment 0 is a different one.
    AcGeLineSeg3d first;
    VLT_ASSERT_STATUS(getLineSegAt(0, first));
    const AcGeVector3d t = first.endPoint() - first.startPoint();
    const VLT_CRcParam* params = VLT_CRcParam::instance(database());
    const double correction = getViewportTBCorrection();
    // With a correction of 0.5 and the 152 display on, a leg of 0.2 counts as 0.4 for the block's
    // vector. A zero correction leaves the leg undivided.
    const AcGeVector3d shown =
        params != nullptr && params->get152Display() != 0 && correction != 0.0 ? t / correction : t;
    const VLT_CMeshParam* meshParams = VLT_CMeshParam::instance(nullptr);
    const bool perViewport = meshParams != nullptr && meshParams->getTbPerVp();
    VLT_CBMViewData& entry = m_BMViewData.getById(perViewport ? vltGetCurViewportObjectIdDBX() : AcDbObjectId::kNull);
    entry.m_VecToBlock -= shown;
    // The insertion point follows the new start by the full leg, so its offset from the start,
    // which getPt4TextBlock scales, is unchanged.
    m_ptInsert += t;
  }
  const unsigned int index = vertex == 0 ? 0u : static_cast<unsigned int>(vertex);
  VLT_ASSERT_STATUS(removeVertexAt(index));
  // Removing vertex 0 lowers the index of each later vertex by one, so the addition positions
  // follow.
  if (vertex == 0) moveAdditionPos(-1);
}

// Rounds one corner between two straight segments. A result of 0 means the corner was not
// eligible; 1 is also returned when the legs are too short and the polyline stays as it was.
int vltAddAdditionalArc(AcDbPolyline* polyline, int vertex, double radius) {
  if (polyline == nullptr || vertex <= 0) return 0;
  const unsigned int i = static_cast<unsigned int>(vertex);
  if (i + 1 >= polyline->numVerts() + (polyline->isClosed() ? 1u : 0u)) return 0;
  if (polyline->segType(i - 1) != AcDbPolyline::kLine || polyline->segType(i) != AcDbPolyline::kLine) return 0;
  double alpha = angleAtVertex(*polyline, i);
  const double d = std::fabs(alpha - std::numbers::pi);
  if (d <= kAngleEps || (alpha != 0.0 && d <= std::fabs(alpha) * kAngleEps * 0.01)) return 0;
  // The bulge is taken before alpha is folded below pi, since its sign tells the turn: a left turn
  // with alpha = 3 pi/2 gives +tan(pi/8) = 0.414, a right turn with pi/2 gives -0.414.
  const double bulge = -std::tan((std::numbers::pi - alpha) / 4.0);
  if (alpha > std::numbers::pi) alpha = 2.0 * std::numbers::pi - alpha;
  // Distance from the corner to each tangent point, equal to the radius times the cotangent of
  // half the corner angle. At a right angle it equals the radius; sharper corners need more.
  const double tangent = std::fabs(std::sin((std::numbers::pi - alpha) / 2.0) * radius / std::sin(alpha / 2.0));
  AcGeLineSeg3d in, out;
  VLT_ASSERT_STATUS(polyline->getLineSegAt(i - 1, in));
  VLT_ASSERT_STATUS(polyline->getLineSegAt(i, out));
  const double l1 = in.length();
  const double l2 = out.length();
  // Both tangent points must fall on their legs, and the length tests protect the divisions below.
  if (tangent < l1 + kTolerance7Digits && tangent < l2 + kTolerance7Digits && l1 > 0.0 && l2 > 0.0) {
    AcGePoint3d p1, p2;
    // A line's parameter runs by one per segment, so lengths become shares of the leg: with i = 1,
    // l1 = 2 and tangent 0.5 the first point lies at 0.75. Both points are computed before the
    // corner is removed, while the parameters still match.
    VLT_ASSERT_STATUS(polyline->getPointAtParam(static_cast<double>(i - 1) + 1.0 - tangent / l1, p1));
    VLT_ASSERT_STATUS(polyline->getPointAtParam(static_cast<double>(i) + tangent / l2, p2));
    VLT_ASSERT_STATUS(polyline->removeVertexAt(i));
    // The arc's bulge belongs to its start p1, and p2 begins the straight remainder. The polyline
    // gains one vertex, which a caller looping over corners has to allow for.
    VLT_ASSERT_STATUS(vltAddVertexAt(*polyline, i, p1, bulge, -1.0, -1.0));
    VLT_ASSERT_STATUS(vltAddVertexAt(*polyline, i + 1, p2, 0.0, -1.0, -1.0));
  }
  return 1;
}
