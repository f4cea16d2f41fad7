// The structural line's geometry from its reference: the piece of a
// stationed axis or of an area boundary, the end moves on the boundary, and
// the coordinate-system symbol's place.
#include "element/display.h"
#include "vlt_assert/report.h"
#include "db/dbcurve.h"
#include "ge/context.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/geomaxis.h"
#include "vltstructelem/bearea.h"
#include "vltstructelem/becurve.h"
#include "vltstructelem/plugins/general.h"
#include "vlt_assert/smartassert.h"

#include <algorithm>
#include <memory>

namespace vlt::be {
namespace {

using namespace vlt::be::display;

// The length of a curve's distance range; 0 when not available.
double rangeOf(const AcDbCurve& curve) {
  double startParam = 0.0;
  double endParam = 0.0;
  double start = 0.0;
  double end = 0.0;
  if (curve.getStartParam(startParam) != Acad::eOk || curve.getEndParam(endParam) != Acad::eOk ||
      curve.getDistAtParam(startParam, start) != Acad::eOk || curve.getDistAtParam(endParam, end) != Acad::eOk)
    return 0.0;
  return end - start;
}

// The transaction manager here goes out of scope on return, so the pointer is meant for a caller
// that holds its own on the same database, as updateGeometryFromAxis, updateGeometryFromArea and
// moveEndOnArea do. Null comes back for a failed open and for an object of another class.
template <class T>
const T* openedFor(AcDbDatabase* db, const AcDbObjectId& id) {
  VLT_DOZTransactionManager tm(db);
  AcDbObject* object = nullptr;
  if (tm.getObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return T::cast(object);
}

}  // namespace

AcDbDatabase* VLT_BECurve::referenceDatabase() const {
  return database() != nullptr ? database() : m_refData.axisId.database();
}

double VLT_BECurve::distanceRange() const { return rangeOf(*this); }

const vlt::geom::VLT_GeomAxis* VLT_BECurve::acquireAxis() const {
  if (!m_refData.axisId.isValid()) {
    VLT_ASSERT(m_refData.axisId.isValid());
    return nullptr;
  }
  if (m_refMode != REF_AXIS) {
    VLT_ASSERT(m_refMode == REF_AXIS)(m_refMode);
    return nullptr;
  }
  const auto* axis = openedFor<vlt::geom::VLT_GeomAxis>(referenceDatabase(), m_refData.axisId);
  VLT_ASSERT(axis);
  return axis;
}

const VLT_BEArea* VLT_BECurve::acquireArea() const {
  if (!m_refData.axisId.isValid()) {
    VLT_ASSERT(m_refData.axisId.isValid());
    return nullptr;
  }
  if (m_refMode != REF_AREA) {
    VLT_ASSERT(m_refMode == REF_AREA)(m_refMode);
    return nullptr;
  }
  const auto* area = openedFor<VLT_BEArea>(referenceDatabase(), m_refData.axisId);
  VLT_ASSERT(area);
  return area;
}

// Without a valid reference the geometry is left as it is. On an axis param1 must be below param2,
// else nothing is rebuilt; on an area the end may come before the start, which means a piece
// running across the point where the boundary begins.
void VLT_BECurve::updateGeometry() {
  if (!m_refData.axisId.isValid()) return;
  if (m_refMode == REF_AXIS) {
    if (m_refData.param1 < m_refData.param2) {
      updateGeometryFromAxis();
    } else {
      VLT_ASSERT(m_refData.param2>m_refData.param1)(m_refData.param1)(m_refData.param2);
    }
  } else if (m_refMode == REF_AREA) {
    updateGeometryFromArea();
  }
  VLT_ASSERT(length() > GL_EPS);
}

void VLT_BECurve::updateGeometryFromAxis() {
  assertWriteEnabled();
  VLT_DOZTransactionManager tm(referenceDatabase());
  const vlt::geom::VLT_GeomAxis* axis = acquireAxis();
  if (axis == nullptr) return;
  const double minS = axis->common().getMinS();
  const double maxS = axis->common().getMaxS();
  // Parameters beyond the axis are cut to its station range: with stations 0 to 50, the parameters
  // -5 and 60 give 0 and 50, while 45 and 60 give 45 and 50.
  auto clamped = [&](double s) { return s < minS ? minS : std::min(s, maxS); };
  AcDbCurve* crv3d = nullptr;
  const Acad::ErrorStatus es = axis->createCurve(clamped(m_refData.param1), clamped(m_refData.param2), crv3d);
  std::shared_ptr<AcDbCurve> piece(crv3d);
  if (es != Acad::eOk || crv3d == nullptr) {
    VLT_ASSERT(es == Acad::eOk && crv3d!=0)(es);
    return;
  }
  // Cleared only once the new piece is there, so a failed createCurve keeps the old geometry.
  clear();
  appendAtStartOrEnd(createSegment(std::move(piece)), AF_SNAP | AF_NOTIFY_CHANGE);
}

void VLT_BECurve::appendBoundaryPiece(const VLT_BEArea& area, double from, double to) {
  vlt::geom::VLT_SegmentedCurve* crv3d = nullptr;
  const Acad::ErrorStatus es = area.createCurve(from, to, crv3d);
  std::unique_ptr<vlt::geom::VLT_SegmentedCurve> piece(crv3d);
  if (es != Acad::eOk || crv3d == nullptr) {
    VLT_ASSERT(es == Acad::eOk && crv3d!=0)(es);
    return;
  }
  for (unsigned i = 0; i < piece->getSegmentCount(); ++i) {
    SegmentPtr seg = piece->makeSegmentClone(i);
    VLT_ASSERT(seg);
    // AF_NOTIFY_CHANGE is left out because updateGeometryFromArea may append two pieces; it calls
    // onGeometryChanged itself, once, after both.
    if (seg) appendSegment(std::move(seg), AF_SNAP);
  }
}

void VLT_BECurve::updateGeometryFromArea() {
  assertWriteEnabled();
  VLT_DOZTransactionManager tm(referenceDatabase());
  const VLT_BEArea* area = acquireArea();
  if (area == nullptr) return;
  const double length = rangeOf(*area);
  const bool relative = m_refData.paramMode == vlt::ParameterOnCurve::M_RELATIVE;
  // A position along the boundary as stored: a distance, or a fraction of
  // the length.
  auto stored = [&](double dist) { return relative ? (length > 0.0 ? dist / length : 0.0) : dist; };
  // In relative mode with a length of 40, a distance of 10 is stored as 0.25 and read back as 0.25
  // * 40 = 10; in absolute mode both functions return the value unchanged.
  auto distanceOf = [&](double param) { return relative ? param * length : param; };
  // With bit 0 set the cached points lead: the parameters are found anew from them, so the ends
  // hold their places when distances along the boundary have changed. If a point gives no
  // distance, its old parameter stays. With the bit clear the parameters lead for this one run,
  // and the bit is set for the next.
  if ((m_refData.flags & 1u) != 0) {
    double dist = 0.0;
    if (area->getDistAtPoint(m_refData.startPoint, dist) == Acad::eOk) m_refData.param1 = stored(dist);
    if (area->getDistAtPoint(m_refData.endPoint, dist) == Acad::eOk) m_refData.param2 = stored(dist);
  } else {
    m_refData.flags |= 1u;
  }
  double param1 = 0.0;
  double param2 = 0.0;
  if (area->getParamAtDist(distanceOf(m_refData.param1), param1) != Acad::eOk)
    VLT_REPORT("area->getParamAtDist(m_refData.param1,param1)");
  if (area->getParamAtDist(distanceOf(m_refData.param2), param2) != Acad::eOk)
    VLT_REPORT("area->getParamAtDist(m_refData.param2,param2)");
  // With param1 = 35, param2 = 5 and length = 40 the line is built from 35 to 40 and then from 0
  // to 5; this order follows the line from its start to its end.
  const bool wrap = param2 < param1;
  clear();
  appendBoundaryPiece(*area, param1, wrap ? length : param2);
  if (wrap) appendBoundaryPiece(*area, 0.0, param2);
  // Taken from the rebuilt curve, so the next run with bit 0 set starts from where the ends are
  // now.
  m_refData.startPoint = startPoint();
  m_refData.endPoint = endPoint();
  onGeometryChanged();
}

void VLT_BECurve::moveEndOnArea(bool start, const AcGeVector3d& offset) {
  assertWriteEnabled();
  // The cached points still hold the old ends. With bit 0 cleared, updateGeometryFromArea uses the
  // parameter set below instead of overwriting it from those points.
  m_refData.flags &= ~1u;
  VLT_DOZTransactionManager tm(referenceDatabase());
  const VLT_BEArea* area = acquireArea();
  if (area == nullptr) {
    VLT_ASSERT(area);
    return;
  }
  const AcGePoint3d target = (start ? startPoint() : endPoint()) + offset;
  AcGePoint3d onBoundary;
  if (area->getClosestPointTo(target, onBoundary, false) != Acad::eOk) return;
  double value = 0.0;
  if (m_refData.paramMode == vlt::ParameterOnCurve::M_ABSOLUTE) {
    if (area->getDistAtPoint(onBoundary, value) != Acad::eOk) return;
  } else {
    // Relative positions are fractions of the boundary length.
    double dist = 0.0;
    const double length = rangeOf(*area);
    if (area->getDistAtPoint(onBoundary, dist) != Acad::eOk || !(length > 0.0)) return;
    value = dist / length;
  }
  if (start) {
    setRefParameter1(value);
  } else {
    setRefParameter2(value);
  }
}

bool VLT_BECurve::getCSParameter(AcGePoint3d& origin, AcGeVector3d& x, AcGeVector3d& y, AcGeVector3d& z,
                                 double& size) const {
  const double range = distanceRange();
  if (!(range > GL_EPS)) return false;
  double startParam = 0.0;
  double startDist = 0.0;
  getStartParam(startParam);
  getDistAtParam(startParam, startDist);
  // For a range of 10 the point lies 4.9 past the start distance. The origin is written before the
  // display system is looked up, so the results count only when true is returned.
  getPointAtDist(startDist + 0.49 * range, origin);
  if (const BEPlugin_General* general = findPlugin<BEPlugin_General>())
    origin += general->getTextAttachmentOffset();
  vlt::UseSystem system(this);
  if (!system) return false;
  size = system->visSettings().getSize(kSystemSize);
  if (getFirstDeriv(origin, x) != Acad::eOk) VLT_REPORT("this->getFirstDeriv( pt, x )");
  x.normalize(AcGeContext::gTol);
  // Normal cross tangent gives y, so x, y and the normal as z form a right-handed system.
  y = m_normal.crossProduct(x).normalize(AcGeContext::gTol);
  z = m_normal;
  return true;
}

}  // namespace vlt::be
