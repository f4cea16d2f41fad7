// The DXF check of module tests: ezdxf reads the text and audits it.
#include "vltmodulekit/testing/roundtrip.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vlt::kit::testing {

::testing::AssertionResult ezdxfAuditsClean(const std::string& dxf, const std::string& python) {
  // Tried first, so that a missing package is reported as such and not as a refused DXF.
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
    return ::testing::AssertionFailure() << "python3-ezdxf is missing (scripts/setup installs it)";
  namespace fs = std::filesystem;
  static int serial = 0;
  // The process id keeps parallel test programs apart and the serial keeps calls within one
  // program apart: the third call in process 812 works in vlt_ezdxf_812_3.
  const fs::path dir = fs::temp_directory_path() /
                       ("vlt_ezdxf_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
  fs::create_directories(dir);
  // Each temporary stream closes at the end of its statement, so both files are complete before
  // Python starts.
  std::ofstream(dir / "drawing.dxf", std::ios::binary) << dxf;
  // Fixes fail the check as errors do. The caller's Python runs last, only after an audit with
  // neither, and fails the check by raising or by exiting with a nonzero status.
  std::ofstream(dir / "check.py") << "import sys, ezdxf\n"
                                     "doc = ezdxf.readfile(sys.argv[1])\n"
                                     "auditor = doc.audit()\n"
                                     "for e in auditor.errors: print('error:', e.message)\n"
                                     "for f in auditor.fixes: print('fixed:', f.message)\n"
                                     "if auditor.has_errors or auditor.has_fixes: sys.exit(1)\n"
                                  << python << "\n";
  const std::string command = "/usr/bin/python3 '" + (dir / "check.py").string() + "' '" +
                              (dir / "drawing.dxf").string() + "' > '" + (dir / "out.txt").string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(dir / "out.txt");
  // Read before the folder is removed; it holds tracebacks too, since stderr goes to the same
  // file.
  const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove_all(dir);
  if (status != 0) return ::testing::AssertionFailure() << "ezdxf refused the DXF or its audit found:\n" << output;
  return ::testing::AssertionSuccess();
}

}  // namespace vlt::kit::testing
