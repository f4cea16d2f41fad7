/*
 * Presents a chain of space curves as one curve whose parameter starts at 0, using the same cc
 * templates as the plane version. The member vector m_curves holds the curves with their local
 * intervals and global starts, and evaluation looks up the member before asking it for the point.
 * End points and projection are handled here directly: the ends come from the first and last
 * member, and projection builds a new composite out of the projected members.
 */
#include "ge/compositecurve3d.h"

#include "compositecurve_generic.h"

namespace cc = vlt::ge::detail::composite;

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeVoidPointerArray& curveList) { setCurveList(curveList); }

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeVoidPointerArray& curveList,
                                           const AcGeIntArray& isOwnerOfCurves) {
  setCurveList(curveList, isOwnerOfCurves);
}

AcGeCompositeCurve3d::AcGeCompositeCurve3d(const AcGeCompositeCurve3d& other) : AcGeCurve3d(other) {
  *this = other;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::operator=(const AcGeCompositeCurve3d& other) {
  if (this == &other) return *this;
  // Assignment copies the curves themselves, so later changes to one composite do not reach the
  // other.
  m_curves = cc::copies<AcGeCurve3d>(other.m_curves);
  return *this;
}

void AcGeCompositeCurve3d::getCurveList(AcGeVoidPointerArray& curveList) const {
  curveList.removeAll();
  for (const auto& m : m_curves) curveList.append(m.curve.get());
}

const AcGeCurve3d* AcGeCompositeCurve3d::curveAt(int i) const {
  // An index outside 0..numCurves()-1 gives null; a valid one gives a pointer that the composite
  // still owns.
  return i >= 0 && i < numCurves() ? m_curves[static_cast<std::size_t>(i)].curve.get() : nullptr;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcGeVoidPointerArray& curveList) {
  return setCurveList(curveList, AcGeIntArray());
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcGeVoidPointerArray& curveList,
                                                         const AcGeIntArray& isOwnerOfCurves) {
  // Curves flagged nonzero pass into this composite's ownership, and the caller must not delete
  // them afterwards.
  cc::setCurves<AcGeCurve3d>(m_curves, curveList, isOwnerOfCurves);
  return *this;
}

double AcGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const {
  return cc::globalToLocal(m_curves, param, segNum);
}

double AcGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const {
  return cc::localToGlobal(m_curves, param, segNum);
}

void AcGeCompositeCurve3d::getInterval(AcGeInterval& interval) const { cc::interval(m_curves, interval); }

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param) const {
  if (m_curves.empty()) return {};
  int i;
  const double t = globalToLocalParam(param, i);
  return m_curves[static_cast<std::size_t>(i)].curve->evalPoint(t);
}

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  if (m_curves.empty()) {
    // The derivative array gets its numDeriv entries even without a member to evaluate.
    for (int k = 0; k < numDeriv; ++k) derivatives.append(AcGeVector3d());
    return {};
  }
  int i;
  const double t = globalToLocalParam(param, i);
  return m_curves[static_cast<std::size_t>(i)].curve->evalPoint(t, numDeriv, derivatives);
}

double AcGeCompositeCurve3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  return cc::paramOf(m_curves, p, tol);
}

bool AcGeCompositeCurve3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const { return cc::isOn(m_curves, p, tol); }

AcGePoint3d AcGeCompositeCurve3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  // The nearest point is found as a global parameter and evaluated again, so a parameter that
  // falls on a joint is evaluated on the later member.
  return evalPoint(paramOf(p, tol));
}

double AcGeCompositeCurve3d::length(double from, double to, double tol) const {
  return cc::length(m_curves, from, to, tol);
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::reverseParam() {
  cc::reverse(m_curves);
  return *this;
}

void AcGeCompositeCurve3d::getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  cc::split<AcGeCompositeCurve3d>(m_curves, param, piece1, piece2);
}

bool AcGeCompositeCurve3d::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {
  return cc::explode(m_curves, curves, newCurve);
}

bool AcGeCompositeCurve3d::isClosed(const AcGeTol& tol) const { return cc::isClosed<AcGePoint3d>(m_curves, tol); }

AcGeBoundBlock3d AcGeCompositeCurve3d::boundBlock() const { return cc::boundBlock<AcGeBoundBlock3d>(m_curves); }

bool AcGeCompositeCurve3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kCompositeCrv3d) return false;
  return cc::sameCurves(m_curves, static_cast<const AcGeCompositeCurve3d&>(other).m_curves, tol);
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::transformBy(const AcGeMatrix3d& m) {
  cc::transform(m_curves, m);
  return *this;
}

bool AcGeCompositeCurve3d::hasStartPoint(AcGePoint3d& p) const {
  // The empty test must come first, because front() on an empty vector is undefined.
  return !m_curves.empty() && m_curves.front().curve->hasStartPoint(p);
}

bool AcGeCompositeCurve3d::hasEndPoint(AcGePoint3d& p) const {
  // The end belongs to the last member alone; if that member has no end point, neither has the
  // composite.
  return !m_curves.empty() && m_curves.back().curve->hasEndPoint(p);
}

AcGeEntity3d* AcGeCompositeCurve3d::project(const AcGePlane& plane, const AcGeVector3d& dir,
                                            const AcGeTol& tol) const {
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  for (const auto& m : m_curves) {
    AcGeEntity3d* projected = m.curve->project(plane, dir, tol);
    if (projected == nullptr) continue;
    // The kind has to be checked before the pointer goes into the list, because setCurves casts
    // the untyped entries to AcGeCurve3d without looking.
    if (!projected->isKindOf(AcGe::kCurve3d)) {
      delete projected;  // a member seen end-on: a point adds nothing
      continue;
    }
    pieces.append(projected);
    // One flag is added per kept piece, which keeps both arrays in step and lets the new composite
    // take the projections over instead of copying them.
    owned.append(1);
  }
  // The caller owns the result, which is a composite without members when nothing was kept. Its
  // parameters are laid out anew from the projected pieces, so a dropped member takes up no range
  // and a parameter of this curve need not match the same one there.
  return new AcGeCompositeCurve3d(pieces, owned);
}
