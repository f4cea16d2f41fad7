#include "core/stringtable.h"

#include "core/modulehandle.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <string>

using namespace vlt::host;

namespace {

// Tables of this test program, registered under its own handle.
const StringResource kGerman[] = {
    {14, L"HINWEIS"}, {15, L"WARNUNG"}, {19, L"Alte Version"}, {40, L"Strichlinie"}};
const StringResource kEnglish[] = {
    {14, L"HINT"}, {15, L"WARNING"}, {19, L"Older version"}, {20, L"Newer version"},
    {40, L"Dashed"}, {64, L"Only English"}};
const StringResource kFrench[] = {{14, L"REMARQUE"}};
VLT_STRING_TABLE(de, kGerman);
VLT_STRING_TABLE(en, kEnglish);
VLT_STRING_TABLE(fr, kFrench);

HMODULE self() { return moduleHandleOf(reinterpret_cast<const void*>(&self)); }

struct StringTables : ::testing::Test {
  void TearDown() override { setSetting("LANG", std::nullopt); }
};

}  // namespace

TEST_F(StringTables, TextsInEachLanguageWithFallback) {
  struct Case {
    const char* lang;
    UINT id;
    const wchar_t* text;  // null: missing
  } cases[] = {
      {"de", 14, L"HINWEIS"},
      {"en", 14, L"HINT"},
      {"fr", 14, L"REMARQUE"},
      {"de", 19, L"Alte Version"},
      {"de", 20, nullptr},           // German fills the bundle of 20 but lacks it
      {"en", 20, L"Newer version"},
      {"fr", 15, nullptr},           // French has the bundle, but not 15: missing
      {"fr", 40, L"Dashed"},         // no French bundle: English
      {"de", 64, L"Only English"},   // no German bundle: English
      {"en", 99, nullptr},
      {"de", 0, nullptr},
  };
  for (const auto& c : cases) {
    setSetting("LANG", c.lang);
    const wchar_t* got = moduleString(self(), c.id);
    if (c.text == nullptr) {
      EXPECT_EQ(got, nullptr) << c.lang << " " << c.id;
    } else {
      ASSERT_NE(got, nullptr) << c.lang << " " << c.id;
      EXPECT_EQ(std::wstring(got), c.text) << c.lang << " " << c.id;
    }
  }
}

TEST_F(StringTables, TablesBelongToTheirModule) {
  const auto other = reinterpret_cast<HMODULE>(0x1000);
  EXPECT_TRUE(hasStringTable(self()));
  EXPECT_FALSE(hasStringTable(other));
  EXPECT_EQ(moduleString(other, 14), nullptr);
  {
    static const StringResource kOther[] = {{14, L"Fremd"}};
    StringTableRegistrar registered(other, Language::de, kOther);
    setSetting("LANG", "en");
    EXPECT_EQ(std::wstring(moduleString(other, 14)), L"Fremd");  // German fallback
    EXPECT_EQ(std::wstring(moduleString(self(), 14)), L"HINT");
  }
  EXPECT_EQ(moduleString(other, 14), nullptr);  // unregistered with its registrar
  // A null instance is the main program, which this test is.
  EXPECT_EQ(std::wstring(moduleString(nullptr, 14)), L"HINT");
}

TEST_F(StringTables, LoadStringCopiesBoundedAndTerminated) {
  setSetting("LANG", "en");
  wchar_t buf[8];
  EXPECT_EQ(LoadStringW(self(), 19, buf, 8), 7);
  EXPECT_STREQ(buf, L"Older v");
  EXPECT_EQ(LoadStringW(self(), 14, buf, 8), 4);
  EXPECT_STREQ(buf, L"HINT");
  EXPECT_EQ(LoadStringW(self(), 14, buf, 1), 0);
  EXPECT_STREQ(buf, L"");
  buf[0] = L'x';
  EXPECT_EQ(LoadStringW(self(), 99, buf, 8), 0);
  EXPECT_STREQ(buf, L"");
  EXPECT_EQ(LoadStringW(self(), 14, nullptr, 8), 0);
  // Size 0: a pointer to the read-only text itself.
  const wchar_t* text = nullptr;
  EXPECT_EQ(LoadStringW(self(), 19, reinterpret_cast<LPWSTR>(&text), 0), 13);
  EXPECT_EQ(text, moduleString(self(), 19));
}
