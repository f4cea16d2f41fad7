// The block-record back-end of the older drawing interface: regions,
// closed 3D polylines and 3D faces appended to a block table record.
#include "db/dbface.h"
#include "db/dbpoly2d3d.h"
#include "db/dbregion.h"
#include "ge/context.h"
#include "ge/plane.h"
#include "report.h"
#include "vltbase/doclock.h"
#include "vltloads/vltczeichne.h"

#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

AcGePoint3d widenedBlockPoint(const VLT_Point3d& p) { return AcGePoint3d(p.x, p.y, p.z); }

// The absolute value of a count or index (-1 for one that has none).
int magnitude(int v) { return v == std::numeric_limits<int>::min() ? -1 : std::abs(v); }

// The plane of the first points that span one: through point j along the
// sides to points j + 1 and j + 2, for the first j whose second axis does not
// vanish (the last one tried when none does); the world XY plane for fewer
// than four points.
AcGePlane planeOf(const std::vector<AcGePoint3d>& points) {
  AcGePlane plane;
  if (points.size() < 4) return plane;
  for (std::size_t j = 0; j + 4 <= points.size(); ++j) {
    plane.set(points[j], points[j + 1] - points[j], points[j + 2] - points[j]);
    AcGePoint3d origin;
    AcGeVector3d first, second;
    plane.getCoordSystem(origin, first, second);
    if (!(first - second).isEqualTo(first, AcGeContext::gTol)) break;
  }
  return plane;
}

// The region of the closed polyline, or the polyline itself when the host
// makes none.
AcDbEntity* regionOrPolyline(std::unique_ptr<AcDb3dPolyline> polyline) {
  AcDbVoidPtrArray curves, regions;
  curves.append(polyline.get());
  if (AcDbRegion::createFromCurves(curves, regions) == Acad::eOk && regions.length() > 0) {
    for (int i = 1; i < regions.length(); ++i) delete static_cast<AcDbRegion*>(regions[i]);
    return static_cast<AcDbRegion*>(regions[0]);
  }
  return polyline.release();
}

}  // namespace

CVltZeichneBlkRec::CVltZeichneBlkRec(const AcDbObjectId& blockRecordId) : m_idBlockRecord(blockRecordId) {}

void CVltZeichneBlkRec::append(AcDbEntity* entity) {
  AcDbObjectId id;
  if (vlt_AddToDatabaseDbx(entity, id, m_idBlockRecord) == 0) {
    delete entity;
    return;
  }
  if (!id.isNull()) m_createdIds.push_back(id);
}

void CVltZeichneBlkRec::Polyline(int n, VLT_Point3d* points) {
  if (points == nullptr || n < 0) return;
  std::vector<AcGePoint3d> pts;
  for (int i = 0; i < n; ++i) pts.push_back(widenedBlockPoint(points[i]));
  const AcGePlane plane = planeOf(pts);
  AcGePoint3dArray projected;
  for (const AcGePoint3d& p : pts) projected.append(p.orthoProject(plane));
  append(regionOrPolyline(std::make_unique<AcDb3dPolyline>(AcDb::k3dSimplePoly, projected, Adesk::kTrue)));
}

void CVltZeichneBlkRec::Shell(int vertexCount, VLT_Point3d* vertices, int faceListLength, int* faceList) {
  if (vertices == nullptr || faceList == nullptr) return;
  std::vector<AcGePoint3d> pts;
  for (int i = 0; i < vertexCount; ++i) pts.push_back(widenedBlockPoint(vertices[i]));
  int i = 0;
  while (i < faceListLength) {
    // Counts and indices are taken by their absolute value.
    const int n = magnitude(faceList[i]);
    if (n < 1 || n > faceListLength - i - 1) {
      VLT_REPORT("n >= 1 && i + n < faceListLength").addValue(n, "n").addValue(i, "at");
      return;
    }
    std::vector<AcGePoint3d> face;
    for (int k = 1; k <= n; ++k) {
      const int index = magnitude(faceList[i + k]);
      if (index < 0 || index >= vertexCount) {
        VLT_REPORT("index < vertexCount").addValue(index, "index").addValue(vertexCount, "vertexCount");
        return;
      }
      face.push_back(pts[static_cast<std::size_t>(index)]);
    }
    i += n + 1;
    if (n < 3) continue;  // no face of fewer than three corners
    append(new AcDbFace(face[0], face[1], face[2], n == 4 ? face[3] : face[2], true, true, true, true));
  }
}
