// A wide text kept as three values of a keyed byte store: the values
// written, each version read back, and the refusals that leave the text as
// it was.
#include "vltmodulekit/keyedtext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vlt::kit::test::keyedtext_test {
namespace {

using namespace std::string_literals;

// A byte store in memory, as a dictionary of small values.
struct MemoryStore {
  std::map<std::wstring, std::string> values;
  std::vector<std::wstring> refusedWrites;  // keys whose writes fail
  // The three functions are read, write and size. They hold a pointer to this store, so it must
  // outlive the result. A read fails without touching the buffer if the key is missing or holds
  // fewer bytes than asked; a longer value gives its first bytes. The size of a missing key is -1,
  // which keeps it apart from an empty value.
  KeyedBytes bytes() {
    return {[this](const std::wstring& key, void* data, unsigned length) {
              const auto it = values.find(key);
              if (it == values.end() || it->second.size() < length) return false;
              if (length > 0) std::memcpy(data, it->second.data(), length);
              return true;
            },
            [this](const std::wstring& key, const void* data, unsigned length) {
              for (const std::wstring& refused : refusedWrites)
                if (refused == key) return false;
              values[key].assign(static_cast<const char*>(data), length);
              return true;
            },
            [this](const std::wstring& key) {
              const auto it = values.find(key);
              return it == values.end() ? -1L : static_cast<long>(it->second.size());
            }};
  }
  // Stores the word's four bytes in the machine's own order; the expected texts in these tests are
  // little-endian.
  void put(const std::wstring& key, std::int32_t word) { values[key].assign(reinterpret_cast<char*>(&word), 4); }
};

struct ShortReport {
  std::wstring key;
  unsigned bytes = 0;
  std::int32_t n = 0;
};

// From version 2 on a unit takes two bytes, below that one, and a text stored without a version
// reads as version 1. The form keeps the pointer, so the report list must outlive it.
KeyedText textForm(std::vector<ShortReport>* reports) {
  return KeyedText{}.current(2).wideSince(2).olderVersion(1).reportsShortData(
      [reports](const std::wstring& key, unsigned bytes, std::int32_t n) { reports->push_back({key, bytes, n}); });
}

TEST(KeyedTextForm, TheCurrentVersionIsWrittenAsThreeValuesAndReadBack) {
  MemoryStore store;
  std::vector<ShortReport> reports;
  const KeyedText form = textForm(&reports);
  ASSERT_TRUE(form.write(store.bytes(), L"name", L"A\u00e9\U0001F600"));
  EXPECT_EQ(store.values.size(), 3u);
  // The s suffix keeps the zero bytes; a plain literal would end at the first one and compare as a
  // single character.
  EXPECT_EQ(store.values[L"name.version"], "\x02\0\0\0"s);
  EXPECT_EQ(store.values[L"name.size"], "\x04\0\0\0"s) << "UTF-16 code units, the pair counted twice";
  // U+1F600 becomes the pair D83D DE00, each unit stored low byte first: 3d d8, then 00 de.
  EXPECT_EQ(store.values[L"name.data"], "A\0\xe9\0\x3d\xd8\x00\xde"s);
  std::wstring text = L"before";
  EXPECT_TRUE(form.read(store.bytes(), L"name", text));
  EXPECT_EQ(text, L"A\u00e9\U0001F600");
  EXPECT_TRUE(reports.empty());

  // Every value is attempted; one refused makes the write fail.
  store.refusedWrites = {L"name.size"};
  EXPECT_FALSE(form.write(store.bytes(), L"name", L"xyz"));
  // The data went in although the size was refused, so the store now holds six new bytes beside
  // the old size of 4.
  EXPECT_EQ(store.values[L"name.data"], "x\0y\0z\0"s);
}

TEST(KeyedTextForm, EachStoredVersionIsReadInItsUnits) {
  struct Case {
    const char* name;
    std::optional<std::int32_t> version;
    std::int32_t size;
    std::string data;
    // Matters for one-byte versions, whose bytes are copied over the units already in the text.
    std::wstring before;
    std::wstring read;
  };
  // In the third case the bytes 61 62 63 cover the first unit and the low half of the second: 0162
  // 0162 0162 becomes 6261 0163 0162, and the fourth unit is cut off. With an empty text before,
  // the units not covered are zero, so two bytes "xy" with size 2 give 7978 and 0000.
  const Case cases[] = {
      {"current", 2, 2, "x\0y\0"s, L"", L"xy"},
      {"newer: as the current", 7, 1, "x\0"s, L"abc", L"x"},
      {"older: bytes laid over the text's units, cut to n", 1, 3, "abc"s, L"\u0162\u0162\u0162\u0162",
       L"\u6261\u0163\u0162"},
      {"no version: the older", std::nullopt, 2, "A\0B\0"s, L"", L"A\0"s},
      {"below the older: one byte a unit", -1, 2, "xy"s, L"", L"\u7978\0"s},
      {"empty, no data needed", 2, 0, ""s, L"kept?", L""},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    std::vector<ShortReport> reports;
    if (c.version) store.put(L"t.version", *c.version);
    store.put(L"t.size", c.size);
    if (!c.data.empty()) store.values[L"t.data"] = c.data;
    std::wstring text = c.before;
    EXPECT_TRUE(textForm(&reports).read(store.bytes(), L"t", text)) << c.name;
    EXPECT_EQ(text, c.read) << c.name;
    EXPECT_TRUE(reports.empty()) << c.name;
  }
}

TEST(KeyedTextForm, ARefusedTextIsLeftAsItWas) {
  struct Case {
    const char* name;
    std::int32_t version;
    std::optional<std::int32_t> size;
    std::optional<std::string> data;
    // The bytes asked for, not those found: two units of version 2 need 4 where 3 are stored,
    // three of version 1 need 3 where 2 are stored. A missing or negative size gives no length to
    // ask for, hence no report.
    unsigned reportedBytes;  // 0: no report
  };
  const Case cases[] = {
      {"no size", 2, std::nullopt, "x\0"s, 0},
      {"size below zero", 2, -1, "x\0"s, 0},
      {"data shorter than the size", 2, 2, "x\0y"s, 4},
      {"no data", 2, 1, std::nullopt, 2},
      {"older, data shorter", 1, 3, "ab"s, 3},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    std::vector<ShortReport> reports;
    store.put(L"t.version", c.version);
    if (c.size) store.put(L"t.size", *c.size);
    if (c.data) store.values[L"t.data"] = *c.data;
    std::wstring text = L"unchanged";
    EXPECT_FALSE(textForm(&reports).read(store.bytes(), L"t", text)) << c.name;
    EXPECT_EQ(text, L"unchanged") << c.name;
    if (c.reportedBytes == 0) {
      EXPECT_TRUE(reports.empty()) << c.name;
    } else {
      ASSERT_EQ(reports.size(), 1u) << c.name;
      // The report names the text's own key, without the ".data" ending.
      EXPECT_EQ(reports[0].key, L"t") << c.name;
      EXPECT_EQ(reports[0].bytes, c.reportedBytes) << c.name;
      EXPECT_EQ(reports[0].n, *c.size) << c.name;
    }
  }
}

}  // namespace
}  // namespace vlt::kit::test::keyedtext_test
