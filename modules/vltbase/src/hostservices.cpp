#include "vltbase/hostservices.h"

#include "db/dbdatabase.h"
#include "db/dbdict.h"
#include "db/dbmain.h"
#include "mfc/messagebox.h"
#include "rx/rx.h"
#include "vlt_assert/status_check.h"
#include "vltbase/regionprotext.h"
#include "win/libloaderapi.h"

void* vltGetARXFunctPtr(const wchar_t* moduleName, const char* functionName) {
  if (moduleName == nullptr || functionName == nullptr) return nullptr;
  HMODULE module = GetModuleHandleW(moduleName);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(module, functionName));
}

bool vlt_loadModule(const CString& moduleName) {
  if (acrxAppIsLoaded(moduleName)) return true;
  AcRxDynamicLinker* linker = acrxDynamicLinker;
  return linker != nullptr && linker->loadModule(moduleName, true, false);
}

// The editor application tells through its region extension.
CString vltGetCurrentCmd() {
  VLT_CRegion2ARX* ext = vlt::base::regionProtExt();
  return ext != nullptr ? ext->getCurrentCmd() : CString();
}

AcDbObjectId vlt_getDictId(const wchar_t* name, AcDbDatabase* db) {
  AcDbObjectId id;
  if (db == nullptr || name == nullptr) return id;
  AcDbDictionary* named = nullptr;
  Acad::ErrorStatus es = db->getNamedObjectsDictionary(named, AcDb::kForRead);
  if (es == Acad::eWasOpenForWrite || es == Acad::eNullObjectId) return id;
  VLT_ASSERT_STATUS(es);
  if (named == nullptr) return id;
  es = named->getAt(name, id);
  if (es == Acad::eKeyNotFound && named->upgradeOpen() == Acad::eOk) {
    auto* dict = new AcDbDictionary();
    es = named->setAt(name, dict, id);
    VLT_ASSERT_STATUS(es);
    if (es == Acad::eOk) {
      VLT_ASSERT_STATUS(dict->close());
    } else {
      delete dict;
      id = AcDbObjectId::kNull;
    }
  }
  VLT_ASSERT_STATUS(named->close());
  return id;
}

AcDbObjectId vlt_getDictId(const wchar_t* name, AcDbObjectId parentId) {
  AcDbObjectId id;
  AcDbDictionary* parent = nullptr;
  if (name == nullptr || acdbOpenObject(parent, parentId, AcDb::kForRead) != Acad::eOk) return id;
  const Acad::ErrorStatus es = parent->getAt(name, id);
  VLT_ASSERT(es == Acad::eOk || es == Acad::eKeyNotFound)(static_cast<int>(es));
  if (es != Acad::eOk) id = AcDbObjectId::kNull;
  parent->close();
  return id;
}

int vlt_messageBox(const wchar_t* text, unsigned type, unsigned helpId) {
  return AfxMessageBox(text, type, helpId);
}
