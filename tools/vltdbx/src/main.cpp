// vltdbx: the command-line host. Loads object modules and works on drawings.
#include "commands.h"

#include "core/version.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <vector>

namespace {

// The size of the largest regular file named on the command line.
std::uint64_t largestNamedFile(int argc, char** argv) {
  std::uint64_t largest = 0;
  for (int i = 1; i < argc; ++i) {
    struct stat st {};
    if (argv[i][0] != '-' && ::stat(argv[i], &st) == 0 && S_ISREG(st.st_mode))
      largest = std::max(largest, static_cast<std::uint64_t>(st.st_size));
  }
  return largest;
}

// A drawing takes many small allocations. For a drawing from some 8 000
// entities on, the C library's heap grows at once by more than the drawing
// will take (some 3 times its DXF text or 7 times its binary file; what is
// not used is only reserved), and the kernel is asked to back that part of
// the heap with large pages where it has them: that saves most of the page
// faults and address-translation misses of opening, saving and drawing it,
// for memory taken in steps of a large page. Buffers up to 1 MiB (the file
// windows) come from the heap too; larger ones, which grow and go, keep
// pages of their own. Unless the caller chose the library's settings.
void takeHeapInLargePages(std::uint64_t fileBytes) {
  constexpr std::uint64_t from = 512 << 10;
  if (fileBytes < from || std::getenv("GLIBC_TUNABLES") != nullptr) return;
  const std::uint64_t pad = std::clamp<std::uint64_t>(16 * fileBytes, std::uint64_t{32} << 20, std::uint64_t{1} << 30);
  ::mallopt(M_TOP_PAD, static_cast<int>(pad));
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Allocations below the heap's free top until the heap grows by the pad.
  constexpr std::size_t probe = 120 << 10;
  auto* const before = static_cast<char*>(::sbrk(0));
  std::array<void*, 4> held{};
  for (void*& block : held) {
    if (static_cast<char*>(::sbrk(0)) != before) break;
    block = std::malloc(probe);
  }
  for (void* block : held) std::free(block);
  auto* const after = static_cast<char*>(::sbrk(0));
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(before) + page - 1) / page * page;
  const auto last = reinterpret_cast<std::uintptr_t>(after);
  if (before != reinterpret_cast<char*>(-1) && last > first)
    ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

int main(int argc, char** argv) {
  takeHeapInLargePages(largestNamedFile(argc, argv));
  CLI::App app{"vltdbx - command-line host for the object modules"};
  app.footer(
      "Run 'vltdbx help COMMAND' (or 'vltdbx COMMAND --help') for a command's options.\n"
      "Exit codes: 0 success (audit: no error is left in the drawing), 1 failure (audit: errors remain),\n"
      "2 usage error.");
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
  commands.push_back(vltdbx::addHelpCommand(app));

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

  // No command: the usage, as for any other usage error.
  std::cerr << app.help();
  return vltdbx::kExitUsage;
}
