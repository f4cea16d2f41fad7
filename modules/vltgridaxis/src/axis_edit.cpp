// Editing a grid axis: grips and stretching, transformation, extending, and
// the curve operations that make new axes (splitting, offsetting) with the
// label settings copied over. An axis keeps its kind under every edit.
#include "vltgridaxis/axis.h"

#include "db/dbents.h"
#include "vltbase/polygeom.h"
#include "vltgridaxis/axisraster.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <vector>

namespace {

// Grip indices.
constexpr int kStartGrip = 0;
constexpr int kEndGrip = 1;
constexpr int kMiddleGrip = 2;
constexpr int kCentreGrip = 3;

bool holds(const AcDbIntArray& indices, int index) {
  return std::find(indices.begin(), indices.end(), index) != indices.end();
}

}  // namespace

Acad::ErrorStatus VLT_CAxis::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&, AcDbIntArray&) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    // A raster has no grips.
    if (isRasterObject()) return Acad::eOk;
    if (m_axisType == kLine) {
      gripPoints.append(m_startPoint);
      gripPoints.append(m_endPoint);
      gripPoints.append(m_startPoint + (m_endPoint - m_startPoint) * 0.5);
    } else {
      AcGePoint3d start, end, middle;
      calcArcPoints(start, end, middle);
      gripPoints.append(start);
      gripPoints.append(end);
      gripPoints.append(middle);
      gripPoints.append(m_centerPoint);
    }
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CAxis::getStretchPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                              AcDbIntArray& geomIds) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    if (isRasterObject()) return Acad::eOk;
    return getGripPoints(points, osnapModes, geomIds);
  });
}

namespace {

// Only the part of an offset in the plane of the axis moves points.
AcGeVector3d inPlane(const AcGeVector3d& offset, const AcGeVector3d& normal) {
  const AcGeVector3d n = normal.normal();
  return n.isZeroLength() ? offset : offset - n * offset.dotProduct(n);
}

}  // namespace

