// The associative framework's persistent sub-entity ids and the host's own
// protocol extension that hands them out.
#include "db/dbassocpersubentid.h"

#include "core/acstring.h"
#include "db/dwgfiler.h"
#include "rx/rxregistry.h"

#include <memory>
#include <mutex>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAssocPersSubentId, AcRxObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbAssocSimplePersSubentId, AcDbAssocPersSubentId)
ACRX_CONS_DEFINE_MEMBERS(AcDbAssocPersSubentIdPE, AcRxObject)

AcDb::SubentType AcDbAssocPersSubentId::subentType(const AcDbEntity*) const { return AcDb::kNullSubentType; }

AcDbSubentId AcDbAssocSimplePersSubentId::subentId(const AcDbEntity*) const { return mSubentId; }

AcDb::SubentType AcDbAssocSimplePersSubentId::subentType(const AcDbEntity*) const { return mSubentId.type(); }

Acad::ErrorStatus AcDbAssocPersSubentId::dwgOutFields(AcDbDwgFiler* filer) const {
  if (filer == nullptr) return Acad::eInvalidInput;
  return filer->writeString(AcString(isA()->name()));
}

Acad::ErrorStatus AcDbAssocPersSubentId::dwgInFields(AcDbDwgFiler* filer) {
  return filer == nullptr ? Acad::eInvalidInput : filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocPersSubentId::createObjectAndDwgInFields(AcDbDatabase*, AcDbDwgFiler* filer,
                                                                    AcDbAssocPersSubentId*& created) {
  created = nullptr;
  if (filer == nullptr) return Acad::eInvalidInput;
  AcString name;
  if (const Acad::ErrorStatus es = filer->readString(name); es != Acad::eOk) return es;
  const AcRxClass* cls = AcRxClass::cast(acrxClassDictionary->at(name.kwszPtr()));
  std::unique_ptr<AcRxObject> made(cls != nullptr && cls->isDerivedFrom(AcDbAssocPersSubentId::desc())
                                       ? cls->create()
                                       : nullptr);
  auto* id = AcDbAssocPersSubentId::cast(made.get());
  if (id == nullptr) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  made.release();
  std::unique_ptr<AcDbAssocPersSubentId> held(id);
  if (const Acad::ErrorStatus es = held->dwgInFields(filer); es != Acad::eOk) return es;
  created = held.release();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocSimplePersSubentId::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = AcDbAssocPersSubentId::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(static_cast<Adesk::Int16>(mSubentId.type()));
  filer->writeInt64(static_cast<Adesk::Int64>(mSubentId.index()));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocSimplePersSubentId::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = AcDbAssocPersSubentId::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 kind = 0;
  Adesk::Int64 index = 0;
  filer->readInt16(&kind);
  filer->readInt64(&index);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (kind < AcDb::kNullSubentType || kind > AcDb::kAxisSubentType) {
    filer->setFilerStatus(Acad::eDwgReadFailed);
    return Acad::eDwgReadFailed;
  }
  mSubentId = AcDbSubentId(static_cast<AcDb::SubentType>(kind), static_cast<Adesk::GsMarker>(index));
  return Acad::eOk;
}

AcDbAssocPersSubentId* AcDbAssocPersSubentIdPE::createNewPersSubent(AcDbEntity*, const AcDbSubentId& subentId) {
  return new AcDbAssocSimplePersSubentId(subentId);
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getTransientSubentIds(const AcDbEntity* entity,
                                                                 const AcDbAssocPersSubentId* persSubentId,
                                                                 AcArray<AcDbSubentId>& subents) const {
  subents.removeAll();
  const auto* simple = AcDbAssocSimplePersSubentId::cast(persSubentId);
  if (simple == nullptr) return Acad::eInvalidInput;
  if (!simple->isNull()) subents.append(simple->subentId(entity));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getAllSubentities(const AcDbEntity*, AcDb::SubentType,
                                                             AcArray<AcDbSubentId>& allSubentIds) {
  allSubentIds.removeAll();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getEdgeVertexSubentities(const AcDbEntity*, const AcDbSubentId&,
                                                                    AcDbSubentId& startVertexSubentId,
                                                                    AcDbSubentId& endVertexSubentId,
                                                                    AcArray<AcDbSubentId>& otherVertexSubentIds) {
  startVertexSubentId = kNullSubent;
  endVertexSubentId = kNullSubent;
  otherVertexSubentIds.removeAll();
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getSubentityTransform(const AcDbEntity*, const AcDbSubentId&,
                                                                 AcGeMatrix3d& transform) {
  transform = AcGeMatrix3d::kIdentity;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::mirrorPersSubent(const AcDbEntity*, AcDbAssocPersSubentId*&) {
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocPersSubentIdPE::getSubentGeometry(const AcDbEntity*, const AcDbSubentId&,
                                                             AcRxObject*& geometry) {
  geometry = nullptr;
  return Acad::eNotImplementedYet;
}

namespace vlt::db {
void registerClasses();

namespace {

void registerAssocClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    registerClasses();
    AcDbAssocPersSubentId::rxInit();
    AcDbAssocSimplePersSubentId::rxInit();
    AcDbAssocPersSubentIdPE::rxInit();
    acrxBuildClassHierarchy();
  });
}

const bool assocClassesRegistered = (registerAssocClasses(), true);

}  // namespace
}  // namespace vlt::db
