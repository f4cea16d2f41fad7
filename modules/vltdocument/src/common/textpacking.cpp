#include "vltdocument/textpacking.h"

#include <cstring>

namespace vlt::adb {
namespace {

constexpr std::uint32_t kBlankWord = 0x20202020u;

std::uint32_t packWord(const char* chars, std::size_t count) {
  std::uint32_t word = kBlankWord;
  for (std::size_t k = 0; k < count; ++k) {
    word &= ~(0xFFu << (8 * k));
    word |= static_cast<std::uint32_t>(static_cast<unsigned char>(chars[k])) << (8 * k);
  }
  return word;
}

}  // namespace

void charsToWords(std::uint32_t* words, int wordCount, const char* text) {
  if (words == nullptr) return;
  std::size_t n = text != nullptr ? std::strlen(text) : 0;
  while (n >= 4 && wordCount > 0) {
    *words++ = packWord(text, 4);
    text += 4;
    n -= 4;
    --wordCount;
  }
  if (n > 0) {
    if (wordCount <= 0) return;
    *words++ = packWord(text, n);
    --wordCount;
  }
  for (; wordCount > 0; --wordCount) *words++ = kBlankWord;
}

int wordsToChars(const std::uint32_t* words, int wordCount, char* text) {
  if (text == nullptr) return -1;
  std::size_t out = 0;
  for (int w = 0; w < wordCount && words != nullptr; ++w)
    for (int k = 0; k < 4; ++k) text[out++] = static_cast<char>((words[w] >> (8 * k)) & 0xFFu);
  text[out] = '\0';
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
  return static_cast<int>(length) - 1;
}

}  // namespace vlt::adb
