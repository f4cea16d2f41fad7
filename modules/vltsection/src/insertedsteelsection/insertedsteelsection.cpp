// The inserted steel section: its class data, the outline from vertices and
// bulges, the attributes, the placement's transformation and the grips of
// the editor application.
#include "vltsection/insertedsteelsection.h"

#include "common/status.h"
#include "db/dbextents.h"
#include "db/dbpl.h"
#include "vltbase/utilities.h"
#include "vltgeometry/geomutils.h"
#include "vltmodulekit/guard.h"

#include <cmath>

ACRX_DEFINE_MEMBERS_EX(VLT_CKinsertedSteelSection, L"VLT_CKinsertedSteelSection", L"VLT_SegmentedCurve", 31, 7, 0, vlt::host::pseudoConstructorOf<VLT_CKinsertedSteelSection>,
                       L"VLT_CK_INSERTED_STEELSECTION", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKinsertedSteelSection, VLT_CKinsertedSteelSection_2ARX);

using vlt::ck::reportStatus;

namespace {
// Bulges at most this far from 0 leave an edge straight.
constexpr double kStraight = 1e-5;
}  // namespace

// The element base is given this same object, so a further constructor must initialise it in the
// same way.
VLT_CKinsertedSteelSection::VLT_CKinsertedSteelSection() : ElementBase(static_cast<AcDbObject&>(*this)) {}

// Builds the closed outline and stores its edges as segments. Type, title, rotation, insertion
// point, transformation and record keep their defaults until the setters are called.
VLT_CKinsertedSteelSection::VLT_CKinsertedSteelSection(AcGePoint2dArray& vertices, AcGePoint3dArray& bulges,
                                                       const int& stageBirth, const int& stageDeath,
                                                       long subElemIndex)
    : ElementBase(static_cast<AcDbObject&>(*this)),
      m_nSubElemIndex(static_cast<Adesk::Int32>(subElemIndex)),
      m_nConstructionStageBirth(stageBirth),
      m_nConstructionStageDeath(stageDeath) {
  // Only a scratch object: it turns vertices and bulges into lines and arcs and is gone when the
  // constructor ends.
  AcDbPolyline outline;
  for (int i = 0; i < vertices.length(); ++i) {
    const auto at = static_cast<unsigned>(i);
    reportStatus(outline.addVertexAt(at, vertices[i], 0, -1, -1));
    // Only z of a bulge entry is read, and missing entries mean straight edges. A bulge is the
    // tangent of a quarter of the arc's angle: 1 gives a half circle, about 0.414 a quarter
    // circle, and 0.00001 or less, of either sign, a straight edge.
    if (i < bulges.length() && std::fabs(bulges[i].z) > kStraight) reportStatus(outline.setBulgeAt(at, bulges[i].z));
  }
  // Closing adds the edge from the last vertex back to the first, so four vertices give four
  // edges. The last vertex's bulge shapes that edge, which is why closing must come before the
  // curves are extracted.
  outline.setClosed(Adesk::kTrue);
  vlt::geom::CurveQueue curves;
  vlt::geom::extractCurves(&outline, curves);
  for (const std::shared_ptr<AcDbCurve>& curve : curves) appendSegment(createSegment(curve), AF_SNAP | AF_NOTIFY_CHANGE);
}

VLT_CKinsertedSteelSection::~VLT_CKinsertedSteelSection() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKinsertedSteelSection)

