// How the host's curve entities, points, faces and solids draw themselves
// through the graphics interface, and what the ray lists.
#include "acad/commandline.h"
#include "db/dbelipse.h"
#include "db/dbents.h"
#include "db/dbface.h"
#include "db/dbpl.h"
#include "ge/arc3d.h"
#include "gi/gi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Extruded entities: the same outline again, moved along the normal.
AcGeVector3d extrusion(double thickness, const AcGeVector3d& normal) {
  // The normal is brought to unit length so that only thickness sets the distance: normal (0, 0,
  // 2) with thickness 3 gives (0, 0, 3). A zero normal falls back to the Z axis, and a negative
  // thickness moves against the normal.
  return normal.isZeroLength() ? AcGeVector3d(0, 0, thickness) : normal.normal() * thickness;
}

// Segments of a tessellated curve for the deviation the display asks for.
int segmentsFor(AcGiWorldDraw* wd, const AcGePoint3d& at, double radius, double sweep) {
  double dev = wd->deviation(kAcGiMaxDevForCurve, at);
  // Written as a negation so that NaN is replaced too, not only zero and negative answers.
  if (!(dev > 0.0)) dev = 0.01;
  // A chord over angle step strays from its arc by radius * (1 - cos(step / 2)); this solves for
  // step. Radius 100 and deviation 0.01 give about 0.0283 radians, so a full turn takes 223
  // segments. A radius no larger than the deviation gets quarter turns instead.
  double step = radius > dev ? 2.0 * std::acos(1.0 - dev / radius) : std::numbers::pi / 2;
  // For a huge radius dev / radius can vanish in rounding, making acos return 0; without this the
  // division below would be by zero.
  if (!(step > 0.0)) step = std::numbers::pi / 2;
  const double n = std::ceil(std::abs(sweep) / step);
  // Clamped while still a double, so a very large count cannot overflow the conversion to int.
  return static_cast<int>(std::clamp(n, 8.0, 2048.0));
}

// The points along a curve from one parameter to another.
std::vector<AcGePoint3d> sample(const AcDbCurve& curve, double from, double to, int segments) {
  std::vector<AcGePoint3d> points;
  points.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    AcGePoint3d p;
    // Parameters the curve rejects are left out, so the result may hold fewer than segments + 1
    // points, or none; drawChain draws nothing for fewer than two.
    if (curve.getPointAtParam(from + (to - from) * i / segments, p) == Acad::eOk) points.push_back(p);
  }
  return points;
}

void drawChain(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& points, double thickness,
               const AcGeVector3d& normal) {
  if (points.size() < 2) return;
  wd->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  // With a thickness the chain is drawn a second time at the far end of the extrusion, without
  // edges joining the two.
  if (thickness == 0.0) return;
  const AcGeVector3d up = extrusion(thickness, normal);
  std::vector<AcGePoint3d> top;
  top.reserve(points.size());
  for (const AcGePoint3d& p : points) top.push_back(p + up);
  wd->geometry().polyline(static_cast<Adesk::UInt32>(top.size()), top.data());
}

}  // namespace

// As in the other draws here, a null wd is passed over quietly and kTrue is returned, which tells
// the graphics system that no separate drawing per viewport is needed.
Adesk::Boolean AcDbLine::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const AcGePoint3d points[2] = {mStart, mEnd};
  wd->geometry().polyline(2, points, &mNormal);
  if (mThickness != 0.0) {
    const AcGeVector3d up = extrusion(mThickness, mNormal);
    // The far edge is listed backwards, from end to start, so the four corners run around the
    // extruded face without crossing.
    const AcGePoint3d outline[4] = {mStart, mEnd, mEnd + up, mStart + up};
    wd->geometry().polygon(4, outline);
  }
  return Adesk::kTrue;
}

Adesk::Boolean AcDbCircle::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  wd->geometry().circle(mCenter, mRadius, mNormal);
  if (mThickness != 0.0) wd->geometry().circle(mCenter + extrusion(mThickness, mNormal), mRadius, mNormal);
  return Adesk::kTrue;
}

