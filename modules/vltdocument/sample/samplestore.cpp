/*
 * Builds a small analysis-database store in a drawing and edits its visual settings, as a writer
 * of test data. The dictionaries come first, then the system records, then the settings that
 * depend on them, then the nodes. Functions that change a drawing already in use finish by having
 * the system manager read its stores again.
 */
#include "samplestore.h"

#include "db/dbdatabase.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/nodadb.h"
#include "vltdocument/system.h"
#include "vltdocument/systemmanager.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Copies raw bytes, so the offset needs no alignment, but T fixes the width written and offset +
// sizeof(T) must lie within `bytes`, which is not checked.
template <class T>
void put(std::vector<std::uint8_t>& bytes, std::size_t offset, const T& value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// A spatial system, gravity along -Z, a drawing length of 1 / wcs2adb one
// unit of the database (millimetres: 0.001).
std::vector<std::uint8_t> systemRecord(float wcs2adb) {
  std::vector<std::uint8_t> bytes(vlt::kBuiltSystemRecordSize, 0);
  put(bytes, offsetof(vlt::tagADB_SYST, iprob), std::int32_t{0});
  put(bytes, offsetof(vlt::tagADB_SYST, iachs), std::int32_t{-3});
  put(bytes, offsetof(vlt::tagADB_SYST, anzkn), std::int32_t{3});
  put(bytes, offsetof(vlt::tagADB_SYST, maxkn), std::int32_t{3});
  put(bytes, offsetof(vlt::tagADB_SYST, igdiv), std::int32_t{10000});
  // Byte offsets 12, 28 and 44 are floats 3, 7 and 11 of the frame, one every four floats; the
  // rest of the frame stays zero.
  const std::size_t frame = offsetof(vlt::tagADB_SYST, m_tg);
  put(bytes, frame + 12, wcs2adb);
  put(bytes, frame + 28, wcs2adb);
  put(bytes, frame + 44, wcs2adb);
  return bytes;
}

bool write(vlt::adb::IAdb& store, int kwh, int kwl, const void* data, std::size_t size,
           vlt::adb::AdbReadWriteMode mode = vlt::adb::kFirst) {
  return store.write(kwh, kwl, data, static_cast<unsigned>(size), mode) == AD_ERR_NONE;
}

bool addStore(AcDbDatabase& db, const wchar_t* name, double wcs2adb) {
  AcDbObjectId veltplus = vlt::dictionary::getOrCreateVeltPLUS(&db);
  AcDbObjectId store = vlt::acad::get_subDict_id(veltplus, name, true, &db);
  // NodAdb::open answers AD_ERR_NOTFOUND without the "ADBASE" dictionary, so it has to exist
  // before the store is opened.
  if (vlt::acad::get_subDict_id(store, L"ADBASE", true, &db).isNull()) return false;
  vlt::adb::NodAdb adb(&db);
  if (adb.open(name, vlt::adb::kVirazuLocking) != AD_ERR_NONE) return false;

  const std::vector<std::uint8_t> record = systemRecord(static_cast<float>(wcs2adb));
  const vlt::PersistentSystemInfo unit{2, 16, wcs2adb};
  bool ok = write(adb, 10, 0, record.data(), record.size()) && write(adb, 10, 102, &unit, sizeof unit);
  vlt::System system;
  ok = ok && system.updateFrom(adb);
  system.setPointSize(0.05);
  ok = ok && system.updateSettingsTo(adb) && system.updateVisTo(adb);
  // Three nodes of the analysis model under one key, one record each.
  const double nodes[3][3] = {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}};
  // kFirst puts node 0 in record 000000, then kNext puts the others in 000001 and 000002; kFirst
  // throughout would leave just the last node.
  for (int k = 0; k < 3 && ok; ++k)
    ok = write(adb, 1, 1, nodes[k], sizeof nodes[k], k == 0 ? vlt::adb::kFirst : vlt::adb::kNext);
  return ok;
}

}  // namespace

namespace vlt::doc::sample {

bool hasStore(AcDbDatabase& db, const wchar_t* name) {
  AcDbObjectId veltplus = vlt::dictionary::getVeltPLUS(&db);
  if (veltplus.isNull()) return false;
  return !vlt::acad::get_subDict_id(veltplus, name, false, &db).isNull();
}

// The leading :: is needed: an unqualified call would find only this namespace's one-argument
// overload.
bool addStore(AcDbDatabase& db) { return ::addStore(db, vlt::adb::kStandardNodAdbName, 0.001); }

// For a store that already exists `wcs2adb` is ignored and the systems are not rebuilt.
AcDbObjectId ensureStore(AcDbDatabase& db, const wchar_t* name, double wcs2adb) {
  if (!hasStore(db, name)) {
    if (!::addStore(db, name, wcs2adb)) return AcDbObjectId::kNull;
    vlt::SystemManager::instance().initFromDatabase(&db);
  }
  AcDbObjectId veltplus = vlt::dictionary::getVeltPLUS(&db);
  return vlt::acad::get_subDict_id(veltplus, name, false, &db);
}

bool changeVisSettings(AcDbDatabase& db, const std::function<void(vlt::settings::Settings&)>& change,
                       const wchar_t* name) {
  vlt::adb::NodAdb adb(&db);
  if (adb.open(name, vlt::adb::kVirazuLocking) != AD_ERR_NONE) return false;
  vlt::System system;
  // The settings as stored, so that the change keeps what earlier ones made.
  if (!system.updateFrom(adb) || !system.updateVisFrom(adb)) return false;
  change(system.visSettings());
  if (!system.updateVisTo(adb)) return false;
  // The change was made on a local System, so the manager's own copies are stale until rebuilt.
  vlt::SystemManager::instance().initFromDatabase(&db);
  return true;
}

}  // namespace vlt::doc::sample
