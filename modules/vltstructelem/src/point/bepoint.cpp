// The structural point: construction, its plain accessors and the moved
// hook.
#include "vltstructelem/bepoint.h"

#include "element/forwarding.h"
#include "vltdocument/movedelements.h"

ACRX_DEFINE_MEMBERS_EX(vlt::be::VLT_BEPoint, L"VLT_BEPoint", L"AcDbEntity", 31, 7, 0,
                       vlt::host::pseudoConstructorOf<vlt::be::VLT_BEPoint>, L"VLT_BEPOINT", L"VLT_OE_LOADER_191")

namespace vlt::be {

// Shared by all points. While it is null, grips, transformation, erasing and the class id answer
// with an error status instead of doing their work.
BEPointPE* VLT_BEPoint::ms_protExt = nullptr;

// Turns the world axes by 180 degrees about x: y and z are both negated, so the system stays
// right-handed and the normal of a new point looks down world z.
AcGeMatrix3d VLT_BEPoint::defaultLocalSystem() {
  AcGeMatrix3d m;
  m.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, -AcGeVector3d::kYAxis, -AcGeVector3d::kZAxis);
  return m;
}

VLT_BEPoint::VLT_BEPoint() : BEBase(static_cast<AcDbObject&>(*this)), m_xform(defaultLocalSystem()) {}

VLT_BEPoint::VLT_BEPoint(const AcGePoint3d& position) : VLT_BEPoint() { m_position = position; }

VLT_BEPoint::~VLT_BEPoint() = default;

AcGePoint3d VLT_BEPoint::getPosition() const {
  assertReadEnabled();
  return m_position;
}

void VLT_BEPoint::setPosition(const AcGePoint3d& position) {
  assignGuarded(m_position, position);
  // Moves are recorded per database and by object id, so a point outside a database has nothing to
  // register.
  if (database() != nullptr) vlt::MovedElements::instance(database()).add(objectId(), isA());
  recordGraphicsModified(true);
}

const AcGeMatrix3d& VLT_BEPoint::getXform() const {
  assertReadEnabled();
  return m_xform;
}

// The matrix acts on a vector here, so its translation has no effect; the same holds for the y
// axis and the normal.
AcGeVector3d VLT_BEPoint::getLocalX() const {
  assertReadEnabled();
  return m_xform * AcGeVector3d::kXAxis;
}

AcGeVector3d VLT_BEPoint::getLocalY() const {
  assertReadEnabled();
  return m_xform * AcGeVector3d::kYAxis;
}

AcGeVector3d VLT_BEPoint::getNormal() const {
  assertReadEnabled();
  return m_xform * AcGeVector3d::kZAxis;
}

VLT_BEPoint::ReferenceMode VLT_BEPoint::getReferenceMode() const {
  assertReadEnabled();
  return m_refMode;
}

AcDbObjectId VLT_BEPoint::getRefElement() const {
  assertReadEnabled();
  return m_refAxis;
}

double VLT_BEPoint::getRefStation() const {
  assertReadEnabled();
  return m_refStation;
}

// Changes nothing itself; it only demands that the point is open for write.
void VLT_BEPoint::onMoved() { assertWriteEnabled(); }

VLT_BE_FORWARD_HOST_ACCESS(VLT_BEPoint)

}  // namespace vlt::be
