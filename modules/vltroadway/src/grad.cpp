// The gradient: its points, accessors, inclines and the geometry of the
// vertical curves.
#include "vltroadway/grad.h"

#include "common.h"
#include "stationtext.h"
#include "vltbase/setupaccess.h"
#include "vltroadway/station.h"

#include <cmath>

// Keeps a gradient as an ordered map of points with height, station and rounding radius, and works
// out the slopes and vertical curves between them. recomputeInclines has to run first, because
// tangent, offset and curve points all rest on the slopes it stores in the points. For a curve,
// getRoundingOffPoints then gives the start, the end and the start station, which
// getDomeOrSagPoint takes to find the highest or lowest point. Both add ordinates to a map the
// caller passes in. Stations are in thousands of the length unit, slopes in percent.
ACRX_DXF_DEFINE_MEMBERS(VLT_CVGrad, AcDbEntity, 31, 7, 0, L"VLT_V_GRADIENT", L"DORUZODO_DEZ");

VLT_CVGrad2ARX* VLT_CVGrad::ms_pProtExt = nullptr;

// ---------------------------------------------------------------------------
// Gradient points

VLT_CVGradPoint::VLT_CVGradPoint(double height, double station, double rootRadius)
    : m_dHeight(height), m_dStation(station) {
  setRootRadius(rootRadius);
}

VLT_CVGradPoint::~VLT_CVGradPoint() = default;

// Stores the radius without its sign, as the slopes decide between crest and sag. The undefined
// marker is compared first and kept as it is, since fabs would change a negative one.
void VLT_CVGradPoint::setRootRadius(double radius) {
  m_dRootRadius = radius == kVltvUndefined ? kVltvUndefined : std::fabs(radius);
}

namespace {

bool curveUndefined(double prev, double follow, double radius) {
  return vltv_isUndefined(prev) || vltv_isUndefined(follow) || vltv_isUndefined(radius);
}

}  // namespace

// Length from the vertex to either end of the curve, or 0 while a slope or the radius is
// undefined. Slopes of 2 and -3 percent with radius 2000 give 5 * 2000 / 200 = 50.
double VLT_CVGradPoint::getTangent() const {
  if (curveUndefined(m_dInclinePrev, m_dInclineFollow, m_dRootRadius)) return 0.0;
  return std::fabs((m_dInclinePrev - m_dInclineFollow) * m_dRootRadius / 200.0);
}

// Vertical offset of the curve from the vertex, negative on a crest, where the slope decreases.
// With slopes 2 and -3 and radius 2000, half is 2.5 and f is 6.25 * 2000 / 20000 = 0.625, so the
// result is -0.625.
double VLT_CVGradPoint::getStich() const {
  if (curveUndefined(m_dInclinePrev, m_dInclineFollow, m_dRootRadius)) return 0.0;
  const double half = (m_dInclinePrev - m_dInclineFollow) / 2.0;
  const double f = half * half * m_dRootRadius / 20000.0;
  return m_dInclineFollow < m_dInclinePrev ? -f : f;
}

namespace {

// The ordinate of a station unless its key is taken.
void recordOrdinate(VLT_COrdinateMap& ordinates, double station, const AcGePoint3d& point, double value,
                    AcDbDatabase* db) {
  const int key = vltv_station_real2sword(station);
  // The first ordinate under a key wins. A later point whose station gives the same key is
  // dropped, so the order of the calls decides which one stays.
  if (ordinates.count(key) == 0) ordinates.emplace(key, ORDINATE_VALUE{vlt::roadway::stationText(station, db), point, value});
}

}  // namespace

void VLT_CVGradPoint::getRoundingOffPoints(double s, double n, AcGePoint3d v, VLT_COrdinateMap& ordinates,
                                           AcGePoint3d& start, AcGePoint3d& end, AcGePoint2d& startStation) const {
  // The database only serves the station text of the ordinates; the geometry does not depend on
  // it.
  getRoundingOffPoints(s, n, v, ordinates, start, end, startStation, vlt::roadway::databaseOf(nullptr));
}

void VLT_CVGradPoint::getDomeOrSagPoint(double s, double n, AcGePoint3d a, AcGePoint3d e, VLT_COrdinateMap& ordinates,
                                        AcGePoint3d& dome, AcGePoint2d& startStation) const {
  getDomeOrSagPoint(s, n, a, e, ordinates, dome, startStation, vlt::roadway::databaseOf(nullptr));
}

