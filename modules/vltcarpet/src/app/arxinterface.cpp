// The registered carpet application and the module's texts.
#include "vltcarpet/arxinterface.h"

#include "core/stringtable.h"
#include "mfc/resources.h"
#include "vltmodulekit/extensionmodule.h"

VLT_CROLMAT_ARX_Interface* VLT_CROLMAT_ARX_Interface::ms_instance = nullptr;

VLT_CROLMAT_ARX_Interface* VLT_CROLMAT_ARX_Interface::instance() { return ms_instance; }

void VLT_CROLMAT_ARX_Interface::setInstance(VLT_CROLMAT_ARX_Interface* object) { ms_instance = object; }

CString VLT_CROLMAT_ARX_Interface::getStringFromResource(int id) {
  if (ms_instance != nullptr) return ms_instance->getString(id);
  // The module's own table, through its own resource handle.
  const HINSTANCE module = vlt::kit::extensionModule().instance();
  const vlt::mfc::ResourceOverride own(module);
  CString text;
  if (!text.LoadString(module, static_cast<UINT>(id))) text.Empty();
  return text;
}
