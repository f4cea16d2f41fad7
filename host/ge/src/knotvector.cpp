/*
 * Holds the knots of a spline and counts, edits and compares them, treating knots within the
 * tolerance as one. Grouping and sorted insertion expect ascending order, which append and
 * insertAt do not check, so callers must keep it. The spline entities at the end read single knots
 * through a range check and take their parameter range from getInterval.
 */
#include "ge/knotvector.h"

#include <algorithm>
#include <cmath>

#include "ge/splineent3d.h"

const double AcGeKnotVector::globalKnotTolerance = 1.0e-9;

AcGeKnotVector::AcGeKnotVector(int size, const double* knots, double tol) { set(size, knots, tol); }

AcGeKnotVector::AcGeKnotVector(const AcGeDoubleArray& knots, double tol) : m_knots(knots), m_tol(tol) {}

// Builds numControlPoints + degree + 1 knots with degree + 1 equal ones at each end: degree 3 with
// 6 points gives 0 0 0 0 1 2 3 3 3 3.
AcGeKnotVector AcGeKnotVector::uniformClamped(int degree, int numControlPoints, double tol) {
  AcGeKnotVector k(tol);
  // At least degree + 1 control points are needed for one span; otherwise the vector stays empty.
  if (degree < 1 || numControlPoints <= degree) return k;
  const int spans = numControlPoints - degree;
  for (int i = 0; i <= degree; ++i) k.append(0.0);
  for (int i = 1; i < spans; ++i) k.append(i);
  for (int i = 0; i <= degree; ++i) k.append(spans);
  return k;
}

AcGeKnotVector& AcGeKnotVector::set(int size, const double* knots, double tol) {
  m_knots.removeAll();
  m_tol = tol;
  // A null pointer or a size of zero or less leaves an empty vector with the new tolerance.
  if (size > 0 && knots)
    for (int i = 0; i < size; ++i) m_knots.append(knots[i]);
  return *this;
}

// An int argument is an index and a double is a knot value, so multiplicityAt(2) and
// multiplicityAt(2.0) ask different things. An index out of range gives 0.
int AcGeKnotVector::multiplicityAt(int i) const {
  if (i < 0 || i >= length()) return 0;
  return multiplicityAt(m_knots[i]);
}

int AcGeKnotVector::multiplicityAt(double param) const {
  int n = 0;
  for (double k : m_knots)
    if (std::fabs(k - param) <= m_tol) ++n;
  return n;
}

// Each knot is compared with the first one of its run, so small steps cannot chain: at tolerance
// 1, the knots 0, 0.6, 1.2 give 0 twice and 1.2 once.
void AcGeKnotVector::getDistinctKnots(AcGeDoubleArray& knots, AcGeIntArray* multiplicity) const {
  knots.removeAll();
  if (multiplicity) multiplicity->removeAll();
  for (double k : m_knots) {
    if (!knots.isEmpty() && std::fabs(k - knots.last()) <= m_tol) {
      if (multiplicity) ++multiplicity->last();
      continue;
    }
    knots.append(k);
    if (multiplicity) multiplicity->append(1);
  }
}

int AcGeKnotVector::numIntervals() const {
  AcGeDoubleArray d;
  getDistinctKnots(d);
  // The limit at zero is for an empty vector, which has no distinct knots.
  return std::max(d.length() - 1, 0);
}

bool AcGeKnotVector::contains(double param) const {
  return !isEmpty() && param >= startParam() - m_tol && param <= endParam() + m_tol;
}

bool AcGeKnotVector::isOn(double knot) const { return multiplicityAt(knot) > 0; }

// Compares knot by knot, so the same distinct knots with other multiplicities are unequal.
bool AcGeKnotVector::isEqualTo(const AcGeKnotVector& other) const {
  if (length() != other.length()) return false;
  for (int i = 0; i < length(); ++i)
    if (std::fabs(m_knots[i] - other.m_knots[i]) > m_tol) return false;
  return true;
}

AcGeKnotVector& AcGeKnotVector::reverse() {
  if (isEmpty()) return *this;
  // The ends are read before the knots change. Turning the order round and taking a + b - k keeps
  // the range and ascending order: 0 0 1 3 3 becomes 0 0 2 3 3.
  const double a = startParam(), b = endParam();
  m_knots.reverse();
  for (double& k : m_knots) k = a + b - k;
  return *this;
}

AcGeKnotVector& AcGeKnotVector::removeAt(int i) {
  m_knots.removeAt(i);
  return *this;
}

AcGeKnotVector& AcGeKnotVector::removeSubVector(int start, int end) {
  m_knots.removeSubArray(start, end);
  return *this;
}

// The new knot goes after those equal to it, which keeps ascending order.
AcGeKnotVector& AcGeKnotVector::insert(double u) {
  int i = 0;
  while (i < length() && m_knots[i] <= u) ++i;
  m_knots.insertAt(i, u);
  return *this;
}

AcGeKnotVector& AcGeKnotVector::insertAt(int i, double u, int multiplicity) {
  // Inserting at the same index pushes the earlier copies on, so they end up side by side; a
  // multiplicity of zero or less adds nothing.
  for (int k = 0; k < multiplicity; ++k) m_knots.insertAt(i, u);
  return *this;
}

int AcGeKnotVector::append(double u) { return m_knots.append(u); }

// An index out of range gives 0, which cannot be told from a knot that is 0.
double AcGeSplineEnt3d::knotAt(int i) const {
  const AcGeKnotVector& k = knots();
  return i >= 0 && i < k.length() ? k[i] : 0.0;
}
// The range is the one getInterval reports, which is not read from the knots here.
double AcGeSplineEnt3d::startParam() const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.lowerBound();
}
double AcGeSplineEnt3d::endParam() const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.upperBound();
}
double AcGeSplineEnt2d::knotAt(int i) const {
  const AcGeKnotVector& k = knots();
  return i >= 0 && i < k.length() ? k[i] : 0.0;
}
double AcGeSplineEnt2d::startParam() const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.lowerBound();
}
double AcGeSplineEnt2d::endParam() const {
  AcGeInterval iv;
  getInterval(iv);
  return iv.upperBound();
}
