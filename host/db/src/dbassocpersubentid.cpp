// The associative framework's persistent sub-entity ids and the host's own
// protocol extension that hands them out.
#include "db/dbassocpersubentid.h"

#include <mutex>

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbAssocPersSubentId, AcRxObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbAssocSimplePersSubentId, AcDbAssocPersSubentId)
ACRX_CONS_DEFINE_MEMBERS(AcDbAssocPersSubentIdPE, AcRxObject)

AcDb::SubentType AcDbAssocPersSubentId::subentType(const AcDbEntity*) const { return AcDb::kNullSubentType; }

AcDbSubentId AcDbAssocSimplePersSubentId::subentId(const AcDbEntity*) const { return mSubentId; }

AcDb::SubentType AcDbAssocSimplePersSubentId::subentType(const AcDbEntity*) const { return mSubentId.type(); }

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

const bool registered = (registerAssocClasses(), true);

}  // namespace
}  // namespace vlt::db