Adesk::Boolean AcDbArc::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  // The start angle counts from the X axis that ecsXAxis derives from the normal, so that axis is
  // turned by mStart about the normal to get the direction of the arc's first point.
  AcGeVector3d start = vlt::db::ecsXAxis(mNormal);
  start.rotateBy(mStart, mNormal);
  const double sweep = totalAngle();
  wd->geometry().circularArc(mCenter, mRadius, mNormal, start, sweep);
  if (mThickness != 0.0)
    wd->geometry().circularArc(mCenter + extrusion(mThickness, mNormal), mRadius, mNormal, start, sweep);
  return Adesk::kTrue;
}

Adesk::Boolean AcDbPoint::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  wd->geometry().polypoint(1, &mPosition, &mNormal);
  if (mThickness != 0.0) {
    // A point with thickness also shows as a line from its position to the extruded position.
    const AcGePoint3d points[2] = {mPosition, mPosition + extrusion(mThickness, mNormal)};
    wd->geometry().polyline(2, points, &mNormal);
  }
  return Adesk::kTrue;
}

// Ellipses are drawn as a chain through points of their parameter range,
// as fine as the display's deviation asks.
Adesk::Boolean AcDbEllipse::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  double from = 0.0;
  double to = 0.0;
  if (getStartParam(from) != Acad::eOk || getEndParam(to) != Acad::eOk) return Adesk::kTrue;
  // An end not above the start means the range runs through the full turn: 5.5 to 1.0 becomes 5.5
  // to about 7.28, a sweep of 1.78. Equal values become a whole ellipse.
  if (to <= from) to += kTwoPi;
  // The major radius stands for the whole curve: an ellipse is a circle of that radius flattened
  // one way, so the same parameter steps stray no further than on the circle.
  const int segments = segmentsFor(wd, mCenter, mMajor.length(), to - from);
  drawChain(wd, sample(*this, from, to, segments), 0.0, mNormal);
  return Adesk::kTrue;
}

Adesk::Boolean AcDbRay::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const AcGePoint3d through = mBase + mDir;
  // Both calls take a second point only for direction; unboundedBothWays decides whether the line
  // also runs back behind mBase.
  if (unboundedBothWays()) wd->geometry().xline(mBase, through);
  else wd->geometry().ray(mBase, through);
  return Adesk::kTrue;
}

void AcDbRay::subList() const {
  AcDbEntity::subList();
  acutPrintf(L"\n                  base point, X=%10.4f  Y=%10.4f  Z=%10.4f", mBase.x, mBase.y, mBase.z);
  acutPrintf(L"\n                  unit direction, X=%10.4f  Y=%10.4f  Z=%10.4f", mDir.x, mDir.y, mDir.z);
  acutPrintf(L"\n");
}

