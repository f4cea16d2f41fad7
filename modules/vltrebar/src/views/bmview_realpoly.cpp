// The real line of one face of a bar: every corner between two straight
// legs becomes an arc of the bend radius (plus the face's addition there),
// every corner between a straight leg and an arc a fillet tangent to both.
#include "vltrebar/bmview.h"

#include "ge/arc3d.h"
#include "ge/line3d.h"
#include "vlt_assert/status_check.h"
#include "vltbase/polygeom.h"
#include "vltbase/utilities.h"
#include "vltrebar/bendingshapes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 2.22e-10;

// An arc of hardly any bulge counts as a line.
AcDbPolyline::SegType correctSegTypeOfFlatArc(const AcDbPolyline& poly, unsigned int segment,
                                              AcDbPolyline::SegType type) {
  if (type != AcDbPolyline::kArc) return type;
  double bulge = 0.0;
  VLT_ASSERT_STATUS(poly.getBulgeAt(segment, bulge));
  return std::fabs(bulge) < 0.001 ? AcDbPolyline::kLine : type;
}

bool isStraight(double angle) {
  const double d = std::fabs(angle - kPi);
  return d <= 0.01 || (angle != 0.0 && d <= std::fabs(angle) * 0.01 * 0.01);
}

double entry(const AcArray<double>& values, unsigned int i) {
  return static_cast<int>(i) < values.length() ? values[static_cast<int>(i)] : 0.0;
}

int sideSign(const AcArray<int>& sides, unsigned int i) {
  return static_cast<int>(i) < sides.length() && sides[static_cast<int>(i)] != 0 ? 1 : -1;
}

}  // namespace

namespace vlt::rebar::realpoly {

// The angle between the radius directions at the start and the end of
// the arc (0 to pi); with the flag, 2 pi less it.
double getOpenAngle(const AcGeCircArc3d& arc, int flag) {
  const double open = (arc.startPoint() - arc.center()).angleTo(arc.endPoint() - arc.center());
  return flag != 0 ? 2.0 * kPi - open : open;
}

// The radius of a fillet at a line/arc vertex: the bend radius plus the
// smaller or the greater of the two faces' additions.
double getFilletRadius(unsigned int i, const AcArray<double>& add1, const AcArray<double>& add2, int sign,
                       double angle, double radius, bool flag) {
  if (static_cast<int>(i) >= add1.length()) return radius;
  const double a = add1[static_cast<int>(i)];
  const double b = entry(add2, i);
  const bool against = (sign < 0 && angle < kPi) || (sign > 0 && angle > kPi);
  const bool smaller = against ? flag : !flag;
  return radius + (smaller ? std::min(a, b) : std::max(a, b));
}

// The fillet of the radius from the line to the arc and its tangent
// parameter on the arc; the arc's centre is nudged (and stays nudged) when
// the construction fails at first.
bool calcFilletArc(const AcGeLinearEnt3d& line, double radius, AcGeCircArc3d& arc, AcGeCircArc3d& fillet,
                   double& param) {
  double p1 = 0.0;
  bool ok = false;
  fillet.set(line, arc, radius, p1, param, ok);
  if (ok && p1 > kEps && param > kEps) return true;
  AcGeInterval interval;
  arc.getInterval(interval);
  const AcGePoint3d mid = arc.evalPoint((interval.lowerBound() + interval.upperBound()) * 0.5);
  const AcGeVector3d nudge = (mid - arc.center()) / 50000.0;
  for (const double step : {1.0, -2.0}) {
    arc.setCenter(arc.center() + nudge * step);
    fillet.set(line, arc, radius, p1, param, ok);
    if (ok && std::fabs(p1) > kEps && std::fabs(param) > kEps) return true;
  }
  return false;
}

// The fillet and the part of the arc beyond its tangent point.
bool calcFilletAndRest(unsigned int i, const AcArray<double>& add1, const AcArray<double>& add2,
                       const AcGeLinearEnt3d& line, AcGeCircArc3d arc, double radius, double angle, bool flag,
                       int sign, AcGeCircArc3d& fillet, AcGeCircArc3d& rest) {
  double param = 0.0;
  if (!calcFilletArc(line, getFilletRadius(i, add1, add2, sign, angle, radius, flag), arc, fillet, param))
    return false;
  AcGeCurve3d* first = nullptr;
  AcGeCurve3d* second = nullptr;
  arc.getSplitCurves(param, first, second);
  std::unique_ptr<AcGeCurve3d> keepFirst(first);
  std::unique_ptr<AcGeCurve3d> keepSecond(second);
  if (first == nullptr || second == nullptr || !second->isKindOf(AcGe::kCircArc3d)) return false;
  rest = *static_cast<AcGeCircArc3d*>(second);
  return true;
}

}  // namespace vlt::rebar::realpoly

