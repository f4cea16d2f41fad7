// The stress point: construction, accessors, its record's title and
// number, grips, transformation, cloning and erase.
#include "vltsection/stresspoint.h"

#include <cstring>

#include "common/sectionpoint.h"
#include "vltmodulekit/guard.h"
#include "vltsection/erase.h"

// Keeps a point of the section together with its analysis record, sub-element index, construction
// stages and two flags. The accessors need the object open for read or write as they assert. The
// generated flag decides how far a user can change the point: it withholds the grips and refuses
// the transformation and both kinds of cloning, while other points go on to the AcDbPoint
// behaviour. The record is either handed in through setBlob or built from the position by addBlob.
ACRX_DEFINE_MEMBERS_EX(VLT_CKstressPoint, L"VLT_CKstressPoint", L"AcDbPoint", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<VLT_CKstressPoint>, L"VLT_CK_STRESS_POINT", L"VLT_OE_LOADER_191")

VLT_CK_DEFINE_PROTEXT_SLOT(VLT_CKstressPoint, VLT_CKstressPoint_2ARX);

namespace {
// Where addBlob puts the record's size and the position.
constexpr std::uint32_t kNumberOffset = 4;
// The coordinates are 32-bit floats, x in bytes 16 to 19 and y in bytes 20 to 23. The record's
// size goes to offset 0, and kNumberOffset is where IsItStresspoint reads.
constexpr std::uint32_t kXOffset = 16;
constexpr std::uint32_t kYOffset = 20;
}  // namespace

VLT_CKstressPoint::VLT_CKstressPoint() : ElementBase(static_cast<AcDbObject&>(*this)) {}

VLT_CKstressPoint::VLT_CKstressPoint(const AcGePoint3d& position, const AcDbObjectId& id, int subElemIndex)
    : ElementBase(static_cast<AcDbObject&>(*this)), m_subElemIndex(subElemIndex), m_objectId(id) {
  // The position belongs to the AcDbPoint base and can only be given through its setter, whose
  // status is checked by the assertion alone.
  const Acad::ErrorStatus es = setPosition(position);
  VLT_ASSERT(es == Acad::eOk);
}

VLT_CKstressPoint::VLT_CKstressPoint(const vlt::Blob& record, const AcGePoint3d& position, const AcDbObjectId& id,
                                     int birth, int death, int subElemIndex, bool generated, bool markerSuppressed)
    : VLT_CKstressPoint(position, id, subElemIndex) {
  // The delegated constructor has already set the position, the id and the index. setBlob asserts
  // write access, which a newly built object outside a database has.
  m_birth = birth;
  m_death = death;
  m_generated = generated;
  m_markerSuppressed = markerSuppressed;
  setBlob(record);
}

VLT_CKstressPoint::~VLT_CKstressPoint() = default;

VLT_CK_DEFINE_ELEMENT_ACCESS(VLT_CKstressPoint)
VLT_CK_DEFINE_POST_CLONE(VLT_CKstressPoint, onStressPointCloned)
VLT_CK_DEFINE_ERASE(VLT_CKstressPoint, VLT_CEntity<AcDbPoint>, Yes)

// ---- accessors ----

vlt::Blob VLT_CKstressPoint::getBlob() const {
  assertReadEnabled();
  return m_blob;
}
void VLT_CKstressPoint::setBlob(const vlt::Blob& record) {
  assertWriteEnabled();
  m_blob = record;
}
// Replaces the whole record, so a name or number held in the old one is gone afterwards. Only x
// and y are stored, not z, as a snapshot of the position at the time of the call.
void VLT_CKstressPoint::addBlob() {
  assertWriteEnabled();
  vlt::Blob record(kRecordSize);
  const std::int32_t size = static_cast<std::int32_t>(kRecordSize);
  std::memcpy(record.data(), &size, sizeof size);
  const AcGePoint3d at = position();
  // Narrowing to float keeps about seven digits: an x of 1234567.891 is stored as 1234567.875.
  const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
  std::memcpy(record.data() + kXOffset, &x, sizeof x);
  std::memcpy(record.data() + kYOffset, &y, sizeof y);
  m_blob = std::move(record);
}
void VLT_CKstressPoint::setSubElemIndex(int index) {
  assertWriteEnabled();
  m_subElemIndex = index;
}
int VLT_CKstressPoint::getConstructionStageBirth() const {
  assertReadEnabled();
  return m_birth;
}
void VLT_CKstressPoint::setConstructionStageBirth(int stage) {
  assertWriteEnabled();
  m_birth = stage;
}
int VLT_CKstressPoint::getConstructionStageDeath() const {
  assertReadEnabled();
  return m_death;
}
void VLT_CKstressPoint::setConstructionStageDeath(int stage) {
  assertWriteEnabled();
  m_death = stage;
}
bool VLT_CKstressPoint::getIsItGenerated() const {
  assertReadEnabled();
  return m_generated;
}
void VLT_CKstressPoint::setIsItGenerated(bool generated) {
  assertWriteEnabled();
  m_generated = generated;
}

