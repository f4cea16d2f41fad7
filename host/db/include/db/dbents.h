/*
 * Declares three curve entities and a point, each kept as its few defining numbers, with layer,
 * colour and the other drawing properties left to AcDbEntity. Two macros stamp the shared
 * overrides into the classes. Callers use the public protocol of AcDbEntity, which calls the
 * sub... overrides declared here, while curve questions go through a parameter whose meaning each
 * class sets for itself. Angles depend on the normal, so the axis helpers at the end belong with
 * every angle read or stored.
 */
#pragma once
// The host's simple curve entities and the point: line, circle, arc, ray,
// construction line, point. Circle and arc angles are measured in the
// entity's coordinate system (the arbitrary-axis system of its normal).
#include "db/dbcurve.h"

#include <memory>

// Only declarations, so each class that expands this needs its own definitions. It leaves access
// public for whatever follows it. A line comment inside the macro would swallow the rest, because
// the backslashes join the lines before comments are removed. The overrides of subGetGripPoints
// and subMoveGripPointsAt hide the base overloads that work with grip data; those remain reachable
// through an AcDbEntity pointer or reference.
#define VLT_DB_ENTITY_PROTOCOL                                                                            \
 public:                                                                                                  \
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;                                            \
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;                                     \
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;                                            \
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;                                     \
  Acad::ErrorStatus getPlane(AcGePlane& plane, AcDb::Planarity& planarity) const override;                \
  void subList() const override;                                                                          \
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,              \
                                     AcDbIntArray& geomIds) const override;                               \
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override; \
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& stretchPoints) const override;                  \
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override; \
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,         \
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,         \
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,        \
                                      AcDbIntArray& geomIds) const override;                              \
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;                                   \
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

// The using lines bring back the AcDbCurve overloads of getFirstDeriv, getSecondDeriv and
// getSplitCurves, which the override of one form would otherwise hide from calls made on the
// derived class. Only a class derived from AcDbCurve can expand this.
#define VLT_DB_CURVE_PROTOCOL                                                                             \
 public:                                                                                                  \
  Adesk::Boolean isClosed() const override;                                                               \
  Adesk::Boolean isPeriodic() const override;                                                             \
  Acad::ErrorStatus getStartParam(double& param) const override;                                         \
  Acad::ErrorStatus getEndParam(double& param) const override;                                           \
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;                    \
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;             \
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;                           \
  Acad::ErrorStatus getParamAtDist(double dist, double& param) const override;                           \
  Acad::ErrorStatus getFirstDeriv(double param, AcGeVector3d& firstDeriv) const override;                \
  Acad::ErrorStatus getSecondDeriv(double param, AcGeVector3d& secDeriv) const override;                 \
  using AcDbCurve::getFirstDeriv;                                                                         \
  using AcDbCurve::getSecondDeriv;                                                                        \
  Acad::ErrorStatus getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const override;    \
  Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const override; \
  using AcDbCurve::getSplitCurves;                                                                        \
  Acad::ErrorStatus extend(double newParam) override;                                                     \
  Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;              \
  Acad::ErrorStatus getArea(double& area) const override;                                                 \
  Acad::ErrorStatus reverseCurve() override;                                                              \
  Acad::ErrorStatus getAcGeCurve(AcGeCurve3d*& curve, const AcGeTol& tol = AcGeContext::gTol) const override; \
  Acad::ErrorStatus setFromAcGeCurve(const AcGeCurve3d& curve, AcGeVector3d* normal = nullptr,           \
                                     const AcGeTol& tol = AcGeContext::gTol) override;                    \
  Acad::ErrorStatus getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const override; \
  Acad::ErrorStatus getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,               \
                                      AcDbCurve*& projCurve) const override;                              \
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;

// With a distance as parameter, a line from (0,0,0) to (3,4,0) runs from 0 to 5, and 2.5 is its
// midpoint (1.5,2,0). Moving either end can change the length, so a parameter held from before may
// then name another point or lie past the end.
class AcDbLine : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLine);
  AcDbLine();
  AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end);
  ~AcDbLine() override;

  AcGePoint3d startPoint() const;
  Acad::ErrorStatus setStartPoint(const AcGePoint3d& p);
  AcGePoint3d endPoint() const;
  Acad::ErrorStatus setEndPoint(const AcGePoint3d& p);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);

  // The parameter is the distance from the start point.
  VLT_DB_CURVE_PROTOCOL
  VLT_DB_ENTITY_PROTOCOL
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  // The thickness and normal take room only where they are not the usual
  // 0 and Z axis (to the bit): most lines, and every line nested in another
  // entity's record, hold neither.
  struct Extrusion {
    // These defaults match what the accessors below give when there is no record, so a fresh
    // record and a missing one read the same.
    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
  };
  // A missing record means thickness 0, not an error. A line of thickness 2 with the Z normal does
  // need a record, since one unusual value is enough.
  double thicknessValue() const { return mExtrusion ? mExtrusion->thickness : 0.0; }
  // Returns a reference, either into the record or to the library's constant. The first kind lasts
  // only as long as the record does, so copy the normal before anything replaces or frees it.
  const AcGeVector3d& normalValue() const { return mExtrusion ? mExtrusion->normal : AcGeVector3d::kZAxis; }
  // Takes both values because they share one record: to change the thickness alone, pass the
  // present normal along with it.
  void setExtrusion(double thickness, const AcGeVector3d& normal);

  AcGePoint3d mStart, mEnd;
  // Null for the usual line. Sole ownership also rules out the implicit copy constructor and
  // assignment, so a line cannot be duplicated by plain C++ copying.
  std::unique_ptr<Extrusion> mExtrusion;
};

