// The tendon support line: its distributions, the wrapped curve and the
// host curve operations answered by it, editing, clones and moved-element
// registrations.
#include "vltloads/tendonsupportline.h"

#include "com/guid.h"
#include "db/dbents.h"
#include "db/dbidmap.h"
#include "db/dbspline.h"
#include "report.h"
#include "supportline/distributions.h"
#include "vlt_assert/status_check.h"
#include "vltdocument/movedelements.h"

#include <algorithm>
#include <cmath>

ACRX_DEFINE_MEMBERS_EX(vlt::VLT_TendonSupportLine, L"VLT_TendonSupportLine", L"AcDbCurve", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::VLT_TendonSupportLine>, L"VLT_TENDONSUPPORTLINE",
                       L"VLT_OE_LOADER_191")

namespace vlt {

// Shared by all support lines. While it is null the grip queries answer eNotImplementedYet and
// viewport drawing writes the two end values itself; once set, the annotation is left to it.
VLT_TendonSupportLineArx* VLT_TendonSupportLine::ms_protocolExtension = nullptr;

namespace {

constexpr Acad::ErrorStatus kNoCurve = Acad::eNullEntityPointer;

}  // namespace

// A new line starts constant at 0.1. The distribution has to exist before the values are set,
// since setValue1 and setValue2 do nothing without one. With the constant kind the second call
// leaves the value as it is, and the setters register nothing yet because a new object has no id.
VLT_TendonSupportLine::VLT_TendonSupportLine() : ElementBase(static_cast<AcDbObject&>(*this)) {
  setDistribution(DDT_Constant);
  setValue1(0.1);
  setValue2(0.1);
}

VLT_TendonSupportLine::~VLT_TendonSupportLine() = default;

// Enters the line among its drawing's moved elements under its runtime class. It is const because
// only the document's registry changes, which lets the clone operations call it on a const copy. A
// line outside a drawing has a null id and so no database to look up, hence the early return.
void VLT_TendonSupportLine::addToMoved() const {
  const AcDbObjectId id = objectId();
  if (id.isNull()) return;
  vlt::MovedElements::instance(id.database()).add(id, isA());
}

VLT_TendonSupportLine::PointType VLT_TendonSupportLine::getType() const {
  assertReadEnabled();
  return m_pointType;
}

// The write check must precede the change: in ObjectARX it also records the object's state for
// undo and marks it modified. The other setters keep the same order and register last.
void VLT_TendonSupportLine::setType(PointType type) {
  assertWriteEnabled();
  m_pointType = type;
  addToMoved();
}

VLT_TendonSupportLine::PointAlignment VLT_TendonSupportLine::getAlignment() const {
  assertReadEnabled();
  return m_alignment;
}

void VLT_TendonSupportLine::setAlignment(PointAlignment alignment) {
  assertWriteEnabled();
  m_alignment = alignment;
  addToMoved();
}

VLT_TendonSupportLine::DistanceDistributionType VLT_TendonSupportLine::getDistribution() const {
  assertReadEnabled();
  return m_distributionType;
}

void VLT_TendonSupportLine::setDistribution(DistanceDistributionType type) {
  assertWriteEnabled();
  VLT_ASSERT(type == DDT_Constant || type == DDT_Linear)(static_cast<int>(type));
  const double v1 = m_distDistribution ? m_distDistribution->getValue1() : 0.1;
  const double v2 = m_distDistribution ? m_distDistribution->getValue2() : 0.1;
  m_distributionType = type;
  if (type == DDT_Constant) m_distDistribution = std::make_shared<ConstantDistanceDistribution>();
  else if (type == DDT_Linear) m_distDistribution = std::make_shared<LinearDistanceDistribution>();
  if (m_distDistribution) {
    m_distDistribution->setValue1(v1);
    m_distDistribution->setValue2(v2);
  }
  addToMoved();
}

double VLT_TendonSupportLine::getValue1() const {
  assertReadEnabled();
  return m_distDistribution ? m_distDistribution->getValue1() : 0.0;
}

double VLT_TendonSupportLine::getValue2() const {
  assertReadEnabled();
  return m_distDistribution ? m_distDistribution->getValue2() : 0.0;
}

void VLT_TendonSupportLine::setValue1(double value) {
  assertWriteEnabled();
  if (!m_distDistribution) return;
  m_distDistribution->setValue1(value);
  addToMoved();
}

// Under a constant distribution the value is dropped without a report, though the line is still
// registered as moved. Choose DDT_Linear first when the ends differ.
void VLT_TendonSupportLine::setValue2(double value) {
  assertWriteEnabled();
  if (!m_distDistribution) return;
  m_distDistribution->setValue2(value);
  addToMoved();
}

// Answers the distance value at arc length d from the start; first is false when there is none,
// and second is then 0.0. With a length of 10 and a linear change from 0.2 to 0.6, d = 2.5 gives
// the ratio 0.25 and the value 0.3. Past the end, d = 10.5 fails rather than being held at the end
// value.
std::pair<bool, double> VLT_TendonSupportLine::getValueAtDist(double d) const {
  assertReadEnabled();
  // Written as a negation so that a NaN, which fails every ordered comparison, is refused here
  // along with negative distances.
  if (!(d >= 0.)) {
    VLT_ASSERT_MSG(d >= 0., "out of range")(d);
    return {false, 0.0};
  }
  VLT_ASSERT_MSG(m_curve.get(), "no curve attached");
  // Needed before the length is taken: getLength answers 0.0 without a curve, and d = 0 would then
  // pass as the start of a line of no length.
  if (!m_curve) return {false, 0.0};
  const double L = getLength();
  if (d > L) {
    VLT_ASSERT_MSG(d <= L, "out of range")(d)(L);
    return {false, 0.0};
  }
  // A line of no length holds its start alone.
  double ratio = L > 0.0 ? d / L : 0.0;
  VLT_ASSERT_MSG(m_distDistribution.get(), "no distribution defined");
  if (!m_distDistribution) return {false, 0.0};
  VLT_ASSERT_MSG(ratio >= 0. && ratio <= 1., "ratio out of range (0..1)")(ratio);
  ratio = std::clamp(ratio, 0.0, 1.0);
  return {true, m_distDistribution->getValueAt(ratio)};
}

// Arc length between the two end parameters. The start's distance is subtracted rather than taken
// as zero, and the absolute value keeps the result from being negative: distances 2 and 14 give
// 12. A failed status is asserted, not returned, so callers see only a number.
double VLT_TendonSupportLine::getLength() const {
  assertReadEnabled();
  if (!m_curve) return 0.0;
  double start = 0.0, end = 0.0, from = 0.0, to = 0.0;
  VLT_ASSERT_STATUS(m_curve->getStartParam(start));
  VLT_ASSERT_STATUS(m_curve->getEndParam(end));
  VLT_ASSERT_STATUS(m_curve->getDistAtParam(start, from));
  VLT_ASSERT_STATUS(m_curve->getDistAtParam(end, to));
  return std::fabs(to - from);
}

// Takes over a line or spline that belongs to no drawing and hands back the one held before.
// Anything else, null included, is asserted and leaves the present curve in place. A null result
// therefore comes back both on refusal and when a first curve is attached.
std::shared_ptr<AcDbCurve> VLT_TendonSupportLine::replaceCurve(std::shared_ptr<AcDbCurve> curve) {
  assertWriteEnabled();
  CurveType kind = CT_NONE;
  if (curve && curve->isKindOf(AcDbLine::desc())) kind = CT_LINE;
  else if (curve && curve->isKindOf(AcDbSpline::desc())) kind = CT_SPLINE;
  // The line owns its curve alone: one of a drawing would be deleted twice.
  const bool isSupported = kind != CT_NONE && curve->objectId().isNull();
  VLT_ASSERT(isSupported);
  if (!isSupported) return nullptr;
  std::shared_ptr<AcDbCurve> previous = std::move(m_curve);
  m_curve = std::move(curve);
  addToMoved();
  m_curveType = kind;
  return previous;
}

Acad::ErrorStatus VLT_TendonSupportLine::boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                                  AcGePoint3dArray& points,
                                                                  Adesk::GsMarker thisGsMarker,
                                                                  Adesk::GsMarker otherGsMarker) const {
  if (!m_curve) return Acad::eNotApplicable;
  return m_curve->boundingBoxIntersectWith(ent, intType, points, thisGsMarker, otherGsMarker);
}

