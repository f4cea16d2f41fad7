// Translates a format in the Windows wide conventions into the C library's
// wide conventions and formats with it. Conversions the C library would
// misread are passed through as text.
#include "wideformat.h"

#include <cwchar>
#include <vector>

namespace vlt::acad::detail {
namespace {

bool isFlag(wchar_t c) { return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0'; }
bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Rewrites one conversion starting after '%'; returns false when it is not a
// conversion the formatter passes on (it is then copied as text).
bool translate(const wchar_t*& p, std::wstring& out) {
  const wchar_t* start = p;
  std::wstring spec = L"%";
  while (isFlag(*p)) spec += *p++;
  if (*p == L'*') spec += *p++;
  while (isDigit(*p)) spec += *p++;
  if (*p == L'.') {
    spec += *p++;
    if (*p == L'*') spec += *p++;
    while (isDigit(*p)) spec += *p++;
  }
  enum class Size { None, Short, Char, Long, LongLong, Wide, Size, Max, Diff, LongDouble };
  Size size = Size::None;
  if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
    size = Size::LongLong, p += 3;
  } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
    size = Size::None, p += 3;
  } else if (p[0] == L'I') {
    size = Size::Size, p += 1;
  } else if (p[0] == L'h' && p[1] == L'h') {
    size = Size::Char, p += 2;
  } else if (p[0] == L'h') {
    size = Size::Short, p += 1;
  } else if (p[0] == L'l' && p[1] == L'l') {
    size = Size::LongLong, p += 2;
  } else if (p[0] == L'l') {
    size = Size::Long, p += 1;
  } else if (p[0] == L'w') {
    size = Size::Wide, p += 1;
  } else if (p[0] == L'L') {
    size = Size::LongDouble, p += 1;
  } else if (p[0] == L'z') {
    size = Size::Size, p += 1;
  } else if (p[0] == L'j') {
    size = Size::Max, p += 1;
  } else if (p[0] == L't') {
    size = Size::Diff, p += 1;
  }
  const wchar_t conv = *p;
  switch (conv) {
    case L'd': case L'i': case L'u': case L'x': case L'X': case L'o': {
      // long is 32-bit in these conventions.
      static const wchar_t* const kIntSize[] = {L"", L"h", L"hh", L"", L"ll", L"", L"z", L"j", L"t", L""};
      spec += kIntSize[static_cast<int>(size)];
      break;
    }
    case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
      if (size == Size::LongDouble) spec += L'L';
      break;
    case L's':
      spec += (size == Size::Short) ? L"" : L"l";
      break;
    case L'S':
      spec += (size == Size::Long || size == Size::Wide) ? L"l" : L"";
      break;
    case L'c':
      spec += (size == Size::Short) ? L"" : L"l";
      break;
    case L'C':
      spec += (size == Size::Long || size == Size::Wide) ? L"l" : L"";
      break;
    case L'p':
      break;
    default:
      p = start;
      return false;
  }
  spec += (conv == L'S') ? L's' : (conv == L'C') ? L'c' : conv;
  ++p;
  out += spec;
  return true;
}

}  // namespace

std::wstring vformatWide(const wchar_t* format, va_list args) {
  if (!format) return {};
  std::wstring native;
  for (const wchar_t* p = format; *p;) {
    if (*p != L'%') {
      native += *p++;
      continue;
    }
    ++p;
    if (*p == L'%') {
      native += L"%%";
      ++p;
    } else if (!translate(p, native)) {
      native += L"%%";  // not a conversion: the percent sign stands as text
    }
  }
  std::vector<wchar_t> buffer(256);
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vswprintf(buffer.data(), buffer.size(), native.c_str(), copy);
    va_end(copy);
    if (n >= 0) return std::wstring(buffer.data(), static_cast<std::size_t>(n));
    if (buffer.size() >= (std::size_t{1} << 20)) return {};
    buffer.resize(buffer.size() * 4);
  }
}

}  // namespace vlt::acad::detail
