// The test module: registers two classes and a service on initialisation and
// takes them back on unload. Every message it receives is appended to the
// host setting TESTMODULE_LOG ("1,3,4,2,"), which outlives the module, and
// can be read through vlt_testmodule_log(). Settings steer its failures:
//   TESTMODULE_INIT   "error" answers kRetError, "abort" aborts with
//                     "Class mismatch", "throw" throws, after registering a class;
//   TESTMODULE_LOCK   "keep" leaves the application locked;
//   TESTMODULE_UNLOAD "error" answers kUnloadAppMsg with kRetError, "keep"
//                     unloads but leaves its classes registered, "again"
//                     asks the host to unload it once more meanwhile (the
//                     answer goes to TESTMODULE_AGAIN).
#include "core/settings.h"
#include "rx/rx.h"

#include <stdexcept>
#include <string>

class VltTestItem : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(VltTestItem);
};

class VltTestPart : public VltTestItem {
 public:
  ACRX_DECLARE_MEMBERS(VltTestPart);
};

ACRX_DXF_DEFINE_MEMBERS(VltTestItem, AcRxObject, 31, 7, 0, L"VLT_TEST_ITEM", L"VLT_TEST_APP")
ACRX_DXF_DEFINE_MEMBERS(VltTestPart, VltTestItem, 31, 7, 0, L"VLT_TEST_PART", L"VLT_TEST_APP")

extern "C" int vlt_testhelper_ready();

namespace {

constexpr const ACHAR* kService = L"VLT_TEST_SERVICE";

std::string settingOr(const char* name) { return vlt::host::setting(name).value_or(""); }

void record(AcRx::AppMsgCode msg) {
  vlt::host::setSetting("TESTMODULE_LOG",
                        settingOr("TESTMODULE_LOG") + std::to_string(static_cast<int>(msg)) + ",");
}

AcRx::AppRetCode init(void* appId) {
  vlt_testhelper_ready();
  if (settingOr("TESTMODULE_LOCK") != "keep") acrxDynamicLinker->unlockApplication(appId);
  acrxRegisterAppMDIAware(appId);
  // The derived class first: the hierarchy is joined afterwards.
  VltTestPart::rxInit();
  const std::string failure = settingOr("TESTMODULE_INIT");
  if (failure == "error") return AcRx::kRetError;
  if (failure == "abort") acrx_abort(L"Class mismatch");
  if (failure == "throw") throw std::runtime_error("init failed");
  VltTestItem::rxInit();
  acrxBuildClassHierarchy();
  acrxRegisterService(kService);
  return AcRx::kRetOK;
}

AcRx::AppRetCode unload() {
  const std::string mode = settingOr("TESTMODULE_UNLOAD");
  if (mode == "error") return AcRx::kRetError;
  if (mode == "again")
    vlt::host::setSetting("TESTMODULE_AGAIN", acrxDynamicLinker->unloadModule(L"vlt_testmodule.dbx", false)
                                                  ? "unloaded"
                                                  : "refused");
  delete acrxServiceDictionary->remove(kService);
  if (mode == "keep") return AcRx::kRetOK;
  deleteAcRxClass(VltTestPart::desc());
  deleteAcRxClass(VltTestItem::desc());
  return AcRx::kRetOK;
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  record(msg);
  switch (msg) {
    case AcRx::kInitAppMsg:
      return init(appId);
    case AcRx::kUnloadAppMsg:
      return unload();
    default:
      return AcRx::kRetOK;
  }
}

// The messages received so far, as in TESTMODULE_LOG.
extern "C" const char* vlt_testmodule_log() {
  static std::string log;
  log = settingOr("TESTMODULE_LOG");
  return log.c_str();
}
