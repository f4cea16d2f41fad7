#include "core/language.h"

#include "core/settings.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vlt::host {
namespace {

struct Region {
  const char* code;
  WORD sublanguage;
};

struct LanguageCode {
  const char* code;
  WORD primary;
  Region regions[7];
};

// Languages and regions the host knows; region 1 is each language's default.
constexpr LanguageCode kCodes[] = {
    {"de", kLangGerman, {{"DE", 1}, {"CH", 2}, {"AT", 3}, {"LU", 4}, {"LI", 5}}},
    {"en", kLangEnglish, {{"US", 1}, {"GB", 2}, {"AU", 3}, {"CA", 4}, {"NZ", 5}, {"IE", 6}}},
    {"fr", kLangFrench, {{"FR", 1}, {"BE", 2}, {"CA", 3}, {"CH", 4}, {"LU", 5}}},
    {"it", kLangItalian, {{"IT", 1}, {"CH", 2}}},
    {"es", 0x0A, {{"ES", 1}, {"MX", 2}}},
    {"nl", 0x13, {{"NL", 1}, {"BE", 2}}},
    {"pl", 0x15, {{"PL", 1}}},
    {"cs", 0x05, {{"CZ", 1}}},
    {"hu", 0x0E, {{"HU", 1}}},
    {"ru", 0x19, {{"RU", 1}}},
    {"fi", 0x0B, {{"FI", 1}}},
    {"da", 0x06, {{"DK", 1}}},
    {"nb", 0x14, {{"NO", 1}}},
    {"sv", 0x1D, {{"SE", 1}}},
};

std::string environmentLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') return v;
  }
  return {};
}

}  // namespace

LANGID languageIdFromCode(const char* code) {
  if (code == nullptr) return kLangIdEnglishUS;
  std::string lang, region;
  const char* p = code;
  while (std::isalpha(static_cast<unsigned char>(*p)))
    lang.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*p++))));
  if (*p == '_' || *p == '-') {
    ++p;
    while (std::isalpha(static_cast<unsigned char>(*p)))
      region.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p++))));
  }
  for (const auto& c : kCodes) {
    if (lang != c.code) continue;
    WORD sub = 1;
    for (const auto& r : c.regions)
      if (r.code != nullptr && region == r.code) sub = r.sublanguage;
    return makeLangId(c.primary, sub);
  }
  return kLangIdEnglishUS;
}

namespace {

std::atomic<std::size_t> languageReads{0};

LANGID readLanguageId() {
  ++languageReads;
  if (auto s = setting("LANG"); s && !s->empty()) return languageIdFromCode(s->c_str());
  return languageIdFromCode(environmentLocale().c_str());
}

// The language id read last with the settings generation it was read at
// (generation above the 16 bits of the id; none read yet while zero).
std::atomic<std::uint64_t> lastRead{0};

}  // namespace

LANGID currentLanguageId() {
  const std::uint64_t generation = settingsGeneration();
  const std::uint64_t last = lastRead.load(std::memory_order_acquire);
  if (last != 0 && (last >> 16) == generation) return static_cast<LANGID>(last & 0xFFFF);
  const LANGID id = readLanguageId();
  lastRead.store((generation << 16) | id, std::memory_order_release);
  return id;
}

std::size_t languageSettingReads() { return languageReads; }

Language languageOf(LANGID id) {
  switch (primaryLangId(id)) {
    case kLangGerman:
      return Language::de;
    case kLangFrench:
      return Language::fr;
    default:
      return Language::en;
  }
}

Language currentLanguage() { return languageOf(currentLanguageId()); }

const char* languageCode(Language language) {
  switch (language) {
    case Language::de:
      return "de";
    case Language::fr:
      return "fr";
    case Language::en:
      break;
  }
  return "en";
}

}  // namespace vlt::host
