#pragma once
// The rows of a kept table of what a record's reader answers (kept with
// expectAsKept, keptfile.h): the record's bytes, the answer for the record
// whole (with the values read), for the record cut at every length (lengths
// with the same answer in one row), for a newer version word at its front
// and for another end word at its end. An answer is what the test's `read`
// makes of the bytes; `raisedText` gives the assertions a read raised in
// the table's form. The DXF rows of a record are dxfReportsOf's, and
// dxfAnswerOf the usual answer for them.
#include "vlt_assert/mfc_handler.h"
#include "vlt_assert/recorder.h"
#include "vlt_assert/smartassert.h"

#include "core/textcodec.h"
#include "db/memorydxffiler.h"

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

// While it lives, the host's message-box report handler is off (when it was
// on). A table's reads raise assertions by the thousand and take them from
// their recorders; each would also have its report text made and a dialog
// recorded that no row shows (an eighth of a table's time).
class MessageBoxesOff {
 public:
  MessageBoxesOff()
      : m_was(vlt::smartassert::SmartAssert::isHandlerRegistered(&vlt_assert_mfc_handler)) {
    if (m_was) vlt::smartassert::SmartAssert::unregHandlerFn(&vlt_assert_mfc_handler);
  }
  ~MessageBoxesOff() {
    if (m_was) vlt::smartassert::SmartAssert::regHandlerFn(&vlt_assert_mfc_handler);
  }
  MessageBoxesOff(const MessageBoxesOff&) = delete;
  MessageBoxesOff& operator=(const MessageBoxesOff&) = delete;

 private:
  bool m_was;
};

struct KeptRecord {
  std::string name;
  std::vector<std::uint8_t> bytes;
  // The answer for `bytes`; with `whole`, the values read after it.
  std::function<std::string(std::vector<std::uint8_t> bytes, bool whole)> read;
  // The version word the record holds at `versionAt` (its start, or after
  // the base part) and a newer one in its place (no row when `newer` is
  // empty), the end word it ends with and another.
  std::size_t versionAt = 0;
  std::vector<std::uint8_t> version;
  std::vector<std::uint8_t> newer;
  std::vector<std::uint8_t> endWord;
  std::vector<std::uint8_t> otherEndWord;
};

inline std::string reportsOf(const KeptRecord& c) {
  const MessageBoxesOff quiet;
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
  // The word `was` at `at` replaced by `now`.
  auto replaced = [&](std::size_t at, const std::vector<std::uint8_t>& was, const std::vector<std::uint8_t>& now) {
    EXPECT_GE(bytes.size(), at + was.size()) << c.name;
    if (bytes.size() < at + was.size()) return std::string("(shorter than its word)");
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    EXPECT_TRUE(std::equal(was.begin(), was.end(), from)) << c.name;
    std::vector<std::uint8_t> b(bytes.begin(), from);
    b.insert(b.end(), now.begin(), now.end());
    b.insert(b.end(), from + static_cast<std::ptrdiff_t>(was.size()), bytes.end());
    return c.read(std::move(b), false);
  };
  if (!c.newer.empty()) out << "newer version: " << replaced(c.versionAt, c.version, c.newer) << "\n";
  if (!c.otherEndWord.empty()) {
    const std::size_t end = bytes.size() >= c.endWord.size() ? bytes.size() - c.endWord.size() : 0;
    out << "other end word: " << replaced(end, c.endWord, c.otherEndWord) << "\n";
  }
  return out.str();
}

// The DXF rows: the record whole, cut at every group, its version group
// (the one after its subclass marker) newer, another subclass marker, no
// subclass markers at all (the host hands over every group from the handle
// on) and the record without its part; of a part without a marker of its
// own (an empty `marker`), the record whole and cut.
struct KeptDxfRecord {
  std::string name;
  std::vector<vlt::host::DxfItem> items;
  std::wstring marker;  // empty: a part without a marker of its own
  // Whether the version group follows the marker (no newer-version row
  // otherwise).
  bool versionAfterMarker = true;
  // The answer for `items`; with `whole`, the values read after it; with
  // `withoutMarkers`, read as from a file without subclass markers.
  std::function<std::string(const std::vector<vlt::host::DxfItem>& items, bool whole, bool withoutMarkers)> read;
};

// What a fresh T answers for the DXF `items` read in `database` (with
// `withoutMarkers`, as from a file without subclass markers): its status,
// the assertions raised and, with `whole`, what `values` makes of it.
template <class T, class Values>
std::string dxfAnswerOf(AcDbDatabase* database, const std::vector<vlt::host::DxfItem>& items, bool whole,
                        bool withoutMarkers, Values&& values) {
  vlt::host::MemoryDxfFiler in(AcDb::kFileFiler, database);
  in.setItems(items);
  in.setWithoutSubclassMarkers(withoutMarkers);
  T got;
  vlt::smartassert::testing::AssertRecorder raised;
  const Acad::ErrorStatus es = got.dxfInFields(&in);
  std::string answer = std::to_string(static_cast<int>(es)) + raisedText(raised);
  if (whole) answer += values(got);
  return answer;
}

inline std::string dxfReportsOf(const KeptDxfRecord& c) {
  const MessageBoxesOff quiet;
  using vlt::host::DxfItem;
  const std::vector<DxfItem>& items = c.items;
  std::ostringstream rows;
  rows << "== " << c.name << " (DXF, " << items.size() << " groups)\n";
  rows << "whole: " << c.read(items, true, false) << "\n";
  std::string run;
  std::size_t first = 0;
  for (std::size_t n = 0; n <= items.size(); ++n) {
    std::string answer =
        c.read(std::vector<DxfItem>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n)), false, false);
    if (n == items.size()) answer += " (whole)";
    if (n > 0 && answer != run) {
      rows << "cut " << first << (n - 1 > first ? "-" + std::to_string(n - 1) : "") << ": " << run << "\n";
      first = n;
    }
    run = answer;
  }
  rows << "cut " << first << (items.size() > first ? "-" + std::to_string(items.size()) : "") << ": " << run << "\n";
  if (c.marker.empty()) return rows.str();
  std::size_t at = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == 100 && items[i].text == c.marker) at = i;
  }
  EXPECT_LT(at + 1, items.size()) << c.name;
  if (at + 1 >= items.size()) return rows.str();
  if (c.versionAfterMarker) {
    std::vector<DxfItem> newer = items;
    newer[at + 1] = DxfItem::makeInteger(items[at + 1].code, items[at + 1].integer + 1);
    rows << "newer version: " << c.read(newer, false, false) << "\n";
  }
  std::vector<DxfItem> other = items;
  other[at] = DxfItem::makeText(100, L"VLT_Other");
  rows << "other subclass marker: " << c.read(other, false, false) << "\n";
  std::vector<DxfItem> bare;
  for (const DxfItem& item : items) {
    if (item.code != 100) bare.push_back(item);
  }
  rows << "no subclass markers: " << c.read(bare, true, true) << "\n";
  const std::vector<DxfItem> without(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(at));
  rows << "without the part: " << c.read(without, true, false) << "\n";
  return rows.str();
}

}  // namespace vlt::kit::testing
