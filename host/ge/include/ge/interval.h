#pragma once
#include <concepts>

// AcGeInterval: a range of reals, bounded or unbounded at either end, with
// its own tolerance (1e-12 by default) used by every comparison of bounds.
// An empty intersection is reported by the return value, never as an
// interval with lower > upper.

class AcGeInterval {
 public:
  static constexpr double kDefaultTol = 1.0e-12;

  explicit AcGeInterval(double tol = kDefaultTol);
  AcGeInterval(double lower, double upper, double tol = kDefaultTol);
  // Bounded on one side only: below when boundedBelow, else above. (Only a
  // real bool selects this form, so AcGeInterval(0, 1) is the range [0, 1].)
  template <class B>
    requires std::same_as<B, bool>
  AcGeInterval(B boundedBelow, double bound, double tol = kDefaultTol) : m_tol(tol) {
    setOneSided(boundedBelow, bound);
  }

  double lowerBound() const { return m_lower; }
  double upperBound() const { return m_upper; }
  // A value of the interval: the lower bound, else the upper, else 0.
  double element() const;
  void getBounds(double& lower, double& upper) const { lower = m_lower; upper = m_upper; }
  // length() of an interval unbounded at either end is -1.
  double length() const;
  double tolerance() const { return m_tol; }

  AcGeInterval& set(double lower, double upper);
  template <class B>
    requires std::same_as<B, bool>
  AcGeInterval& set(B boundedBelow, double bound) {
    return setOneSided(boundedBelow, bound);
  }
  AcGeInterval& set();  // unbounded
  AcGeInterval& setUpper(double upper);
  AcGeInterval& setLower(double lower);
  AcGeInterval& setTolerance(double tol) { m_tol = tol; return *this; }

  bool isBounded() const { return m_boundedBelow && m_boundedAbove; }
  bool isBoundedAbove() const { return m_boundedAbove; }
  bool isBoundedBelow() const { return m_boundedBelow; }
  bool isUnBounded() const { return !m_boundedBelow && !m_boundedAbove; }
  bool isSingleton() const;

  // Disjoint: no common value, bounds compared with the tolerance (touching
  // intervals are not disjoint).
  bool isDisjoint(const AcGeInterval& other) const;
  bool contains(const AcGeInterval& other) const;
  bool contains(double value) const;
  // Touching intervals intersect in a single value.
  bool intersectWith(const AcGeInterval& other, AcGeInterval& result) const;
  // The pieces of this interval outside other: 0, 1 or 2 (left first).
  int subtract(const AcGeInterval& other, AcGeInterval& left, AcGeInterval& right) const;
  // The smallest interval holding both.
  bool finiteUnionWith(const AcGeInterval& other, AcGeInterval& result) const;
  bool isContinuousAtUpper(const AcGeInterval& other) const;
  bool isOverlapAtUpper(const AcGeInterval& other, AcGeInterval& overlap) const;
  // For a periodic parameter: moves value by whole periods into the interval.
  bool isPeriodicallyOn(double period, double& value) const;

  bool isEqualAtUpper(const AcGeInterval& other) const;
  bool isEqualAtUpper(double value) const;
  bool isEqualAtLower(const AcGeInterval& other) const;
  bool isEqualAtLower(double value) const;
  bool operator==(const AcGeInterval& other) const;
  bool operator!=(const AcGeInterval& other) const { return !(*this == other); }
  // Comparisons with a value: the whole interval lies above / below it.
  bool operator>(double value) const;
  bool operator>=(double value) const;
  bool operator<(double value) const;
  bool operator<=(double value) const;

 private:
  AcGeInterval& setOneSided(bool boundedBelow, double bound);

  double m_lower = 0.0;
  double m_upper = 0.0;
  double m_tol = kDefaultTol;
  bool m_boundedBelow = false;
  bool m_boundedAbove = false;
};
