#include "vltdocument/generaldata.h"

#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/adbrecord.h"
#include "vltdocument/dictionaries.h"
#include "vltmodulekit/keyedtext.h"

#include <cstring>
#include <string>

namespace vlt::acad {
namespace {

AcDbDatabase* workingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The names checked as every general-data call checks them.
bool namesUsable(const std::wstring& dbName, const std::wstring& key) {
  VLT_ASSERT(!dbName.empty());
  return !dbName.empty() && !key.empty();
}

// "VELTPLUS" / dbName / "GENERAL" of the working drawing, made when asked.
AcDbObjectId generalDictionary(AcDbDatabase* db, const std::wstring& dbName, bool create) {
  AcDbObjectId top = create ? vlt::dictionary::getOrCreateVeltPLUS(db) : vlt::dictionary::getVeltPLUS(db);
  if (top.isNull()) return top;
  AcDbObjectId owner = get_subDict_id(top, dbName.c_str(), create, db);
  if (owner.isNull()) return owner;
  return get_subDict_id(owner, L"GENERAL", create, db);
}

// "GENERAL" of `dbName` opened through `tm` (made when writing); null when
// it is not there or no dictionary.
AcDbDictionary* openGeneral(VLT_DOZTransactionManager& tm, const std::wstring& dbName, AcDb::OpenMode mode) {
  const AcDbObjectId general = generalDictionary(tm.db(), dbName, mode == AcDb::kForWrite);
  if (general.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  tm.getObject(object, general, mode, false, true);
  return AcDbDictionary::cast(object);
}

// The record of `key`, opened through `tm`; null when there is none.
const VLT_CObjAdbRecord* storedRecord(VLT_DOZTransactionManager& tm, const std::wstring& dbName,
                                      const std::wstring& key) {
  AcDbDictionary* dict = openGeneral(tm, dbName, AcDb::kForRead);
  if (dict == nullptr) return nullptr;
  AcDbObjectId id;
  if (dict->getAt(key.c_str(), id) != Acad::eOk) return nullptr;
  AcDbObject* entry = nullptr;
  tm.getObject(entry, id, AcDb::kForRead, false, true);
  return VLT_CObjAdbRecord::cast(entry);
}

// The stored length of `key`, -1 when there is no record.
long storedLength(const std::wstring& dbName, const std::wstring& key) {
  AcDbDatabase* db = workingDatabase();
  if (db == nullptr) return -1;
  VLT_DOZTransactionManager tm(db, false);
  const VLT_CObjAdbRecord* record = storedRecord(tm, dbName, key);
  return record != nullptr ? record->getLen() : -1;
}

// The general data of `dbName` in `db` as the kit's keyed byte store.
vlt::kit::KeyedBytes storeOf(AcDbDatabase* db, const std::wstring& dbName) {
  return {[dbName](const std::wstring& key, void* data, unsigned length) {
            return nod_readGeneralData(dbName, key, data, length);
          },
          [db, dbName](const std::wstring& key, const void* data, unsigned length) {
            return nod_writeGeneralData(db, dbName, key, data, length);
          },
          [dbName](const std::wstring& key) { return storedLength(dbName, key); }};
}

// A wide string: three values under the key, UTF-16 from version 2.
vlt::kit::KeyedText textForm(const std::wstring& dbName) {
  return vlt::kit::KeyedText{}.current(2).wideSince(2).olderVersion(1).reportsShortData(
      [dbName](const std::wstring& key, unsigned bytes, std::int32_t n) {
        const bool succ = false;
        VLT_ASSERT(succ)(dbName)(key)(std::wstring(L"data"))(bytes)(n)(2);
      });
}

}  // namespace

bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, void* data, unsigned length) {
  if (!namesUsable(dbName, key)) return false;
  AcDbDatabase* db = workingDatabase();
  VLT_ASSERT(db);
  if (db == nullptr || (data == nullptr && length > 0)) return false;
  VLT_DOZTransactionManager tm(db, false);
  const VLT_CObjAdbRecord* record = storedRecord(tm, dbName, key);
  if (record == nullptr || record->getLen() < 0 || static_cast<unsigned long>(record->getLen()) < length) return false;
  if (length > 0) std::memcpy(data, record->getData(), length);
  return true;
}

bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, bool& value) {
  return nod_readGeneralData(dbName, key, &value, 1);
}

bool nod_writeGeneralData(const std::wstring& dbName, const std::wstring& key, const void* data, unsigned length) {
  return nod_writeGeneralData(workingDatabase(), dbName, key, data, length);
}

bool nod_writeGeneralData(AcDbDatabase* db, const std::wstring& dbName, const std::wstring& key, const void* data,
                          unsigned length) {
  if (!namesUsable(dbName, key)) return false;
  VLT_ASSERT(db);
  if (db == nullptr || (data == nullptr && length > 0)) return false;
  VLT_DOZTransactionManager tm(db, false);
  AcDbDictionary* dict = openGeneral(tm, dbName, AcDb::kForWrite);
  if (dict == nullptr) return false;

  AcDbObjectId id;
  if (dict->getAt(key.c_str(), id) != Acad::eOk) {
    auto* pRec = new VLT_CObjAdbRecord(data, static_cast<long>(length));
    VLT_ASSERT(pRec);
    const Acad::ErrorStatus es = dict->setAt(key.c_str(), pRec, id);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) {
      VLT_ASSERT_STATUS(pRec->close());
    } else {
      delete pRec;
    }
    return true;
  }
  AcDbObject* entry = nullptr;
  tm.getObject(entry, id, AcDb::kForWrite, false, true);
  auto* pRec = VLT_CObjAdbRecord::cast(entry);
  VLT_ASSERT(pRec);
  if (pRec == nullptr) return false;
  pRec->setData(data, static_cast<long>(length));
  return true;
}

bool nod_writeGeneralData(const std::wstring& dbName, const std::wstring& key, bool value) {
  return nod_writeGeneralData(dbName, key, &value, 1);
}

bool nod_writeGeneralData(const std::wstring& dbName, const std::wstring& key, const std::wstring& value) {
  return nod_writeGeneralData(workingDatabase(), dbName, key, value);
}

bool nod_writeGeneralData(AcDbDatabase* db, const std::wstring& dbName, const std::wstring& key,
                          const std::wstring& value) {
  if (!namesUsable(dbName, key)) return false;
  return textForm(dbName).write(storeOf(db, dbName), key, value);
}

bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, std::wstring& value) {
  if (!namesUsable(dbName, key)) return false;
  return textForm(dbName).read(storeOf(workingDatabase(), dbName), key, value);
}

}  // namespace vlt::acad
