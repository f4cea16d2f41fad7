// vltdbx: the command-line host. Loads object modules and works on drawings.
#include "commands.h"

#include "core/version.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

// A drawing takes many small allocations: the C library's heap in large
// pages (where the system has them) saves most of the page faults of
// opening, saving and drawing it. The setting is read at process start, so
// the process starts itself once more with it, unless the caller chose the
// library's settings. That second start costs about as much as a small
// drawing's whole work, so it is made only when a file named on the command
// line is large enough to gain from it: from 2 MiB, some 15 000 entities of
// DXF text or 30 000 of a binary drawing, the large pages save more than
// the second start costs (a picture keeps little more than the open
// drawing: the same size holds for it).
bool namesLargeFile(int argc, char** argv) {
  constexpr off_t from = 2 << 20;
  for (int i = 1; i < argc; ++i) {
    struct stat st {};
    if (argv[i][0] != '-' && ::stat(argv[i], &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= from) return true;
  }
  return false;
}

void startWithLargePages(int argc, char** argv) {
  if (std::getenv("GLIBC_TUNABLES") != nullptr || !namesLargeFile(argc, argv)) return;
  ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 0);
  ::execv("/proc/self/exe", argv);
  // Without the new start (no /proc): on as it is.
}

}  // namespace

int main(int argc, char** argv) {
  startWithLargePages(argc, argv);
  CLI::App app{"vltdbx - command-line host for the object modules"};
  app.set_version_flag("--version", std::string("vltdbx ") + vlt::host::kVersion);
  app.require_subcommand(0, 1);

  std::vector<vltdbx::Command> commands;
  commands.push_back(vltdbx::addModulesCommand(app));
  commands.push_back(vltdbx::addInfoCommand(app));
  commands.push_back(vltdbx::addListCommand(app));
  commands.push_back(vltdbx::addAuditCommand(app));
  commands.push_back(vltdbx::addConvertCommand(app));
  commands.push_back(vltdbx::addRenderCommand(app));
  commands.push_back(vltdbx::addSampleCommand(app));

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "vltdbx: " << e.what() << "\n" << "Run 'vltdbx --help' for usage.\n";
    return vltdbx::kExitUsage;
  }

  for (auto& command : commands)
    if (command.sub->parsed()) return command.action();

  std::cout << app.help();
  return vltdbx::kExitOk;
}
