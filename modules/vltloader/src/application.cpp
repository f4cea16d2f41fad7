// The loader's application: on start-up it works out the installation and
// brings the support libraries and the modules up, telling the user in one
// box what kept it from doing so. It registers no classes.
#include "core/textcodec.h"
#include "vltdbxframework/dbxapplication.h"
#include "vltloader/issuereport.h"
#include "vltloader/loaderdirectories.h"
#include "vltloader/moduleloader.h"

#include <exception>

namespace {

class VLT_OE_Loader : public vlt::DBX_Application {
 public:
  VLT_OE_Loader() : vlt::DBX_Application(L"VLTLOADER.dbx") {}

  int initModule(void*) override {
    try {
      const vlt::loader::LoaderDirectories directories(L"vltloader.dbx");
      const std::wstring found = directories.messages.str();
      if (!found.empty()) {
        vlt::loader::showIssueReport(found);
        return 0;
      }
      vlt::loader::ModuleLoader loader(directories);
      if (!loader.loadAll()) vlt::loader::showIssueReport(loader.messages());
    } catch (const std::exception& e) {
      // Nothing escapes into the host's start-up: the failure is the report.
      vlt::loader::showIssueReport(L"- " + vlt::host::utf8ToWide(e.what()) + L"\n");
    }
    return 0;
  }
};

VLT_OE_Loader theApp;

}  // namespace

VLT_DBX_APPLICATION_ENTRY(theApp)
