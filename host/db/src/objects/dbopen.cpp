// Opening objects by id, entity names, custom-class test.
#include "db/dbentity.h"
#include "db/dbmain.h"
#include "db/dbproxy.h"
#include "database/dbinternal.h"
#include "rx/rxclass.h"

// Sets `obj` only when the open succeeds, so it is null after a failure. The class is tested
// before the open, so a mismatch leaves no open to close.
Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                 bool openOnLockedLayer, const AcRxClass* pClass) {
  obj = nullptr;
  AcDbStub* stub = static_cast<AcDbStub*>(id);
  if (stub == nullptr) return Acad::eNullObjectId;
  if (stub->object == nullptr) return Acad::ePermanentlyErased;
  // An erased object that is still in memory gives the same status as one that is gone; only
  // `openErased` gets past this test.
  if (stub->erased && !openErased) return Acad::ePermanentlyErased;
  if (pClass != nullptr && !stub->object->isKindOf(pClass)) return Acad::eNotThatKindOfClass;
  const Acad::ErrorStatus es = vlt::db::ObjectAccess::open(stub->object, mode, openOnLockedLayer);
  if (es == Acad::eOk) obj = stub->object;
  return es;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                                     const AcRxClass* pClass) {
  return acdbOpenObject(obj, id, mode, openErased, false, pClass);
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  ent = nullptr;
  AcDbObject* obj = nullptr;
  // The class passed here is what makes the static_cast below valid: an object of another kind
  // fails with eNotThatKindOfClass.
  const Acad::ErrorStatus es = acdbOpenObject(obj, id, mode, openErased, false, AcDbEntity::desc());
  if (es == Acad::eOk) ent = static_cast<AcDbEntity*>(obj);
  return es;
}

bool acdbIsCustomObject(const AcDbObjectId& id) {
  AcDbStub* stub = static_cast<AcDbStub*>(id);
  if (stub == nullptr || stub->object == nullptr) return false;
  // A proxy counts as custom whatever class it reports, so this comes before the owner lookup.
  if (stub->object->isAProxy()) return true;
  const AcRxClass* cls = stub->object->isA();
  return cls != nullptr && vlt::host::classOwner(cls) != nullptr;
}

Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
  id = AcDbObjectId::kNull;
  if (name == nullptr || name[0] == 0) return Acad::eInvalidInput;
  // The first element is the stub's address, taken as it stands: pass only names from
  // acdbGetAdsName, within the same process.
  id = AcDbObjectId(reinterpret_cast<const AcDbStub*>(name[0]));
  return Acad::eOk;
}

Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id) {
  // A null id still fills the name, with zeros, which acdbGetObjectId refuses as eInvalidInput.
  name[0] = reinterpret_cast<Adesk::LongPtr>(static_cast<AcDbStub*>(id));
  name[1] = 0;
  return id.isNull() ? Acad::eNullObjectId : Acad::eOk;
}
