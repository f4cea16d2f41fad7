#pragma once
// Turns a curve into points: a polyline whose chords stay within a
// tolerance of the curve, or a fixed number of points evenly spaced along
// it. A segmented curve is approximated segment by segment, its joints and
// a closed curve's start given once.
#include "db/dbcurve.h"
#include "ge/curve3d.h"
#include "ge/point3d.h"

namespace vlt {

class ApproximateCurve {
 public:
  // eps: the chord tolerance in drawing units (a negative one is reported).
  explicit ApproximateCurve(double eps);
  ApproximateCurve& operator=(const ApproximateCurve& other) = default;

  AcGePoint3dArray create(const AcDbCurve& curve) const;
  AcGePoint3dArray create(const AcGeCurve3d& curve) const;
  // numSegments + 1 points from the start to the end; empty for 0.
  AcGePoint3dArray createNumSegments(const AcDbCurve& curve, unsigned numSegments) const;

  double eps() const { return m_eps; }

 private:
  double m_eps;
};

}  // namespace vlt
