// The wood grain of a wood hatch: rings about a centre beyond the first
// loop's upper right corner, cut into arcs where they cross the loops.
#include "common.h"
#include "db/dbents.h"
#include "ge/curvecurveint2d.h"
#include "ge/ellipse.h"
#include "ge/line2d.h"
#include "ge/nurbcurve2d.h"
#include "gi/gidraw.h"
#include "vltbase/binarychunk.h"
#include "vltdrafting/woodhatch.h"
#include "vltmodulekit/guard.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

ACRX_DXF_DEFINE_MEMBERS(VLT_CWoodHatch, AcDbHatch, 31, 7, 0xBFF, L"VLT_WOODHATCH", L"VELTCAD_DBX")

VLT_CWoodHatch::VLT_CWoodHatch() = default;
VLT_CWoodHatch::~VLT_CWoodHatch() = default;

Acad::ErrorStatus VLT_CWoodHatch::m_Faktor(double& factor) const {
  assertReadEnabled();
  factor = m_dFaktor;
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CWoodHatch::setm_Faktor(double factor) {
  assertWriteEnabled();
  m_dFaktor = factor;
  return Acad::eOk;
}

namespace {

constexpr double kSpacing = 0.14;
constexpr double kNoBox = 10000000000.0;

struct Box {
  AcGePoint2d max{-kNoBox, -kNoBox};
  AcGePoint2d min{kNoBox, kNoBox};
  void add(const AcGePoint2d& p) {
    if (p.x > max.x) max.x = p.x;
    if (p.y > max.y) max.y = p.y;
    if (p.x < min.x) min.x = p.x;
    if (p.y < min.y) min.y = p.y;
  }
};

// The box of the first loop; false when it reads in neither form.
bool firstLoopBox(const AcDbHatch& hatch, Box& box) {
  if (hatch.numLoops() < 1) return false;
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  if (hatch.getLoopAt(0, type, vertices, bulges) == Acad::eOk) {
    for (const AcGePoint2d& p : vertices) box.add(p);
    return true;
  }
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  if (hatch.getLoopAt(0, type, edges, types) != Acad::eOk) return false;
  for (int i = 0; i < edges.length() && i < types.length(); ++i) {
    switch (types[i]) {
      case AcDbHatch::kLine: {
        const auto* line = static_cast<const AcGeLineSeg2d*>(edges[i]);
        box.add(line->startPoint());
        box.add(line->endPoint());
        break;
      }
      case AcDbHatch::kCirArc: {
        const auto* arc = static_cast<const AcGeCircArc2d*>(edges[i]);
        const AcGeVector2d r(arc->radius(), arc->radius());
        box.add(arc->center() + r);
        box.add(arc->center() - r);
        break;
      }
      case AcDbHatch::kEllArc: {
        const auto* arc = static_cast<const AcGeEllipArc2d*>(edges[i]);
        const AcGeVector2d corner = arc->majorAxis() + arc->minorAxis();
        box.add(arc->center() + corner);
        box.add(arc->center() - corner);
        break;
      }
      case AcDbHatch::kSpline: {
        const auto* spline = static_cast<const AcGeNurbCurve2d*>(edges[i]);
        AcGePoint2d first;
        AcGePoint2d last;
        if (spline->numFitPoints() > 0 && spline->getFitPointAt(0, first) &&
            spline->getFitPointAt(spline->numFitPoints() - 1, last)) {
          box.add(first);
          box.add(last);
        } else if (spline->numControlPoints() > 0) {
          box.add(spline->controlPointAt(0));
          box.add(spline->controlPointAt(spline->numControlPoints() - 1));
        }
        break;
      }
      default: break;
    }
  }
  return true;
}

void crossLine(const AcGeCircArc2d& circle, const AcGeLinearEnt2d& line, AcArray<AcGePoint2d>& points) {
  int count = 0;
  AcGePoint2d p1;
  AcGePoint2d p2;
  if (!circle.intersectWith(line, count, p1, p2)) return;
  if (count > 0) points.append(p1);
  if (count > 1) points.append(p2);
}

void crossCurve(const AcGeCircArc2d& circle, const AcGeCurve2d& edge, AcArray<AcGePoint2d>& points) {
  const AcGeCurveCurveInt2d crossing(edge, circle);
  for (int i = 0; i < crossing.numIntPoints(); ++i) points.append(crossing.intPoint(i));
}

// The angle of `v` from the x axis in [0, 2 pi).
double angleOf(const AcGeVector2d& v) {
  const double a = std::atan2(v.y, v.x);
  return a < 0.0 ? a + 2.0 * vlt::drafting::kPi : a;
}

bool g_cutReported = false;
unsigned long g_lineCrossingsTried = 0;

// One edge of a loop as every ring of a drawing meets it: a line with the
// distances from the centre it spans (no ring outside them reaches it), or
// a curve (a bulged edge made once, or the hatch's own).
struct RingEdge {
  const AcGeLinearEnt2d* line = nullptr;
  AcGeLineSeg2d ownLine;
  std::shared_ptr<const AcGeCurve2d> ownCurve;
  const AcGeCurve2d* curve = nullptr;
  double nearest = 0.0;
  double farthest = 0.0;
};

double distanceToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
  const AcGeVector2d ab = b - a;
  const double ll = ab.dotProduct(ab);
  const double t = ll > 0.0 ? std::clamp((p - a).dotProduct(ab) / ll, 0.0, 1.0) : 0.0;
  return p.distanceTo(a + ab * t);
}

void spanFrom(RingEdge& edge, const AcGePoint2d& centre, const AcGePoint2d& a, const AcGePoint2d& b) {
  edge.nearest = distanceToSegment(centre, a, b);
  edge.farthest = std::max(centre.distanceTo(a), centre.distanceTo(b));
}

// Whether a ring of `radius` cannot cross the line of `edge`: every point a
// crossing is accepted at lies within the tolerance of the line and of the
// ring, so a ring more than twice the tolerance (and a margin for rounding)
// short of the line's nearest point or beyond its farthest finds none.
bool outOfReach(const RingEdge& edge, double radius) {
  const double margin = 16.0 * AcGeContext::gTol.equalPoint() + 1e-9 * (radius + edge.farthest);
  return radius + margin < edge.nearest || radius - margin > edge.farthest;
}

// The loop's edges in their order, for a centre (false when the loop
// cannot be read, as getIntPkt answers).
bool ringEdgesOf(const VLT_CWoodHatch& hatch, int loopIndex, const AcGePoint2d& centre, std::vector<RingEdge>& out) {
  out.clear();
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  if (hatch.getLoopAt(loopIndex, type, vertices, bulges) == Acad::eOk) {
    const int n = vertices.length();
    for (int k = 0; k < n; ++k) {
      const AcGePoint2d& from = vertices[k];
      const AcGePoint2d& to = vertices[(k + 1) % n];
      RingEdge& edge = out.emplace_back();
      if (k < bulges.length() && bulges[k] != 0.0) {
        edge.ownCurve = std::make_shared<const AcGeCircArc2d>(from, to, bulges[k], false);
        edge.curve = edge.ownCurve.get();
      } else if (!from.isEqualTo(to)) {
        edge.ownLine = AcGeLineSeg2d(from, to);
        spanFrom(edge, centre, edge.ownLine.startPoint(), edge.ownLine.endPoint());
      } else {
        out.pop_back();
      }
    }
    for (RingEdge& edge : out)
      if (edge.curve == nullptr) edge.line = &edge.ownLine;
    return true;
  }
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  if (hatch.getLoopAt(loopIndex, type, edges, types) != Acad::eOk) return false;
  for (int i = 0; i < edges.length() && i < types.length(); ++i) {
    switch (types[i]) {
      case AcDbHatch::kLine: {
        const auto* line = static_cast<const AcGeLineSeg2d*>(edges[i]);
        RingEdge& edge = out.emplace_back();
        edge.line = line;
        spanFrom(edge, centre, line->startPoint(), line->endPoint());
        break;
      }
      case AcDbHatch::kCirArc:
      case AcDbHatch::kEllArc:
      case AcDbHatch::kSpline: out.emplace_back().curve = static_cast<const AcGeCurve2d*>(edges[i]); break;
      default: break;
    }
  }
  return true;
}

// What getIntPkt finds for the loop, from its edges taken once.
void crossEdges(const AcGeCircArc2d& circle, double radius, const std::vector<RingEdge>& edges,
                AcArray<AcGePoint2d>& points) {
  for (const RingEdge& edge : edges) {
    if (edge.curve != nullptr) {
      crossCurve(circle, *edge.curve, points);
    } else if (!outOfReach(edge, radius)) {
      ++g_lineCrossingsTried;
      crossLine(circle, *edge.line, points);
    }
  }
}

}  // namespace

