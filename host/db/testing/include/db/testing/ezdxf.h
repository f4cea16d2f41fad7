#pragma once
// The DXF check every test shares: ezdxf, an independent DXF reader, reads
// the file and audits it. scripts/setup installs python3-ezdxf, so a missing
// ezdxf is a failure, never a skipped or unchecked test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vlt::host::testing {

// ezdxf reads the DXF file and its audit finds no error and fixes nothing;
// then `checks` runs: Python at the top level of the script, with `doc` the
// document read and `sys.argv[2:]` the `args`, failing by a failed assert or
// a non-zero exit. The failure carries what the script printed.
::testing::AssertionResult ezdxfAccepts(const std::filesystem::path& dxf, const std::string& checks = "",
                                        const std::vector<std::string>& args = {});
// The same for DXF text in memory.
::testing::AssertionResult ezdxfAcceptsText(const std::string& dxf, const std::string& checks = "",
                                            const std::vector<std::string>& args = {});

}  // namespace vlt::host::testing
