/*
 * Gives the geometry tests pi and comparisons of points and vectors by the distance between them,
 * whose failures print both operands; the vector forms go through the point forms.
 */
#pragma once
// Comparison helpers of the geometry tests.
#include <gtest/gtest.h>

#include "ge/geometry.h"

inline constexpr double kPi = 3.14159265358979323846;

inline ::testing::AssertionResult near3(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  // A NaN coordinate makes this comparison false, so it fails the check and cannot pass as near.
  if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}
inline ::testing::AssertionResult near3(const AcGeVector3d& a, const AcGeVector3d& b, double tol = 1e-9) {
  // The tolerance is absolute, on the length of the difference, and does not scale with the
  // vectors.
  return near3(AcGePoint3d::kOrigin + a, AcGePoint3d::kOrigin + b, tol);
}
inline ::testing::AssertionResult near2(const AcGePoint2d& a, const AcGePoint2d& b, double tol = 1e-9) {
  if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}
inline ::testing::AssertionResult near2(const AcGeVector2d& a, const AcGeVector2d& b, double tol = 1e-9) {
  return near2(AcGePoint2d::kOrigin + a, AcGePoint2d::kOrigin + b, tol);
}
