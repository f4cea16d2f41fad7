#include "core/language.h"

#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vlt::host;

namespace {
struct LanguageSetting : ::testing::Test {
  void TearDown() override { setSetting("LANG", std::nullopt); }
};
}  // namespace

TEST_F(LanguageSetting, SettingChoosesTheLanguage) {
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
  const std::string keep[3] = {saved[0] ? saved[0] : "", saved[1] ? saved[1] : "",
                               saved[2] ? saved[2] : ""};
  ::unsetenv("LC_ALL");
  ::setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  ::setenv("LANG", "de_AT.UTF-8", 1);
  EXPECT_EQ(currentLanguage(), Language::fr);
  ::unsetenv("LC_MESSAGES");
  EXPECT_EQ(currentLanguageId(), kLangIdGermanAustria);
  ::setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(currentLanguage(), Language::en);
  const char* names[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  for (int i = 0; i < 3; ++i) {
    if (saved[i] != nullptr)
      ::setenv(names[i], keep[i].c_str(), 1);
    else
      ::unsetenv(names[i]);
  }
}

TEST(LanguageIds, PrimaryLanguageDecidesTheTextLanguage) {
  EXPECT_EQ(primaryLangId(kLangIdGermanAustria), kLangGerman);
  EXPECT_EQ(subLangId(kLangIdFrenchCanada), 3);
  EXPECT_EQ(languageOf(0x0C07), Language::de);
  EXPECT_EQ(languageOf(0x0C0C), Language::fr);
  EXPECT_EQ(languageOf(0x0410), Language::en);
  EXPECT_STREQ(languageCode(Language::fr), "fr");
}
