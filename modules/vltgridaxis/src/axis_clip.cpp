// Viewport clipping: with the drawing's clipping switch on, an axis drawn
// into a layout viewport is shortened for that viewport only, so that each
// bubble that would leave the viewport is drawn just inside its border
// (rectangular viewports through the device corners, others through their
// clip boundary). The stored axis does not change.
#include "vltgridaxis/axis.h"

#include "common.h"
#include "db/dbents.h"
#include "db/dbviewport.h"
#include "ge/plane.h"
#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/textorient.h"
#include "vltbase/transactionmanager.h"
#include "vltbase/viewportcontain.h"

#include <cmath>
#include <memory>

namespace {

constexpr double kClipTwoPi = 6.283185307179586;

// The point of the list nearest to p (strictly nearer replaces); p itself
// for an empty list.
AcGePoint3d axisNearestPoint(const AcGePoint3dArray& points, const AcGePoint3d& p) {
  double best = 1e10;
  AcGePoint3d nearest = p;
  for (const AcGePoint3d& q : points) {
    const double d = q.distanceTo(p);
    if (d < best) {
      best = d;
      nearest = q;
    }
  }
  return nearest;
}

// The angle of a point on the arc: counter-clockwise about the arc's normal
// from its reference vector, within the arc's own range, so that points
// beyond half a turn keep their place along the arc.
double angleOnArc(const AcGeCircArc3d& arc, const AcGePoint3d& p) {
  double a = arc.refVec().angleTo(p - arc.center(), arc.normal());
  while (a < arc.startAng()) a += kClipTwoPi;
  while (a >= arc.startAng() + kClipTwoPi) a -= kClipTwoPi;
  return a;
}

// The smallest (wantMin) or largest angle of the points; the start value
// (1e10 / -1e10) for an empty list.
double extremeIntersectionAngle(const AcGeCircArc3d& arc, const AcGePoint3dArray& points, bool wantMin) {
  double extreme = wantMin ? 1e10 : -1e10;
  for (const AcGePoint3d& p : points) {
    const double a = angleOnArc(arc, p);
    if (wantMin ? a < extreme : a > extreme) extreme = a;
  }
  return extreme;
}

bool insideCorners(const AcGePoint3d& p, const AcGeMatrix3d& worldToEye, const AcGePoint2d& ll,
                   const AcGePoint2d& ur) {
  const AcGePoint3d e = worldToEye * p;
  return ll.x <= e.x && e.x <= ur.x && ll.y <= e.y && e.y <= ur.y;
}

// The layout viewport drawn into, held open for read while a cut runs,
// when it clips to a boundary of its own.
class ClippingViewport {
 public:
  explicit ClippingViewport(const AcGiViewportDraw* draw) {
    const AcDbObjectId id = draw != nullptr ? draw->viewportObjectId() : AcDbObjectId();
    if (id.isNull()) return;
    manager_ = std::make_unique<VLT_DOZTransactionManager>(id.database(), false);
    AcDbObject* object = nullptr;
    if (manager_->getObject(object, id, AcDb::kForRead, false, false) != Acad::eOk) return;
    const AcDbViewport* viewport = AcDbViewport::cast(object);
    if (viewport == nullptr || !viewport->isNonRectClipOn()) return;
    viewport_ = viewport;
    modelspace2paperspace(viewport_, toPaper_);
  }

  // Null unless the viewport clips to a boundary.
  const AcDbViewport* viewport() const { return viewport_; }
  const AcGeMatrix3d& toPaper() const { return toPaper_; }
  bool outside(const AcGePoint3d& modelPoint) const {
    return vlt_isPointInsideViewPort(toPaper_ * modelPoint, viewport_) == 0;
  }

