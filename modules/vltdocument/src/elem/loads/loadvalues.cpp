/*
 * Works out load values along a curve or at a point, and turns a load type into a direction and a
 * value into a drawn length. The distance functions take the length L and a distance d from the
 * start, and they hold the value at the ends instead of extrapolating. They divide by L, so it
 * must not be zero. The vertex helpers work on plain lists and keep no state.
 */
#include "vltdocument/loadvalues.h"

#include "vlt_assert/smartassert.h"
#include "vltdocument/system.h"
#include "vltgeometry/curvequeries.h"

#include <algorithm>
#include <cmath>

namespace vlt::elem {
namespace {

bool isNaN(double v) { return std::isnan(v); }
bool isInfinite(double v) { return std::isinf(v); }

void checkStartEnd(double startV, double endV) {
  VLT_ASSERT(!isNaN(startV) && !isInfinite(startV))(startV);
  VLT_ASSERT(!isNaN(endV) && !isInfinite(endV))(endV);
}

void checkP(double P) { VLT_ASSERT(!isNaN(P) && !isInfinite(P))(P); }

double clampedT(double L, double d) { return std::clamp(d / L, 0.0, 1.0); }

double linear(double L, double S, double E, double d) {
  const double value = S + (d / L) * (E - S);
  // Limiting the result to the range of S and E stops extrapolation and also works when E is below
  // S. With L 10, S 2 and E 6, a distance of 12 gives 6.8, which is cut to 6.
  return std::clamp(value, std::min(S, E), std::max(S, E));
}

// |t − t0| to the power n by repeated squaring.
double power(double base, unsigned n) {
  double result = 1.0;
  // The absolute value keeps odd powers positive: the cubic form with P at the start has t - 1 at
  // or below zero, and the load would otherwise change sign. With L 10, P 8 and d 5 it gives 8 *
  // 0.125 = 1.
  double factor = std::fabs(base);
  while (n > 0) {
    if ((n & 1u) != 0) result *= factor;
    factor *= factor;
    n >>= 1;
  }
  return result;
}

double powerDistribution(double L, double P, double d, double t0, unsigned n) {
  checkP(P);
  return P * power(clampedT(L, d) - t0, n);
}

}  // namespace

double _getValueAtDist_linear(double L, double startV, double endV, double d) {
  checkStartEnd(startV, endV);
  return linear(L, startV, endV, d);
}

double _getValueAtDist_linearMid(double L, double startV, double endV, double d) {
  checkStartEnd(startV, endV);
  const double h = L * 0.5;
  // The value runs from startV to endV at the middle and back again. With L 10, startV 2 and endV
  // 6, both 2.5 and 7.5 give 4, and 5 gives 6.
  return d < h ? linear(h, startV, endV, d) : linear(h, endV, startV, d - h);
}

double _getValueAtDist_quadratic_P_at_start(double L, double P, double d) { return powerDistribution(L, P, d, 1.0, 2); }
double _getValueAtDist_quadratic_P_at_end(double L, double P, double d) { return powerDistribution(L, P, d, 0.0, 2); }
double _getValueAtDist_cubic_P_at_start(double L, double P, double d) { return powerDistribution(L, P, d, 1.0, 3); }
double _getValueAtDist_cubic_P_at_end(double L, double P, double d) { return powerDistribution(L, P, d, 0.0, 3); }

double _getValueAtDist_quadratic_P_at_mid_inverse(double L, double P, double d) {
  checkP(P);
  const double t = clampedT(L, d);
  // A parabola that is 0 at both ends and P in the middle: with P 8 and t 0.25 it gives 8 - 32 *
  // 0.0625 = 6.
  return P - 4.0 * P * (t - 0.5) * (t - 0.5);
}

double _getValueAtPos_uniform(double v, const AcGePoint3d&) { return v; }

double _getValueAtPos_planar(const AcGePlane& geomPlane, const AcGePlane& valuePlane, const AcGePoint3d& pt) {
  return vlt::geom::getValueOnGeomAndValuePlanes(geomPlane, valuePlane, pt);
}

void VertextListUtil::setValue(double v, VertexList& vertices) {
  for (Vertex& vertex : vertices) vertex.value = v;
}

void VertextListUtil::negateValues(VertexList& vertices) {
  for (Vertex& vertex : vertices) vertex.value = -vertex.value;
}

bool VertextListUtil::isUniform(const VertexList& vertices) {
  const std::size_t n = vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The modulo compares the last vertex with the first as well. An empty list never reaches it,
    // and it counts as uniform, as does a single vertex.
    if (!loadValuesEqual(vertices[i].value, vertices[(i + 1) % n].value)) return false;
  }
  return true;
}

