#include "vltdocument/dictionaries.h"

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "vlt_assert/status_check.h"
#include "vltbase/transactionmanager.h"

namespace vlt::acad {
namespace {

// Runs `change` on `parent` opened for write, and gives the parent back in
// the open mode it had.
template <class Change>
void whileWritable(AcDbDictionary& parent, Change&& change) {
  const bool upgraded = !parent.isWriteEnabled();
  if (upgraded) {
    VLT_ASSERT_STATUS(parent.upgradeOpen());
  }
  change();
  if (upgraded) {
    VLT_ASSERT_STATUS(parent.downgradeOpen());
  }
}

}  // namespace

AcDbObjectId get_subDict_id(AcDbDictionary& parent, const wchar_t* name, bool create, AcDbDatabase* db) {
  VLT_DOZTransactionManager tm(db, false);
  AcDbObjectId id;
  Acad::ErrorStatus es = parent.getAt(name, id);
  if (es != Acad::eOk && es != Acad::eKeyNotFound) return id;
  if (es == Acad::eOk) {
    AcDbObject* entry = nullptr;
    es = tm.getObject(entry, id, AcDb::kForRead, false, true);
    if (es == Acad::ePermanentlyErased) {
      whileWritable(parent, [&] { VLT_ASSERT_STATUS(parent.remove(name)); });
    } else if (es != Acad::eKeyNotFound) {
      return id;
    }
  }
  if (!create) return es == Acad::ePermanentlyErased ? id : AcDbObjectId::kNull;
  whileWritable(parent, [&] {
    auto* fresh = new AcDbDictionary();
    es = parent.setAt(name, fresh, id);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) {
      VLT_ASSERT_STATUS(fresh->close());
    } else {
      delete fresh;
      id = AcDbObjectId::kNull;
    }
  });
  return id;
}

AcDbObjectId get_subDict_id(AcDbObjectId& parentId, const wchar_t* name, bool create, AcDbDatabase* db) {
  VLT_DOZTransactionManager tm(db, false);
  AcDbObject* object = nullptr;
  tm.getObject(object, parentId, AcDb::kForRead, false, true);
  AcDbDictionary* pDictFather = object != nullptr && !object->isAProxy() ? AcDbDictionary::cast(object) : nullptr;
  VLT_ASSERT(pDictFather);
  if (pDictFather == nullptr) return AcDbObjectId::kNull;
  return get_subDict_id(*pDictFather, name, create, db);
}

}  // namespace vlt::acad

namespace vlt::dictionary {
namespace {

AcDbObjectId namedEntry(AcDbDatabase* db, const AcString& name, bool create) {
  VLT_ASSERT(db);
  if (db == nullptr) return AcDbObjectId::kNull;
  VLT_DOZTransactionManager tm(db, false);
  AcDbObject* object = nullptr;
  VLT_ASSERT_STATUS(tm.getObject(object, db->namedObjectsDictionaryId(), AcDb::kForRead, false, true));
  AcDbDictionary* namedDict = AcDbDictionary::cast(object);
  VLT_ASSERT(namedDict);
  if (namedDict == nullptr) return AcDbObjectId::kNull;
  return vlt::acad::get_subDict_id(*namedDict, name.kACharPtr(), create, db);
}

}  // namespace

AcDbObjectId getOrCreateX(AcDbDatabase* db, const AcString& name) { return namedEntry(db, name, true); }
AcDbObjectId getX(AcDbDatabase* db, const AcString& name) { return namedEntry(db, name, false); }
AcDbObjectId getOrCreateVeltPLUS(AcDbDatabase* db) { return getOrCreateX(db, L"VELTPLUS"); }
AcDbObjectId getOrCreateVeltPLUSDATA(AcDbDatabase* db) { return getOrCreateX(db, L"VELTPLUS_DATA"); }
AcDbObjectId getVeltPLUS(AcDbDatabase* db) { return getX(db, L"VELTPLUS"); }
AcDbObjectId getVeltPLUSDATA(AcDbDatabase* db) { return getX(db, L"VELTPLUS_DATA"); }

void eraseVeltPLUS(AcDbDatabase* db) {
  VLT_ASSERT(db);
  if (db == nullptr) return;
  VLT_DOZTransactionManager tm(db, false);
  for (const wchar_t* name : {L"VELTPLUS", L"VELTPLUS_DATA"}) {
    const AcDbObjectId id = getX(db, name);
    if (id.isNull()) continue;
    AcDbObject* obj = nullptr;
    tm.getObject(obj, id, AcDb::kForWrite, false, true);
    VLT_ASSERT(obj);
    if (obj != nullptr) {
      VLT_ASSERT_STATUS(obj->erase());
    }
  }
}

}  // namespace vlt::dictionary