void VLT_CVGradPoint::getRoundingOffPoints(double s, double n, AcGePoint3d v, VLT_COrdinateMap& ordinates,
                                           AcGePoint3d& start, AcGePoint3d& end, AcGePoint2d& startStation,
                                           AcDbDatabase* db) const {
  const double t = getTangent();
  // Height gained along the tangent before the vertex. With slope 2 and t = 50 it is 1, so the
  // curve starts 1 below the vertex height.
  const double dA = m_dInclinePrev * t / 100.0;
  // Lengths are divided by n, and heights are also multiplied by s. The ordinates below keep the
  // true height, without that scaling.
  start.set(v.x - t / n, v.y - dA * s / n, v.z);
  // The tangent is divided by 1000 to match the station's unit: t = 50 moves a station of 1.2 to
  // 1.15.
  const double stA = m_dStation - t / 1000.0;
  startStation.set(stA, m_dHeight - dA);
  recordOrdinate(ordinates, stA, start, m_dHeight - dA, db);
  const double dE = m_dInclineFollow * t / 100.0;
  end.set(v.x + t / n, v.y + dE * s / n, v.z);
  recordOrdinate(ordinates, m_dStation + t / 1000.0, end, m_dHeight + dE, db);
}

void VLT_CVGradPoint::getDomeOrSagPoint(double s, double n, AcGePoint3d a, AcGePoint3d e, VLT_COrdinateMap& ordinates,
                                        AcGePoint3d& dome, AcGePoint2d& startStation, AcDbDatabase* db) const {
  // The radius gets its sign here, negative for a crest, so that one parabola formula covers both
  // crest and sag.
  const double radius = m_dInclineFollow < m_dInclinePrev ? -m_dRootRadius : m_dRootRadius;
  // Distance from the curve start to where the slope is zero, and the height gained up to there.
  // Slopes 2 and -3 with radius 2000 give a signed radius of -2000, x0 = 40 and y0 = -0.4 + 0.8 =
  // 0.4.
  const double x0 = radius * m_dInclinePrev / -100.0;
  const double y0 = x0 * x0 * 0.5 / radius + (m_dInclinePrev / 100.0) * x0;
  dome.set(a.x + x0 / n, a.y + y0 * s / n, a.z);
  const bool atStart = vltv_isEqual(dome.x, a.x) && vltv_isEqual(dome.y, a.y);
  const bool atEnd = vltv_isEqual(dome.x, e.x) && vltv_isEqual(dome.y, e.y) && vltv_isEqual(dome.z, e.z);
  const bool beforeStart = dome.x < a.x && !vltv_isEqual(dome.x, a.x);
  const bool notBeforeEnd = dome.x > e.x || vltv_isEqual(dome.x, e.x);
  // Slopes of the same sign put the extreme outside the curve: 2 and 5 percent with radius 2000
  // give x0 = -40, before the start. An extreme that falls on either end is treated the same way.
  if (beforeStart || notBeforeEnd || atStart || atEnd || !std::isfinite(x0)) {
    // The extreme lies outside the curve: the curve point at the vertex's
    // station instead, without an ordinate.
    const double t = getTangent();
    // For slopes 2 and 5 with radius 2000, t is 30 and the rise 900 * 0.5 / 2000 = 0.225, which
    // puts the point 0.825 above the start. The test keeps a zero radius from dividing by zero.
    const double rise = radius != 0.0 ? t * t * 0.5 / radius : 0.0;
    dome.set(a.x + t / n, a.y + (rise + m_dInclinePrev / 100.0 * t) * s / n, a.z);
    return;
  }
  // `startStation` holds the station and the true height of the curve start, as
  // getRoundingOffPoints set them, so x0 is brought to the station's unit and y0 is added
  // unscaled.
  recordOrdinate(ordinates, x0 / 1000.0 + startStation.x, dome, startStation.y + y0, db);
}

// ---------------------------------------------------------------------------
// The gradient

VLT_CVGrad::VLT_CVGrad() = default;

VLT_CVGrad::~VLT_CVGrad() { deletePoints(); }

// The map owns its points through raw pointers. Clearing it after the deletes leaves no dangling
// pointers and makes a second call harmless; pointers taken from the map earlier are invalid from
// here on.
void VLT_CVGrad::deletePoints() {
  for (auto& [key, point] : m_mapPoints) delete point;
  m_mapPoints.clear();
}

