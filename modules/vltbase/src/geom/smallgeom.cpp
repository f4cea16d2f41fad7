// Small plane geometry helpers: point on an arc, element type tests and the
// area, perimeter and centroid of a polygon with arc edges.
#include "acad/rescodes.h"
#include "vltbase/elem.h"
#include "vltbase/rbutil.h"

#include <cmath>
#include <numbers>

AcGePoint3d vlt_PointOnArc(const AcGeCircArc3d& arc, double t) {
  const AcGePoint3d centre = arc.center();
  const AcGePoint3d start = arc.startPoint();
  double sweep = (start - centre).angleTo(arc.endPoint() - centre, arc.normal());
  if (sweep >= std::numbers::pi) sweep -= 2.0 * std::numbers::pi;
  AcGePoint3d result = start;
  return result.rotateBy(sweep * t, arc.normal(), centre);
}

int vlt_gl_gerade(const ELEM* element) { return element && element->el_type == kElemLine ? 1 : 0; }
int vlt_gl_bogen(const ELEM* element) { return element && element->el_type == kElemArc ? 1 : 0; }
int vlt_gl_kreis(const ELEM* element) { return element && element->el_type == kElemCircle ? 1 : 0; }

int vlt_gl_area2(const double (*points)[3], int n, double* area, double* perimeter, double centroid[3]) {
  constexpr double kTol = 2.220446049250313e-10;
  *area = 0.0;
  *perimeter = 0.0;
  if (n <= 1) return RTERROR;
  double a2 = 0.0, sx = 0.0, sy = 0.0, length = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double* p = points[i];
    const double* q = points[i == n ? 1 : i + 1];
    const double x1 = p[0], y1 = p[1], a = p[2];
    const double x2 = q[0], y2 = q[1];
    const double c = std::hypot(x2 - x1, y2 - y1);
    if (c < kTol) continue;
    const double d = x1 - x2;
    const double e = y2 - y1;
    if (std::fabs(d) > kTol) {
      a2 += d * (y1 + y2);
      sy += d * (y1 * y1 + y2 * y2 + y1 * y2);
      sx += d * (y1 * (2.0 * x1 + x2) + y2 * (x1 + 2.0 * x2));
    }
    if (std::fabs(a) <= kTol) {
      length += c;
      continue;
    }
    // The circular segment between the chord and the arc.
    const double r = (c / 2.0) / std::fabs(std::sin(a / 2.0));
    const double h = std::sqrt(std::fmax(r * r - c * c / 4.0, 0.0));
    const double w = r * r * (a - std::sin(a));
    a2 += w;
    length += std::fabs(a) * r;
    const double g = c * c * c / (6.0 * w) - std::copysign(h, std::sin(a));
    const double f = std::copysign(std::fabs(g) / c, a);
    sy += ((y1 + y2) / 2.0 + d * f) * 3.0 * w;
    sx += ((x1 + x2) / 2.0 + e * f) * 3.0 * w;
  }
  if (std::fabs(a2) > kTol) {
    sx /= 3.0 * a2;
    sy /= 3.0 * a2;
  }
  *area = a2 / 2.0;
  *perimeter = length;
  centroid[0] = sx;
  centroid[1] = sy;
  centroid[2] = 0.0;
  return RTNORM;
}
