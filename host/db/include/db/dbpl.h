#pragma once
// The light-weight polyline: 2d vertices in the plane of its normal at an
// elevation, each with a bulge (the tangent of a quarter of the included
// angle of the arc to the next vertex; 0 a straight segment) and start and
// end widths. The parameter at vertex i is i; inside a segment it runs
// linearly with the chord position (lines) or the angle (arcs).
//
// A class derived from it overrides the sub... members and calls this
// class's members for the polyline's own behaviour; its filers call these
// filers first.
#include "db/dbcurve.h"
#include "ge/arc2d.h"
#include "ge/arc3d.h"
#include "ge/line2d.h"
#include "ge/line3d.h"
#include "ge/point2d.h"

#include <vector>

namespace vlt::db {
struct PolylineTransforms;
}  // namespace vlt::db

class AcDbPolyline : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPolyline);
  AcDbPolyline();
  explicit AcDbPolyline(unsigned int num_verts);
  ~AcDbPolyline() override;

  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  unsigned int numVerts() const;
  // Vertex access; eInvalidIndex-like eInvalidInput for a bad index.
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  Acad::ErrorStatus getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const;
  Acad::ErrorStatus setVertexIdentifierAt(unsigned int index, Adesk::Int32 id);
  // Inserts before index (numVerts() appends). Negative widths take the
  // constant width (0 when none).
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0, Adesk::Int32 vertexIdentifier = 0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  // Keeps the first numVerts vertices (reuse) or removes them all.
  void reset(Adesk::Boolean reuse, unsigned int numVerts);
  // Room for `count` vertices (at most 256 ahead), so that adding up to
  // that many one by one moves none; the vertices themselves stay.
  void reserveVertices(unsigned int count);

  // The segment starting at a vertex.
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& ln) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& ln) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
  Adesk::Boolean onSegAt(unsigned int index, const AcGePoint2d& pt2d, double& param) const;

  void setClosed(Adesk::Boolean closed);
  Adesk::Boolean isOnlyLines() const;
  Adesk::Boolean isPlinegen() const;
  void setPlinegen(Adesk::Boolean plinegen);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const;
  void setNormal(const AcGeVector3d& normal);
  // The width when every width is the same (eInvalidInput otherwise).
  Acad::ErrorStatus getConstantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  Adesk::Boolean hasBulges() const;
  Adesk::Boolean hasVertexIdentifiers() const;
  Adesk::Boolean hasWidth() const;
  Acad::ErrorStatus minimizeMemory() { return Acad::eOk; }
  Acad::ErrorStatus maximizeMemory() { return Acad::eOk; }

  // Curve protocol.
  Adesk::Boolean isClosed() const override;
  Adesk::Boolean isPeriodic() const override;
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;
  using AcDbCurve::getFirstDeriv;
  using AcDbCurve::getSecondDeriv;
  // Offsets: segments moved to the right of the direction of travel (seen
  // from the normal), arcs concentric, neighbours joined where they meet.
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;
  // Parallel projections onto a plane: a polyline in the plane (arcs only
  // onto a plane parallel to the polyline's, else eNotApplicable).
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const override;
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                      AcDbCurve*& projCurve) const override;
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override;
  using AcDbCurve::getSplitCurves;
  Acad::ErrorStatus extend(double newParam) override;
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
  Acad::ErrorStatus getArea(double& area) const override;
  Acad::ErrorStatus reverseCurve() override;
  // The segments as a composite of line segments and circular arcs; set
  // back from such a composite lying in one plane.
  Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol = AcGeContext::gTol) const override;
  Acad::ErrorStatus setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d* normal = nullptr,
                                     const AcGeTol& tol = AcGeContext::gTol) override;
  // The spline of the segments: a quadratic, exact for the arcs.
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;
  void getEcs(AcGeMatrix3d& retVal) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // Entity protocol (virtual, for derived classes).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
  void subList() const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Edges: marker i + 1 is the segment starting at vertex i.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& subPath,
                                                AcArray<Adesk::GsMarker>& gsMarkers) const override;
  AcDbEntity* subSubentPtr(const AcDbFullSubentPath& id) const override;

 private:
  struct Vertex {
    AcGePoint2d point;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    Adesk::Int32 id = 0;
  };
  unsigned segmentCount() const;
  AcGePoint3d toWorld(const AcGePoint2d& p) const;
  AcGePoint2d toPlane(const AcGePoint3d& p) const;
  double segmentLength(unsigned i) const;
  AcGePoint3d segmentPoint(unsigned i, double t) const;
  // subTransformBy's two ways: a plane kept as the plan worked out inline
  // (false, nothing changed, when the polyline or its image is not in the
  // plan), and any plane through the ECS frames.
  bool transformInPlan(const AcGeMatrix3d& xform);
  Acad::ErrorStatus transformInAnyPlane(const AcGeMatrix3d& xform);
  friend struct vlt::db::PolylineTransforms;

  std::vector<Vertex> mVerts;
  bool mClosed = false;
  bool mPlinegen = false;
  double mElevation = 0.0;
  double mThickness = 0.0;
  double mConstantWidth = 0.0;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
};
