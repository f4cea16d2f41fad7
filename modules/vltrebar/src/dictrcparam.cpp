// The dictionary object that files the drawing's reinforcement parameters.
#include "vltrebar/dictrcparam.h"

#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/rcparam.h"
#include "vltrebar/viewobject.h"

namespace {

const wchar_t kSubclass[] = L"VLT_CDictRcParam";

// The editor application hears of a read of the working drawing's
// parameters.
void announceRead(AcDbDatabase* db) {
  if (db != nullptr && db != acdbHostApplicationServices()->workingDatabase()) return;
  VLT_CRcParam::assertWriteEnabled();
}

}  // namespace

VLT_CDictRcParam::VLT_CDictRcParam() = default;
VLT_CDictRcParam::~VLT_CDictRcParam() = default;

VLT_CRcParam* VLT_CDictRcParam::readTarget(AcDbDatabase* filerDb) {
  AcDbDatabase* db = database() != nullptr ? database() : filerDb;
  if (db != nullptr) return const_cast<VLT_CRcParam*>(VLT_CRcParam::instance(db));
  if (m_scratch == nullptr) m_scratch = VLT_CRcParam::makeScratch();
  return m_scratch.get();
}

const VLT_CRcParam* VLT_CDictRcParam::writeSource() const {
  if (database() == nullptr && m_scratch != nullptr) return m_scratch.get();
  return VLT_CRcParam::instance(database());
}

Acad::ErrorStatus VLT_CDictRcParam::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(Acad::eDwgReadFailed, [&] {
    assertWriteEnabled(false, false);
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    AcDbDatabase* db = database() != nullptr ? database() : filer->database();
    announceRead(db);
    es = readTarget(filer->database())->dwgInFields(filer);
    if (es == Acad::eMakeMeProxy) return es;
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CDictRcParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(writeSource()->dwgOutFields(filer));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CDictRcParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk || !filer->atSubclassData(kSubclass)) return filer->filerStatus();
    AcDbDatabase* db = database() != nullptr ? database() : filer->database();
    announceRead(db);
    es = readTarget(filer->database())->dxfInFields(filer);
    if (es == Acad::eMakeMeProxy) return es;
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CDictRcParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (avoidR12DXFOUT(this, filer)) return Acad::eOk;
    VLT_ASSERT_STATUS(AcDbObject::dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(writeSource()->dxfOutFields(filer));
    return filer->filerStatus();
  });
}
