/*
 * Keeps an analysis database inside a drawing as nested dictionaries: "VELTPLUS", store name,
 * "ADBASE", kwh, kwl, then numbered records. open() resolves the path once and keeps the id of
 * "ADBASE"; later calls start from that id, each in a transaction of its own, so no object pointer
 * outlives a call. read() and write() share one record index, which kFirst resets and kNext
 * advances. Most failures come back as ad_error_t codes, many of them also reported.
 */
#include "vltdocument/nodadb.h"

#include "adb/nodadbbindings.h"
#include "vlt_assert/report.h"
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/adbrecord.h"
#include "vltdocument/dictionaries.h"
#include "vltdocument/log.h"

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <exception>
#include <vector>

namespace vlt::adb {
namespace {

// Must equal recordName(0): write() uses it to tell the record it has just stored from the older
// ones.
constexpr const wchar_t* kRecordZero = L"000000";

std::wstring keyName(int key) { return std::to_wstring(key); }

// Pads to six digits, so index 12 becomes "000012", whereas keyName leaves key 12 as "12".
std::wstring recordName(int index) {
  wchar_t text[16] = {};
  std::swprintf(text, 16, L"%.6d", index);
  return text;
}

// An entry name as a key: its leading decimal digits (with a sign), 0 without.
int keyOf(const wchar_t* name) { return name != nullptr ? static_cast<int>(std::wcstol(name, nullptr, 10)) : 0; }

AcDbDatabase* nodWorkingDatabase() {
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  return services != nullptr ? services->workingDatabase() : nullptr;
}

// The object of `id` through the transaction; null for a null id, an object
// that does not open (erased objects are not opened) and a proxy.
AcDbObject* openObject(VLT_DOZTransactionManager& tm, const AcDbObjectId& id, AcDb::OpenMode mode) {
  if (id.isNull()) return nullptr;
  AcDbObject* obj = nullptr;
  if (tm.getObject(obj, id, mode, false, true) != Acad::eOk || obj == nullptr || obj->isAProxy()) return nullptr;
  return obj;
}

// The entry `name` of `parent`, a dictionary found or (with create) made.
AcDbDictionary* subDictionary(VLT_DOZTransactionManager& tm, AcDbDictionary& parent, const std::wstring& name,
                              AcDb::OpenMode mode, bool create, const AcRxClass*& found) {
  // `found` receives the class of whatever object opened, even when it is no dictionary. A null
  // result with `found` null means there is no usable entry, while a null result with `found` set
  // means an object of the wrong kind is there, which the callers assert on.
  found = nullptr;
  const AcDbObjectId id = vlt::acad::get_subDict_id(parent, name.c_str(), create, tm.db());
  AcDbObject* obj = openObject(tm, id, mode);
  if (obj == nullptr) return nullptr;
  found = obj->isA();
  return AcDbDictionary::cast(obj);
}

std::wstring classNameOf(const AcRxClass* cls) {
  return cls != nullptr && cls->name() != nullptr ? std::wstring(cls->name()) : std::wstring();
}

// The entry names and ids of a dictionary, in its order.
std::vector<std::pair<std::wstring, AcDbObjectId>> entriesOf(const AcDbDictionary& dict) { return dict.entries(); }

}  // namespace

// Binds to the drawing that is the working one at construction; a later switch of the working
// drawing is not followed.
NodAdb::NodAdb() : NodAdb(nodWorkingDatabase()) {}

NodAdb::NodAdb(AcDbDatabase* db) : m_db(db) { detail::trackNodAdb(*this); }

NodAdb::~NodAdb() {
  close();
  detail::untrackNodAdb(*this);
}

// A manager that cannot be created gives null instead of an exception, so every caller tests the
// pointer before using it. Objects opened through the manager are usable only while it lives.
std::unique_ptr<VLT_DOZTransactionManager> NodAdb::transaction() const {
  if (m_db == nullptr) return nullptr;
  try {
    return std::make_unique<VLT_DOZTransactionManager>(m_db, false);
  } catch (const std::exception&) {
    return nullptr;
  }
}

AcDbDictionary* NodAdb::storeDictionary(VLT_DOZTransactionManager& tm, AcDb::OpenMode mode) const {
  // A store that is not open gives null quietly; an id that is set but no longer opens as a
  // dictionary is asserted.
  if (m_adbDictId.isNull()) return nullptr;
  AcDbDictionary* adbDict = AcDbDictionary::cast(openObject(tm, m_adbDictId, mode));
  VLT_ASSERT(adbDict);
  return adbDict;
}

AcDbDictionary* NodAdb::kwhDictionary(VLT_DOZTransactionManager& tm, int kwh, AcDb::OpenMode mode, bool create) const {
  AcDbDictionary* store = storeDictionary(tm, AcDb::kForRead);
  if (store == nullptr) return nullptr;
  const AcRxClass* found = nullptr;
  AcDbDictionary* dictKwh = subDictionary(tm, *store, keyName(kwh), mode, create, found);
  if (found != nullptr) {
    VLT_ASSERT(dictKwh)(kwh)(create);
  }
  return dictKwh;
}

AcDbDictionary* NodAdb::kwlDictionary(VLT_DOZTransactionManager& tm, int kwh, int kwl, AcDb::OpenMode mode,
                                      bool create) const {
  // `create` applies to both levels, but `mode` only to the innermost dictionary; the kwh level is
  // opened for reading.
  AcDbDictionary* dictKwh = kwhDictionary(tm, kwh, AcDb::kForRead, create);
  if (dictKwh == nullptr) return nullptr;
  const AcRxClass* found = nullptr;
  AcDbDictionary* dict = subDictionary(tm, *dictKwh, keyName(kwl), mode, create, found);
  if (found != nullptr) {
    VLT_ASSERT(dict)(kwh)(kwl)(classNameOf(found));
  }
  return dict;
}

ad_error_t NodAdb::open(const std::wstring& name, AdbLockMode lockMode) {
  VLT_ASSERT(lockMode == kVirazuLocking).warning("other locking modes are not supported");
  // Cleared before any check, so a failed open never leaves the object pointing at the store
  // opened before.
  m_adbDictId = AcDbObjectId::kNull;
  m_nameDictId = AcDbObjectId::kNull;
  m_name = name;
  if (m_db == nullptr) {
    VLT_REPORT("m_db").error("IMPORTANT: This should never have happened! Something must have gone wrong in a bad way...");
    m_db = nodWorkingDatabase();
    if (m_db == nullptr) {
      VLT_REPORT("m_db").error("IMPORTANT: This should never have happened! Something must have gone wrong in a bad way...");
      return AD_ERR_FAILED;
    }
  }
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  AcDbDictionary* namedDict =
      tm != nullptr ? AcDbDictionary::cast(openObject(*tm, m_db->namedObjectsDictionaryId(), AcDb::kForRead)) : nullptr;
  VLT_ASSERT(namedDict);
  if (namedDict == nullptr) return AD_ERR_FAILED;

  const AcRxClass* found = nullptr;
  AcDbDictionary* veltplus = subDictionary(*tm, *namedDict, L"VELTPLUS", AcDb::kForRead, false, found);
  if (veltplus == nullptr) return AD_ERR_NOTFOUND;
  const AcDbObjectId nameId = vlt::acad::get_subDict_id(*veltplus, name.c_str(), false, m_db);
  AcDbDictionary* nameDict = AcDbDictionary::cast(openObject(*tm, nameId, AcDb::kForRead));
  if (nameDict == nullptr) return AD_ERR_NOTFOUND;
  // Kept even if the "ADBASE" lookup below fails; isOpen() goes by m_adbDictId, which is set only
  // once the whole path has resolved.
  m_nameDictId = nameId;
  const AcDbObjectId adbId = vlt::acad::get_subDict_id(*nameDict, L"ADBASE", false, m_db);
  if (AcDbDictionary::cast(openObject(*tm, adbId, AcDb::kForRead)) == nullptr) return AD_ERR_NOTFOUND;
  m_adbDictId = adbId;
  return AD_ERR_NONE;
}

bool NodAdb::isOpen() const { return !m_adbDictId.isNull() && m_adbDictId.isValid() && m_db != nullptr; }

ad_error_t NodAdb::close() {
  {
    vlt::LogStream line("adb.nod", vlt::LogLevel::DEBUG);
    line << "close(";
    if (m_db != nullptr) {
      const ACHAR* current = nullptr;
      if (m_db->getFilename(current) == Acad::eOk && current != nullptr && *current != 0)
        line << "current=" << vlt::host::wideToUtf8(current) << "; ";
      const ACHAR* original = m_db->originalFileName();
      if (original != nullptr && *original != 0) line << "orig=" << vlt::host::wideToUtf8(original);
    }
    line << ")\n";
  }
  m_adbDictId = AcDbObjectId::kNull;
  m_nameDictId = AcDbObjectId::kNull;
  // Dropping the drawing makes isOpen() false and transaction() null. A later open() on this
  // object reports the missing drawing and falls back to the working one.
  m_db = nullptr;
  return AD_ERR_NONE;
}

// Adds to `keys` without emptying it. A kwh without a dictionary answers AD_ERR_NOTFOUND, an empty
// dictionary AD_ERR_NONE with nothing added.
ad_error_t NodAdb::getKeysForKwh(int kwh, KeySet& keys) const {
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  AcDbDictionary* dict = tm != nullptr ? kwhDictionary(*tm, kwh, AcDb::kForRead, false) : nullptr;
  if (dict == nullptr) return AD_ERR_NOTFOUND;
  for (const auto& [name, id] : entriesOf(*dict)) keys.insert(keyOf(name.c_str()));
  return AD_ERR_NONE;
}

ad_error_t NodAdb::getKeysForKwhAndRange(int kwh, KeySet& keys, int kwlFrom, int kwlTo) const {
  VLT_ASSERT(kwlTo >= kwlFrom)(kwh)(kwlFrom)(kwlTo);
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  AcDbDictionary* dict = tm != nullptr ? kwhDictionary(*tm, kwh, AcDb::kForRead, false) : nullptr;
  if (dict == nullptr) return AD_ERR_NOTFOUND;
  for (const auto& [name, id] : entriesOf(*dict)) {
    const int key = keyOf(name.c_str());
    // Both ends belong to the range: 3 to 5 accepts 3, 4 and 5.
    if (key >= kwlFrom && key <= kwlTo) keys.insert(key);
  }
  return AD_ERR_NONE;
}

// Steps `kwl` through the keys of one kwh in ascending order. With keys 2, 5 and 9, a kwl of 0
// becomes 2 and 5 becomes 9, while 9 (the last) and 3 (in a gap) answer AD_ERR_NOTFOUND and leave
// kwl as it was. kwh is not advanced to another group.
ad_error_t NodAdb::getNextKey(int& kwh, int& kwl) const {
  KeySet keys;
  if (const ad_error_t err = getKeysForKwh(kwh, keys); err != AD_ERR_NONE) return err;
  if (keys.empty()) return AD_ERR_NOTFOUND;
  if (keys.contains(kwl)) {
    const auto next = keys.upper_bound(kwl);
    if (next == keys.end()) return AD_ERR_NOTFOUND;
    kwl = *next;
    return AD_ERR_NONE;
  }
  if (kwl < *keys.begin()) {
    kwl = *keys.begin();
    return AD_ERR_NONE;
  }
  return AD_ERR_NOTFOUND;
}

bool NodAdb::exists(int kwh, int kwl) const {
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  AcDbDictionary* dict = tm != nullptr ? kwhDictionary(*tm, kwh, AcDb::kForRead, false) : nullptr;
  if (dict == nullptr) return false;
  // Compares the numeric value of the entry names, the same reading of them that getKeysForKwh
  // reports.
  for (const auto& [name, id] : entriesOf(*dict))
    if (keyOf(name.c_str()) == kwl) return true;
  return false;
}

// Locking has no effect in this store, so an adb::Lock on it succeeds at once and excludes nobody.
ad_error_t NodAdb::lock(int, int) { return AD_ERR_NONE; }

ad_error_t NodAdb::unlock(int, int) { return AD_ERR_NONE; }

ad_error_t NodAdb::read(int kwh, int kwl, void* buffer, unsigned& size, AdbReadWriteMode mode) const {
  VLT_ASSERT(isOpen());
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  AcDbDictionary* dict = tm != nullptr ? kwlDictionary(*tm, kwh, kwl, AcDb::kForRead, false) : nullptr;
  if (dict == nullptr) return AD_ERR_NOTFOUND;
  // Modes other than kFirst and kNext stay on the current record. The index belongs to the object,
  // not to a key, so a kNext loop must not be mixed with reads or writes of other keys. Past the
  // last record kNext answers AD_ERR_NOTFOUND, which ends such a loop.
  if (mode == kFirst) {
    m_index = 0;
  } else if (mode == kNext) {
    ++m_index;
  }
  AcDbObjectId recordId;
  if (dict->getAt(recordName(m_index).c_str(), recordId) != Acad::eOk) return AD_ERR_NOTFOUND;

  AcDbObject* entry = openObject(*tm, recordId, AcDb::kForRead);
  const void* bytes = nullptr;
  unsigned length = 0;
  // Records come in two classes, the current one and an older one, and both stay readable; write()
  // produces only the current one.
  if (const auto* rec = vlt::VLT_AdbRecord::cast(entry)) {
    bytes = rec->getDataPtr();
    length = rec->getDataSize();
  } else if (const auto* oldrec = VLT_CObjAdbRecord::cast(entry)) {
    bytes = oldrec->getData();
    // A negative length counts as empty; converted directly to unsigned it would become a huge
    // size.
    length = oldrec->getLen() > 0 ? static_cast<unsigned>(oldrec->getLen()) : 0u;
  } else {
    VLT_REPORT("oldrec")(kwh)(kwl);
    return AD_ERR_FAILED;
  }

  const unsigned capacity = size;
  // A capacity of 0 asks for the size only. For a record of 100 bytes, capacity 0 copies nothing,
  // 40 copies the first 40 and 200 copies all 100. `size` becomes 100 each time, and the first two
  // answer AD_ERR_BUFFER_TOO_SMALL. An empty record answers AD_ERR_EMPTY_RECORD and leaves `size`
  // alone.
  const unsigned n = capacity == 0 ? length : std::min(capacity, length);
  if (n == 0 || bytes == nullptr) return AD_ERR_EMPTY_RECORD;
  if (buffer != nullptr && capacity != 0) std::memcpy(buffer, bytes, n);
  size = length;
  return capacity < length ? AD_ERR_BUFFER_TOO_SMALL : AD_ERR_NONE;
}

ad_error_t NodAdb::write(int kwh, int kwl, const void* data, unsigned length, AdbReadWriteMode mode) {
  VLT_ASSERT(isOpen());
  if (data == nullptr || length == 0) {
    VLT_REPORT("data && (len>0)")(kwh)(kwl);
    // Invalid input is reported but still stored, as a record without data; both values are reset
    // so that pointer and length agree.
    data = nullptr;
    length = 0;
  }
  // The index moves before the dictionary is opened, so a failed kNext write has still advanced
  // it.
  if (mode == kFirst) {
    m_index = 0;
  } else if (mode == kNext) {
    ++m_index;
  }
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  AcDbDictionary* dict = tm != nullptr ? kwlDictionary(*tm, kwh, kwl, AcDb::kForWrite, true) : nullptr;
  if (dict == nullptr) return AD_ERR_NOTFOUND;
  if (!dict->isWriteEnabled()) {
    VLT_REPORT("dict->isWriteEnabled()")(kwh)(kwl);
    return AD_ERR_FAILED;
  }

  // The new record goes in first: the one it replaces is erased by the
  // dictionary once the new one is in, and a failed add leaves the key as it
  // was.
  const std::wstring name = recordName(m_index);
  auto* record = new vlt::VLT_AdbRecord(data, length);
  AcDbObjectId recordId;
  const Acad::ErrorStatus es = dict->setAt(name.c_str(), record, recordId);
  VLT_ASSERT(es == Acad::eOk)(static_cast<int>(es));
  if (es != Acad::eOk) {
    // The dictionary did not take the record, so it is still owned here; after a successful setAt
    // it belongs to the drawing and is closed, not deleted.
    delete record;
    return AD_ERR_FAILED;
  }
  VLT_ASSERT_STATUS(record->close());
  VLT_ASSERT(!recordId.isNull());
  if (recordId.isNull()) return AD_ERR_FAILED;

  // A kFirst write starts the key's sequence anew: of records 000000 to 000002 only the new 000000
  // remains. The loop runs over a copy of the entries, so removing from the dictionary does not
  // disturb it.
  if (mode == kFirst) {
    for (const auto& [other, id] : entriesOf(*dict)) {
      if (other == kRecordZero) continue;
      VLT_ASSERT_STATUS(dict->remove(other.c_str()));
      // Removing the entry only detaches the record from its dictionary; the object stays in the
      // drawing until it is erased.
      if (AcDbObject* old = openObject(*tm, id, AcDb::kForWrite)) {
        VLT_ASSERT_STATUS(old->erase());
      }
    }
  }
  return AD_ERR_NONE;
}

ad_error_t NodAdb::del(int kwh, int kwl) {
  VLT_ASSERT(isOpen());
  VLT_ASSERT(kwh >= 0)(kwh)(kwl);
  std::unique_ptr<VLT_DOZTransactionManager> tm = transaction();
  // A negative kwl deletes the whole kwh group: its dictionary is taken out of the store and then
  // erased.
  if (kwl < 0) {
    AcDbDictionary* store = tm != nullptr ? storeDictionary(*tm, AcDb::kForWrite) : nullptr;
    if (store == nullptr) return AD_ERR_FAILED;
    AcDbDictionary* group = kwhDictionary(*tm, kwh, AcDb::kForWrite, false);
    if (group == nullptr) return AD_ERR_NOTFOUND;
    // If the entry cannot be removed, the group is not erased, so the store keeps no entry that
    // points to an erased dictionary.
    const Acad::ErrorStatus es = store->remove(group->objectId());
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) return AD_ERR_REMOVE_FAILED;
    VLT_ASSERT_STATUS(group->erase());
    return AD_ERR_NONE;
  }
  AcDbDictionary* dict = tm != nullptr ? kwhDictionary(*tm, kwh, AcDb::kForWrite, true) : nullptr;
  if (dict == nullptr) return AD_ERR_NOTFOUND;
  if (!dict->isWriteEnabled()) {
    VLT_REPORT("dict->isWriteEnabled()")(kwh)(kwl);
    return AD_ERR_FAILED;
  }
  AcDbObjectId keyId;
  const std::wstring name = keyName(kwl);
  if (dict->getAt(name.c_str(), keyId) != Acad::eOk) return AD_ERR_NOTFOUND;
  VLT_ASSERT_STATUS(dict->remove(name.c_str()));
  if (AcDbObject* key = openObject(*tm, keyId, AcDb::kForWrite)) {
    VLT_ASSERT_STATUS(key->erase());
  }
  return AD_ERR_NONE;
}

// A store that is not there still gives an object, only not an open one, so callers must test
// isOpen() as well as the pointer. Any other failure, such as having no working drawing, gives an
// empty pointer.
AdbPtr createNodAdb(const std::wstring& name, AdbLockMode lockMode) {
  auto adb = std::make_shared<NodAdb>();
  const ad_error_t err = adb->open(name, lockMode);
  VLT_ASSERT(err == AD_ERR_NOTFOUND || err == AD_ERR_NONE)(err);
  if (err != AD_ERR_NOTFOUND && err != AD_ERR_NONE) return {};
  return adb;
}

}  // namespace vlt::adb
