/*
 * Evaluates tensor-product spline surfaces, with or without weights, and finds the parameters of
 * the surface point nearest to a given one. The definition is stored unchecked and tested on first
 * demand, with the answer kept in m_validity. One routine computes points and partial derivatives
 * together; normals, the closest-point search and the on-surface test build on it. Control points
 * and weights share one layout, with the index in v running fastest.
 */
#include "ge/nurbsurface.h"

#include <algorithm>
#include <cmath>

#include "curve_generic.h"
#include "nurbs_core.h"

namespace nb = vlt::ge::nurbs;

AcGeNurbSurface::AcGeNurbSurface(int degreeInU, int degreeInV, int propsInU, int propsInV, int numU, int numV,
                                 const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& weights,
                                 const AcGeKnotVector& uKnots, const AcGeKnotVector& vKnots) {
  set(degreeInU, degreeInV, propsInU, propsInV, numU, numV, controlPoints, weights, uKnots, vKnots);
}

// The new definition may be invalid, so the cached answer is reset to -1, meaning not tested.
AcGeNurbSurface& AcGeNurbSurface::set(int degreeInU, int degreeInV, int propsInU, int propsInV, int numU, int numV,
                                      const AcGePoint3dArray& controlPoints, const AcGeDoubleArray& weights,
                                      const AcGeKnotVector& uKnots, const AcGeKnotVector& vKnots) {
  m_degreeU = degreeInU;
  m_degreeV = degreeInV;
  m_propsU = propsInU;
  m_propsV = propsInV;
  m_numU = numU;
  m_numV = numV;
  m_ctrl = controlPoints;
  m_weights = weights;
  m_uKnots = uKnots;
  m_vKnots = vKnots;
  m_validity = -1;
  return *this;
}

bool AcGeNurbSurface::isValid() const {
  if (m_validity < 0) m_validity = checkValidity() ? 1 : 0;
  return m_validity == 1;
}

bool AcGeNurbSurface::checkValidity() const {
  if (m_degreeU < 1 || m_degreeV < 1 || m_numU < m_degreeU + 1 || m_numV < m_degreeV + 1) return false;
  // The product is taken in 64 bits because two large counts could overflow an int and match the
  // length by chance.
  if (static_cast<long long>(m_numU) * m_numV != m_ctrl.length()) return false;
  // The knot counts must be checked before the next line reads knots by those counts.
  if (m_uKnots.length() != m_numU + m_degreeU + 1 || m_vKnots.length() != m_numV + m_degreeV + 1) return false;
  if (!(m_uKnots[m_numU] > m_uKnots[m_degreeU]) || !(m_vKnots[m_numV] > m_vKnots[m_degreeV])) return false;
  for (const AcGeKnotVector* k : {&m_uKnots, &m_vKnots})
    for (int i = 1; i < k->length(); ++i)
      if (!((*k)[i] >= (*k)[i - 1])) return false;
  if (!m_weights.isEmpty()) {
    if (m_weights.length() != m_ctrl.length()) return false;
    for (double w : m_weights)
      if (!(w > 0.0) || !std::isfinite(w)) return false;
  }
  return true;
}

AcGePoint3d AcGeNurbSurface::controlPointAt(int i, int j) const {
  if (i < 0 || j < 0 || i >= m_numU || j >= m_numV) return {};
  // With 4 points in v, the point (2, 1) is at 2 * 4 + 1 = 9.
  const int k = i * m_numV + j;
  return k < m_ctrl.length() ? m_ctrl[k] : AcGePoint3d();
}

// The cached validity can stand, since checkValidity looks at counts, knots and weights but not at
// positions. Indices outside the net are ignored.
AcGeNurbSurface& AcGeNurbSurface::setControlPointAt(int i, int j, const AcGePoint3d& p) {
  if (i >= 0 && j >= 0 && i < m_numU && j < m_numV) m_ctrl.setAt(i * m_numV + j, p);
  return *this;
}

// Surfaces without weights keep the array empty and read as weight 1 at each point.
double AcGeNurbSurface::weightAt(int i, int j) const {
  const int k = i * m_numV + j;
  return i >= 0 && j >= 0 && i < m_numU && j < m_numV && k < m_weights.length() ? m_weights[k] : 1.0;
}

bool AcGeNurbSurface::isPeriodicInU(double& period) const {
  period = 0.0;
  return false;
}
bool AcGeNurbSurface::isPeriodicInV(double& period) const {
  period = 0.0;
  return false;
}

