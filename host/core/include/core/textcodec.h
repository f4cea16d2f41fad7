#pragma once
// Conversions between the host's wide strings (wchar_t holds one Unicode code
// point) and the byte encodings modules read and write: the fixed ANSI code
// page Windows-1252, UTF-16 little-endian and UTF-8.
#include <cstdint>
#include <string>
#include <string_view>

namespace vlt::host {

// The one ANSI code page of the host.
inline constexpr unsigned kAnsiCodePage = 1252;

// Windows-1252 byte -> code point. Bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as the
// platform's converter does.
wchar_t ansiToWideChar(unsigned char byte);

// Code point -> Windows-1252 byte; false when the code page has no such char.
bool wideToAnsiChar(wchar_t ch, unsigned char& byte);

std::wstring ansiToWide(std::string_view text);

// Unmappable chars become `defaultChar`; `usedDefault`, when given, tells
// whether that happened.
std::string wideToAnsi(std::wstring_view text, char defaultChar = '?',
                       bool* usedDefault = nullptr);

// UTF-16 code units <-> wide. Unpaired surrogates become U+FFFD when decoding;
// code points that UTF-16 cannot hold become U+FFFD when encoding.
std::u16string wideToUtf16(std::wstring_view text);
std::wstring utf16ToWide(std::u16string_view text);

// UTF-16 as little-endian bytes (the form files hold). An odd last byte is
// dropped.
std::string wideToUtf16LeBytes(std::wstring_view text);
std::wstring utf16LeBytesToWide(std::string_view bytes);

// UTF-8 <-> wide. Malformed sequences (overlong forms, surrogates, truncated
// sequences, values above U+10FFFF) decode to U+FFFD per bad byte.
std::string wideToUtf8(std::wstring_view text);
std::wstring utf8ToWide(std::string_view text);

}  // namespace vlt::host
