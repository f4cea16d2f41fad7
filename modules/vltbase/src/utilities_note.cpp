// Notes of the utility library, laid out as every titled level-1 message:
// a line feed, "++", the label and the text.
#include "utilities_note.h"

#include "acad/commandline.h"
#include "vltbase/vltbase.h"

namespace vlt::base {

void writeNote(const CString& message) {
  CString text = L"\n++ ";
  text += vlt_loadBaseString(14, CString(L"HINWEIS"));
  text += L": ";
  text += (message.GetLength() > 0 && message[0] == L'\n') ? message.Mid(1) : message;
  acutPrintf(L"%s", text);
}

}  // namespace vlt::base
