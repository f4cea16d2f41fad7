// The free volume load: its fields, symbol, grips, stretching and
// transformation, and its answers to the free-load interface.
#include "vltloads/freevolumeload.h"

#include "com/guid.h"
#include "vlt_assert/status_check.h"
#include "vltbase/drawqueries.h"
#include "vltdocument/usesystem.h"
#include "vltgeometry/acaddraw.h"
#include "vltmodulekit/guard.h"
#include "volume/volumesymbol.h"

// Implements a volume load as a host entity that stands at a single reference point. Drawing and
// the direction and target queries look up the analysis system through UseSystem and pass it, or
// null when there is none, to the symbol functions, which have a fallback for that case. Snapping,
// grips, stretching and transformation all work on the one reference point, and the symbol follows
// from it. The point and direction setters and the geometry edits change nothing while an undo or
// redo is active.
ACRX_DEFINE_MEMBERS_EX(VLT_CPLFreeVolumeLoad, L"VLT_CPLFreeVolumeLoad", L"AcDbEntity", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CPLFreeVolumeLoad>, L"VLT_CPLFREEVOLUMELOAD",
                       L"VLT_OE_LOADER_191")

using vlt::kit::kCaughtException;
using vlt::kit::shielded;
using vlt::kit::shieldedVoid;

VLT_CPLFreeVolumeLoad::VLT_CPLFreeVolumeLoad() = default;
VLT_CPLFreeVolumeLoad::~VLT_CPLFreeVolumeLoad() = default;

void VLT_CPLFreeVolumeLoad::check() const { VLT_CFreeLoad::check(); }

AcGePoint3d VLT_CPLFreeVolumeLoad::getReferencePoint() const {
  assertReadEnabled();
  return m_ptReference;
}

void VLT_CPLFreeVolumeLoad::setReferencePoint(const AcGePoint3d& point) {
  shieldedVoid([&] {
    if (undoRedoActive()) return;
    assertWriteEnabled();
    m_ptReference = point;
    // Tells the host that the picture is out of date, since the whole symbol hangs on this point.
    recordGraphicsModified(true);
  });
}

double VLT_CPLFreeVolumeLoad::getLoadValueAtReferencePoint() const {
  assertReadEnabled();
  return m_dLoadValueAtReferencePoint;
}

void VLT_CPLFreeVolumeLoad::setLoadValueAtReferencePoint(double value) {
  shieldedVoid([&] { setChecked(m_dLoadValueAtReferencePoint, value); });
}

double VLT_CPLFreeVolumeLoad::getIncrementValue() const {
  assertReadEnabled();
  return m_dIncrementValue;
}

void VLT_CPLFreeVolumeLoad::setIncrementValue(double value) {
  shieldedVoid([&] { setChecked(m_dIncrementValue, value); });
}

VLT_CPLFreeVolumeLoad::IncrementDirection VLT_CPLFreeVolumeLoad::getIncrementDirection() const {
  assertReadEnabled();
  return m_eIncrementDirection;
}

void VLT_CPLFreeVolumeLoad::setIncrementDirection(IncrementDirection direction) {
  shieldedVoid([&] {
    if (undoRedoActive()) return;
    assertWriteEnabled();
    m_eIncrementDirection = direction;
    recordGraphicsModified(true);
  });
}

std::vector<Adesk::Int32> VLT_CPLFreeVolumeLoad::getRefList() const {
  assertReadEnabled();
  return m_vecRefList;
}

void VLT_CPLFreeVolumeLoad::setRefList(const std::vector<Adesk::Int32>& list) {
  shieldedVoid([&] { setChecked(m_vecRefList, list); });
}

AcGeVector3d VLT_CPLFreeVolumeLoad::getIncrementDirectionVector() const {
  assertReadEnabled();
  // Without a system the holder tests false, a null pointer is passed on and the answer is world
  // +Z.
  vlt::UseSystem system(this);
  return vlt::loads::incrementDirection(system ? &system.get() : nullptr, m_eIncrementDirection);
}

// Moves from the reference point along the increment direction by the symbol's length, the same
// sum that drawVolumeSymbol uses for its circle's centre. For a reference point (1, 2, 3) without
// a system the direction is +Z and the length 10, which gives (1, 2, 13).
AcGePoint3d VLT_CPLFreeVolumeLoad::getTargetPoint() const {
  vlt::UseSystem system(this);
  const double length = vlt::loads::volumeSymbolLength(system ? &system.get() : nullptr);
  return m_ptReference + getIncrementDirectionVector() * length;
}

