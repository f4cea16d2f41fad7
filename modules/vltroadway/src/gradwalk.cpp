// The walk along the gradient points.
#include "gradwalk.h"

#include "stationtext.h"
#include "vltroadway/station.h"

#include <algorithm>
#include <cmath>

namespace vlt::roadway {

namespace {

constexpr double kZeroRadius = 2.220446049250313e-10;

}  // namespace

// Visits the points in ascending station and places each from the one before. The caller must
// preset the y extremes; the value extremes are set at the first point and stay untouched if there
// is none. The visitor runs before the point's own ordinate and extremes are entered, so it must
// not read them for the current vertex.
void walkGradeLine(const VLT_CVGrad& grad, AcDbDatabase* db, VLT_COrdinateMap& ordinates, ABSZISSE_VALUE& extremes,
                   const std::function<void(const GradeVertex&)>& visit) {
  const double n = grad.getNmRelation();
  const double s = grad.getSuperelevation();
  const int showRadius = grad.getShowRadius();
  // They part at a curve: p goes on to the vertex, from which the next one is computed, while q
  // stops at the end of the arc, where the next line starts.
  AcGePoint3d p, q;  // the previous vertex, the end of what is drawn
  double previousStation = kVltvUndefined;
  double previousHeight = kVltvUndefined;
  bool first = true;
  for (const auto& [key, point] : grad.getPointMap()) {
    const double h = point->getHeight();
    const double st = point->getStation();
    const double r = point->getRootRadius();
    GradeVertex v;
    v.point = point;
    double value = h;
    if (first) {
      v.kind = GradeVertex::Kind::First;
      v.c = grad.getStartPoint();
      p = q = v.c;
      extremes.dMaxValue = extremes.dMinValue = h;
    } else {
      // Stations are in kilometres and heights in metres. With n = 1 and s = 10, going from 1.2 km
      // at 50 m to 1.3 km at 52 m gives 100 along x and 20 along y.
      v.c.set(p.x + (st - previousStation) * 1000.0 / n, p.y + (h - previousHeight) * s / n, p.z);
      if (showRadius == 0 || (std::fabs(r) <= kZeroRadius && showRadius == 1)) {
        v.kind = GradeVertex::Kind::Sharp;
        v.from = p;
        p = q = v.c;
      } else if (showRadius == 1 && vltv_isUndefined(r)) {
        // From the end of what is drawn, which then moves on to the vertex.
        v.kind = GradeVertex::Kind::Undefined;
        v.from = q;
        p = q = v.c;
      } else if (showRadius == 1) {
        v.kind = GradeVertex::Kind::Curve;
        AcGePoint2d startStation(0.0, 0.0);
        // Must precede getDomeOrSagPoint, which takes the arc's ends and startStation.
        point->getRoundingOffPoints(s, n, v.c, ordinates, v.a, v.e, startStation, db);
        v.from = q;
        q = v.e;
        point->getDomeOrSagPoint(s, n, v.a, v.e, ordinates, v.dome, startStation, db);
        p.x = v.c.x;
        p.y = v.c.y;
        // The band shows the height on the curve, while the extremes keep that of the vertex: 52
        // with a stich of -0.3 is listed as 51.7.
        value = h + point->getStich();
      } else {
        v.kind = GradeVertex::Kind::Nothing;
      }
      v.inclineLabel = !vltv_isUndefined(r);
    }
    visit(v);
    const int pointKey = vltv_station_real2sword(st);
    // An entry already held under the key stays as it is.
    if (ordinates.count(pointKey) == 0) ordinates.emplace(pointKey, ORDINATE_VALUE{stationText(st, db), v.c, value});
    if (first) {
      first = false;
    } else {
      extremes.dMinY = std::min(extremes.dMinY, v.c.y);
      extremes.dMaxY = std::max(extremes.dMaxY, v.c.y);
      extremes.dMaxValue = std::max(extremes.dMaxValue, h);
      extremes.dMinValue = std::min(extremes.dMinValue, h);
    }
    previousHeight = h;
    previousStation = st;
  }
}

// The y of the next multiple of ten at or below the lowest value. For values 52 to 72 drawn from y
// 100 to 300 the datum is 50, at 100 - 2 * 200 / 20 = 80.
double datumY(const ABSZISSE_VALUE& x) {
  const double k = std::floor(x.dMinValue / 10.0) * 10.0;
  // Equal heights give no scale to divide by.
  if (std::fabs(x.dMaxValue - x.dMinValue) <= kZeroRadius) return x.dMinY;
  return x.dMinY - (x.dMinValue - k) * (x.dMaxY - x.dMinY) / (x.dMaxValue - x.dMinValue);
}

void placeOrdinates(const VLT_COrdinateMap& ordinates, double textSize,
                    const std::function<void(int key, const ORDINATE_VALUE&, double x)>& place) {
  double lastX = 0.0;
  bool first = true;
  for (const auto& [key, ordinate] : ordinates) {
    double x = ordinate.ptDraw.x;
    // The shifted x counts for the next text, so crowding passes on: 10, 11 and 12 at text size 3
    // become 10, 13 and 16.
    if (!first && std::fabs(lastX - x) < textSize) x = lastX + textSize;
    place(key, ordinate, x);
    lastX = x;
    first = false;
  }
}

// The bulge is the tangent of a quarter of the arc's angle, negative when clockwise. From (-1, 0)
// over (0, 1) to (1, 0) the angle at m is 90 degrees, the quarter 45, and the result -1, a
// clockwise half circle.
double arcBulge(const AcGePoint3d& a, const AcGePoint3d& m, const AcGePoint3d& e) {
  const double ax = a.x - m.x, ay = a.y - m.y;
  const double ex = e.x - m.x, ey = e.y - m.y;
  // Without this, coinciding ends would give an angle of 0 at m and a huge tangent.
  if (std::hypot(e.x - a.x, e.y - a.y) <= kZeroRadius) return 0.0;
  // The angle at m over the chord is half the arc that does not hold m.
  const double atM = std::atan2(std::fabs(ax * ey - ay * ex), ax * ex + ay * ey);
  const double quarter = (M_PI - atM) / 2.0;
  const double turn = (m.x - a.x) * (e.y - m.y) - (m.y - a.y) * (e.x - m.x);
  return turn < 0.0 ? -std::tan(quarter) : std::tan(quarter);
}

}  // namespace vlt::roadway
