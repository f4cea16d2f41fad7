// Cost of the geometry library's heavier operations: curve-curve
// intersection in the plane and NURBS evaluation.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ge/geometry.h"

namespace {

// Builds its curves and surfaces once per benchmark and times only the queries on them. The
// intersection benchmarks construct the intersector inside the loop, since a single one kept
// outside could answer from work already done. The evaluation benchmarks move the parameter on
// each pass and wrap it at the end of the range, so the figure is an average along the curve or
// surface and not the cost of one spot.
AcGePolyline2d zigzag(int n) {
  AcGePoint2dArray pts;
  for (int i = 0; i <= n; ++i) pts.append(AcGePoint2d(i, (i % 2) ? 1.0 : -1.0));
  return AcGePolyline2d(pts);
}

void BM_IntersectSegmentWithArc(benchmark::State& state) {
  // The line y = 0.3 meets the unit circle at x = -0.954 and 0.954, both inside the segment.
  const AcGeLineSeg2d seg({-2, 0.3}, AcGePoint2d(2, 0.3));
  const AcGeCircArc2d circle({0, 0}, 1);
  for (auto _ : state) {
    AcGeCurveCurveInt2d cci(seg, circle);
    benchmark::DoNotOptimize(cci.numIntPoints());
  }
}
BENCHMARK(BM_IntersectSegmentWithArc);

void BM_IntersectPolylines(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const AcGePolyline2d a = zigzag(n);
  AcGePolyline2d b = zigzag(n);
  // The shift keeps the zigzags from lying on top of each other. They then cross once per unit of
  // x, first at (1.2, 0.6) and next at (2.3, -0.4), which makes n - 1 crossings.
  b.transformBy(AcGeMatrix2d::translation({0.5, 0.2}));
  for (auto _ : state) {
    AcGeCurveCurveInt2d cci(a, b);
    benchmark::DoNotOptimize(cci.numIntPoints());
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_IntersectPolylines)->Arg(8)->Arg(64)->Arg(256)->Complexity();

void BM_IntersectCompositeWithCircle(benchmark::State& state) {
  AcGeVoidPointerArray list;
  AcGeIntArray owned;
  for (int i = 0; i < 16; ++i) {
    const AcGePoint2d p(i, 0), q(i + 1, 0);
    list.append(i % 2 ? static_cast<AcGeCurve2d*>(new AcGeLineSeg2d(p, q))
                      : static_cast<AcGeCurve2d*>(new AcGeCircArc2d(p, q, 0.5, false)));
    // A 1 for each piece hands its ownership to the composite curve; nothing here deletes the
    // pieces.
    owned.append(1);
  }
  const AcGeCompositeCurve2d cc(list, owned);
  // Reaches the x axis at 2.8 and 13.2, so it cuts the chain within pieces and not at their
  // joints, which lie at whole numbers.
  const AcGeCircArc2d circle({8, 0}, 5.2);
  for (auto _ : state) {
    AcGeCurveCurveInt2d cci(cc, circle);
    benchmark::DoNotOptimize(cci.numIntPoints());
  }
}
BENCHMARK(BM_IntersectCompositeWithCircle);

AcGeNurbCurve3d fitCurve(int n) {
  AcGePoint3dArray pts;
  for (int i = 0; i < n; ++i) pts.append(AcGePoint3d(i, std::sin(i * 0.7), std::cos(i * 0.3)));
  return AcGeNurbCurve3d(pts);
}

void BM_NurbEvalPoint(benchmark::State& state) {
  const AcGeNurbCurve3d c = fitCurve(static_cast<int>(state.range(0)));
  const double lo = c.startParam(), hi = c.endParam();
  double t = lo;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.evalPoint(t));
    t += (hi - lo) / 997.0;
    if (t > hi) t = lo;
  }
}
BENCHMARK(BM_NurbEvalPoint)->Arg(8)->Arg(64)->Arg(512);

void BM_NurbEvalDerivatives(benchmark::State& state) {
  const AcGeNurbCurve3d c(AcGeCircArc3d({0, 0, 0}, AcGeVector3d(0, 0, 1), 2));
  AcGeVector3dArray d;
  double t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.evalPoint(t, 2, d));
    t += 0.01;
    if (t > 2 * AcGe::kPi) t = 0;
  }
}
BENCHMARK(BM_NurbEvalDerivatives);

void BM_NurbLength(benchmark::State& state) {
  const AcGeNurbCurve3d c = fitCurve(32);
  for (auto _ : state) benchmark::DoNotOptimize(c.length(c.startParam(), c.endParam()));
}
BENCHMARK(BM_NurbLength);

void BM_NurbClosestPoint(benchmark::State& state) {
  const AcGeNurbCurve3d c = fitCurve(32);
  for (auto _ : state) benchmark::DoNotOptimize(c.closestPointTo(AcGePoint3d(10.3, 2, 0)));
}
BENCHMARK(BM_NurbClosestPoint);

void BM_NurbSurfaceEval(benchmark::State& state) {
  AcGePoint3dArray cp;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) cp.append(AcGePoint3d(i, j, std::sin(i + j)));
  // Six control points of degree 3 give three spans, and the same knots serve both directions.
  const AcGeKnotVector k = AcGeKnotVector::uniformClamped(3, 6);
  const AcGeNurbSurface s(3, 3, 0, 0, 6, 6, cp, AcGeDoubleArray(), k, k);
  double u = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(s.evalPoint(AcGePoint2d(u, 3 - u)));
    u += 0.01;
    // Wrapping before the next evaluation keeps both u and 3 - u within 0 to 3.
    if (u > 3) u = 0;
  }
}
BENCHMARK(BM_NurbSurfaceEval);

}  // namespace

BENCHMARK_MAIN();
