#pragma once
// The rows of a kept table of what a record's reader answers (kept with
// expectAsKept, keptfile.h): the record's bytes, the answer for the record
// whole (with the values read), for the record cut at every length (lengths
// with the same answer in one row), for a newer version word at its front
// and for another end word at its end. An answer is what the test's `read`
// makes of the bytes; `raisedText` gives the assertions a read raised in
// the table's form.
#include "vlt_assert/recorder.h"

#include "core/textcodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vlt::kit::testing {

// " [expression name=value ...]" for each assertion recorded.
inline std::string raisedText(const vlt::smartassert::testing::AssertRecorder& raised) {
  std::ostringstream out;
  for (const auto& a : raised.records()) {
    out << " [" << a.expression();
    for (const auto& [name, value] : a.values()) {
      out << " " << vlt::host::wideToUtf8(name) << "=" << vlt::host::wideToUtf8(value);
    }
    out << "]";
  }
  return out.str();
}

struct KeptRecord {
  std::string name;
  std::vector<std::uint8_t> bytes;
  // The answer for `bytes`; with `whole`, the values read after it.
  std::function<std::string(std::vector<std::uint8_t> bytes, bool whole)> read;
  // The version word the record starts with and a newer one in its place
  // (no row when `newer` is empty), the end word it ends with and another.
  std::vector<std::uint8_t> version;
  std::vector<std::uint8_t> newer;
  std::vector<std::uint8_t> endWord;
  std::vector<std::uint8_t> otherEndWord;
};

inline std::string reportsOf(const KeptRecord& c) {
  const std::vector<std::uint8_t>& bytes = c.bytes;
  std::ostringstream out;
  out << "== " << c.name << "\n";
  out << "bytes:";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    static const char* const kHex = "0123456789abcdef";
    if (i % 32 == 0) out << "\n ";
    out << kHex[bytes[i] >> 4] << kHex[bytes[i] & 15];
  }
  out << "\nwhole: " << c.read(bytes, true) << "\n";
  std::string run;
  std::size_t first = 0;
  for (std::size_t n = 0; n <= bytes.size(); ++n) {
    std::string answer = c.read(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + n), false);
    if (n == bytes.size()) answer += " (whole)";
    if (n > 0 && answer != run) {
      out << "cut " << first << (n - 1 > first ? "-" + std::to_string(n - 1) : "") << ": " << run << "\n";
      first = n;
    }
    run = answer;
  }
  out << "cut " << first << (bytes.size() > first ? "-" + std::to_string(bytes.size()) : "") << ": " << run << "\n";
  auto replaced = [&](bool atEnd, const std::vector<std::uint8_t>& was, const std::vector<std::uint8_t>& now) {
    EXPECT_GE(bytes.size(), was.size()) << c.name;
    if (bytes.size() < was.size()) return std::string("(shorter than its word)");
    std::vector<std::uint8_t> b;
    if (atEnd) {
      EXPECT_TRUE(std::equal(was.begin(), was.end(), bytes.end() - static_cast<std::ptrdiff_t>(was.size()))) << c.name;
      b.assign(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(was.size()));
      b.insert(b.end(), now.begin(), now.end());
    } else {
      EXPECT_TRUE(std::equal(was.begin(), was.end(), bytes.begin())) << c.name;
      b = now;
      b.insert(b.end(), bytes.begin() + static_cast<std::ptrdiff_t>(was.size()), bytes.end());
    }
    return c.read(std::move(b), false);
  };
  if (!c.newer.empty()) out << "newer version: " << replaced(false, c.version, c.newer) << "\n";
  if (!c.otherEndWord.empty()) out << "other end word: " << replaced(true, c.endWord, c.otherEndWord) << "\n";
  return out.str();
}

}  // namespace vlt::kit::testing
