// The associative framework's actions, variables and networks.
#include "db/dbassocnetwork.h"

#include "assoc/assocaccess.h"
#include "assoc/assocmembers.h"
#include "core/acstring.h"
#include "db/dbassocdependency.h"
#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "filers/dxfgroups.h"
#include "objects/classregistration.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAssocAction, AcDbObject, 0, 0, 0, L"ACDBASSOCACTION", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbAssocVariable, AcDbAssocAction, 0, 0, 0, L"ACDBASSOCVARIABLE", nullptr)
ACRX_DXF_DEFINE_MEMBERS(AcDbAssocNetwork, AcDbAssocAction, 0, 0, 0, L"ACDBASSOCNETWORK", nullptr)

namespace {


constexpr const ACHAR* kNetworkDictionary = L"ACAD_ASSOCNETWORK";

// Erases (or unerases) the owned members with their holder.
void eraseOwned(const std::vector<AcDbAssocAction::Member>& members, bool erasing) {
  for (const AcDbAssocAction::Member& m : members) {
    if (m.owned) vlt::db::assoc::eraseObject(m.id, erasing);
  }
}

}  // namespace

// ---- actions ----

AcDbAssocAction::AcDbAssocAction() = default;
AcDbAssocAction::~AcDbAssocAction() = default;

AcDbObjectId AcDbAssocAction::owningNetwork() const {
  assertReadEnabled();
  return mNetwork;
}

Acad::ErrorStatus AcDbAssocAction::setOwningNetwork(const AcDbObjectId& network, bool alsoSetAsDatabaseOwner) {
  assertWriteEnabled();
  mNetwork = network;
  return alsoSetAsDatabaseOwner ? setOwnerId(network) : Acad::eOk;
}

Acad::ErrorStatus AcDbAssocAction::getDependencies(bool readDependencies, bool writeDependencies,
                                                   AcDbObjectIdArray& ids) const {
  assertReadEnabled();
  ids.removeAll();
  for (const Member& m : mDependencies) {
    bool read = false;
    bool write = false;
    vlt::db::assoc::readObject<AcDbAssocDependency>(m.id, [&](const AcDbAssocDependency& dep) {
      read = dep.isReadDependency();
      write = dep.isWriteDependency();
    });
    if ((readDependencies && read) || (writeDependencies && write)) ids.append(m.id);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocAction::addDependency(const AcDbObjectId& dependency, bool owned) {
  if (dependency.isNull() || dependency == objectId()) return Acad::eInvalidInput;
  assertWriteEnabled();
  return vlt::db::assoc::addMember<AcDbAssocDependency>(
      mDependencies, dependency, owned,
      [&](AcDbAssocDependency& dep) { return dep.setOwningAction(objectId(), owned); });
}

Acad::ErrorStatus AcDbAssocAction::removeDependency(const AcDbObjectId& dependency, bool alsoEraseIt) {
  assertWriteEnabled();
  return vlt::db::assoc::removeMember<AcDbAssocDependency>(
      mDependencies, dependency, alsoEraseIt,
      [](AcDbAssocDependency& dep) { return dep.setOwningAction(AcDbObjectId::kNull, false); });
}

Acad::ErrorStatus AcDbAssocAction::removeAllDependencies(bool alsoEraseThem) {
  assertWriteEnabled();
  Acad::ErrorStatus result = Acad::eOk;
  while (!mDependencies.empty()) {
    const Acad::ErrorStatus es = removeDependency(mDependencies.back().id, alsoEraseThem);
    if (result == Acad::eOk) result = es;
  }
  return result;
}

Acad::ErrorStatus AcDbAssocAction::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbObject::subErase(erasing);
  if (es != Acad::eOk) return es;
  eraseOwned(mDependencies, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocAction::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeSoftPointerId(AcDbSoftPointerId(mNetwork));
  return vlt::db::assoc::writeMembers(*filer, mDependencies);
}

Acad::ErrorStatus AcDbAssocAction::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcDbSoftPointerId network;
  filer->readSoftPointerId(&network);
  mNetwork = network;
  return vlt::db::assoc::readMembers(*filer, mDependencies);
}

Acad::ErrorStatus AcDbAssocAction::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbAssocAction");
  filer->writeObjectId(330, mNetwork);
  vlt::db::assoc::writeMembers(*filer, mDependencies);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocAction::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  mNetwork = AcDbObjectId::kNull;
  mDependencies.clear();
  return vlt::db::readDxfSubclass(filer, L"AcDbAssocAction", [&](const resbuf& item) {
    if (item.restype == 330) {
      acdbGetObjectId(mNetwork, item.resval.rlname);
    } else {
      vlt::db::assoc::readMember(item, mDependencies);
    }
  });
}

// ---- variables ----

AcDbAssocVariable::AcDbAssocVariable() = default;
AcDbAssocVariable::~AcDbAssocVariable() = default;

