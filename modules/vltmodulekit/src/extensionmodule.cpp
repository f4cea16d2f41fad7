// The module's record as an extension module of the framework.
#include "vltmodulekit/extensionmodule.h"

#include "core/modulehandle.h"

namespace vlt::kit {

ExtensionModule::ExtensionModule() : instance_(vlt::host::moduleHandleOf(this)) {
  if (AfxInitExtensionModule(state_, instance_)) {
    new CDynLinkLibrary(state_);
    attached_ = true;
  }
}

ExtensionModule::~ExtensionModule() {
  if (attached_) AfxTermExtensionModule(state_);
}

ExtensionModule& extensionModule() {
  static ExtensionModule module;
  return module;
}

}  // namespace vlt::kit
