/*
 * Formats text after the rules of the Windows printf family, for wide and narrow formats. An
 * Engine walks the format, copies plain text, and for each '%' parses a Spec, takes the arguments
 * in order and appends the result to one wide string. The narrow functions widen the format first
 * and turn the result back into bytes at the end. Nearly all output meets in field(), which does
 * the padding; floating-point numbers that std::to_chars does not handle come ready padded from
 * snprintf.
 */
#include "core/wformat.h"

#include "core/formatlength.h"
#include "core/textcodec.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <locale.h>

namespace vlt::host {
namespace {

using Length = FormatLength;

// What stands between '%' and the conversion letter. The width is never negative after parsing, as
// a negative one turns into the left flag.
struct Spec {
  bool left = false;
  bool plus = false;
  bool space = false;
  bool alt = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
  Length length = Length::None;
};

// A C locale for floating-point output, made once.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

// Bounds widths and precisions alike, so that a format or a '*' argument cannot ask for padding
// without limit.
int clampWidth(long long v) {
  if (v > kMaxFormatWidth) return kMaxFormatWidth;
  if (v < -kMaxFormatWidth) return -kMaxFormatWidth;
  return static_cast<int>(v);
}

// Formats one text from one argument list. Every conversion must take exactly the argument the
// caller passed for it, since a va_list cannot step back and one wrong type shifts all that
// follow.
class Engine {
 public:
  // Works on a copy, so the caller's list is not advanced here and the caller still ends it.
  Engine(bool wideFormat, va_list args) : wideFormat_(wideFormat) { va_copy(args_, args); }
  ~Engine() { va_end(args_); }
  // A copied Engine would hold the same va_list and end it twice.
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  std::wstring run(const wchar_t* fmt) {
    if (fmt == nullptr) return out_;
    const wchar_t* p = fmt;
    while (*p != L'\0') {
      if (*p != L'%') {
        out_.push_back(*p++);
        continue;
      }
      p = conversion(p);
    }
    // Moves the text out, so an Engine serves for a single run.
    return std::move(out_);
  }

 private:
  // Handles the conversion at `start` (a '%'); returns where the text goes on.
  const wchar_t* conversion(const wchar_t* start) {
    const wchar_t* p = start + 1;
    Spec spec;
    // Flags may come in any order and repeat. A '0' here is a flag, so "%05d" reads as the zero
    // flag and width 5.
    for (;; ++p) {
      if (*p == L'-')
        spec.left = true;
      else if (*p == L'+')
        spec.plus = true;
      else if (*p == L' ')
        spec.space = true;
      else if (*p == L'#')
        spec.alt = true;
      else if (*p == L'0')
        spec.zero = true;
      else
        break;
    }
    if (*p == L'*') {
      // The arguments for '*' come before the value itself, width first, then precision.
      int w = va_arg(args_, int);
      if (w < 0) {
        spec.left = true;
        // A width of -8 means left-aligned in 8. INT32_MIN has no positive counterpart in an int
        // and goes straight to the maximum.
        w = w == INT32_MIN ? kMaxFormatWidth : -w;
      }
      spec.width = clampWidth(w);
      ++p;
    } else {
      spec.width = clampWidth(digits(p));
    }
    if (*p == L'.') {
      ++p;
      if (*p == L'*') {
        const int v = va_arg(args_, int);
        // A negative precision argument counts as none given, unlike a written "." without digits,
        // which gives 0.
        spec.precision = v < 0 ? -1 : clampWidth(v);
        ++p;
      } else {
        spec.precision = clampWidth(digits(p));
      }
    }
    // The length-and-precision conversion "q0" prints a double as "f" does.
    if (p[0] == L'q' && p[1] == L'0') {
      // Checked before the length prefix is read. The length stays None, so the argument is taken
      // as a double.
      floating(spec, L'f');
      return p + 2;
    }
    p = readFormatLength(p, spec.length);
    const wchar_t conv = *p;
    if (conv == L'\0') {
      // The format ended inside a conversion: its text is written as it stands, and p stays on the
      // terminator so that run() stops there.
      literal(start, p);
      return p;
    }
    ++p;
    switch (conv) {
      case L'd':
      case L'i':
        signedInt(spec);
        break;
      case L'u':
      case L'o':
      case L'x':
      case L'X':
        unsignedInt(spec, conv);
        break;
      case L'c':
      case L'C':
        character(spec, conv);
        break;
      case L's':
      case L'S':
        string(spec, conv);
        break;
      case L'f':
      case L'F':
      case L'e':
      case L'E':
      case L'g':
      case L'G':
      case L'a':
      case L'A':
        floating(spec, conv);
        break;
      case L'p':
        pointer(spec);
        break;
      // The argument is taken so that later conversions still get theirs, but nothing is stored
      // through it.
      case L'n':
        (void)va_arg(args_, void*);
        break;
      case L'%':
        // Flags and width have no effect here: "%5%" writes a single '%'.
        out_.push_back(L'%');
        break;
      default:
        // An unknown letter is written out with its whole conversion, and no value argument is
        // taken for it.
        literal(start, p);
        break;
    }
    return p;
  }