 private:
  std::unique_ptr<VLT_DOZTransactionManager> manager_;
  const AcDbViewport* viewport_ = nullptr;
  AcGeMatrix3d toPaper_;
};

// Runs `meet` on the viewport's clip boundary curve (opened for read in its
// drawing) when it is a planar curve.
template <class Meet>
void withClipBoundary(const AcDbViewport& viewport, Meet&& meet) {
  const AcDbObjectId clipId = viewport.nonRectClipEntityId();
  if (!clipId.isValid()) return;
  VLT_DOZTransactionManager manager(clipId.database(), false);
  AcDbObject* object = nullptr;
  if (manager.getObject(object, clipId, AcDb::kForRead, false, false) != Acad::eOk) return;
  const AcDbCurve* boundary = AcDbCurve::cast(object);
  if (boundary == nullptr) return;
  AcGePlane plane;
  AcDb::Planarity planarity = AcDb::kNonPlanar;
  if (boundary->getPlane(plane, planarity) != Acad::eOk || planarity == AcDb::kNonPlanar) return;
  meet(*boundary);
}

// Paper-space points back in model space, on `plane` along the viewport's
// view direction.
void appendBackInModel(const AcGePoint3dArray& paperPoints, const AcDbViewport& viewport,
                       const AcGeMatrix3d& toPaper, const AcGePlane& plane, AcGePoint3dArray& points) {
  const AcGeMatrix3d toModel = toPaper.inverse();
  const AcGeVector3d viewDir = viewport.viewDirection();
  for (const AcGePoint3d& q : paperPoints) {
    AcGePoint3d p = toModel * q;
    p.z = p.project(plane, viewDir).z;
    points.append(p);
  }
}

// Where a straight axis segment crosses the viewport's clip boundary, in
// model space, on the axis plane.
void lineClipBoundaryIntersections(const AcGeLineSeg3d& seg, const AcGeVector3d& axisNormal,
                                   const AcDbViewport& viewport, const AcGeMatrix3d& toPaper,
                                   AcGePoint3dArray& points) {
  withClipBoundary(viewport, [&](const AcDbCurve& boundary) {
    AcDbLine line(toPaper * seg.startPoint(), toPaper * seg.endPoint());
    AcGePoint3dArray meet;
    VLT_ASSERT_STATUS(boundary.intersectWith(&line, AcDb::kOnBothOperands, meet));
    appendBackInModel(meet, viewport, toPaper, AcGePlane(seg.startPoint(), axisNormal), points);
  });
}

// Where an arc crosses the viewport's clip boundary, in model space, on the
// plane of the arc.
void arcClipBoundaryIntersections(const AcGeCircArc3d& arc, const AcDbViewport& viewport,
                                  const AcGeMatrix3d& toPaper, AcGePoint3dArray& points) {
  withClipBoundary(viewport, [&](const AcDbCurve& boundary) {
    AcGeCircArc3d onPaper(arc);
    onPaper.transformBy(toPaper);
    AcGePoint3d c = onPaper.center();
    c.z = 0.0;
    const auto flat = [](AcGePoint3d p) { return AcGePoint3d(p.x, p.y, 0.0); };
    AcGePoint3d s = flat(onPaper.startPoint());
    AcGePoint3d e = flat(onPaper.endPoint());
    if (onPaper.normal().z < 0.0) std::swap(s, e);
    AcDbArc paperArc(c, onPaper.radius(), std::atan2(s.y - c.y, s.x - c.x), std::atan2(e.y - c.y, e.x - c.x));
    AcGePoint3dArray meet;
    VLT_ASSERT_STATUS(boundary.intersectWith(&paperArc, AcDb::kOnBothOperands, meet));
    AcGePlane plane;
    arc.getPlane(plane);
    appendBackInModel(meet, viewport, toPaper, plane, points);
  });
}

}  // namespace

void VLT_CAxis::cutAxisLineWithViewPort(const AcGiViewportDraw* draw, const AcGePoint2d& ll, const AcGePoint2d& ur,
                                        const AcGeMatrix3d& worldToEye, const AcGeLineSeg3d* const border, double r,
                                        AcGeLineSeg3d& seg) const {
  if (!vlt::gridaxis::axisVpClip(axisDatabase())) return;
  const bool atStart = captionStart() == 1;
  const bool atEnd = captionEnd() == 1;
  const ClippingViewport clip(draw);
  const bool nonRect = clip.viewport() != nullptr;

  // The far edges of the bubbles.
  const AcGeVector3d u = (m_endPoint - m_startPoint).normal();
  AcGePoint3d p1 = atStart ? seg.startPoint() - u * (2.0 * r) : seg.startPoint();
  AcGePoint3d p2 = atEnd ? seg.endPoint() + u * (2.0 * r) : seg.endPoint();
  const bool in1 = !(atStart && !insideCorners(p1, worldToEye, ll, ur));
  const bool in2 = !(atEnd && !insideCorners(p2, worldToEye, ll, ur));
  if (in1 && in2 && !nonRect) return;

  const AcGeLineSeg3d work(p1, p2);
  AcGePoint3dArray crossings;
  for (int i = 0; i < 4; ++i) {
    AcGePoint3d p;
    if (work.intersectWith(border[i], p)) crossings.append(p);
  }
  const AcGeVector3d d = u * (2.5 * r);
  const AcGeVector3d axisNormal = normal();
  // One end: moved to the border crossing nearest it, then, for a clip
  // boundary, to the boundary crossing nearest it.
  auto cutEnd = [&](bool caption, bool inside, AcGePoint3d& p, const AcGeVector3d& step) {
    bool moved = false;
    AcGePoint3d test = p;
    if (caption && !inside) {
      test = axisNearestPoint(crossings, p);
      p = test + step;
      moved = true;
    }
    if (caption && nonRect && clip.outside(test)) {
      AcGePoint3dArray onBoundary;
      lineClipBoundaryIntersections(work, axisNormal, *clip.viewport(), clip.toPaper(), onBoundary);
      if (!onBoundary.isEmpty()) {
        p = axisNearestPoint(onBoundary, p) + step;
        moved = true;
      }
    }
    return moved;
  };
  const AcGePoint3d start = seg.startPoint();
  const AcGePoint3d end = seg.endPoint();
  if (!cutEnd(atStart, in1, p1, d)) p1 = start;
  if (!cutEnd(atEnd, in2, p2, -d)) p2 = end;
  seg.set(p1, p2);
}