// An invalid surface gives 0 to 0 in both directions, so its knots are never read.
void AcGeNurbSurface::getEnvelope(AcGeInterval& u, AcGeInterval& v) const {
  if (!isValid()) {
    u.set(0.0, 0.0);
    v.set(0.0, 0.0);
    return;
  }
  u.set(m_uKnots[m_degreeU], m_uKnots[m_numU]);
  v.set(m_vKnots[m_degreeV], m_vKnots[m_numV]);
}

AcGePoint3d AcGeNurbSurface::evalPoint(const AcGePoint2d& param) const {
  AcGeVector3dArray d;
  return evalPoint(param, 0, d);
}

// Fills derivatives in the order Su, Sv, Suu, Suv, Svv: none for order 0, the first two for order
// 1, all five for order 2. Higher orders are cut to 2 and parameters outside the envelope are
// moved to its edge.
AcGePoint3d AcGeNurbSurface::evalPoint(const AcGePoint2d& param, int derivOrder, AcGeVector3dArray& derivatives) const {
  derivatives.removeAll();
  const int order = std::clamp(derivOrder, 0, 2);
  const int count = order == 0 ? 0 : (order == 1 ? 2 : 5);
  if (!isValid()) {
    // Default vectors fill the same places, so callers such as normalAt can index the array
    // without testing validity.
    for (int k = 0; k < count; ++k) derivatives.append(AcGeVector3d());
    return m_ctrl.isEmpty() ? AcGePoint3d() : m_ctrl[0];
  }
  const int p = m_degreeU, q = m_degreeV;
  const double* U = m_uKnots.asArrayPtr();
  const double* V = m_vKnots.asArrayPtr();
  const double u = std::clamp(param.x, U[p], U[m_numU]);
  const double v = std::clamp(param.y, V[q], V[m_numV]);
  const int su = nb::findSpan(m_numU - 1, p, u, U);
  const int sv = nb::findSpan(m_numV - 1, q, v, V);
  nb::BasisDers Nu, Nv;
  // Partials of a higher order than the degree vanish. Their rows are not computed, and the
  // matching entries of A and W keep their initial zeros.
  nb::dersBasisFuns(su, u, p, std::min(order, p), U, Nu);
  nb::dersBasisFuns(sv, v, q, std::min(order, q), V, Nv);
  // Homogeneous partials S^(k,l), k + l <= order.
  double A[3][3][3] = {};
  double W[3][3] = {};
  for (int k = 0; k <= std::min(order, p); ++k)
    for (int l = 0; l <= std::min(order - k, q); ++l)
      for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j) {
          // Only the (p + 1) * (q + 1) points around the spans act here, 16 for degree 3 in both
          // directions.
          const int ci = su - p + i, cj = sv - q + j;
          const double w = weightAt(ci, cj);
          const AcGePoint3d& P = m_ctrl[ci * m_numV + cj];
          const double b = Nu[k][i] * Nv[l][j];
          A[k][l][0] += b * P.x * w;
          A[k][l][1] += b * P.y * w;
          A[k][l][2] += b * P.z * w;
          W[k][l] += b * w;
        }
  // Rational partials by the quotient rule.
  AcGeVector3d S[3][3];
  // This order has the lower partials ready when they are needed. For the mixed one it works out
  // as S11 = (A11 - W01 * S10 - W10 * S01 - W11 * S00) / W00.
  for (int k = 0; k <= order; ++k)
    for (int l = 0; l <= order - k; ++l) {
      AcGeVector3d v2(A[k][l][0], A[k][l][1], A[k][l][2]);
      for (int j = 1; j <= l; ++j) v2 -= S[k][l - j] * (nb::binomial(l, j) * W[0][j]);
      for (int i = 1; i <= k; ++i) {
        v2 -= S[k - i][l] * (nb::binomial(k, i) * W[i][0]);
        AcGeVector3d v3;
        for (int j = 1; j <= l; ++j) v3 += S[k - i][l - j] * (nb::binomial(l, j) * W[i][j]);
        v2 -= v3 * nb::binomial(k, i);
      }
      S[k][l] = v2 / W[0][0];
    }
  if (order >= 1) {
    derivatives.append(S[1][0]);
    derivatives.append(S[0][1]);
  }
  if (order >= 2) {
    derivatives.append(S[2][0]);
    derivatives.append(S[1][1]);
    derivatives.append(S[0][2]);
  }
  return AcGePoint3d::kOrigin + S[0][0];
}

// The direction follows u and then v. Where the two partials are parallel or one vanishes, the
// cross product is zero and defines no direction.
AcGeVector3d AcGeNurbSurface::normalAt(const AcGePoint2d& param) const {
  AcGeVector3dArray d;
  evalPoint(param, 1, d);
  return d[0].crossProduct(d[1]).normal();
}

