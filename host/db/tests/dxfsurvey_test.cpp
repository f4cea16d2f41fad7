// The first pass over DXF text: the quick pass finds what the full pass
// finds, and leaves to it every text the reader may refuse.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/textcodec.h"
#include "files/dxf_survey.h"

namespace {

using vlt::host::DxfSurvey;

std::string describe(const DxfSurvey& s) {
  std::wstring out = L"failed " + std::to_wstring(s.failed) + L" highest " + std::to_wstring(s.highestHandle) +
                     L" block records " + std::to_wstring(s.blockRecordTable) + L" blocks";
  for (const std::wstring& b : s.blocks) out += L" [" + b + L"]";
  for (const auto& [table, records] : s.records) {
    out += L" " + table + L":";
    for (const auto& [name, handle] : records) out += L" [" + name + L"]=" + std::to_wstring(handle);
  }
  return vlt::host::wideToUtf8(out);
}

// Whether the quick pass either leaves the text to the full pass or finds
// the same; where the full pass refuses the text, the quick pass must not
// take it.
::testing::AssertionResult agrees(const std::string& text, unsigned codePage = 0) {
  const DxfSurvey full = vlt::host::readSurvey(text, codePage);
  DxfSurvey quick;
  if (!vlt::host::skimDxf(text, codePage, quick)) return ::testing::AssertionSuccess();
  if (full.failed) return ::testing::AssertionFailure() << "the quick pass takes text the reader refuses: " << vlt::host::wideToUtf8(full.message);
  if (describe(quick) != describe(full))
    return ::testing::AssertionFailure() << "quick: " << describe(quick) << "\nfull:  " << describe(full);
  return ::testing::AssertionSuccess();
}

bool skims(const std::string& text) {
  DxfSurvey quick;
  return vlt::host::skimDxf(text, 0, quick);
}

// Tables with names and handles (105 in DIMSTYLE), blocks, entities with
// points, a comment between a point's coordinates, texts of every kind.
const std::string kDrawing =
    "999\nwritten by hand\n"
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1027\n  9\n$HANDSEED\n  5\n2FF\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nTABLES\n"
    "  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n2\n"
    "  0\nLAYER\n  5\n10\n  2\n0\n 70\n0\n 62\n7\n  6\nCONTINUOUS\n"
    "  0\nLAYER\n  5\n11\n  2\nW\xC3\xA4nde\n 70\n0\n 62\n-1\n"
    "  0\nLAYER\n  5\n0\n  5\n1A\n  2\n\n  2\nDoors\n 70\n0\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nDIMSTYLE\n  5\nA\n"
    "  0\nDIMSTYLE\n105\n1B\n  2\nStandard\n 70\n0\n340\nStandard\n"
    "  0\nENDTAB\n"
    "  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n1\n"
    "  0\nBLOCK_RECORD\n  5\n1F\n  2\n*Model_Space\n"
    "  0\nBLOCK_RECORD\n  5\n20\n  2\nDoor\n310\n0A1B\n"
    "  0\nENDTAB\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nBLOCKS\n"
    "  0\nBLOCK\n  5\n21\n  8\n0\n  2\nDoor\n 70\n0\n 10\n0.0\n 20\n0.0\n 30\n0.0\n"
    "  0\nLINE\n  5\n22\n  8\n0\n 10\n1\n999\nbetween\n 20\n2.5\n 11\n-3.\n 21\n.5\n 31\n1e3\n"
    "  0\nENDBLK\n  5\n23\n"
    "  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nINSERT\n  5\n24\n330\n1F\n  8\nDoors\n  2\nDoor\n 10\n5\n 20\n5\n 41\n+2\n"
    "  0\nTEXT\n  5\n25\n  8\n0\n 10\n1\n 20\n1\n 40\n2.5\n  1\n^J caret ^ \\U+00E4\n"
    "  0\nLWPOLYLINE\n  5\n26\n 90\n2\n 70\n1\n 10\n0\n 20\n0\n 42\n0.4\n 10\n1\n 20\n1\n"
    "1001\nAPP\n1010\n1\n1020\n2\n1030\n3\n1071\n123456\n"
    "  0\nENDSEC\n"
    "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n  3\nACAD_GROUP\n350\nD\n  0\nENDSEC\n"
    "  0\nEOF\n";

TEST(DxfSurvey, TheQuickPassFindsWhatTheFullPassFinds) {
  DxfSurvey quick;
  ASSERT_TRUE(vlt::host::skimDxf(kDrawing, 0, quick));
  EXPECT_EQ(quick.highestHandle, 0x2FFu);
  EXPECT_TRUE(quick.blockRecordTable);
  EXPECT_EQ(quick.blocks, std::vector<std::wstring>{L"Door"});
  EXPECT_EQ(quick.records[L"LAYER"].at(L"W\u00e4nde"), 0x11u);
  EXPECT_EQ(quick.records[L"LAYER"].at(L"doors"), 0x1Au);
  EXPECT_EQ(quick.records[L"DIMSTYLE"].at(L"Standard"), 0x1Bu);
  EXPECT_TRUE(agrees(kDrawing));
  EXPECT_TRUE(agrees(kDrawing, 1252));
  EXPECT_TRUE(agrees("\xEF\xBB\xBF" + kDrawing));
  EXPECT_TRUE(agrees(""));
  // Line ends of either kind, and a last line without one.
  std::string crlf;
  for (const char c : kDrawing) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(skims(crlf));
  EXPECT_TRUE(agrees(crlf));
  EXPECT_TRUE(agrees(kDrawing.substr(0, kDrawing.size() - 1)));
}

// A survey of the records read so far, continued by the quick pass over the
// rest of the text from where the reading stands, finds what a survey of
// the whole text finds, wherever the text is split between two records.
TEST(DxfSurvey, TheRecordsReadAndTheRestSurveyedFindWhatTheWholeTextGives) {
  for (const std::string& text : {kDrawing, std::string("\xEF\xBB\xBF") + kDrawing}) {
    const std::string whole = describe(vlt::host::readSurvey(text, 0));
    vlt::host::DxfTextReader reader(text);
    vlt::host::DxfSurveyRecords read;
    std::vector<vlt::host::DxfItem> items;
    int splits = 0;
    while (reader.nextRecord(items)) {
      read.add(items);
      DxfSurvey rest = read.survey();
      const auto start = static_cast<std::size_t>(reader.nextRecordStart() - text.data());
      ASSERT_TRUE(vlt::host::skimDxf(std::string_view(text).substr(start), 0, rest, read.place()))
          << "split " << splits;
      EXPECT_EQ(describe(rest), whole) << "split " << splits;
      ++splits;
    }
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(describe(read.survey()), whole);
    EXPECT_GT(splits, 20);
  }
}

// Where kinds, names and handles are written unusually, the quick pass
// reads them as the full pass does.
TEST(DxfSurvey, KindsNamesAndHandlesWrittenUnusuallyReadTheSame) {
  const std::string head = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n";
  for (const std::string& record : std::vector<std::string>{
           "  0\nLAYER\n  5\n 1F\n  2\nA\n",            // a handle after a blank
           "  0\nLAYER\n  5\n0x1F\n  2\nA\n",           // as wcstoull reads it
           "  0\nLAYER\n  5\n+1F\n  2\nA\n",
           "  0\nLAYER\n  5\n1FG\n  2\nA\n",
           "  0\nLAYER\n  5\nFFFFFFFFFFFFFFFFF\n  2\nA\n",  // seventeen digits
           "  0\nLAYER\n  5\n\\U+0031F\n  2\nA\n",      // an escaped digit
           "  0\nLAYER\n  5\n1F\n  2\n\\U+0041\n",      // an escaped name
           "  0\nLAYER\n  5\n1F\n  2\n^ \n",
           "  0\nLAYER\n  5\n1F\n  2\n\xFF\n",           // not UTF-8
           "  0\n  LAYER  \n  5\n1F\n  2\n A \n",       // blanks around the kind and the name
           "  0\n\\U+0045NDTAB\n  0\nLAYER\n  5\n1F\n  2\nA\n",  // an escaped kind
       }) {
    const std::string text = head + record + "  0\nENDTAB\n  0\nENDSEC\n  0\nEOF\n";
    EXPECT_TRUE(agrees(text)) << record;
    EXPECT_TRUE(agrees(text, 1252)) << record;
  }
  // A section named in escapes, a section whose name is not its second group.
  EXPECT_TRUE(agrees("  0\nSECTION\n  2\n\\U+0054ABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  5\n1F\n  2\nA\n  0\nEOF\n"));
  EXPECT_TRUE(agrees("  0\nSECTION\n  5\n1\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n  0\nLAYER\n  5\n1F\n  2\nA\n  0\nEOF\n"));
}

// Every malformed group the reader refuses is left to the full pass, as
// is text with groups before its first record.
TEST(DxfSurvey, TextTheReaderMayRefuseIsLeftToTheFullPass) {
  // The binary form's first line, its terminating nul included.
  constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";
  for (const std::string& bad : std::vector<std::string>{
           "  0\nLINE\nabc\nx\n", "  0\nLINE\n 70\n", "  0\nLINE\n 70\n1.5\n", "  0\nLINE\n 40\nfast\n",
           "  0\nLINE\n 40\n1e400\n", "  0\nLINE\n 10\n1\n 30\n2\n", "  0\nLINE\n 10\n1\n", "  0\nLINE\n 10\n1\n 20\nx\n",
           "  0\nLINE\n 10\n1\n 20\n2\n 30\nz\n", "  0\nLINE\n310\nABC\n", "  0\nLINE\n310\nZZ\n",
           "  0\nLINE\n330\n12345678901234567\n", "  0\nLINE\n99999\nx\n", "  0\nLINE\n-40000\nx\n",
           "  0\nLINE\n999\n", "  8\n0\n  0\nLINE\n", std::string(kBinarySentinel, sizeof kBinarySentinel),
       }) {
    EXPECT_FALSE(skims(bad)) << bad;
    EXPECT_TRUE(agrees(bad)) << bad;
  }
  // Values the reader takes in forms of their own.
  for (const std::string& good : std::vector<std::string>{"  0\nLINE\n 40\n 1.5 \n", "  0\nLINE\n 40\n+1e-3\n", "  0\nLINE\n 70\n +7\n",
                                 "  0\nLINE\n 90\n18446744073709551615\n", "  0\nLINE\n330\n\n", "  0\nLINE\n330\nLayer0\n",
                                 "  0\nLINE\n 10\n1\n 20\n2\n 40\n3\n", "  0\nLINE\n 40\n12345678901234567890123\n"}) {
    EXPECT_TRUE(skims(good)) << good;
    EXPECT_TRUE(agrees(good)) << good;
  }
}

// Damaged copies of the drawing: lines dropped, doubled, swapped or
// replaced by values of every kind.
TEST(DxfSurvey, DamagedTextsGiveTheSameSurveyOrAreLeftToTheFullPass) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < kDrawing.size();) {
    const std::size_t end = kDrawing.find('\n', at);
    lines.push_back(kDrawing.substr(at, end - at));
    at = end + 1;
  }
  const std::vector<std::string> values = {"",  " ",    "0",    "  0",  "  2",  "  5", "105", " 10",  " 20",  " 30",
                                           "999", "SECTION", "TABLES", "BLOCKS", "TABLE", "ENDTAB", "BLOCK", "LAYER",
                                           "1e400", "-", ".", "+5", "0x1F", "ZZ", "\xC3\xA4", "\\U+0041", "^J", "1.5",
                                           "12345678901234567", "-32769", "\r", "1F"};
  std::mt19937 random(20);
  int taken = 0;
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::string> damaged = lines;
    for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n) {
      const std::size_t at = random() % damaged.size();
      switch (random() % 4) {
        case 0: damaged.erase(damaged.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 1: damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), damaged[at]); break;
        case 2: std::swap(damaged[at], damaged[(at + 1) % damaged.size()]); break;
        default: damaged[at] = values[random() % values.size()]; break;
      }
    }
    std::string text;
    for (const std::string& line : damaged) text += line + "\n";
    const ::testing::AssertionResult result = agrees(text);
    ASSERT_TRUE(result) << "round " << round << "\n" << text;
    // What the reader takes, the quick pass takes too (this text has no
    // groups before its first record while its first line is kept).
    const bool read = !vlt::host::readSurvey(text, 0).failed;
    if (read && text.rfind("999\nwritten by hand\n  0\n", 0) == 0) {
      EXPECT_TRUE(skims(text)) << "round " << round << "\n" << text;
    }
    taken += read ? 1 : 0;
  }
  // Some damage leaves the text well formed.
  EXPECT_GT(taken, 75);
}

}  // namespace

// A record of no name (an entity, an object) counts its first handle other
// than zero, 5 or 105, and no later one, in every section.
TEST(DxfSurvey, ARecordOfNoNameCountsItsFirstHandleOtherThanZero) {
  for (const char* section : {"ENTITIES", "BLOCKS", "OBJECTS"}) {
    SCOPED_TRACE(section);
    const std::string text = std::string("  0\nSECTION\n  2\n") + section +
                             "\n  0\nLINE\n  5\n0\n  5\n50\n  8\n0\n"
                             "  0\nCIRCLE\n105\n31\n  5\n60\n  8\n0\n"
                             "  0\nENDSEC\n  0\nEOF\n";
    vlt::host::DxfTextReader reader(text);
    vlt::host::DxfSurveyRecords read;
    std::vector<vlt::host::DxfItem> items;
    while (reader.nextRecord(items)) read.add(items);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(read.survey().highestHandle, 0x50u);
    EXPECT_TRUE(agrees(text));
  }
}