namespace {

using namespace vlt::rebar::realpoly;

// The running state of one real line.
struct RealPolyRun {
  const AcDbPolyline& in;
  AcDbPolyline& out;
  double radius;
  const AcArray<double>& add1;
  const AcArray<double>& add2;
  const AcArray<int>& sides;
  bool face;
  AcGeVector3d normal;      // the input's: the turning sense of its arcs
  AcGeVector3d viewNormal;  // the view's: corners are measured about it
  unsigned int index = 1;
  double pendingCut = 0.0;

  void insert(const AcGePoint3d& p, double bulge) {
    VLT_ASSERT_STATUS(vltAddVertexAt(out, index, p, bulge, -1.0, -1.0));
    ++index;
  }

  void copyVertex(unsigned int i) {
    AcGePoint3d p;
    double bulge = 0.0;
    VLT_ASSERT_STATUS(in.getPointAt(i % in.numVerts(), p));
    VLT_ASSERT_STATUS(in.getBulgeAt(i % in.numVerts(), bulge));
    insert(p, bulge);
    pendingCut = 0.0;
  }

  void filletCorner(unsigned int i) {
    pendingCut = 0.0;
    const unsigned int n = in.numVerts();
    AcGePoint3d prev, at, next;
    VLT_ASSERT_STATUS(in.getPointAt(i - 1, prev));
    VLT_ASSERT_STATUS(in.getPointAt(i, at));
    VLT_ASSERT_STATUS(in.getPointAt((i + 1) % n, next));
    const AcGeVector3d e1 = (prev - at).normal();
    const AcGeVector3d e2 = (next - at).normal();
    const double alpha = e1.angleTo(e2, viewNormal);
    const double h = kPi / 2.0 - alpha / 2.0;
    const double r = radius + (static_cast<int>(i) < add1.length() ? add1[static_cast<int>(i)] : 0.0);
    const double t = std::fabs(std::tan(h) * r);
    const AcGeVector3d axis = vlt_GetArbitraryXAxis(viewNormal);
    const double delta = e1.angleTo(axis, viewNormal) - e2.angleTo(axis, viewNormal);
    double sign = delta > 0.0 ? 1.0 : (delta < 0.0 ? -1.0 : 0.0);
    if (delta > -2.0 * kPi && delta < -kPi) sign = 1.0;
    if (delta > kPi && delta < 2.0 * kPi) sign = -1.0;
    const unsigned int first = index;
    insert(at + e1 * t, 0.0);
    insert(at + e2 * t, 0.0);
    VLT_ASSERT_STATUS(out.setBulgeAt(first, -sign * std::tan(std::fabs(h / 2.0))));
  }

  bool lineArc(unsigned int i, double angle) {
    AcGeLineSeg3d line;
    AcGeCircArc3d arc;
    double b = 0.0;
    VLT_ASSERT_STATUS(in.getLineSegAt(i - 1, line));
    VLT_ASSERT_STATUS(in.getArcSegAt(i, arc));
    VLT_ASSERT_STATUS(in.getBulgeAt(i, b));
    const bool flag = arc.normal().isEqualTo(normal) ? face : !face;
    AcGeCircArc3d fillet;
    AcGeCircArc3d rest;
    if (!calcFilletAndRest(i, add1, add2, line, arc, radius, angle, flag, sideSign(sides, i), fillet, rest))
      return false;
    double h = std::tan(getOpenAngle(fillet, 0) / 4.0);
    if (angle < kPi) h = -h;
    const double d = vlt_wmod(rest.endAng() - rest.startAng());
    double endBulge = std::tan((d - 4.0 * std::atan(pendingCut)) / 4.0);
    if (!rest.normal().isEqualTo(normal)) endBulge = -endBulge;
    pendingCut = std::tan((std::fabs(4.0 * std::atan(b)) - d) / 4.0);
    insert(fillet.startPoint(), h);
    insert(fillet.endPoint(), endBulge);
    return true;
  }

