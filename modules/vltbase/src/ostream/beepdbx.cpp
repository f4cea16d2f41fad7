// Titled messages: on the command line below level 10, in a message box
// from 10 on.
#include "vltbase/ostream.h"

#include "acad/commandline.h"
#include "mfc/exceptions.h"
#include "mfc/messagebox.h"
#include "vltbase/vltbase.h"

namespace {

struct Title {
  unsigned id;
  const wchar_t* fallback;
};

// Labels by the units digit of the level, 1 to 5.
const Title kTitles[] = {
    {14, L"HINWEIS"},
    {15, L"WARNUNG"},
    {16, L"FEHLER"},
    {17, L"SCHWERER FEHLER"},
    {18, L"PROGRAMMFEHLER"},
};

}  // namespace

int vlt_beepDBX(const CString& message, std::uint16_t level) {
  const unsigned digit = level % 10u;
  if (digit < 1 || digit > 5) AfxThrowInvalidArgException();
  const bool box = level >= 10;

  CString text;
  if (!box) text += L"\n";
  text += CString(L'+', static_cast<int>(digit) + 1);
  text += L" ";
  text += vlt_loadBaseString(kTitles[digit - 1].id, kTitles[digit - 1].fallback);
  text += L": ";
  if (level > 10) text += L"\n";
  const wchar_t* body = message.GetString();
  if (body[0] == L'\n') ++body;
  text += body;

  if (box) {
    AfxMessageBox(text.GetString(), MB_OK);
  } else {
    acutPrintf(L"%s", text.GetString());
  }
  if (digit == 4 || digit == 5) vlt_moduleEvent(1);
  return 0;
}
