// Copies of the curves of entities: segmented curves give their segments'
// curves, polylines their lines and arcs, 3d polylines lines or one fitted
// spline, ellipses a spline through points along them, other entities the
// curves among their direct pieces.
#include "acad/commandline.h"
#include "db/dbelipse.h"
#include "db/dbpl.h"
#include "db/dbpoly2d3d.h"
#include "db/dbproxy.h"
#include "db/dbseqend.h"
#include "db/dbspline.h"
#include "ge/polyline3d.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/geomutils.h"
#include "vltgeometry/segmentedcurve.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace vlt::geom {

namespace {

double fitTolerance() { return gTol().equalPoint() * 0.1; }

// Deletes what an explosion handed out.
struct Pieces {
  AcDbVoidPtrArray items;
  ~Pieces() {
    for (int i = 0; i < items.length(); ++i) delete static_cast<AcRxObject*>(items[i]);
  }
};

void extractPieces(const AcDbEntity& entity, CurveQueue& curves) {
  Pieces pieces;
  entity.explode(pieces.items);
  for (int i = 0; i < pieces.items.length(); ++i) {
    if (const AcDbCurve* curve = AcDbCurve::cast(static_cast<AcRxObject*>(pieces.items[i]))) {
      extractCurves(curve, curves);
    }
  }
}

std::vector<AcGePoint3d> vertexPositions(const AcDb3dPolyline& polyline) {
  std::vector<AcGePoint3d> positions;
  std::unique_ptr<AcDbObjectIterator> it(polyline.vertexIterator());
  for (it->start(); !it->done(); it->step()) {
    if (it->objectId().isNull()) {
      if (const auto* vertex = AcDb3dPolylineVertex::cast(it->entity())) positions.push_back(vertex->position());
      continue;
    }
    AcDb3dPolylineVertex* vertex = nullptr;
    if (polyline.openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk || vertex == nullptr) continue;
    positions.push_back(vertex->position());
    const Acad::ErrorStatus stat = vertex->close();
    VLT_ASSERT_STATUS(stat);
  }
  return positions;
}

// A simple polyline gives its lines (a closed one the closing line too), a
// spline-fit one a spline through its vertices.
void extract3dPolyline(const AcDb3dPolyline& polyline, CurveQueue& curves) {
  const std::vector<AcGePoint3d> positions = vertexPositions(polyline);
  if (positions.size() < 2) return;
  if (polyline.polyType() == AcDb::k3dSimplePoly) {
    const std::size_t n = positions.size();
    const std::size_t lines = polyline.isClosed() ? n : n - 1;
    for (std::size_t k = 0; k < lines; ++k) {
      curves.push_back(std::make_shared<AcDbLine>(positions[k], positions[(k + 1) % n]));
    }
    return;
  }
  auto curveSpline = std::make_shared<AcDbSpline>();
  curves.push_back(curveSpline);
  AcGePoint3dArray fitPoints;
  for (const AcGePoint3d& p : positions) fitPoints.append(p);
  const double fitTol = fitTolerance();
  const AcGeVector3d startTangent, endTangent;
  if (curveSpline->setFitData(fitPoints, 3, fitTol, startTangent, endTangent) != Acad::eOk) {
    VLT_ASSERT(false).debug("curveSpline->setFitData( fitPoints, 3 , fitTolerance, startTangent, endTangent )");
  }
}

void extractEllipse(const AcDbEllipse& ellipse, CurveQueue& curves) {
  const std::shared_ptr<AcGeCurve3d> arc = createGeCurveFromAcDbCurve(ellipse);
  VLT_ASSERT(arc.get());
  if (!arc) return;
  const AcGePolyline3d polyline(*arc, fitTolerance());
  if (polyline.numFitPoints() <= 1) return;
  AcGePoint3dArray fitPoints;
  for (int i = 0; i < polyline.numFitPoints(); ++i) fitPoints.append(polyline.fitPointAt(i));
  curves.push_back(std::make_shared<AcDbSpline>(fitPoints, 4, 0.0));
}

}  // namespace

bool extractCurves(const AcDbEntity* entity, CurveQueue& curves) {
  if (entity == nullptr) return true;
  if (const auto* segmented = VLT_SegmentedCurve::cast(entity)) {
    for (auto it = segmented->getSegmentIterator(); !it.done(); it.next()) {
      if (const AcDbCurve* wrapped = it.current()->getCurve()) extractCurves(wrapped, curves);
    }
    return true;
  }
  if (AcDbPolyline::cast(entity) != nullptr || AcDb2dPolyline::cast(entity) != nullptr) {
    extractPieces(*entity, curves);
    return true;
  }
  if (const auto* polyline3d = AcDb3dPolyline::cast(entity)) {
    extract3dPolyline(*polyline3d, curves);
    return true;
  }
  if (const auto* ellipse = AcDbEllipse::cast(entity)) {
    extractEllipse(*ellipse, curves);
    return true;
  }
  if (const auto* curve = AcDbCurve::cast(entity)) {
    if (std::shared_ptr<AcDbCurve> copy = copyCurve(*curve)) curves.push_back(std::move(copy));
    return true;
  }
  extractPieces(*entity, curves);
  return true;
}

namespace {

// Walks the ids, each opened in its own drawing; `queueOf` gives the queue
// an id's curves go to.
template <class QueueOf>
bool extractFromIds(const AcDbObjectIdArray& ids, QueueOf&& queueOf) {
  for (int i = 0; i < ids.length(); ++i) {
    const AcDbObjectId& id = ids[i];
    try {
      VLT_DOZTransactionManager tm(id.database(), false);
      AcDbObject* object = nullptr;
      tm.getObject(object, id, AcDb::kForRead);
      const AcDbEntity* entity = AcDbEntity::cast(object);
      if (entity == nullptr || entity->isKindOf(AcDbProxyEntity::desc())) {
        acutPrintf(L"failed to extract curves.\n");
        return false;
      }
      extractCurves(entity, queueOf(id));
      // An entity that is no curve gives the curves among its pieces, and
      // ends the walk.
      if (AcDbCurve::cast(entity) == nullptr) return false;
    } catch (const std::runtime_error&) {
      acutPrintf(L"failed to extract curves.\n");
      return false;
    }
  }
  return true;
}

}  // namespace

bool extractCurves(const AcDbObjectIdArray& ids, CurveQueue& curves) {
  return extractFromIds(ids, [&](const AcDbObjectId&) -> CurveQueue& { return curves; });
}

bool extractCurves(const AcDbObjectIdArray& ids, std::map<AcDbObjectId, CurveQueue>& curves) {
  return extractFromIds(ids, [&](const AcDbObjectId& id) -> CurveQueue& { return curves[id]; });
}

}  // namespace vlt::geom
