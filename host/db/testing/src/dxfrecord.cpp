// One object's record picked out of DXF text by its handle.
#include "db/testing/drawings.h"

#include <cstdio>
#include <sstream>

namespace vlt::host::testing {
namespace {

std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string dxfRecordOf(const std::string& dxf, const AcDbHandle& handle) {
  char hex[24];
  std::snprintf(hex, sizeof hex, "%llX", static_cast<unsigned long long>(handle.value()));
  std::istringstream in(dxf);
  std::string code, value, record;
  bool found = false;
  while (std::getline(in, code) && std::getline(in, value)) {
    const std::string group = trimmed(code);
    if (group == "0") {
      if (found) return record;
      record.clear();
    }
    record += code + "\n" + value + "\n";
    if ((group == "5" || group == "105") && trimmed(value) == hex) found = true;
  }
  return found ? record : std::string();
}

}  // namespace vlt::host::testing