// The number takes bytes 4 to 7, so a record under 8 bytes answers false without being read. A
// number of 0 also means no; a negative one counts as yes.
bool VLT_CKstressPoint::IsItStresspoint() const {
  assertReadEnabled();
  if (m_blob.size() < kNumberOffset + 4) return false;
  std::int32_t number = 0;
  std::memcpy(&number, m_blob.data() + kNumberOffset, sizeof number);
  return number != 0;
}

void VLT_CKstressPoint::getStresssPointTitle(CString& text) const { vlt::ck::point::recordTitle(m_blob, text); }

// ---- grips, transformation, cloning ----

Acad::ErrorStatus VLT_CKstressPoint::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                      int) const {
  assertReadEnabled();
  // Grips are given only while the editor extension is installed and the point is not generated;
  // otherwise the array stays as it came.
  if (getProtExt() == nullptr || m_generated) return Acad::eNotApplicable;
  // The grip carries moveBy as its callback, made for this class.
  vlt::ck::point::addPointGrip(*this, position(), grips, &vlt::ck::point::moveBy<VLT_CKstressPoint>);
  return Acad::eOk;
}

Acad::ErrorStatus VLT_CKstressPoint::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                         const AcGeVector3d& offset, int) {
  return vlt::ck::point::moveGrips(*this, gripAppData, offset);
}

void VLT_CKstressPoint::subGripStatus(AcDb::GripStat status) {
  VLT_CEntity<AcDbPoint>::subGripStatus(status);
  // The grip manager hears of the change after the base class has handled it, and knows the point
  // by its object id.
  vlt::GripManager::instance().onGripStatus(objectId(), status);
}

Acad::ErrorStatus VLT_CKstressPoint::subTransformBy(const AcGeMatrix3d& xform) {
  if (m_generated) return Acad::eNotApplicable;
  return VLT_CEntity<AcDbPoint>::subTransformBy(xform);
}

Acad::ErrorStatus VLT_CKstressPoint::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                  Adesk::Boolean isPrimary) const {
  // Cleared first, so that a pointer found after a failure can only come from this call.
  clone = nullptr;
  // A clone that failed on the way is no clone: eNotApplicable, none given,
  // and a copy the host had already placed is erased.
  bool finished = false;
  const Acad::ErrorStatus es = vlt::kit::shielded(Acad::eNotApplicable, [&] {
    assertReadEnabled();
    // A generated point reports eOk with a null clone: the copying goes on without it.
    // subWblockClone answers eNotApplicable instead.
    const Acad::ErrorStatus cloned = m_generated ? Acad::eOk
                                                 : VLT_CEntity<AcDbPoint>::subDeepClone(owner, clone, idMap, isPrimary);
    // Reached only when the base call returned, with whatever status. An error returned in the
    // normal way therefore keeps the clone as the base class left it; the clean-up below is for a
    // body that was broken off.
    finished = true;
    return cloned;
  });
  if (!finished && clone != nullptr) {
    // A copy already in a database belongs to it and must not be deleted, so it is erased and
    // closed. One without a database has no other owner here and is deleted. In both cases the
    // pointer is unusable afterwards and is nulled.
    if (clone->database() != nullptr) {
      clone->erase();
      clone->close();
    } else {
      delete clone;
    }
    clone = nullptr;
  }
  return es;
}

Acad::ErrorStatus VLT_CKstressPoint::subWblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                    Adesk::Boolean isPrimary) const {
  // Unlike subDeepClone, this leaves the caller's clone pointer untouched on refusal.
  if (m_generated) return Acad::eNotApplicable;
  return VLT_CEntity<AcDbPoint>::subWblockClone(owner, clone, idMap, isPrimary);
}