// Lightweight polylines: a thin polyline without bulges is one chain with a
// selection marker per segment (1 for the first); otherwise each segment
// is drawn on its own: lines, arcs for bulges, and filled bands where the
// segment has a width.
Adesk::Boolean AcDbPolyline::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  const unsigned n = numVerts();
  if (n == 0) return Adesk::kTrue;
  std::vector<AcGePoint3d> vertices(n);
  for (unsigned i = 0; i < n; ++i) getPointAt(i, vertices[i]);
  const AcGeVector3d norm = normal();
  // A lone vertex has no segment to draw and appears as a point.
  if (n == 1) {
    wd->geometry().polypoint(1, vertices.data(), &norm);
    return Adesk::kTrue;
  }
  const bool closed = isClosed();
  const unsigned segments = closed ? n : n - 1;
  const double thick = thickness();
  AcGiSubEntityTraits& traits = wd->subEntityTraits();

  if (!hasBulges() && !hasWidth()) {
    std::vector<AcGePoint3d> chain = vertices;
    // Repeating the first vertex gives the closing segment: four closed vertices make a chain of
    // five points with four segments and four markers.
    if (closed) chain.push_back(vertices.front());
    std::vector<Adesk::LongPtr> markers(segments);
    for (unsigned i = 0; i < segments; ++i) markers[i] = static_cast<Adesk::LongPtr>(i) + 1;
    AcGiPolyline pl(static_cast<Adesk::UInt32>(chain.size()), chain.data(), &norm, 1);
    pl.setSubEntMarkerList(markers.data());
    pl.setThickness(thick);
    if (isPlinegen()) pl.setLinetypeGen(AcGiPolyline::kEndToEnd);
    wd->geometry().polyline(pl);
    // The extruded copy goes through the plain overload and so carries no marker list, unlike the
    // base chain.
    if (thick != 0.0) {
      const AcGeVector3d up = extrusion(thick, norm);
      std::vector<AcGePoint3d> top;
      for (const AcGePoint3d& p : chain) top.push_back(p + up);
      wd->geometry().polyline(static_cast<Adesk::UInt32>(top.size()), top.data(), &norm);
    }
    return Adesk::kTrue;
  }

  for (unsigned i = 0; i < segments; ++i) {
    // The marker follows the segment's index even when the segment is skipped below: if the second
    // is coincident, the next one drawn still has marker 3.
    traits.setSelectionMarker(static_cast<Adesk::LongPtr>(i) + 1);
    double startWidth = 0.0;
    double endWidth = 0.0;
    getWidthsAt(i, startWidth, endWidth);
    const SegType type = segType(i);
    if (type == kCoincident || type == kPoint || type == kEmpty) continue;

    // The segment's centre line as a chain of points.
    std::vector<AcGePoint3d> line;
    if (type == kArc) {
      AcGeCircArc3d arc;
      if (getArcSegAt(i, arc) != Acad::eOk) continue;
      const double sweep = arc.endAng() - arc.startAng();
      // An arc without width goes out as a true arc; only a wide one is broken into points, since
      // its band is filled as a polygon.
      if (startWidth == 0.0 && endWidth == 0.0) {
        const AcGeVector3d ref = arc.refVec();
        AcGeVector3d startVector = ref;
        startVector.rotateBy(arc.startAng(), arc.normal());
        wd->geometry().circularArc(arc.center(), arc.radius(), arc.normal(), startVector, sweep);
        continue;
      }
      const int count = segmentsFor(wd, arc.center(), arc.radius(), sweep);
      for (int k = 0; k <= count; ++k) {
        const double a = arc.startAng() + sweep * k / count;
        // Each point turns a fresh copy of the reference vector by the full angle, so rounding
        // does not build up along the arc.
        AcGeVector3d v = arc.refVec();
        v.rotateBy(a, arc.normal());
        line.push_back(arc.center() + v * arc.radius());
      }
    } else {
      // The remainder takes a closed polyline's last segment back to the start: with four
      // vertices, segment 3 joins vertices 3 and 0.
      line = {vertices[i], vertices[(i + 1) % n]};
    }

    if (startWidth == 0.0 && endWidth == 0.0) {
      wd->geometry().polyline(static_cast<Adesk::UInt32>(line.size()), line.data(), &norm);
      continue;
    }
    // A band: the centre line offset by half the width (interpolated
    // along the segment) to both sides, filled.
    const size_t m = line.size();
    std::vector<AcGePoint3d> left(m);
    std::vector<AcGePoint3d> right(m);
    for (size_t k = 0; k < m; ++k) {
      // The last point has no successor and takes the direction of the step before it. The chain
      // has at least two points here, so k - 1 is never reached for the first.
      const AcGeVector3d along = k + 1 < m ? line[k + 1] - line[k] : line[k] - line[k - 1];
      // Normal cross direction points to the left of travel seen from the normal: Z and X give Y.
      // Repeated points give a zero vector, which is kept as zero rather than normalised, so the
      // band narrows to the centre line there.
      AcGeVector3d side = norm.crossProduct(along);
      side = side.isZeroLength() ? AcGeVector3d(0, 0, 0) : side.normal();
      const double t = m > 1 ? static_cast<double>(k) / static_cast<double>(m - 1) : 0.0;
      // Widths 2 to 6 give a half width of 1 at the start, 2 at the middle and 3 at the end.
      const double half = 0.5 * (startWidth + (endWidth - startWidth) * t);
      left[k] = line[k] + side * half;
      right[k] = line[k] - side * half;
    }
    std::vector<AcGePoint3d> outline = left;
    // The right side is appended backwards so that the outline goes up one side and down the
    // other; in forward order it would cross itself.
    outline.insert(outline.end(), right.rbegin(), right.rend());
    const AcGiFillType fill = traits.fillType();
    traits.setFillType(kAcGiFillAlways);
    wd->geometry().polygon(static_cast<Adesk::UInt32>(outline.size()), outline.data());
    // The fill type found before the band is put back, so the forced filling does not reach the
    // next segment or what is drawn afterwards.
    traits.setFillType(fill);
  }
  // Cleared so that later drawing does not carry the last segment's marker; the skips above only
  // continue the loop, so this line is still reached.
  traits.setSelectionMarker(0);
  return Adesk::kTrue;
}

