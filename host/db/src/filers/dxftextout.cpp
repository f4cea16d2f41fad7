// ASCII DXF text of DXF items, written as bytes.
#include "filers/dxftextout.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/textcodec.h"

namespace vlt::host {

namespace {

const char kTextHex[] = "0123456789ABCDEF";



// The digits of 0..99, two by two.
constexpr std::array<char, 200> kPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// The shortest text of a real with at most a few decimals below 2^50 (as
// most in drawings are), the same as std::to_chars gives, with ".0" after a
// whole number; null for others. The first count of decimals whose rounded
// digits read back as the value is the shortest: below 2^50 no other digits
// of that count read back.
char* shortPlainReal(char* at, double value) {
  static constexpr double kTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  static constexpr int kMostDecimals = 8;
  if (!(std::fabs(value) < 1e15)) return nullptr;
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    const double scaled = value * kTen[decimals];
    if (!(std::fabs(scaled) < 0x1p50)) return nullptr;
    const double rounded = std::nearbyint(scaled);
    if (rounded / kTen[decimals] != value) continue;
    if (value == 0.0) {
      if (std::signbit(value)) *at++ = '-';
      std::memcpy(at, "0.0", 3);
      return at + 3;
    }
    // The digits, written from the end of a scratch field.
    char digits[24];
    char* const last = digits + sizeof digits;
    char* first = last;
    auto n = static_cast<std::uint64_t>(std::fabs(rounded));
    for (; n >= 100; n /= 100) {
      first -= 2;
      std::memcpy(first, &kPairs[2 * (n % 100)], 2);
    }
    if (n >= 10) {
      first -= 2;
      std::memcpy(first, &kPairs[2 * n], 2);
    } else {
      *--first = static_cast<char>('0' + n);
    }
    const int count = static_cast<int>(last - first);
    // The exponent form where it is shorter, as std::to_chars chooses it.
    int trailing = 0;
    while (trailing < count - 1 && last[-1 - trailing] == '0') ++trailing;
    const int significant = count - trailing;
    const int exponent = std::abs(count - 1 - decimals);
    const int fixedLength = decimals == 0 ? count : (count > decimals ? count + 1 : decimals + 2);
    const int exponentLength = significant + (significant > 1 ? 1 : 0) + 2 + (exponent >= 100 ? 3 : 2);
    if (exponentLength < fixedLength) return nullptr;
    if (value < 0) *at++ = '-';
    if (decimals == 0) {
      std::memcpy(at, first, static_cast<std::size_t>(count));
      at += count;
      std::memcpy(at, ".0", 2);
      return at + 2;
    }
    if (count <= decimals) {
      *at++ = '0';
      *at++ = '.';
      for (int zero = count; zero < decimals; ++zero) *at++ = '0';
      std::memcpy(at, first, static_cast<std::size_t>(count));
      return at + count;
    }
    const int whole = count - decimals;
    std::memcpy(at, first, static_cast<std::size_t>(whole));
    at += whole;
    *at++ = '.';
    std::memcpy(at, first + whole, static_cast<std::size_t>(decimals));
    return at + decimals;
  }
  return nullptr;
}

// The text of a real at `at` (room for 32 bytes), returning its end.
char* writeReal(char* at, double value, int digits) {
  char* end = nullptr;
  if (digits >= 1 && digits <= 16) {
    const int n = std::snprintf(at, 32, "%.*g", digits, value);
    end = at + (n > 0 && n < 32 ? n : 0);
  } else {
    if (char* plain = shortPlainReal(at, value)) return plain;
    end = std::to_chars(at, at + 32, value).ptr;
  }
  // A real keeps a decimal point, so that readers do not take it for an integer.
  for (const char* c = at; c != end; ++c)
    if (*c == '.' || *c == 'e' || *c == 'E' || *c == 'n') return end;
  *end++ = '.';
  *end++ = '0';
  return end;
}

// A text as it is written: only printable ASCII without carets, as most
// texts are, is the same bytes in every encoding.
bool isPlain(std::wstring_view text) {
  for (wchar_t c : text)
    if (c < 0x20 || c >= 0x80 || c == L'^') return false;
  return true;
}

// Control characters become ^ followed by the character plus 0x40; a caret
// itself becomes "^ ". In Windows-1252, characters it lacks become \U+XXXX.
std::string encodeText(std::wstring_view text, DxfTextEncoding encoding) {
  std::wstring escaped;
  escaped.reserve(text.size());
  for (wchar_t c : text) {
    if (c == L'^') {
      escaped += L"^ ";
    } else if (c >= 0 && c < 0x20) {
      escaped += L'^';
      escaped += static_cast<wchar_t>(c + 0x40);
    } else {
      escaped += c;
    }
  }
  if (encoding == DxfTextEncoding::kUtf8) return wideToUtf8(escaped);
  std::string bytes;
  bytes.reserve(escaped.size());
  for (wchar_t c : escaped) {
    unsigned char b = 0;
    if (wideToAnsiChar(c, b)) {
      bytes += static_cast<char>(b);
      continue;
    }
    // Characters beyond the basic plane as their two UTF-16 units.
    for (char16_t unit : wideToUtf16(std::wstring_view(&c, 1))) {
      char buffer[12];
      std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(unit));
      bytes += buffer;
    }
  }
  return bytes;
}

}  // namespace

