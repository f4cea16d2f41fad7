#pragma once
// The installation the loader works out for one start: where it lies, the
// optional developer configuration "loader.json" beside it, the product
// family's registry values, the development-tree root and the shared
// components folder. Problems become lines of `messages`.
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

namespace vlt::loader {

struct LoaderDirectories {
  // Runs the discovery for the loaded module of file name `loaderName`;
  // never fails.
  explicit LoaderDirectories(const std::wstring& loaderName);

  std::int32_t language = 0;
  bool loadBinariesFromLoaderPath = false;
  std::filesystem::path loaderDir;
  std::filesystem::path analysis32Dir;
  std::filesystem::path analysis64Dir;
  std::filesystem::path analysisDir;
  std::filesystem::path virazuDir;
  std::filesystem::path veltcadDir;
  std::filesystem::path veltplusDir;
  std::filesystem::path dbxDir;
  std::filesystem::path libsDir;
  // Issue lines, each ending in "\n".
  std::wostringstream messages;
  std::wstring loaderName;
};

}  // namespace vlt::loader
