// The two kinds of tendon segment. Every query builds a temporary host line
// or arc, asks it and drops it; an arc is always the minor arc between its
// ends.
#include "vltloads/segments.h"

#include "db/dbents.h"
#include "ge/context.h"
#include "gi/gidraw.h"
#include "report.h"
#include "vlt_assert/status_check.h"
#include "vltgeometry/arcmidpoint.h"
#include "vltgeometry/curveconvert.h"
#include "vltgeometry/pointprinter.h"
#include "vltloads/hooks.h"

#include <cmath>

namespace vlt::seg {
namespace {

constexpr double kZeroDistance = 2.220446049250313e-10;

// The length of a host curve between its start and end parameters.
double curveLength(const AcDbCurve& curve) {
  double start = 0.0, end = 0.0, from = 0.0, to = 0.0;
  VLT_ASSERT_STATUS(curve.getStartParam(start));
  VLT_ASSERT_STATUS(curve.getEndParam(end));
  VLT_ASSERT_STATUS(curve.getDistAtParam(start, from));
  VLT_ASSERT_STATUS(curve.getDistAtParam(end, to));
  return std::fabs(to - from);
}

// Whether an extension to `newLength` is too short: below 0.1 analysis
// units, when the editor application says how long that is.
bool tooShort(double newLength) { return g_scaleAdbToDwg != nullptr && g_scaleAdbToDwg(0.1) > newLength; }

}  // namespace

// ---- the interface ----

SegmentedCurve::ISegment::~ISegment() = default;

Acad::ErrorStatus SegmentedCurve::ISegment::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const {
  return Acad::eOk;
}

const AcDbEntity* SegmentedCurve::ISegment::entity() const { return nullptr; }

// ---- line ----

LineSegment::LineSegment(const AcGePoint3d& start, const AcGePoint3d& end) : start_(start), end_(end) {}

const std::wstring& LineSegment::getClassId() {
  static const std::wstring id = L"line";
  return id;
}

std::unique_ptr<ISegment> LineSegment::make() {
  return std::make_unique<LineSegment>(AcGePoint3d::kOrigin, AcGePoint3d::kOrigin);
}

double LineSegment::length() const { return start_.distanceTo(end_); }

void LineSegment::worldDraw(AcGiWorldDraw& draw) const {
  const AcGePoint3d points[2] = {start_, end_};
  draw.geometry().worldLine(points);
}

Acad::ErrorStatus LineSegment::explode(AcDbVoidPtrArray& entities) const {
  entities.append(new AcDbLine(start_, end_));
  return Acad::eOk;
}

Acad::ErrorStatus LineSegment::extend(int extendStart, const AcGePoint3d& point) {
  const AcDbLine line(start_, end_);
  AcGePoint3d q;
  if (const Acad::ErrorStatus es = line.getClosestPointTo(point, q, Adesk::kTrue); es != Acad::eOk) return es;
  if (tooShort(q.distanceTo(extendStart != 0 ? end_ : start_))) return Acad::eInvalidInput;
  (extendStart != 0 ? start_ : end_) = q;
  return Acad::eOk;
}

void LineSegment::transformBy(const AcGeMatrix3d& matrix) {
  start_.transformBy(matrix);
  end_.transformBy(matrix);
}

Acad::ErrorStatus LineSegment::getGeomExtents(AcDbExtents& extents) const {
  return AcDbLine(start_, end_).getGeomExtents(extents);
}

Acad::ErrorStatus LineSegment::intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                             AcGePoint3dArray& points, Adesk::GsMarker marker,
                                             Adesk::GsMarker otherMarker) const {
  return AcDbLine(start_, end_).intersectWith(entity, type, plane, points, marker, otherMarker);
}

Acad::ErrorStatus LineSegment::intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                             Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const {
  return AcDbLine(start_, end_).intersectWith(entity, type, points, marker, otherMarker);
}