Acad::ErrorStatus VLT_TendonSupportLine::boundingBoxIntersectWith(const AcDbEntity* ent, AcDb::Intersect intType,
                                                                  const AcGePlane& projPlane,
                                                                  AcGePoint3dArray& points,
                                                                  Adesk::GsMarker thisGsMarker,
                                                                  Adesk::GsMarker otherGsMarker) const {
  if (!m_curve) return Acad::eNotApplicable;
  return m_curve->boundingBoxIntersectWith(ent, intType, projPlane, points, thisGsMarker, otherGsMarker);
}

// ---- the host curve's queries ----

#define VLT_FORWARD_QUERY(call)       \
  assertReadEnabled();                \
  if (!m_curve) return kNoCurve;      \
  return m_curve->call

// A Boolean leaves no room for a status, so a line without a curve answers kFalse, as an open
// curve does.
Adesk::Boolean VLT_TendonSupportLine::isClosed() const {
  assertReadEnabled();
  return m_curve ? m_curve->isClosed() : Adesk::kFalse;
}

Adesk::Boolean VLT_TendonSupportLine::isPeriodic() const {
  assertReadEnabled();
  return m_curve ? m_curve->isPeriodic() : Adesk::kFalse;
}

// VLT_FORWARD_QUERY expands to the read check, the test for a curve and the return, so it makes up
// a whole body. Without a curve the answer is kNoCurve and the output argument is left as the
// caller passed it. Parameters and distances are those of the wrapped curve, not ratios from 0 to
// 1.
Acad::ErrorStatus VLT_TendonSupportLine::getStartParam(double& param) const { VLT_FORWARD_QUERY(getStartParam(param)); }
Acad::ErrorStatus VLT_TendonSupportLine::getEndParam(double& param) const { VLT_FORWARD_QUERY(getEndParam(param)); }
Acad::ErrorStatus VLT_TendonSupportLine::getStartPoint(AcGePoint3d& point) const {
  VLT_FORWARD_QUERY(getStartPoint(point));
}
Acad::ErrorStatus VLT_TendonSupportLine::getEndPoint(AcGePoint3d& point) const { VLT_FORWARD_QUERY(getEndPoint(point)); }
Acad::ErrorStatus VLT_TendonSupportLine::getPointAtParam(double param, AcGePoint3d& point) const {
  VLT_FORWARD_QUERY(getPointAtParam(param, point));
}
Acad::ErrorStatus VLT_TendonSupportLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  VLT_FORWARD_QUERY(getParamAtPoint(point, param));
}
Acad::ErrorStatus VLT_TendonSupportLine::getDistAtParam(double param, double& dist) const {
  VLT_FORWARD_QUERY(getDistAtParam(param, dist));
}
Acad::ErrorStatus VLT_TendonSupportLine::getParamAtDist(double dist, double& param) const {
  VLT_FORWARD_QUERY(getParamAtDist(dist, param));
}
Acad::ErrorStatus VLT_TendonSupportLine::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  VLT_FORWARD_QUERY(getDistAtPoint(point, dist));
}
Acad::ErrorStatus VLT_TendonSupportLine::getPointAtDist(double dist, AcGePoint3d& point) const {
  VLT_FORWARD_QUERY(getPointAtDist(dist, point));
}
Acad::ErrorStatus VLT_TendonSupportLine::getFirstDeriv(double param, AcGeVector3d& firstDeriv) const {
  VLT_FORWARD_QUERY(getFirstDeriv(param, firstDeriv));
}
Acad::ErrorStatus VLT_TendonSupportLine::getFirstDeriv(const AcGePoint3d& point, AcGeVector3d& firstDeriv) const {
  VLT_FORWARD_QUERY(getFirstDeriv(point, firstDeriv));
}
Acad::ErrorStatus VLT_TendonSupportLine::getSecondDeriv(double param, AcGeVector3d& secDeriv) const {
  VLT_FORWARD_QUERY(getSecondDeriv(param, secDeriv));
}
Acad::ErrorStatus VLT_TendonSupportLine::getSecondDeriv(const AcGePoint3d& point, AcGeVector3d& secDeriv) const {
  VLT_FORWARD_QUERY(getSecondDeriv(point, secDeriv));
}
Acad::ErrorStatus VLT_TendonSupportLine::getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                                           Adesk::Boolean extend) const {
  VLT_FORWARD_QUERY(getClosestPointTo(givenPoint, pointOnCurve, extend));
}
Acad::ErrorStatus VLT_TendonSupportLine::getClosestPointTo(const AcGePoint3d& givenPoint, const AcGeVector3d& direction,
                                                           AcGePoint3d& pointOnCurve, Adesk::Boolean extend) const {
  VLT_FORWARD_QUERY(getClosestPointTo(givenPoint, direction, pointOnCurve, extend));
}
// The wrapped curve creates the result, and by the host's convention the caller owns it. The same
// holds for the projected, offset, spline and split curves below.
Acad::ErrorStatus VLT_TendonSupportLine::getOrthoProjectedCurve(const AcGePlane& plane, AcDbCurve*& projCurve) const {
  VLT_FORWARD_QUERY(getOrthoProjectedCurve(plane, projCurve));
}
Acad::ErrorStatus VLT_TendonSupportLine::getProjectedCurve(const AcGePlane& plane, const AcGeVector3d& projDir,
                                                           AcDbCurve*& projCurve) const {
  VLT_FORWARD_QUERY(getProjectedCurve(plane, projDir, projCurve));
}
Acad::ErrorStatus VLT_TendonSupportLine::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  VLT_FORWARD_QUERY(getOffsetCurves(offsetDist, offsetCurves));
}
Acad::ErrorStatus VLT_TendonSupportLine::getOffsetCurvesGivenPlaneNormal(const AcGeVector3d& normal, double offsetDist,
                                                                         AcDbVoidPtrArray& offsetCurves) const {
  VLT_FORWARD_QUERY(getOffsetCurvesGivenPlaneNormal(normal, offsetDist, offsetCurves));
}
Acad::ErrorStatus VLT_TendonSupportLine::getSpline(AcDbSpline*& spline) const { VLT_FORWARD_QUERY(getSpline(spline)); }
Acad::ErrorStatus VLT_TendonSupportLine::getSplitCurves(const AcGeDoubleArray& params,
                                                        AcDbVoidPtrArray& curveSegments) const {
  VLT_FORWARD_QUERY(getSplitCurves(params, curveSegments));
}
Acad::ErrorStatus VLT_TendonSupportLine::getSplitCurves(const AcGePoint3dArray& points,
                                                        AcDbVoidPtrArray& curveSegments) const {
  VLT_FORWARD_QUERY(getSplitCurves(points, curveSegments));
}
Acad::ErrorStatus VLT_TendonSupportLine::getArea(double& area) const { VLT_FORWARD_QUERY(getArea(area)); }

