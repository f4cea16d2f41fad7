// The module's entry: registers the macro dictionary class and the module's
// service on initialisation and takes both back on unload. It writes no
// demand-load registration and loads no other module.
#include "vltmacrostore/macrodictobj.h"
#include "vltmodulekit/entry.h"

namespace {

const vlt::kit::ClassTable kClassTable{
    vlt::kit::classEntry<VLT_CMacroDictObj>(),
};

vlt::kit::ModuleEntry macroEntry() {
  vlt::kit::ModuleEntry entry;
  entry.classes = &kClassTable;
  entry.service = VLT_MACRODICT_SERVICE;
  return entry;
}

const vlt::kit::ModuleEntry kEntry = macroEntry();

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) { return kEntry.handle(msg, appId); }