void VLT_CKinsertedSteelSection::setSteelSectionType(const CString& type) {
  assertWriteEnabled();
  m_strSteelSectionType = type;
}
void VLT_CKinsertedSteelSection::setSteelSectionTitle(const CString& title) {
  assertWriteEnabled();
  m_strSteelSectionTitle = title;
}
void VLT_CKinsertedSteelSection::setRotation(double rotation) {
  assertWriteEnabled();
  m_dRotation = rotation;
}
void VLT_CKinsertedSteelSection::setInsertionPoint(AcGePoint3d point) {
  assertWriteEnabled();
  m_ptInsertionPoint = point;
}
// Stores the matrix alone. The rotation and the insertion point are not recomputed, so a caller
// that changes the placement this way sets them too; subTransformBy updates all three.
void VLT_CKinsertedSteelSection::setTransformation(const AcGeMatrix3d& transformation) {
  assertWriteEnabled();
  m_matTransformation = transformation;
}
void VLT_CKinsertedSteelSection::setSubElemIndex(long index) {
  assertWriteEnabled();
  m_nSubElemIndex = static_cast<Adesk::Int32>(index);
}
long VLT_CKinsertedSteelSection::getConstructionStageBirth() const {
  assertReadEnabled();
  return m_nConstructionStageBirth;
}
void VLT_CKinsertedSteelSection::setConstructionStageBirth(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageBirth = stage;
}
long VLT_CKinsertedSteelSection::getConstructionStageDeath() const {
  assertReadEnabled();
  return m_nConstructionStageDeath;
}
void VLT_CKinsertedSteelSection::setConstructionStageDeath(const int& stage) {
  assertWriteEnabled();
  m_nConstructionStageDeath = stage;
}
vlt::Blob VLT_CKinsertedSteelSection::getBlob() const {
  assertReadEnabled();
  return m_ckBlob;
}
// The argument is only copied, never changed, although it is taken by non-const reference.
void VLT_CKinsertedSteelSection::setBlob(vlt::Blob& records) {
  assertWriteEnabled();
  m_ckBlob = records;
}

// The rotation follows the placement: the angle of the x axis under the
// updated transformation, counter-clockwise seen from +z.
Acad::ErrorStatus VLT_CKinsertedSteelSection::subTransformBy(const AcGeMatrix3d& xform) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertWriteEnabled();
    // The new transformation goes on the left, so it acts after the placement already held. The
    // segments are not touched here: the outline keeps its own coordinates and the matrix carries
    // the placement.
    m_matTransformation = xform * m_matTransformation;
    m_ptInsertionPoint.transformBy(xform);
    AcGeVector3d x = AcGeVector3d::kXAxis;
    x.transformBy(m_matTransformation);
    // Measured from the turned axis back to x about -z, which equals the counter-clockwise angle
    // from x about +z. After a quarter turn the axis is (0, 1, 0) and the angle passed on is pi/2.
    // It has to follow the matrix update, or it would describe the old placement.
    m_dRotation = vlt_wmod(x.angleTo(AcGeVector3d::kXAxis, AcGeVector3d(0, 0, -1)));
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CKinsertedSteelSection::subGetGeomExtents(AcDbExtents& extents) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    const Acad::ErrorStatus es = vlt::geom::VLT_SegmentedCurve::subGetGeomExtents(extents);
    // The base class gives the box of the outline in its own coordinates, so the placement is
    // applied here. Since a box is transformed rather than the curves, a rotated outline can get a
    // larger box than it needs. On failure the status is passed on without this step.
    if (es == Acad::eOk) extents.transformBy(m_matTransformation);
    return es;
  });
}

// Grips come from the extension alone. Without one the section shows none and the answer is still
// eOk; an exception gives eNotApplicable.
Acad::ErrorStatus VLT_CKinsertedSteelSection::subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize,
                                                               int gripSize, const AcGeVector3d& curViewDir,
                                                               int bitflags) const {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_CKinsertedSteelSection_2ARX* ext = getProtExt();
    if (ext == nullptr) return Acad::eOk;
    return ext->getGripPoints(this, grips, curViewUnitSize, gripSize, curViewDir, bitflags);
  });
}

// Moving is left entirely to the extension, including any change to the placement; nothing is
// updated here. Without an extension the section stays where it is and eOk is answered.
Acad::ErrorStatus VLT_CKinsertedSteelSection::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                                  const AcGeVector3d& offset, int bitflags) {
  return vlt::kit::shielded(Acad::eNotApplicable, [&] {
    VLT_CKinsertedSteelSection_2ARX* ext = getProtExt();
    if (ext == nullptr) return Acad::eOk;
    return ext->moveGripPointsAt(this, gripAppData, offset, bitflags);
  });
}
