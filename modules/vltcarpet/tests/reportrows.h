#pragma once
// What the kept report tables of the module's records share: a digest of
// the values a cut record left and the rows of a DXF record without a
// subclass marker of its own.
#include "db/memorydxffiler.h"
#include "vltmodulekit/testing/recordreports.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::carpet::test {

// A short digest of the values a cut record left, so that a row shows how
// far its read took the object (FNV-1a of their text).
inline std::string digestOf(const std::string& values) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : values) h = (h ^ c) * 16777619u;
  std::ostringstream out;
  out << " values #" << std::hex << h;
  return out.str();
}

// The rows of a DXF record without a subclass marker of its own: whole and
// cut at every group.
inline std::string dxfCutRows(const std::string& name, const std::vector<vlt::host::DxfItem>& items,
                              const std::function<std::string(const std::vector<vlt::host::DxfItem>&, bool)>& read) {
  const vlt::kit::testing::MessageBoxesOff quiet;
  std::ostringstream rows;
  rows << "== " << name << " (DXF, " << items.size() << " groups)\n";
  rows << "whole: " << read(items, true) << "\n";
  std::string run;
  std::size_t first = 0;
  for (std::size_t n = 0; n <= items.size(); ++n) {
    const auto end = items.begin() + static_cast<std::ptrdiff_t>(n);
    std::string answer = read(std::vector<vlt::host::DxfItem>(items.begin(), end), false);
    if (n == items.size()) answer += " (whole)";
    if (n > 0 && answer != run) {
      rows << "cut " << first << (n - 1 > first ? "-" + std::to_string(n - 1) : "") << ": " << run << "\n";
      first = n;
    }
    run = answer;
  }
  rows << "cut " << first << (items.size() > first ? "-" + std::to_string(items.size()) : "") << ": " << run << "\n";
  return rows.str();
}

}  // namespace vlt::carpet::test
