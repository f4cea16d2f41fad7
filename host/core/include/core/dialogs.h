#pragma once
// Message boxes and modal dialogs of the stand-in host never block: each one
// is recorded (kind, caption, text, type flags), printed to stderr, and
// answered at once. The answer is, in this order: the next queued answer, the
// default a test set for the kind, else the dialog's own default button
// (the first button of a message box unless MB_DEFBUTTONn says otherwise;
// IDOK for a modal dialog).
#include "core/wintypes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Message box types and flags.
#ifndef MB_OK
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_CANCELTRYCONTINUE 0x00000006u
#define MB_TYPEMASK 0x0000000Fu
#define MB_ICONHAND 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0u
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_DEFMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_HELP 0x00004000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u
#endif

// Dialog results.
#ifndef IDOK
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define IDCLOSE 8
#define IDHELP 9
#define IDTRYAGAIN 10
#define IDCONTINUE 11
#endif

namespace vlt::host {

enum class DialogKind {
  MessageBox,   // MessageBoxW, AfxMessageBox
  ModalDialog,  // CDialog::DoModal and other modal windows
};

struct DialogRecord {
  DialogKind kind = DialogKind::MessageBox;
  std::wstring caption;  // message box caption or dialog title/class
  std::wstring text;     // message text or dialog template description
  unsigned type = 0;     // MB_* flags, or the dialog template id
  int answer = 0;        // what the dialog returned
};

// Records a dialog, prints it to stderr and returns its answer.
int recordDialog(DialogKind kind, std::wstring_view caption, std::wstring_view text,
                 unsigned type);

// The default button of a message box of `type` (IDOK, IDYES, ...).
int defaultMessageBoxAnswer(unsigned type);

// Answers set by tests. A queued answer serves the next dialog of any kind;
// a default per kind serves every dialog of that kind while no answer is
// queued.
void setDefaultDialogAnswer(DialogKind kind, int answer);
void clearDefaultDialogAnswer(DialogKind kind);
void queueDialogAnswer(int answer);

// The dialogs recorded, oldest first: the last kKeptDialogRecords of them,
// so that a process that runs for long (a batch conversion, a fuzzing run)
// does not grow by every message it ever gave.
inline constexpr std::size_t kKeptDialogRecords = 1000;
std::vector<DialogRecord> dialogRecords();

// Forgets the records, the queued answers and the per-kind defaults.
void resetDialogs();

// Whether dialogs are printed to stderr (on by default).
void setDialogEcho(bool on);

}  // namespace vlt::host
