// Files of the build and source tree for test programs: the build gives a
// program's sources their paths relative to the program's folder
// (vlt_test_path in cmake/Vlt.cmake), so that the compile line, and what is
// compiled, reads the same in every checkout; this finds them from the
// running program.
#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace vlt::testing {

// The absolute path of `relative` (a path relative to the folder of the
// running program), valid for the whole run.
inline const char* programRelative(const char* relative) {
  static std::mutex guard;
  static std::map<std::string, std::string> paths;
  const std::lock_guard lock(guard);
  auto [it, added] = paths.try_emplace(relative);
  if (added) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
      paths.erase(it);
      throw std::runtime_error("the test program's folder is not known: " + error.message());
    }
    it->second = (program.parent_path() / relative).lexically_normal().string();
  }
  return it->second.c_str();
}

}  // namespace vlt::testing