unsigned long VLT_CWoodHatch::lineCrossingsTried() { return g_lineCrossingsTried; }

Acad::ErrorStatus VLT_CWoodHatch::getIntPkt(int loopIndex, AcGeCircArc2d circle, AcArray<AcGePoint2d>& points) const {
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  Acad::ErrorStatus es = getLoopAt(loopIndex, type, vertices, bulges);
  if (es == Acad::eOk) {
    const int n = vertices.length();
    for (int k = 0; k < n; ++k) {
      const AcGePoint2d& from = vertices[k];
      const AcGePoint2d& to = vertices[(k + 1) % n];
      if (k < bulges.length() && bulges[k] != 0.0) {
        crossCurve(circle, AcGeCircArc2d(from, to, bulges[k], false), points);
      } else if (!from.isEqualTo(to)) {
        ++g_lineCrossingsTried;
        crossLine(circle, AcGeLineSeg2d(from, to), points);
      }
    }
    return es;
  }
  AcGeVoidPointerArray edges;
  AcGeIntArray types;
  es = getLoopAt(loopIndex, type, edges, types);
  if (es != Acad::eOk) return es;
  for (int i = 0; i < edges.length() && i < types.length(); ++i) {
    switch (types[i]) {
      case AcDbHatch::kLine:
        ++g_lineCrossingsTried;
        crossLine(circle, *static_cast<const AcGeLineSeg2d*>(edges[i]), points);
        break;
      case AcDbHatch::kCirArc:
      case AcDbHatch::kEllArc:
      case AcDbHatch::kSpline: crossCurve(circle, *static_cast<const AcGeCurve2d*>(edges[i]), points); break;
      default: break;
    }
  }
  return es;
}

