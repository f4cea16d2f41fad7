/*
 * Supplies the wide-character functions of the Windows C runtime: number parsing, comparison
 * without case, and bounded printing. The integer parsers share one routine that saturates at the
 * limits of the result type. The printing functions first build the whole text with vformatWide
 * and then copy it, differing only in what they do when it does not fit. Each variadic function
 * wraps its va_list twin.
 */
#include "core/wcrt.h"

#include "core/charcase.h"
#include "core/wformat.h"

#include <cerrno>
#include <climits>
#include <cwchar>
#include <locale.h>
#include <string>

namespace {

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Skips leading space, takes one sign and stops at the first character that is not a digit. Null
// and text without digits give 0; a value out of range gives `lo` or `hi`.
long long wideToInteger(const wchar_t* text, long long lo, long long hi) {
  if (text == nullptr) return 0;
  const wchar_t* p = text;
  while (vlt::host::isSpaceChar(*p)) ++p;
  bool negative = false;
  if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
  // The magnitude is gathered unsigned, against the limit of the sign.
  const unsigned long long limit = negative ? static_cast<unsigned long long>(-(lo + 1)) + 1
                                            : static_cast<unsigned long long>(hi);
  unsigned long long m = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    const auto d = static_cast<unsigned long long>(*p - L'0');
    // Tested before the multiplication, so m never passes the limit. With limit 2147483647 and m =
    // 214748364, digit 7 is accepted and digit 8 saturates.
    if (m > (limit - d) / 10) return negative ? lo : hi;
    m = m * 10 + d;
  }
  if (!negative) return static_cast<long long>(m);
  // Goes through m - 1 because a magnitude of 2^63 does not fit in a signed long long.
  return m == 0 ? 0 : -static_cast<long long>(m - 1) - 1;
}

// The text must fit together with its terminator; if not, the buffer is made empty and no part of
// the text is left in it.
int finish(const std::wstring& text, wchar_t* buffer, std::size_t size) {
  if (buffer == nullptr || size == 0) return -1;
  if (text.size() >= size) {
    buffer[0] = L'\0';
    return -1;
  }
  text.copy(buffer, text.size());
  buffer[text.size()] = L'\0';
  return static_cast<int>(text.size());
}

}  // namespace

double _wtof(const wchar_t* text) {
  if (text == nullptr) return 0.0;
  // Changes the locale of this thread only, so that the decimal point is '.'; it must be put back
  // before returning.
  const locale_t previous = uselocale(cLocale());
  wchar_t* end = nullptr;
  const double v = std::wcstod(text, &end);
  uselocale(previous);
  return end == text ? 0.0 : v;
}

int _wtoi(const wchar_t* text) { return static_cast<int>(wideToInteger(text, INT_MIN, INT_MAX)); }

long _wtol(const wchar_t* text) {
  // The platform's long is 32-bit.
  return static_cast<long>(wideToInteger(text, INT32_MIN, INT32_MAX));
}

std::int64_t _wtoi64(const wchar_t* text) { return wideToInteger(text, LLONG_MIN, LLONG_MAX); }

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
  return vlt::host::compareNoCase(a != nullptr ? a : L"", b != nullptr ? b : L"");
}

int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count) {
  std::wstring_view x(a != nullptr ? a : L""), y(b != nullptr ? b : L"");
  return vlt::host::compareNoCase(x.substr(0, count), y.substr(0, count));
}

int vswprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* fmt, va_list args) {
  return finish(vlt::host::vformatWide(fmt, args), buffer, size);
}

int swprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const int n = vswprintf_s(buffer, size, fmt, args);
  va_end(args);
  return n;
}

// With count 3, "ab" is stored with a terminator and gives 2, "abc" is stored without one and
// gives 3, and "abcd" stores "abc" without one and gives -1.
int _vsnwprintf(wchar_t* buffer, std::size_t count, const wchar_t* fmt, va_list args) {
  const std::wstring text = vlt::host::vformatWide(fmt, args);
  // A null buffer with count 0 asks for the length alone.
  if (buffer == nullptr) return count == 0 ? static_cast<int>(text.size()) : -1;
  if (text.size() > count) {
    text.copy(buffer, count);
    return -1;
  }
  text.copy(buffer, text.size());
  if (text.size() < count) buffer[text.size()] = L'\0';
  return static_cast<int>(text.size());
}

int _snwprintf(wchar_t* buffer, std::size_t count, const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const int n = _vsnwprintf(buffer, count, fmt, args);
  va_end(args);
  return n;
}

int _vscwprintf(const wchar_t* fmt, va_list args) {
  return static_cast<int>(vlt::host::vformatWide(fmt, args).size());
}

int _scwprintf(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const int n = _vscwprintf(fmt, args);
  va_end(args);
  return n;
}