  static long long digits(const wchar_t*& p) {
    long long v = 0;
    while (*p >= L'0' && *p <= L'9') {
      // Stops adding once past the maximum, so a long row of digits cannot overflow; the rest is
      // still skipped, and clampWidth brings the value down.
      if (v <= kMaxFormatWidth) v = v * 10 + (*p - L'0');
      ++p;
    }
    return v;
  }

  void literal(const wchar_t* from, const wchar_t* to) { out_.append(from, to); }

  void pad(int count, wchar_t c) {
    // A negative count, from a body wider than its field, would turn into a huge size without this
    // test.
    if (count > 0) out_.append(static_cast<std::size_t>(count), c);
  }

  // Writes `body` within the field: prefix (sign, 0x) before zero padding.
  void field(const Spec& spec, std::wstring_view prefix, std::wstring_view body, bool zeroPad) {
    // The width is a minimum: a longer body is written whole. For -42 with "%06d" the prefix is
    // "-", the body "42" and the fill 3, giving "-00042".
    const int len = static_cast<int>(prefix.size() + body.size());
    const int fill = spec.width - len;
    if (spec.left) {
      out_.append(prefix);
      out_.append(body);
      pad(fill, L' ');
    } else if (zeroPad) {
      out_.append(prefix);
      pad(fill, L'0');
      out_.append(body);
    } else {
      pad(fill, L' ');
      out_.append(prefix);
      out_.append(body);
    }
  }

  void signedInt(const Spec& spec) {
    long long v = 0;
    // Types narrower than int arrive as int in a variable argument list, so they are read as int
    // and cut afterwards: 300 with "%hhd" prints 44.
    switch (spec.length) {
      case Length::hh:
        v = static_cast<signed char>(va_arg(args_, int));
        break;
      case Length::h:
        v = static_cast<short>(va_arg(args_, int));
        break;
      case Length::l:  // the platform's long is 32-bit
        // A long may have 64 bits on the host, so the whole of it is taken and the low 32 bits are
        // kept: 4294967295 prints as -1.
        v = static_cast<std::int32_t>(va_arg(args_, long));
        break;
      case Length::ll:
      case Length::I64:
        v = va_arg(args_, long long);
        break;
      case Length::I:
        v = static_cast<long long>(va_arg(args_, std::ptrdiff_t));
        break;
      default:
        v = va_arg(args_, int);
        break;
    }
    // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude has
    // no signed form.
    const unsigned long long magnitude =
        v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    // A minus comes first, then '+', which wins over the space flag.
    std::wstring_view sign = v < 0 ? L"-" : spec.plus ? L"+" : spec.space ? L" " : L"";
    integer(spec, sign, magnitude, 10, false);
  }

  void unsignedInt(const Spec& spec, wchar_t conv) {
    unsigned long long v = 0;
    switch (spec.length) {
      case Length::hh:
        v = static_cast<unsigned char>(va_arg(args_, unsigned int));
        break;
      case Length::h:
        v = static_cast<unsigned short>(va_arg(args_, unsigned int));
        break;
      case Length::l:
        v = static_cast<std::uint32_t>(va_arg(args_, unsigned long));
        break;
      case Length::ll:
      case Length::I64:
        v = va_arg(args_, unsigned long long);
        break;
      case Length::I:
        v = va_arg(args_, std::size_t);
        break;
      default:
        v = va_arg(args_, unsigned int);
        break;
    }
    const unsigned base = conv == L'o' ? 8 : (conv == L'u' ? 10 : 16);
    std::wstring_view prefix;
    // Zero gets no prefix: "%#x" prints 0 as "0".
    if (spec.alt && v != 0 && base == 16) prefix = conv == L'X' ? L"0X" : L"0x";
    // The octal zero is a digit of the body and not a prefix, because it counts towards the
    // precision: 8 with "%#.3o" is "010", with no further zero.
    integer(spec, prefix, v, base, conv == L'X', spec.alt && base == 8);
  }

