/*
 * Keeps a range of real numbers in which either end may be missing, and compares, joins and cuts
 * such ranges within a tolerance. A missing end is marked by a flag, and lo and hi turn it into an
 * infinity so that most tests need no separate cases for unbounded ranges. Comparisons and results
 * use the tolerance of the object called, so swapping the two operands can change an answer near
 * the limit.
 */
#include "ge/interval.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kIntervalInf = std::numeric_limits<double>::infinity();
}

AcGeInterval::AcGeInterval(double tol) : m_tol(tol) {}
AcGeInterval::AcGeInterval(double lower, double upper, double tol) : m_tol(tol) { set(lower, upper); }

// Gives some value of the interval: a bound if there is one, otherwise 0, which an interval with
// no bounds contains.
double AcGeInterval::element() const {
  if (m_boundedBelow) return m_lower;
  if (m_boundedAbove) return m_upper;
  return 0.0;
}

// -1 marks an interval without a finite length, since the bounds are kept in order and a real
// length is not negative.
double AcGeInterval::length() const { return isBounded() ? m_upper - m_lower : -1.0; }

// The bounds may come in either order.
AcGeInterval& AcGeInterval::set(double lower, double upper) {
  m_lower = std::min(lower, upper);
  m_upper = std::max(lower, upper);
  m_boundedBelow = m_boundedAbove = true;
  return *this;
}

AcGeInterval& AcGeInterval::setOneSided(bool boundedBelow, double bound) {
  m_boundedBelow = boundedBelow;
  m_boundedAbove = !boundedBelow;
  // The missing end gets the same number as the bound, so its flag must be checked before the
  // value means anything.
  m_lower = m_upper = bound;
  return *this;
}

AcGeInterval& AcGeInterval::set() {
  m_boundedBelow = m_boundedAbove = false;
  m_lower = m_upper = 0.0;
  return *this;
}

AcGeInterval& AcGeInterval::setUpper(double upper) {
  m_upper = upper;
  m_boundedAbove = true;
  // A new upper bound below the lower one swaps them rather than leaving an empty range: 2..5 with
  // upper 1 becomes 1..2.
  if (m_boundedBelow && m_lower > m_upper) std::swap(m_lower, m_upper);
  return *this;
}

AcGeInterval& AcGeInterval::setLower(double lower) {
  m_lower = lower;
  m_boundedBelow = true;
  if (m_boundedAbove && m_lower > m_upper) std::swap(m_lower, m_upper);
  return *this;
}

bool AcGeInterval::isSingleton() const { return isBounded() && m_upper - m_lower <= m_tol; }

namespace {
double lo(const AcGeInterval& i) { return i.isBoundedBelow() ? i.lowerBound() : -kIntervalInf; }
double hi(const AcGeInterval& i) { return i.isBoundedAbove() ? i.upperBound() : kIntervalInf; }
}  // namespace

// A gap must exceed the tolerance, so intervals that merely touch are not disjoint.
bool AcGeInterval::isDisjoint(const AcGeInterval& other) const {
  return lo(other) > hi(*this) + m_tol || lo(*this) > hi(other) + m_tol;
}

bool AcGeInterval::contains(const AcGeInterval& other) const {
  return lo(other) >= lo(*this) - m_tol && hi(other) <= hi(*this) + m_tol;
}

bool AcGeInterval::contains(double value) const {
  return value >= lo(*this) - m_tol && value <= hi(*this) + m_tol;
}

bool AcGeInterval::intersectWith(const AcGeInterval& other, AcGeInterval& result) const {
  if (isDisjoint(other)) return false;
  // The ends can cross when the intervals touch within the tolerance: 0..1 and 1.05..2 at
  // tolerance 0.1 give l = 1.05 and h = 1. Both are worked out before result is written, so result
  // may be one of the operands; it is untouched when they are disjoint.
  const double l = std::max(lo(*this), lo(other));
  const double h = std::min(hi(*this), hi(other));
  result = AcGeInterval(m_tol);
  if (std::isfinite(l)) result.setLower(l);
  if (std::isfinite(h)) {
    // Touching within the tolerance: a single value.
    result.setUpper(std::isfinite(l) ? std::max(h, l) : h);
  }
  return true;
}

