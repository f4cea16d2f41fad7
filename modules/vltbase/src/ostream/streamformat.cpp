/*
 * Scans a printf-style format and works out which kind of argument each conversion would read, so
 * a format can be checked before values are passed to it. formatArguments walks the text and gives
 * each conversion letter with its length modifier to argumentOf, which leaves the integer letters
 * to integerArg. formatTakes then compares the resulting list with one kind and a count. One
 * conversion that cannot be classified rejects the whole format.
 */
#include "streamformat.h"

#include "core/formatlength.h"

#include <cwchar>

namespace vlt::base {

namespace {

using Length = vlt::host::FormatLength;

std::optional<FormatArg> integerArg(Length length) {
  FormatArg arg{FormatArgKind::Integer, IntegerWidth::Int};
  switch (length) {
    case Length::None:
    case Length::h:
    // Types narrower than int are promoted in a variadic call, so h and hh still read an int.
    case Length::hh:
    case Length::I32:
      return arg;
    case Length::l:
      arg.width = IntegerWidth::Long;
      return arg;
    case Length::ll:
    case Length::I64:
      arg.width = IntegerWidth::LongLong;
      return arg;
    case Length::I:
      arg.width = IntegerWidth::PtrDiff;
      return arg;
    default:
      return std::nullopt;
  }
}

// The argument of conversion `conv` with `length`; nullopt when the pair is
// not one the stream can feed.
std::optional<FormatArg> argumentOf(wchar_t conv, Length length) {
  switch (conv) {
    case L'd':
    case L'i':
    case L'u':
    case L'o':
    case L'x':
    case L'X':
      return integerArg(length);
    case L'f':
    case L'F':
    case L'e':
    case L'E':
    case L'g':
    case L'G':
    case L'a':
    case L'A':
      // An l changes nothing for a real. Other lengths are refused, because the argument would not
      // be a plain double.
      if (length == Length::None || length == Length::l) return FormatArg{FormatArgKind::Real};
      return std::nullopt;
    case L's':
    case L'S': {
      const bool upper = conv == L'S';
      // Without a length the letter's case decides: s is wide and S is narrow, as in Microsoft's
      // wide formats. An explicit length overrides the case.
      if (length == Length::None) return FormatArg{upper ? FormatArgKind::NarrowText : FormatArgKind::WideText};
      if (length == Length::l || length == Length::w) return FormatArg{FormatArgKind::WideText};
      if (length == Length::h) return FormatArg{FormatArgKind::NarrowText};
      return std::nullopt;
    }
    case L'c':
    case L'C': {
      const bool upper = conv == L'C';
      if (length == Length::None) return FormatArg{upper ? FormatArgKind::NarrowChar : FormatArgKind::WideChar};
      if (length == Length::l || length == Length::w) return FormatArg{FormatArgKind::WideChar};
      if (length == Length::h) return FormatArg{FormatArgKind::NarrowChar};
      return std::nullopt;
    }
    case L'p':
      if (length == Length::None) return FormatArg{FormatArgKind::Pointer};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace

// In "%-8.3f mm" the flag, width and precision are skipped and the f yields one Real.
std::optional<std::vector<FormatArg>> formatArguments(const wchar_t* format) {
  if (format == nullptr) return std::nullopt;
  std::vector<FormatArg> args;
  for (const wchar_t* p = format; *p != L'\0'; ++p) {
    if (*p != L'%') continue;
    ++p;
    // "%%" prints a percent sign and takes no argument.
    if (*p == L'%') continue;
    while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0') ++p;
    while (*p >= L'0' && *p <= L'9') ++p;
    if (*p == L'.') {
      ++p;
      while (*p >= L'0' && *p <= L'9') ++p;
    }
    Length length = Length::None;
    p = vlt::host::readFormatLength(p, length);
    // Stopping here also keeps the loop's ++p from stepping past the terminator.
    if (*p == L'\0') return std::nullopt;
    const std::optional<FormatArg> arg = argumentOf(*p, length);
    if (!arg) return std::nullopt;
    args.push_back(*arg);
  }
  return args;
}

// A null format gives false, so callers can pass a pending format without testing it first.
bool formatTakes(const wchar_t* format, FormatArgKind kind, std::size_t count) {
  const auto args = formatArguments(format);
  if (!args || args->size() != count) return false;
  for (const FormatArg& arg : *args) {
    if (arg.kind != kind) return false;
  }
  return true;
}

}  // namespace vlt::base
