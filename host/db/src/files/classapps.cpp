// The hook that hears of the applications a drawing file's classes name
// before the file's objects are read.
#include <set>

#include "db/drawingfile.h"
#include "files/drawingfile_internal.h"

namespace vlt::host {

namespace {

ClassApplicationsHook& hookOfThread() {
  thread_local ClassApplicationsHook hook;
  return hook;
}

}  // namespace

ClassApplicationsHook setClassApplicationsHook(ClassApplicationsHook hook) {
  ClassApplicationsHook previous = std::move(hookOfThread());
  hookOfThread() = std::move(hook);
  return previous;
}

void announceClassApplications(const std::vector<std::wstring>& apps) {
  const ClassApplicationsHook& hook = hookOfThread();
  if (!hook) return;
  std::vector<std::wstring> once;
  std::set<std::wstring> seen;
  for (const std::wstring& app : apps)
    if (!app.empty() && seen.insert(app).second) once.push_back(app);
  if (once.empty()) return;
  // What the host does with them is no part of the read: whatever it
  // throws stops here.
  try {
    hook(once);
  } catch (...) {
  }
}

}  // namespace vlt::host
