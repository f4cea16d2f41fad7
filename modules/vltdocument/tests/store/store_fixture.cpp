/*
 * Builds the dictionary tree an in-drawing store lives in, and writes and reads records through
 * the store interface. The tree has to be made before a store is opened, since opening looks it
 * up. storeEntries goes past the store and reads the drawing itself, so entry names can be checked
 * independently of get. put and get both start with kFirst and go on with kNext, and so move the
 * store's record index.
 */
#include "store_fixture.h"

#include "vltadbaccess/adbmanager.h"

namespace vlt::doc::test {

AcDbObjectId makeStoreDictionaries(AcDbDatabase& db, const std::wstring& name, bool withAdbase) {
  AcDbObjectId top = vlt::dictionary::getOrCreateVeltPLUS(&db);
  AcDbObjectId store = vlt::acad::get_subDict_id(top, name.c_str(), true, &db);
  if (withAdbase) vlt::acad::get_subDict_id(store, L"ADBASE", true, &db);
  return store;
}

std::vector<std::wstring> storeEntries(AcDbDatabase& db, const std::wstring& name, std::vector<std::wstring> path) {
  path.insert(path.begin(), {L"VELTPLUS", name, L"ADBASE"});
  AcDbObjectId id = db.namedObjectsDictionaryId();
  for (const std::wstring& step : path) {
    AcDbDictionary* dict = nullptr;
    if (acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk) return {};
    // getAt() writes the id of the next dictionary over id, which the following round then opens.
    const Acad::ErrorStatus es = dict->getAt(step.c_str(), id);
    dict->close();
    if (es != Acad::eOk) return {};
  }
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, id, AcDb::kForRead) != Acad::eOk) return {};
  std::vector<std::wstring> names;
  for (const auto& [entry, entryId] : dict->entries()) names.push_back(entry);
  dict->close();
  return names;
}

void put(vlt::adb::IAdb& adb, int kwh, int kwl, const Records& records) {
  // The first record replaces what the key held; an empty list writes nothing and leaves the old
  // records.
  vlt::adb::AdbReadWriteMode mode = vlt::adb::kFirst;
  for (const std::string& record : records) {
    EXPECT_EQ(adb.write(kwh, kwl, record.data(), static_cast<unsigned>(record.size()), mode), AD_ERR_NONE);
    mode = vlt::adb::kNext;
  }
}

Records get(const vlt::adb::IAdb& adb, int kwh, int kwl) {
  Records out;
  vlt::adb::AdbReadWriteMode mode = vlt::adb::kFirst;
  for (;;) {
    vlt::Blob blob;
    if (vlt::adb::readBlob(adb, kwh, kwl, mode, blob) != AD_ERR_NONE) return out;
    out.emplace_back(reinterpret_cast<const char*>(blob.data()), blob.size());
    mode = vlt::adb::kNext;
  }
}

}  // namespace vlt::doc::test
