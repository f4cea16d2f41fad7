// The point of a NURBS curve at a parameter, to the bit, against de Boor's
// triangle written out plainly: any degree, knots with and without repeats,
// with and without weights, at the knots, between them and past the ends.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "testing.h"

namespace nurbs_eval_test {

namespace {

struct Definition {
  int degree;
  std::vector<double> knots;
  std::vector<AcGePoint3d> ctrl;
  std::vector<double> weights;  // empty: no weights
};

// De Boor's triangle over the span's points, step by step as the textbook
// has it: the span holding t (t held inside the curve's range; at the end,
// the last span that is not empty), then p rounds of blends.
AcGePoint3d plainDeBoor(const Definition& c, double t) {
  const int p = c.degree, n = static_cast<int>(c.ctrl.size()) - 1;
  const std::vector<double>& U = c.knots;
  t = std::clamp(t, U[p], U[n + 1]);
  int span = p;
  if (t >= U[n + 1]) {
    span = n;
    while (span > p && U[span] >= U[n + 1]) --span;
  } else if (t <= U[p]) {
    while (span < n && U[span + 1] <= U[p]) ++span;
  } else {
    while (!(U[span] <= t && t < U[span + 1])) ++span;
  }
  const bool rational = !c.weights.empty();
  const int k = rational ? 4 : 3;
  std::vector<double> d;
  for (int j = 0; j <= p; ++j) {
    const int i = span - p + j;
    const double w = rational ? c.weights[i] : 1.0;
    d.push_back(rational ? c.ctrl[i].x * w : c.ctrl[i].x);
    d.push_back(rational ? c.ctrl[i].y * w : c.ctrl[i].y);
    d.push_back(rational ? c.ctrl[i].z * w : c.ctrl[i].z);
    if (rational) d.push_back(w);
  }
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      const int i = span - p + j;
      const double den = U[i + p - r + 1] - U[i];
      const double alpha = den != 0.0 ? (t - U[i]) / den : 0.0;
      for (int q = 0; q < k; ++q) d[j * k + q] = (1.0 - alpha) * d[(j - 1) * k + q] + alpha * d[j * k + q];
    }
  const double* last = d.data() + p * k;
  if (!rational) return {last[0], last[1], last[2]};
  return {last[0] / last[3], last[1] / last[3], last[2] / last[3]};
}

AcGeNurbCurve3d curveOf(const Definition& c) {
  AcGeDoubleArray k, w;
  for (double v : c.knots) k.append(v);
  for (double v : c.weights) w.append(v);
  AcGePoint3dArray pts;
  for (const AcGePoint3d& p : c.ctrl) pts.append(p);
  return AcGeNurbCurve3d(c.degree, AcGeKnotVector(k), pts, w);
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The parameters asked: every knot, the middles between neighbours, the
// ends and a little past them, and a few drawn at random.
std::vector<double> parametersOf(const Definition& c, std::mt19937_64& rng) {
  std::vector<double> ts;
  const double lo = c.knots.front(), hi = c.knots.back();
  for (std::size_t i = 0; i < c.knots.size(); ++i) {
    ts.push_back(c.knots[i]);
    if (i + 1 < c.knots.size()) ts.push_back(0.5 * (c.knots[i] + c.knots[i + 1]));
  }
  ts.push_back(lo - 1.0);
  ts.push_back(hi + 1.0);
  ts.push_back(std::nextafter(hi, lo));
  std::uniform_real_distribution<double> any(lo, hi);
  for (int i = 0; i < 40; ++i) ts.push_back(any(rng));
  return ts;
}

void expectSameAsPlain(const Definition& c, const std::string& what, std::mt19937_64& rng) {
  const AcGeNurbCurve3d curve = curveOf(c);
  ASSERT_TRUE(curve.isValid()) << what;
  for (double t : parametersOf(c, rng)) {
    const AcGePoint3d got = curve.evalPoint(t), want = plainDeBoor(c, t);
    ASSERT_TRUE(sameBits(got.x, want.x) && sameBits(got.y, want.y) && sameBits(got.z, want.z))
        << what << " at " << t << ": (" << got.x << ", " << got.y << ", " << got.z << ") vs (" << want.x << ", "
        << want.y << ", " << want.z << ")";
  }
}

}  // namespace

TEST(NurbCurve3dPoint, IsDeBoorsTriangleToTheBit) {
  std::mt19937_64 rng(130);
  const std::vector<AcGePoint3d> wave = {{0, 0, 0}, {1.3, 2.1, 0}, {3.7, -1.9, 0.4}, {4.1, 3.3, 1},
                                         {6.9, 2.2, -1}, {7.5, 0, 0}, {9.1, 0.4, 0.2}};
  const std::vector<std::pair<std::string, Definition>> chosen = {
      {"straight", {1, {0, 0, 1, 2, 3, 4, 5, 6, 6}, wave, {}}},
      {"quadratic", {2, {0, 0, 0, 1, 2, 3, 4, 5, 5, 5}, wave, {}}},
      {"cubic of four points", {3, {0, 0, 0, 0, 1, 1, 1, 1}, {wave.begin(), wave.begin() + 4}, {}}},
      {"cubic", {3, {0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1}, wave, {}}},
      {"cubic with a triple knot", {3, {0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1, 1}, wave, {}}},
      {"cubic, not clamped", {3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, wave, {}}},
      {"cubic with weights", {3, {0, 0, 0, 0, 0.31, 0.7, 0.9, 1.1, 1.1, 1.1, 1.1}, wave, {1, 0.5, 2, 1, 0.7, 1, 3}}},
      {"quarter circles", {2, {0, 0, 0, 1, 1, 2, 2, 2}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, 0, 0}},
                           {1, std::sqrt(0.5), 1, std::sqrt(0.5), 1}}},
      {"quartic", {4, {0, 0, 0, 0, 0, 1, 2, 3, 3, 3, 3, 3}, wave, {}}},
      {"quintic with weights", {5, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {wave.begin(), wave.begin() + 6},
                                {1, 2, 0.5, 1, 1.5, 1}}},
  };
  for (const auto& [what, c] : chosen) expectSameAsPlain(c, what, rng);

  // Curves drawn at random: degrees 1 to 6, knots on a coarse grid (so that
  // some repeat) or anywhere, clamped or not, points of every size.
  std::uniform_int_distribution<int> degreeOf(1, 6), extraPoints(0, 6), coin(0, 1), grid(0, 8);
  std::uniform_real_distribution<double> unit(-1.0, 1.0), weight(0.1, 4.0);
  const double sizes[] = {1e-6, 1.0, 1e3, 1e9};
  for (int round = 0; round < 400; ++round) {
    Definition c;
    c.degree = degreeOf(rng);
    const int count = c.degree + 1 + extraPoints(rng);
    const bool clamped = coin(rng) == 1, onGrid = coin(rng) == 1;
    const double size = sizes[round % 4], shift = unit(rng) * size * 100.0;
    std::vector<double> inner;
    for (int i = 0; i < count + c.degree + 1 - (clamped ? 2 * (c.degree + 1) : 0); ++i)
      inner.push_back(onGrid ? grid(rng) * 0.25 : 2.0 * (unit(rng) + 1.0));
    std::sort(inner.begin(), inner.end());
    if (clamped) {
      const double lo = inner.empty() ? 0.0 : std::min(0.0, inner.front());
      const double hi = inner.empty() ? 4.0 : std::max(4.0, inner.back()) + 0.5;
      c.knots.assign(static_cast<std::size_t>(c.degree + 1), lo);
      c.knots.insert(c.knots.end(), inner.begin(), inner.end());
      c.knots.insert(c.knots.end(), static_cast<std::size_t>(c.degree + 1), hi);
    } else {
      c.knots = inner;
    }
    for (int i = 0; i < count; ++i)
      c.ctrl.push_back({shift + unit(rng) * size, unit(rng) * size, unit(rng) * size});
    if (coin(rng) == 1)
      for (int i = 0; i < count; ++i) c.weights.push_back(weight(rng));
    if (!curveOf(c).isValid()) continue;  // (all knots of the range on one value)
    expectSameAsPlain(c, "random curve " + std::to_string(round) + " of degree " + std::to_string(c.degree), rng);
  }
}

}  // namespace nurbs_eval_test
