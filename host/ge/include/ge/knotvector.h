#pragma once
// AcGeKnotVector: the non-decreasing knot sequence of a spline, with the
// tolerance under which two knots count as one (globalKnotTolerance, 1e-9,
// by default).
#include "ge/arrays.h"
#include "ge/interval.h"

class AcGeKnotVector {
 public:
  static const double globalKnotTolerance;

  explicit AcGeKnotVector(double tol = globalKnotTolerance) : m_tol(tol) {}
  AcGeKnotVector(int size, const double* knots, double tol = globalKnotTolerance);
  explicit AcGeKnotVector(const AcGeDoubleArray& knots, double tol = globalKnotTolerance);
  // A clamped uniform vector for numControlPoints points of that degree on
  // [0, numControlPoints - degree].
  static AcGeKnotVector uniformClamped(int degree, int numControlPoints, double tol = globalKnotTolerance);

  double operator[](int i) const { return m_knots[i]; }
  double& operator[](int i) { return m_knots[i]; }
  int length() const { return m_knots.length(); }
  int logicalLength() const { return m_knots.length(); }
  bool isEmpty() const { return m_knots.isEmpty(); }
  double startParam() const { return m_knots.isEmpty() ? 0.0 : m_knots.first(); }
  double endParam() const { return m_knots.isEmpty() ? 0.0 : m_knots.last(); }
  double tolerance() const { return m_tol; }
  AcGeKnotVector& setTolerance(double tol) { m_tol = tol; return *this; }
  const AcGeDoubleArray& getArray() const { return m_knots; }
  const double* asArrayPtr() const { return m_knots.asArrayPtr(); }

  // How many knots equal (within the tolerance) the knot at index i.
  int multiplicityAt(int i) const;
  int multiplicityAt(double param) const;
  int numIntervals() const;
  // The distinct knot values.
  void getDistinctKnots(AcGeDoubleArray& knots, AcGeIntArray* multiplicity = nullptr) const;
  bool contains(double param) const;
  bool isOn(double knot) const;
  bool isEqualTo(const AcGeKnotVector& other) const;
  bool operator==(const AcGeKnotVector& other) const { return isEqualTo(other); }

  AcGeKnotVector& reverse();
  AcGeKnotVector& removeAt(int i);
  AcGeKnotVector& removeSubVector(int start, int end);
  // Inserts the value at its sorted place.
  AcGeKnotVector& insert(double u);
  AcGeKnotVector& insertAt(int i, double u, int multiplicity = 1);
  int append(double u);
  AcGeKnotVector& set(int size, const double* knots, double tol = globalKnotTolerance);
  AcGeKnotVector& setLogicalLength(int n) { m_knots.setLogicalLength(n); return *this; }

 private:
  AcGeDoubleArray m_knots;
  double m_tol = globalKnotTolerance;
};
