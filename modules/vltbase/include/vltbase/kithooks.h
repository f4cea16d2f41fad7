#pragma once
// The module kit's hooks of modules that link the base module: the base
// module's version notice, its critical-error message on the message stream,
// and failing filer calls and failed checks of records through the smart
// assertion. A module sets them
// with
//   VLT_KIT_MODULE_HOOKS(vlt::kit::baseHooks())
// in one of its sources. (The base module's header: the kit is below it.)
#include "mfc/cstring.h"
#include "vlt_assert/smartassert.h"
#include "vlt_assert/status_check.h"
#include "vltbase/ostream.h"
#include "vltbase/versionwarning.h"
#include "vltmodulekit/hooks.h"

#include <cstdint>
#include <string>

namespace vlt::kit {

inline void baseVersionRead(int stored, int current, const wchar_t* appName) {
  vlt_warnOnNewVersion(stored, current, appName);
}

inline void baseCriticalError() {
  vltBeep << L"Kritischer Fehler in VeltCAD, speichern Sie die Zeichnung unter anderem Namen, starten Sie "
             L"VeltCAD neu und \u00f6ffnen Sie die Datei mit 'Wiederherstellen'."
          << endl;
}

inline void baseFailedCall(Acad::ErrorStatus status) { VLT_ASSERT_STATUS(status); }

// A failed check of a record: the smart assertion of the check, at
// debug level with its note when it has one.
inline void baseRecordCheck(const char* condition, const char* note, std::int64_t found, std::int64_t expected) {
  vlt::smartassert::SmartAssert report(condition);
  report.setFileContext(__FILE__, __LINE__).addValue(found, "found").addValue(expected, "expected");
  if (note != nullptr) report.debug(note);
}

// An end word that differs: the record's own condition and note, or
// "magicNo == kMagic" with "filing error", with both words, at the level
// of a failed check with a message.
inline void baseEndWordMismatch(unsigned found, unsigned expected, const char* condition, const char* note) {
  vlt::smartassert::SmartAssert report(condition != nullptr ? condition : "magicNo == kMagic");
  report.setFileContext(__FILE__, __LINE__)
      .addValue(static_cast<long>(static_cast<std::int32_t>(found)), "magicNo")
      .addValue(static_cast<long>(static_cast<std::int32_t>(expected)), "kMagic");
  if (condition == nullptr) note = "filing error";
  if (note != nullptr) report.level(vlt::smartassert::kDefaultLevel, note);
}

// A text that differs from the one expected, or names no kind: the
// record's condition with the text found (and the one expected), at debug
// level with its note when it has one.
inline void baseTextMismatch(const wchar_t* found, const wchar_t* expected, const char* condition, const char* note) {
  vlt::smartassert::SmartAssert report(condition);
  report.setFileContext(__FILE__, __LINE__).addValue(std::wstring(found), "found");
  if (expected != nullptr) report.addValue(std::wstring(expected), "expected");
  if (note != nullptr) report.debug(note);
}

inline Hooks baseHooks() {
  Hooks hooks;
  hooks.versionRead = &baseVersionRead;
  hooks.criticalError = &baseCriticalError;
  hooks.failedCall = &baseFailedCall;
  hooks.recordCheck = &baseRecordCheck;
  hooks.endWordMismatch = &baseEndWordMismatch;
  hooks.textMismatch = &baseTextMismatch;
  return hooks;
}

}  // namespace vlt::kit

