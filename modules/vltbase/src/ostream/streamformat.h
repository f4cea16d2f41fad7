#pragma once
// What a printf-style format asks of its arguments, so that the stream
// hands a pending format only to a piece whose values fit it.
#include <optional>
#include <vector>

namespace vlt::base {

enum class FormatArgKind {
  Integer,     // d i u o x X
  Real,        // f F e E g G a A (double)
  WideText,    // s, ls, ws; lS, wS
  NarrowText,  // S, hs, hS
  WideChar,    // c, lc, wc; lC, wC
  NarrowChar,  // C, hc, hC
  Pointer,     // p
};

// The C type an integer conversion reads.
enum class IntegerWidth {
  Int,       // none, h, hh, I32
  Long,      // l
  LongLong,  // ll, q, j, I64
  PtrDiff,   // I, z, t
};

struct FormatArg {
  FormatArgKind kind = FormatArgKind::Integer;
  IntegerWidth width = IntegerWidth::Int;
};

// The arguments of `format` in order; nullopt when the format holds anything
// that would take an argument the caller cannot foresee: a '*' width or
// precision, %n, an unknown conversion or length modifier, a lone '%' at the
// end.
std::optional<std::vector<FormatArg>> formatArguments(const wchar_t* format);

// True when `format` takes exactly `count` arguments of `kind` and nothing
// else.
bool formatTakes(const wchar_t* format, FormatArgKind kind, std::size_t count);

}  // namespace vlt::base
