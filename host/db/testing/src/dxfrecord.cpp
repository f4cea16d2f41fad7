// One object's record picked out of DXF text by its handle, and a class
// entry added to the text.
#include "db/testing/drawings.h"

#include "core/textcodec.h"

#include <cstdio>
#include <sstream>

namespace vlt::host::testing {
namespace {

// Works on DXF as plain text made of pairs of lines, a group code and its value. dxfRecordOf
// gathers the pairs into a record that starts anew at each group 0 and returns the one whose group
// 5 or 105 holds the handle, or an empty string. withClassListed puts a CLASS entry right after
// the name of the CLASSES section. trimmed lets codes and handles compare whatever their padding
// or a trailing carriage return.
std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string dxfRecordOf(const std::string& dxf, const AcDbHandle& handle) {
  char hex[24];
  // Handles stand in DXF as upper-case hex without leading zeros: 255 is sought as FF.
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
    // Only marks the record; its remaining pairs are still gathered until the next group 0.
    if ((group == "5" || group == "105") && trimmed(value) == hex) found = true;
  }
  return found ? record : std::string();
}

std::string withClassListed(const std::string& dxf, const AcRxClass& cls, bool entity) {
  const std::string section = "  2\nCLASSES\n";
  const auto at = dxf.find(section);
  const std::string name = wideToUtf8(cls.name());
  if (at == std::string::npos) return dxf;
  const auto end = dxf.find("ENDSEC", at);
  // The line breaks on both sides make the whole name match, so a class whose name only begins
  // alike does not count as listed.
  if (dxf.substr(at, end - at).find("\n  2\n" + name + "\n") != std::string::npos) return dxf;
  const std::string entry = "  0\nCLASS\n  1\n" + wideToUtf8(cls.dxfName() != nullptr ? cls.dxfName() : cls.name()) +
                            "\n  2\n" + name + "\n  3\n" + wideToUtf8(cls.appName() != nullptr ? cls.appName() : L"") +
                            "\n 90\n" + std::to_string(cls.proxyFlags()) + "\n 91\n1\n280\n0\n281\n" +
                            (entity ? "1" : "0") + "\n";
  std::string listed = dxf;
  listed.insert(at + section.size(), entry);
  return listed;
}

}  // namespace vlt::host::testing