#undef VLT_FORWARD_QUERY

// Works on the wrapped curve in place, so newParam is a parameter of that curve. getValueAtDist
// measures the length on each call, so the end value moves along to the new end.
Acad::ErrorStatus VLT_TendonSupportLine::extend(double newParam) {
  assertWriteEnabled();
  if (!m_curve) return kNoCurve;
  return m_curve->extend(newParam);
}

Acad::ErrorStatus VLT_TendonSupportLine::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
  assertWriteEnabled();
  if (!m_curve) return kNoCurve;
  return m_curve->extend(extendStart, toPoint);
}

void VLT_TendonSupportLine::getEcs(AcGeMatrix3d& retVal) const {
  if (m_curve) m_curve->getEcs(retVal);
  else retVal.setToIdentity();
}

// ---- host operations ----

Acad::ErrorStatus VLT_TendonSupportLine::subOpen(AcDb::OpenMode mode) { return AcDbCurve::subOpen(mode); }
Acad::ErrorStatus VLT_TendonSupportLine::subClose() { return AcDbCurve::subClose(); }

// No curve means no snap points, which is a success with nothing added rather than an error; the
// intersections below do the same.
Acad::ErrorStatus VLT_TendonSupportLine::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker,
                                                           const AcGePoint3d& pick, const AcGePoint3d& last,
                                                           const AcGeMatrix3d& view, AcGePoint3dArray& snapPoints,
                                                           AcDbIntArray& geomIds) const {
  if (!m_curve) return Acad::eOk;
  return m_curve->getOsnapPoints(mode, marker, pick, last, view, snapPoints, geomIds);
}

