/*
 * Checks how the thread locale follows the language setting and how text converts between wide
 * characters, code page 1252 and UTF-8. The locale tests change the process-wide LANG setting,
 * read it in new threads and clear it at the end. The conversion tests look at the returned
 * counts, the bytes and the error codes, including those for short buffers and malformed text.
 */
#include "core/settings.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

// The language number modules derive from the thread locale: 0 German,
// 2 French, 1 for every other language.
int moduleLanguage() {
  // Only the primary language, the low 10 bits, is compared: 0x0C07 for Austria gives 7,
  // LANG_GERMAN, just as 0x0407 does.
  switch (PRIMARYLANGID(LANGIDFROMLCID(GetThreadLocale()))) {
    case LANG_GERMAN: return 0;
    case LANG_FRENCH: return 2;
    default: return 1;
  }
}

}  // namespace

TEST(Locale, ThreadLocaleFollowsTheLanguageSetting) {
  const struct {
    const char* setting;
    LCID lcid;
    int module;
  } cases[] = {
      {"de", 0x0407, 0}, {"de-AT", 0x0C07, 0}, {"fr_CA", 0x0C0C, 2},
      {"en", 0x0409, 1}, {"it", 0x0410, 1},    {"xx", 0x0409, 1},
  };
  // Dash and underscore both separate the region, and the unknown "xx" falls back to US English,
  // 0x0409. Each thread is joined before the next setting is made, so it reads the one meant for
  // it.
  for (const auto& c : cases) {
    vlt::host::setSetting("LANG", c.setting);
    std::thread([&] {  // a fresh thread: no locale of its own
      EXPECT_EQ(GetThreadLocale(), c.lcid) << c.setting;
      EXPECT_EQ(moduleLanguage(), c.module) << c.setting;
    }).join();
  }
  vlt::host::setSetting("LANG", std::nullopt);
}

TEST(Locale, AThreadMaySetItsOwnLocale) {
  vlt::host::setSetting("LANG", "en");
  std::thread([] {
    EXPECT_TRUE(SetThreadLocale(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN), SORT_DEFAULT)));
    EXPECT_EQ(GetThreadLocale(), 0x0C07u);
    EXPECT_EQ(SUBLANGID(LANGIDFROMLCID(GetThreadLocale())), SUBLANG_GERMAN_AUSTRIAN);
    EXPECT_FALSE(SetThreadLocale(LOCALE_NEUTRAL));
  }).join();
  // A later thread still gets the locale of the setting: the change above belonged to its own
  // thread alone.
  std::thread([] { EXPECT_EQ(GetThreadLocale(), 0x0409u); }).join();
  // The sublanguage sits above the 10 bits of the primary language: 3 << 10 is 0x0C00, plus 0x0C
  // for French.
  EXPECT_EQ(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN), 0x0C0C);
  vlt::host::setSetting("LANG", std::nullopt);
}

TEST(CodePages, WideToAnsiUsesTheDefaultCharacterAndSaysSo) {
  const struct {
    const wchar_t* in;
    const char* out;
    BOOL usedDefault;
  } cases[] = {
      {L"Stahl \u00C4\u00D6\u00DC \u20AC", "Stahl \xC4\xD6\xDC \x80", FALSE},
      {L"\u00B0C", "\xB0" "C", FALSE},
      {L"a\u4E2Db\U0001F600", "a?b?", TRUE},
  };
  for (const auto& c : cases) {
    char buf[32] = {};
    // Neither TRUE nor FALSE, so a call that leaves the flag unwritten fails the check.
    BOOL used = 2;
    const int n = WideCharToMultiByte(CP_ACP, 0, c.in, -1, buf, sizeof buf, "?", &used);
    // Length -1 converts the terminator too and counts it: "a?b?" gives 5.
    EXPECT_EQ(n, static_cast<int>(std::string(c.out).size() + 1));
    EXPECT_EQ(std::string(buf), c.out);
    EXPECT_EQ(used, c.usedDefault);
  }
  BOOL used = FALSE;
  char buf[8];
  // With an explicit length of 1 no terminator is converted, so the count is 1.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"\u4E2D", 1, buf, 8, "#", &used), 1);
  EXPECT_EQ(buf[0], '#');
  EXPECT_TRUE(used);
  // Size query, then a buffer too small.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"abcdef", -1, nullptr, 0, nullptr, nullptr), 7);
  // Cleared so that the code read below comes from this failure.
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, L"abcdef", -1, buf, 3, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // UTF-8 takes no default character.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"x", -1, buf, 8, "?", nullptr), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetACP(), 1252u);
}

TEST(CodePages, ConversionsRoundTripAndCatchBadInput) {
  const std::wstring text = L"Gr\u00F6\u00DFe \u20AC \U0001F600";
  char utf8[64];
  // The length leaves out the terminator, so n counts text bytes only, 16 here, and must be passed
  // on to the way back.
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), utf8,
                                    sizeof utf8, nullptr, nullptr);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(utf8, n), "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC \xF0\x9F\x98\x80");
  wchar_t wide[64];
  const int m = MultiByteToWideChar(CP_UTF8, 0, utf8, n, wide, 64);
  EXPECT_EQ(std::wstring(wide, m), text);

  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\x80\xE4", 2, wide, 64), 2);
  EXPECT_EQ(std::wstring(wide, 2), L"\u20AC\u00E4");

  // 0xC3 opens a two-byte sequence, but "(" cannot continue it. Strict conversion fails; the other
  // puts U+FFFD in its place and keeps the "(", giving 4 characters with the terminator.
  const char bad[] = "a\xC3(";
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bad, -1, wide, 64), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, bad, -1, wide, 64), 4);
  EXPECT_EQ(wide[1], L'\uFFFD');
  // Half of a surrogate pair has no UTF-8 form, so the strict flag makes the call fail.
  const wchar_t lone[] = {0xD800, 0};
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone, -1, utf8, 64, nullptr, nullptr), 0);
  EXPECT_EQ(MultiByteToWideChar(12345, 0, "a", 1, wide, 64), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}
