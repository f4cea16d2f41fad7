// ezdxf reads a test's DXF, audits it and runs the test's own checks.
#include "db/testing/ezdxf.h"

#include "python.h"

#include <unistd.h>

#include <fstream>
#include <system_error>

namespace vlt::host::testing {
namespace {

namespace fs = std::filesystem;

// A folder of its own for one check, removed with it.
class ScratchFolder {
 public:
  // The process id keeps test programs running side by side apart, the serial the checks within
  // one: the second folder of process 4711 ends in vlt_ezdxf_4711_2.
  ScratchFolder() {
    static int serial = 0;
    path_ = fs::temp_directory_path() /
            ("vlt_ezdxf_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    fs::create_directories(path_);
  }
  ~ScratchFolder() {
    // With an error code a failed removal is passed over instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

constexpr const char* kMissing = "python3-ezdxf is missing (scripts/setup installs it)";

bool ezdxfInstalled(const fs::path& folder) {
  // The static asks Python once per program; later calls return that first answer and leave their
  // folder alone.
  static const bool installed = runPython({"-c", "import ezdxf"}, folder / "import.txt").exitCode == 0;
  return installed;
}

// Reads the file, prints what the audit found and fails on it, then the checks.
std::string scriptWith(const std::string& checks) {
  // The DXF path is sys.argv[1], so a caller's own arguments start at sys.argv[2]. A fix made by
  // the audit fails the run as an error does, and before the checks begin. The checks are pasted
  // in at the top level, so they start unindented and can use doc, auditor and the imported
  // modules.
  return "import sys, math, ezdxf\n"
         "doc = ezdxf.readfile(sys.argv[1])\n"
         "auditor = doc.audit()\n"
         "for e in auditor.errors: print('audit error:', e.message)\n"
         "for f in auditor.fixes: print('audit fixed:', f.message)\n"
         "if auditor.has_errors or auditor.has_fixes: sys.exit(1)\n" +
         checks + "\n";
}

::testing::AssertionResult check(const ScratchFolder& folder, const fs::path& dxf, const std::string& checks,
                                 const std::vector<std::string>& args) {
  if (!ezdxfInstalled(folder.path())) return ::testing::AssertionFailure() << kMissing;
  const fs::path script = folder.path() / "check.py";
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before Python opens it.
  std::ofstream(script) << scriptWith(checks);
  std::vector<std::string> argv{script.string(), dxf.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  const PythonRun run = runPython(argv, folder.path() / "output.txt");
  // Asked first, because a process that was never made also has an exitCode of -1.
  if (!run.started) return ::testing::AssertionFailure() << "python3 could not be started";
  if (run.exitCode != 0)
    return ::testing::AssertionFailure() << "ezdxf refused the DXF, its audit found something or a check failed:\n"
                                         << run.output;
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult ezdxfAccepts(const fs::path& dxf, const std::string& checks,
                                        const std::vector<std::string>& args) {
  const ScratchFolder folder;
  return check(folder, dxf, checks, args);
}

::testing::AssertionResult ezdxfAcceptsText(const std::string& dxf, const std::string& checks,
                                            const std::vector<std::string>& args) {
  const ScratchFolder folder;
  const fs::path file = folder.path() / "drawing.dxf";
  // Binary mode keeps the text's line ends byte for byte.
  std::ofstream(file, std::ios::binary) << dxf;
  return check(folder, file, checks, args);
}

}  // namespace vlt::host::testing
