#include "core/dialogs.h"

#include "core/textcodec.h"

#include <cstdio>
#include <deque>
#include <map>
#include <mutex>

namespace vlt::host {
namespace {

struct Recorder {
  std::mutex mutex;
  std::deque<DialogRecord> records;
  std::deque<int> queued;
  std::map<DialogKind, int> defaults;
  bool echo = true;
};

Recorder& recorder() {
  static Recorder instance;
  return instance;
}

const char* kindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::MessageBox:
      return "message box";
    case DialogKind::ModalDialog:
      return "dialog";
  }
  return "dialog";
}

}  // namespace

int defaultMessageBoxAnswer(unsigned type) {
  static constexpr int kButtons[][3] = {
      {IDOK, IDOK, IDOK},                  // MB_OK
      {IDOK, IDCANCEL, IDCANCEL},          // MB_OKCANCEL
      {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
      {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
      {IDYES, IDNO, IDNO},                 // MB_YESNO
      {IDRETRY, IDCANCEL, IDCANCEL},       // MB_RETRYCANCEL
      {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
  };
  const unsigned buttons = type & MB_TYPEMASK;
  if (buttons >= std::size(kButtons)) return IDOK;
  unsigned index = (type & MB_DEFMASK) >> 8;
  if (index > 2) index = 0;  // a fourth button is the help button, not an answer
  return kButtons[buttons][index];
}

int recordDialog(DialogKind kind, std::wstring_view caption, std::wstring_view text,
                 unsigned type) {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  int answer = 0;
  if (!r.queued.empty()) {
    answer = r.queued.front();
    r.queued.pop_front();
  } else if (auto it = r.defaults.find(kind); it != r.defaults.end()) {
    answer = it->second;
  } else {
    answer = kind == DialogKind::MessageBox ? defaultMessageBoxAnswer(type) : IDOK;
  }
  if (r.records.size() >= kKeptDialogRecords) r.records.pop_front();
  r.records.push_back(DialogRecord{kind, std::wstring(caption), std::wstring(text), type, answer});
  if (r.echo) {
    std::fprintf(stderr, "[%s] %s: %s (0x%X) -> %d\n", kindName(kind),
                 wideToUtf8(caption).c_str(), wideToUtf8(text).c_str(), type, answer);
    std::fflush(stderr);
  }
  return answer;
}

void setDefaultDialogAnswer(DialogKind kind, int answer) {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  r.defaults[kind] = answer;
}

void clearDefaultDialogAnswer(DialogKind kind) {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  r.defaults.erase(kind);
}

void queueDialogAnswer(int answer) {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  r.queued.push_back(answer);
}

std::vector<DialogRecord> dialogRecords() {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  return {r.records.begin(), r.records.end()};
}

void resetDialogs() {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  r.records.clear();
  r.queued.clear();
  r.defaults.clear();
}

void setDialogEcho(bool on) {
  auto& r = recorder();
  std::lock_guard lock(r.mutex);
  r.echo = on;
}

}  // namespace vlt::host
