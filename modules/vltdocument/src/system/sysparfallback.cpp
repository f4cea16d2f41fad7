// The system record of a store that has none, built from the store's older
// parameters object.
#include "vltdocument/systemmanager.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/generaldata.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/syspar.h"

#include <cstring>

namespace vlt::detail {
namespace {

// The parameters of the store's "SYSTEM"/"SYST" object; false without one.
bool storeParameters(AcDbDatabase& db, const std::wstring& name, ccsys& out) {
  // The lookup goes down from the VeltPLUS dictionary to the store's own dictionary, then to
  // "SYSTEM" and "SYST". A missing step ends it with false, and `out` is then left unfilled.
  AcDbObjectId veltplus = vlt::dictionary::getVeltPLUS(&db);
  if (veltplus.isNull()) return false;
  AcDbObjectId store = vlt::acad::get_subDict_id(veltplus, name.c_str(), false, &db);
  if (store.isNull()) return false;
  const AcDbObjectId systemId = vlt::acad::get_subDict_id(store, L"SYSTEM", false, &db);
  if (systemId.isNull()) return false;
  VLT_DOZTransactionManager tm(&db, false);
  AcDbObject* object = nullptr;
  if (tm.getObject(object, systemId, AcDb::kForRead, false, true) != Acad::eOk) return false;
  auto* system = AcDbDictionary::cast(object);
  AcDbObjectId systId;
  if (system == nullptr || system->getAt(L"SYST", systId) != Acad::eOk) return false;
  // A proxy stands in for an object whose class is not loaded, so its parameters cannot be read.
  if (tm.getObject(object, systId, AcDb::kForRead, false, true) != Acad::eOk || object->isAProxy()) return false;
  const auto* parameters = VLT_CCSysPar::cast(object);
  if (parameters == nullptr) return false;
  parameters->getData(out);
  return true;
}

// Copies the bytes of `value` unchanged, so the type of the argument sets the width: 1e8f takes
// four bytes, 1e8 would take eight. The caller has to keep offset + sizeof value within the
// record.
template <class T>
void put(vlt::Blob& record, std::size_t offset, const T& value) {
  std::memcpy(record.data() + offset, &value, sizeof value);
}

void putVector(vlt::Blob& record, std::size_t offset, const AcGeVector3d& v) {
  for (unsigned i = 0; i < 3; ++i) put(record, offset + 4 * i, static_cast<float>(v[i]));
}

}  // namespace

// Builds record 10/0 from the parameters object and writes it to `adb`; the caller then loads it
// with System::updateFrom(). False means there was no usable parameters object, and neither the
// store nor `system` was changed.
bool createSystemRecordFromSysPar(AcDbDatabase& db, const std::wstring& name, vlt::adb::IAdb& adb,
                                  vlt::System& system) {
  ccsys c;
  if (!storeParameters(db, name, c)) return false;

  vlt::Blob record(kBuiltSystemRecordSize);
  const std::int32_t iprob = VLT_CCSysPar::get_iprob(c.systemType, c.state, c.flags, &db);
  std::int32_t iachs = c.iachs;
  // For system type 3 the gravity axis follows from iprob and not from the stored value: 34 gives
  // -3, 30 gives 3.
  if (c.systemType == 3) iachs = (iprob == 34 || iprob == 35) ? -3 : 3;
  put(record, offsetof(tagADB_SYST, iprob), iprob);
  put(record, offsetof(tagADB_SYST, iachs), iachs);
  put(record, offsetof(tagADB_SYST, anzkn), c.anzkn);
  put(record, offsetof(tagADB_SYST, maxkn), c.maxkn);
  put(record, offsetof(tagADB_SYST, igdiv), c.igdiv);
  put(record, offsetof(tagADB_SYST, igres), VLT_CCSysPar::get_igres(c.systemType));
  for (unsigned i = 0; i < 3; ++i) {
    // Each minimum starts above its maximum, which marks a box with nothing in it. As the corners
    // are not zero, System::setDefaultExtents() leaves such a box alone.
    put(record, offsetof(tagADB_SYST, box_min) + 4 * i, 1e8f);
    put(record, offsetof(tagADB_SYST, box_max) + 4 * i, -1e8f);
  }
  const AcGeVector3d x = db.ucsxdir();
  const AcGeVector3d y = db.ucsydir();
  // The frame is twelve floats: origin at +0, then the x, y and z axes at +12, +24 and +36.
  // System::deriveUnitFromFrame() reads the same layout and takes the length of x as the unit
  // factor, so a unit x axis means factor 1.
  const std::size_t frame = offsetof(tagADB_SYST, m_tg);
  putVector(record, frame + 12, x);
  putVector(record, frame + 24, y);
  putVector(record, frame + 36, x.crossProduct(y).normal());
  adb.write(10, 0, record.data(), record.size(), vlt::adb::kFirst);

  auto& properties = system.properties();
  properties.add("project.name", std::wstring(c.projectName));
  // A code name may fill all 16 characters without a terminator, hence the bounded length.
  properties.add("designcode.name", vlt::host::ansiToWide(std::string_view(c.codeName, strnlen(c.codeName, 16))));
  properties.add("designcode.nation", static_cast<int>(c.nation));
  properties.add("designcode.category",
                 vlt::host::ansiToWide(std::string_view(c.codeCategory, strnlen(c.codeCategory, 16))));
  vlt::acad::nod_writeGeneralData(&db, L"$VeltPLUS", L"version_string", c.versionString);
  return true;
}

bool createSystemRecordFromSysPar(const std::wstring& name, vlt::adb::IAdb& adb, vlt::System& system) {
  AcDbDatabase* db = nullptr;
  if (const auto* nod = dynamic_cast<const vlt::adb::NodAdb*>(&adb)) db = nod->database();
  // A store that is not a NodAdb carries no drawing database, so the working database stands in.
  if (db == nullptr) db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr && createSystemRecordFromSysPar(*db, name, adb, system);
}

}  // namespace vlt::detail