Acad::ErrorStatus LineSegment::getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                              const AcGePoint3d& last, const AcGeMatrix3d& view,
                                              AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const {
  return AcDbLine(start_, end_).getOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
}

std::pair<bool, double> LineSegment::getDistForPoint(const AcGePoint3d& point) const {
  double dist = 0.0;
  if (AcDbLine(start_, end_).getDistAtPoint(point, dist) == Acad::eOk) return {true, dist};
  // The host leaves the distance as it was for a point it refuses, so a
  // distance of 0 says nothing: only the start point itself lies there.
  if (std::fabs(dist) < kZeroDistance && point.isEqualTo(start_)) return {true, 0.0};
  return {false, dist};
}

std::pair<bool, AcGePoint3d> LineSegment::getPointForDist(double dist) const {
  AcGePoint3d point;
  const bool found = AcDbLine(start_, end_).getPointAtDist(dist, point) == Acad::eOk;
  return {found, point};
}

std::pair<bool, AcGeVector3d> LineSegment::getFirstDerivForDist(double dist) const {
  const AcDbLine line(start_, end_);
  double param = 0.0;
  AcGeVector3d deriv;
  if (line.getParamAtDist(dist, param) != Acad::eOk) return {false, deriv};
  if (line.getFirstDeriv(param, deriv) != Acad::eOk) return {false, deriv};
  // The line's derivative along its parameter is the whole chord.
  return {true, end_ - start_};
}

std::wostream& LineSegment::dump(std::wostream& out) const {
  return out << L"LineSegment(" << start_ << L"," << end_ << L")";
}

void LineSegment::invert() { std::swap(start_, end_); }

// ---- arc ----

namespace {

// The host arc of the geometry arc.
void fillHostArc(const AcGeCircArc3d& geometry, AcDbArc& arc) { vlt::to_arc(geometry, arc); }

}  // namespace

ArcSegment::ArcSegment() = default;

ArcSegment::ArcSegment(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end)
    : arc_(start, point, end) {}

const std::wstring& ArcSegment::getClassId() {
  static const std::wstring id = L"arc";
  return id;
}

std::unique_ptr<ISegment> ArcSegment::make() { return std::make_unique<ArcSegment>(); }

bool ArcSegment::fromCenterAndTwoPoints(const AcGePoint3d& center, const AcGePoint3d& start, const AcGePoint3d& end) {
  AcGePoint3d mid;
  if (!vlt::arcMidPoint(center, start, end, mid)) return false;
  arc_.set(start, mid, end);
  length_.reset();
  return true;
}

double ArcSegment::length() const {
  if (!length_) {
    const double from = arc_.paramOf(arc_.startPoint(), AcGeContext::gTol);
    const double to = arc_.paramOf(arc_.endPoint(), AcGeContext::gTol);
    length_ = arc_.length(from, to, AcGeContext::gTol.equalPoint());
  }
  return *length_;
}

void ArcSegment::worldDraw(AcGiWorldDraw& draw) const {
  AcGePoint3d mid;
  if (!vlt::arcMidPoint(arc_.center(), arc_.startPoint(), arc_.endPoint(), mid)) return;
  draw.geometry().circularArc(arc_.startPoint(), mid, arc_.endPoint(), kAcGiArcSimple);
}

Acad::ErrorStatus ArcSegment::explode(AcDbVoidPtrArray& entities) const {
  auto* arc = new AcDbArc();
  fillHostArc(arc_, *arc);
  entities.append(arc);
  return Acad::eOk;
}

