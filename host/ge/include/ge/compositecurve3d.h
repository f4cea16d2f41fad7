#pragma once
// AcGeCompositeCurve3d: a chain of space curves run one after the other, the
// space form of AcGeCompositeCurve2d. The composite's parameter starts at 0;
// curve i covers the next stretch as long as its own parameter interval, so
// global and local parameters differ by a shift per curve
// (globalToLocalParam / localToGlobalParam). Unbounded member curves
// contribute nothing to the range.
#include <memory>
#include <vector>

#include "ge/curve3d.h"

class AcGeCompositeCurve3d : public AcGeCurve3d {
 public:
  AcGeCompositeCurve3d() = default;
  // Curves are AcGeCurve3d*; the composite takes those flagged nonzero in
  // isOwnerOfCurves (it deletes them) and copies the others. Without flags
  // it copies every curve.
  explicit AcGeCompositeCurve3d(const AcGeVoidPointerArray& curveList);
  AcGeCompositeCurve3d(const AcGeVoidPointerArray& curveList, const AcGeIntArray& isOwnerOfCurves);
  AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other);
  AcGeCompositeCurve3d& operator=(const AcGeCompositeCurve3d& other);
  AcGeCompositeCurve3d(AcGeCompositeCurve3d&&) noexcept = default;
  AcGeCompositeCurve3d& operator=(AcGeCompositeCurve3d&&) noexcept = default;
  ~AcGeCompositeCurve3d() override = default;

  // The member curves (owned by the composite).
  void getCurveList(AcGeVoidPointerArray& curveList) const;
  int numCurves() const { return static_cast<int>(m_curves.size()); }
  const AcGeCurve3d* curveAt(int i) const;
  AcGeCompositeCurve3d& setCurveList(const AcGeVoidPointerArray& curveList);
  AcGeCompositeCurve3d& setCurveList(const AcGeVoidPointerArray& curveList, const AcGeIntArray& isOwnerOfCurves);

  // Global parameter -> (member index, local parameter) and back. Outside
  // the range the first or last curve answers with its own parameter.
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

  // Curve protocol.
  AcGe::EntityId type() const override { return AcGe::kCompositeCrv3d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCompositeCrv3d || AcGeCurve3d::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGeCompositeCurve3d(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCompositeCurve3d& transformBy(const AcGeMatrix3d& m) override;
  void getInterval(AcGeInterval& interval) const override;
  using AcGeCurve3d::evalPoint;
  AcGePoint3d evalPoint(double param) const override;
  AcGePoint3d evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const override;
  double paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::isOn;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve3d::closestPointTo;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCompositeCurve3d& reverseParam() override;
  // Two composites: the members before param (the one holding it split) and
  // those after; null where param is not inside the range.
  void getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const override;
  // Copies of the member curves, all new.
  bool explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const override;
  bool hasStartPoint(AcGePoint3d& p) const override;
  bool hasEndPoint(AcGePoint3d& p) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock3d boundBlock() const override;
  // Each member projected on its own (an arc may become an elliptical arc).
  AcGeEntity3d* project(const AcGePlane& projectionPlane, const AcGeVector3d& projectDirection,
                        const AcGeTol& tol = AcGeContext::gTol) const override;

 private:
  struct Member {
    std::unique_ptr<AcGeCurve3d> curve;
    double lo = 0.0;      // local interval
    double hi = 0.0;
    double global = 0.0;  // global parameter at lo
  };
  std::vector<Member> m_curves;
};
