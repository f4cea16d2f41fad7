// A real printed as "%g" or "%.<n>f" print it, without the printf engine
// where the shortest way gives the same characters: a finite value of a
// size that fits, with a point for the decimal separator of the locale.
#pragma once

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace vlt {

// How a length's number is printed: "%g", or "%.<decimals>f".
struct NumberForm {
  bool general = true;
  int decimals = 0;
  static NumberForm g() { return {}; }
  static NumberForm fixed(int decimals) { return {false, decimals}; }
};

// The text swprintf gives for `value` in `form`, whole: a room too small
// for it (the fixed form of a real of some 120 digits or more) is made
// larger, since what the engine leaves in a room it ran out of is no text.
inline std::wstring printedBySwprintf(NumberForm form, double value) {
  std::vector<wchar_t> room(128);
  while (true) {
    const int written = form.general ? std::swprintf(room.data(), room.size(), L"%g", value)
                                     : std::swprintf(room.data(), room.size(), L"%.*f", form.decimals, value);
    if (written >= 0) return std::wstring(room.data(), static_cast<std::size_t>(written));
    if (room.size() >= (std::size_t{1} << 16)) return std::wstring();
    room.resize(room.size() * 4);
  }
}

// The same text. Both ways round the exact binary value to the decimals
// asked for; the printf engine is kept for what is not a finite number,
// for texts that might not fit, and for a locale whose decimal separator
// is not a point.
inline std::wstring printedNumber(NumberForm form, double value) {
  constexpr double kFits = 1e15;
  if (!std::isfinite(value) || !(std::abs(value) < kFits) || form.decimals < 0 || form.decimals > 40)
    return printedBySwprintf(form, value);
  const char* point = std::localeconv()->decimal_point;
  if (point == nullptr || point[0] != '.' || point[1] != '\0') return printedBySwprintf(form, value);
  char text[80];
  const std::to_chars_result done =
      form.general ? std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6)
                   : std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, form.decimals);
  if (done.ec != std::errc()) return printedBySwprintf(form, value);
  return std::wstring(text, done.ptr);
}

}  // namespace vlt
