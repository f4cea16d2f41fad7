#pragma once
// The pieces of ASCII DXF text reading that both passes over a file share:
// lines found 64 bytes at a time, group codes and values checked and read
// where they stand in the text, and the text of a value decoded.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "acad/resbuf.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vlt::host::dxfscan {

// The newlines among the `n` (at most 64) bytes at `at`, as bits.
[[gnu::always_inline]] inline std::uint64_t newlineMask(const char* at, std::size_t n) {
  std::uint64_t mask = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i newline = _mm_set1_epi8('\n');
    for (int i = 0; i < 4; ++i) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i));
      const auto bits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)));
      mask |= static_cast<std::uint64_t>(bits) << (16 * i);
    }
    return mask;
  }
#endif
  for (std::size_t i = 0; i < n; ++i) mask |= static_cast<std::uint64_t>(at[i] == '\n') << i;
  return mask;
}

// The next line of `text` from `position` (moved past it), without its
// '\n' and a '\r' before it; false at the end of the text. The newlines
// are found 64 bytes at a time, as a mask taken bit by bit (most lines are
// a few bytes long): `ahead` keeps them from line to line, and has the
// members `scanned` (the end of the bytes looked at), `base` (the offset
// of the mask's first bit) and `mask` (the newlines from there not yet
// taken), all zero before the first line or set to `position`.
template <class Ahead>
[[gnu::always_inline]] inline bool nextLine(std::string_view text, std::size_t& position, Ahead& ahead, std::string_view& line) {
  const std::size_t size = text.size();
  if (position >= size) return false;
  while (ahead.mask == 0) {
    if (ahead.scanned < position) ahead.scanned = position;
    if (ahead.scanned >= size) {
      // The last line has no newline.
      line = text.substr(position);
      position = size;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      return true;
    }
    const std::size_t n = size - ahead.scanned < 64 ? size - ahead.scanned : 64;
    ahead.base = ahead.scanned;
    ahead.mask = newlineMask(text.data() + ahead.scanned, n);
    ahead.scanned += n;
  }
  const std::size_t at = ahead.base + static_cast<std::size_t>(std::countr_zero(ahead.mask));
  ahead.mask &= ahead.mask - 1;
  line = std::string_view(text.data() + position, at - position);
  position = at + 1;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// The lines of a text, one after another.
class LineSplitter {
 public:
  explicit LineSplitter(std::string_view text, std::size_t from = 0) : text_(text), position_(from) {}
  bool next(std::string_view& line) { return nextLine(text_, position_, ahead_, line); }
  // Where the next line starts.
  std::size_t position() const { return position_; }

 private:
  struct Ahead {
    std::size_t scanned = 0, base = 0;
    std::uint64_t mask = 0;
  };
  std::string_view text_;
  std::size_t position_ = 0;
  Ahead ahead_;
};

inline std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Any integer: blanks around it, a '+' or '-', unsigned 64-bit values beyond
// the signed range as their bit pattern.
bool parseInteger(std::string_view s, std::int64_t& value);

// A group code: most are a few digits after spaces ("  0", " 10", "100"),
// read at once; anything else as any integer.
[[gnu::always_inline]] inline bool parseGroupCode(std::string_view s, std::int64_t& value) {
  std::size_t at = 0;
  while (at < s.size() && s[at] == ' ') ++at;
  const std::size_t digits = s.size() - at;
  if (digits == 0 || digits > 5) return parseInteger(s, value);
  std::int64_t code = 0;
  for (; at < s.size(); ++at) {
    const unsigned d = static_cast<unsigned char>(s[at]) - static_cast<unsigned>('0');
    if (d > 9) return parseInteger(s, value);
    code = code * 10 + d;
  }
  value = code;
  return true;
}

// A real as the general parser reads it (blanks around it and a '+' allowed).
bool parseReal(std::string_view s, double& value);
// A handle: one to sixteen hexadecimal digits, blanks around them allowed.
bool parseHex(std::string_view s, std::uint64_t& value);

inline int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// parseReal, at once for the plain form most reals have ("-12.5": a sign,
// up to 15 digits with a point among them): that integer over a power of
// ten, both exact, which is what parseReal makes of it too. The digits
// before the point and after it are taken in two plain loops.
[[gnu::always_inline]] inline bool readReal(std::string_view s, double& value) {
  static constexpr double kTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* at = s.data();
  const char* const end = at + s.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  std::uint64_t digits = 0;
  const char* const first = at;
  for (unsigned d; at != end && (d = static_cast<unsigned char>(*at) - static_cast<unsigned>('0')) <= 9; ++at)
    digits = digits * 10 + d;
  std::ptrdiff_t count = at - first;
  std::ptrdiff_t fraction = 0;  // digits after the point
  if (at != end && *at == '.') {
    const char* const point = ++at;
    for (unsigned d; at != end && (d = static_cast<unsigned char>(*at) - static_cast<unsigned>('0')) <= 9; ++at)
      digits = digits * 10 + d;
    fraction = at - point;
    count += fraction;
  }
  // Anything else (a second point, an exponent, blanks, a '+') and too many
  // or no digits: the general parser.
  if (at != end || count == 0 || count > 15) return parseReal(s, value);
  const auto whole = static_cast<double>(digits);
  const double magnitude = fraction > 0 ? whole / kTen[fraction] : whole * kTen[0];
  value = negative ? -magnitude : magnitude;
  return true;
}

// parseInteger, at once for up to 18 digits and a '-'.
inline bool readInteger(std::string_view s, std::int64_t& value) {
  const char* at = s.data();
  const char* const end = at + s.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  if (end - at < 1 || end - at > 18) return parseInteger(s, value);
  std::int64_t number = 0;
  for (; at != end; ++at) {
    const unsigned d = static_cast<unsigned char>(*at) - static_cast<unsigned>('0');
    if (d > 9) return parseInteger(s, value);
    number = number * 10 + d;
  }
  value = negative ? -number : number;
  return true;
}

// parseHex, at once for one to sixteen digits without blanks.
inline bool readHex(std::string_view s, std::uint64_t& value) {
  if (s.empty() || s.size() > 16) return parseHex(s, value);
  std::uint64_t number = 0;
  for (const char c : s) {
    const int d = hexDigit(c);
    if (d < 0) return parseHex(s, value);
    number = number << 4 | static_cast<std::uint64_t>(d);
  }
  value = number;
  return true;
}

// Whether parseReal takes the text, told at once for the plain form most
// reals have ("-12.5": a sign, up to 19 digits with a point among them).
inline bool isReal(std::string_view s) {
  const char* at = s.data();
  const char* const end = at + s.size();
  if (at != end && *at == '-') ++at;
  int digits = 0;
  bool point = false;
  for (; at != end; ++at) {
    const unsigned d = static_cast<unsigned char>(*at) - static_cast<unsigned>('0');
    if (d <= 9) {
      ++digits;
    } else if (*at == '.' && !point) {
      point = true;
    } else {
      double value = 0.0;
      return parseReal(s, value);
    }
  }
  if (digits >= 1 && digits <= 19) return true;
  double value = 0.0;
  return parseReal(s, value);
}

// Whether parseInteger takes the text, told at once for up to 18 digits.
inline bool isInteger(std::string_view s) {
  const char* at = s.data();
  const char* const end = at + s.size();
  if (at != end && *at == '-') ++at;
  const std::size_t digits = static_cast<std::size_t>(end - at);
  bool plain = digits >= 1 && digits <= 18;
  for (; plain && at != end; ++at) plain = static_cast<unsigned>(static_cast<unsigned char>(*at) - '0') <= 9;
  std::int64_t value = 0;
  return plain || parseInteger(s, value);
}

// Whether a handle group's value is one: a handle, or a name (older writers
// name the record, or leave the group empty); hexadecimal digits too many
// for a handle are neither.
bool isHandleOrName(std::string_view s);
// Whether a binary group's value is an even number of hexadecimal digits.
bool isBinary(std::string_view s);

// The kind of value a group code holds (resbufValueKind), from a table for
// the codes most groups have.
inline constexpr int kTabledCodes = 1072;
extern const std::array<ResbufValue, kTabledCodes> kGroupKinds;
inline ResbufValue groupKind(int code) {
  return code >= 0 && code < kTabledCodes ? kGroupKinds[static_cast<std::size_t>(code)] : resbufValueKind(code);
}

// Plain ASCII, as most values are, is the same text in every code page.
inline bool isPlainText(std::string_view bytes) {
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || b == '^' || b == '\\') return false;
  }
  return true;
}

// The text of a value in code page `codePage` (0: UTF-8): control
// characters come as ^ and the character plus 0x40 ("^ " for a caret
// itself), characters of any code point as \U+XXXX. `out` keeps its room.
void decodeText(std::string_view bytes, unsigned codePage, std::wstring& out);

}  // namespace vlt::host::dxfscan
