// Parallel projections of the light-weight polyline onto a plane: a new
// polyline in the plane (its normal the plane's, turned towards the
// polyline's own), each vertex moved along the direction onto the plane.
// Straight segments stay straight on any plane; arcs stay arcs only on a
// plane parallel to the polyline's (elsewhere they would be elliptic:
// eNotApplicable).
#include "db/dbpl.h"

#include "db/dbents.h"

Acad::ErrorStatus AcDbPolyline::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  return getProjectedCurve(plane, plane.normal(), projCurve);
}

Acad::ErrorStatus AcDbPolyline::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                  AcDbCurve*& projCurve) const {
  assertReadEnabled();
  projCurve = nullptr;
  if (mVerts.empty()) return Acad::eDegenerateGeometry;
  if (projDir.isZeroLength() || projDir.isPerpendicularTo(plane.normal())) return Acad::eInvalidInput;
  AcGeVector3d normal = plane.normal().normal();
  if (normal.dotProduct(mNormal) < 0) normal = -normal;
  if (hasBulges() && !normal.isParallelTo(mNormal)) return Acad::eNotApplicable;
  const AcGeMatrix3d onto = AcGeMatrix3d::projection(plane, projDir);
  auto* pl = new AcDbPolyline();
  pl->setPropertiesFrom(this);
  pl->mNormal = normal;
  pl->mClosed = mClosed;
  pl->mPlinegen = mPlinegen;
  pl->mConstantWidth = mConstantWidth;
  pl->mElevation = vlt::db::worldToEcs(normal, onto * plane.pointOnPlane()).z;
  for (const Vertex& v : mVerts) {
    Vertex moved = v;
    const AcGePoint3d p = vlt::db::worldToEcs(normal, onto * toWorld(v.point));
    moved.point.set(p.x, p.y);
    pl->mVerts.push_back(moved);
  }
  projCurve = pl;
  return Acad::eOk;
}
