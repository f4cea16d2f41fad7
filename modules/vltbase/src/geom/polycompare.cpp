// Shape comparison of light-weight polylines: reversed copies, alignment of
// one polyline onto another, and the comparison itself.
#include "vltbase/polycompare.h"

#include "ge/line3d.h"
#include "ge/matrix3d.h"
#include "ge/tol.h"
#include "polyframe.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gl.h"
#include "vltbase/polygeom.h"

#include <cmath>
#include <vector>

namespace {

// Decides whether two polylines have the same shape wherever they lie. vlt_comparePoly first
// compares counts and segment types, then lays a copy of b onto a with vlt_moveIntoPoly and
// compares segment by segment. If that fails it repeats the test on a reversed copy and on
// mirrored copies, as the flags allow. The arguments a and b are never altered, since all moving
// is done on local polylines. Alignment uses the first vertex and first edge, and no other
// starting vertex is tried on closed polylines.
bool nearEqual(const AcGePoint3d& p, const AcGePoint3d& q) {
  return EQUAL(p.x, q.x, GL_EPS) && EQUAL(p.y, q.y, GL_EPS) && EQUAL(p.z, q.z, GL_EPS);
}

bool nearEqual(const AcGeVector3d& p, const AcGeVector3d& q) {
  return EQUAL(p.x, q.x, GL_EPS) && EQUAL(p.y, q.y, GL_EPS) && EQUAL(p.z, q.z, GL_EPS);
}

// Segments of a polyline: one per vertex when closed, one fewer when open.
unsigned segmentCount(const AcDbPolyline& p) {
  const unsigned n = p.numVerts();
  if (n == 0) return 0;
  return p.isClosed() ? n : n - 1;
}

AcGePoint3d vertex(const AcDbPolyline& p, unsigned index) {
  AcGePoint3d point;
  const Acad::ErrorStatus stat = p.getPointAt(index, point);
  VLT_ASSERT_STATUS(stat)(__LINE__);
  return point;
}

void transform(AcDbPolyline& p, const AcGeMatrix3d& m) {
  const Acad::ErrorStatus stat = p.transformBy(m);
  VLT_ASSERT_STATUS(stat)(__LINE__);
}

// Segment i of a and of c are equal under the tolerance.
bool segmentsEqual(const AcDbPolyline& a, const AcDbPolyline& c, unsigned i, const AcGeTol& tol) {
  // The type of a decides for both; vlt_comparePoly has already checked that the types match.
  switch (a.segType(i)) {
    case AcDbPolyline::kArc: {
      AcGeCircArc3d arcA, arcC;
      Acad::ErrorStatus stat = a.getArcSegAt(i, arcA);
      VLT_ASSERT_STATUS(stat)(__LINE__);
      stat = c.getArcSegAt(i, arcC);
      VLT_ASSERT_STATUS(stat)(__LINE__);
      return arcA.isEqualTo(arcC, tol);
    }
    case AcDbPolyline::kLine: {
      AcGeLineSeg3d lineA, lineC;
      Acad::ErrorStatus stat = a.getLineSegAt(i, lineA);
      VLT_ASSERT_STATUS(stat)(__LINE__);
      stat = c.getLineSegAt(i, lineC);
      VLT_ASSERT_STATUS(stat)(__LINE__);
      return lineA.isEqualTo(lineC, tol);
    }
    case AcDbPolyline::kCoincident:
    case AcDbPolyline::kPoint:
      // A segment without length is its start point.
      return vertex(a, i).isEqualTo(vertex(c, i), tol);
    default:
      return true;
  }
}

// Mirrors a copy of `source` by `m` into `out`. The host may express the
// mirrored polyline with its normal turned over; it is then re-expressed
// with the source's sense of normal (same points, bulges negated), so that
// the alignment of the comparison does not turn the image back over.
void mirroredCopy(const AcDbPolyline& source, const AcGeMatrix3d& m, AcDbPolyline& out) {
  vlt_copyPoly(source, out);
  transform(out, m);
  const AcGeVector3d normal = out.normal();
  if (normal.dotProduct(source.normal()) >= 0.0) return;
  const unsigned n = out.numVerts();
  std::vector<AcGePoint3d> points(n);
  std::vector<double> bulges(n, 0.0);
  for (unsigned i = 0; i < n; ++i) {
    // The points are taken out before the normal changes, because a light-weight polyline stores
    // plane coordinates whose meaning depends on normal and elevation.
    points[i] = vertex(out, i);
    const Acad::ErrorStatus stat = out.getBulgeAt(i, bulges[i]);
    VLT_ASSERT_STATUS(stat)(__LINE__);
  }
  out.setNormal(-normal);
  // The elevation is the plane's distance from the origin along the new normal, and any vertex
  // gives it.
  if (n > 0) out.setElevation(points[0].asVector().dotProduct(-normal));
  for (unsigned i = 0; i < n; ++i) {
    vltSetPointAt(out, i, points[i]);
    // Seen from the other side a left-hand arc turns right, so each bulge changes sign.
    const Acad::ErrorStatus stat = out.setBulgeAt(i, -bulges[i]);
    VLT_ASSERT_STATUS(stat)(__LINE__);
  }
}

}  // namespace

