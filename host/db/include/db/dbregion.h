#pragma once
// Regions ("REGION"): a planar area bounded by closed loops of lines,
// arcs, elliptical arcs and splines in the plane of the normal. Loops
// nested an odd number of times are holes. Made from closed curves or from
// curves that join into closed loops (createFromCurves); area properties,
// drawing of the boundary, explosion into the boundary curves.
#include "db/dbentity.h"
#include "db/dbhatch.h"
#include "ge/point2d.h"
#include "ge/vector2d.h"

#include <vector>

namespace AcDb {
enum BoolOperType { kBoolUnite = 0, kBoolIntersect = 1, kBoolSubtract = 2 };
}  // namespace AcDb

class AcDbRegion : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbRegion);
  AcDbRegion();
  ~AcDbRegion() override;

  // One region (new, the caller's) per closed curve and per chain of curves
  // that closes; curves that close nothing are passed over. eInvalidInput
  // when no region could be made.
  static Acad::ErrorStatus createFromCurves(const AcDbVoidPtrArray& curveSegments, AcDbVoidPtrArray& regions);

  // No loops.
  bool isNull() const;
  Acad::ErrorStatus getNormal(AcGeVector3d& normal) const;
  AcGeVector3d normal() const;
  double elevation() const;
  Acad::ErrorStatus getArea(double& area) const;
  Acad::ErrorStatus getPerimeter(double& perimeter) const;
  // Area properties in the coordinate system of origin, xAxis and yAxis
  // (in the region's plane): moments of inertia about the x and y axes,
  // the product of inertia, the principal moments and axes about the
  // centroid, radii of gyration and the extents.
  Acad::ErrorStatus getAreaProp(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                                double& perimeter, double& area, AcGePoint2d& centroid, double momInertia[2],
                                double& prodInertia, double prinMoments[2], AcGeVector2d prinAxes[2],
                                double radiiGyration[2], AcGePoint2d& extentsLow, AcGePoint2d& extentsHigh) const;
  // The centroid in world coordinates.
  Acad::ErrorStatus getCentroid(AcGePoint3d& centroid) const;
  // Unite joins the other region's loops (for regions that do not overlap);
  // subtract takes loops lying inside as holes. The other region is left
  // empty. eNotApplicable for intersection, for regions in other planes and
  // for overlapping loops.
  Acad::ErrorStatus booleanOper(AcDb::BoolOperType operation, AcDbRegion* otherRegion);
  int numLoops() const;
  // The loop's edges (AcGeCurve2d* of the region, valid while it is
  // unchanged) and their types (AcDbHatch::HatchEdgeType).
  Acad::ErrorStatus getLoopAt(int loopIndex, AcGeVoidPointerArray& edgePtrs, AcGeIntArray& edgeTypes) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;

  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // One grip at the centroid; moving it moves the region.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

 private:
  AcGeVector3d mNormal = AcGeVector3d(0.0, 0.0, 1.0);
  double mElevation = 0.0;
  std::vector<AcDbHatch::Loop> mLoops;  // edge loops
};
