/*
 * Presents a chain of plane curves as one curve whose parameter starts at 0. Most methods hand the
 * member vector m_curves to the shared templates in cc, which pick the members concerned and
 * combine their answers. Evaluation first turns the global parameter into a member index and a
 * local parameter, while closestPointTo goes through paramOf to get a global parameter and then
 * evaluates that. Setting, reversing or transforming the members also lays out their start
 * parameters again, which later evaluation depends on.
 */
#include "ge/compositecurve2d.h"

#include "compositecurve_generic.h"

namespace cc = vlt::ge::detail::composite;

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList) { setCurveList(curveList); }

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeVoidPointerArray& curveList,
                                           const AcGeIntArray& isOwnerOfCurves) {
  setCurveList(curveList, isOwnerOfCurves);
}

AcGeCompositeCurve2d::AcGeCompositeCurve2d(const AcGeCompositeCurve2d& other) : AcGeCurve2d(other) {
  *this = other;
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::operator=(const AcGeCompositeCurve2d& other) {
  if (this == &other) return *this;
  // The copies are complete before the old members are replaced, and they carry their parameters
  // along, so no new layout is needed.
  m_curves = cc::copies<AcGeCurve2d>(other.m_curves);
  return *this;
}

void AcGeCompositeCurve2d::getCurveList(AcGeVoidPointerArray& curveList) const {
  curveList.removeAll();
  // The pointers are borrowed: the composite keeps ownership, and they dangle once its members are
  // replaced.
  for (const auto& m : m_curves) curveList.append(m.curve.get());
}

const AcGeCurve2d* AcGeCompositeCurve2d::curveAt(int i) const {
  return i >= 0 && i < numCurves() ? m_curves[static_cast<std::size_t>(i)].curve.get() : nullptr;
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::setCurveList(const AcGeVoidPointerArray& curveList) {
  // With an empty flag array no entry counts as owned, so the curves are copied and the caller
  // keeps its own.
  return setCurveList(curveList, AcGeIntArray());
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::setCurveList(const AcGeVoidPointerArray& curveList,
                                                         const AcGeIntArray& isOwnerOfCurves) {
  cc::setCurves<AcGeCurve2d>(m_curves, curveList, isOwnerOfCurves);
  return *this;
}

double AcGeCompositeCurve2d::globalToLocalParam(double param, int& segNum) const {
  return cc::globalToLocal(m_curves, param, segNum);
}

double AcGeCompositeCurve2d::localToGlobalParam(double param, int segNum) const {
  return cc::localToGlobal(m_curves, param, segNum);
}

void AcGeCompositeCurve2d::getInterval(AcGeInterval& interval) const { cc::interval(m_curves, interval); }

AcGePoint2d AcGeCompositeCurve2d::evalPoint(double param) const {
  if (m_curves.empty()) return {};
  int i;
  const double t = globalToLocalParam(param, i);
  // The index needs no check here, because globalToLocalParam yields one within the vector
  // whenever there are members.
  return m_curves[static_cast<std::size_t>(i)].curve->evalPoint(t);
}

AcGePoint2d AcGeCompositeCurve2d::evalPoint(double param, int numDeriv, AcGeVector2dArray& derivatives) const {
  derivatives.removeAll();
  if (m_curves.empty()) {
    // An empty composite still fills in numDeriv zero vectors, so the caller finds the number of
    // entries it asked for.
    for (int k = 0; k < numDeriv; ++k) derivatives.append(AcGeVector2d());
    return {};
  }
  int i;
  const double t = globalToLocalParam(param, i);
  return m_curves[static_cast<std::size_t>(i)].curve->evalPoint(t, numDeriv, derivatives);
}

double AcGeCompositeCurve2d::paramOf(const AcGePoint2d& p, const AcGeTol& tol) const {
  return cc::paramOf(m_curves, p, tol);
}

bool AcGeCompositeCurve2d::isOn(const AcGePoint2d& p, const AcGeTol& tol) const { return cc::isOn(m_curves, p, tol); }

AcGePoint2d AcGeCompositeCurve2d::closestPointTo(const AcGePoint2d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCompositeCurve2d::length(double from, double to, double tol) const {
  return cc::length(m_curves, from, to, tol);
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::reverseParam() {
  cc::reverse(m_curves);
  return *this;
}

void AcGeCompositeCurve2d::getSplitCurves(double param, AcGeCurve2d*& piece1, AcGeCurve2d*& piece2) const {
  cc::split<AcGeCompositeCurve2d>(m_curves, param, piece1, piece2);
}

bool AcGeCompositeCurve2d::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {
  return cc::explode(m_curves, curves, newCurve);
}

bool AcGeCompositeCurve2d::isClosed(const AcGeTol& tol) const { return cc::isClosed<AcGePoint2d>(m_curves, tol); }

AcGeBoundBlock2d AcGeCompositeCurve2d::boundBlock() const { return cc::boundBlock<AcGeBoundBlock2d>(m_curves); }

bool AcGeCompositeCurve2d::isEqualTo(const AcGeEntity2d& other, const AcGeTol& tol) const {
  // The type has to be tested first, since the cast below is unchecked and reads m_curves of the
  // other object.
  if (other.type() != AcGe::kCompositeCrv2d) return false;
  return cc::sameCurves(m_curves, static_cast<const AcGeCompositeCurve2d&>(other).m_curves, tol);
}

AcGeCompositeCurve2d& AcGeCompositeCurve2d::transformBy(const AcGeMatrix2d& m) {
  cc::transform(m_curves, m);
  return *this;
}
