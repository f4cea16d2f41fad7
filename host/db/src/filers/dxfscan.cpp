// What both passes over ASCII DXF text share: values checked and read, texts decoded.
#include "filers/dxfscan.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "core/codepage.h"
#include "core/textcodec.h"

namespace vlt::host::dxfscan {

const std::array<ResbufValue, kTabledCodes> kGroupKinds = [] {
  std::array<ResbufValue, kTabledCodes> kinds{};
  for (int code = 0; code < kTabledCodes; ++code) kinds[static_cast<std::size_t>(code)] = resbufValueKind(code);
  return kinds;
}();

bool parseInteger(std::string_view s, std::int64_t& value) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec == std::errc() && result.ptr == s.data() + s.size()) return true;
  // Unsigned 64-bit values beyond the signed range keep their bit pattern.
  std::uint64_t u = 0;
  const auto r2 = std::from_chars(s.data(), s.data() + s.size(), u);
  if (r2.ec != std::errc() || r2.ptr != s.data() + s.size()) return false;
  value = static_cast<std::int64_t>(u);
  return true;
}

namespace {

// A real whose digits make an integer below 2^53 and whose power of ten is
// small, as most are, is that integer times or over the power: both exact, the one operation rounds as
// the general parser does. Anything else goes to the general parser.
bool parsePlainReal(std::string_view s, double& value) {
  static constexpr double kTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::size_t at = 0;
  const bool negative = s[0] == '-';
  if (negative) ++at;
  std::uint64_t digits = 0;
  int count = 0;
  int scale = 0;
  bool point = false;
  for (; at < s.size(); ++at) {
    const char c = s[at];
    if (c >= '0' && c <= '9') {
      if (++count > 19) return false;
      digits = digits * 10 + static_cast<unsigned>(c - '0');
      if (point) --scale;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (count == 0) return false;
  if (at < s.size()) {
    if (s[at] != 'e' && s[at] != 'E') return false;
    ++at;
    bool minus = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) minus = s[at++] == '-';
    if (at == s.size() || s.size() - at > 3) return false;
    int exponent = 0;
    for (; at < s.size(); ++at) {
      const unsigned d = static_cast<unsigned char>(s[at]) - static_cast<unsigned>('0');
      if (d > 9) return false;
      exponent = exponent * 10 + static_cast<int>(d);
    }
    scale += minus ? -exponent : exponent;
  }
  if (scale < -22 || scale > 22 || digits > (std::uint64_t{1} << 53)) return false;
  const auto whole = static_cast<double>(digits);
  const double magnitude = scale >= 0 ? whole * kTen[scale] : whole / kTen[-scale];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool parseReal(std::string_view s, double& value) {
  s = trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  if (parsePlainReal(s, value)) return true;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

bool parseHex(std::string_view s, std::uint64_t& value) {
  s = trim(s);
  if (s.empty() || s.size() > 16) return false;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

bool isHandleOrName(std::string_view s) {
  std::uint64_t handle = 0;
  if (parseHex(s, handle)) return true;
  const std::string_view value = trim(s);
  return value.empty() || value.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos;
}

bool isBinary(std::string_view s) {
  const std::string_view hex = trim(s);
  if (hex.size() % 2 != 0) return false;
  for (const char c : hex)
    if (hexDigit(c) < 0) return false;
  return true;
}

void decodeText(std::string_view bytes, unsigned codePage, std::wstring& out) {
  // Widened as it is checked: plain ASCII, as most values are, is done.
  out.resize(bytes.size());
  wchar_t* const widened = out.data();
  // Eight bytes at a time are looked at for a byte of the high bit, a
  // caret or a backslash (a word holds a byte c where its bytes less c
  // hold a zero one), then the rest one by one.
  constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  const auto holdsZero = [](std::uint64_t w) { return (w - kOnes) & ~w & kHighs; };
  std::uint64_t unusual = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, 8);
    unusual |= (word & kHighs) | holdsZero(word ^ (kOnes * '^')) | holdsZero(word ^ (kOnes * '\\'));
    for (std::size_t k = 0; k < 8; ++k) widened[i + k] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i + k]));
  }
  for (; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    unusual |= static_cast<unsigned char>((b & 0x80) | (b == '^') | (b == '\\'));
    widened[i] = static_cast<wchar_t>(b);
  }
  if (unusual == 0) return;
  const std::wstring text = codePage == 0 ? utf8ToWide(bytes) : codePageToWide(codePage, bytes);
  std::wstring& plain = out;
  plain.clear();
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'^' && i + 1 < text.size()) {
      const wchar_t next = text[i + 1];
      if (next == L' ') {
        plain += L'^';
        ++i;
        continue;
      }
      if (next >= 0x40 && next < 0x60) {
        plain += static_cast<wchar_t>(next - 0x40);
        ++i;
        continue;
      }
    }
    if (text[i] == L'\\' && i + 7 <= text.size() && text.compare(i, 3, L"\\U+") == 0) {
      wchar_t value = 0;
      bool hex = true;
      for (std::size_t k = i + 3; k < i + 7 && hex; ++k) {
        const int d = text[k] < 0x80 ? hexDigit(static_cast<char>(text[k])) : -1;
        hex = d >= 0;
        value = static_cast<wchar_t>(value * 16 + d);
      }
      if (hex) {
        plain += value;
        i += 6;
        continue;
      }
    }
    plain += text[i];
  }
}

}  // namespace vlt::host::dxfscan
