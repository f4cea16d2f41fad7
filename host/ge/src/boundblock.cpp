/*
 * Keeps axis-aligned boxes in two and three dimensions as a lowest and a highest corner with an
 * empty flag. Boxes grow point by point through extend, and the first point given to an empty box
 * becomes both corners through set. While the flag is up the corners mean nothing, so the other
 * methods test it before reading them.
 */
#include "ge/boundblock.h"

#include <algorithm>

AcGeBoundBlock2d& AcGeBoundBlock2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) {
  m_min.set(std::min(p1.x, p2.x), std::min(p1.y, p2.y));
  m_max.set(std::max(p1.x, p2.x), std::max(p1.y, p2.y));
  m_empty = false;
  return *this;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::extend(const AcGePoint2d& p) {
  if (m_empty) return set(p, p);
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y));
  return *this;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::extend(const AcGeBoundBlock2d& other) {
  if (other.m_empty) return *this;
  // Taking in the two opposite corners is enough, since growth is worked out on each axis alone.
  extend(other.m_min);
  return extend(other.m_max);
}

AcGeBoundBlock2d& AcGeBoundBlock2d::swell(double d) {
  if (m_empty) return *this;
  for (unsigned i = 0; i < 2; ++i) {
    double lo = m_min[i] - d, hi = m_max[i] + d;
    // A negative d shrinks the box, and an axis shrunk past nothing closes on its middle: 0 to 2
    // with d = -3 would give 3 to -1 and becomes 1 to 1.
    if (lo > hi) lo = hi = 0.5 * (m_min[i] + m_max[i]);
    m_min[i] = lo;
    m_max[i] = hi;
  }
  return *this;
}

bool AcGeBoundBlock2d::contains(const AcGePoint2d& p, const AcGeTol& tol) const {
  if (m_empty) return false;
  const double t = tol.equalPoint();
  return p.x >= m_min.x - t && p.x <= m_max.x + t && p.y >= m_min.y - t && p.y <= m_max.y + t;
}

bool AcGeBoundBlock2d::isDisjoint(const AcGeBoundBlock2d& o, const AcGeTol& tol) const {
  // An empty box holds no point, so it is apart from everything, another empty box included.
  if (m_empty || o.m_empty) return true;
  const double t = tol.equalPoint();
  // A gap wider than the tolerance on one axis is enough; boxes that merely touch are not
  // disjoint.
  return o.m_min.x > m_max.x + t || m_min.x > o.m_max.x + t || o.m_min.y > m_max.y + t || m_min.y > o.m_max.y + t;
}

AcGeBoundBlock2d& AcGeBoundBlock2d::transformBy(const AcGeMatrix2d& m) {
  if (m_empty) return *this;
  const AcGePoint2d lo = m_min, hi = m_max;
  // The old corners are copied first, then the flag makes the box start afresh; otherwise it would
  // still cover its old place.
  m_empty = true;
  for (int i = 0; i < 4; ++i) extend(m * AcGePoint2d((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y));
  return *this;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) {
  m_min.set(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::min(p1.z, p2.z));
  m_max.set(std::max(p1.x, p2.x), std::max(p1.y, p2.y), std::max(p1.z, p2.z));
  m_empty = false;
  return *this;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGePoint3d& p) {
  if (m_empty) return set(p, p);
  m_min.set(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
  m_max.set(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
  return *this;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::extend(const AcGeBoundBlock3d& other) {
  if (other.m_empty) return *this;
  extend(other.m_min);
  return extend(other.m_max);
}

AcGeBoundBlock3d& AcGeBoundBlock3d::swell(double d) {
  if (m_empty) return *this;
  for (unsigned i = 0; i < 3; ++i) {
    double lo = m_min[i] - d, hi = m_max[i] + d;
    if (lo > hi) lo = hi = 0.5 * (m_min[i] + m_max[i]);
    m_min[i] = lo;
    m_max[i] = hi;
  }
  return *this;
}

bool AcGeBoundBlock3d::contains(const AcGePoint3d& p, const AcGeTol& tol) const {
  if (m_empty) return false;
  const double t = tol.equalPoint();
  for (unsigned i = 0; i < 3; ++i)
    if (p[i] < m_min[i] - t || p[i] > m_max[i] + t) return false;
  return true;
}

bool AcGeBoundBlock3d::isDisjoint(const AcGeBoundBlock3d& o, const AcGeTol& tol) const {
  if (m_empty || o.m_empty) return true;
  const double t = tol.equalPoint();
  for (unsigned i = 0; i < 3; ++i)
    if (o.m_min[i] > m_max[i] + t || m_min[i] > o.m_max[i] + t) return true;
  return false;
}

AcGeBoundBlock3d& AcGeBoundBlock3d::transformBy(const AcGeMatrix3d& m) {
  if (m_empty) return *this;
  const AcGePoint3d lo = m_min, hi = m_max;
  m_empty = true;
  // The three bits of i choose low or high on x, y and z, which visits all eight corners. The
  // result encloses the turned box, so it can be larger than a box around the contents themselves.
  for (int i = 0; i < 8; ++i)
    extend(m * AcGePoint3d((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z));
  return *this;
}
