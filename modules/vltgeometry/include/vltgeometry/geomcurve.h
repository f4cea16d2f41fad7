#pragma once
// The single-segment curve: a curve entity that wraps exactly one host curve
// (line, spline, arc, full circle or light-weight polyline), held by shared
// ownership and never added to a drawing. It is the segment of the
// segmented curve, whose record embeds the segment's record, and the base of
// the circular parts of cross sections.
#include "db/dbcurve.h"
#include "vltbase/binarychunk.h"
#include "vltbase/curveprotocol.h"

#include <memory>

class AcDbSpline;

namespace vlt::kit {
template <class T>
class Record;
}

namespace vlt::geom {

// The kind of the wrapped curve. The values are stored in records.
enum CurveType : Adesk::Int32 {
  CT_LINE = 0,
  CT_SPLINE = 1,
  CT_ARC = 2,
  CT_CIRCLE = 3,
  CT_POLYLINE = 4,  // the light-weight polyline only
  CT_LAST = 5,      // no curve, or a kind the segment does not wrap
};

// The module's tolerance: equal-point and equal-vector tolerance 0.001.
// One process-wide object, made on the first call.
AcGeTol& gTol();

// The kind of a host curve (CT_LAST for null, ellipses, 2d and 3d
// polylines and every other curve); a segment answers its own kind.
CurveType typeFromCurve(const AcDbCurve* curve);

class VLT_GeomCurve : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_GeomCurve);

  static constexpr Adesk::Int32 kVersion = 4;
  static constexpr Adesk::Int32 kMagic = 0x73A6F7A1;

  VLT_GeomCurve();
  // Wraps the curve; a curve the segment refuses leaves it empty.
  explicit VLT_GeomCurve(std::shared_ptr<AcDbCurve> curve);
  ~VLT_GeomCurve() override;
  // The kind and a share of the other's curve (the curve itself is not
  // copied) and the reserved byte; the entity properties stay.
  VLT_GeomCurve& operator=(const VLT_GeomCurve& other);

  // A new segment wrapping the curve, or an empty one for a null pointer.
  static std::unique_ptr<VLT_GeomCurve> create(std::shared_ptr<AcDbCurve> curve);

  CurveType getCurveType() const;
  virtual const AcDbCurve* getCurve() const;
  bool empty() const;
  // Takes the curve (a segment given hands its own curve over and is left
  // empty). False, changing nothing, for null and for unsupported kinds.
  bool replaceCurve(std::shared_ptr<AcDbCurve> curve);
  // Hands the curve out; the segment is left empty.
  std::shared_ptr<AcDbCurve> releaseCurve();

  // ---- curve protocol (forwarded to the wrapped curve) ----
  // A spline reports a point asked at a distance outside its range (and
  // still answers). Derivatives are normalised. Arcs are offset in a plane
  // by the kernel's arc offset (radius + distance). The split pieces are
  // each wrapped in a new object of this object's class.
  VLT_CURVE_PROTOCOL_OVERRIDES(closure, params, derivs, closest, projections, offsets, planeOffsets, spline, splits,
                               extend, area, geCurve);

  // ---- queries of the segment ----
  // |distance at the end - distance at the start|; 0 without a curve.
  double length() const;
  AcGePoint3d startPoint() const;
  AcGePoint3d endPoint() const;
  // Unit tangents at the ends.
  AcGeVector3d startTangent() const;
  AcGeVector3d endTangent() const;
  // The point and unit tangent at a fraction (clamped to 0..1) of the
  // distance range, and the unit tangent at a distance.
  AcGePoint3d getPointAtNormalizedDist(double t) const;
  AcGeVector3d getFirstDerivAtNormalizedDist(double t) const;
  AcGeVector3d getFirstDerivAtDist(double s) const;
  // The offset towards the side of `dir` (the plane normal is dir x the
  // tangent at the middle).
  Acad::ErrorStatus getOffsetCurvesGivenDirection(const AcGeVector3d& dir, double dist,
                                                  AcDbVoidPtrArray& offsetCurves) const;

  // ---- edits ----
  // A deep copy (a new wrapped curve), the caller's; null when the class
  // cannot make one.
  VLT_GeomCurve* makeClone() const;
  // Reverses the direction: the start becomes the end.
  void invert();
  // Moves one end, keeping the kind (a circle stays as it is).
  void setStartPoint(const AcGePoint3d& point);
  void setEndPoint(const AcGePoint3d& point);

  // ---- filing ----
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // After the entity's groups: subclass marker, version, then every field of
  // the binary record (the wrapped curve's own record as binary chunks with
  // its references).
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  // The record's description (the curve's filing file).
  static void describe(vlt::kit::Record<VLT_GeomCurve>& record);

  // ---- entity protocol ----
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subList() const override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& ent) const override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;

  // ---- grips ----
  // A spline offers one grip per fit point (else per control point) through
  // the grip manager; every other kind the grips of its wrapped curve.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize, const int gripSize,
                                     const AcGeVector3d& curViewDir, const int bitflags) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        const int bitflags) override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  void subGripStatus(const AcDb::GripStat status) override;

 protected:
  // Called by invert where the curve was reversed in place of its points.
  virtual void onReversed();

 private:
  static std::shared_ptr<AcDbCurve> createCurve(CurveType ct);
  bool isCurveInDirection(const AcDbCurve& other, const AcGeVector3d& dir) const;
  // The distances at the wrapped curve's start and end parameters (0 where
  // a query fails).
  void distanceRange(double& ds, double& de) const;
  void invertArc();
  void rebuildSplineReversed();
  // Moves the grips of `curve` at `point` together (the curve is the wrapped
  // curve or this segment).
  static void moveGripsAtPoint(AcDbCurve& curve, const AcGePoint3d& point, const AcGeVector3d& offset);
  // Inverts an arc whose ends the last edit swapped (ends taken before it).
  void reinvertSwappedArc(const AcGePoint3d& startBefore, const AcGePoint3d& endBefore);

  static void spline_onMoveControlPoint(int index, AcDbEntity* entity, const AcDbObjectId& id, void* appData,
                                        const AcGeVector3d& offset);
  static void spline_onMoveFitPoint(int index, AcDbEntity* entity, const AcDbObjectId& id, void* appData,
                                    const AcGeVector3d& offset);

  CurveType m_curveType = CT_LAST;
  std::shared_ptr<AcDbCurve> m_curve;
  VLT_CBinaryChunk<unsigned char> m_reserved;
};

}  // namespace vlt::geom