std::string dxfRealText(double value, int digits) {
  char buffer[40];
  return std::string(buffer, writeReal(buffer, value, digits));
}

DxfTextOut::DxfTextOut(std::string& out, DxfTextEncoding encoding)
    : out_(out), encoding_(encoding), buffer_(new char[kBuffer]) {}

void DxfTextOut::flush() {
  out_.append(buffer_.get(), used_);
  used_ = 0;
}

// Codes from 1000 on and negative ones, right-aligned in three places as
// "%3d" prints them.
void DxfTextOut::otherCode(int code) {
  char* at = buffer_.get() + used_;
  char digits[16];
  const auto n = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, code).ptr - digits);
  for (std::size_t pad = n; pad < 3; ++pad) *at++ = ' ';
  std::memcpy(at, digits, n);
  at += n;
  *at++ = '\n';
  used_ = static_cast<std::size_t>(at - buffer_.get());
}

// A value line; a long one goes to the text at once.
void DxfTextOut::bytes(std::string_view value) {
  if (value.size() + 1 > kBuffer - used_) {
    flush();
    if (value.size() + 1 > kBuffer) {
      out_.append(value);
      out_ += '\n';
      return;
    }
  }
  std::memcpy(buffer_.get() + used_, value.data(), value.size());
  used_ += value.size();
  buffer_[used_++] = '\n';
}

void DxfTextOut::none(int c) {
  room(kNumberGroup);
  code(c);
  buffer_[used_++] = '\n';
}

void DxfTextOut::text(int c, std::wstring_view value) {
  room(kNumberGroup + value.size());
  code(c);
  if (value.size() + 1 <= kBuffer - used_) {
    // Copied as plain text while looked at; anything else is written again.
    char* at = buffer_.get() + used_;
    bool plain = true;
    for (wchar_t ch : value) {
      plain &= ch >= 0x20 && ch < 0x80 && ch != L'^';
      *at++ = static_cast<char>(ch);
    }
    if (plain) {
      *at++ = '\n';
      used_ = static_cast<std::size_t>(at - buffer_.get());
      return;
    }
  }
  bytes(isPlain(value) ? std::string(value.begin(), value.end()) : encodeText(value, encoding_));
}

