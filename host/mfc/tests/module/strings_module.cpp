// A module with its own string table that joins the resource chain when it
// is loaded, as an extension module does.
#include "core/modulehandle.h"
#include "core/stringtable.h"
#include "mfc/resources.h"

namespace {

const vlt::host::StringResource kGerman[] = {{500, L"Aus dem Modul"}};
const vlt::host::StringResource kEnglish[] = {{500, L"From the module"}, {520, L"Second"}};
VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);

AFX_EXTENSION_MODULE extension;

struct Attach {
  Attach() {
    if (AfxInitExtensionModule(extension, vlt::host::moduleHandleOf(&extension)))
      new CDynLinkLibrary(extension);
  }
  ~Attach() { AfxTermExtensionModule(extension); }
} attach;

}  // namespace

extern "C" HINSTANCE stringsModuleHandle() { return extension.hModule; }