Acad::ErrorStatus ArcSegment::extend(int extendStart, const AcGePoint3d& point) {
  AcDbArc host;
  fillHostArc(arc_, host);
  AcGePoint3d q;
  if (const Acad::ErrorStatus es = host.getClosestPointTo(point, q, Adesk::kTrue); es != Acad::eOk) return es;
  AcDbArc extended;
  fillHostArc(arc_, extended);
  if (extended.extend(extendStart != 0 ? Adesk::kTrue : Adesk::kFalse, q) != Acad::eOk) {
    double param = 0.0;
    if (const Acad::ErrorStatus es = extended.getParamAtPoint(point, param); es != Acad::eOk) return es;
  }
  if (tooShort(curveLength(extended))) return Acad::eInvalidInput;
  const AcGeCircArc3d saved = arc_;
  const AcGePoint3d c = saved.center();
  const AcGePoint3d from = extendStart != 0 ? q : saved.startPoint();
  const AcGePoint3d to = extendStart != 0 ? saved.endPoint() : q;
  AcGePoint3d mid;
  if (!vlt::arcMidPoint(c, from, to, mid)) return Acad::eInvalidInput;
  arc_.set(from, mid, to);
  length_.reset();
  // An extension to half a turn or beyond turns the minor arc round.
  if (arc_.normal().isCodirectionalTo(saved.normal(), AcGeContext::gTol)) return Acad::eOk;
  arc_ = saved;
  length_.reset();
  return Acad::eInvalidInput;
}

void ArcSegment::transformBy(const AcGeMatrix3d& matrix) {
  arc_.transformBy(matrix);
  length_.reset();
}

Acad::ErrorStatus ArcSegment::getGeomExtents(AcDbExtents& extents) const {
  AcDbArc host;
  fillHostArc(arc_, host);
  return host.getGeomExtents(extents);
}

Acad::ErrorStatus ArcSegment::intersectWith(const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane& plane,
                                            AcGePoint3dArray& points, Adesk::GsMarker marker,
                                            Adesk::GsMarker otherMarker) const {
  AcDbArc host;
  fillHostArc(arc_, host);
  return host.intersectWith(entity, type, plane, points, marker, otherMarker);
}

Acad::ErrorStatus ArcSegment::intersectWith(const AcDbEntity* entity, AcDb::Intersect type, AcGePoint3dArray& points,
                                            Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const {
  AcDbArc host;
  fillHostArc(arc_, host);
  return host.intersectWith(entity, type, points, marker, otherMarker);
}

Acad::ErrorStatus ArcSegment::getOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                             const AcGePoint3d& last, const AcGeMatrix3d& view,
                                             AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const {
  AcDbArc host;
  fillHostArc(arc_, host);
  return host.getOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
}

std::pair<bool, double> ArcSegment::getDistForPoint(const AcGePoint3d& point) const {
  AcDbArc host;
  fillHostArc(arc_, host);
  double dist = 0.0;
  const bool found = host.getDistAtPoint(point, dist) == Acad::eOk;
  return {found, dist};
}

std::pair<bool, AcGePoint3d> ArcSegment::getPointForDist(double dist) const {
  AcDbArc host;
  fillHostArc(arc_, host);
  AcGePoint3d point;
  const bool found = host.getPointAtDist(dist, point) == Acad::eOk;
  return {found, point};
}

std::pair<bool, AcGeVector3d> ArcSegment::getFirstDerivForDist(double dist) const {
  AcGeVector3d deriv;
  AcDbArc host;
  fillHostArc(arc_, host);
  AcGePoint3d point;
  if (host.getPointAtDist(dist, point) != Acad::eOk) return {false, deriv};
  const bool ok = host.getFirstDeriv(point, deriv) == Acad::eOk;
  return {ok, deriv};
}

std::wostream& ArcSegment::dump(std::wostream& out) const {
  return out << L"ArcSegment(center=" << arc_.center() << L",r=" << arc_.radius() << L",from=" << arc_.startPoint()
             << L",to=" << arc_.endPoint() << L")";
}

void ArcSegment::invert() {
  AcGePoint3d mid;
  const AcGePoint3d start = arc_.startPoint(), end = arc_.endPoint();
  if (!vlt::arcMidPoint(arc_.center(), end, start, mid)) return;
  arc_.set(end, mid, start);
  length_.reset();
}

}  // namespace vlt::seg
