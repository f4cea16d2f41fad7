#pragma once
// Two points the same within a tolerance; a failure shows both.
#include "ge/point3d.h"

#include <gtest/gtest.h>

namespace vlt::db::test {

inline ::testing::AssertionResult near(const AcGePoint3d& a, const AcGePoint3d& b, double tol = 1e-9) {
  if (a.distanceTo(b) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

}  // namespace vlt::db::test
