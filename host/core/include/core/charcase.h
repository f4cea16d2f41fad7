#pragma once
// Locale-independent character classes and case mapping of the host's
// string classes: white space is what the C locale calls space (tab, line
// feed, vertical tab, form feed, carriage return, blank); case maps ASCII,
// Latin-1, Latin Extended-A, Greek and Cyrillic letters.
#include <cstddef>
#include <string>
#include <string_view>

namespace vlt::host {

bool isSpaceChar(wchar_t c);
wchar_t toUpperChar(wchar_t c);
wchar_t toLowerChar(wchar_t c);

// Ordinal comparison after lower-casing both sides: <0, 0, >0.
int compareNoCase(std::wstring_view a, std::wstring_view b);

}  // namespace vlt::host
