#pragma once
// AcGeCompositeCurve2d: a chain of plane curves run one after the other.
// The composite's parameter starts at 0; curve i covers the next stretch as
// long as its own parameter interval, so global and local parameters differ
// by a shift per curve (globalToLocalParam / localToGlobalParam). Unbounded
// member curves contribute nothing to the range.
#include <memory>
#include <vector>

#include "ge/curve2d.h"

class AcGeCompositeCurve2d : public AcGeCurve2d {
 public:
  AcGeCompositeCurve2d() = default;
  // Curves are AcGeCurve2d*; the composite takes those flagged nonzero in
  // isOwnerOfCurves (it deletes them) and copies the others. Without flags
  // it copies every curve.
  explicit AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList);
  AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList, const AcGeIntArray& isOwnerOfCurves);
  AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other);
  AcGeCompositeCurve2d& operator=(const AcGeCompositeCurve2d& other);
  AcGeCompositeCurve2d(AcGeCompositeCurve2d&&) noexcept = default;
  AcGeCompositeCurve2d& operator=(AcGeCompositeCurve2d&&) noexcept = default;
  ~AcGeCompositeCurve2d() override = default;

  // The member curves (owned by the composite).
  void getCurveList(AcGeVoidPointerArray& curveList) const;
  int numCurves() const { return static_cast<int>(m_curves.size()); }
  const AcGeCurve2d* curveAt(int i) const;
  AcGeCompositeCurve2d& setCurveList(const AcGeVoidPointerArray& curveList);
  AcGeCompositeCurve2d& setCurveList(const AcGeVoidPointerArray& curveList, const AcGeIntArray& isOwnerOfCurves);

  // Global parameter -> (member index, local parameter) and back. Outside
  // the range the first or last curve answers with its own parameter.
  double globalToLocalParam(double param, int& segNum) const;
  double localToGlobalParam(double param, int segNum) const;

  // Curve protocol.
  AcGe::EntityId type() const override { return AcGe::kCompositeCrv2d; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kCompositeCrv2d || AcGeCurve2d::isKindOf(id); }
  AcGeEntity2d* copy() const override { return new AcGeCompositeCurve2d(*this); }
  bool isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeCompositeCurve2d& transformBy(const AcGeMatrix2d& m) override;
  void getInterval(AcGeInterval& interval) const override;
  using AcGeCurve2d::evalPoint;
  AcGePoint2d evalPoint(double param) const override;
  AcGePoint2d evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const override;
  double paramOf(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::isOn;
  bool isOn(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  using AcGeCurve2d::closestPointTo;
  AcGePoint2d closestPointTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  double length(double fromParam, double toParam, double tol = AcGeContext::gTol.equalPoint()) const override;
  AcGeCompositeCurve2d& reverseParam() override;
  // Two composites: the members before param (the one holding it split) and
  // those after; null where param is not inside the range.
  void getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const override;
  // Copies of the member curves, all new.
  bool explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const override;
  bool isClosed(const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeBoundBlock2d boundBlock() const override;

 private:
  struct Member {
    std::unique_ptr<AcGeCurve2d> curve;
    double lo = 0.0;      // local interval
    double hi = 0.0;
    double global = 0.0;  // global parameter at lo
  };
  std::vector<Member> m_curves;
};
