#pragma once
// The user-interface language of the stand-in host. The setting LANG
// (VLT_LANG, or an override) holds a language code with an optional region:
// "de", "en", "fr", "de-AT", "fr_CA", "it"...; without it the language comes
// from the environment's LC_ALL, LC_MESSAGES or LANG (the first one set);
// anything not recognised counts as English (United States).
#include "core/wintypes.h"

#include <cstddef>

namespace vlt::host {

// The languages modules ship texts in.
enum class Language { de, en, fr };

Language currentLanguage();

// Windows language ids: primary language in the low 10 bits, sublanguage
// (region) above them.
inline constexpr WORD kLangGerman = 0x07;
inline constexpr WORD kLangEnglish = 0x09;
inline constexpr WORD kLangFrench = 0x0C;
inline constexpr WORD kLangItalian = 0x10;

constexpr LANGID makeLangId(WORD primary, WORD sublanguage) {
  return static_cast<LANGID>((sublanguage << 10) | primary);
}
constexpr WORD primaryLangId(LANGID id) { return static_cast<WORD>(id & 0x3FF); }
constexpr WORD subLangId(LANGID id) { return static_cast<WORD>(id >> 10); }

inline constexpr LANGID kLangIdGermanGermany = makeLangId(kLangGerman, 1);    // 0x0407
inline constexpr LANGID kLangIdGermanAustria = makeLangId(kLangGerman, 3);    // 0x0C07
inline constexpr LANGID kLangIdEnglishUS = makeLangId(kLangEnglish, 1);       // 0x0409
inline constexpr LANGID kLangIdEnglishUK = makeLangId(kLangEnglish, 2);       // 0x0809
inline constexpr LANGID kLangIdFrenchFrance = makeLangId(kLangFrench, 1);     // 0x040C
inline constexpr LANGID kLangIdFrenchCanada = makeLangId(kLangFrench, 3);     // 0x0C0C

// The Windows language id of the current setting, with its region
// ("de-AT" gives 0x0C07, "it" 0x0410); the host's thread locale. Read once
// for each settings generation (settingsGeneration).
LANGID currentLanguageId();

// How often the language was read from the setting or the environment.
std::size_t languageSettingReads();

// The language id a code such as "de_CH.UTF-8" or "fr-CA" stands for;
// English (United States) for an unknown code.
LANGID languageIdFromCode(const char* code);

// The language of a Windows language id: German and French by their
// primary language, English for every other.
Language languageOf(LANGID id);

// Two-letter code of a language ("de", "en", "fr").
const char* languageCode(Language language);

}  // namespace vlt::host
