// Dialog settings kept in the drawing and mirrored into the registry.
#include "vltbase/dialogsettings.h"

#include "db/dbdict.h"
#include "setupinternal.h"
#include "vltbase/registry.h"
#include "win/winreg.h"
#include "vltbase/registryobject.h"

#include <exception>
#include <memory>
#include <type_traits>

namespace {

constexpr const wchar_t* kRegistryDict = L"REGISTRY";

// Every dialog shares this one literal subkey: the dialog-box name is not
// part of the mirror's path. Settings stored so far live there, so it stays.
CString mirrorKey(const CString& keyPath) { return keyPath + L"\\" + L"dialogBoxName"; }

void reportNames(const CString& dialogBoxName, const CString& valueName) {
  VLT_ASSERT(!dialogBoxName.IsEmpty());
  VLT_ASSERT(!valueName.IsEmpty());
}

// A dictionary opened through the manager; null (reported) when the open
// fails, null when the object is no dictionary.
AcDbDictionary* openDictionary(VLT_DOZTransactionManager& manager, AcDbObjectId id, AcDb::OpenMode mode) {
  AcDbObject* object = nullptr;
  VLT_ASSERT_STATUS(manager.getObject(object, id, mode));
  return AcDbDictionary::cast(object);
}

// The dialog's registry object below the caller's dictionary, open for read
// (or, with create, open for write and created with "REGISTRY" when missing);
// null when there is none. The caller closes it. The dictionaries are held
// by `manager`.
VLT_CRegistry* dialogRegistry(VLT_DOZTransactionManager& manager, AcDbObjectId dictId, const CString& dialogBoxName,
                              bool create) {
  AcDbDictionary* pParentDict = openDictionary(manager, dictId, AcDb::kForRead);
  VLT_ASSERT(pParentDict);
  if (pParentDict == nullptr) return nullptr;

  AcDbObjectId regDictId;
  if (pParentDict->getAt(kRegistryDict, regDictId) != Acad::eOk) {
    if (!create) return nullptr;
    AcDbDictionary* pParentDict4Write = openDictionary(manager, dictId, AcDb::kForWrite);
    VLT_ASSERT(pParentDict4Write);
    if (pParentDict4Write == nullptr) return nullptr;
    auto* fresh = new AcDbDictionary();
    const Acad::ErrorStatus es = pParentDict4Write->setAt(kRegistryDict, fresh, regDictId);
    VLT_ASSERT_STATUS(es);
    if (es != Acad::eOk) {
      delete fresh;
      return nullptr;
    }
    VLT_ASSERT_STATUS(fresh->close());
  }

  AcDbDictionary* pRegDict = openDictionary(manager, regDictId, AcDb::kForRead);
  VLT_ASSERT(pRegDict);
  if (pRegDict == nullptr) return nullptr;

  AcDbObjectId entryId;
  if (pRegDict->getAt(dialogBoxName.GetString(), entryId) != Acad::eOk) {
    if (!create) return nullptr;
    AcDbDictionary* pChildDict4Write = openDictionary(manager, regDictId, AcDb::kForWrite);
    VLT_ASSERT(pChildDict4Write);
    if (pChildDict4Write == nullptr) return nullptr;
    auto* registry = new VLT_CRegistry();
    const Acad::ErrorStatus added = pChildDict4Write->setAt(dialogBoxName.GetString(), registry, entryId);
    VLT_ASSERT_STATUS(added);
    if (added != Acad::eOk) {
      delete registry;
      return nullptr;
    }
    return registry;  // new in the drawing and open for write
  }

  if (create) {
    VLT_ASSERT(!VLT_DOZTransactionManager::getUndoRedoActive ( ));
  }
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = acdbOpenAcDbObject(object, entryId, create ? AcDb::kForWrite : AcDb::kForRead);
  VLT_ASSERT_STATUS(es);
  if (es != Acad::eOk) return nullptr;
  VLT_CRegistry* pRegistry = VLT_CRegistry::cast(object);
  VLT_ASSERT(pRegistry);
  if (pRegistry == nullptr) {
    VLT_ASSERT_STATUS(object->close());
  }
  return pRegistry;
}

// Runs `body` with a manager on the drawing of the caller's dictionary (the
// working one when the id has none); nothing runs without a manager.
template <class Body>
void withManager(AcDbObjectId dictId, Body body) {
  AcDbDatabase* db = dictId.isNull() ? nullptr : dictId.database();
  std::unique_ptr<VLT_DOZTransactionManager> manager;
  try {
    manager = std::make_unique<VLT_DOZTransactionManager>(db);
  } catch (const std::exception&) {
    VLT_ASSERT(manager);
    return;
  }
  body(*manager);
}

template <class T, class D>
void readSetting(T& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                 const CString& keyPath, const D& defaultValue, bool registryOnly) {
  value = defaultValue;
  const CString key = mirrorKey(keyPath);
  if (!registryOnly) {
    reportNames(dialogBoxName, valueName);
    bool found = false;
    withManager(dictId, [&](VLT_DOZTransactionManager& manager) {
      if (VLT_CRegistry* registry = dialogRegistry(manager, dictId, dialogBoxName, false)) {
        found = registry->getValue(valueName, value);
        VLT_ASSERT_STATUS(registry->close());
      }
    });
    if (found) return;
  }
  vlt_readKey(value, valueName.GetString(), key.GetString(), HKEY_CURRENT_USER);
}

template <class T>
void writeSetting(const T& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                  const CString& keyPath, bool alsoToRegistry) {
  if (alsoToRegistry) {
    bool empty = false;
    if constexpr (std::is_same_v<T, CString>) empty = value.IsEmpty();
    if (!empty) vlt_writeKey(value, valueName.GetString(), mirrorKey(keyPath).GetString(), HKEY_CURRENT_USER);
  }
  reportNames(dialogBoxName, valueName);
  withManager(dictId, [&](VLT_DOZTransactionManager& manager) {
    if (VLT_CRegistry* registry = dialogRegistry(manager, dictId, dialogBoxName, true)) {
      registry->setValue(valueName, value);
      VLT_ASSERT_STATUS(registry->close());
    }
  });
}

}  // namespace

void vlt_readRegistry(int& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                      const CString& keyPath, int defaultValue, bool registryOnly) {
  readSetting(value, dialogBoxName, valueName, dictId, keyPath, defaultValue, registryOnly);
}

void vlt_readRegistry(double& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                      const CString& keyPath, double defaultValue, bool registryOnly) {
  readSetting(value, dialogBoxName, valueName, dictId, keyPath, defaultValue, registryOnly);
}

void vlt_readRegistry(CString& value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                      const CString& keyPath, const CString& defaultValue, bool registryOnly) {
  readSetting(value, dialogBoxName, valueName, dictId, keyPath, defaultValue, registryOnly);
}

void vlt_writeRegistry(int value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                       const CString& keyPath, bool alsoToRegistry) {
  writeSetting(value, dialogBoxName, valueName, dictId, keyPath, alsoToRegistry);
}

void vlt_writeRegistry(double value, const CString& dialogBoxName, const CString& valueName, AcDbObjectId dictId,
                       const CString& keyPath, bool alsoToRegistry) {
  writeSetting(value, dialogBoxName, valueName, dictId, keyPath, alsoToRegistry);
}

void vlt_writeRegistry(const CString& value, const CString& dialogBoxName, const CString& valueName,
                       AcDbObjectId dictId, const CString& keyPath, bool alsoToRegistry) {
  writeSetting(value, dialogBoxName, valueName, dictId, keyPath, alsoToRegistry);
}
