// The dictionary entry that files a drawing's carpet settings.
#include "vltcarpet/propdictproxy.h"

#include "classes/registration.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltcarpet/properties.h"
#include "vltmodulekit/guard.h"

namespace {
const wchar_t kSubclass[] = L"VLT_CROLMAT_PROPDICTPROXY";
}  // namespace

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_PropDictProxy, AcDbObject, 0, L"VLT_CROLMAT_PROPDICTPROXY")

VLT_CROLMAT_PropDictProxy::VLT_CROLMAT_PropDictProxy() = default;
VLT_CROLMAT_PropDictProxy::~VLT_CROLMAT_PropDictProxy() = default;

VLT_CROLMAT_Properties& VLT_CROLMAT_PropDictProxy::readTarget(AcDbDatabase* filerDb) {
  AcDbDatabase* db = database() != nullptr ? database() : filerDb;
  if (db != nullptr) return VLT_CROLMAT_Properties::forDatabase(db, false);
  if (m_detached == nullptr) m_detached.reset(VLT_CROLMAT_Properties::makeDetached());
  return *m_detached;
}

const VLT_CROLMAT_Properties& VLT_CROLMAT_PropDictProxy::settings() const {
  if (database() != nullptr) return VLT_CROLMAT_Properties::forDatabase(database(), false);
  if (m_detached == nullptr) m_detached.reset(VLT_CROLMAT_Properties::makeDetached());
  return *m_detached;
}

Acad::ErrorStatus VLT_CROLMAT_PropDictProxy::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dwgInFields(filer));
    readTarget(filer->database()).dwgInFields(filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_PropDictProxy::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dwgOutFields(filer));
    settings().dwgOutFields(filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_PropDictProxy::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (AcDbObject::dxfInFields(filer) != Acad::eOk || !filer->atSubclassData(kSubclass)) return filer->filerStatus();
    readTarget(filer->database()).dxfInFields(filer);
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_PropDictProxy::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    settings().dxfOutFields(filer);
    return filer->filerStatus();
  });
}
