#pragma once
// Numbers as the pictures write them: the text "%.6g" prints (six
// significant digits, trailing zeros dropped, an exponent outside 1e-4 to
// 1e6), made without the general formatting's cost for the common values.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vlt::display {

// The six significant digits of a number and its decimal exponent, packed
// in one word where its text is the plain rounding (the common values:
// of a plain range, and not within a hair of a tie between two six-digit
// roundings); what "%.6g" prints follows from them alone.
//   bits 0-19: the digits, 100000 to 999999; bits 20-24: the exponent + 4
//   (-4 to 14); bit 25: the sign.
// kNoDigits: the number takes the exact formatting (writeNumber6 of it).
inline constexpr std::uint32_t kNoDigits = 0xFFFFFFFFu;

inline std::uint32_t sixDigitsOf(double v) {
  // (The digits are put together as the bytes of a little-endian word.)
  if constexpr (std::endian::native != std::endian::little) return kNoDigits;
  const double a = std::abs(v);
  if (!(a >= 1e-4 && a < 1e15)) return kNoDigits;
  static constexpr double kTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  // The decimal exponent from the binary one: right or one too low.
  int e = ((static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023) * 78913) >> 18;
  // a * 10^(5 - e) in one rounding: within half a unit of its last place
  // (below 2^-33 here) of the exact product.
  auto scaled = [a](int exponent) { return 5 - exponent >= 0 ? a * kTen[5 - exponent] : a / kTen[exponent - 5]; };
  if (e < -4) e = -4;
  if (e > 14) e = 14;
  double s = scaled(e);
  // Near the bounds of six digits the exponent itself is a close call.
  const bool clear = std::abs(s - 99999.5) > 1e-6 && std::abs(s - 999999.5) > 1e-6;
  if (s < 99999.5 && e > -4) s = scaled(--e);
  else if (s >= 999999.5 && e < 14) s = scaled(++e);
  const double fraction = s - static_cast<double>(static_cast<std::int64_t>(s));  // s is positive
  if (!(clear && s >= 99999.5 && s < 999999.5 && std::abs(fraction - 0.5) > 1e-6)) return kNoDigits;
  const auto n = static_cast<std::uint32_t>(s + 0.5);  // 100000 to 999999
  return n | static_cast<std::uint32_t>(e + 4) << 20 | (v < 0 ? 1u << 25 : 0u);
}

// Writes the text of the number of `six` (sixDigitsOf, not kNoDigits) at
// `out` (room for 32 characters, which it may write past the text);
// returns its end.
inline char* writeSixDigits(char* out, std::uint32_t six) {
  const std::uint32_t n = six & 0xFFFFFu;
  const int e = static_cast<int>((six >> 20) & 0x1Fu) - 4;
  // The six digits as the bytes of one word, the first lowest (written
  // with a store or two of it: digits put together in memory a piece at
  // a time and read back whole would wait on the pieces).
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  auto pair = [](std::uint32_t i) {
    std::uint16_t two;
    std::memcpy(&two, kPairs + 2 * i, 2);
    return std::uint64_t{two};
  };
  const std::uint64_t digits = pair(n / 10000) | pair(n / 100 % 100) << 16 | pair(n % 100) << 32;
  char* p = out;
  if ((six >> 25) & 1u) *p++ = '-';
  // The last digit kept (trailing zeros go): the highest byte not '0'.
  const int last = (63 - std::countl_zero(digits - 0x303030303030u)) / 8;
  auto put = [](char* at, std::uint64_t word) { std::memcpy(at, &word, sizeof word); };
  if (e >= 6) {
    // The first digit, the point and the others (cut after the last kept).
    put(p + 1, digits);
    p[0] = static_cast<char>(digits & 0xFFu);
    p[1] = '.';
    p += last > 0 ? last + 2 : 1;
    *p++ = 'e';
    *p++ = '+';
    *p++ = static_cast<char>('0' + e / 10);
    *p++ = static_cast<char>('0' + e % 10);
    return p;
  }
  if (e >= 0) {
    // All six with the point after digit e, then cut after the last kept.
    put(p, digits);
    put(p + e + 2, digits >> (8 * (e + 1)));
    p[e + 1] = '.';
    return last > e ? p + last + 2 : p + e + 1;
  }
  // "0." and the zeros before the first digit.
  put(p, 0x3030303030302e30u);
  p += 1 - e;
  put(p, digits);
  return p + last + 1;
}

// Writes the text of `v` at `out` (room for 32 characters, which it may
// write past the text); returns its end.
inline char* writeNumber6(char* out, double v) {
  if (const std::uint32_t six = sixDigitsOf(v); six != kNoDigits) return writeSixDigits(out, six);
  return std::to_chars(out, out + 32, v, std::chars_format::general, 6).ptr;
}

}  // namespace vlt::display
