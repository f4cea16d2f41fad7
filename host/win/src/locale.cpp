#include "win/winnls.h"

#include "core/textcodec.h"

#include <optional>

namespace {
thread_local std::optional<LCID> threadLocale;

LCID hostLocale() { return MAKELCID(vlt::host::currentLanguageId(), SORT_DEFAULT); }
}  // namespace

extern "C" {

LCID GetThreadLocale() { return threadLocale ? *threadLocale : hostLocale(); }

BOOL SetThreadLocale(LCID locale) {
  if (PRIMARYLANGID(LANGIDFROMLCID(locale)) == LANG_NEUTRAL) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  threadLocale = locale;
  return TRUE;
}

LCID GetUserDefaultLCID() { return hostLocale(); }
LCID GetSystemDefaultLCID() { return hostLocale(); }
LANGID GetUserDefaultLangID() { return vlt::host::currentLanguageId(); }
LANGID GetSystemDefaultLangID() { return vlt::host::currentLanguageId(); }
LANGID GetUserDefaultUILanguage() { return vlt::host::currentLanguageId(); }
LANGID GetSystemDefaultUILanguage() { return vlt::host::currentLanguageId(); }
LANGID GetThreadUILanguage() { return LANGIDFROMLCID(GetThreadLocale()); }

UINT GetACP() { return vlt::host::kAnsiCodePage; }
UINT GetOEMCP() { return vlt::host::kAnsiCodePage; }  // one narrow code page

}  // extern "C"
