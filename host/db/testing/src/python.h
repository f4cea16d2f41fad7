#pragma once
// The system's Python run as a child process, without a shell between.
#include <filesystem>
#include <string>
#include <vector>

namespace vlt::host::testing {

struct PythonRun {
  bool started = false;  // false: the process could not be made
  int exitCode = -1;     // -1 when it did not end normally
  std::string output;    // what it wrote to stdout and stderr
};

// Runs /usr/bin/python3 with `args`; its output goes to `outputFile`, read
// back into the result.
PythonRun runPython(const std::vector<std::string>& args, const std::filesystem::path& outputFile);

}  // namespace vlt::host::testing
