// The link action that keeps an area on an external surface: its record,
// evaluation through the assoc variable's geometry dependency and unlinking.
#include "vltstructelem/refexternalsurface.h"

#include "vlt_assert/report.h"

#include "db/dbapserv.h"
#include "db/dbassocdependency.h"
#include "db/dbassocnetwork.h"
#include "db/dbdatabase.h"
#include "db/dbentity.h"
#include "db/dbobjptr.h"
#include "db/dwgfiler.h"
#include "vlt_assert/smartassert.h"
#include "vltbase/kithooks.h"
#include "vltbase/transactionmanager.h"
#include "vltmodulekit/fields.h"
#include "vltmodulekit/guard.h"

#include <cstdint>
#include <new>

namespace vlt {
namespace {

// The record reports in the action's own texts: a newer version and
// another end word with both values, a face id that did not read and a
// variable that did not read; other failed calls only end the read.
vlt::kit::Hooks surfaceReports() {
  vlt::kit::Hooks hooks = vlt::kit::baseHooks();
  hooks.failedCall = [](Acad::ErrorStatus) {};
  hooks.newerVersion = [](std::int64_t stored, int current) {
    const auto version = static_cast<Adesk::UInt32>(stored);
    const auto kVersion = static_cast<Adesk::UInt32>(current);
    VLT_ASSERT(version <= kVersion)(version)(kVersion);
  };
  hooks.endWordMismatch = [](unsigned found, unsigned expected, const char*, const char*) {
    const Adesk::UInt32 magic = found;
    const Adesk::UInt32 kMagic = expected;
    VLT_ASSERT(magic == kMagic)(magic)(kMagic);
  };
  return hooks;
}

// The source's faces as its protocol extension gives them for the
// persistent id, each made as an entity and let go again: a check that the
// id still leads to the source's faces.
void visitSourceFaces(AcDbDatabase* db, const AcDbHandle& handle, const AcDbAssocPersSubentId* persId) {
  AcDbObjectId id;
  if (db->getAcDbObjectId(id, false, handle) != Acad::eOk || id.isNull()) return;
  // Closed on every way out, an exception from the extension too.
  AcDbEntityPointer entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return;
  const auto* pe = AcDbAssocPersSubentIdPE::cast(entity->x(AcDbAssocPersSubentIdPE::desc()));
  AcArray<AcDbSubentId> subents;
  if (pe != nullptr && persId != nullptr && pe->getTransientSubentIds(entity.object(), persId, subents) == Acad::eOk) {
    for (const AcDbSubentId& subent : subents) {
      std::unique_ptr<AcDbEntity> face(entity->subentPtr(AcDbFullSubentPath(id, subent)));
    }
  }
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
  // An exception (no drawing to open the variable in, or one from the
  // transfer function) stops at the kit's shield.
  vlt::kit::shieldedVoid([&] {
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
  });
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

// The record, binary only: the UInt32 version first and the magic word
// last; the face (from version 2) and the variable (from version 3) as
// steps of their own.
void AssocAction_RefToExternalSurface::describe(vlt::kit::Fields<AssocAction_RefToExternalSurface>& f) {
  using A = AssocAction_RefToExternalSurface;
  using vlt::kit::Item;
  // Whether a face is held; when it is, the source, its handle and the
  // persistent id's own record. A record read replaces what was held; the
  // source's faces are looked at once the id has read.
  struct Face {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const {
      filer.writeBool(a.m_subentId != nullptr);
      if (a.m_subentId == nullptr) return;
      filer.writeSoftPointerId(AcDbSoftPointerId(a.m_sourceId));
      filer.writeAcDbHandle(a.m_sourceId.handle());
      const Acad::ErrorStatus es = a.m_subentId->dwgOutFields(&filer);
      if (es != Acad::eOk && filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
    }
    static void clear(A& a) {
      a.m_sourceId = AcDbObjectId::kNull;
      a.m_subentId.reset();
    }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const {
      clear(a);
      bool held = false;
      if (filer.readBool(&held) != Acad::eOk) return false;
      if (!held) return true;
      AcDbSoftPointerId source;
      if (filer.readSoftPointerId(&source) != Acad::eOk) return false;
      a.m_sourceId = source;
      AcDbHandle handle;
      if (filer.readAcDbHandle(&handle) != Acad::eOk) return false;
      AcDbAssocPersSubentId* made = nullptr;
      const Acad::ErrorStatus es = AcDbAssocPersSubentId::createObjectAndDwgInFields(a.m_sourceId.database(), &filer, made);
      a.m_subentId.reset(made);
      if (a.m_subentId == nullptr) {
        VLT_REPORT("m_subentId");
      } else if (a.m_subentId->isNull()) {
        VLT_REPORT("!m_subentId->isNull()");
      }
      if (es != Acad::eOk) {
        if (filer.filerStatus() == Acad::eOk) filer.setFilerStatus(es);
        return false;
      }
      if (handle.isNull()) return true;
      // The drawing being read holds the source.
      AcDbDatabase* db = a.m_sourceId.database() != nullptr ? a.m_sourceId.database() : filer.database();
      if (db != nullptr) visitSourceFaces(db, handle, a.m_subentId.get());
      return true;
    }
  };
  // The variable; a read that fails is reported.
  struct Variable {
    void dwgOut(const A& a, AcDbDwgFiler& filer) const { filer.writeHardPointerId(AcDbHardPointerId(a.m_assocVarId)); }
    bool dwgIn(A& a, AcDbDwgFiler& filer, int) const {
      AcDbHardPointerId assocVarId;
      const Acad::ErrorStatus es = filer.readHardPointerId(&assocVarId);
      VLT_ASSERT_MSG(es == Acad::eOk, "filer->readHardPointerId(&assocVarId)")(es);
      if (es != Acad::eOk) return false;
      a.m_assocVarId = assocVarId;
      return true;
    }
  };
  f.reports(surfaceReports()).version(Item::UInt32, static_cast<int>(kVersion), {90, Item::UInt32});
  f.base<AssocAction>(L"action");
  f.custom(L"face", Face{}).since(2).olderSets(&Face::clear);
  f.custom(L"variable", Variable{}).since(3).olderSets([](A& a) { a.m_assocVarId = AcDbObjectId::kNull; });
  f.word(L"magic", vlt::kit::EndWord{kMagic, Item::UInt32, vlt::kit::EndCheck::Compare}.reported({"magic == kMagic"}));
}

Acad::ErrorStatus AssocAction_RefToExternalSurface::dwgOutFields(AcDbDwgFiler* filer) const {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::writePart(*this, *filer); });
}

Acad::ErrorStatus AssocAction_RefToExternalSurface::dwgInFields(AcDbDwgFiler* filer) {
  return vlt::kit::shielded(vlt::kit::kCaughtException, [&] { return vlt::kit::readPart(*this, *filer); });
}

}  // namespace vlt
