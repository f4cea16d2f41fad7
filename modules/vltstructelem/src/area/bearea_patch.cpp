// The structural area of four sides drawn as a Coons patch: the boundary
// segments sampled at a density shared in proportion to the mean side
// lengths, the inside blended from them, one shell of quadrilaterals.
#include "vltstructelem/bearea.h"

#include "vlt_assert/smartassert.h"
#include "vltbase/drawncount.h"

#include "ge/context.h"
#include "gi/gidraw.h"
#include "gi/gigeometry.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <vector>

namespace vlt::be {
namespace {

// About 22 intervals over the two directions, whatever the zoom.
constexpr double kPatchDensity = 0.045;
// The most intervals of a patch side (a sound area has 1 / kPatchDensity).
constexpr int kMostPatchIntervals = 1000;

// A side's distance range and length; all 0 when a query fails.
struct Side {
  const vlt::geom::VLT_GeomCurve* segment = nullptr;
  double lo = 0.0;
  double hi = 0.0;
  double length = 0.0;
};

Side sideOf(const vlt::geom::VLT_GeomCurve* segment) {
  Side side;
  side.segment = segment;
  if (segment == nullptr) return side;
  double startParam = 0.0, endParam = 0.0, lo = 0.0, hi = 0.0;
  const bool ok = segment->getStartParam(startParam) == Acad::eOk && segment->getEndParam(endParam) == Acad::eOk &&
                  segment->getDistAtParam(startParam, lo) == Acad::eOk &&
                  segment->getDistAtParam(endParam, hi) == Acad::eOk;
  if (!ok) return side;
  side.lo = lo;
  side.hi = hi;
  side.length = std::abs(hi - lo);
  return side;
}

// The point of side i at the distance clamped to its range; the origin,
// reported, when the side cannot give it.
AcGePoint3d pointOf(const Side& side, unsigned i, double dist) {
  static constexpr std::array<const char*, 4> kCalls{
      "getSegmentAt(0)->getPointAtDist(d,pt)", "getSegmentAt(1)->getPointAtDist(d,pt)",
      "getSegmentAt(2)->getPointAtDist(d,pt)", "getSegmentAt(3)->getPointAtDist(d,pt)"};
  AcGePoint3d pt;
  const double d = std::clamp(dist, std::min(side.lo, side.hi), std::max(side.lo, side.hi));
  if (side.segment == nullptr || side.segment->getPointAtDist(d, pt) != Acad::eOk) {
    vlt::smartassert::SmartAssert(kCalls[i]).setFileContext(__FILE__, __LINE__).addValue(d, "d");
    return AcGePoint3d::kOrigin;
  }
  return pt;
}

AcGePoint3d blend(double a, const AcGePoint3d& p, double b, const AcGePoint3d& q) {
  return AcGePoint3d::kOrigin + p.asVector() * a + q.asVector() * b;
}

}  // namespace

int VLT_BEArea::_worlddraw_quadrilateralPatch(AcGiWorldDraw* mode, const AcDbObjectId&) {
  if (getSegmentCount() != 4) {
    VLT_ASSERT(!"getSegmentCount() == 4");
    return 0;
  }
  static constexpr std::array<const char*, 4> kGaps{
      "getSegmentAt(0)->endPoint().isEqualTo( getSegmentAt(1)->startPoint() )",
      "getSegmentAt(1)->endPoint().isEqualTo( getSegmentAt(2)->startPoint() )",
      "getSegmentAt(2)->endPoint().isEqualTo( getSegmentAt(3)->startPoint() )",
      "getSegmentAt(3)->endPoint().isEqualTo( getSegmentAt(0)->startPoint() )"};
  std::array<Side, 4> s;
  for (unsigned i = 0; i < 4; ++i) s[i] = sideOf(getSegmentAt(i));
  for (unsigned i = 0; i < 4; ++i) {
    const vlt::geom::VLT_GeomCurve* a = s[i].segment;
    const vlt::geom::VLT_GeomCurve* b = s[(i + 1) % 4].segment;
    if (a == nullptr || b == nullptr || !a->endPoint().isEqualTo(b->startPoint(), AcGeContext::gTol))
      vlt::smartassert::SmartAssert(kGaps[i]).setFileContext(__FILE__, __LINE__);
  }

  const double A = (s[0].length + s[2].length) / 2.0;
  const double B = (s[1].length + s[3].length) / 2.0;
  const double step = (A + B) * kPatchDensity;
  // Sides without length give no patch: the boundary alone is drawn.
  if (!(step > AcGeContext::gTol.equalPoint())) return 0;
  auto intervals = [&](double side) {
    const int n = vlt::draw::drawnCount(side, step, 1, kMostPatchIntervals);
    return n < 2 ? 1 : n;
  };
  const int nA = intervals(A);
  const int nB = intervals(B);
  const int rows = nB + 1;
  const int cols = nA + 1;
  std::vector<AcGePoint3d> grid(static_cast<std::size_t>(rows) * cols);
  auto G = [&](int r, int c) -> AcGePoint3d& { return grid[static_cast<std::size_t>(c) * rows + r]; };

  for (int c = 0; c <= nA; ++c) {
    G(0, c) = pointOf(s[0], 0, c * s[0].length / nA);
    G(nB, c) = pointOf(s[2], 2, s[2].length - c * s[2].length / nA);
  }
  for (int r = 1; r < nB; ++r) {
    G(r, nA) = pointOf(s[1], 1, r * s[1].length / nB);
    G(r, 0) = pointOf(s[3], 3, s[3].length - r * s[3].length / nB);
  }
  for (int r = 1; r < nB; ++r) {
    const double u = static_cast<double>(r) / nB;
    for (int c = 1; c < nA; ++c) {
      const double v = static_cast<double>(c) / nA;
      const AcGePoint3d sides = blend(1.0 - u, G(0, c), u, G(nB, c)) + blend(1.0 - v, G(r, 0), v, G(r, nA)).asVector();
      const AcGePoint3d corners =
          blend(1.0 - v, blend(1.0 - u, G(0, 0), u, G(nB, 0)), v, blend(1.0 - u, G(0, nA), u, G(nB, nA)));
      G(r, c) = sides - corners.asVector();
    }
  }

  std::vector<Adesk::Int32> faces;
  faces.reserve(static_cast<std::size_t>(nA) * nB * 5);
  for (int r = 0; r < nB; ++r) {
    for (int c = 0; c < nA; ++c) {
      for (int v : {4, c * rows + r, (c + 1) * rows + r, (c + 1) * rows + r + 1, c * rows + r + 1}) faces.push_back(v);
    }
  }
  mode->geometry().shell(static_cast<Adesk::UInt32>(grid.size()), grid.data(), static_cast<Adesk::UInt32>(faces.size()),
                         faces.data(), nullptr, nullptr, nullptr, nullptr, true);
  return 0;
}

}  // namespace vlt::be