// Newton's method finds only a nearby solution, so a grid of 25 by 25 points, edges included,
// first picks the start. The nearest point can still be missed if the surface bends sharply
// between grid points.
AcGePoint2d AcGeNurbSurface::paramOf(const AcGePoint3d& p, const AcGeTol&) const {
  AcGeInterval iu, iv;
  getEnvelope(iu, iv);
  const double u0 = iu.lowerBound(), u1 = iu.upperBound(), v0 = iv.lowerBound(), v1 = iv.upperBound();
  constexpr int kGrid = 24;
  AcGePoint2d best(u0, v0);
  double bestD = -1.0;
  for (int i = 0; i <= kGrid; ++i)
    for (int j = 0; j <= kGrid; ++j) {
      const AcGePoint2d uv(u0 + (u1 - u0) * i / kGrid, v0 + (v1 - v0) * j / kGrid);
      const double d = (evalPoint(uv) - p).lengthSqrd();
      if (bestD < 0.0 || d < bestD) {
        bestD = d;
        best = uv;
      }
    }
  // Newton steps on the distance, kept inside the envelope.
  for (int it = 0; it < 30; ++it) {
    AcGeVector3dArray d;
    const AcGeVector3d r = evalPoint(best, 2, d) - p;
    // f and g are half the gradient of the squared distance, and a, b, c half its second
    // derivatives, which is why order 2 is asked for. On a flat patch S = (u, v, 0) they give a =
    // c = 1 and b = 0, and a single step lands on the foot of the perpendicular.
    const double f = r.dotProduct(d[0]), g = r.dotProduct(d[1]);
    const double a = d[0].dotProduct(d[0]) + r.dotProduct(d[2]);
    const double b = d[0].dotProduct(d[1]) + r.dotProduct(d[3]);
    const double c = d[1].dotProduct(d[1]) + r.dotProduct(d[4]);
    const double det = a * c - b * b;
    // A singular system gives no step; the negated test stops on NaN as well.
    if (!(std::fabs(det) > 0.0)) break;
    const double du = (c * f - b * g) / det, dv = (a * g - b * f) / det;
    AcGePoint2d next(std::clamp(best.x - du, u0, u1), std::clamp(best.y - dv, v0, v1));
    // A step that would move away is dropped, so the result is never farther from p than the best
    // grid point.
    if ((evalPoint(next) - p).lengthSqrd() > r.lengthSqrd()) break;
    // Measured before best is replaced. Steps this small are at the limit of double precision for
    // the size of the u range.
    const bool done = std::fabs(next.x - best.x) + std::fabs(next.y - best.y) <= 1e-15 * (1 + std::fabs(u1 - u0));
    best = next;
    if (done) break;
  }
  return best;
}

AcGePoint3d AcGeNurbSurface::closestPointTo(const AcGePoint3d& p, const AcGeTol& tol) const {
  return evalPoint(paramOf(p, tol));
}

// Inherits the limits of the search in paramOf: a point counts as on the surface only if the
// parameters found lead back to it within tol.
bool AcGeNurbSurface::isOn(const AcGePoint3d& p, const AcGeTol& tol) const {
  return closestPointTo(p, tol).isEqualTo(p, tol);
}

// Compares definitions, not shapes. A surface without weights differs from one whose weights are
// all 1, because the array lengths differ.
bool AcGeNurbSurface::isEqualTo(const AcGeEntity3d& other, const AcGeTol& tol) const {
  if (other.type() != AcGe::kNurbSurface) return false;
  const auto& o = static_cast<const AcGeNurbSurface&>(other);
  if (o.m_degreeU != m_degreeU || o.m_degreeV != m_degreeV || o.m_numU != m_numU || o.m_numV != m_numV ||
      o.m_ctrl.length() != m_ctrl.length() || !m_uKnots.isEqualTo(o.m_uKnots) || !m_vKnots.isEqualTo(o.m_vKnots) ||
      o.m_weights.length() != m_weights.length())
    return false;
  for (int i = 0; i < m_ctrl.length(); ++i)
    if (!m_ctrl[i].isEqualTo(o.m_ctrl[i], tol)) return false;
  for (int i = 0; i < m_weights.length(); ++i)
    if (std::fabs(m_weights[i] - o.m_weights[i]) > tol.equalVector()) return false;
  return true;
}

// Weights and knots do not depend on position, so moving the points suffices and the cached
// validity still holds.
AcGeNurbSurface& AcGeNurbSurface::transformBy(const AcGeMatrix3d& m) {
  for (auto& p : m_ctrl) p.transformBy(m);
  return *this;
}
