// The spline helpers of the line loads' source, for editor applications.
#include "db/dbspline.h"
#include "ge/knotvector.h"
#include "ge/nurbcurve3d.h"
#include "vlt_assert/status_check.h"
#include "vltloads/freelineload.h"

// Carries the whole definition across in local arrays, including the closed flag and both
// tolerances of the source. The target's former shape is replaced.
void vlt_copySplineData(const AcDbSpline& source, AcDbSpline& target) {
  int degree = 0;
  Adesk::Boolean rational = 0, closed = 0, periodic = 0;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray knots, weights;
  double controlPtTol = 0.0, knotTol = 0.0;
  VLT_ASSERT_STATUS(
      source.getNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol));
  VLT_ASSERT_STATUS(
      target.setNurbsData(degree, rational, closed, periodic, controlPoints, knots, weights, controlPtTol, knotTol));
}

void vlt_copySplineData(const AcGeNurbCurve3d& source, AcDbSpline& target) {
  // A geometry curve's definition brings no tolerances with it, so this one value serves for both
  // the control points and the knots.
  constexpr double kTolerance = 2.220446049250313e-10;
  int degree = 0;
  bool rational = false, periodic = false;
  AcGeKnotVector knotVector;
  AcGePoint3dArray controlPoints;
  AcGeDoubleArray weights;
  source.getDefinitionData(degree, rational, periodic, knotVector, controlPoints, weights);
  AcGeDoubleArray knots;
  // setNurbsData takes the knots as a plain array of doubles, so they are copied one by one in
  // their order.
  for (int i = 0; i < knotVector.length(); ++i) knots.append(knotVector[i]);
  // getDefinitionData yields a periodic flag but no closed one, so closed is passed as false.
  VLT_ASSERT_STATUS(target.setNurbsData(degree, rational, false, periodic, controlPoints, knots, weights, kTolerance,
                                        kTolerance));
}