CString VLT_CVGrad::getGradName() const {
  assertReadEnabled();
  return m_strGradName;
}

void VLT_CVGrad::setGradName(const CString& name) {
  // Comes before the assignment in each setter, because the host saves the object's state for undo
  // in this call; after the change it would save the new value.
  assertWriteEnabled();
  m_strGradName = name;
}

double VLT_CVGrad::getSuperelevation() const {
  assertReadEnabled();
  return m_dSuperelevation;
}

void VLT_CVGrad::setSuperelevation(double superelevation) {
  assertWriteEnabled();
  m_dSuperelevation = superelevation;
}

int VLT_CVGrad::getShowRadius() const {
  assertReadEnabled();
  return m_bShowRadius;
}

void VLT_CVGrad::setShowRadius(int show) {
  assertWriteEnabled();
  m_bShowRadius = show;
}

AcDbObjectId VLT_CVGrad::getAssAxisId() const {
  assertReadEnabled();
  return m_idAssAxis;
}

AcGePoint3d VLT_CVGrad::getStartPoint() const {
  assertReadEnabled();
  return m_ptStart;
}

void VLT_CVGrad::setStartPoint(AcGePoint3d point) {
  assertWriteEnabled();
  m_ptStart = point;
}

void VLT_CVGrad::setNmRelation(double relation) {
  assertWriteEnabled();
  m_dNmRelation = relation;
}

// Hands out the live map, not a copy. The slopes are derived from heights and stations by
// recomputeInclines, so run it after changing the points.
VLT_CVGrad::PointMap& VLT_CVGrad::getPointMap() {
  assertReadEnabled();
  return m_mapPoints;
}

const VLT_CVGrad::PointMap& VLT_CVGrad::getPointMap() const {
  assertReadEnabled();
  return m_mapPoints;
}

void VLT_CVGrad::setTextSizeMM(double size) {
  assertWriteEnabled();
  m_dTextSizeMM = size;
}

void VLT_CVGrad::setBClone(int clone) {
  assertWriteEnabled();
  m_bClone = clone;
}

void VLT_CVGrad::setBdrawAxisStations(bool draw) {
  assertWriteEnabled();
  m_bDrawAxisStations = draw;
}

void VLT_CVGrad::setBdrawUserStations(bool draw) {
  assertWriteEnabled();
  m_bDrawUserStations = draw;
}

double VLT_CVGrad::getTextSize() const {
  assertReadEnabled();
  // Computed from the text style and the drawing's scale, not from the size setTextSizeMM stores.
  // A text size of 2.5 at a scale of 500 gives 5.
  return m_textStyle.textSize() / vlt_getDwgScaleFromSetup(vlt::roadway::databaseOf(this)) * 1000.0;
}

double VLT_CVGrad::getStartStation() const {
  assertReadEnabled();
  // First means lowest key, so the start and end queries rely on the keys following the stations.
  // Without points they answer the undefined value.
  return m_mapPoints.empty() ? kVltvUndefined : m_mapPoints.begin()->second->getStation();
}

double VLT_CVGrad::getEndStation() const {
  assertReadEnabled();
  return m_mapPoints.empty() ? kVltvUndefined : m_mapPoints.rbegin()->second->getStation();
}

double VLT_CVGrad::getStartHeight() const {
  assertReadEnabled();
  return m_mapPoints.empty() ? kVltvUndefined : m_mapPoints.begin()->second->getHeight();
}

// Walks the points in key order and gives each neighbouring pair one shared slope. The first point
// keeps an undefined slope before it and the last one after it, so getTangent answers 0 for both.
void VLT_CVGrad::recomputeInclines() {
  VLT_CVGradPoint* previous = nullptr;
  for (auto& [key, point] : m_mapPoints) {
    point->setInclinePrev(kVltvUndefined);
    point->setInclineFollow(kVltvUndefined);
    if (previous != nullptr) {
      // Stations are brought to the unit of the heights by 1000, then the ratio to percent. From
      // height 100 at station 1.0 to height 103 at 1.15 this is 3 / 150 * 100 = 2.
      const double incline = (point->getHeight() - previous->getHeight()) /
                             ((point->getStation() - previous->getStation()) * 1000.0) * 100.0;
      point->setInclinePrev(incline);
      previous->setInclineFollow(incline);
    }
    previous = point;
  }
}
