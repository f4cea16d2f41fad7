#pragma once
// AcGeNurbSurface: a tensor-product NURBS surface. Control point (i, j),
// i along u (numControlPointsInU) and j along v, is element i * numV + j of
// the control point array; weights (empty when non-rational) follow the same
// order. Knots in u number numU + degreeU + 1, in v numV + degreeV + 1.
// An inconsistent definition evaluates to its first control point.
#include "ge/knotvector.h"
#include "ge/plane.h"

class AcGeNurbSurface : public AcGeSurface {
 public:
  AcGeNurbSurface() = default;
  AcGeNurbSurface(int degreeInU, int degreeInV, int propsInU, int propsInV, int numControlPointsInU,
                  int numControlPointsInV, const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& weights,
                  const AcGeKnotVector& uKnots, const AcGeKnotVector& vKnots);

  AcGeNurbSurface& set(int degreeInU, int degreeInV, int propsInU, int propsInV, int numControlPointsInU,
                       int numControlPointsInV, const AcGePoint3dArray& controlPoints,
                       const AcGeDoubleArray& weights, const AcGeKnotVector& uKnots, const AcGeKnotVector& vKnots);
  bool isValid() const;

  int degreeInU() const { return m_degreeU; }
  int degreeInV() const { return m_degreeV; }
  int propertiesInU() const { return m_propsU; }
  int propertiesInV() const { return m_propsV; }
  int numControlPointsInU() const { return m_numU; }
  int numControlPointsInV() const { return m_numV; }
  int numKnotsInU() const { return m_uKnots.length(); }
  int numKnotsInV() const { return m_vKnots.length(); }
  void getUKnots(AcGeKnotVector& knots) const { knots = m_uKnots; }
  void getVKnots(AcGeKnotVector& knots) const { knots = m_vKnots; }
  void getControlPoints(AcGePoint3dArray& points) const { points = m_ctrl; }
  void getWeights(AcGeDoubleArray& weights) const { weights = m_weights; }
  AcGePoint3d controlPointAt(int i, int j) const;
  AcGeNurbSurface& setControlPointAt(int i, int j, const AcGePoint3d& p);
  double weightAt(int i, int j) const;
  bool isRationalInU() const { return !m_weights.isEmpty(); }
  bool isRationalInV() const { return !m_weights.isEmpty(); }
  bool isPeriodicInU(double& period) const;
  bool isPeriodicInV(double& period) const;
  void getEnvelope(AcGeInterval& intrvlU, AcGeInterval& intrvlV) const;

  // The point at (u, v), with the partial derivatives: derivatives receives
  // d/du, d/dv (order 1) and then d2/du2, d2/dudv, d2/dv2 (order 2).
  using AcGeSurface::evalPoint;
  AcGePoint3d evalPoint(const AcGePoint2d& param) const override;
  AcGePoint3d evalPoint(const AcGePoint2d& param, int derivOrder, AcGeVector3dArray& derivatives) const;
  // The unit normal d/du x d/dv (zero where it vanishes).
  AcGeVector3d normalAt(const AcGePoint2d& param) const;
  AcGePoint2d paramOf(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGePoint3d closestPointTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;
  bool isOn(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const override;

  AcGe::EntityId type() const override { return AcGe::kNurbSurface; }
  bool isKindOf(AcGe::EntityId id) const override { return id == AcGe::kNurbSurface || AcGeSurface::isKindOf(id); }
  AcGeEntity3d* copy() const override { return new AcGeNurbSurface(*this); }
  bool isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol = AcGeContext::gTol) const override;
  AcGeNurbSurface& transformBy(const AcGeMatrix3d& m) override;

 private:
  bool checkValidity() const;

  mutable int m_validity = -1;  // -1 not known yet
  int m_degreeU = 1;
  int m_degreeV = 1;
  int m_propsU = 0;
  int m_propsV = 0;
  int m_numU = 0;
  int m_numV = 0;
  AcGePoint3dArray m_ctrl;
  AcGeDoubleArray m_weights;
  AcGeKnotVector m_uKnots;
  AcGeKnotVector m_vKnots;
};