  void integer(const Spec& spec, std::wstring_view prefix, unsigned long long v, unsigned base,
               bool upper, bool octalAlt = false) {
    // Large enough for any base used: 64 bits take at most 22 octal digits.
    wchar_t buf[72];
    int n = 0;
    const wchar_t* set = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
    while (v != 0) {
      buf[n++] = set[v % base];
      v /= base;
    }
    std::wstring body;
    // Zero leaves the digit loop with n = 0. The default minimum of 1 then makes it "0", while an
    // explicit precision of 0 prints no digits.
    const int minDigits = spec.precision < 0 ? 1 : spec.precision;
    if (n < minDigits) body.append(static_cast<std::size_t>(minDigits - n), L'0');
    // The digits were gathered from the lowest up, so they are written backwards.
    for (int i = n - 1; i >= 0; --i) body.push_back(buf[i]);
    if (octalAlt && (body.empty() || body.front() != L'0')) body.insert(body.begin(), L'0');
    // A given precision switches zero padding off: 5 with "%08.3d" is five spaces and "005".
    field(spec, prefix, body, spec.zero && !spec.left && spec.precision < 0);
  }

  // An explicit length decides first. Without one, the lower-case letters take the kind of text
  // the format itself has, and the upper-case ones the other kind.
  bool takesWide(const Spec& spec, bool upperCase) const {
    if (spec.length == Length::h) return false;
    if (spec.length == Length::l || spec.length == Length::w) return true;
    return upperCase ? !wideFormat_ : wideFormat_;
  }

  void character(const Spec& spec, wchar_t conv) {
    const int raw = va_arg(args_, int);
    wchar_t c = takesWide(spec, conv == L'C') ? static_cast<wchar_t>(raw)
                                              : ansiToWideChar(static_cast<unsigned char>(raw));
    field(spec, L"", std::wstring_view(&c, 1), spec.zero && !spec.left);
  }

  void string(const Spec& spec, wchar_t conv) {
    std::wstring text;
    if (takesWide(spec, conv == L'S')) {
      const wchar_t* s = va_arg(args_, const wchar_t*);
      // The replacement text obeys the precision too: "%.3s" with null prints "(nu".
      if (s == nullptr) s = L"(null)";
      text = bounded(s, spec.precision);
    } else {
      const char* s = va_arg(args_, const char*);
      if (s == nullptr) s = "(null)";
      std::size_t n = 0;
      while (s[n] != '\0' && (spec.precision < 0 || n < static_cast<std::size_t>(spec.precision)))
        ++n;
      text = ansiToWide(std::string_view(s, n));
    }
    field(spec, L"", text, spec.zero && !spec.left);
  }

  static std::wstring bounded(const wchar_t* s, int precision) {
    std::size_t n = 0;
    while (s[n] != L'\0' && (precision < 0 || n < static_cast<std::size_t>(precision))) ++n;
    return std::wstring(s, n);
  }

  // Takes the value once, tries the quick way, and otherwise rebuilds a narrow format for
  // snprintf, which then does the padding itself.
  void floating(const Spec& spec, wchar_t conv) {
    const bool isLong = spec.length == Length::L;
    const bool hasPrecision = spec.precision >= 0;
    // The longest format has '%', five flags, "*.*", 'L', the letter and the terminator: 12
    // characters.
    char fmt[16];
    int k = 0;
    fmt[k++] = '%';
    if (spec.left) fmt[k++] = '-';
    if (spec.plus) fmt[k++] = '+';
    if (spec.space) fmt[k++] = ' ';
    if (spec.alt) fmt[k++] = '#';
    if (spec.zero) fmt[k++] = '0';
    // The width is always passed as an argument; 0 has no effect.
    fmt[k++] = '*';
    if (hasPrecision) {
      fmt[k++] = '.';
      fmt[k++] = '*';
    }
    if (isLong) fmt[k++] = 'L';
    fmt[k++] = static_cast<char>(conv);
    fmt[k] = '\0';
    // Only the branch that matches the length reads from the list, since reading both would use up
    // the next argument.
    const long double ld = isLong ? va_arg(args_, long double) : 0.0L;
    const double d = isLong ? 0.0 : va_arg(args_, double);
    // The value is handed over, not the list, so a refusal here leaves it ready for snprintf.
    if (!isLong && plainFloating(spec, conv, d)) return;

    auto print = [&](char* buf, std::size_t size) {
      if (hasPrecision)
        return isLong ? std::snprintf(buf, size, fmt, spec.width, spec.precision, ld)
                      : std::snprintf(buf, size, fmt, spec.width, spec.precision, d);
      return isLong ? std::snprintf(buf, size, fmt, spec.width, ld)
                    : std::snprintf(buf, size, fmt, spec.width, d);
    };
    // The C locale for this thread while printing, so that a process locale
    // with a decimal comma does not reach the output.
    const locale_t previous = uselocale(cLocale());
    char small[128];
    int n = print(small, sizeof small);
    std::string text;
    // snprintf returns the full length without the terminator, so a result equal to the buffer
    // size was already cut.
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof small) {
      text.assign(small, static_cast<std::size_t>(n));
    } else if (n > 0) {
      // One more for the terminator, which the second resize removes again.
      text.resize(static_cast<std::size_t>(n) + 1);
      n = print(text.data(), text.size());
      text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    uselocale(previous);
    for (char c : text) out_.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
  }

