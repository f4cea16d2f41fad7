/*
 * Checks expanding, reading, setting and removing environment variables through the Windows calls,
 * and that a change made this way reaches the language the host works out. Variables belong to the
 * whole process, so each test removes or restores the ones it sets. Most checks are about the
 * returned counts, which include the terminator in some cases and leave it out in others.
 */
#include "win/processenv.h"

#include "core/language.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Environment, ExpandReplacesKnownNamesAndKeepsUnknownOnes) {
  ::setenv("VLT_EXP_ROOT", "/opt/vlt", 1);
  ::setenv("VLT_EXP_UMLAUT", "Gr\xC3\xB6\xC3\x9F" "e", 1);
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  };
  const Case cases[] = {
      {L"%VLT_EXP_ROOT%\\bin", L"/opt/vlt\\bin"},
      {L"%vlt_exp_root%", L"/opt/vlt"},  // names ignore case
      {L"%VLT_EXP_NOT_SET%\\x", L"%VLT_EXP_NOT_SET%\\x"},
      {L"%VLT_EXP_NOT_SET%%VLT_EXP_ROOT%", L"%VLT_EXP_NOT_SET%/opt/vlt"},
      {L"50% of %VLT_EXP_UMLAUT%", L"50% of %VLT_EXP_UMLAUT%"},
      {L"a %VLT_EXP_UMLAUT% b", L"a Gr\u00F6\u00DFe b"},
      {L"100%", L"100%"},
      {L"", L""},
  };
  // A percent sign pairs with the next one. In "50% of %VLT_EXP_UMLAUT%" the first pair encloses "
  // of ", which is no variable and is kept; the name after it then has only a closing sign and
  // stays as text.
  for (const auto& c : cases) {
    wchar_t buf[128];
    const DWORD n = ExpandEnvironmentStringsW(c.in, buf, 128);
    EXPECT_EQ(std::wstring(buf), c.out) << std::wstring(c.in).size();
    // The count includes the terminator, so even the empty text gives 1.
    EXPECT_EQ(n, std::wstring(c.out).size() + 1);
  }
  ::unsetenv("VLT_EXP_ROOT");
  ::unsetenv("VLT_EXP_UMLAUT");
}

TEST(Environment, ExpandReportsTheSizeNeededWhenTheBufferIsShort) {
  ::setenv("VLT_EXP_ROOT", "/opt/vlt", 1);
  // Filled beforehand so that a partial write would show.
  wchar_t buf[4] = {L'x', L'x', L'x', L'\0'};
  // "/opt/vlt" has 8 characters, 9 with the terminator.
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%VLT_EXP_ROOT%", buf, 4), 9u);
  EXPECT_STREQ(buf, L"xxx");  // left alone
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%VLT_EXP_ROOT%", nullptr, 0), 9u);
  wchar_t exact[9];
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%VLT_EXP_ROOT%", exact, 9), 9u);
  EXPECT_STREQ(exact, L"/opt/vlt");
  ::unsetenv("VLT_EXP_ROOT");
}

TEST(Environment, GetAndSetVariables) {
  EXPECT_TRUE(SetEnvironmentVariableW(L"VLT_KQ_ROOT", L"/src/kq"));
  wchar_t small[4];
  EXPECT_EQ(GetEnvironmentVariableW(L"VLT_KQ_ROOT", small, 4), 8u);  // size needed, terminator included
  wchar_t buf[260];
  // On success the terminator is not counted, unlike in ExpandEnvironmentStringsW.
  EXPECT_EQ(GetEnvironmentVariableW(L"VLT_KQ_ROOT", buf, 260), 7u);
  EXPECT_STREQ(buf, L"/src/kq");
  // A null value removes the variable.
  EXPECT_TRUE(SetEnvironmentVariableW(L"VLT_KQ_ROOT", nullptr));
  SetLastError(0);
  EXPECT_EQ(GetEnvironmentVariableW(L"VLT_KQ_ROOT", buf, 260), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ENVVAR_NOT_FOUND));
}

// What is worked out from the environment follows the program's changes of
// it: the language, with no setting of its own, is read again.
TEST(Environment, SettingAVariableLetsTheLanguageBeReadAgain) {
  vlt::host::setSetting("LANG", "");
  wchar_t saved[260];
  // `saved` has a meaning only when `had` is true; otherwise the variable is removed at the end.
  const bool had = GetEnvironmentVariableW(L"LC_ALL", saved, 260) > 0;
  ASSERT_TRUE(SetEnvironmentVariableW(L"LC_ALL", L"fr_FR.UTF-8"));
  EXPECT_EQ(vlt::host::currentLanguage(), vlt::host::Language::fr);
  // Taken after the first language lookup, so the rise checked below comes from the second change.
  const std::uint64_t generation = vlt::host::settingsGeneration();
  ASSERT_TRUE(SetEnvironmentVariableW(L"LC_ALL", L"de_DE.UTF-8"));
  EXPECT_GT(vlt::host::settingsGeneration(), generation);
  EXPECT_EQ(vlt::host::currentLanguage(), vlt::host::Language::de);
  EXPECT_TRUE(SetEnvironmentVariableW(L"LC_ALL", had ? saved : nullptr));
  vlt::host::setSetting("LANG", std::nullopt);
}
