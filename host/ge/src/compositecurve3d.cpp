#include "ge/compositecurve3d.h"

#include <algorithm>
#include <cmath>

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
  std::vector<Member> copies;
  for (const auto& m : other.m_curves)
    copies.push_back({std::unique_ptr<AcGeCurve3d>(static_cast<AcGeCurve3d*>(m.curve->copy())), m.lo, m.hi, m.global});
  m_curves = std::move(copies);
  return *this;
}

void AcGeCompositeCurve3d::getCurveList(AcGeVoidPointerArray& curveList) const {
  curveList.removeAll();
  for (const auto& m : m_curves) curveList.append(m.curve.get());
}

const AcGeCurve3d* AcGeCompositeCurve3d::curveAt(int i) const {
  return i >= 0 && i < numCurves() ? m_curves[static_cast<std::size_t>(i)].curve.get() : nullptr;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcGeVoidPointerArray& curveList) {
  return setCurveList(curveList, AcGeIntArray());
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::setCurveList(const AcGeVoidPointerArray& curveList,
                                                         const AcGeIntArray& isOwnerOfCurves) {
  m_curves.clear();
  for (int i = 0; i < curveList.length(); ++i) {
    auto* c = static_cast<AcGeCurve3d*>(curveList[i]);
    if (!c) continue;
    const bool owned = i < isOwnerOfCurves.length() && isOwnerOfCurves[i] != 0;
    adopt(owned ? c : static_cast<AcGeCurve3d*>(c->copy()));
  }
  relayout();
  return *this;
}

void AcGeCompositeCurve3d::adopt(AcGeCurve3d* curve) {
  Member m;
  m.curve.reset(curve);
  m_curves.push_back(std::move(m));
}

void AcGeCompositeCurve3d::relayout() {
  double g = 0.0;
  for (auto& m : m_curves) {
    AcGeInterval iv;
    m.curve->getInterval(iv);
    m.lo = iv.isBoundedBelow() ? iv.lowerBound() : 0.0;
    m.hi = iv.isBoundedAbove() ? iv.upperBound() : m.lo;
    if (!iv.isBounded()) m.hi = m.lo;
    m.global = g;
    g += m.hi - m.lo;
  }
}

double AcGeCompositeCurve3d::globalToLocalParam(double param, int& segNum) const {
  segNum = 0;
  if (m_curves.empty()) return param;
  std::size_t i = 0;
  while (i + 1 < m_curves.size() && param >= m_curves[i + 1].global) ++i;
  segNum = static_cast<int>(i);
  const Member& m = m_curves[i];
  return m.lo + (param - m.global);
}

double AcGeCompositeCurve3d::localToGlobalParam(double param, int segNum) const {
  if (segNum < 0 || segNum >= numCurves()) return param;
  const Member& m = m_curves[static_cast<std::size_t>(segNum)];
  return m.global + (param - m.lo);
}

void AcGeCompositeCurve3d::getInterval(AcGeInterval& interval) const {
  if (m_curves.empty()) {
    interval.set(0.0, 0.0);
    return;
  }
  const Member& last = m_curves.back();
  interval.set(0.0, last.global + (last.hi - last.lo));
}

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param) const {
  if (m_curves.empty()) return {};
  int i;
  const double t = globalToLocalParam(param, i);
  return m_curves[static_cast<std::size_t>(i)].curve->evalPoint(t);
}

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param, int numDeriv, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  if (m_curves.empty()) {
    for (int k = 0; k < numDeriv; ++k) derivatives.append(AcGeVector3d());
    return {};
  }
  int i;
  const double t = globalToLocalParam(param, i);
  return m_curves[static_cast<std::size_t>(i)].curve->evalPoint(t, numDeriv, derivatives);
}

double AcGeCompositeCurve3d::paramOf(const AcGePoint3d& p, const AcGeTol& tol) const {
  double best = 0.0, bestDist = -1.0;
  for (std::size_t i = 0; i < m_curves.size(); ++i) {
    const double t = m_curves[i].curve->paramOf(p, tol);
    const double dist = m_curves[i].curve->evalPoint(t).distanceTo(p);
    if (bestDist < 0.0 || dist < bestDist) {
      bestDist = dist;
      best = localToGlobalParam(t, static_cast<int>(i));
    }
  }
  return best;
}

bool AcGeCompositeCurve3d::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  for (const auto& m : m_curves)
    if (m.curve->isOn(p, tol)) return true;
  return false;
}

AcGePoint3d AcGeCompositeCurve3d::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