int AcGeInterval::subtract(const AcGeInterval& other, AcGeInterval& left, AcGeInterval& right) const {
  if (isDisjoint(other)) {
    left = *this;
    return 1;
  }
  int n = 0;
  AcGeInterval pieces[2];
  // A sliver no wider than the tolerance is not kept as a piece.
  if (lo(other) > lo(*this) + m_tol) {
    AcGeInterval p(m_tol);
    if (m_boundedBelow) p.setLower(m_lower);
    p.setUpper(lo(other));
    pieces[n++] = p;
  }
  if (hi(other) < hi(*this) - m_tol) {
    AcGeInterval p(m_tol);
    p.setLower(hi(other));
    if (m_boundedAbove) p.setUpper(m_upper);
    pieces[n++] = p;
  }
  if (n > 0) left = pieces[0];
  if (n > 1) right = pieces[1];
  return n;
}

// Gives the smallest interval that covers both, including any gap: 0..1 and 4..5 give 0..5.
bool AcGeInterval::finiteUnionWith(const AcGeInterval& other, AcGeInterval& result) const {
  if (!isBounded() || !other.isBounded()) return false;
  result = AcGeInterval(std::min(m_lower, other.m_lower), std::max(m_upper, other.m_upper), m_tol);
  return true;
}

bool AcGeInterval::isContinuousAtUpper(const AcGeInterval& other) const {
  return m_boundedAbove && other.m_boundedBelow && std::fabs(m_upper - other.m_lower) <= m_tol;
}

// Other must start within this interval and reach its upper end: 0..5 with 3..8 gives 3..5, while
// 3..4 is refused for stopping short.
bool AcGeInterval::isOverlapAtUpper(const AcGeInterval& other, AcGeInterval& overlap) const {
  if (!m_boundedAbove || !other.m_boundedBelow) return false;
  if (other.m_lower > m_upper + m_tol || other.m_lower < lo(*this) - m_tol) return false;
  if (hi(other) <= m_upper - m_tol) return false;
  overlap = AcGeInterval(other.m_lower, m_upper, m_tol);
  return true;
}

// Looks for a value + k period inside the interval and writes it back to value; on failure value
// stays as it was.
bool AcGeInterval::isPeriodicallyOn(double period, double& value) const {
  // Without a positive period or a finite value no shift can be worked out, so this is plain
  // containment.
  if (!(period > 0.0) || !std::isfinite(value)) return contains(value);
  if (contains(value)) return true;
  if (!m_boundedBelow) {
    if (!m_boundedAbove) return true;
    // The fewest periods that bring value down to the upper bound: for bound 1, period 2 and value
    // 4.5, ceil(1.75) = 2 periods give 0.5.
    value -= std::ceil((value - m_upper) / period) * period;
    return contains(value);
  }
  // The lowest shift that is not below the lower bound: for 1..3, period 6 and value 14, floor(13
  // / 6) = 2 periods give 2.
  double v = value - std::floor((value - m_lower) / period) * period;
  // One period lower may still lie within the tolerance under the lower bound, as for 0..1, period
  // 6 and a value just short of 6.
  if (!contains(v) && contains(v - period)) v -= period;
  if (!contains(v)) return false;
  value = v;
  return true;
}

// Two missing upper ends are equal; a missing one never equals a present one.
bool AcGeInterval::isEqualAtUpper(const AcGeInterval& other) const {
  if (m_boundedAbove != other.m_boundedAbove) return false;
  return !m_boundedAbove || std::fabs(m_upper - other.m_upper) <= m_tol;
}
bool AcGeInterval::isEqualAtUpper(double value) const {
  return m_boundedAbove && std::fabs(m_upper - value) <= m_tol;
}
bool AcGeInterval::isEqualAtLower(const AcGeInterval& other) const {
  if (m_boundedBelow != other.m_boundedBelow) return false;
  return !m_boundedBelow || std::fabs(m_lower - other.m_lower) <= m_tol;
}
bool AcGeInterval::isEqualAtLower(double value) const {
  return m_boundedBelow && std::fabs(m_lower - value) <= m_tol;
}
bool AcGeInterval::operator==(const AcGeInterval& other) const {
  return isEqualAtLower(other) && isEqualAtUpper(other);
}
// The order operators compare the whole interval with the value, so one that is unbounded on the
// side in question gives false. The strict forms need more than the tolerance, and the others
// allow for it.
bool AcGeInterval::operator>(double value) const { return m_boundedBelow && m_lower > value + m_tol; }
bool AcGeInterval::operator>=(double value) const { return m_boundedBelow && m_lower >= value - m_tol; }
bool AcGeInterval::operator<(double value) const { return m_boundedAbove && m_upper < value - m_tol; }
bool AcGeInterval::operator<=(double value) const { return m_boundedAbove && m_upper <= value + m_tol; }
