#pragma once
// AcGeBoundBlock2d / AcGeBoundBlock3d: axis-aligned boxes bounding an entity.
// A default block is empty (no point yet); extending an empty block by a
// point makes it that point.
#include "ge/matrix3d.h"

class AcGeBoundBlock2d {
 public:
  AcGeBoundBlock2d() = default;
  AcGeBoundBlock2d(const AcGePoint2d& p1, const AcGePoint2d& p2) { set(p1, p2); }

  AcGeBoundBlock2d& set(const AcGePoint2d& p1, const AcGePoint2d& p2);
  AcGeBoundBlock2d& extend(const AcGePoint2d& p);
  AcGeBoundBlock2d& extend(const AcGeBoundBlock2d& other);
  // Grows every side by distance (shrinks for a negative one, never past
  // the centre).
  AcGeBoundBlock2d& swell(double distance);
  void getMinMaxPoints(AcGePoint2d& minPoint, AcGePoint2d& maxPoint) const {
    minPoint = m_min;
    maxPoint = m_max;
  }
  AcGePoint2d minPoint() const { return m_min; }
  AcGePoint2d maxPoint() const { return m_max; }
  bool isEmpty() const { return m_empty; }
  bool isBox() const { return true; }
  bool contains(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isDisjoint(const AcGeBoundBlock2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  AcGeBoundBlock2d& transformBy(const AcGeMatrix2d& m);

 private:
  AcGePoint2d m_min;
  AcGePoint2d m_max;
  bool m_empty = true;
};

class AcGeBoundBlock3d {
 public:
  AcGeBoundBlock3d() = default;
  AcGeBoundBlock3d(const AcGePoint3d& p1, const AcGePoint3d& p2) { set(p1, p2); }

  AcGeBoundBlock3d& set(const AcGePoint3d& p1, const AcGePoint3d& p2);
  AcGeBoundBlock3d& extend(const AcGePoint3d& p);
  AcGeBoundBlock3d& extend(const AcGeBoundBlock3d& other);
  AcGeBoundBlock3d& swell(double distance);
  void getMinMaxPoints(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const {
    minPoint = m_min;
    maxPoint = m_max;
  }
  AcGePoint3d minPoint() const { return m_min; }
  AcGePoint3d maxPoint() const { return m_max; }
  bool isEmpty() const { return m_empty; }
  bool isBox() const { return true; }
  bool contains(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const;
  bool isDisjoint(const AcGeBoundBlock3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
  // The box of the eight transformed corners.
  AcGeBoundBlock3d& transformBy(const AcGeMatrix3d& m);

 private:
  AcGePoint3d m_min;
  AcGePoint3d m_max;
  bool m_empty = true;
};
