// The address records in drawings: the dictionary entry's record (version,
// the four records of eight texts each, in DWG an end marker).
#include "vltcarpet/adresseinfo.h"

#include "addresses/members.h"
#include "classes/registration.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltbase/versionwarning.h"
#include "vltcarpet/carpet.h"
#include "vltmodulekit/guard.h"
#include "vltmodulekit/positionaldxf.h"

namespace {

using vlt::carpet::addresses::kMembers;

const wchar_t kSubclass[] = L"VLT_CROLMAT_ADRESSEINFOPROXY";
constexpr Adesk::Int32 kEndMarker = 1983184877;  // 0x7634FFED

}  // namespace

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dwgInFields(AcDbDwgFiler* filer, int) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    for (DataSet& record : m_sets) {
      for (const auto& member : kMembers) {
        AcString text;
        const Acad::ErrorStatus es = filer->readString(text);
        VLT_ASSERT_STATUS(es);
        if (es == Acad::eOk) record.*member.field = text.kwszPtr();
      }
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    for (const DataSet& record : m_sets) {
      for (const auto& member : kMembers) VLT_ASSERT_STATUS(filer->writeString((record.*member.field).GetString()));
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dxfInFields(AcDbDxfFiler* filer, int) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    // The texts by position; an item that is no text ends the record.
    vlt::kit::PositionalDxfReader in(*filer);
    for (DataSet& record : m_sets) {
      for (const auto& member : kMembers) {
        if (!in.text(record.*member.field)) return filer->filerStatus();
      }
    }
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfo::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    for (const DataSet& record : m_sets) {
      for (const auto& member : kMembers)
        VLT_ASSERT_STATUS(filer->writeString(300, (record.*member.field).GetString()));
    }
    return filer->filerStatus();
  });
}

VLT_CARPET_DEFINE_MEMBERS(VLT_CROLMAT_AdresseInfoProxy, AcDbObject, 0, L"VLT_CROLMAT_ADRESSEINFOPROXY")

VLT_CROLMAT_AdresseInfoProxy::VLT_CROLMAT_AdresseInfoProxy() = default;
VLT_CROLMAT_AdresseInfoProxy::~VLT_CROLMAT_AdresseInfoProxy() = default;

VLT_CROLMAT_AdresseInfo& VLT_CROLMAT_AdresseInfoProxy::readTarget(AcDbDatabase* filerDb) {
  AcDbDatabase* db = database() != nullptr ? database() : filerDb;
  if (db != nullptr) return VLT_CROLMAT_AdresseInfo::forDatabase(db, false);
  if (m_detached == nullptr) m_detached.reset(new VLT_CROLMAT_AdresseInfo());
  return *m_detached;
}

const VLT_CROLMAT_AdresseInfo& VLT_CROLMAT_AdresseInfoProxy::addresses() const {
  if (database() != nullptr) return VLT_CROLMAT_AdresseInfo::forDatabase(database(), false);
  if (m_detached == nullptr) m_detached.reset(new VLT_CROLMAT_AdresseInfo());
  return *m_detached;
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfoProxy::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dwgInFields(filer));
    Adesk::Int32 version = 0;
    VLT_ASSERT_STATUS(filer->readInt32(&version));
    if (version > VLT_CROLMAT_Carpet::versionNumber()) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, VLT_CROLMAT_Carpet::versionNumber(), vlt::carpet::kRecordAppName);
    VLT_ASSERT_STATUS(readTarget(filer->database()).dwgInFields(filer, version));
    Adesk::Int32 marker = 0;
    VLT_ASSERT_STATUS(filer->readInt32(&marker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfoProxy::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dwgOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeInt32(VLT_CROLMAT_Carpet::versionNumber()));
    VLT_ASSERT_STATUS(addresses().dwgOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeInt32(kEndMarker));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfoProxy::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled();
    if (AcDbObject::dxfInFields(filer) != Acad::eOk || !filer->atSubclassData(kSubclass)) return filer->filerStatus();
    vlt::kit::PositionalDxfReader in(*filer);
    Adesk::Int32 version = 0;
    if (!in.int32(version)) return filer->filerStatus();
    if (version > VLT_CROLMAT_Carpet::versionNumber()) return Acad::eMakeMeProxy;
    vlt_warnOnNewVersion(version, VLT_CROLMAT_Carpet::versionNumber(), vlt::carpet::kRecordAppName);
    VLT_ASSERT_STATUS(readTarget(filer->database()).dxfInFields(filer, version));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CROLMAT_AdresseInfoProxy::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(filer->writeInt32(90, VLT_CROLMAT_Carpet::versionNumber()));
    VLT_ASSERT_STATUS(addresses().dxfOutFields(filer));
    return filer->filerStatus();
  });
}
