#pragma once
// How many pairs of pieces the 2D curve-curve intersections have worked
// out since the program started (for tests that count work).
namespace vlt::ge::detail {
long curvePiecePairsWorked();
}  // namespace vlt::ge::detail