Acad::ErrorStatus VLT_TendonSupportLine::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                                          const AcGePlane& plane, AcGePoint3dArray& points,
                                                          Adesk::GsMarker marker, Adesk::GsMarker otherMarker) const {
  if (!m_curve) return Acad::eOk;
  return m_curve->intersectWith(entity, type, plane, points, marker, otherMarker);
}

Acad::ErrorStatus VLT_TendonSupportLine::subIntersectWith(const AcDbEntity* entity, AcDb::Intersect type,
                                                          AcGePoint3dArray& points, Adesk::GsMarker marker,
                                                          Adesk::GsMarker otherMarker) const {
  if (!m_curve) return Acad::eOk;
  return m_curve->intersectWith(entity, type, points, marker, otherMarker);
}

// Fails without a curve, unlike the snap and intersection calls: eOk would tell the host that
// extents holds a box.
Acad::ErrorStatus VLT_TendonSupportLine::subGetGeomExtents(AcDbExtents& extents) const {
  if (!m_curve) return Acad::eNotApplicable;
  return m_curve->getGeomExtents(extents);
}

// Grips are offered only while the protocol extension is set. This form then leaves the answer to
// the base class, while the overload below gives the wrapped curve's own points.
Acad::ErrorStatus VLT_TendonSupportLine::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                          const int gripSize, const AcGeVector3d& curViewDir,
                                                          const int bitflags) const {
  assertReadEnabled();
  if (ms_protocolExtension == nullptr) return Acad::eNotImplementedYet;
  return AcDbCurve::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
}