void VLT_CAxis::cutAxisArcWithViewPort(const AcGiViewportDraw* draw, const AcGePoint2d& ll, const AcGePoint2d& ur,
                                       const AcGeMatrix3d& worldToEye, const AcGeLineSeg3d* const border, double r,
                                       AcGeCircArc3d& arc) const {
  if (!vlt::gridaxis::axisVpClip(axisDatabase())) return;
  const bool atStart = captionStart() == 1;
  const bool atEnd = captionEnd() == 1;
  const ClippingViewport clip(draw);
  const bool nonRect = clip.viewport() != nullptr;

  // The central angle of a chord of length 2r.
  const double R = arc.radius();
  const double root = R * R - r * r;
  const double theta2 = r > 0.0 ? 4.0 * std::atan((R - std::sqrt(root > 0.0 ? root : 0.0)) / r) : 0.0;
  AcGeCircArc3d work(arc);
  work.setAngles(arc.startAng() - theta2, arc.endAng() + theta2);
  const bool in1 = !(atStart && !insideCorners(work.startPoint(), worldToEye, ll, ur));
  const bool in2 = !(atEnd && !insideCorners(work.endPoint(), worldToEye, ll, ur));
  if (in1 && in2 && !nonRect) return;

  AcGePoint3dArray crossings;
  for (int i = 0; i < 4; ++i) {
    int count = 0;
    AcGePoint3d q1, q2;
    if (work.intersectWith(border[i], count, q1, q2) && count > 0) {
      crossings.append(q1);
      if (count > 1) crossings.append(q2);
    }
  }
  double s = arc.startAng();
  double e = arc.endAng();
  double ts = s;
  double te = e;
  if (atStart && !in1 && !crossings.isEmpty()) {
    ts = extremeIntersectionAngle(work, crossings, true);
    s = ts + theta2;
  }
  if (atStart && nonRect) {
    work.setAngles(ts, te);
    if (clip.outside(work.startPoint())) {
      AcGePoint3dArray onBoundary;
      arcClipBoundaryIntersections(work, *clip.viewport(), clip.toPaper(), onBoundary);
      if (!onBoundary.isEmpty()) {
        ts = extremeIntersectionAngle(work, onBoundary, true);
        s = ts + theta2;
      }
    }
  }
  if (atEnd && !in2 && !crossings.isEmpty()) {
    AcGeCircArc3d measured(arc);
    measured.setAngles(arc.startAng() - theta2, arc.endAng() + theta2);
    te = extremeIntersectionAngle(measured, crossings, false);
    e = te - theta2;
  }
  if (atEnd && nonRect) {
    work.setAngles(ts, te);
    if (clip.outside(work.endPoint())) {
      AcGePoint3dArray onBoundary;
      arcClipBoundaryIntersections(work, *clip.viewport(), clip.toPaper(), onBoundary);
      if (!onBoundary.isEmpty()) e = extremeIntersectionAngle(work, onBoundary, false) - theta2;
    }
  }
  // Cut ends that pass each other leave an arc of no length, not the rest
  // of the circle.
  arc.setAngles(s, e < s ? s : e);
}