Acad::ErrorStatus VLT_CAxis::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled(true, true);
  const AcGeVector3d moved = inPlane(offset, normal());
  for (int index : indices) movePointAt(index, indices, moved);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled(true, true);
  const AcGeVector3d moved = inPlane(offset, normal());
  // A window round the whole arc moves it as a whole, as it does a
  // straight axis (whose ends both move).
  if (m_axisType != kLine && holds(indices, kStartGrip) && holds(indices, kEndGrip) &&
      holds(indices, kMiddleGrip)) {
    m_centerPoint += moved;
    return Acad::eOk;
  }
  for (int index : indices) {
    if (index == kStartGrip || index == kEndGrip) movePointAt(index, indices, moved);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::movePointAt(int index, const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled(true, true);
  if (m_axisType != kLine) {
    Acad::ErrorStatus status = Acad::eOk;
    moveArcPoint(index, offset, status);
    return status;
  }
  switch (index) {
    case kStartGrip:
      if (!(m_startPoint + offset).isEqualTo(m_endPoint)) m_startPoint += offset;
      break;
    case kEndGrip:
      if (!(m_endPoint + offset).isEqualTo(m_startPoint)) m_endPoint += offset;
      break;
    case kMiddleGrip:
      // The midpoint grip alone moves the whole axis.
      if (indices.length() == 1) {
        m_startPoint += offset;
        m_endPoint += offset;
      }
      break;
    default:
      break;
  }
  return Acad::eOk;
}

void VLT_CAxis::moveArcPoint(int index, const AcGeVector3d& offset, Acad::ErrorStatus& status) {
  status = Acad::eOk;
  AcGePoint3d start, end, middle;
  calcArcPoints(start, end, middle);
  switch (index) {
    case kStartGrip: start += offset; break;
    case kEndGrip: end += offset; break;
    case kMiddleGrip: middle += offset; break;
    case kCentreGrip: m_centerPoint += offset; return;
    default: return;
  }
  if (start.isEqualTo(middle) || middle.isEqualTo(end) || start.isEqualTo(end)) return;
  // The arc through the three points: its normal makes them run
  // counter-clockwise, its reference points at the start.
  AcGeCircArc3d fitted;
  AcGe::ErrorCondition error = AcGe::kOk;
  fitted.set(start, middle, end, error);
  if (error != AcGe::kOk) {
    status = Acad::eInvalidInput;
    return;
  }
  // The start angle about the fitted normal, from that normal's arbitrary
  // x axis, from which the stored angles are measured.
  const AcGeVector3d n = fitted.normal();
  const AcGeVector3d x = vlt_GetArbitraryXAxis(n);
  const double off = x.angleTo(fitted.refVec(), n);
  const double a0 = fitted.startAng() + off;
  const double a1 = fitted.endAng() + off;
  const AcGeCircArc3d check(fitted.center(), n, x, fitted.radius(), a0, a1);
  const bool startOk = check.startPoint().isEqualTo(start);
  const bool endOk = check.endPoint().isEqualTo(end);
  if ((index == kStartGrip && !endOk) || (index == kEndGrip && !startOk) ||
      (index == kMiddleGrip && !(startOk && endOk))) {
    status = Acad::eInvalidInput;
    return;
  }
  m_dStartAng = a0;
  m_dEndAng = a1;
  m_normal = n;
  m_centerPoint = fitted.center();
  m_dRadius = fitted.radius();
}

Acad::ErrorStatus VLT_CAxis::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled(true, true);
  if (m_axisType == kLine) {
    m_startPoint.transformBy(xform);
    m_endPoint.transformBy(xform);
    // The plane of the axis turns with it.
    const AcGeVector3d n = (xform * m_normal).normal();
    if (!n.isZeroLength()) m_normal = n;
    return Acad::eOk;
  }
  AcDbArc arc(m_centerPoint, m_normal, m_dRadius, m_dStartAng, m_dEndAng);
  const Acad::ErrorStatus es = arc.transformBy(xform);
  // A matrix the host's arc refuses leaves the axis as it was.
  if (es != Acad::eOk) return es;
  m_normal = arc.normal();
  m_centerPoint = arc.center();
  m_dRadius = arc.radius();
  m_dStartAng = arc.startAngle();
  m_dEndAng = arc.endAngle();
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled(true, true);
  if (m_axisType != kLine || m_startPoint.isEqualTo(m_endPoint)) return Acad::eInvalidInput;
  if (!AcGeLine3d(m_startPoint, m_endPoint).isOn(toPoint)) return Acad::eInvalidInput;
  (extendStart ? m_startPoint : m_endPoint) = toPoint;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::extend(double) {
  assertWriteEnabled(true, true);
  return Acad::eInvalidInput;
}

Acad::ErrorStatus VLT_CAxis::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  double first = 0.0;
  double last = 0.0;
  getStartParam(first);
  getEndParam(last);
  // The parameters inside the axis, in order: n of them give n + 1
  // consecutive pieces.
  std::vector<double> cuts{first};
  std::vector<double> inside(params.begin(), params.end());
  std::sort(inside.begin(), inside.end());
  const double tol = AcGeContext::gTol.equalPoint();
  for (double t : inside) {
    if (t > first + tol && t < last - tol && t > cuts.back() + tol) cuts.push_back(t);
  }
  cuts.push_back(last);
  const AcGeLineSeg3d seg = lineGeometry();
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    VLT_CAxis* piece = nullptr;
    if (m_axisType == kLine) {
      piece = new VLT_CAxis();
      copyProps(*piece);
      piece->setStartPoint(seg.evalPoint(cuts[i]));
      piece->setEndPoint(seg.evalPoint(cuts[i + 1]));
    } else {
      piece = new VLT_CAxis(m_centerPoint, m_dRadius, cuts[i], cuts[i + 1], m_normal);
      copyProps(*piece);
      piece->setNormal(m_normal);
    }
    curveSegments.append(piece);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CAxis::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  AcGeDoubleArray params;
  for (const AcGePoint3d& p : points) {
    double t = 0.0;
    getParamAtPoint(p, t);
    params.append(t);
  }
  return getSplitCurves(params, curveSegments);
}

Acad::ErrorStatus VLT_CAxis::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  if (m_axisType != kLine) return Acad::eNotApplicable;
  AcDbLine line(m_startPoint, m_endPoint);
  line.setNormal(normal());
  AcDbVoidPtrArray lines;
  const Acad::ErrorStatus es = line.getOffsetCurves(-offsetDist, lines);
  for (void* p : lines) {
    const AcDbLine* offset = AcDbLine::cast(static_cast<AcRxObject*>(p));
    if (es == Acad::eOk && offset != nullptr) {
      auto* axis = new VLT_CAxis(offset->startPoint(), offset->endPoint());
      copyProps(*axis);
      offsetCurves.append(axis);
    }
    delete static_cast<AcRxObject*>(p);
  }
  return es;
}

Acad::ErrorStatus VLT_CAxis::copyProps(VLT_CAxis& dest) const {
  dest.setNormal(m_normal);
  dest.setDTHmm(m_dTHmm);
  dest.setTextColorIndex(m_textColorIndex);
  dest.setTextStyleId(m_textStyleId);
  if (!dest.isRasterObject() && !isRasterObject()) dest.setPosNumber(m_strPosNumber);
  dest.setSymbolType(m_symbolType);
  dest.setCaptionStart(m_bCaptionStart);
  dest.setCaptionEnd(m_bCaptionEnd);
  dest.setAngleZero(angleZero());
  dest.setbCircleSize(m_bCircleSize);
  return dest.setPropertiesFrom(this, true);
}