Acad::ErrorStatus VLT_TendonSupportLine::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                                          AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (ms_protocolExtension == nullptr) return Acad::eNotImplementedYet;
  if (!m_curve) return Acad::eOk;
  return m_curve->getGripPoints(points, osnapModes, geomIds);
}

// The indices go straight to the wrapped curve, so they must count the points that its
// getGripPoints listed. The line is registered even if the move fails or no curve is there.
Acad::ErrorStatus VLT_TendonSupportLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = m_curve ? m_curve->moveGripPointsAt(indices, offset) : Acad::eOk;
  addToMoved();
  return es;
}

// Only the curve is transformed; the distribution's values keep their size under a scaling matrix.
// Without a curve nothing changes, so nothing is registered.
Acad::ErrorStatus VLT_TendonSupportLine::subTransformBy(const AcGeMatrix3d& matrix) {
  assertWriteEnabled();
  if (!m_curve) return Acad::eOk;
  addToMoved();
  return m_curve->transformBy(matrix);
}

// Runs for an erase and for its reversal alike, as erasing may be kFalse, and registers the line
// in both cases.
Acad::ErrorStatus VLT_TendonSupportLine::subErase(Adesk::Boolean erasing) {
  assertWriteEnabled();
  addToMoved();
  return AcDbCurve::subErase(erasing);
}

Acad::ErrorStatus VLT_TendonSupportLine::subGetClassID(GUID* id) const {
  // {BF231D74-2F19-4219-85B1-E4CD85A2886B}
  static const GUID kClassId = {0xBF231D74, 0x2F19, 0x4219, {0x85, 0xB1, 0xE4, 0xCD, 0x85, 0xA2, 0x88, 0x6B}};
  if (id != nullptr) *id = kClassId;
  return Acad::eOk;
}

// idMap holds the copies already made in this operation. When it names one for this line, the call
// ends with eOk and leaves clone as it came, so that no second copy is made. Otherwise the base
// class does the copying and the copy, if there is one, is registered as moved.
Acad::ErrorStatus VLT_TendonSupportLine::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                      Adesk::Boolean isPrimary) const {
  AcDbIdPair pair(objectId(), AcDbObjectId::kNull, false, isPrimary != Adesk::kFalse, true);
  if (idMap.compute(pair) && !pair.value().isNull()) return Acad::eOk;
  const Acad::ErrorStatus es = AcDbCurve::subDeepClone(owner, clone, idMap, isPrimary);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (const auto* copy = VLT_TendonSupportLine::cast(clone)) copy->addToMoved();
  return es;
}

// The copy may land in another drawing; addToMoved takes the database from the copy's own id, so
// the copy is entered there and not in the source. A copy that has no id yet is passed over.
Acad::ErrorStatus VLT_TendonSupportLine::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                        Adesk::Boolean isPrimary) const {
  const Acad::ErrorStatus es = AcDbCurve::subWblockClone(owner, clone, idMap, isPrimary);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (const auto* copy = VLT_TendonSupportLine::cast(clone)) copy->addToMoved();
  return es;
}

}  // namespace vlt