Acad::ErrorStatus vlt_copyPolyReversed(const AcDbPolyline& source, AcDbPolyline& destination) {
  vlt::base::copyPolylineFrame(source, destination);
  const unsigned n = source.numVerts();
  if (n == 0) return Acad::eOk;
  const unsigned s = segmentCount(source);
  for (unsigned i = 0; i < s; ++i) {
    // Segments are taken last to first, and each gives its end point as the start of the reversed
    // one. Open A, B, C yields C, B and then A from the line after the loop; closed A, B, C yields
    // A, C, B.
    const unsigned j = s - 1 - i;
    switch (source.segType(j)) {
      case AcDbPolyline::kArc: {
        AcGeCircArc3d arc;
        Acad::ErrorStatus stat = source.getArcSegAt(j, arc);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        double bulge = 0.0;
        stat = source.getBulgeAt(j, bulge);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        // The same arc run backwards has the opposite bulge.
        vltAddVertexAt(destination, i, arc.endPoint(), -bulge, -1.0, -1.0);
        break;
      }
      case AcDbPolyline::kLine: {
        AcGeLineSeg3d line;
        const Acad::ErrorStatus stat = source.getLineSegAt(j, line);
        VLT_ASSERT_STATUS(stat)(__LINE__);
        vltAddVertexAt(destination, i, line.endPoint(), 0.0, -1.0, -1.0);
        break;
      }
      case AcDbPolyline::kCoincident:
      case AcDbPolyline::kPoint:
        // The end of a segment without length is read from the next vertex, wrapping round for the
        // closing segment.
        vltAddVertexAt(destination, i, vertex(source, (j + 1) % n), 0.0, -1.0, -1.0);
        break;
      default:
        break;
    }
  }
  // An open polyline has one vertex more than segments; a closed one already got its first vertex
  // from the closing segment.
  if (!source.isClosed()) vltAddVertexAt(destination, s, vertex(source, 0), 0.0, -1.0, -1.0);
  return Acad::eOk;
}

Acad::ErrorStatus vlt_moveIntoPoly(const AcDbPolyline& toMove, const AcDbPolyline& reference, AcDbPolyline& result) {
  vlt_copyPoly(toMove, result);
  if (reference.numVerts() == 0 || result.numVerts() == 0) return Acad::eOk;
  const AcGeVector3d refNormal = reference.normal();
  // Planes are brought parallel first, because the turn below is measured about the reference
  // normal and makes sense just within a common plane.
  if (reference.numVerts() > 1 && !nearEqual(refNormal, result.normal())) {
    const AcGeVector3d fromN = result.normal();
    const AcGeVector3d fromX = vlt_GetArbitraryXAxis(fromN);
    const AcGeVector3d toX = vlt_GetArbitraryXAxis(refNormal);
    AcGeMatrix3d align;
    align.setToAlignCoordSys(AcGePoint3d::kOrigin, fromX, fromN.crossProduct(fromX), fromN, AcGePoint3d::kOrigin,
                             toX, refNormal.crossProduct(toX), refNormal);
    transform(result, align);
  }
  const AcGePoint3d p0 = vertex(reference, 0);
  const AcGePoint3d q0 = vertex(result, 0);
  double theta = 0.0;
  // A single vertex has no edge to turn by, so then the result is only shifted.
  if (reference.numVerts() > 1 && result.numVerts() > 1) {
    const AcGeVector3d d1 = (p0 - vertex(reference, 1)).normal();
    const AcGeVector3d d2 = (q0 - vertex(result, 1)).normal();
    // The angle from the reference's first edge to that of the result: an edge along x against one
    // along y gives a quarter turn, undone below by -theta.
    if (!nearEqual(d1, d2)) theta = d1.angleTo(d2, refNormal);
  }
  // Shifting comes before turning so that p0, the centre of rotation, is already the shared first
  // vertex.
  transform(result, AcGeMatrix3d::translation(p0 - q0));
  if (std::fabs(theta) > GL_EPS) transform(result, AcGeMatrix3d::rotation(-theta, refNormal, p0));
  return Acad::eOk;
}

