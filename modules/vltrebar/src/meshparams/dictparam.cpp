// The keeper of the drawing's mesh parameters: its records are those of the
// parameters of its drawing.
#include "vltrebar/dictparam.h"

#include "classes/registration.h"
#include "db/dbapserv.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "vlt_assert/status_check.h"
#include "vltmodulekit/guard.h"
#include "vltrebar/barhelpers.h"
#include "vltrebar/meshparam.h"

VLT_REBAR_DEFINE_MEMBERS(VLT_CDictParam, AcDbObject, L"VLT_CDictParam")

namespace {

const wchar_t kSubclass[] = L"VLT_CDictParam";

// A host that only reads drawings works on the drawing of the keeper it
// reads from a file while it reads it (the parameters' reader reaches the
// working drawing's steel list and layouts); the previous one comes back
// afterwards.
class ReadingDrawing {
 public:
  ReadingDrawing(AcDbDatabase* db, AcDb::FilerType type) {
    AcDbHostApplicationServices* services = acdbHostApplicationServices();
    if (services == nullptr || db == nullptr || type != AcDb::kFileFiler ||
        services->prodcode() != AcDbHostApplicationServices::kObjectEnablerProduct)
      return;
    m_previous = services->workingDatabase();
    if (m_previous == db) return;
    services->setWorkingDatabase(db);
    m_switched = true;
  }
  ~ReadingDrawing() {
    if (m_switched) acdbHostApplicationServices()->setWorkingDatabase(m_previous);
  }
  ReadingDrawing(const ReadingDrawing&) = delete;
  ReadingDrawing& operator=(const ReadingDrawing&) = delete;

 private:
  AcDbDatabase* m_previous = nullptr;
  bool m_switched = false;
};

// The editor application hears of a read of the working drawing's
// parameters.
void announceRead(AcDbDatabase* db) {
  if (db != nullptr && db != acdbHostApplicationServices()->workingDatabase()) return;
  VLT_CMeshParam::assertWriteEnabled();
}

}  // namespace

VLT_CDictParam::VLT_CDictParam() = default;
VLT_CDictParam::~VLT_CDictParam() = default;

AcDbDatabase* VLT_CDictParam::readDrawing(AcDbDatabase* filerDb) const {
  return database() != nullptr ? database() : filerDb;
}

VLT_CMeshParam* VLT_CDictParam::readTarget(AcDbDatabase* db) {
  if (db != nullptr) return const_cast<VLT_CMeshParam*>(VLT_CMeshParam::instance(db));
  if (m_scratch == nullptr) m_scratch = VLT_CMeshParam::makeScratch();
  return m_scratch.get();
}

const VLT_CMeshParam* VLT_CDictParam::writeSource() const {
  if (database() == nullptr && m_scratch != nullptr) return m_scratch.get();
  return VLT_CMeshParam::instance(database());
}

Acad::ErrorStatus VLT_CDictParam::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled(false, false);
    Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    AcDbDatabase* db = readDrawing(filer->database());
    ReadingDrawing reading(db, filer->filerType());
    announceRead(db);
    es = readTarget(db)->dwgInFields(filer, db);
    if (es == Acad::eMakeMeProxy) return es;
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CDictParam::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertReadEnabled();
    Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return es;
    VLT_ASSERT_STATUS(writeSource()->dwgOutFields(filer));
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CDictParam::dxfInFields(AcDbDxfFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    assertWriteEnabled(false, false);
    Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
    if (es != Acad::eOk || !filer->atSubclassData(kSubclass)) return filer->filerStatus();
    AcDbDatabase* db = readDrawing(filer->database());
    announceRead(db);
    // A newer record keeps the keeper a proxy, as in the binary drawing.
    es = readTarget(db)->dxfInFields(filer);
    if (es == Acad::eMakeMeProxy) return es;
    return filer->filerStatus();
  });
}

Acad::ErrorStatus VLT_CDictParam::dxfOutFields(AcDbDxfFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] {
    if (avoidR12DXFOUT(this, filer)) return Acad::eOk;
    assertReadEnabled();
    VLT_ASSERT_STATUS(AcDbObject::dxfOutFields(filer));
    VLT_ASSERT_STATUS(filer->writeString(100, kSubclass));
    VLT_ASSERT_STATUS(writeSource()->dxfOutFields(filer));
    return filer->filerStatus();
  });
}
