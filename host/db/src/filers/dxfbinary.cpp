// Binary DXF: the groups of a file that starts with the binary sentinel,
// handed on in the form of text groups (numbers as their shortest exact
// text, chunks as hexadecimal), so that one reader makes items of both.
#include <charconv>
#include <cstdint>
#include <cstring>

#include "db/memorydxffiler.h"

namespace vlt::host {
namespace {

enum class BinaryValue { kByte, kInt16, kInt32, kInt64, kDouble, kChunk, kString };

// How binary DXF stores the value of a group code.
BinaryValue binaryValueOf(int code) {
  auto in = [code](int first, int last) { return code >= first && code <= last; };
  if (in(290, 299)) return BinaryValue::kByte;
  if (in(60, 79) || in(170, 179) || in(270, 289) || in(370, 389) || in(400, 409) || in(1060, 1070))
    return BinaryValue::kInt16;
  if (in(90, 99) || in(420, 429) || in(440, 459) || code == 1071) return BinaryValue::kInt32;
  if (in(160, 169)) return BinaryValue::kInt64;
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059)) return BinaryValue::kDouble;
  if (in(310, 319) || code == 1004) return BinaryValue::kChunk;
  return BinaryValue::kString;
}

template <class T>
T little(const char* at) {
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= std::uint64_t(static_cast<unsigned char>(at[i])) << (8 * i);
  T out;
  if constexpr (sizeof(T) == sizeof(std::uint64_t)) {
    std::memcpy(&out, &v, sizeof out);
  } else {
    out = static_cast<T>(v);
  }
  return out;
}

const char kHex[] = "0123456789ABCDEF";

}  // namespace

bool DxfTextReader::binaryGroup(Raw& raw) {
  if (position_ >= text_.size()) return false;
  raw.codeLine = position_;
  raw.begin = position_;
  const char* at = nullptr;
  auto take = [&](std::size_t n) {
    if (text_.size() - position_ < n) return false;
    at = text_.data() + position_;
    position_ += n;
    return true;
  };
  const char* cut = "the binary DXF ends inside a group";
  if (oneByteCodes_) {
    if (!take(1)) return fail(raw.codeLine, cut);
    raw.code = static_cast<unsigned char>(at[0]);
    // 255 announces a code of two bytes (extended data).
    if (raw.code == 255) {
      if (!take(2)) return fail(raw.codeLine, cut);
      raw.code = little<std::int16_t>(at);
    }
  } else {
    if (!take(2)) return fail(raw.codeLine, cut);
    raw.code = little<std::int16_t>(at);
  }
  raw.valueLine = position_;
  raw.isOwned = true;
  raw.owned.clear();
  char number[32];
  auto put = [&](auto value) {
    const auto result = std::to_chars(number, number + sizeof number, value);
    raw.owned.assign(number, result.ptr);
  };
  switch (binaryValueOf(raw.code)) {
    case BinaryValue::kByte:
      if (!take(1)) return fail(raw.codeLine, cut);
      put(static_cast<unsigned>(static_cast<unsigned char>(at[0])));
      break;
    case BinaryValue::kInt16:
      if (!take(2)) return fail(raw.codeLine, cut);
      put(little<std::int16_t>(at));
      break;
    case BinaryValue::kInt32:
      if (!take(4)) return fail(raw.codeLine, cut);
      put(little<std::int32_t>(at));
      break;
    case BinaryValue::kInt64:
      if (!take(8)) return fail(raw.codeLine, cut);
      put(little<std::int64_t>(at));
      break;
    case BinaryValue::kDouble:
      if (!take(8)) return fail(raw.codeLine, cut);
      put(little<double>(at));
      break;
    case BinaryValue::kChunk: {
      if (!take(1)) return fail(raw.codeLine, cut);
      const std::size_t n = static_cast<unsigned char>(at[0]);
      if (!take(n)) return fail(raw.codeLine, cut);
      for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(at[i]);
        raw.owned += kHex[b >> 4];
        raw.owned += kHex[b & 15];
      }
      break;
    }
    case BinaryValue::kString: {
      const std::size_t end = text_.find('\0', position_);
      if (end == std::string_view::npos) return fail(raw.codeLine, "a text of the binary DXF has no end");
      raw.owned.assign(text_.substr(position_, end - position_));
      position_ = end + 1;
      break;
    }
  }
  return true;
}

}  // namespace vlt::host
