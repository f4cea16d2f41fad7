/*
 * Checks how the language is chosen and how long the choice is kept. The LANG setting comes first;
 * if it is empty, the environment's LC_ALL, LC_MESSAGES and LANG are asked in that order. The
 * result is read in two forms, the language of the texts and an identifier that also carries the
 * region. It is cached until a setting changes or environmentChanged is called, which is why the
 * tests follow their setenv calls with that call.
 */
#include "core/language.h"

#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vlt::host;

namespace {
struct LanguageSetting : ::testing::Test {
  // An override outlives the test that set it, so it is removed here even when a check has failed.
  void TearDown() override { setSetting("LANG", std::nullopt); }
};
}  // namespace

TEST_F(LanguageSetting, SettingChoosesTheLanguage) {
  // Case and the separator, hyphen or underscore, do not matter. The region goes into the
  // identifier only: de-AT gives German texts and 0x0C07. An unknown region falls back to the
  // language's usual one, as de_XX gives 0x0407. Italian keeps its own identifier but gets English
  // texts, while an unknown language becomes English in both.
  struct Case {
    const char* value;
    Language language;
    LANGID id;
  } cases[] = {
      {"de", Language::de, 0x0407},    {"en", Language::en, 0x0409},
      {"fr", Language::fr, 0x040C},    {"de-AT", Language::de, 0x0C07},
      {"de_CH", Language::de, 0x0807}, {"fr_CA", Language::fr, 0x0C0C},
      {"FR-be", Language::fr, 0x080C}, {"en_GB", Language::en, 0x0809},
      {"it", Language::en, 0x0410},    {"xx", Language::en, 0x0409},
      {"de_XX", Language::de, 0x0407},
  };
  for (const auto& c : cases) {
    setSetting("LANG", c.value);
    EXPECT_EQ(currentLanguage(), c.language) << c.value;
    EXPECT_EQ(currentLanguageId(), c.id) << c.value;
  }
}

TEST_F(LanguageSetting, DefaultComesFromTheEnvironmentLocale) {
  // The tests run with VLT_LANG set; an empty override stands for "no setting".
  setSetting("LANG", "");
  const char* saved[3] = {std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
  // The text is copied because a later setenv or unsetenv may invalidate what getenv returned.
  // After that the old pointers serve only to tell an unset variable from an empty one.
  const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "",
                               saved[2] ? saved[2] : ""};
  // Changes the environment as the program's own SetEnvironmentVariable.
  const auto put = [](const char* name, const char* value) {
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
    environmentChanged();
  };
  put("LC_ALL", nullptr);
  put("LC_MESSAGES", "fr_FR.UTF-8");
  put("LANG", "de_AT.UTF-8");
  // LC_MESSAGES hides the German LANG. Once it is removed, de_AT shows through, and LC_ALL then
  // overrides that with C, which means English.
  EXPECT_EQ(currentLanguage(), Language::fr);
  put("LC_MESSAGES", nullptr);
  EXPECT_EQ(currentLanguageId(), kLangIdGermanAustria);
  put("LC_ALL", "C.UTF-8");
  EXPECT_EQ(currentLanguage(), Language::en);
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (int i = 0; i < 3; ++i) put(names[i], saved[i] != nullptr ? keep[i].c_str() : nullptr);
}

// Texts ask for the language at every draw: it is read once, and again only
// after a setting or the environment changed.
TEST_F(LanguageSetting, ReadOnceUntilASettingOrTheEnvironmentChanges) {
  setSetting("LANG", "fr");
  // The counter runs on through the whole process, so only differences from this value say
  // anything.
  const std::size_t before = languageSettingReads();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(currentLanguage(), Language::fr);
  EXPECT_EQ(languageSettingReads() - before, 1u);
  setSetting("LANG", "de-AT");
  EXPECT_EQ(currentLanguageId(), kLangIdGermanAustria);
  EXPECT_EQ(currentLanguage(), Language::de);
  EXPECT_EQ(languageSettingReads() - before, 2u);
  // Another setting counts as a change too: read again, the same language.
  setSetting("HOME", "/nonexistent");
  setSetting("HOME", std::nullopt);
  EXPECT_EQ(currentLanguage(), Language::de);
  // Two changes cost one read, since nothing asked for the language between them: a change only
  // drops the cached value, and the next query fills it again.
  EXPECT_EQ(languageSettingReads() - before, 3u);
  // An empty override leaves the language to the environment, read again
  // once it changed.
  setSetting("LANG", "");
  const char* saved = std::getenv("LC_ALL");
  const std::string keep = saved != nullptr ? saved : "";
  ::setenv("LC_ALL", "fr_CA.UTF-8", 1);
  environmentChanged();
  EXPECT_EQ(currentLanguageId(), kLangIdFrenchCanada);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  environmentChanged();
  EXPECT_EQ(currentLanguage(), Language::de);
  EXPECT_EQ(currentLanguage(), Language::de);
  // Each of the two environment changes added one read, 3 + 2 = 5; the repeated query after the
  // second came from the cache.
  EXPECT_EQ(languageSettingReads() - before, 5u);
  if (saved != nullptr)
    ::setenv("LC_ALL", keep.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
  environmentChanged();
}

TEST(LanguageIds, PrimaryLanguageDecidesTheTextLanguage) {
  // The low ten bits of an identifier are the primary language and the bits above them the
  // sublanguage: 0x0C0C splits into 0x0C, French, and 3, Canada.
  EXPECT_EQ(primaryLangId(kLangIdGermanAustria), kLangGerman);
  EXPECT_EQ(subLangId(kLangIdFrenchCanada), 3);
  EXPECT_EQ(languageOf(0x0C07), Language::de);
  EXPECT_EQ(languageOf(0x0C0C), Language::fr);
  EXPECT_EQ(languageOf(0x0410), Language::en);
  EXPECT_STREQ(languageCode(Language::fr), "fr");
}
