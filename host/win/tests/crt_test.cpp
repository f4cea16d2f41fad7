/*
 * Checks the wide-character C runtime functions of win/crt.h: number parsing, case-blind
 * comparison, splitting and joining of paths, and file access. The tests do not depend on one
 * another. The file test works in a "crt" folder under the host's home folder and removes its own
 * file at the end, so its last calls must stay in order.
 */
#include "core/settings.h"
#include "win/crt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(Crt, NumberConversionsFollowTheCLocale) {
  const struct {
    const wchar_t* in;
    int i;
    double d;
  } cases[] = {
      {L"42", 42, 42.0},        {L"  -17abc", -17, -17.0}, {L"+3", 3, 3.0},
      {L"7,5", 7, 7.0},         {L"1.500000", 1, 1.5},     {L"abc", 0, 0.0},
      {L"", 0, 0.0},            {L"99999999999", INT_MAX, 99999999999.0},
      {L"-99999999999", INT_MIN, -99999999999.0},
  };
  // A locale with a decimal comma must not change the results.
  const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  // If the German locale is not installed, setlocale returns null and changes nothing; the cases
  // then run under the locale already in force.
  for (const auto& c : cases) {
    EXPECT_EQ(_wtoi(c.in), c.i) << std::wstring(c.in).size();
    EXPECT_DOUBLE_EQ(_wtof(c.in), c.d);
  }
  if (old != nullptr) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(_wtoi64(L"-9223372036854775808"), LLONG_MIN);
  // 2^63 is one more than LLONG_MAX, so the result stays at the limit, as 99999999999 does with
  // _wtoi.
  EXPECT_EQ(_wtoi64(L"9223372036854775808"), LLONG_MAX);
  EXPECT_EQ(_wtoi(nullptr), 0);
}

TEST(Crt, CaseBlindComparisonAndPathSplitting) {
  EXPECT_EQ(_wcsicmp(L"Standard", L"STANDARD"), 0);
  EXPECT_LT(_wcsicmp(L"abc", L"ABD"), 0);
  // Both names match for 11 characters, through "dbx"; the ".old" after them is not compared.
  EXPECT_EQ(_wcsnicmp(L"vltbase.DBX", L"VLTBASE.dbx.old", 11), 0);

  wchar_t drive[_MAX_DRIVE], dir[_MAX_DIR], fname[_MAX_FNAME], ext[_MAX_EXT];
  // Only the last dot starts the extension, so "tab.1.ini" splits into "tab.1" and ".ini".
  _wsplitpath(L"C:\\Steel\\lists\\tab.1.ini", drive, dir, fname, ext);
  EXPECT_STREQ(drive, L"C:");
  EXPECT_STREQ(dir, L"\\Steel\\lists\\");
  EXPECT_STREQ(fname, L"tab.1");
  EXPECT_STREQ(ext, L".ini");
  // A null part is skipped, forward slashes separate folders too, and a name without a dot gives
  // an empty extension.
  _wsplitpath(L"/opt/vlt/readme", nullptr, dir, fname, ext);
  EXPECT_STREQ(dir, L"/opt/vlt/");
  EXPECT_STREQ(fname, L"readme");
  EXPECT_STREQ(ext, L"");
  wchar_t path[_MAX_PATH];
  _wmakepath(path, L"C", L"\\Steel", L"tab", L"ini");
  EXPECT_STREQ(path, L"C:\\Steel\\tab.ini");
}

TEST(Crt, TextModeFilesEndLinesInCrLf) {
  const auto dir = vlt::host::homeDir() / "crt";
  std::filesystem::create_directories(dir);
  const std::wstring file = (dir / "fe.txt").wstring();
  std::FILE* f = _wfopen(file.c_str(), L"w+");
  ASSERT_NE(f, nullptr);
  std::fprintf(f, "line 1\nline 2\n");
  std::fclose(f);
  std::ifstream in(dir / "fe.txt", std::ios::binary);
  std::stringstream raw;
  raw << in.rdbuf();
  EXPECT_EQ(raw.str(), "line 1\r\nline 2\r\n");

  f = _wfopen(file.c_str(), L"rt");
  ASSERT_NE(f, nullptr);
  char buf[64] = {};
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_EQ(std::string(buf, n), "line 1\nline 2\n");

  f = _wfopen(file.c_str(), L"rb");
  ASSERT_NE(f, nullptr);
  // Binary mode keeps the carriage returns: two lines of 6 characters plus CR LF make 16 bytes.
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 16u);
  std::fclose(f);
  EXPECT_EQ(_wfopen(file.c_str(), L"x"), nullptr);
  EXPECT_EQ(_waccess(file.c_str(), 0), 0);
  EXPECT_EQ(_wremove(file.c_str()), 0);
  EXPECT_EQ(_waccess(file.c_str(), 0), -1);
}