void VLT_CPLFreeVolumeLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (undoRedoActive()) return;
  // The base's properties come over from another kind of load too; the fields below need a volume
  // load as the source.
  VLT_CFreeLoad::copyPropertiesFrom(other);
  // The source arrives as a VLT_CPLLoadBase, so it is first brought to VLT_CFreeLoad by
  // dynamic_cast and then to this class by the host's run-time type. If either step fails the
  // result is null and the own fields stay as they are.
  const VLT_CPLFreeVolumeLoad* volume = VLT_CPLFreeVolumeLoad::cast(dynamic_cast<const VLT_CFreeLoad*>(other));
  if (volume == nullptr) return;
  m_ptReference = volume->m_ptReference;
  m_dLoadValueAtReferencePoint = volume->m_dLoadValueAtReferencePoint;
  m_dIncrementValue = volume->m_dIncrementValue;
  m_eIncrementDirection = volume->m_eIncrementDirection;
  m_vecRefList = volume->m_vecRefList;
}

// Presents the load to the free-load interface as exactly one pair of position and value.
std::vector<VLT_CLoadPnt> VLT_CPLFreeVolumeLoad::getLoadPntVec() const {
  return {VLT_CLoadPnt(m_ptReference, m_dLoadValueAtReferencePoint)};
}

void VLT_CPLFreeVolumeLoad::setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) {
  assertWriteEnabled();
  // An empty list leaves point and value unchanged; of a longer list only the first entry counts,
  // so three points set the load to the first one.
  if (points.empty()) return;
  m_ptReference = points.front().m_ptPosition;
  m_dLoadValueAtReferencePoint = points.front().m_dLoadValue;
}

// Empties the reference list and leaves the point, the values and the direction alone. The
// record's reading calls it before the fields come in.
void VLT_CPLFreeVolumeLoad::reset() { m_vecRefList.clear(); }

Adesk::Boolean VLT_CPLFreeVolumeLoad::subWorldDraw(AcGiWorldDraw* draw) {
  return shielded(Adesk::kTrue, [&] {
    // The answer is true on a null context as well; to the host it means that the drawing is
    // complete and no separate drawing per viewport is wanted.
    if (draw == nullptr) return Adesk::kTrue;
    vlt::UseSystem use(this);
    // A null system is allowed here: the cone is still drawn, with the fallback length and without
    // the arrow head.
    const vlt::System* system = use ? &use.get() : nullptr;
    vlt::AcadWorldDraw wd(*draw, *this);
    vlt::loads::drawVolumeSymbol(wd, system, m_ptReference,
                                 vlt::loads::incrementDirection(system, m_eIncrementDirection),
                                 m_dLoadValueAtReferencePoint);
    return Adesk::kTrue;
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subGetClassID(GUID* clsid) const {
  if (clsid == nullptr) return Acad::eInvalidInput;
  *clsid = GUID{0x81EA015F, 0x81DA, 0x4378, {0x83, 0xC5, 0xC0, 0x17, 0xA3, 0xC4, 0xEF, 0x59}};
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subGetOsnapPoints(AcDb::OsnapMode, Adesk::GsMarker, const AcGePoint3d&,
                                                           const AcGePoint3d&, const AcGeMatrix3d&,
                                                           AcGePoint3dArray& points, AcDbIntArray&) const {
  return shielded(kCaughtException, [&] {
    // The snap mode is not looked at, so the reference point is offered for whichever mode the
    // host asks about.
    points.append(m_ptReference);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subTransformBy(const AcGeMatrix3d& xform) {
  return shielded(kCaughtException, [&] {
    if (undoRedoActive()) return Acad::eOk;
    assertWriteEnabled();
    // Only the point is transformed. The direction is kept as a code for gravity or an axis of the
    // system, so rotating the entity moves its point but does not turn the symbol, and scaling
    // does not change its length.
    m_ptReference.transformBy(xform);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                          AcDbIntArray&) const {
  return shielded(kCaughtException, [&] {
    // The single grip has index 0; subMoveGripPointsAt relies on there being just this one.
    points.append(m_ptReference);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subGetGripPoints(AcDbGripDataPtrArray& grips, const double viewUnitSize,
                                                          const int gripSize, const AcGeVector3d& viewDir,
                                                          const int bitflags) const {
  assertReadEnabled();
  return AcDbEntity::subGetGripPoints(grips, viewUnitSize, gripSize, viewDir, bitflags);
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                             const AcGeVector3d& offset) {
  return shielded(kCaughtException, [&] {
    if (undoRedoActive()) return Acad::eOk;
    assertWriteEnabled();
    // Exactly one index must be given, and its value is not looked at because there is only one
    // grip. No index, or two, answers eNotApplicable and moves nothing.
    if (indices.length() != 1) return Acad::eNotApplicable;
    m_ptReference += offset;
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subGetStretchPoints(AcGePoint3dArray& points) const {
  return shielded(kCaughtException, [&] {
    points.append(m_ptReference);
    return Acad::eOk;
  });
}

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subMoveStretchPointsAt(const AcDbIntArray& indices,
                                                                const AcGeVector3d& offset) {
  return shielded(kCaughtException, [&] {
    if (undoRedoActive()) return Acad::eOk;
    assertWriteEnabled();
    // Stretching goes through the public grip call, so the rule of exactly one index holds here
    // too.
    return moveGripPointsAt(indices, offset);
  });
}