int vlt_comparePoly(const AcDbPolyline& a, const AcDbPolyline& b, const double* tolerance,
                    const AcArray<double>* tolerances, const bool* reverse, const bool* mirror) {
  int result = 1;
  // A mismatch does not return at once, because the reversed or mirrored copy may still be asked
  // for.
  if (a.numVerts() != b.numVerts() || a.isClosed() != b.isClosed()) result = 0;
  if (result == 1 && a.numVerts() == 0) return 1;  // nothing to compare

  const unsigned segments = segmentCount(a);
  // Comparing types first spares the copy and alignment when the shapes plainly differ.
  for (unsigned i = 0; result == 1 && i < segments; ++i)
    if (a.segType(i) != b.segType(i)) result = 0;

  if (result == 1) {
    AcDbPolyline c;
    vlt_moveIntoPoly(b, a, c);
    AcGeTol base;
    if (tolerance) base = AcGeTol(*tolerance, *tolerance);
    for (unsigned i = 0; result == 1 && i < segments; ++i) {
      AcGeTol tol = base;
      if (tolerances) {
        // Segments beyond the end of the list fall back on the common tolerance.
        if (static_cast<int>(i) < tolerances->length()) {
          const double t = tolerances->at(static_cast<int>(i));
          tol = AcGeTol(t, t);
        }
        const AcGePoint3d pa = vertex(a, i);
        const AcGePoint3d pc = vertex(c, i);
        // With tolerances per segment, c is shifted to meet a at the start of each segment, so a
        // deviation allowed in one segment is not charged to the next.
        if (!nearEqual(pa, pc)) transform(c, AcGeMatrix3d::translation(pa - pc));
      }
      if (!segmentsEqual(a, c, i, tol)) result = 0;
    }
    if (result == 1) return 1;
  }

  if (reverse && *reverse) {
    AcDbPolyline reversed;
    vlt_copyPolyReversed(b, reversed);
    // Null flags stop the recursion after this one try.
    result = vlt_comparePoly(a, reversed, tolerance, tolerances, nullptr, nullptr);
  }
  if (result == 1 || !mirror || !*mirror) return result;

  AcGePoint3d s, e;
  Acad::ErrorStatus stat = b.getStartPoint(s);
  VLT_ASSERT_STATUS(stat)(__LINE__);
  stat = b.getEndPoint(e);
  VLT_ASSERT_STATUS(stat)(__LINE__);
  // When the ends meet they give no axis, so the first edge serves instead.
  if (nearEqual(s, e) && b.numVerts() > 1) e = vertex(b, 1);
  if (!nearEqual(s, e)) {
    AcDbPolyline mirrored;
    mirroredCopy(b, AcGeMatrix3d::mirroring(AcGeLine3d(s, e)), mirrored);
    // The reverse flag is passed on, so a shape both mirrored and reversed is found too; the
    // mirror flag is dropped, which ends the recursion.
    result = vlt_comparePoly(a, mirrored, tolerance, tolerances, reverse, nullptr);
    if (result == 1) return result;
  }
  // Reached when no axis could be formed or the image in the axis did not match; the last try
  // mirrors through the start point.
  AcDbPolyline mirrored;
  mirroredCopy(b, AcGeMatrix3d::mirroring(s), mirrored);
  return vlt_comparePoly(a, mirrored, tolerance, tolerances, reverse, nullptr);
}