class AcDbCircle : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbCircle);
  AcDbCircle();
  AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);
  ~AcDbCircle() override;

  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  double radius() const;
  Acad::ErrorStatus setRadius(double r);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  double circumference() const;
  double diameter() const { return 2.0 * radius(); }

  // The parameter is the angle from the ECS X axis, 0 .. 2 pi.
  VLT_DB_CURVE_PROTOCOL
  VLT_DB_ENTITY_PROTOCOL
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  AcGePoint3d mCenter;
  double mRadius = 0.0;
  // Fixes where angle 0 lies as well as the plane. With normal (0,0,1) the ECS X axis is world
  // (1,0,0); with (0,0,-1) it is (-1,0,0), so the same parameter names a different point once the
  // normal is flipped.
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mThickness = 0.0;
};

class AcDbArc : public AcDbCurve {
 public:
  ACRX_DECLARE_MEMBERS(AcDbArc);
  AcDbArc();
  AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle);
  ~AcDbArc() override;

  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& c);
  double radius() const;
  Acad::ErrorStatus setRadius(double r);
  // Angles in [0, 2 pi); the arc runs counter-clockwise about the normal.
  double startAngle() const;
  Acad::ErrorStatus setStartAngle(double a);
  double endAngle() const;
  // An end angle below the start angle does not reverse the arc; it makes the arc pass through
  // angle 0.
  Acad::ErrorStatus setEndAngle(double a);
  // The counter-clockwise sweep in radians, not the plain difference. From 3 pi/2 to pi/2 it is
  // pi, where end minus start would give -pi.
  double totalAngle() const;
  // Holds only for radians: radius 2 with a sweep of pi gives 2 pi.
  double length() const { return radius() * totalAngle(); }
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);

  // The parameter is the angle: startAngle .. startAngle + totalAngle.
  VLT_DB_CURVE_PROTOCOL
  VLT_DB_ENTITY_PROTOCOL
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  AcGePoint3d mCenter;
  double mRadius = 0.0;
  // Angles, unlike the points of the same names in AcDbLine. The end angle is not always the end
  // parameter: an arc from 3 pi/2 to pi/2 has parameters 3 pi/2 to 5 pi/2.
  double mStart = 0.0, mEnd = 0.0;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mThickness = 0.0;
};

// Derives straight from AcDbEntity, so it has no parameter, length or offset, and code that
// handles AcDbCurve objects does not take it.
class AcDbPoint : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbPoint);
  AcDbPoint();
  // Explicit, so that a bare AcGePoint3d is never turned into an entity by an implicit conversion.
  explicit AcDbPoint(const AcGePoint3d& position);
  ~AcDbPoint() override;

  AcGePoint3d position() const;
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  double thickness() const;
  Acad::ErrorStatus setThickness(double t);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double ecsRotation() const;
  Acad::ErrorStatus setEcsRotation(double a);

  VLT_DB_ENTITY_PROTOCOL
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  AcGePoint3d mPosition;
  double mThickness = 0.0;
  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  // The normal alone settles the ECS axes, so a turn within that plane cannot be derived from it
  // and needs its own field.
  double mRotation = 0.0;
};

namespace vlt::db {
// The arbitrary-axis X direction of a normal (the ECS X axis).
AcGeVector3d ecsXAxis(const AcGeVector3d& normal);
// World point to the ECS of a normal and back.
AcGePoint3d worldToEcs(const AcGeVector3d& normal, const AcGePoint3d& p);
// Pass the same normal both ways, or the point does not come back. For normal (0,0,-1) the world
// point (3,1,5) is (-3,1,-5) in the ECS. No entity's centre is involved, as only the normal and
// the point come in.
AcGePoint3d ecsToWorld(const AcGeVector3d& normal, const AcGePoint3d& p);
}  // namespace vlt::db