const std::wstring& AcDbAssocVariable::name() const {
  assertReadEnabled();
  return mName;
}

Acad::ErrorStatus AcDbAssocVariable::setName(const ACHAR* newName, bool) {
  assertWriteEnabled();
  mName = newName == nullptr ? L"" : newName;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocVariable::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbAssocAction::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(mName.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocVariable::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbAssocAction::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  AcString name;
  filer->readString(name);
  mName = name.kwszPtr();
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocVariable::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbAssocAction::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbAssocVariable");
  filer->writeString(1, mName.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocVariable::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbAssocAction::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  mName.clear();
  return vlt::db::readDxfSubclass(filer, L"AcDbAssocVariable", [&](const resbuf& item) {
    if (item.restype == 1 && item.resval.rstring != nullptr) mName = item.resval.rstring;
  });
}

// ---- networks ----

AcDbAssocNetwork::AcDbAssocNetwork() = default;
AcDbAssocNetwork::~AcDbAssocNetwork() = default;

AcDbObjectId AcDbAssocNetwork::getInstanceFromDatabase(AcDbDatabase* db, bool createIfDoesNotExist,
                                                       const ACHAR* dictionaryKey) {
  if (db == nullptr) return AcDbObjectId::kNull;
  const ACHAR* key = dictionaryKey == nullptr || *dictionaryKey == 0 ? kNetworkDictionary : dictionaryKey;
  AcDbDictionary* named = nullptr;
  if (db->getNamedObjectsDictionary(named, createIfDoesNotExist ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  AcDbObjectId result;
  AcDbObjectId holderId;
  if (named->getAt(kNetworkDictionary, holderId) != Acad::eOk && createIfDoesNotExist) {
    auto* holder = new AcDbDictionary();
    if (named->setAt(kNetworkDictionary, holder, holderId) == Acad::eOk) {
      holder->close();
    } else {
      delete holder;
    }
  }
  named->close();
  AcDbDictionary* holder = nullptr;
  if (acdbOpenObject(holder, holderId, createIfDoesNotExist ? AcDb::kForWrite : AcDb::kForRead) != Acad::eOk)
    return AcDbObjectId::kNull;
  if (holder->getAt(key, result) != Acad::eOk) {
    result = AcDbObjectId::kNull;
    if (createIfDoesNotExist) {
      auto* network = new AcDbAssocNetwork();
      if (holder->setAt(key, network, result) == Acad::eOk) {
        network->close();
      } else {
        delete network;
        result = AcDbObjectId::kNull;
      }
    }
  }
  holder->close();
  // Something else under the key is no network.
  const bool isNetwork = vlt::db::assoc::readObject<AcDbAssocNetwork>(result, [](const AcDbAssocNetwork&) {});
  return isNetwork ? result : AcDbObjectId::kNull;
}

const std::vector<AcDbAssocAction::Member>& AcDbAssocNetwork::actions() const {
  assertReadEnabled();
  return mActions;
}

Acad::ErrorStatus AcDbAssocNetwork::addAction(const AcDbObjectId& action, bool owned) {
  if (action.isNull() || action == objectId()) return Acad::eInvalidInput;
  assertWriteEnabled();
  return vlt::db::assoc::addMember<AcDbAssocAction>(
      mActions, action, owned, [&](AcDbAssocAction& a) { return a.setOwningNetwork(objectId(), owned); });
}

Acad::ErrorStatus AcDbAssocNetwork::removeAction(const AcDbObjectId& action, bool alsoEraseIt) {
  assertWriteEnabled();
  return vlt::db::assoc::removeMember<AcDbAssocAction>(
      mActions, action, alsoEraseIt,
      [](AcDbAssocAction& a) { return a.setOwningNetwork(AcDbObjectId::kNull, false); });
}

Acad::ErrorStatus AcDbAssocNetwork::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = AcDbAssocAction::subErase(erasing);
  if (es != Acad::eOk) return es;
  eraseOwned(mActions, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAssocNetwork::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbAssocAction::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::assoc::writeMembers(*filer, mActions);
}

Acad::ErrorStatus AcDbAssocNetwork::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbAssocAction::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return vlt::db::assoc::readMembers(*filer, mActions);
}

Acad::ErrorStatus AcDbAssocNetwork::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbAssocAction::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, L"AcDbAssocNetwork");
  vlt::db::assoc::writeMembers(*filer, mActions);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAssocNetwork::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbAssocAction::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  mActions.clear();
  return vlt::db::readDxfSubclass(filer, L"AcDbAssocNetwork",
                                  [&](const resbuf& item) { vlt::db::assoc::readMember(item, mActions); });
}

namespace {
const vlt::db::ClassRegistration registeredAssocAction{AcDbAssocAction::rxInit, AcDbAssocVariable::rxInit,
                                            AcDbAssocNetwork::rxInit};
}  // namespace
