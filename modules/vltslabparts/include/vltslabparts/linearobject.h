#pragma once
// The linear component, base of the edge modifier: a curve entity around an
// open border (see bordercurve.h) with the edge tests other modules ask of
// their own outlines: is a segment one of mine (isOnEdge), which part of a
// segment lies on me (isContainedInEdge). Tolerances: one millimetre in
// drawing units of the object's drawing for points, 2.220446049250313e-10
// for bulges, parameters and distances.
#include "vltslabparts/bordercurve.h"
#include "vltmodulekit/filers.h"

class VLT_CLinearObject : public vlt::slabparts::BorderCurve {
 public:
  ACRX_DECLARE_MEMBERS(VLT_CLinearObject);

  static constexpr Adesk::Int32 mc_VERSION = 3;
  static constexpr Adesk::Int32 ms_rEvezOdade = -29005919;  // 0xFE4567A1

  VLT_CLinearObject();
  explicit VLT_CLinearObject(const AcDbPolyline& polyline);
  ~VLT_CLinearObject() override;

  // Whether the segment from `start` to `end` with `bulge` is a segment of
  // the border, in either direction (reversed, its bulge negated).
  virtual bool isOnEdge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge) const;
  // Whether part of the segment lies on a segment of the border: the part
  // from overlapStart to overlapEnd; for an arc also the bulges of the
  // pieces before, inside and after it (signed like `bulge`; 0 for a line).
  virtual bool isContainedInEdge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                                 const AcGeVector3d& normal, AcGePoint3d& overlapStart, AcGePoint3d& overlapEnd,
                                 double& bulgeBefore, double& bulgeInside, double& bulgeAfter) const;

  VLT_KIT_FILERS;

  static void describe(vlt::kit::Record<VLT_CLinearObject>& record);

 protected:
  virtual VLT_CLinearObject* makeNewObj(const AcDbPolyline& polyline) const;
  // One millimetre in drawing units of the object's drawing.
  double containmentTolerance() const;
  bool lineIsContainedInEdge(const AcGePoint3d& start, const AcGePoint3d& end, AcGePoint3d& overlapStart,
                             AcGePoint3d& overlapEnd) const;
  bool arcIsContainedInEdge(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                            const AcGeVector3d& normal, AcGePoint3d& overlapStart, AcGePoint3d& overlapEnd,
                            double& bulgeBefore, double& bulgeInside, double& bulgeAfter) const;

  using BorderCurve::getObjects;

 private:
  AcDbCurve* newOfOwnClass(const AcDbPolyline& polyline) const override { return makeNewObj(polyline); }
  bool closesSplitPieces() const override { return false; }
};