  // A finite double in the fixed, exponent or general form without the
  // alternative form ('#'): written by std::to_chars, which writes what
  // printf writes in the C locale, without printf's parsing or a switch of
  // locale (texts drawn are full of such numbers); the sign and zero flags
  // as printf takes them. False, having written nothing, for every other
  // case.
  bool plainFloating(const Spec& spec, wchar_t conv, double d) {
    if (spec.alt || !std::isfinite(d)) return false;
    std::chars_format form{};
    switch (conv) {
      case L'f':
      case L'F':
        form = std::chars_format::fixed;
        break;
      case L'e':
      case L'E':
        form = std::chars_format::scientific;
        break;
      case L'g':
      case L'G':
        form = std::chars_format::general;
        break;
      default:
        return false;
    }
    char digits[128];
    // Without a precision printf uses 6; in the general form that counts significant digits, not
    // decimals.
    const auto [end, failed] =
        std::to_chars(digits, digits + sizeof digits, d, form, spec.precision >= 0 ? spec.precision : 6);
    // 1e200 in the fixed form, for example, needs 201 digits before the point.
    if (failed != std::errc()) return false;  // longer than the buffer: printf's way
    const bool upper = conv == L'E' || conv == L'G';
    const char* from = digits;
    // The sign goes before zero padding.
    const std::wstring_view sign = *from == '-' ? (++from, L"-") : spec.plus ? L"+" : spec.space ? L" " : L"";
    wchar_t body[sizeof digits];
    std::size_t n = 0;
    for (const char* c = from; c != end; ++c) body[n++] = upper && *c == 'e' ? L'E' : static_cast<wchar_t>(*c);
    field(spec, sign, std::wstring_view(body, n), spec.zero && !spec.left);
    return true;
  }

  void pointer(const Spec& spec) {
    const auto v = reinterpret_cast<std::uintptr_t>(va_arg(args_, void*));
    // One digit for every four bits, leading zeros included: with 64-bit pointers 0x1A2B prints as
    // 0000000000001A2B.
    wchar_t buf[2 * sizeof(std::uintptr_t)];
    const wchar_t* set = L"0123456789ABCDEF";
    for (int i = static_cast<int>(std::size(buf)) - 1, s = 0; i >= 0; --i, s += 4)
      buf[i] = set[(v >> s) & 0xF];
    // Only the width and the left flag apply to a pointer; precision and the other flags are
    // dropped.
    Spec plain;
    plain.width = spec.width;
    plain.left = spec.left;
    field(plain, L"", std::wstring_view(buf, std::size(buf)), false);
  }

  // True when the format came as wide text; decides what plain %s and %c take.
  bool wideFormat_;
  va_list args_;
  std::wstring out_;
};

}  // namespace

std::wstring vformatWide(const wchar_t* fmt, va_list args) {
  Engine engine(true, args);
  return engine.run(fmt);
}

std::wstring formatWide(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::wstring result = vformatWide(fmt, args);
  va_end(args);
  return result;
}

// Here plain %s takes narrow text and %S wide text. Everything passes through wide characters, and
// those the code page lacks become the default character of wideToAnsi.
std::string vformatNarrow(const char* fmt, va_list args) {
  if (fmt == nullptr) return {};
  const std::wstring wideFmt = ansiToWide(fmt);
  Engine engine(false, args);
  return wideToAnsi(engine.run(wideFmt.c_str()));
}

std::string formatNarrow(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string result = vformatNarrow(fmt, args);
  va_end(args);
  return result;
}

// Cuts the text to fit and terminates it whenever size is above 0: "abcdef" into size 4 stores
// "abc" and returns -1.
int vformatWideTo(wchar_t* buffer, std::size_t size, const wchar_t* fmt, va_list args) {
  const std::wstring text = vformatWide(fmt, args);
  // With no room even for the terminator, only an empty text counts as success.
  if (buffer == nullptr || size == 0) return text.empty() ? 0 : -1;
  const std::size_t n = text.size() < size ? text.size() : size - 1;
  text.copy(buffer, n);
  buffer[n] = L'\0';
  return n == text.size() ? static_cast<int>(n) : -1;
}

int formatWideTo(wchar_t* buffer, std::size_t size, const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const int result = vformatWideTo(buffer, size, fmt, args);
  va_end(args);
  return result;
}

}  // namespace vlt::host
