// The bar of a bar-mark view as its drawing needs it: the 3D bar as shown,
// the one-line bar with its bends rounded to the bending roll, picked
// points and the view's scaling, and the sauce-pan test of a polyline.
#include "vltrebar/bmview.h"

#include "gi/gidraw.h"
#include "vlt_assert/status_check.h"
#include "vltbase/gidraw.h"
#include "vltrebar/barmark.h"
#include "vltrebar/bendingshapes.h"
#include "vltrebar/drawhelpers.h"
#include "constants.h"

#include <cmath>
#include <numbers>

namespace {

using vlt::rebar::constants::kTolerance7Digits;

// The absolute bound decides for every factor close to 1. The relative part only exceeds it when
// the magnitude is above 100, where the difference from 1 is far too large to pass anyway.
bool bmviewBarIsOne(double f) {
  const double d = std::fabs(f - 1.0);
  return d <= kTolerance7Digits || (f != 0.0 && d <= std::fabs(f) * kTolerance7Digits * 0.01);
}

// The relative bound overtakes the absolute one once |a| is above 100. For the angles compared
// below, which stay under 2π, the absolute tolerance alone decides.
bool bmviewBarNear(double a, double b) {
  const double d = std::fabs(a - b);
  return d <= kTolerance7Digits || (a != 0.0 && b != 0.0 && d <= std::fabs(a) * kTolerance7Digits * 0.01);
}

}  // namespace

// Fills points with the bar as this view shows it, even when drawIt is 0 or draw is null, so it
// also serves callers that need only the positions. The result is 1 on every path.
int VLT_CRcBMView::commonDraw3DBar(AcGiCommonDraw* draw, std::vector<AcGePoint3d>& points, int drawIt) const {
  // The smaller of the two counts bounds the loop, so controlPointAt is not asked for an index
  // that either count lacks.
  const int knots = std::min(m_3DBar.numKnots(), m_3DBar.numControlPoints());
  points.resize(static_cast<std::size_t>(std::max(knots, 0)));
  if (knots <= 0) return 1;
  for (int k = 0; k < knots; ++k) points[static_cast<std::size_t>(k)] = m_3DBar.controlPointAt(k);
  const AcGePoint3d base = getPt4Scaling();
  const double f = getScaleFactor();
  if (!bmviewBarIsOne(f)) {
    const AcGeMatrix3d scaling = AcGeMatrix3d::scaling(f, base);
    for (AcGePoint3d& p : points) p.transformBy(scaling);
  }
  const auto* wrapper = draw != nullptr ? VLT_CGiViewportDraw::cast(draw) : nullptr;
  if (m_ViewType == kOrig_BM && wrapper == nullptr) {
    const VLT_CBarMark* mark = getBarMark();
    AcGeMatrix3d m[3];
    get3DBarViewMatrices(m[0], m[1], m[2], mark != nullptr ? mark->get3DBarRotationX() : 0.0,
                         mark != nullptr ? mark->get3DBarRotationY() : 0.0);
    // The first matrix carries the bar's own origin to the world origin and the other two turn it
    // there. Only then is the base point added, because adding it earlier would make the turns
    // swing the bar around a distant centre.
    for (AcGePoint3d& p : points) {
      for (const AcGeMatrix3d& matrix : m) p.transformBy(matrix);
      p += base.asVector();
    }
  }
  if (drawIt == 0 || draw == nullptr || points.size() < 2) return 1;
  auto* self = const_cast<VLT_CRcBMView*>(this);  // the running marker belongs to the drawing
  // Each segment is drawn on its own under its own marker, so a selected segment can be told from
  // its neighbours. A bar of 4 points uses 3 markers, and the counter is left at the next free one
  // for whatever is drawn afterwards.
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const int marker = self->m_SelectionMarker;
    vltSetSelectionMarker(draw, marker);
    const AcGePoint3d segment[2] = {points[k], points[k + 1]};
    draw->rawGeometry()->polyline(2, segment, nullptr, marker);
    ++self->m_SelectionMarker;
  }
  return 1;
}

// The roll value and the real diameter add up to the radius; the diameter is divided by 1000 to
// bring it to the roll's unit. With a roll of 0.04, a diameter of 10 and both factors 1, the
// radius is 0.05.
void VLT_CRcBMView::makeSimpleRealPoly(AcDbPolyline& poly) const {
  const VLT_CBarMark* mark = getBarMark();
  if (mark == nullptr) return;
  const double s = m_nmCorrection;
  const double radius = getScaleFactor() * (mark->getDBR() * s + mark->getRealDiameter() * s / 1000.0);
  // The first and last vertices are not corners. An inserted arc adds a vertex, so the index then
  // steps by 2: with 4 vertices, vertex 1 is rounded, the old vertex 2 now sits at 3, and the loop
  // ends at 5 of 6. The count must be read afresh each time.
  for (int i = 1; i < static_cast<int>(poly.numVerts()) - 1;) {
    const unsigned int before = poly.numVerts();
    vltAddAdditionalArc(&poly, i, radius);
    i += poly.numVerts() > before ? 2 : 1;
  }
}

// Stretches the point's distance from the scaling base by the factor, or by its inverse when
// toView is 0. With factor 2, a point 3 away from the base lands 6 away or 1.5 away. A factor of 0
// has no inverse, so the point is left alone.
void correctPickPt4ScaleFactor(const VLT_CRcBMView* view, AcGePoint3d& point, int toView) {
  if (view == nullptr) return;
  const double s = view->getScaleFactor();
  if (bmviewBarIsOne(s) || s == 0.0) return;
  const double f = toView != 0 ? s : 1.0 / s;
  const AcGePoint3d b = view->getPt4Scaling();
  point = b + (point - b) * f;
}

// Needs five straight segments whose four successive corners turn by 90, 270, 270, 90 degrees, or
// by the mirrored 270, 90, 90, 270. The corners tested are start to start + 3, so start = 1 covers
// exactly the inner vertices 1 to 4.
int isItASaucePan(const AcDbPolyline& poly, int start) {
  if (poly.numVerts() != 6) return FALSE;
  for (unsigned int i = 0; i + 1 < poly.numVerts(); ++i)
    if (poly.segType(i) != AcDbPolyline::kLine) return FALSE;
  constexpr double kQuarter = 1.5707963267948966;
  constexpr double kThreeQuarters = 4.71238898038469;
  const double first = getAngleAtVertex(poly, start);
  double pattern[3];
  if (bmviewBarNear(first, kQuarter)) {
    pattern[0] = kThreeQuarters;
    pattern[1] = kThreeQuarters;
    pattern[2] = kQuarter;
  } else if (bmviewBarNear(first, kThreeQuarters)) {
    pattern[0] = kQuarter;
    pattern[1] = kQuarter;
    pattern[2] = kThreeQuarters;
  } else {
    return FALSE;
  }
  for (int k = 0; k < 3; ++k)
    if (!bmviewBarNear(getAngleAtVertex(poly, start + 1 + k), pattern[k])) return FALSE;
  return TRUE;
}
