#pragma once
// One loading run: the fixed list of support libraries and modules under
// the directories found, loaded in order up to the first that cannot be.
#include "vltloader/loaderdirectories.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::loader {

class ModuleLoader {
 public:
  explicit ModuleLoader(const LoaderDirectories& directories);

  // Chooses the directories, builds the list and loads it; true when every
  // listed file is loaded.
  bool loadAll();
  // Loads `list` in order with `moduleDir` as the DLL search directory;
  // stops at the first failure. The search directory is set back after.
  bool loadModules(const std::vector<std::filesystem::path>& list, const std::filesystem::path& moduleDir);
  // Loads one file by its extension: ".dll" through the library loader,
  // ".dbx", ".crx" and ".arx" through the host's dynamic linker.
  bool loadModule(const std::filesystem::path& path);

  // The list of files in load order: the support libraries from
  // `libraryDir`, then the modules from `moduleDir`, the two optional
  // groups only when their first module lies there.
  static std::vector<std::filesystem::path> moduleList(const std::filesystem::path& moduleDir,
                                                       const std::filesystem::path& libraryDir);

  std::wstring messages() const { return messages_.str(); }

 private:
  const LoaderDirectories* directories_;
  std::wostringstream messages_;
};

// Holds the DLL search directory saved when it was made and sets it back
// when it goes, however the scope is left.
class DllDirectoryGuard {
 public:
  DllDirectoryGuard();
  ~DllDirectoryGuard();
  DllDirectoryGuard(const DllDirectoryGuard&) = delete;
  DllDirectoryGuard& operator=(const DllDirectoryGuard&) = delete;

  const std::wstring& saved() const { return saved_; }

 private:
  std::wstring saved_;
};

}  // namespace vlt::loader
