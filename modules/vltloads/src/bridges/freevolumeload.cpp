// The free volume load: its answers to the free-load interface and the
// copy of its properties. Its record is not built yet: the readers file
// the host's part and refuse the record (the object stays a proxy).
#include "vltloads/freevolumeload.h"

#include "com/guid.h"
#include "vltmodulekit/placeholder.h"

ACRX_DEFINE_MEMBERS_EX(VLT_CPLFreeVolumeLoad, L"VLT_CPLFreeVolumeLoad", L"AcDbEntity", 21, 126, 0,
                       vlt::host::pseudoConstructorOf<VLT_CPLFreeVolumeLoad>, L"VLT_CPLFREEVOLUMELOAD",
                       L"VLT_OE_LOADER_191")

VLT_CPLFreeVolumeLoad::VLT_CPLFreeVolumeLoad() = default;
VLT_CPLFreeVolumeLoad::~VLT_CPLFreeVolumeLoad() = default;

void VLT_CPLFreeVolumeLoad::check() const { VLT_CFreeLoad::check(); }

void VLT_CPLFreeVolumeLoad::copyPropertiesFrom(const VLT_CPLLoadBase* other) {
  if (undoRedoActive()) return;
  VLT_CFreeLoad::copyPropertiesFrom(other);
  const VLT_CPLFreeVolumeLoad* volume = VLT_CPLFreeVolumeLoad::cast(dynamic_cast<const VLT_CFreeLoad*>(other));
  if (volume == nullptr) return;
  m_ptReference = volume->m_ptReference;
  m_dLoadValueAtReferencePoint = volume->m_dLoadValueAtReferencePoint;
  m_dIncrementValue = volume->m_dIncrementValue;
  m_eIncrementDirection = volume->m_eIncrementDirection;
  m_vecRefList = volume->m_vecRefList;
}

std::vector<VLT_CLoadPnt> VLT_CPLFreeVolumeLoad::getLoadPntVec() const {
  return {VLT_CLoadPnt(m_ptReference, m_dLoadValueAtReferencePoint)};
}

void VLT_CPLFreeVolumeLoad::setLoadPntVec(const std::vector<VLT_CLoadPnt>& points) {
  assertWriteEnabled();
  if (points.empty()) return;
  m_ptReference = points.front().m_ptPosition;
  m_dLoadValueAtReferencePoint = points.front().m_dLoadValue;
}

void VLT_CPLFreeVolumeLoad::reset() { m_vecRefList.clear(); }

Acad::ErrorStatus VLT_CPLFreeVolumeLoad::subGetClassID(GUID* clsid) const {
  if (clsid == nullptr) return Acad::eInvalidInput;
  *clsid = GUID{0x81EA015F, 0x81DA, 0x4378, {0x83, 0xC5, 0xC0, 0x17, 0xA3, 0xC4, 0xEF, 0x59}};
  return Acad::eOk;
}

VLT_KIT_PLACEHOLDER_FILERS(VLT_CPLFreeVolumeLoad, AcDbEntity)