void DxfTextOut::text(int c, const wchar_t* value) {
  if (value == nullptr) value = L"";
  room(kNumberGroup);
  code(c);
  // Copied as plain text while looked at, up to the end of the buffer;
  // anything else is written again from the start.
  char* at = buffer_.get() + used_;
  char* const end = buffer_.get() + kBuffer - 1;
  bool plain = true;
  const wchar_t* ch = value;
  for (; *ch != 0 && at != end; ++ch) {
    plain &= *ch >= 0x20 && *ch < 0x80 && *ch != L'^';
    *at++ = static_cast<char>(*ch);
  }
  if (*ch == 0 && plain) {
    *at++ = '\n';
    used_ = static_cast<std::size_t>(at - buffer_.get());
    return;
  }
  const std::wstring_view whole(value);
  bytes(isPlain(whole) ? std::string(whole.begin(), whole.end()) : encodeText(whole, encoding_));
}

void DxfTextOut::integer(int c, std::int64_t value) {
  room(kNumberGroup);
  code(c);
  char* at = buffer_.get() + used_;
  at = std::to_chars(at, at + 24, value).ptr;
  *at++ = '\n';
  used_ = static_cast<std::size_t>(at - buffer_.get());
}

void DxfTextOut::real(int c, double value, int digits) {
  room(kNumberGroup);
  code(c);
  char* at = writeReal(buffer_.get() + used_, value, digits);
  *at++ = '\n';
  used_ = static_cast<std::size_t>(at - buffer_.get());
}

void DxfTextOut::point(int c, const double* xyz, int dimensions, int digits) {
  for (int i = 0; i < dimensions; ++i) real(c + 10 * i, xyz[i], digits);
}

void DxfTextOut::binary(int c, const std::uint8_t* data, std::size_t size) {
  room(kNumberGroup);
  code(c);
  std::string hex;
  char* at = nullptr;
  if (2 * size + 1 <= kBuffer - used_) {
    at = buffer_.get() + used_;
  } else {
    hex.resize(2 * size);
    at = hex.data();
  }
  for (std::size_t i = 0; i < size; ++i) {
    *at++ = kTextHex[data[i] >> 4];
    *at++ = kTextHex[data[i] & 15];
  }
  if (!hex.empty()) {
    bytes(hex);
    return;
  }
  *at++ = '\n';
  used_ = static_cast<std::size_t>(at - buffer_.get());
}

void DxfTextOut::handle(int c, std::uint64_t handle) {
  room(kNumberGroup);
  code(c);
  char* const start = buffer_.get() + used_;
  char* at = start + 16;
  do {
    *--at = kTextHex[handle & 15];
    handle >>= 4;
  } while (handle != 0);
  const auto n = static_cast<std::size_t>(start + 16 - at);
  std::memmove(start, at, n);
  start[n] = '\n';
  used_ += n + 1;
}

void DxfTextOut::item(const DxfItem& item) {
  switch (item.kind) {
    case DxfValue::kNone:
      none(item.code);
      break;
    case DxfValue::kText:
      text(item.code, item.text);
      break;
    case DxfValue::kInteger:
      integer(item.code, item.integer);
      break;
    case DxfValue::kReal:
      real(item.code, item.real[0], item.precision);
      break;
    case DxfValue::kPoint:
      point(item.code, item.real, item.dimensions, item.precision);
      break;
    case DxfValue::kBinary:
      binary(item.code, item.bytes.data(), item.bytes.size());
      break;
    case DxfValue::kObjectId:
      handle(item.code, item.id.isNull() ? item.handle : item.id.handle().value());
      break;
  }
}

std::string dxfText(const std::vector<DxfItem>& items) {
  std::string out;
  out.reserve(items.size() * 16);
  appendDxfText(out, items);
  return out;
}

void appendDxfText(std::string& out, const std::vector<DxfItem>& items) {
  appendDxfText(out, items, DxfTextEncoding::kUtf8);
}

void appendDxfText(std::string& out, const std::vector<DxfItem>& items, DxfTextEncoding encoding) {
  DxfTextOut text(out, encoding);
  for (const DxfItem& item : items) text.item(item);
}

}  // namespace vlt::host
