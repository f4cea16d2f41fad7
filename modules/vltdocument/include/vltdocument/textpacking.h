#pragma once
// Text in analysis-database records: 32-bit words of four 8-bit characters,
// the first character in the lowest byte, blanks filling the rest.
#include <cstdint>

namespace vlt::adb {

// Packs `text` (up to its NUL; null is empty) into `wordCount` words: the
// characters, blanks after the last one, words of four blanks after the text.
// Text beyond 4 x wordCount characters is cut; no terminator is written.
void charsToWords(std::uint32_t* words, int wordCount, const char* text);

// Unpacks `wordCount` words into `text` (which holds 4 x wordCount + 1
// characters), ends it at the first NUL and removes trailing blanks. Answers
// the index of the last character kept, -1 when none is left.
int wordsToChars(const std::uint32_t* words, int wordCount, char* text);

}  // namespace vlt::adb
