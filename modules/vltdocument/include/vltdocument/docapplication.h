#pragma once
// The document module's application on the module application framework:
// its classes, in this order, VLT_CObjAdbRecord, vlt::VLT_AdbRecord,
// vlt::elem::legacy::VLT_Load, vlt::VLT_NamedSelection and VLT_CCSysPar; on every load message the
// analysis systems of the working drawing are built anew; on unload it asks
// the dynamic linker to unload the companion applications and the modules
// that depend on the document layer, and empties the key/value
// serialization table.
#include "vltdbxframework/dbxapplication.h"

#pragma GCC visibility push(hidden)

class VeltDOC_DBX_Application : public vlt::DBX_Application {
 public:
  VeltDOC_DBX_Application();
  int onUnloadApp(void* pkt) override;
  int onLoadDwg(void* pkt) override;
};

#pragma GCC visibility pop
