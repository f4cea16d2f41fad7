#pragma once
// The compact encoding of filer values: variable-length integers, reals by
// the shortest of four forms, texts in one byte a character where they can.
// Every value takes at least one byte. Decoding never reads past `end` and
// refuses what no writer makes (a number longer than its type, a number
// beyond its type's range).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vlt::host::compact {

// The most bytes a variable-length number of `bits` bits takes.
constexpr std::size_t maxVarintBytes(unsigned bits) { return (bits + 6) / 7; }

// Seven bits a byte, low bits first; the high bit says more follow.
inline std::size_t putVarint(std::uint8_t* out, std::uint64_t value) {
  std::size_t n = 0;
  while (value >= 0x80) {
    out[n++] = static_cast<std::uint8_t>(value | 0x80);
    value >>= 7;
  }
  out[n++] = static_cast<std::uint8_t>(value);
  return n;
}

// Reads a number of at most `bits` bits from [at, end); 0 bytes taken on
// failure (the data ends inside it, or it is longer or larger than `bits`).
// Inlined where it is called: the callers are the few readers of numbers
// past their first byte, each called for most entities' colour words.
[[gnu::always_inline]] inline std::size_t takeVarint(const std::uint8_t* at, const std::uint8_t* end, unsigned bits, std::uint64_t& value) {
  if (at < end && *at < 0x80) {
    value = *at;
    return 1;
  }
  const std::size_t most = maxVarintBytes(bits);
  // Two bytes, as most longer numbers (decimal reals) are.
  if (end - at >= 2 && at[1] < 0x80 && most >= 2) {
    const std::uint64_t x = std::uint64_t{at[0] & 0x7Fu} | std::uint64_t{at[1]} << 7;
    if (bits < 64 && (x >> bits) != 0) return 0;
    value = x;
    return 2;
  }
  // A number of at most eight bytes with eight bytes left to look at: its
  // end found in one word and its groups of seven bits joined without a
  // loop (the colour and transparency words of nearly every entity are
  // five bytes long).
  if constexpr (std::endian::native == std::endian::little) {
    if (end - at >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, at, 8);
      const std::uint64_t stops = ~word & 0x8080808080808080ull;
      if (stops != 0) {
        const std::size_t n = static_cast<std::size_t>(std::countr_zero(stops) >> 3) + 1;
        if (n > most) return 0;
        std::uint64_t x = (n == 8 ? word : word & ((std::uint64_t{1} << (8 * n)) - 1)) & 0x7F7F7F7F7F7F7F7Full;
        x = (x & 0x007F007F007F007Full) | ((x & 0x7F007F007F007F00ull) >> 1);
        x = (x & 0x00003FFF00003FFFull) | ((x & 0x3FFF00003FFF0000ull) >> 2);
        x = (x & 0x000000000FFFFFFFull) | ((x & 0x0FFFFFFF00000000ull) >> 4);
        if (bits < 64 && (x >> bits) != 0) return 0;
        value = x;
        return n;
      }
    }
  }
  std::uint64_t result = 0;
  for (std::size_t i = 0; i < most && at + i < end; ++i) {
    const std::uint8_t byte = at[i];
    result |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
    if (byte < 0x80) {
      if (bits < 64 && (result >> bits) != 0) return 0;
      if (bits == 64 && i == 9 && byte > 1) return 0;
      value = result;
      return i + 1;
    }
  }
  return 0;
}

// Signed numbers of `bits` bits, small magnitudes first: 0, -1, 1, -2, ...
// Unsigned numbers of the same width go through the same form (as their
// bit pattern's signed value), so that either reads what the other wrote.
template <unsigned Bits>
std::uint64_t zigzag(std::uint64_t pattern) {
  if constexpr (Bits == 64) {
    const auto v = static_cast<std::int64_t>(pattern);
    return (pattern << 1) ^ static_cast<std::uint64_t>(v >> 63);
  } else {
    constexpr std::uint64_t mask = (std::uint64_t{1} << Bits) - 1;
    pattern &= mask;
    const std::uint64_t sign = (pattern >> (Bits - 1)) & 1;
    return ((pattern << 1) & mask) ^ (sign != 0 ? mask : 0);
  }
}

inline std::uint64_t unzigzag(std::uint64_t value) { return (value >> 1) ^ (~(value & 1) + 1); }

// Reals: two bits of form, then the form's bytes.
enum RealForm : std::uint8_t {
  kRealZero = 0,     // +0.0, no bytes
  kRealDecimal = 1,  // a varint: (zigzag(m) << 3) | k for m / 10^k, |m| < 2^53
  kRealFloat = 2,    // a single-precision value that is the real exactly
  kRealDouble = 3,   // the eight bytes
};

inline constexpr double kPowersOfTen[8] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
inline constexpr double kDecimalLimit = 9007199254740992.0;  // 2^53

// On a little-endian machine one move (an optimised build leaves the byte
// loop a loop of variable shifts).
template <class U>
void storeLittleEndian(U value, std::uint8_t* out) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out, &value, sizeof(U));
  } else {
    for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}
template <class U>
U loadLittleEndian(const std::uint8_t* in) {
  U value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, in, sizeof(U));
  } else {
    for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(in[i]) << (8 * i));
  }
  return value;
}

// Writes the bytes of the shortest form of `value` at `out` (at most 9)
// and gives the form; `length` is the bytes written. Every form gives back
// the same bits: the decimal one is taken only where one correctly rounded
// division of two exact doubles makes exactly `value`.
inline RealForm putReal(double value, std::uint8_t* out, std::size_t& length) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  length = 0;
  if (bits == 0) return kRealZero;
  std::uint8_t decimal[10];
  std::size_t decimalLength = 0;
  if (std::fabs(value) < kDecimalLimit) {
    for (unsigned k = 0; k < 8; ++k) {
      const double scaled = value * kPowersOfTen[k];
      if (!(std::fabs(scaled) < kDecimalLimit)) break;
      const auto m = static_cast<std::int64_t>(std::llrint(scaled));
      const double whole = static_cast<double>(m);
      // Most reals are plainly not m / 10^k: no division for them.
      if (std::fabs(whole - scaled) > std::fabs(scaled) * 0x1p-50) continue;
      if (std::bit_cast<std::uint64_t>(whole / kPowersOfTen[k]) != bits) continue;
      decimalLength = putVarint(decimal, (zigzag<64>(static_cast<std::uint64_t>(m)) << 3) | k);
      break;
    }
  }
  if (decimalLength != 0 && decimalLength <= 4) {
    std::memcpy(out, decimal, decimalLength);
    length = decimalLength;
    return kRealDecimal;
  }
  const auto single = static_cast<float>(value);
  if (std::bit_cast<std::uint64_t>(static_cast<double>(single)) == bits) {
    storeLittleEndian(std::bit_cast<std::uint32_t>(single), out);
    length = 4;
    return kRealFloat;
  }
  if (decimalLength != 0 && decimalLength < 8) {
    std::memcpy(out, decimal, decimalLength);
    length = decimalLength;
    return kRealDecimal;
  }
  storeLittleEndian(bits, out);
  length = 8;
  return kRealDouble;
}

}  // namespace vlt::host::compact
