// vltdbx modules: loads object modules and lists what they registered.
#include "commands.h"

#include "core/textcodec.h"
#include "rx/rx.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace vltdbx {
namespace {

// Turns a null or empty registration string into "-", so a missing name still fills its table
// cell. Null is tested first because the second test reads the first character.
std::string text(const ACHAR* value) {
  return value == nullptr || *value == L'\0' ? std::string("-") : vlt::host::wideToUtf8(value);
}

// Prints rows as columns separated by two blanks.
void printTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length: the column count only grows, and a new column starts at width 0.
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // No width is below its cell's size, so the unsigned subtraction cannot wrap. With "MODULE"
      // (6) above "vltbase.dbx" (11), the header gets 11 - 6 + 2 = 7 blanks. The last cell gets
      // none, which avoids trailing blanks.
      if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size() + 2, ' ');
    }
    out << line << "\n";
  }
}

int listModules(std::ostream& out) {
  const auto modules = vlt::host::loadedModules();
  if (modules.empty()) {
    out << "Loaded modules: none\n";
    return kExitOk;
  }
  out << "Loaded modules: " << modules.size() << "\n";
  std::vector<std::vector<std::string>> files{{"MODULE", "FILE"}};
  for (const auto& m : modules) files.push_back({vlt::host::wideToUtf8(m.name), m.path.string()});
  printTable(out, files);
  out << "\n";
  std::vector<std::vector<std::string>> classes{
      {"MODULE", "CLASS", "PARENT", "DXF NAME", "APPLICATION", "PROXY FLAGS", "VERSION"}};
  for (const auto& m : modules) {
    const auto registered = vlt::host::classesOfModule(m.appId);
    // A module that registered no class still gets one row, with a dash in each of the six class
    // columns.
    if (registered.empty()) classes.push_back({vlt::host::wideToUtf8(m.name), "-", "-", "-", "-", "-", "-"});
    for (const AcRxClass* cls : registered) {
      // The drawing-format and maintenance versions; none for a class
      // registered without them.
      const bool versioned = cls->dwgVersion() != 0 || cls->maintenanceVersion() != 0;
      // The cells must follow the order of the header row above. Versions 27 and 0 print as
      // "27.0", while 0 and 0 print as "-".
      classes.push_back({vlt::host::wideToUtf8(m.name), text(cls->name()), text(cls->parentName()),
                         text(cls->dxfName()), text(cls->appName()), std::to_string(cls->proxyFlags()),
                         versioned ? std::to_string(cls->dwgVersion()) + "." + std::to_string(cls->maintenanceVersion())
                                   : std::string("-")});
    }
  }
  printTable(out, classes);
  return kExitOk;
}

}  // namespace

Command addModulesCommand(CLI::App& app) {
  auto* sub = app.add_subcommand("modules", "Load object modules and list their classes");
  struct Options {
    std::vector<std::string> modulePath;
    std::vector<std::string> modules;
  };
  // The parser fills these fields after this function has returned, so they live on the heap and
  // the action's copy of the pointer keeps them alive.
  auto opts = std::make_shared<Options>();
  sub->add_option("--module-path", opts->modulePath,
                  "Folder searched for modules before VLT_MODULE_PATH (repeatable)")
      ->allow_extra_args(false);
  sub->add_option("module", opts->modules,
                  "Modules to load, by name (vltbase.dbx, vltbase) or path");
  return {sub, [opts]() {
            // Folders are registered before the first load so that every module named is looked up
            // with them in place. A bad folder is a usage error and ends the command before
            // anything is loaded.
            for (const auto& folder : opts->modulePath) {
              std::error_code ec;
              // The error_code overload does not throw, so a path that cannot be examined is
              // reported like a missing folder.
              if (!std::filesystem::is_directory(folder, ec)) {
                std::cerr << "vltdbx: --module-path: no such folder: " << folder << "\n";
                return kExitUsage;
              }
              vlt::host::addModuleSearchFolder(folder);
            }
            // The first module that fails to load ends the command without a listing. With no
            // modules named, the loop is skipped and the listing shows whatever is already loaded.
            for (const auto& module : opts->modules) {
              const std::wstring name = vlt::host::utf8ToWide(module);
              // The linker prints its own reason; the summary names the module.
              if (!acrxDynamicLinker->loadModule(name.c_str(), false, false)) {
                std::cerr << "vltdbx: " << vlt::host::wideToUtf8(vlt::host::lastModuleError())
                          << "\n";
                return kExitFailure;
              }
            }
            return listModules(std::cout);
          }};
}

}  // namespace vltdbx
