/*
 * Samples a load along a curve, for display and for export. Preparation checks the load's
 * vertices, sets arrows, direction and scale, and then lets the load configure its interpolation;
 * sampling needs a value function by distance or by position and prefers the one by distance. Both
 * stages share one LoadVisualizationData, so preparation must come before sampling. The display
 * path takes evenly spaced steps, while the export path follows an approximation of the curve and
 * returns plain vertices with unscaled values.
 */
#include "vltdocument/loadvisualization.h"

#include "vlt_assert/report.h"
#include "elem/loads/loadelement.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/genericload.h"
#include "vltdocument/loadvalues.h"
#include "vltdocument/system.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/approximatecurve.h"
#include "vltgeometry/segmentedcurve.h"

#include "db/dbentity.h"
#include "db/dbextents.h"
#include "ge/plane.h"

#include <cmath>
#include <memory>

namespace vlt::elem {
namespace detail {
namespace {

using VisVertex = LoadVisualizationData::VisVertex;

bool hasFlag(const LoadVisualizationData& data, unsigned int flag) { return (data.flags & flag) != 0; }

bool arrowAt(const LoadVisualizationData& data, std::size_t i, std::size_t last) {
  // Without kArrowEverywhere only the two end samples can carry an arrow, each under its own flag.
  return hasFlag(data, LoadVisualizationData::kArrowEverywhere) ||
         (i == 0 && hasFlag(data, LoadVisualizationData::kArrowAtFirst)) ||
         (i == last && hasFlag(data, LoadVisualizationData::kArrowAtLast));
}

VisVertex sampleAt(const LoadVisualizationData& data, const AcGePoint3d& point, double value, double scale) {
  VisVertex v;
  v.point = point;
  v.value = value;
  // The value point lies against the load direction, so for a positive value an arrow from there
  // to the curve runs along the load. The side flips with the sign, and 0 counts as positive.
  v.valuePoint = point - data.direction * value * scale;
  v.side = value >= 0.0 ? -1 : 1;
  return v;
}

// What a preparation that cannot go on leaves: nothing to sample.
void forgetInterpolation(LoadVisualizationData& data) {
  data.getValueAtDistFn.clear();
  data.getValueAtPosFn.clear();
  data.vertices.clear();
}

}  // namespace

void prepareLoadVisualization(const vlt::System& system, const GenericLoad& load, LoadVisualizationData& data) {
  // Clearing comes before any check, so each early return leaves no functions and no old samples,
  // and a later sampling run finds nothing to do.
  forgetInterpolation(data);
  if (data.visCurve == nullptr) {
    VLT_REPORT("visData.visCurve");
    return;
  }
  const GenericLoad::VertexList& vertices = load.getVertices();
  const int type = load.getType();
  const LoadDistribution distribution = load.getDistribution();
  if (distribution == LD_LINE) {
    if (data.visCurve->empty() || vertices.empty()) {
      VLT_REPORT("0");
      return;
    }
    // Only a load without an element must supply at least as many vertices as the curve has
    // segments; one that stands on an element may have fewer.
    if (load.getElement().isNull() && vertices.size() < data.visCurve->getSegmentCount()) {
      VLT_REPORT("0")(vertices.size())(data.visCurve->getSegmentCount());
      return;
    }
  } else if (distribution == LD_AREA) {
    VLT_ASSERT(vertices.size() >= 3)(vertices.size())(data.visCurve->getSegmentCount());
    if (data.visCurve->empty() || vertices.size() < 3) return;
  }

  // The element is opened only for local types. Other types use the system's axes, so the
  // transaction would be wasted on them.
  const boost::optional<AcGeMatrix3d> xform =
      isLocal(type) && !load.getElement().isNull() ? loads::coordinateSystemOfElement(load.getElement()) : boost::none;
  data.flags = LoadVisualizationData::kArrowAtFirst | LoadVisualizationData::kArrowAtLast;
  // Types 51 to 56 keep arrows at the two ends only and get no heads.
  if (type < 51 || type > 56) data.flags |= LoadVisualizationData::kArrowEverywhere | LoadVisualizationData::kArrowHeads;
  if (isMoment(type)) data.flags |= LoadVisualizationData::kDoubleHeads;
  data.valueScale = 1.0;
  data.direction = getDirectionFor(system, type, xform);
  data.projected = isProjected(type);
  // This comes last so that the load finds flags, direction and scale already set for its type.
  load.configureLoadInterpolation(system, data);
}

void sampleLoadValues(const vlt::System& system, const vlt::geom::VLT_SegmentedCurve& curve,
                      LoadVisualizationData& data, unsigned& count) {
  if (!data.getValueAtDistFn) {
    VLT_ASSERT(data.getValueAtDistFn || data.getValueAtPosFn);
    if (!data.getValueAtPosFn) return;
  }
  // The early return above leaves count as the caller passed it, which is why
  // buildLoadVisualization starts it at 0.
  count = 0;
  data.vertices.clear();
  double step = system.visSettings().getSize(3);
  // The step is a divisor below, so a setting of practically zero is replaced by a default length.
  if (std::fabs(step) <= kLoadTolerance) {
    VLT_REPORT("0")(step);
    step = system.converter().fromAdb(0.6);
  }
  double start = 0.0;
  double end = 0.0;
  getCurveDistanceRange(curve, start, end);
  const double length = std::fabs(end - start);
  // The number of steps stays between 1 and 50, so even a curve of zero length gets two samples. A
  // length of 10 with a step of 3 gives n = 3, steps of 3.33 and four samples.
  unsigned n = static_cast<unsigned>(std::min(50.0, std::max(1.0, std::trunc(length / step))));
  count = n;
  const double stepLen = length / n;
  double pos = start;
  for (unsigned i = 0; i <= n; ++i) {
    AcGePoint3d point;
    curve.getPointAtDist(pos, point);
    const double value = data.getValueAtDistFn ? data.getValueAtDistFn(pos) : data.getValueAtPosFn(point);
    VisVertex v = sampleAt(data, point, value, data.valueScale);
    v.dist = pos;
    v.drawArrow = arrowAt(data, i, n);
    data.vertices.push_back(v);
    pos += stepLen;
    // Adding steps gathers rounding errors; the limit keeps the last distance from running past
    // the end of the curve.
    if (pos > start + length) pos = start + length;
  }
}

bool buildLoadVisualization(const vlt::System& system, LoadVisualizationData& data) {
  if (data.visCurve == nullptr) {
    VLT_REPORT("visData.visCurve");
    return false;
  }
  unsigned count = 0;
  sampleLoadValues(system, *data.visCurve, data, count);
  VLT_ASSERT(data.vertices.size() >= 2)(data.vertices.size());
  return data.vertices.size() >= 2;
}

void updateLoadVisualization(const vlt::System& system, const GenericLoad& load, LoadVisualizationData& data) {
  prepareLoadVisualization(system, load, data);
  buildLoadVisualization(system, data);
  // This runs even when preparation or sampling gave nothing, so the load must cope with an empty
  // vertex list.
  load.postprocessInterpolationData(data);
}

void sampleLoadValuesForExport(const vlt::System& system, LoadVisualizationData& data) {
  if (data.visCurve == nullptr) {
    VLT_REPORT("visData.visCurve");
    return;
  }
  if (!data.getValueAtDistFn && !data.getValueAtPosFn) {
    VLT_REPORT("visData.getValueAtDistFn || visData.getValueAtPosFn");
    return;
  }
  data.vertices.clear();
  const double tolerance = system.converter().fromAdb(5.0 * system.pointSize());
  AcGePoint3dArray points = vlt::ApproximateCurve(tolerance).create(*data.visCurve);
  if (points.length() < 2) {
    VLT_REPORT("points.length() >= 2")(points.length());
    return;
  }
  // Thins the polyline to 63 points by dropping, one at a time, the inner point nearest to its
  // predecessor. The first and last points are never candidates, so the curve keeps its ends.
  // Distances are measured afresh each round because a removal changes the neighbours; 65 points
  // take two rounds.
  while (points.length() > 63) {
    int closest = 1;
    double closestDist = points[1].distanceTo(points[0]);
    for (int i = 2; i <= points.length() - 2; ++i) {
      const double d = points[i].distanceTo(points[i - 1]);
      if (d < closestDist) {
        closestDist = d;
        closest = i;
      }
    }
    points.removeAt(closest);
  }
  const std::size_t last = static_cast<std::size_t>(points.length()) - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    const AcGePoint3d& pt = points[static_cast<int>(i)];
    double value = 0.0;
    if (data.getValueAtDistFn) {
      double distance = 0.0;
      VLT_ASSERT(data.visCurve->getDistAtPoint(pt, distance) == Acad::eOk);
      value = data.getValueAtDistFn(distance);
    } else {
      value = data.getValueAtPosFn(pt);
    }
    // The scale is 1.0 here, not data.valueScale, so the value points keep the load's own
    // magnitude.
    VisVertex v = sampleAt(data, pt, value, 1.0);
    v.drawArrow = arrowAt(data, i, last);
    data.vertices.push_back(v);
  }
}

}  // namespace detail