void VertextListUtil::splitIntoSegments(const VertexList& vertices, bool closed, std::deque<VertexList>& segments) {
  segments.clear();
  const std::size_t n = vertices.size();
  if (n < 2) return;
  for (std::size_t i = 0; i + 1 < n; ++i) segments.push_back(VertexList{vertices[i], vertices[i + 1]});
  // Two vertices get no closing segment, because it would only repeat the first one backwards.
  // Four closed vertices give four segments, four open ones give three.
  if (closed && n >= 3) segments.push_back(VertexList{vertices[n - 1], vertices[0]});
}

AcGeVector3d getDirectionFor(const vlt::System& sys, int type, const boost::optional<AcGeMatrix3d>& xform) {
  AcGeVector3d x;
  AcGeVector3d y;
  AcGeVector3d z;
  // The element's axes replace the system's only for local types; a local type without a matrix
  // falls back to the system's axes.
  if (xform && isLocal(type)) {
    x = *xform * AcGeVector3d::kXAxis;
    y = *xform * AcGeVector3d::kYAxis;
    z = *xform * AcGeVector3d::kZAxis;
  } else {
    AcGePoint3d origin;
    sys.getCoordinateSystem(origin, x, y, z);
  }
  // kIdentity is the zero vector, so a type without a direction gives no displacement when a value
  // is multiplied by it.
  if (type < 10 || type > 56) return AcGeVector3d::kIdentity;
  switch (type) {
    case 10:
      switch (sys.gravityDirection()) {
        case -3: return -z;
        case -2: return -y;
        case -1: return -x;
        case 1: return x;
        case 2: return y;
        default: return z;
      }
    case 11: case 14: case 17: case 21: case 24: case 27: case 31: case 34: case 37: case 41: case 44: return x;
    case 12: case 15: case 18: case 22: case 25: case 28: case 32: case 35: case 38: case 42: case 45: return y;
    case 13: case 16: case 19: case 23: case 26: case 29: case 33: case 36: case 39: case 43: case 46: return z;
    case 51: case 54: return -x;
    case 52: case 55: return -y;
    case 53: case 56: return -z;
    default: return AcGeVector3d::kIdentity;
  }
}

double scaleLoadValueForDisplay(const vlt::System& sys, int type, double v) {
  VLT_ASSERT(!isNaN(v) && !isInfinite(v))(v);
  double w = v;
  if (type >= 51 && type <= 56) w = v * 200.0;
  const vlt::settings::Settings& settings = sys.visSettings();
  if (settings.isOn(151)) {
    const double sign = v >= 0.0 ? 1.0 : -1.0;
    // The logarithm compresses large values while small ones stay nearly linear: 10 becomes about
    // 6.9 and 100 about 24. It works on the magnitude, so the sign is taken out first and put
    // back.
    w = 10.0 * sign * std::log(1.0 + 0.1 * std::fabs(w));
  }
  return settings.getSize(7) * w;
}

double getArrowHeadLen(const vlt::System& sys, double len) {
  const double maxLen = sys.visSettings().getSize(2);
  const double own = 0.3 * std::fabs(len);
  // The head takes 30 percent of the arrow, up to the set size: with a size of 2, a length of 5
  // gives 1.5 and a length of 10 gives 2.
  return maxLen < own ? maxLen : own;
}

}  // namespace vlt::elem
