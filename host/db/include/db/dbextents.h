#pragma once
// An axis-aligned box in world coordinates. A new box is empty (minimum
// above maximum) until a point is added.
#include "core/acad_status.h"
#include "ge/matrix3d.h"
#include "ge/point3d.h"

#include <limits>

class AcDbExtents {
 public:
  AcDbExtents() = default;
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) { set(min, max); }

  AcGePoint3d minPoint() const { return mMin; }
  AcGePoint3d maxPoint() const { return mMax; }
  bool isEmpty() const { return mMin.x > mMax.x || mMin.y > mMax.y || mMin.z > mMax.z; }
  // The box spanned by the two points (in any order).
  Acad::ErrorStatus set(const AcGePoint3d& a, const AcGePoint3d& b) {
    mMin.set(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z);
    mMax.set(a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y, a.z < b.z ? b.z : a.z);
    return Acad::eOk;
  }
  void addPoint(const AcGePoint3d& p) {
    if (isEmpty()) {
      mMin = mMax = p;
      return;
    }
    if (p.x < mMin.x) mMin.x = p.x;
    if (p.y < mMin.y) mMin.y = p.y;
    if (p.z < mMin.z) mMin.z = p.z;
    if (p.x > mMax.x) mMax.x = p.x;
    if (p.y > mMax.y) mMax.y = p.y;
    if (p.z > mMax.z) mMax.z = p.z;
  }
  void addExt(const AcDbExtents& other) {
    if (other.isEmpty()) return;
    addPoint(other.mMin);
    addPoint(other.mMax);
  }
  // The box of the transformed corners.
  void transformBy(const AcGeMatrix3d& m) {
    if (isEmpty()) return;
    const AcGePoint3d a = mMin, b = mMax;
    *this = AcDbExtents();
    for (int i = 0; i < 8; ++i) {
      AcGePoint3d c((i & 1) ? b.x : a.x, (i & 2) ? b.y : a.y, (i & 4) ? b.z : a.z);
      addPoint(m * c);
    }
  }
  // The box and the box moved by `v` together (both moved corners taken
  // from the box as it was); an empty box stays empty.
  void expandBy(const AcGeVector3d& v) {
    if (isEmpty()) return;
    const AcGePoint3d low = mMin + v, high = mMax + v;
    addPoint(low);
    addPoint(high);
  }

 private:
  static constexpr double kBig = std::numeric_limits<double>::max();
  AcGePoint3d mMin{kBig, kBig, kBig};
  AcGePoint3d mMax{-kBig, -kBig, -kBig};
};