Acad::ErrorStatus VLT_CWoodHatch::ExplodeOrWorldDraw(AcArray<void*>& entitySet, AcGiWorldDraw* worldDraw) const {
  Box box;
  if (!firstLoopBox(*this, box)) return Acad::eOk;
  const double spacing = patternScale() * kSpacing;
  if (!(spacing > 0.0)) return Acad::eOk;
  const double h = std::fabs(box.max.y - box.min.y);
  const AcGeVector2d diagonal = AcGeVector2d(1.0, 0.0).rotateBy(0.7853981633974483);
  const AcGePoint2d centre = box.max + diagonal * (h / 3.0);
  const double reach = centre.distanceTo(box.min);
  double radius = h * (1.0 / 3.0) + spacing * 0.5;
  // Every loop's edges, taken once for all the rings (a ring finds nothing
  // while the first loop cannot be read).
  std::vector<std::vector<RingEdge>> loops(static_cast<std::size_t>(std::max(numLoops(), 1)));
  const bool firstRead = ringEdgesOf(*this, 0, centre, loops[0]);
  for (int loop = 1; loop < numLoops(); ++loop) ringEdgesOf(*this, loop, centre, loops[static_cast<std::size_t>(loop)]);
  std::vector<std::pair<double, AcGePoint2d>> sorted;
  for (int ring = 0; reach > radius; ++ring, radius += spacing) {
    if (ring == kMaxRings) {
      if (!g_cutReported) {
        g_cutReported = true;
        ::vlt::smartassert::SmartAssert("rings <= kMaxRings").setFileContext(__FILE__, __LINE__).addValue(kMaxRings, "kMaxRings");
      }
      break;
    }
    const AcGeCircArc2d circle(centre, radius);
    if (!firstRead) continue;
    AcArray<AcGePoint2d> crossings;
    for (const std::vector<RingEdge>& edges : loops) crossEdges(circle, radius, edges, crossings);
    // Sorted by the angle of the direction from the point to the centre
    // (each angle worked out once); equal angles keep their order.
    sorted.clear();
    for (const AcGePoint2d& p : crossings) sorted.emplace_back(angleOf(centre - p), p);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i + 1 < sorted.size(); i += 2) {
      const AcGePoint2d& a = sorted[i].second;
      const AcGePoint2d& b = sorted[i + 1].second;
      const double start = angleOf(a - centre);
      const double end = angleOf(b - centre);
      const AcGePoint3d c3(centre.x, centre.y, 0.0);
      if (worldDraw != nullptr) {
        worldDraw->geometry().circularArc(c3, radius, AcGeVector3d::kZAxis, AcGeVector3d(a.x - centre.x, a.y - centre.y, 0.0),
                                          end - start, kAcGiArcSimple);
      } else {
        auto* arc = new AcDbArc(c3, radius, start, end);
        VLT_DRAFTING_CHECK(arc->setPropertiesFrom(this, true));
        entitySet.append(arc);
      }
    }
  }
  return Acad::eOk;
}

Adesk::Boolean VLT_CWoodHatch::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  AcArray<void*> scratch;
  ExplodeOrWorldDraw(scratch, wd);
  return Adesk::kTrue;
}

void VLT_CWoodHatch::subViewportDraw(AcGiViewportDraw* vd) {
  assertReadEnabled();
  AcDbEntity::subViewportDraw(vd);
}

Acad::ErrorStatus VLT_CWoodHatch::setOwnerId(AcDbObjectId owner) {
  if (owner == ownerId()) return Acad::eOk;
  // The hatch is opened for write through its own drawing when it is not.
  AcDbDatabase* db = vlt::drafting::drawingOf(*this);
  std::optional<VLT_DOZTransactionManager> scope;
  if (db != nullptr && !isWriteEnabled() && !objectId().isNull()) {
    scope.emplace(db);
    vltGetObject<AcDbObject>(*scope, objectId(), AcDb::kForWrite);
  }
  assertWriteEnabled();
  return AcDbHatch::setOwnerId(owner);
}

void VLT_CWoodHatch::modifiedGraphics(const AcDbEntity* entity) {
  assertNotifyEnabled();
  AcDbHatch::modifiedGraphics(entity);
}

Acad::ErrorStatus VLT_CWoodHatch::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  return ExplodeOrWorldDraw(entitySet, nullptr);
}
