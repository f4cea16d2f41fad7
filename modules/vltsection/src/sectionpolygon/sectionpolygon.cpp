// The section polygon: its class data, construction from a curve entity,
// from points and from points with bulges, the attributes, editing, erase
// and the post-clone notice.
#include "vltsection/sectionpolygon.h"

#include "common/status.h"
#include "db/dbapserv.h"
#include "db/dbpl.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"
#include "vltgeometry/geomutils.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"
#include "vltsection/framecontext.h"
#include "vltsection/refvalues.h"

#include <cmath>

// Turns a curve entity or a list of points into the segments of a closed section outline and
// guards the attributes stored beside them. The constructors either let extractCurves split a
// curve or a temporary polyline, or go through appendArcMarkSegments; both ways end in
// appendSegment. The vertex list runs parallel to the segments, entry i belonging to the start of
// segment i, so code that changes one has to keep the other in step. Grip editing and
// transformation go straight to VLT_SegmentedCurve, and grips are first subject to the frame
// context.
ACRX_DEFINE_MEMBERS_EX(VLT_CKsectionPolygon, L"VLT_CKsectionPolygon", L"VLT_BEArea", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKsectionPolygon>,
                       L"VLT_CK_SECTION_POLYGON", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKsectionPolygon, VLT_CKsectionPolygon_2ARX);

using vlt::ck::reportStatus;

namespace {

// Bulges at most this far from 0 leave an edge straight.
constexpr double kBulgeTolerance = 0.00001;

// The vertex number counts from 0 within the sub-element, the same numbering getNextFreeVertexName
// continues later.
CString internalName(long subElemIndex, int vertex) {
  CString name;
  const int index = static_cast<int>(subElemIndex);
  vlt_CKassembleInternalVertexName(index, vertex, name);
  return name;
}

}  // namespace

VLT_CKsectionPolygon::VLT_CKsectionPolygon() = default;

// Leaves a polygon without segments or vertices when there is no database, the object cannot be
// opened or it is not a curve. The sub-element index is set first because the vertex names are
// built from it.
VLT_CKsectionPolygon::VLT_CKsectionPolygon(AcDbObjectId& curveId, long subElemIndex) {
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
  // An id without a database, such as a null id, falls back to the working database; opening it
  // then fails and the status is reported below.
  AcDbDatabase* db = curveId.database() != nullptr ? curveId.database()
                                                   : acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) {
    reportStatus(Acad::eNoDatabase);
    return;
  }
  VLT_DOZTransactionManager manager(db);
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = manager.getObject(object, curveId, AcDb::kForRead, false, true);
  reportStatus(es);
  const AcDbCurve* source = es == Acad::eOk ? AcDbCurve::cast(object) : nullptr;
  if (source == nullptr) return;
  vlt::geom::CurveQueue curves;
  vlt::geom::extractCurves(source, curves);
  int k = 0;
  for (const std::shared_ptr<AcDbCurve>& curve : curves) {
    appendSegment(createSegment(curve), AF_SNAP | AF_NOTIFY_CHANGE);
    // One name per appended segment, with k rising in step, keeps vertex i at the start of segment
    // i.
    addExternalNameOfVertexI(internalName(subElemIndex, k++));
  }
}

VLT_CKsectionPolygon::VLT_CKsectionPolygon(AcGePoint2dArray& points, long subElemIndex) {
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
  // The polyline is a local helper that never enters a database; it only serves to have the edges
  // cut out of it.
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i) {
    reportStatus(outline.addVertexAt(static_cast<unsigned>(i), points[i], 0, -1, -1));
    addExternalNameOfVertexI(internalName(subElemIndex, i));
  }
  // Closing supplies the edge from the last point back to the first, so the point list does not
  // have to repeat its first point.
  outline.setClosed(Adesk::kTrue);
  vlt::geom::CurveQueue curves;
  vlt::geom::extractCurves(&outline, curves);
  appendCurves(curves, AF_ALLOW_CLOSED);
}

// Each entry of bulges carries its value in z, for the edge that starts at the point with the same
// index; the last one shapes the closing edge. The vertex list is taken over as given and is not
// compared with the number of points.
VLT_CKsectionPolygon::VLT_CKsectionPolygon(AcGePoint2dArray& points, const VertexList& vertices,
                                           AcGePoint3dArray& bulges, const int& birth, const int& death,
                                           long subElemIndex)
    : m_nSubElemIndex(static_cast<Adesk::Int32>(subElemIndex)),
      m_nConstructionStageBirth(birth),
      m_nConstructionStageDeath(death),
      m_vertices(vertices) {
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i) {
    const auto at = static_cast<unsigned>(i);
    reportStatus(outline.addVertexAt(at, points[i], 0, -1, -1));
    if (i >= bulges.length()) {
      // A missing bulge leaves the edge straight.
      const int count = bulges.length();
      VLT_ASSERT(i < bulges.length())(i)(count);
      continue;
    }
    const double bulge = bulges[i].z;
    // A bulge is the tangent of a quarter of the arc's angle, so 1 gives a half circle. A value of
    // 0.000005 is within the tolerance and the edge keeps the 0 it got from addVertexAt.
    if (std::fabs(bulge) > kBulgeTolerance) reportStatus(outline.setBulgeAt(at, bulge));
  }
  outline.setClosed(Adesk::kTrue);
  vlt::geom::CurveQueue curves;
  vlt::geom::extractCurves(&outline, curves);
  appendCurves(curves, AF_SNAP | AF_NOTIFY_CHANGE);
}