  bool arcLine(unsigned int i, double angle) {
    AcGeCircArc3d arc;
    AcGeLineSeg3d line;
    VLT_ASSERT_STATUS(in.getArcSegAt(i - 1, arc));
    VLT_ASSERT_STATUS(in.getLineSegAt(i, line));
    arc.reverseParam();
    line.reverseParam();
    const bool flag = arc.normal().isEqualTo(normal) ? !face : face;
    AcGeCircArc3d fillet;
    AcGeCircArc3d rest;
    if (!calcFilletAndRest(i, add1, add2, line, arc, radius, angle, flag, sideSign(sides, i), fillet, rest))
      return false;
    double f = std::tan(getOpenAngle(fillet, 0) / 4.0);
    if (angle < kPi) f = -f;
    const double g = vlt_wmod(rest.endAng() - rest.startAng());
    double remaining = std::tan((g - 4.0 * std::atan(pendingCut)) / 4.0);
    if (rest.normal().isEqualTo(normal)) remaining = -remaining;
    if (index > 0) {
      VLT_ASSERT_STATUS(out.setBulgeAt(index - 1, remaining));
    }
    insert(fillet.endPoint(), f);
    insert(fillet.startPoint(), 0.0);
    pendingCut = 0.0;
    return true;
  }
};

}  // namespace

void VLT_CRcBMView::calcRealPoly(const AcDbPolyline& in, AcDbPolyline& out, double radius, double,
                                 const AcArray<double>& additions, const AcArray<double>& otherAdditions,
                                 const AcArray<int>& sides, bool schematicFace, bool) const {
  out.reset(Adesk::kFalse, 0);
  out.setElevation(elevation());
  out.setNormal(normal());
  const unsigned int count = in.numVerts();
  if (count == 0) return;
  // The first and the last vertex, at most two for each corner between.
  out.reserveVertices(2 * count);
  AcGePoint3d p;
  double bulge = 0.0;
  VLT_ASSERT_STATUS(in.getPointAt(0, p));
  VLT_ASSERT_STATUS(in.getBulgeAt(0, bulge));
  VLT_ASSERT_STATUS(vltAddVertexAt(out, 0, p, bulge, -1.0, -1.0));
  RealPolyRun run{in, out, radius, additions, otherAdditions, sides, schematicFace, in.normal(), normal()};
  const bool closed = in.isClosed() == Adesk::kTrue;
  const unsigned int n = closed ? count : count - 1;
  for (unsigned int i = 1; i + 1 <= n; ++i) {
    const double angle = getAngleAtVertex(in, static_cast<int>(i));
    const AcDbPolyline::SegType before = correctSegTypeOfFlatArc(in, i - 1, in.segType(i - 1));
    const AcDbPolyline::SegType after = correctSegTypeOfFlatArc(in, i, in.segType(i));
    const bool straight = isStraight(angle);
    if (!straight && before == AcDbPolyline::kLine && after == AcDbPolyline::kArc) {
      if (!run.lineArc(i, angle)) run.copyVertex(i);
      continue;
    }
    if (!straight && before == AcDbPolyline::kArc && after == AcDbPolyline::kLine) {
      if (!run.arcLine(i, angle)) run.copyVertex(i);
      continue;
    }
    if (straight || (before == AcDbPolyline::kArc && after == AcDbPolyline::kArc)) {
      run.copyVertex(i);
    } else if (before == AcDbPolyline::kLine && after == AcDbPolyline::kLine) {
      run.filletCorner(i);
    }
  }
  // The last vertex; a closed line returns to its first vertex.
  run.copyVertex(closed ? 0 : n);
}
