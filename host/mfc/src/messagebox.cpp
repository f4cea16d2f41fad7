/*
 * Passes message boxes to recordDialog with the application name as caption. The name is one
 * mutex-guarded string that starts as the program's short invocation name and can be replaced at
 * run time.
 */
#include "mfc/messagebox.h"

#include "core/textcodec.h"
#include "mfc/resources.h"

#include <errno.h>

#include <mutex>
#include <string>

namespace {

struct AppName {
  std::mutex mutex;
  std::wstring name = vlt::host::utf8ToWide(program_invocation_short_name);
};

AppName& appName() {
  static AppName instance;
  return instance;
}

}  // namespace

// The result points into the shared string, so it is valid only until the next setAppName; the
// lock covers just this call.
const wchar_t* AfxGetAppName() {
  auto& a = appName();
  std::lock_guard lock(a.mutex);
  return a.name.c_str();
}

void vlt::mfc::setAppName(const wchar_t* name) {
  auto& a = appName();
  std::lock_guard lock(a.mutex);
  a.name = name != nullptr ? name : L"";
}

int AfxMessageBox(const wchar_t* text, UINT type, UINT) {
  std::wstring caption;
  {
    // The caption is copied in a scope of its own, so the lock is released before recordDialog
    // runs.
    auto& a = appName();
    std::lock_guard lock(a.mutex);
    caption = a.name;
  }
  return vlt::host::recordDialog(vlt::host::DialogKind::MessageBox, caption,
                                 text != nullptr ? text : L"", type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  const wchar_t* text = vlt::mfc::findResourceString(promptId);
  return AfxMessageBox(text != nullptr ? text : L"", type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}
