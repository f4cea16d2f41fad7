// The stationed axis: its data, the 3D curve through its points, and the
// station services (points, stations, tangents, cross sections, work
// planes, pieces between stations).
#include "vltgeometry/geomaxis.h"

#include "db/dbents.h"
#include "db/dbspline.h"
#include "vlt_assert/report.h"
#include "vltbase/gl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

// The DXF name and the application name end up in saved drawings, and the host uses them to find
// the class and its module again. Changing either one cuts existing drawings off from this class.
ACRX_DEFINE_MEMBERS_EX(vlt::geom::VLT_GeomAxis, L"VLT_GeomAxis", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::geom::VLT_GeomAxis>, L"VLT_GEOM_AXIS",
                       L"VLT_OE_LOADER_191")

namespace vlt::geom {

// Held per drawing and shared by its axes. While a plane is set, the world draw shows nothing and
// the viewport draw takes over.
VLT_CDocData<boost::optional<VLT_GeomAxis::WorkingPlane>> VLT_GeomAxis::s_activeWorkingPlane;
VLT_GeomAxis::EraseFn VLT_GeomAxis::s_subEraseFn;

namespace {

// The slack of the station range, and the tolerance stations of records
// are matched with.
constexpr double kStationSlack = 0.001;
// Also the smallest rotation that getWorkPlaneAt applies and, times 0.01, its relative station
// tolerance.
constexpr double kRecordTolerance = 0.0011920928955078125;
// How near a piece's ends must lie to the station points.
constexpr double kPieceTolerance = 0.01;

Acad::ErrorStatus noGeometry() { return Acad::eEmptyGeometry; }

// The fields of a station record (little-endian).
std::int32_t int32At(const vlt::Blob& b, std::size_t offset) {
  // The value is put together byte by byte, so the result depends on neither the machine's byte
  // order nor the alignment of the data: 67 00 00 00 (hex) reads as 103.
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b.data()[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}

float float32At(const vlt::Blob& b, std::size_t offset) {
  const std::uint32_t bits = static_cast<std::uint32_t>(int32At(b, offset));
  float value = 0.0f;
  // The bits are copied, since reading an integer through a float pointer is undefined in C++.
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

constexpr std::size_t kKindOffset = 0;
constexpr std::size_t kSecondChoiceOffset = 20;
constexpr std::size_t kFirstChoiceOffset = 24;
constexpr std::size_t kStationOffset = 32;
// The last field read ends at byte 48, so kStationRecordSize must not fall below that:
// isStationRecord checks only against this size, and the readers check nothing.
constexpr std::size_t kRotationOffset = 44;

// A station record: of the station kind and long enough. The size is
// looked at before any field is read.
bool isStationRecord(const vlt::Blob& b) {
  if (b.size() < VLT_GeomAxis::kStationRecordSize) {
    // Too short for the fields: a record of the station kind is reported.
    if (b.size() >= 4 && int32At(b, kKindOffset) == VLT_GeomAxis::kStationRecordKind) {
      VLT_REPORT("b.size () >= sizeof(typeADB_AXIS_ITB)").addValue(b.size(), "b.size()");
    }
    return false;
  }
  return int32At(b, kKindOffset) == VLT_GeomAxis::kStationRecordKind;
}

}  // namespace

// ---- data ----

double VLT_GeomAxis::CommonDataAccess::getMinS() const {
  // The accessor keeps no values of its own; it works on the axis' m_common. Getters therefore
  // need the axis open for read, setters need it open for write.
  m_axis.assertReadEnabled();
  return m_axis.m_common.minS;
}
double VLT_GeomAxis::CommonDataAccess::getMaxS() const {
  m_axis.assertReadEnabled();
  return m_axis.m_common.maxS;
}
double VLT_GeomAxis::CommonDataAccess::getArcLength() const {
  m_axis.assertReadEnabled();
  return m_axis.m_common.arcLength;
}
AcGeVector3d VLT_GeomAxis::CommonDataAccess::getZAxis() const {
  m_axis.assertReadEnabled();
  return m_axis.m_common.zAxis;
}
const std::string& VLT_GeomAxis::CommonDataAccess::getName() const {
  m_axis.assertReadEnabled();
  // This refers to the axis' own text, so it changes with setName and setData and must not outlive
  // the axis.
  return m_axis.m_common.name;
}
Adesk::Int32 VLT_GeomAxis::CommonDataAccess::getSecondaryAxisId() const {
  m_axis.assertReadEnabled();
  return m_axis.m_common.secondaryAxisId;
}
void VLT_GeomAxis::CommonDataAccess::setName(const std::string& name) {
  m_axis.assertWriteEnabled();
  m_axis.m_common.name = name;
}
void VLT_GeomAxis::CommonDataAccess::setSecondaryAxisId(Adesk::Int32 id) {
  m_axis.assertWriteEnabled();
  m_axis.m_common.secondaryAxisId = id;
}
void VLT_GeomAxis::CommonDataAccess::setData(const std::string& name, double minS, double maxS, double arcLength,
                                             const AcGeVector3d& zAxis, Adesk::Int32 secondaryAxisId) {
  m_axis.assertWriteEnabled();
  // The values are matched to the members by position, so a change to the order of CommonData's
  // members must be repeated here.
  m_axis.m_common = CommonData{minS, maxS, arcLength, zAxis, name, secondaryAxisId};
}

VLT_GeomAxis::VLT_GeomAxis() = default;
VLT_GeomAxis::~VLT_GeomAxis() = default;

VLT_GeomAxis* VLT_GeomAxis::create() { return new VLT_GeomAxis(); }

void VLT_GeomAxis::set_subErase(const EraseFn& hook) { s_subEraseFn = hook; }

VLT_GeomAxis::CommonDataAccess VLT_GeomAxis::common() { return CommonDataAccess(*this); }
const VLT_GeomAxis::CommonDataAccess VLT_GeomAxis::common() const {
  // One accessor class serves both forms, hence the cast; the const result offers only the
  // getters.
  return CommonDataAccess(const_cast<VLT_GeomAxis&>(*this));
}

void VLT_GeomAxis::setGeomPoints(const GeomPoints& points) {
  assertWriteEnabled();
  // The points are stored as given, repeats included, so getGeomPoints returns what was set. Only
  // the curve is built from the thinned list.
  m_geomPoints.assign(points.begin(), points.end());
  AcGePoint3dArray collected;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Each point is compared with its predecessor in the input, not with the last one collected.
    // A, A, B gives A and B, and so a line.
    if (i > 0 && points[i].point.isEqualTo(points[i - 1].point, gTol())) continue;
    collected.append(points[i].point);
  }
  // Fewer than two distinct points make no curve.
  if (collected.length() < 2) {
    // The old curve has to go, or the axis would go on drawing a shape that its points no longer
    // describe.
    m_vis3d.releaseCurve();
    recordGraphicsModified(true);
    return;
  }
  std::shared_ptr<AcDbCurve> curve;
  if (collected.length() == 2) {
    curve = std::make_shared<AcDbLine>(collected.first(), collected.last());
  } else {
    // Order 4 with a fit tolerance of 0 gives a cubic that passes through the points themselves.
    curve = std::make_shared<AcDbSpline>(collected, 4, 0.0);
  }
  m_vis3d.replaceCurve(curve);
  recordGraphicsModified(true);
}

VLT_GeomAxis::GeomPoints VLT_GeomAxis::getGeomPoints() const {
  assertReadEnabled();
  return GeomPoints(m_geomPoints.begin(), m_geomPoints.end());
}

void VLT_GeomAxis::addBlob(const vlt::Blob& blob) {
  assertWriteEnabled();
  if (blob.empty()) return;
  m_blobs.push_back(blob);
  blobsChanged();
}

void VLT_GeomAxis::clearBlobs() {
  assertWriteEnabled();
  m_blobs.clear();
  blobsChanged();
}

const VLT_GeomAxis::Blobs& VLT_GeomAxis::getBlobs() const {
  assertReadEnabled();
  // The copy is made at the first request and then kept, so whatever changes m_blobs must call
  // blobsChanged or callers will see old records.
  if (!m_blobsShown) m_blobsShown = std::make_unique<Blobs>(m_blobs.begin(), m_blobs.end());
  return *m_blobsShown;
}

void VLT_GeomAxis::blobsChanged() {
  // The existing copy is refilled, not replaced, so a reference from getBlobs stays valid;
  // iterators and references to its elements do not.
  if (m_blobsShown) m_blobsShown->assign(m_blobs.begin(), m_blobs.end());
}

const VLT_GeomCurve& VLT_GeomAxis::visualisationCurve() const {
  assertReadEnabled();
  return m_vis3d;
}

std::wstring VLT_GeomAxis::label() const {
  assertReadEnabled();
  std::wstring text = L"Axis: ";
  // Going through unsigned char keeps bytes above 127 in the range 128 to 255, where a signed char
  // would turn into a wrong wide character.
  for (const char c : m_common.name) text += static_cast<wchar_t>(static_cast<unsigned char>(c));
  if (m_common.secondaryAxisId != 0) {
    text += L'.';
    // Number 1 gives B and 2 gives C, so name "A1" with number 2 reads "Axis: A1.C (secondary)".
    // Number 0 adds no suffix.
    text += static_cast<wchar_t>(static_cast<unsigned char>((65 + m_common.secondaryAxisId) & 0xFF));
    text += L" (secondary)";
  }
  return text;
}

// ---- stations ----

Acad::ErrorStatus VLT_GeomAxis::planCurve(std::unique_ptr<AcDbCurve>& plan, double& d0, double& d1) const {
  AcGePoint3d start;
  // The plane is perpendicular to the axis' vertical, so distances on the projected curve are plan
  // lengths that leave out the slope.
  const AcGePlane plane(m_vis3d.getStartPoint(start) == Acad::eOk ? start : AcGePoint3d::kOrigin, m_common.zAxis);
  AcDbCurve* projected = nullptr;
  const Acad::ErrorStatus es = m_vis3d.getOrthoProjectedCurve(plane, projected);
  // Ownership is taken before the status is looked at, so a curve handed over together with an
  // error is still freed.
  plan.reset(projected);
  if (es != Acad::eOk || !plan) {
    VLT_REPORT("failed to project curve").addValue(static_cast<int>(es), "es");
    // Success without a curve becomes an error too, so callers may use the plan after checking the
    // status alone.
    return es != Acad::eOk ? es : Acad::eNullEntityPointer;
  }
  double sp = 0.0, ep = 0.0;
  d0 = d1 = 0.0;
  if (plan->getStartParam(sp) == Acad::eOk && plan->getEndParam(ep) == Acad::eOk &&
      plan->getDistAtParam(sp, d0) == Acad::eOk) {
    plan->getDistAtParam(ep, d1);
  }
  return Acad::eOk;
}

Acad::ErrorStatus VLT_GeomAxis::getPointAtStation(double s, AcGePoint3d& point) const {
  assertReadEnabled();
  if (m_geomPoints.empty()) {
    VLT_ASSERT(!m_geomPoints.empty());
    return noGeometry();
  }
  const double minS = m_common.minS, maxS = m_common.maxS;
  // Stations up to 0.001 outside the range are accepted, then pulled 0.001 inside the ends. With a
  // range of 0 to 8.4, -0.0005 becomes 0.001, 8.4005 becomes 8.399, and 8.5 is refused.
  if (s < minS - kStationSlack || s > maxS + kStationSlack) return Acad::eInvalidInput;
  if (s < minS + kStationSlack) {
    s = minS + kStationSlack;
  } else if (s > maxS - kStationSlack) {
    s = maxS - kStationSlack;
  }
  std::unique_ptr<AcDbCurve> plan;
  double d0 = 0.0, d1 = 0.0;
  const Acad::ErrorStatus projected = planCurve(plan, d0, d1);
  if (projected != Acad::eOk) return projected;
  AcGePoint3d planPoint;
  // The station is used directly as a distance along the plan curve. The bounds are sorted because
  // std::clamp requires the lower one first.
  const Acad::ErrorStatus es = plan->getPointAtDist(std::clamp(s, std::min(d0, d1), std::max(d0, d1)), planPoint);
  if (es != Acad::eOk) VLT_REPORT("failed to evaluate").addValue(static_cast<int>(es), "es");
  // Searching along the vertical lifts the plan point back onto the 3D curve.
  if (m_vis3d.getClosestPointTo(planPoint, m_common.zAxis, point, Adesk::kFalse) != Acad::eOk) {
    VLT_ASSERT(false).debug("getClosestPointTo");
    point = AcGePoint3d::kOrigin;
  }
  return es;
}

Acad::ErrorStatus VLT_GeomAxis::getStationAtPoint(const AcGePoint3d& point, double& s) const {
  assertReadEnabled();
  if (m_geomPoints.empty()) {
    VLT_ASSERT(!m_geomPoints.empty());
    return noGeometry();
  }
  std::unique_ptr<AcDbCurve> plan;
  double d0 = 0.0, d1 = 0.0;
  const Acad::ErrorStatus projected = planCurve(plan, d0, d1);
  if (projected != Acad::eOk) return projected;
  double dist = 0.0;
  // The direct lookup succeeds only for a point on the plan curve at height 0. Otherwise the
  // nearest point of the plan curve supplies the distance.
  if (plan->getDistAtPoint(AcGePoint3d(point.x, point.y, 0.0), dist) != Acad::eOk) {
    AcGePoint3d closest;
    Acad::ErrorStatus es = plan->getClosestPointTo(point, closest, Adesk::kFalse);
    if (es == Acad::eOk) es = plan->getDistAtPoint(closest, dist);
    if (es != Acad::eOk) {
      VLT_REPORT("failed to evaluate").addValue(static_cast<int>(es), "es");
      return es;
    }
  }
  s = std::clamp(dist, std::min(d0, d1), std::max(d0, d1));
  return Acad::eOk;
}

Acad::ErrorStatus VLT_GeomAxis::getFirstDerivAtStation(double s, AcGeVector3d& tangent) const {
  AcGePoint3d p;
  const Acad::ErrorStatus at = getPointAtStation(s, p);
  if (at != Acad::eOk) return at;
  // The tangent is not normalised here; getWorkPlaneAt does that itself.
  const Acad::ErrorStatus es = m_vis3d.getFirstDeriv(p, tangent);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  return es;
}

int VLT_GeomAxis::getCrossSectionAt(double s) const {
  assertReadEnabled();
  int result = 0;
  for (const vlt::Blob& b : m_blobs) {
    if (!isStationRecord(b)) continue;
    // Stopping here relies on the records being in ascending station order. With section 4 from
    // station 0 and section 7 from station 10, station 5 gives 4 and station 10 gives 7.
    if (float32At(b, kStationOffset) > s) break;
    // The field at offset 24 goes before the one at 20. If neither is positive, the section of an
    // earlier record stays in force; 0 means that none was found.
    if (const int first = int32At(b, kFirstChoiceOffset); first > 0) {
      result = first;
    } else if (const int second = int32At(b, kSecondChoiceOffset); second > 0) {
      result = second;
    }
  }
  return result;
}

boost::optional<std::pair<AcGePlane, AcGeMatrix3d>> VLT_GeomAxis::getWorkPlaneAt(double s) const {
  assertReadEnabled();
  AcGePoint3d p;
  AcGeVector3d t;
  const Acad::ErrorStatus atPoint = getPointAtStation(s, p);
  VLT_ASSERT(atPoint == Acad::eOk)(static_cast<int>(atPoint));
  const Acad::ErrorStatus atTangent = getFirstDerivAtStation(s, t);
  VLT_ASSERT(atTangent == Acad::eOk)(static_cast<int>(atTangent));
  // Dropping the slope keeps the work plane vertical on a rising or falling axis.
  t.z = 0.0;
  t = t.normal(AcGeContext::gTol);
  const AcGeVector3d down = -AcGeVector3d::kZAxis;
  // This points to the right of the running direction in plan: a tangent along +X gives -Y.
  AcGeVector3d x = down.crossProduct(t).normal(AcGeContext::gTol);
  for (const vlt::Blob& b : m_blobs) {
    if (!isStationRecord(b)) continue;
    const double station = float32At(b, kStationOffset);
    const double d = std::fabs(station - s);
    // The relative part matters only beyond station 100, where it exceeds the fixed tolerance; at
    // station 1000 it allows about 0.012.
    const bool matches = d <= kRecordTolerance ||
                         (station != 0.0 && s != 0.0 && d <= std::fabs(station) * kRecordTolerance * 0.01);
    if (!matches) continue;
    const double rotation = float32At(b, kRotationOffset);
    // The angle is in radians and the turn is about Z, so the plane becomes skew to the axis but
    // stays vertical.
    if (std::fabs(rotation) > kRecordTolerance) x.rotateBy(rotation, AcGeVector3d::kZAxis);
    // The first matching record decides, even when its rotation is too small to apply.
    break;
  }
  AcGeMatrix3d matrix;
  matrix.setCoordSystem(p, x, down, down.crossProduct(x));
  return std::make_pair(AcGePlane(p, x, down), matrix);
}

Acad::ErrorStatus VLT_GeomAxis::createCurve(double fromS, double toS, AcDbCurve*& curve) const {
  assertReadEnabled();
  curve = nullptr;
  VLT_ASSERT(m_vis3d.getCurve());
  AcGePoint3d from, to;
  const Acad::ErrorStatus atFrom = getPointAtStation(fromS, from);
  VLT_ASSERT(atFrom == Acad::eOk)(static_cast<int>(atFrom));
  const Acad::ErrorStatus atTo = getPointAtStation(toS, to);
  VLT_ASSERT(atTo == Acad::eOk)(static_cast<int>(atTo));
  AcGePoint3dArray points;
  points.append(from);
  points.append(to);
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus split = m_vis3d.getSplitCurves(points, pieces);
  VLT_ASSERT(split == Acad::eOk)(static_cast<int>(split));
  for (int i = 0; i < pieces.length(); ++i) {
    AcRxObject* object = static_cast<AcRxObject*>(pieces[i]);
    AcDbCurve* piece = AcDbCurve::cast(object);
    AcGePoint3d start, end;
    // The piece must run from the first station to the second, so stations given against the
    // curve's direction find none. The curve then stays null although the status is eOk, and
    // callers must test it.
    if (curve == nullptr && piece != nullptr && piece->getStartPoint(start) == Acad::eOk &&
        piece->getEndPoint(end) == Acad::eOk && start.distanceTo(from) <= kPieceTolerance &&
        end.distanceTo(to) <= kPieceTolerance) {
      curve = piece;
    } else {
      // The split hands over ownership of its pieces: the chosen one passes to the caller, the
      // others end here, including objects that are not curves.
      delete object;
    }
  }
  return Acad::eOk;
}

// ---- entity protocol ----

Acad::ErrorStatus VLT_GeomAxis::subErase(Adesk::Boolean erasing) {
  // Until set_subErase has installed a hook, this status is the answer to erasing and unerasing;
  // the hook tells the two apart by its flag.
  if (!s_subEraseFn) return Acad::eNotImplementedYet;
  s_subEraseFn(*this, erasing == 1);
  return Acad::eOk;
}

// The transform is accepted but not applied, so points, curve and stations stay as they were set.
Acad::ErrorStatus VLT_GeomAxis::subTransformBy(const AcGeMatrix3d&) { return Acad::eOk; }

Acad::ErrorStatus VLT_GeomAxis::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  m_vis3d.getGeomExtents(extents);
  return Acad::eOk;
}

}  // namespace vlt::geom