double AcGeCompositeCurve3d::length(double from, double to, double tol) const {
  if (from > to) std::swap(from, to);
  double total = 0.0;
  for (const auto& m : m_curves) {
    const double a = std::max(from, m.global), b = std::min(to, m.global + (m.hi - m.lo));
    if (b > a) total += m.curve->length(m.lo + (a - m.global), m.lo + (b - m.global), tol);
  }
  return total;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::reverseParam() {
  std::reverse(m_curves.begin(), m_curves.end());
  for (auto& m : m_curves) m.curve->reverseParam();
  relayout();
  return *this;
}

void AcGeCompositeCurve3d::getSplitCurves(double param, AcGeCurve3d*& piece1, AcGeCurve3d*& piece2) const {
  piece1 = piece2 = nullptr;
  AcGeInterval iv;
  getInterval(iv);
  const double eps = 1e-12 * (1.0 + iv.length());
  if (m_curves.empty() || !(param > iv.lowerBound() + eps && param < iv.upperBound() - eps)) return;
  int seg;
  const double local = globalToLocalParam(param, seg);
  AcGeVoidPointerArray first, second;
  AcGeIntArray own1, own2;
  for (int i = 0; i < numCurves(); ++i) {
    const Member& m = m_curves[static_cast<std::size_t>(i)];
    if (i < seg) {
      first.append(m.curve->copy());
      own1.append(1);
    } else if (i > seg) {
      second.append(m.curve->copy());
      own2.append(1);
    } else if (local <= m.lo + eps) {
      second.append(m.curve->copy());
      own2.append(1);
    } else if (local >= m.hi - eps) {
      first.append(m.curve->copy());
      own1.append(1);
    } else {
      AcGeCurve3d* a = nullptr;
      AcGeCurve3d* b = nullptr;
      m.curve->getSplitCurves(local, a, b);
      if (!a || !b) {
        delete a;
        delete b;
        for (void* c : first) delete static_cast<AcGeCurve3d*>(c);
        for (void* c : second) delete static_cast<AcGeCurve3d*>(c);
        return;
      }
      first.append(a);
      own1.append(1);
      second.append(b);
      own2.append(1);
    }
  }
  piece1 = new AcGeCompositeCurve3d(first, own1);
  piece2 = new AcGeCompositeCurve3d(second, own2);
}

bool AcGeCompositeCurve3d::explode(AcGeVoidPointerArray& curves, AcGeIntArray& newCurve) const {
  for (const auto& m : m_curves) {
    curves.append(m.curve->copy());
    newCurve.append(1);
  }
  return !m_curves.empty();
}

bool AcGeCompositeCurve3d::isClosed(const AcGeTol& tol) const {
  if (m_curves.empty()) return false;
  AcGePoint3d s, e;
  return m_curves.front().curve->hasStartPoint(s) && m_curves.back().curve->hasEndPoint(e) && s.isEqualTo(e, tol);
}

AcGeBoundBlock3d AcGeCompositeCurve3d::boundBlock() const {
  AcGeBoundBlock3d box;
  for (const auto& m : m_curves) box.extend(m.curve->boundBlock());
  return box;
}

bool AcGeCompositeCurve3d::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kCompositeCrv3d) return false;
  const auto& o = static_cast<const AcGeCompositeCurve3d&>(other);
  if (o.numCurves() != numCurves()) return false;
  for (std::size_t i = 0; i < m_curves.size(); ++i)
    if (!m_curves[i].curve->isEqualTo(*o.m_curves[i].curve, tol)) return false;
  return true;
}

AcGeCompositeCurve3d& AcGeCompositeCurve3d::transformBy(const AcGeMatrix3d& m) {
  for (auto& c : m_curves) c.curve->transformBy(m);
  relayout();
  return *this;
}

bool AcGeCompositeCurve3d::hasStartPoint(AcGePoint3d& p) const {
  return !m_curves.empty() && m_curves.front().curve->hasStartPoint(p);
}

bool AcGeCompositeCurve3d::hasEndPoint(AcGePoint3d& p) const {
  return !m_curves.empty() && m_curves.back().curve->hasEndPoint(p);
}

AcGeEntity3d* AcGeCompositeCurve3d::project(const AcGePlane& plane, const AcGeVector3d& dir,
                                            const AcGeTol& tol) const {
  AcGeVoidPointerArray pieces;
  AcGeIntArray owned;
  for (const auto& m : m_curves) {
    AcGeEntity3d* projected = m.curve->project(plane, dir, tol);
    if (projected == nullptr) continue;
    if (!projected->isKindOf(AcGe::kCurve3d)) {
      delete projected;  // a member seen end-on: a point adds nothing
      continue;
    }
    pieces.append(projected);
    owned.append(1);
  }
  return new AcGeCompositeCurve3d(pieces, owned);
}