double getCurveDistanceRange(const vlt::geom::VLT_SegmentedCurve& curve, double& start, double& end) {
  double startParam = 0.0;
  double endParam = 0.0;
  // A failure returns 0 and may leave start and end as they were, so callers set both to 0
  // beforehand.
  if (curve.getStartParam(startParam) != Acad::eOk || curve.getEndParam(endParam) != Acad::eOk) return 0.0;
  if (curve.getDistAtParam(startParam, start) != Acad::eOk || curve.getDistAtParam(endParam, end) != Acad::eOk)
    return 0.0;
  return std::fabs(end - start);
}

bool getProjectedLoadCurve(const AcGeVector3d& dir, const vlt::geom::VLT_SegmentedCurve& curve,
                           vlt::geom::VLT_SegmentedCurve*& result) {
  result = nullptr;
  if (curve.empty()) return false;
  AcDbExtents extents;
  const Acad::ErrorStatus stat = curve.getGeomExtents(extents);
  VLT_REPORT_IF(stat == Acad::eOk, "acadErrorStatusText(stat)")(static_cast<int>(stat));
  // Puts the plane on the side the load comes from: for a direction of (0, 0, -1) the sum is
  // negative and the plane passes through the upper corner of the extents, above the curve.
  const AcGePoint3d origin = dir.x + dir.y + dir.z >= 0.0 ? extents.minPoint() : extents.maxPoint();
  AcDbCurve* projected = nullptr;
  const Acad::ErrorStatus es = curve.getOrthoProjectedCurve(AcGePlane(origin, dir), projected);
  if (es != Acad::eOk) {
    delete projected;
    return false;
  }
  result = vlt::geom::VLT_SegmentedCurve::cast(projected);
  // On success the caller owns the result. A projection of another curve class is deleted here,
  // since nobody else holds it, and result stays null whenever false is returned.
  if (result == nullptr) delete projected;
  return result != nullptr;
}

