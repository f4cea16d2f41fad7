#include "vltdocument/generaldata.h"

#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"
#include "vltdocument/adbrecord.h"
#include "vltdocument/dictionaries.h"

#include <cstring>
#include <string>
#include <vector>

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
  const std::u16string units = vlt::host::wideToUtf16(value);
  const Adesk::Int32 version = 2;
  const auto size = static_cast<Adesk::Int32>(units.size());
  bool written = nod_writeGeneralData(db, dbName, key + L".version", &version, 4);
  written = nod_writeGeneralData(db, dbName, key + L".size", &size, 4) && written;
  written = nod_writeGeneralData(db, dbName, key + L".data", units.data(), static_cast<unsigned>(2 * units.size())) &&
            written;
  return written;
}

bool nod_readGeneralData(const std::wstring& dbName, const std::wstring& key, std::wstring& value) {
  if (!namesUsable(dbName, key)) return false;
  Adesk::Int32 version = 1;
  if (!nod_readGeneralData(dbName, key + L".version", &version, 4)) version = 1;
  Adesk::Int32 n = 0;
  if (!nod_readGeneralData(dbName, key + L".size", &n, 4)) return false;
  if (n < 0) return false;
  const unsigned bytes = version >= 2 ? 2u * static_cast<unsigned>(n) : static_cast<unsigned>(n);
  if (n > 0 && storedLength(dbName, key + L".data") < static_cast<long>(bytes)) {
    const bool succ = false;
    VLT_ASSERT(succ)(dbName)(key)(std::wstring(L"data"))(bytes)(n)(2);
    return false;
  }
  // The code units of the value resized to n; the stored bytes laid over them.
  std::u16string units(static_cast<std::size_t>(n), u'\0');
  for (std::size_t k = 0; k < units.size() && k < value.size(); ++k) units[k] = static_cast<char16_t>(value[k]);
  if (n > 0 && !nod_readGeneralData(dbName, key + L".data", units.data(), bytes)) return false;
  if (version >= 2) {
    value = vlt::host::utf16ToWide(units);
  } else {
    value.assign(units.begin(), units.end());
  }
  return true;
}

}  // namespace vlt::acad
