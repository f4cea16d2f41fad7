// The database test module: an object class of its own, "VltDbTestRecord"
// (DXF "VLT_DBTESTRECORD", application "VLT_DBTESTMODULE", so that a proxy of
// it leads to this module by name), registered on initialisation and
// deleted on unload. On the load message it appends the number of objects
// of the working drawing ("none" without one) to the host setting
// DBTESTMODULE_LOADS ("<count>;") and prints it.
#include "acad/commandline.h"
#include "core/settings.h"
#include "core/textcodec.h"
#include "db/dbapserv.h"
#include "db/dbdatabase.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "rx/rx.h"

#include <string>

class VltDbTestRecord : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(VltDbTestRecord);
  Adesk::Int32 value = 0;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    const Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    filer->writeInt32(value);
    return filer->filerStatus();
  }
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    const Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    filer->readInt32(&value);
    return filer->filerStatus();
  }
};

ACRX_DXF_DEFINE_MEMBERS(VltDbTestRecord, AcDbObject, 31, 7, 0, L"VLT_DBTESTRECORD", L"VLT_DBTESTMODULE")

namespace {

void recordLoad() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const std::string objects = db != nullptr ? std::to_string(db->approxNumObjects()) : "none";
  vlt::host::setSetting("DBTESTMODULE_LOADS", vlt::host::setting("DBTESTMODULE_LOADS").value_or("") + objects + ";");
  acutPrintf(L"vlt_dbtestmodule: load message, working drawing of %s objects\n", vlt::host::utf8ToWide(objects).c_str());
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      VltDbTestRecord::rxInit();
      acrxBuildClassHierarchy();
      return AcRx::kRetOK;
    case AcRx::kUnloadAppMsg:
      deleteAcRxClass(VltDbTestRecord::desc());
      return AcRx::kRetOK;
    case AcRx::kLoadDwgMsg:
      recordLoad();
      return AcRx::kRetOK;
    default:
      return AcRx::kRetOK;
  }
}
