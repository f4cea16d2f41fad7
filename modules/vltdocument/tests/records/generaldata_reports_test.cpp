// What the general data's text reader answers, kept in generaldata_reports.txt:
// every stored version (none, older, current, newer, below zero) with sizes
// in, below and beyond the data, and an entry missing; the answer, the
// assertions raised (expression and values) and the text read, in code
// units. VLT_WRITE_GENERALDATA_REPORTS=1 writes the file anew.
#include "records_fixture.h"

#include "vltdocument/generaldata.h"

#include "vltmodulekit/testing/keptfile.h"
#include "vltmodulekit/testing/recordreports.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>

#ifndef VLTDOCUMENT_SOURCE_DIR
#error "VLTDOCUMENT_SOURCE_DIR names the module's folder"
#endif

namespace vlt::doc::test::generaldata_reports_test {
namespace {

using vlt::kit::testing::TestDrawing;

// One stored text: each entry, absent where not given.
struct StoredText {
  const char* name;
  std::optional<std::int32_t> version;
  std::optional<std::int32_t> size;
  std::optional<std::string> data;
};

std::string unitsOf(const std::wstring& text) {
  std::string out;
  char unit[16];
  for (const wchar_t c : text) {
    std::snprintf(unit, sizeof unit, " %04x", static_cast<unsigned>(c));
    out += unit;
  }
  return out;
}

class GeneralDataReports : public RecordsTest {
 protected:
  TestDrawing drawing;
};

TEST_F(GeneralDataReports, TheTextReaderAnswersAsKept) {
  using namespace std::string_literals;
  const StoredText cases[] = {
      {"current", 2, 3, "a\0b\0c\0"s},
      {"current, empty", 2, 0, std::nullopt},
      {"current, size below the data", 2, 1, "a\0b\0"s},
      {"current, data cut", 2, 3, "a\0b\0c"s},
      {"current, size below zero", 2, -1, "a\0"s},
      {"current, no size", 2, std::nullopt, "a\0"s},
      {"current, no data", 2, 2, std::nullopt},
      {"current, beyond the 16-bit range", 2, 2, "\x3d\xd8\x00\xde"s},
      {"older", 1, 3, "abc"s},
      {"older, units of two bytes", 1, 4, "A\0B\0"s},
      {"older, data cut", 1, 4, "abc"s},
      {"no version", std::nullopt, 2, "xy"s},
      {"version 0", 0, 2, "xy"s},
      {"version below zero", -3, 2, "xy"s},
      {"newer", 3, 2, "x\0y\0"s},
      {"newer, data cut", 3, 2, "x\0y"s},
  };
  std::string all;
  for (const StoredText& c : cases) {
    const std::wstring key = std::wstring(c.name, c.name + std::char_traits<char>::length(c.name));
    if (c.version) {
      ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", key + L".version", &*c.version, 4));
    }
    if (c.size) {
      ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", key + L".size", &*c.size, 4));
    }
    if (c.data) {
      ASSERT_TRUE(vlt::acad::nod_writeGeneralData(L"D", key + L".data", c.data->data(),
                                                  static_cast<unsigned>(c.data->size())));
    }
    std::wstring text = L"\u0162\u0162\u0162\u0162\u0162";
    vlt::smartassert::testing::AssertRecorder raised;
    const bool read = vlt::acad::nod_readGeneralData(L"D", key, text);
    std::ostringstream answer;
    answer << "== " << c.name << "\n" << (read ? "read" : "refused") << vlt::kit::testing::raisedText(raised)
           << "\n  text" << unitsOf(text) << "\n";
    all += answer.str();
  }
  vlt::kit::testing::expectAsKept(std::string(VLTDOCUMENT_SOURCE_DIR) + "/tests/records/generaldata_reports.txt",
                                  all, "VLT_WRITE_GENERALDATA_REPORTS");
}

}  // namespace
}  // namespace vlt::doc::test::generaldata_reports_test
