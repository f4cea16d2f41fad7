#include "streamformat.h"

#include <cwchar>

namespace vlt::base {

namespace {

enum class Length { None, hh, h, l, ll, L, w, I, I32, I64 };

const wchar_t* lengthModifier(const wchar_t* p, Length& length) {
  switch (*p) {
    case L'h':
      if (p[1] == L'h') {
        length = Length::hh;
        return p + 2;
      }
      length = Length::h;
      return p + 1;
    case L'l':
      if (p[1] == L'l') {
        length = Length::ll;
        return p + 2;
      }
      length = Length::l;
      return p + 1;
    case L'L':
      length = Length::L;
      return p + 1;
    case L'w':
      length = Length::w;
      return p + 1;
    case L'q':
    case L'j':
      length = Length::ll;
      return p + 1;
    case L'z':
    case L't':
      length = Length::I;
      return p + 1;
    case L'I':
      if (p[1] == L'6' && p[2] == L'4') {
        length = Length::I64;
        return p + 3;
      }
      if (p[1] == L'3' && p[2] == L'2') {
        length = Length::I32;
        return p + 3;
      }
      length = Length::I;
      return p + 1;
    default:
      length = Length::None;
      return p;
  }
}

std::optional<FormatArg> integerArg(Length length) {
  FormatArg arg{FormatArgKind::Integer, IntegerWidth::Int};
  switch (length) {
    case Length::None:
    case Length::h:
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
      if (length == Length::None || length == Length::l) return FormatArg{FormatArgKind::Real};
      return std::nullopt;
    case L's':
    case L'S': {
      const bool upper = conv == L'S';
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

std::optional<std::vector<FormatArg>> formatArguments(const wchar_t* format) {
  if (format == nullptr) return std::nullopt;
  std::vector<FormatArg> args;
  for (const wchar_t* p = format; *p != L'\0'; ++p) {
    if (*p != L'%') continue;
    ++p;
    if (*p == L'%') continue;
    while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0') ++p;
    while (*p >= L'0' && *p <= L'9') ++p;
    if (*p == L'.') {
      ++p;
      while (*p >= L'0' && *p <= L'9') ++p;
    }
    Length length = Length::None;
    p = lengthModifier(p, length);
    if (*p == L'\0') return std::nullopt;
    const std::optional<FormatArg> arg = argumentOf(*p, length);
    if (!arg) return std::nullopt;
    args.push_back(*arg);
  }
  return args;
}

bool formatTakes(const wchar_t* format, FormatArgKind kind, std::size_t count) {
  const auto args = formatArguments(format);
  if (!args || args->size() != count) return false;
  for (const FormatArg& arg : *args) {
    if (arg.kind != kind) return false;
  }
  return true;
}

}  // namespace vlt::base
