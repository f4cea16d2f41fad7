// The structural area's geometry checks (entries 100 to 103 of its element
// log), the local axes recomputed from the boundary, and what follows a
// geometry change.
#include "vltstructelem/bearea.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/elementlog.h"
#include "vltdocument/movedelements.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/coordinatesystem.h"
#include "vltgeometry/curvequeries.h"
#include "vltgeometry/geomcurve.h"

#include "ge/plane.h"

#include <cmath>
#include <deque>

namespace vlt::be {
namespace {

constexpr double kShortest = 2.220446049250313e-10;
constexpr unsigned int kGeometryBit = 1;

// A missing segment counts as tiny too, so the callers skip both cases with one test before they
// dereference the pointer.
bool tiny(const vlt::geom::VLT_GeomCurve* seg) { return seg == nullptr || std::fabs(seg->length()) <= kShortest; }

}  // namespace

// The check comes first, so that the log and m_geometryValid describe the new boundary before the
// area is entered among the moved elements. An area without a database is still checked, but not
// entered.
void VLT_BEArea::onGeometryChanged() {
  checkGeometry();
  if (AcDbDatabase* db = database()) vlt::MovedElements::instance(db).add(objectId(), isA());
}

bool VLT_BEArea::checkGeometry() {
  assertWriteEnabled();
  // Stays false on the early returns below, so an empty or open boundary counts as invalid without
  // a further assignment.
  m_geometryValid = false;
  vlt::ElementLog& log = assertLog();
  // Earlier geometry findings have to go first, because the verdict at the end is simply whether
  // an entry with this bit is in the log.
  log.clear(kGeometryBit);
  log.remove(kMsgNotClosed);
  log.remove(kMsgNotPlanar);
  if (empty()) {
    log.append(vlt::LogLevel::WARNING, kMsgNoSegment, kGeometryBit);
    return false;
  }
  if (!isClosed()) {
    log.append(vlt::LogLevel::WARNING, kMsgNotClosed, kGeometryBit);
    return false;
  }
  const int type = getSurfaceType();
  if (type != ST_LOOP_ON_NURB_SURFACE && type != ST_EXTERNAL_SURFACE) checkSelfIntersection();
  if (type == ST_PLANAR) checkPlanar();
  m_geometryValid = log.count(kGeometryBit) == 0;
  return m_geometryValid;
}

// Crossings of one segment with itself (splines aside) and of two segments,
// leaving out the vertices neighbours share.
void VLT_BEArea::checkSelfIntersection() {
  const unsigned count = getSegmentCount();
  if (count < 2) return;
  std::deque<boost::any> found;
  const AcGeTol& tol = AcGeContext::gTol;
  for (unsigned i = 0; i + 1 < count; ++i) {
    const vlt::geom::VLT_GeomCurve* a = getSegmentAt(i);
    if (tiny(a)) continue;
    AcGePoint3dArray points;
    if (a->getCurveType() != vlt::geom::CT_SPLINE && vlt::geom::intersect(*a, *a, points, 1)) {
      for (int k = 0; k < points.length(); ++k) found.push_back(points[k]);
    }
    double start = 0.0, end = 0.0;
    Acad::ErrorStatus es = a->getStartParam(start);
    if (es != Acad::eOk) {
      VLT_ASSERT(!"acadErrorStatusText(stat)")(static_cast<int>(es));
    }
    es = a->getEndParam(end);
    if (es != Acad::eOk) {
      VLT_ASSERT(!"acadErrorStatusText(stat)")(static_cast<int>(es));
    }
    // Starting at i + 1 tests each pair once: of four segments, segment 0 meets 1, 2 and 3, and
    // segment 1 meets 2 and 3.
    for (unsigned j = i + 1; j < count; ++j) {
      const vlt::geom::VLT_GeomCurve* b = getSegmentAt(j);
      if (tiny(b)) continue;
      AcGePoint3dArray crossings;
      a->intersectWith(b, AcDb::kOnBothOperands, crossings);
      for (int k = 0; k < crossings.length(); ++k) {
        const AcGePoint3d& p = crossings[k];
        // Neighbours touch at the end of a, and the last segment closes onto the start of segment
        // 0. With two segments, j is both the next and the last one, so both shared vertices are
        // left out.
        if (j == i + 1 && p.isEqualTo(a->endPoint(), tol)) continue;
        if (i == 0 && j == count - 1 && p.isEqualTo(a->startPoint(), tol)) continue;
        double param = 0.0;
        // Keeps a crossing only if it lies within a's own parameter range, widened at both ends by
        // the point tolerance.
        if (a->getParamAtPoint(p, param) != Acad::eOk || param < start - tol.equalPoint() ||
            param > end + tol.equalPoint())
          continue;
        found.push_back(p);
      }
    }
  }
  if (!found.empty()) assertLog().append(vlt::LogLevel::WARNING, kMsgSelfIntersection, found, kGeometryBit);
}

// Four-sided areas are never checked.
void VLT_BEArea::checkPlanar() {
  if (getSurfaceType() != ST_PLANAR || getSegmentCount() == 4) return;
  vlt::ElementLog::Entry entry(vlt::LogLevel::WARNING, kMsgNotPlanar, kGeometryBit);
  if (!isPlanarLoop(&entry, false)) assertLog().append(entry);
}

bool VLT_BEArea::isPlanarLoop(vlt::ElementLog::Entry* entry, bool useSegmentNormal) const {
  vlt::UseSystem system(this);
  if (!system) {
    VLT_ASSERT(!"system")
        .error("Cannot continue with checks: Element needs to have a system/database assigned! (for tolerance settings)");
    return false;
  }
  if (empty()) return false;
  // Both tolerances are a tenth of the system's point size in drawing lengths: a converted size of
  // 0.01 accepts points up to 0.001 off the plane.
  const double size = system->converter().fromAdb(system->pointSize());
  AcGeTol tol;
  tol.setEqualPoint(0.1 * size);
  tol.setEqualVector(0.1 * size);
  AcGeVector3d n = m_xform * AcGeVector3d::kZAxis;
  if (useSegmentNormal) {
    const boost::optional<AcGeVector3d> fromSegments = getNormalFromSegments();
    if (!fromSegments) {
      VLT_ASSERT(!"n");
      return false;
    }
    n = *fromSegments;
  }
  const AcGePlane plane(startPoint(), n);
  bool planar = true;
  for (unsigned i = 0; i < getSegmentCount(); ++i) {
    const vlt::geom::VLT_GeomCurve* seg = getSegmentAt(i);
    if (seg == nullptr) {
      VLT_ASSERT(!"thisSeg");
      continue;
    }
    // The middle is tested as well, since an arc can have both ends in the plane and still bulge
    // out of it.
    for (const AcGePoint3d& p : {seg->startPoint(), seg->endPoint(), seg->getPointAtNormalizedDist(0.5)}) {
      if (plane.isOn(p, tol)) continue;
      planar = false;
      // Without an entry the first stray point settles the answer. With one, all are collected,
      // each point followed by its distance, the order drawLogMarkers needs for its "D=" text.
      if (entry == nullptr) return false;
      entry->values.push_back(p);
      entry->values.push_back(plane.distanceTo(p));
    }
  }
  return planar;
}

bool VLT_BEArea::recalcNormalFromSegments() {
  assertWriteEnabled();
  const boost::optional<AcGeMatrix3d> fromSegments = getCoordinateSystemFromSegments();
  if (!fromSegments) return false;
  // Stored before the system is looked up, so without a system the area keeps the axes taken from
  // its segments.
  m_xform = *fromSegments;
  vlt::UseSystem system(this);
  if (!system) {
    VLT_ASSERT(!"sys");
    return true;
  }
  vlt::geom::CoordinateSystem cs(m_xform);
  AcGeVector3d z = cs.getZ();
  AcGeVector3d sx, sy, sz;
  system->getCoordinateSystem(sx, sy, sz);
  AcGeVector3d x = cs.getX();
  // Takes the part along z out of the system's x: z = (0, 0, 1) and sx = (0.6, 0, 0.8) give (0.6,
  // 0, 0), normalised to (1, 0, 0). If nothing remains, the system's y is tried, and failing that
  // the segments' x stays.
  AcGeVector3d projected = (sx - z * sx.dotProduct(z));
  if (!projected.isZeroLength() && projected.normal().isUnitLength()) {
    x = projected.normal();
  } else {
    projected = sy - z * sy.dotProduct(z);
    if (!projected.isZeroLength() && projected.normal().isUnitLength()) x = projected.normal();
  }
  AcGeVector3d d = system->gravityDirectionVectorWcs();
  boost::optional<AcGeVector3d> forcedX;
  if (const auto plane = system->properties().getValueNotThrow<AcGeMatrix3d>("cme_working_plane")) {
    d = *plane * AcGeVector3d::kZAxis;
    forcedX = *plane * AcGeVector3d(0, -1, 0);
  }
  const AcGeVector3d y = z.crossProduct(x);
  if (system->get_type() == 1 && !y.isCodirectionalTo(d) && y.dotProduct(d) < 0) {
    z = x.crossProduct(d);
  } else if (!z.isCodirectionalTo(d) && z.dotProduct(d) < 0) {
    // A z at right angles to d has a dot product of zero and keeps its direction; z = (0, 0, 1)
    // with d = (0, 0, -1) is turned round.
    z = -z;
  }
  if (forcedX) x = *forcedX;
  vlt::geom::CoordinateSystem result{AcGeMatrix3d()};
  result.fromXZ(x, z);
  // If x and z give no valid system, m_xform keeps the axes from the segments.
  if (result.isValid()) m_xform = result.m_matrix;
  return true;
}

}  // namespace vlt::be
