/*
 * Converts text between wide strings and Windows-1252, UTF-16 and UTF-8. A wide character holds a
 * whole code point here, so surrogate pairs are joined when UTF-16 is read and split when it is
 * written. The code page functions share one table for both directions and work a character at a
 * time; the byte form of UTF-16 is built on the form with 16-bit units. Malformed UTF-8 and
 * unpaired UTF-16 surrogates decode to U+FFFD and do not stop the conversion.
 */
#include "core/textcodec.h"

#include <array>

namespace vlt::host {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;

// 0x80..0x9F of Windows-1252; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

wchar_t ansiToWideChar(unsigned char byte) {
  // Byte 0x80 takes entry 0, U+20AC. Five entries, such as 0x81, hold their own value, so every
  // byte has a wide character and survives a round trip.
  if (byte >= 0x80 && byte <= 0x9F) return static_cast<wchar_t>(kHighControls[byte - 0x80]);
  return static_cast<wchar_t>(byte);
}

// Returns false and leaves `byte` untouched when the code page has no such character.
bool wideToAnsiChar(wchar_t ch, unsigned char& byte) {
  const auto c = static_cast<char32_t>(ch);
  // The range 0x80..0x9F is left out because the table decides there: U+0081 is found in it,
  // U+0080 is not and fails.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    byte = static_cast<unsigned char>(c);
    return true;
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) {
      // The index is the offset from 0x80: U+2122 is entry 25 and gives byte 0x99.
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

std::wstring ansiToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (char c : text) out.push_back(ansiToWideChar(static_cast<unsigned char>(c)));
  return out;
}

// Gives exactly one byte for each wide character. `usedDefault` may be null; otherwise it is
// written on every call, also with false.
std::string wideToAnsi(std::wstring_view text, char defaultChar, bool* usedDefault) {
  std::string out;
  out.reserve(text.size());
  bool used = false;
  for (wchar_t c : text) {
    unsigned char b = 0;
    if (wideToAnsiChar(c, b)) {
      out.push_back(static_cast<char>(b));
    } else {
      out.push_back(defaultChar);
      used = true;
    }
  }
  if (usedDefault != nullptr) *usedDefault = used;
  return out;
}

std::u16string wideToUtf16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    const auto c = static_cast<char32_t>(w);
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else if (c <= 0x10FFFF) {
      // U+1F600 leaves v = 0xF600; its upper ten bits 0x3D give 0xD83D, its lower ten bits 0x200
      // give 0xDE00.
      const char32_t v = c - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(kReplacement));
    }
  }
  return out;
}

std::wstring utf16ToWide(std::u16string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    // The bounds test must come before text[i + 1] is read, since a high surrogate can be the last
    // unit.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      const char32_t lo = text[++i];
      out.push_back(static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00)));
    } else if (isSurrogate(c)) {
      // Only the lone unit is replaced; the one after it is looked at afresh in the next round.
      out.push_back(kReplacement);
    } else {
      out.push_back(static_cast<wchar_t>(c));
    }
  }
  return out;
}

std::string wideToUtf16LeBytes(std::wstring_view text) {
  const std::u16string units = wideToUtf16(text);
  std::string out;
  out.reserve(units.size() * 2);
  for (char16_t u : units) {
    // Low byte first, whatever the byte order of the machine; no byte order mark is added.
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  return out;
}

std::wstring utf16LeBytesToWide(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // Testing i + 1 keeps empty input from wrapping around, as size() - 1 would. An odd last byte is
  // dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Without the unsigned cast a byte such as 0xE9 could be sign-extended and spoil the high half
    // of the unit.
    const auto lo = static_cast<unsigned char>(bytes[i]);
    const auto hi = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(lo | (hi << 8)));
  }
  return utf16ToWide(units);
}

std::string wideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    char32_t c = static_cast<char32_t>(w);
    // Replaced before the length is chosen, so that the replacement itself is written in its
    // three-byte form.
    if (isSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      // U+00E9 becomes 0xC3 0xA9: the upper bits 0x03 go in the lead byte, the lower six bits 0x29
      // in the next.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::wstring utf8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      out.push_back(static_cast<wchar_t>(b0));
      ++i;
      continue;
    }
    int extra = 0;
    char32_t c = 0;
    // The smallest code point that needs this length. It rejects overlong forms: 0xC0 0x80 decodes
    // to 0, below 0x80.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3, c = b0 & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool ok = true;
    for (std::size_t j = 1; j <= static_cast<std::size_t>(extra); ++j) {
      if (i + j >= text.size()) {
        ok = false;
        break;
      }
      const auto b = static_cast<unsigned char>(text[i + j]);
      if ((b & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      c = (c << 6) | (b & 0x3F);
    }
    if (!ok || c < minimum || c > 0x10FFFF || isSurrogate(c)) {
      out.push_back(kReplacement);
      // Skips one byte only, so that good text after a broken sequence is kept: 0xE2 0x82 0x41
      // gives two replacements and then 'A'.
      ++i;
      continue;
    }
    out.push_back(static_cast<wchar_t>(c));
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace vlt::host
