// The link action that keeps an area on an external surface: its record,
// evaluation through the assoc variable's geometry dependency and unlinking.
#include "vltstructelem/refexternalsurface.h"

#include "db/dbapserv.h"
#include "db/dbassocdependency.h"
#include "db/dbassocnetwork.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dwgfiler.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/transactionmanager.h"

#include <exception>
#include <new>

namespace vlt {
namespace {

// A failed filer call ends the read, thrown as its status.
void orThrow(Acad::ErrorStatus es) {
  if (es != Acad::eOk) throw es;
}

// The drawing of `id`, else (reported) the working one; null, reported
// again, without either.
AcDbDatabase* databaseOf(const AcDbObjectId& id) {
  AcDbDatabase* db = id.database();
  if (db != nullptr) return db;
  VLT_ASSERT(db);
  db = acdbHostApplicationServices() != nullptr ? acdbHostApplicationServices()->workingDatabase() : nullptr;
  VLT_ASSERT(db);
  return db;
}

// The source's faces as its protocol extension gives them for the
// persistent id, each made as an entity and let go again: a check that the
// id still leads to the source's faces.
void visitSourceFaces(AcDbDatabase* db, const AcDbHandle& handle, const AcDbAssocPersSubentId* persId) {
  AcDbObjectId id;
  if (db->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isNull()) return;
  AcDbEntity* entity = nullptr;
  if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return;
  const auto* pe = AcDbAssocPersSubentIdPE::cast(entity->x(AcDbAssocPersSubentIdPE::desc()));
  AcArray<AcDbSubentId> subents;
  if (pe != nullptr && persId != nullptr && pe->getTransientSubentIds(entity, persId, subents) == Acad::eOk) {
    for (const AcDbSubentId& subent : subents) {
      std::unique_ptr<AcDbEntity> face(entity->subentPtr(AcDbFullSubentPath(id, subent)));
    }
  }
  entity->close();
}

}  // namespace

// s_transferGeometryFn is defined with the module's registrations
// (entry/actions.cpp), which empty it when they end.

AssocAction_RefToExternalSurface::SetTransferGeometryFn::SetTransferGeometryFn(TransferGeometryFn fn) {
  VLT_ASSERT(!AssocAction_RefToExternalSurface::s_transferGeometryFn);
  AssocAction_RefToExternalSurface::s_transferGeometryFn = std::move(fn);
}

AssocAction_RefToExternalSurface::SetTransferGeometryFn::~SetTransferGeometryFn() {
  AssocAction_RefToExternalSurface::s_transferGeometryFn = nullptr;
}

AssocAction_RefToExternalSurface::AssocAction_RefToExternalSurface() { setFlags(kModified); }

AssocAction_RefToExternalSurface::~AssocAction_RefToExternalSurface() = default;

AssocAction* AssocAction_RefToExternalSurface::create() { return new (std::nothrow) AssocAction_RefToExternalSurface(); }

const std::string& AssocAction_RefToExternalSurface::s_id() {
  static const std::string id = "RefToExternalSurface_1";
  return id;
}

std::string AssocAction_RefToExternalSurface::isA() const { return s_id(); }

void AssocAction_RefToExternalSurface::setSourcePersSubentId(const AcDbObjectId&,
                                                             const boost::optional<AcDbSubentId>&) {
  VLT_ASSERT_MSG(0, "DEPRECATED/DISABLED CODE PATH!");
}

void AssocAction_RefToExternalSurface::evaluate(const AcDbObjectId& source, const AcDbObjectId& target) {
  if (!s_transferGeometryFn) {
    VLT_ASSERT(s_transferGeometryFn);
    return;
  }
  try {
    VLT_DOZTransactionManager tm(m_assocVarId.database(), false);
    AcDbObject* object = nullptr;
    tm.getObject(object, m_assocVarId, AcDb::kForRead);
    const auto* assocVar = AcDbAssocVariable::cast(object);
    if (assocVar == nullptr) {
      VLT_ASSERT(assocVar);
      return;
    }
    AcDbObjectIdArray dependencyIds;
    const Acad::ErrorStatus listed = assocVar->getDependencies(true, true, dependencyIds);
    VLT_ASSERT_MSG(listed == Acad::eOk, "assocVar->getDependencies(true, true, dependencyIds)")(listed);
    if (dependencyIds.isEmpty()) {
      VLT_ASSERT(!dependencyIds.isEmpty());
      return;
    }
    VLT_ASSERT(dependencyIds.length() == 1)(dependencyIds.length());
    object = nullptr;
    tm.getObject(object, dependencyIds[0], AcDb::kForRead);
    const auto* dependency = AcDbAssocGeomDependency::cast(object);
    if (dependency == nullptr) {
      VLT_ASSERT(dependency);
      return;
    }
    AcArray<AcDbSubentId> subentIds;
    const Acad::ErrorStatus found = dependency->getTransientSubentIds(subentIds);
    VLT_ASSERT_MSG(found == Acad::eOk, "dependency->getTransientSubentIds(subentIds)")(found);
    if (subentIds.isEmpty()) {
      VLT_ASSERT(!subentIds.isEmpty());
      return;
    }
    VLT_ASSERT(subentIds.length() == 1)(subentIds.length());
    // What the editing application answers does not change the graph.
    s_transferGeometryFn(source, target, subentIds[0]);
  } catch (const std::exception&) {
    // No drawing to open the variable in: nothing to evaluate.
    VLT_ASSERT(!"assocVar");
  }
}

void AssocAction_RefToExternalSurface::unlink(const AcDbObjectId&, const AcDbObjectId&) {
  if (m_assocVarId.isNull()) return;
  AcDbAssocVariable* assocVar = nullptr;
  if (acdbOpenObject(assocVar, m_assocVarId, AcDb::kForWrite) != Acad::eOk || assocVar == nullptr) {
    VLT_ASSERT(assocVar);
    return;
  }
  const Acad::ErrorStatus removed = assocVar->removeAllDependencies(true);
  VLT_ASSERT_MSG(removed == Acad::eOk, "assocVar->removeAllDependencies(true)")(removed);
  assocVar->close();

  const AcDbObjectId idNetwork = AcDbAssocNetwork::getInstanceFromDatabase(m_assocVarId.database(), false);
  if (idNetwork.isNull()) {
    VLT_ASSERT(!idNetwork.isNull());
    return;
  }
  AcDbAssocNetwork* network = nullptr;
  if (acdbOpenObject(network, idNetwork, AcDb::kForWrite) != Acad::eOk || network == nullptr) {
    VLT_ASSERT(network);
    return;
  }
  const Acad::ErrorStatus taken = network->removeAction(m_assocVarId, true);
  VLT_ASSERT_MSG(taken == Acad::eOk, "network->removeAction(m_assocVarId, true)")(taken);
  network->close();
  m_assocVarId = AcDbObjectId::kNull;
}

Acad::ErrorStatus AssocAction_RefToExternalSurface::dwgOutFields(AcDbDwgFiler* filer) const {
  // The drawing is checked before anything is written.
  if (databaseOf(m_sourceId) == nullptr) return Acad::eNoWorkingDatabase;
  Acad::ErrorStatus errorStatus = Acad::eOk;
  const auto failed = [&](Acad::ErrorStatus es) {
    errorStatus = es;
    VLT_ASSERT(errorStatus == Acad::eOk)(errorStatus);
    return es != Acad::eOk;
  };
  if (failed(filer->writeUInt32(kVersion))) return errorStatus;
  if (failed(AssocAction::dwgOutFields(filer))) return errorStatus;
  if (failed(filer->writeBool(m_subentId != nullptr))) return errorStatus;
  if (m_subentId != nullptr) {
    if (failed(filer->writeSoftPointerId(AcDbSoftPointerId(m_sourceId)))) return errorStatus;
    if (failed(filer->writeAcDbHandle(m_sourceId.handle()))) return errorStatus;
    if (failed(m_subentId->dwgOutFields(filer))) return errorStatus;
  }
  if (failed(filer->writeHardPointerId(AcDbHardPointerId(m_assocVarId)))) return errorStatus;
  if (failed(filer->writeUInt32(kMagic))) return errorStatus;
  return Acad::eOk;
}

bool AssocAction_RefToExternalSurface::readAndCheckVersion(AcDbDwgFiler& filer, unsigned long* stored) {
  Adesk::UInt32 version = 0;
  orThrow(filer.readUInt32(&version));
  VLT_ASSERT(version <= kVersion)(version)(kVersion);
  if (stored != nullptr) *stored = version;
  return version <= kVersion;
}

bool AssocAction_RefToExternalSurface::readAndCheckMagicNo(AcDbDwgFiler& filer) {
  Adesk::UInt32 magic = 0;
  orThrow(filer.readUInt32(&magic));
  VLT_ASSERT(magic == kMagic)(magic)(kMagic);
  return magic == kMagic;
}

Acad::ErrorStatus AssocAction_RefToExternalSurface::dwgInFields(AcDbDwgFiler* filer) {
  try {
    return readFields(*filer);
  } catch (Acad::ErrorStatus es) {
    return es;
  } catch (const std::exception&) {
    return Acad::eInvalidInput;
  }
}

Acad::ErrorStatus AssocAction_RefToExternalSurface::readFields(AcDbDwgFiler& filer) {
  unsigned long version = 0;
  if (!readAndCheckVersion(filer, &version)) return Acad::eMakeMeProxy;
  if (const Acad::ErrorStatus es = AssocAction::dwgInFields(&filer); es != Acad::eOk) return es;
  m_sourceId = AcDbObjectId::kNull;
  m_subentId.reset();
  AcDbHandle handle;
  if (version > 1) {
    bool hasSubent = false;
    orThrow(filer.readBool(&hasSubent));
    if (hasSubent) {
      AcDbSoftPointerId source;
      orThrow(filer.readSoftPointerId(&source));
      m_sourceId = source;
      orThrow(filer.readAcDbHandle(&handle));
      AcDbAssocPersSubentId* made = nullptr;
      const Acad::ErrorStatus es =
          AcDbAssocPersSubentId::createObjectAndDwgInFields(m_sourceId.database(), &filer, made);
      m_subentId.reset(made);
      VLT_ASSERT(m_subentId);
      if (m_subentId != nullptr) {
        VLT_ASSERT(!m_subentId->isNull());
      }
      orThrow(es);
    }
  }
  if (!handle.isNull()) {
    if (AcDbDatabase* db = databaseOf(m_sourceId)) visitSourceFaces(db, handle, m_subentId.get());
  }
  if (version == 3) {
    AcDbHardPointerId assocVarId;
    const Acad::ErrorStatus es = filer.readHardPointerId(&assocVarId);
    VLT_ASSERT_MSG(es == Acad::eOk, "filer->readHardPointerId(&assocVarId)")(es);
    orThrow(es);
    m_assocVarId = assocVarId;
  } else {
    m_assocVarId = AcDbObjectId::kNull;
  }
  return readAndCheckMagicNo(filer) ? Acad::eOk : Acad::eMakeMeProxy;
}

}  // namespace vlt
