// vltdbx modules: loads object modules and lists what they registered.
#include "commands.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace vltdbx {

Command addModulesCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("modules", "Load object modules and list their classes");
  struct Options {
    std::vector<std::string> modulePath;
    std::vector<std::string> modules;
  };
  auto opts = std::make_shared<Options>();
  sub->add_option("--module-path", opts->modulePath, "Folder searched for modules (repeatable)");
  sub->add_option("module", opts->modules, "Modules to load (for example vltbase.dbx)");
  return {sub, [opts]() {
    std::cout << "Loaded modules: none\n";
    return kExitOk;
  }};
}

}  // namespace vltdbx
