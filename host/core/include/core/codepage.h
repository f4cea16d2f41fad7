#pragma once
// The single-byte code pages older drawings hold their texts in: the ANSI
// pages 874 and 1250 to 1258 and the DOS pages (437, 737, 775, 850, 852, 855,
// 857, 860 to 866, 869). Bytes below 0x80 are ASCII in all of them.
#include <string>
#include <string_view>

namespace vlt::host {

// Whether the host can decode code page `number`.
bool isKnownCodePage(unsigned number);

// The code page a drawing names ("ANSI_1252", "ansi_1250", "DOS850"); 0 for
// a name the host does not know (double-byte pages among them).
unsigned codePageFromName(std::wstring_view name);

// Bytes of code page `number` -> wide. Bytes the page leaves undefined decode
// to U+FFFD; an unknown page decodes as Windows-1252.
std::wstring codePageToWide(unsigned number, std::string_view bytes);

}  // namespace vlt::host
