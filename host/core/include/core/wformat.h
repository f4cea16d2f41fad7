#pragma once
// The printf engine of the host, with the conventions of the platform the
// modules are written for:
//   in a wide format  %s %ls %ws take a wide string, %S %hs %hS a narrow one;
//                     %c %lc %wc a wide char, %C %hc %hC a narrow one;
//   in a narrow format the other way round (%s narrow, %S wide);
//   narrow text is Windows-1252; a null string prints "(null)";
//   %d %i %u %o %x %X take an int; %ld %lu as 32-bit (the platform's long);
//   %lld %I64d %I64u %I64x and %jd as 64-bit; %I32d 32-bit; %Id %zd pointer-sized;
//   %hd short, %hhd char; %f %F %e %E %g %G %a %A in the C locale whatever
//   the process locale; %p the address as 16 upper-case hex digits; %%;
//   flags - + space # 0, width and precision as digits or '*'.
// %n writes nothing. A conversion the engine does not know is printed as it
// stands and takes no argument. Widths and precisions are capped, so no
// format can make the output overflow or grow without bound.
#include <cstdarg>
#include <cstddef>
#include <string>
#include <type_traits>

namespace vlt::host {

// Largest width or precision honoured; larger ones are cut to it.
inline constexpr int kMaxFormatWidth = 1 << 16;

std::wstring vformatWide(const wchar_t* fmt, va_list args);
std::wstring formatWide(const wchar_t* fmt, ...);

// Narrow format and result (Windows-1252).
std::string vformatNarrow(const char* fmt, va_list args);
std::string formatNarrow(const char* fmt, ...);

// Formats into a caller's buffer of `size` characters: the result is cut to
// fit and always terminated (when size > 0). Returns the number of characters
// written without the terminator, or -1 when the result was cut.
int vformatWideTo(wchar_t* buffer, std::size_t size, const wchar_t* fmt, va_list args);
int formatWideTo(wchar_t* buffer, std::size_t size, const wchar_t* fmt, ...);

// Type-checked front end: string objects given as arguments are passed as
// their characters (a class type that has no formatArg overload does not
// compile instead of reaching the engine as garbage). Classes add their own
// formatArg overload in their namespace (found by argument-dependent lookup).
template <class T>
  requires std::is_scalar_v<T>
inline T formatArg(T value) {
  return value;
}
inline const wchar_t* formatArg(const std::wstring& s) { return s.c_str(); }
inline const char* formatArg(const std::string& s) { return s.c_str(); }

// formatArg with argument-dependent lookup, for callers outside this
// namespace (a qualified vlt::host::formatArg call would not see the
// overloads of other classes).
template <class T>
auto formatArgOf(const T& value) {
  return formatArg(value);
}

template <class... Args>
std::wstring format(const wchar_t* fmt, const Args&... args) {
  return formatWide(fmt, formatArgOf(args)...);
}

template <class... Args>
std::string formatA(const char* fmt, const Args&... args) {
  return formatNarrow(fmt, formatArgOf(args)...);
}

}  // namespace vlt::host
