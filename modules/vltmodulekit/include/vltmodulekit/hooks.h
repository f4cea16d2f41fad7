#pragma once
// What the filing helpers of a module hand to the module around them: the
// version notice, the critical-error message and failing filer calls. Each
// module sets its hooks once, when it is loaded (VLT_KIT_MODULE_HOOKS in one
// of its sources); a module without hooks files silently.
#include "core/acad_status.h"

#include <cstdint>


namespace vlt::kit {

struct Hooks {
  // After a readable record's version was read: the stored and the current
  // version and the application name the class reports under.
  void (*versionRead)(int stored, int current, const wchar_t* appName) = nullptr;
  // An exception was caught at a filer or override boundary (called once per
  // place and process).
  void (*criticalError)() = nullptr;
  // A filer call of a described field left the filer failing.
  void (*failedCall)(Acad::ErrorStatus status) = nullptr;
  // A compared end word differs from the one the class writes: the word
  // found and expected, and the report's condition and note as the record
  // states them, or null for the module's own (when unset, reported as a
  // failed call of eInvalidInput).
  void (*endWordMismatch)(unsigned found, unsigned expected, const char* condition, const char* note) = nullptr;
  // A text a record compares (a part's class id) differs from the class's,
  // or names no kind the record knows (`expected` null): the condition and
  // note as the record states them (when unset, or without a condition,
  // reported as a failed call of 301).
  void (*textMismatch)(const wchar_t* found, const wchar_t* expected, const char* condition, const char* note) = nullptr;
  // A check of a record failed (a plug-in record's, or a value read beyond
  // its range): `condition` as the class states it, `note` or null, the
  // value found and the one expected (or the limit).
  void (*recordCheck)(const char* condition, const char* note, std::int64_t found, std::int64_t expected) = nullptr;
  // A part's stored version above its current one, refused with 301 (when
  // unset, the refusal is reported as a failed call of 301).
  void (*newerVersion)(std::int64_t stored, int current) = nullptr;
};

// The hooks in force: those of the innermost ReportsScope of the thread, else
// the module's.
const Hooks& moduleHooks();
void setModuleHooks(const Hooks& hooks);

// While it lives, the kit's reports on this thread go through `hooks` in place
// of the module's (a part whose class reports in texts of its own,
// Fields::reports); a null `hooks` changes nothing.
class ReportsScope {
 public:
  explicit ReportsScope(const Hooks* hooks);
  ~ReportsScope();
  ReportsScope(const ReportsScope&) = delete;
  ReportsScope& operator=(const ReportsScope&) = delete;

 private:
  const Hooks* previous_ = nullptr;
  bool set_ = false;
};

}  // namespace vlt::kit


// Sets the module's hooks while the module is loaded (namespace scope, one
// source file of the module).
#define VLT_KIT_MODULE_HOOKS(HOOKS_EXPR) \
  namespace {                           \
  [[maybe_unused]] const bool vltKitModuleHooksSet = (vlt::kit::setModuleHooks(HOOKS_EXPR), true); \
  }
