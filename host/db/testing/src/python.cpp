// Runs the system's Python with its arguments passed as they are.
#include "python.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <iterator>

// Starts the Python interpreter with posix_spawn, waits for it to end and returns its exit code
// and output. The output goes through a file and not a pipe, so the child can write any amount
// while the parent only waits. The child gets this process's environment.
extern char** environ;

namespace vlt::host::testing {

PythonRun runPython(const std::vector<std::string>& args, const std::filesystem::path& outputFile) {
  static const std::string kPython = "/usr/bin/python3";
  std::vector<std::string> argv{kPython};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  // The pointers lead into argv's strings, so argv must not change from here on.
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Comes after the open, so that stderr follows stdout into the same file.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  PythonRun run;
  pid_t pid = 0;
  run.started = posix_spawn(&pid, kPython.c_str(), &actions, nullptr, pointers.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!run.started) return run;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal leaves exitCode at -1.
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  std::ifstream in(outputFile, std::ios::binary);
  run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace vlt::host::testing
