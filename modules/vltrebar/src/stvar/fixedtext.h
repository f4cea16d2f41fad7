#pragma once
// The numbers of the variable-length table's cells and totals, written as
// printf's "%<width>.<precision>f" writes them without a format made for
// each: the digits by to_chars (exact, halfway cases to even, the C locale,
// as CString::Format writes a finite value), spaces before them up to the
// width.
#include "mfc/cstring.h"

#include <charconv>
#include <cstddef>

namespace vlt::rebar {

// The precisions fixedText takes; past them the room may not hold the digits.
inline constexpr unsigned kFixedTextPrecisions = 64;

// Empty where the digits do not fit (a precision from kFixedTextPrecisions on).
inline CString fixedText(double value, unsigned width, unsigned precision) {
  constexpr std::size_t kRoom = 512;  // every double's digits at the precisions above
  char digits[kRoom];
  const auto [end, error] =
      std::to_chars(digits, digits + kRoom, value, std::chars_format::fixed, static_cast<int>(precision));
  if (error != std::errc()) return CString();
  const std::size_t size = static_cast<std::size_t>(end - digits);
  wchar_t text[2 * kRoom + 1];
  std::size_t n = 0;
  for (; n + size < width && n < kRoom; ++n) text[n] = L' ';
  for (const char* c = digits; c != end; ++c) text[n++] = static_cast<wchar_t>(*c);
  text[n] = L'\0';
  return CString(text);
}

}  // namespace vlt::rebar