// Faces: their visible edges.
Adesk::Boolean AcDbFace::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  // A fourth corner equal to the third means a triangle, which closes from corner 2 to corner 0
  // and has no zero-length edge.
  const bool triangle = mVertices[2].isEqualTo(mVertices[3]);
  const int corners = triangle ? 3 : 4;
  for (int i = 0; i < corners; ++i) {
    // Bit i hides the edge that starts at corner i: a value of 5 hides the first and third edges.
    if ((mInvisible & (1u << i)) != 0) continue;
    const AcGePoint3d edge[2] = {mVertices[i], mVertices[(i + 1) % corners]};
    wd->geometry().polyline(2, edge);
  }
  return Adesk::kTrue;
}

void AcDbFace::subList() const {
  AcDbEntity::subList();
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d& p = mVertices[i];
    acutPrintf(L"\n                  point %d, X=%10.4f  Y=%10.4f  Z=%10.4f%s", i + 1, p.x, p.y, p.z,
               (mInvisible & (1u << i)) != 0 ? L"  (edge invisible)" : L"");
  }
  acutPrintf(L"\n");
}

// Solids: a filled outline through corners 0, 1, 3, 2.
Adesk::Boolean AcDbSolid::subWorldDraw(AcGiWorldDraw* wd) {
  assertReadEnabled();
  if (wd == nullptr) return Adesk::kTrue;
  // Corners 2 and 3 are stored in the same direction as 0 and 1, so taking them in stored order
  // would give a bow tie. When they coincide one is dropped, leaving a triangle.
  std::vector<AcGePoint3d> outline = {mPoints[0], mPoints[1], mPoints[3], mPoints[2]};
  if (mPoints[2].isEqualTo(mPoints[3])) outline.pop_back();
  AcGiSubEntityTraits& traits = wd->subEntityTraits();
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  wd->geometry().polygon(static_cast<Adesk::UInt32>(outline.size()), outline.data());
  traits.setFillType(fill);
  if (mThickness != 0.0) {
    const AcGeVector3d up = extrusion(mThickness, mNormal);
    std::vector<AcGePoint3d> top;
    for (const AcGePoint3d& p : outline) top.push_back(p + up);
    // A polyline does not close itself as the polygon does, so the first corner is repeated: four
    // corners make five points.
    top.push_back(top.front());
    wd->geometry().polyline(static_cast<Adesk::UInt32>(top.size()), top.data(), &mNormal);
  }
  return Adesk::kTrue;
}

void AcDbSolid::subList() const {
  AcDbEntity::subList();
  // Lists the corners in stored order, not outline order, and always all four, so a triangular
  // solid shows its last point twice.
  for (int i = 0; i < 4; ++i) {
    const AcGePoint3d& p = mPoints[i];
    acutPrintf(L"\n                  point %d, X=%10.4f  Y=%10.4f  Z=%10.4f", i + 1, p.x, p.y, p.z);
  }
  if (mThickness != 0.0) acutPrintf(L"\n                  Thickness = %10.4f", mThickness);
  acutPrintf(L"\n");
}