std::unique_ptr<vlt::geom::VLT_SegmentedCurve> GenericLoad::getExportCurveForProjectedLoad() const {
  assertReadEnabled();
  if (m_element.isNull() || !isProjected(m_type)) {
    VLT_REPORT("0")(m_type);
    return nullptr;
  }
  VLT_DOZTransactionManager tm(m_element.database(), false);
  AcDbObject* object = nullptr;
  const vlt::geom::VLT_SegmentedCurve* refCrv = nullptr;
  if (tm->getObject(object, m_element, AcDb::kForRead, false, true) == Acad::eOk && object != nullptr &&
      !object->isAProxy())
    refCrv = vlt::geom::VLT_SegmentedCurve::cast(object);
  if (refCrv == nullptr) {
    VLT_REPORT("refCrv");
    return nullptr;
  }
  double start = 0.0;
  double end = 0.0;
  const double length = getCurveDistanceRange(*refCrv, start, end);
  const auto paramOf = [&](const Vertex& v) {
    // Mode 1 holds a distance, any other mode a fraction of the length. On a curve from 0 to 8, a
    // fraction of 0.25 gives 2, and a distance of 10 is cut back to 8.
    const double s = v.param.mode == 1 ? v.param.s : v.param.s * length;
    return std::clamp(s, std::min(start, end), std::max(start, end));
  };
  const double param1 = m_vertices.empty() ? start : paramOf(m_vertices.front());
  const double param2 = m_vertices.empty() ? end : paramOf(m_vertices.back());
  vlt::geom::VLT_SegmentedCurve* newCrv = nullptr;
  VLT_ASSERT(refCrv->createCurve(param1, param2, newCrv) == Acad::eOk)(param1)(param2);
  return std::unique_ptr<vlt::geom::VLT_SegmentedCurve>(newCrv);
}

GenericLoad::VertexList GenericLoad::getVerticesForExport() const {
  assertReadEnabled();
  const AcDbEntity* entity = owner() != nullptr ? AcDbEntity::cast(&owner()->owner()) : nullptr;
  vlt::UseSystem system(entity);
  if (!system) {
    VLT_REPORT("system");
    return {};
  }
  if (m_distribution != LD_LINE && m_distribution != LD_AREA) return {};
  auto* curve = const_cast<vlt::geom::VLT_SegmentedCurve*>(vlt::geom::VLT_SegmentedCurve::cast(entity));
  // Owns the cut-out curve while curve and data.visCurve point at it, so it has to live until
  // sampling is done.
  std::unique_ptr<vlt::geom::VLT_SegmentedCurve> tempCurveForProjectedLoads;
  if (m_distribution == LD_LINE && !m_element.isNull() && isProjected(m_type)) {
    tempCurveForProjectedLoads = getExportCurveForProjectedLoad();
    VLT_ASSERT(tempCurveForProjectedLoads.get());
    if (tempCurveForProjectedLoads) curve = tempCurveForProjectedLoads.get();
  }
  // The load's own display curve is the fallback when the owner is no usable curve; if that is
  // missing or empty too, the list comes back empty.
  if (curve == nullptr || curve->empty()) curve = m_visCurve.get();
  if (curve == nullptr || curve->empty()) return {};

  detail::LoadVisualizationData data;
  data.visCurve = curve;
  data.scaleValues = false;
  detail::prepareLoadVisualization(*system, *this, data);
  detail::sampleLoadValuesForExport(*system, data);
  VertexList result;
  for (const detail::LoadVisualizationData::VisVertex& sample : data.vertices) {
    Vertex v;
    // Only the point and the value are carried over; the other vertex fields keep their defaults.
    v.pt = sample.point;
    v.value = sample.value;
    result.push_back(v);
  }
  return result;
}

}  // namespace vlt::elem