VLT_CKsectionPolygon::VLT_CKsectionPolygon(AcGePoint2dArray& points, const VertexList& vertices,
                                           std::vector<double>& arcMarks, const int& birth, const int& death,
                                           long subElemIndex)
    : m_nSubElemIndex(static_cast<Adesk::Int32>(subElemIndex)),
      m_nConstructionStageBirth(birth),
      m_nConstructionStageDeath(death),
      m_vertices(vertices) {
  appendArcMarkSegments(points, arcMarks);
}

VLT_CKsectionPolygon::~VLT_CKsectionPolygon() = default;

// Fills a polygon made by the default constructor. The vertex list is replaced while segments are
// only appended, so the polygon must not have segments yet.
void VLT_CKsectionPolygon::init(AcGePoint2dArray& points, const VertexList& vertices, std::vector<double>& arcMarks,
                                const int& birth, const int& death, long subElemIndex) {
  assertWriteEnabled();
  m_vertices = vertices;
  m_nSubElemIndex = static_cast<Adesk::Int32>(subElemIndex);
  m_nConstructionStageBirth = birth;
  m_nConstructionStageDeath = death;
  appendArcMarkSegments(points, arcMarks);
}

// Adds segments only; the caller has to supply the matching vertex entries itself.
void VLT_CKsectionPolygon::appendCurves(const vlt::geom::CurveQueue& curves, unsigned flags) {
  for (const std::shared_ptr<AcDbCurve>& curve : curves) appendSegment(createSegment(curve), flags);
}

VLT_CK_DEFINE_POST_CLONE(VLT_CKsectionPolygon, onSectionPolygonCloned)
// Erasing goes past the structural area's erase, which waits for its own
// editor application.
VLT_CK_DEFINE_ERASE(VLT_CKsectionPolygon, AcDbEntity, Yes)

// ---- attributes ----

vlt::Blob VLT_CKsectionPolygon::getBlob() const {
  assertReadEnabled();
  return m_ckBlob;
}
void VLT_CKsectionPolygon::setBlob(const vlt::Blob& record) {
  assertWriteEnabled();
  // Handing the polygon its own record back is a no-op, though it still needs write access.
  if (&record == &m_ckBlob) return;
  m_ckBlob = record;
}
bool VLT_CKsectionPolygon::hasReinforcement() const {
  assertReadEnabled();
  return m_bHasReinforcement;
}
void VLT_CKsectionPolygon::setHasReinforcement(bool has) {
  assertWriteEnabled();
  m_bHasReinforcement = has;
}
// Vertex names that already exist keep the index they were built with; only names made later use
// the new one.
void VLT_CKsectionPolygon::setSubElemIndex(long index) {
  assertWriteEnabled();
  m_nSubElemIndex = static_cast<Adesk::Int32>(index);
}
int VLT_CKsectionPolygon::getConstructionStageBirth() const {
  assertReadEnabled();
  return m_nConstructionStageBirth;
}
void VLT_CKsectionPolygon::setConstructionStageBirth(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageBirth = stage;
}
int VLT_CKsectionPolygon::getConstructionStageDeath() const {
  assertReadEnabled();
  return m_nConstructionStageDeath;
}
void VLT_CKsectionPolygon::setConstructionStageDeath(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageDeath = stage;
}
// The drawing code compares this text to choose the side of the edge texts and the shaded
// material, so another spelling changes the display.
void VLT_CKsectionPolygon::setElemType(const CString& type) {
  assertWriteEnabled();
  m_elemType = type;
}
Adesk::UInt32 VLT_CKsectionPolygon::getSectionMaterial() const {
  assertReadEnabled();
  return m_sectionMaterial;
}
void VLT_CKsectionPolygon::setSectionMaterial(Adesk::UInt32 material) {
  // While undo or redo runs, the value is set without assertWriteEnabled, which would otherwise
  // demand an object open for write and record a new undo step.
  if (!VLT_DOZTransactionManager::getUndoRedoActive()) assertWriteEnabled();
  m_sectionMaterial = material;
}

// ---- editing ----

Acad::ErrorStatus VLT_CKsectionPolygon::subGetGripPoints(AcDbGripDataPtrArray& grips, const double curViewUnitSize,
                                                         const int gripSize, const AcGeVector3d& curViewDir,
                                                         const int bitflags) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // The context is built anew on each call, so a change of the frame's editable state takes
    // effect at the next grip request.
    const VLT_CKframeContext context(this);
    if (!context.editable) return Acad::eNotApplicable;
    return VLT_SegmentedCurve::subGetGripPoints(grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  });
}

Acad::ErrorStatus VLT_CKsectionPolygon::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                            const AcGeVector3d& offset, const int bitflags) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    const VLT_CKframeContext context(this);
    if (!context.editable) return Acad::eNotApplicable;
    return VLT_SegmentedCurve::subMoveGripPointsAt(gripAppData, offset, bitflags);
  });
}

Acad::ErrorStatus VLT_CKsectionPolygon::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    // Unlike the grips, a transformation does not ask the frame context here, so it is passed on
    // even where grips are refused.
    assertWriteEnabled();
    const Acad::ErrorStatus es = VLT_SegmentedCurve::subTransformBy(xform);
    reportStatus(es);
    return es;
  });
}

bool VLT_CKsectionPolygon::isReversible() const {
  assertReadEnabled();
  return true;
}
// Splitting is refused outright, while isReversible and canBeModified allow their operations.
bool VLT_CKsectionPolygon::canBeSplit() const { return false; }
bool VLT_CKsectionPolygon::canBeModified() const { return true; }
