#pragma once
// A module as an extension module of the framework: its resources (string
// tables, dialog templates) join the framework's resource chain from the
// library's attach to its detach. A module attaches at load with one line at
// namespace scope of one of its sources:
//
//   [[maybe_unused]] const vlt::kit::ExtensionModule& g_module = vlt::kit::extensionModule();
#include "core/wintypes.h"
#include "mfc/resources.h"


namespace vlt::kit {

class ExtensionModule {
 public:
  ExtensionModule();
  ~ExtensionModule();
  ExtensionModule(const ExtensionModule&) = delete;
  ExtensionModule& operator=(const ExtensionModule&) = delete;

  // The module's own handle: its resources.
  HINSTANCE instance() const { return instance_; }
  bool attached() const { return attached_; }

 private:
  AFX_EXTENSION_MODULE state_;
  HINSTANCE instance_ = nullptr;
  bool attached_ = false;
};

// The module's one record (each module compiles the kit in, so each has its own).
ExtensionModule& extensionModule();

}  // namespace vlt::kit
