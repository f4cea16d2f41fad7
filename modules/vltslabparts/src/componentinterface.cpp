// The editor application's callback interface and the module's texts.
#include "vltslabparts/componentinterface.h"

#include "core/stringtable.h"
#include "mfc/resources.h"
#include "module.h"

VLT_CSE_ARX_Interface* VLT_CSE_ARX_Interface::ms_instance = nullptr;

VLT_CSE_ARX_Interface::~VLT_CSE_ARX_Interface() = default;

VLT_CSE_ARX_Interface* VLT_CSE_ARX_Interface::instance() { return ms_instance; }

void VLT_CSE_ARX_Interface::setInstance(VLT_CSE_ARX_Interface* implementation) { ms_instance = implementation; }

CString VLT_CSE_ARX_Interface::getStringFromResource(int id) {
  if (VLT_CSE_ARX_Interface* application = instance()) return application->getString(id);
  // The module's own string table only, with its resources current.
  const vlt::mfc::ResourceOverride own(vlt::slabparts::moduleInstance());
  const wchar_t* text = nullptr;
  const int length = LoadStringW(AfxGetResourceHandle(), static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 && text != nullptr ? CString(text, length) : CString();
}
