/*
 * Cuts a settings text at its semicolons from left to right: "a;;b" gives three entries, an empty
 * text one.
 */
#include "settings/textlists.h"

namespace vlt::carpet {

std::vector<CString> splitEntries(const CString& text) {
  std::vector<CString> entries;
  int start = 0;
  for (;;) {
    const int end = text.Find(L';', start);
    if (end < 0) {
      entries.push_back(text.Mid(start));
      return entries;
    }
    entries.push_back(text.Mid(start, end - start));
    start = end + 1;
  }
}

}  // namespace vlt::carpet
