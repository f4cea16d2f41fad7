/*
 * Turns wide texts, printf arguments and doubles into what a text file can take. Both text
 * functions measure first and convert second, so they set no length limit. The mark for a replaced
 * character stays set as long as the AnsiText object lives, so one object can answer for a whole
 * file.
 */
#include "ansitext.h"

#include "win/winnls.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <vector>

namespace vlt::carpet::machine {

std::string AnsiText::operator()(const CString& text) {
  if (text.IsEmpty()) return {};
  BOOL usedDefault = FALSE;
  // With -1 as length the size includes the closing zero: "abc" needs 4 bytes.
  const int size = WideCharToMultiByte(CP_ACP, 0, text.GetString(), -1, nullptr, 0, nullptr, &usedDefault);
  if (size <= 0) return {};
  std::vector<char> bytes(static_cast<std::size_t>(size));
  WideCharToMultiByte(CP_ACP, 0, text.GetString(), -1, bytes.data(), size, nullptr, &usedDefault);
  if (usedDefault) m_replaced = true;
  return std::string(bytes.data());
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list again;
  // Measuring uses up args, so the second pass needs its own copy.
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, fmt, args);
  va_end(args);
  std::string text;
  if (size > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, again);
    text.assign(buffer.data(), static_cast<std::size_t>(size));
  }
  va_end(again);
  return text;
}

int truncated(double value) {
  if (std::isnan(value)) return 0;
  const double t = std::trunc(value);
  // Converting a double outside the int range is undefined, so 3e9 is held to 2147483647.
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(t);
}

}  // namespace vlt::carpet::machine
