// The drawn values of a polyline's arc segment in the plan. Every step is the
// host's own for the segment's arc (the plan's points, the bulge's middle,
// the three-point arc in its plane, the start or end point), operation for
// operation, so that each double is the same; only the objects, the calls
// and the checks that cannot fail in the plan are left out.
#include "vltbase/polyarc.h"

#include "ge/context.h"
#include "ge/point2d.h"
#include "ge/tol.h"
#include "ge/vector2d.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.28318530717958647692;

double length3(const AcGeVector3d& v) { return std::sqrt(v.lengthSqrd()); }
double length2(const AcGeVector2d& v) { return std::hypot(v.x, v.y); }

// A vector of length `len` made unit as the host makes it; the same vector
// where it is too short or not finite.
template <typename Vector>
Vector unit(Vector v, double len, double eqVector) {
  if (!(len > eqVector) || !std::isfinite(len)) return v;
  return v /= len;
}

double wrapAngle(double a) {
  if (!std::isfinite(a)) return 0.0;
  double r = std::fmod(a, kTwoPi);
  if (r < 0.0) r += kTwoPi;
  if (r >= kTwoPi) r = 0.0;
  return r;
}

// A point of the plan as the host moves it into the world.
AcGePoint3d planPoint(const AcGePoint2d& p, double elevation) { return {p.x + 0.0, p.y + 0.0, elevation + 0.0}; }

}  // namespace

bool vlt_planArcSegAt(const AcDbPolyline& polyline, unsigned int index, VLT_PolyArcDraw& out) {
  if (polyline.segType(index) != AcDbPolyline::kArc) return false;
  const AcGeVector3d normal = polyline.normal();
  if (normal.x != 0.0 || normal.y != 0.0 || normal.z != 1.0) return false;
  const unsigned int verts = polyline.numVerts();
  AcGePoint2d p0;
  AcGePoint2d p1;
  double bulge = 0.0;
  if (polyline.getPointAt(index, p0) != Acad::eOk || polyline.getPointAt((index + 1) % verts, p1) != Acad::eOk ||
      polyline.getBulgeAt(index, bulge) != Acad::eOk)
    return false;
  return vlt_planArcOf(p0, p1, bulge, polyline.elevation(), out);
}

bool vlt_planArcOf(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, double elevation,
                   VLT_PolyArcDraw& out) {
  if (!std::isfinite(p0.x) || !std::isfinite(p0.y) || !std::isfinite(p1.x) || !std::isfinite(p1.y) ||
      !std::isfinite(elevation))
    return false;
  const double dx = p1.x - p0.x, dy = p1.y - p0.y;
  const AcGePoint2d mid((p0.x + p1.x) / 2 + dy * bulge / 2, (p0.y + p1.y) / 2 - dx * bulge / 2);
  if (!std::isfinite(mid.x) || !std::isfinite(mid.y)) return false;
  const AcGePoint3d a = planPoint(p0, elevation);
  const AcGePoint3d b = planPoint(mid, elevation);
  const AcGePoint3d c = planPoint(p1, elevation);

  // The three-point arc's checks, then its frame in the points' plane.
  const AcGeTol& tol = AcGeContext::gTol;
  const double eqPoint = tol.equalPoint();
  const double eqVector = tol.equalVector();
  // A difference and its negative have the same length to the bit (each
  // component only changes sign), and so have a plane vector and the
  // same less the origin: each length is taken once.
  const AcGeVector3d ab = b - a, ac = c - a, bc = c - b;
  const double lab = length3(ab), lac = length3(ac), lbc = length3(bc);
  if (lab <= eqPoint || lac <= eqPoint || lbc <= eqPoint) return false;
  const AcGeVector3d n = ab.crossProduct(bc);
  const double ln = length3(n);
  if (ln <= eqVector * lab * lbc) return false;
  const AcGeVector3d u = unit(ab, lab, eqVector);
  const AcGeVector3d un = u.crossProduct(ac);
  const double lun = length3(un);
  if (lun <= eqVector * std::fmax(lac, 1.0) || !(std::fabs(length3(u) - 1.0) <= eqVector)) return false;
  const AcGeVector3d v = unit(un, lun, eqVector).crossProduct(u);
  const AcGePoint2d a2(0, 0);
  const AcGePoint2d b2(ab.dotProduct(u), ab.dotProduct(v));
  const AcGePoint2d c2(ac.dotProduct(u), ac.dotProduct(v));
  const AcGeVector2d fab = b2 - a2, fac = c2 - a2;
  const double lfab = length2(fab), lfac = length2(fac);
  if (lfab <= eqPoint || lfac <= eqPoint || length2(b2 - c2) <= eqPoint) return false;
  const double cross = fab.crossProduct(fac);
  if (std::fabs(cross) <= eqVector * lfab * lfac) return false;
  const double ab2 = fab.lengthSqrd(), ac2 = fac.lengthSqrd();
  const AcGeVector2d off((fac.y * ab2 - fab.y * ac2) / (2 * cross), (fab.x * ac2 - fac.x * ab2) / (2 * cross));
  const AcGePoint2d center2 = a2 + off;
  const double radius = length2(off);
  const AcGeVector2d ref2 = unit(a2 - center2, radius, eqVector);
  const AcGeVector2d toC = c2 - center2;
  const double turn = std::atan2(ref2.crossProduct(toC), ref2.dotProduct(toC));
  double end = wrapAngle(cross < 0.0 ? -turn : turn);
  if (end <= 0.0) end = kTwoPi;
  end = end - 0.0;

  // The arc: its centre, radius, axes and angles [0, end].
  const AcGePoint3d center = a + u * center2.x + v * center2.y;
  const AcGeVector3d arcNormal = unit(n, ln, eqVector);
  const AcGeVector3d toStart = a - center;
  const AcGeVector3d ref = unit(toStart, length3(toStart), eqVector);
  const AcGeVector3d perp = arcNormal.crossProduct(ref);
  // Its start point for a positive bulge, else its end point.
  const double t = bulge > 0.0 ? 0.0 : end;
  const AcGePoint3d from = center + (ref * std::cos(t) + perp * std::sin(t)) * radius;
  out.center = center;
  out.radius = radius;
  out.sweep = end - 0.0;
  out.start = from - center;
  return true;
}
