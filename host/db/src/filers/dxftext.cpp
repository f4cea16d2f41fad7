// ASCII DXF text of DXF items, both ways.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "acad/resbuf.h"
#include "core/codepage.h"
#include "core/textcodec.h"
#include "db/memorydxffiler.h"

namespace vlt::host {

std::string dxfRealText(double value, int digits) {
  char buffer[64];
  if (digits >= 1 && digits <= 16) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  } else {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
  }
  std::string text(buffer);
  // A real keeps a decimal point, so that readers do not take it for an integer.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

namespace {

// Control characters become ^ followed by the character plus 0x40; a caret
// itself becomes "^ ". In Windows-1252, characters it lacks become \U+XXXX.
std::string encodeText(const std::wstring& text, DxfTextEncoding encoding) {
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

// The code right-aligned in three places, as "%3d" prints it.
void appendLine(std::string& out, int code) {
  char buffer[16];
  const std::size_t n = static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, code).ptr - buffer);
  if (n < 3) out.append(3 - n, ' ');
  out.append(buffer, n);
  out += '\n';
}

void appendPair(std::string& out, int code, std::string_view value) {
  appendLine(out, code);
  out.append(value);
  out += '\n';
}

const char kHex[] = "0123456789ABCDEF";

}  // namespace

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
  for (const DxfItem& item : items) {
    switch (item.kind) {
      case DxfValue::kNone:
        appendPair(out, item.code, "");
        break;
      case DxfValue::kText:
        appendPair(out, item.code, encodeText(item.text, encoding));
        break;
      case DxfValue::kInteger:
        appendPair(out, item.code, std::to_string(item.integer));
        break;
      case DxfValue::kReal:
        appendPair(out, item.code, dxfRealText(item.real[0], item.precision));
        break;
      case DxfValue::kPoint:
        for (int i = 0; i < item.dimensions; ++i)
          appendPair(out, item.code + 10 * i, dxfRealText(item.real[i], item.precision));
        break;
      case DxfValue::kBinary: {
        std::string hex;
        hex.reserve(item.bytes.size() * 2);
        for (std::uint8_t b : item.bytes) {
          hex += kHex[b >> 4];
          hex += kHex[b & 15];
        }
        appendPair(out, item.code, hex);
        break;
      }
      case DxfValue::kObjectId: {
        char buffer[24];
        const std::uint64_t handle = item.id.isNull() ? item.handle : item.id.handle().value();
        char* const end = std::to_chars(buffer, buffer + sizeof buffer, handle, 16).ptr;
        std::transform(buffer, end, buffer, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; });
        appendPair(out, item.code, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
        break;
      }
    }
  }
}

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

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

// A group code: most are a few digits after spaces ("  0", " 10", "100"),
// read at once; anything else as any integer.
bool parseGroupCode(std::string_view s, std::int64_t& value) {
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

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

DxfTextReader::DxfTextReader(std::string_view text) : text_(text) {
  if (text_.size() >= 3 && std::memcmp(text_.data(), "\xEF\xBB\xBF", 3) == 0) text_.remove_prefix(3);
  if (text_.substr(0, kBinaryDxfSentinel.size()) == kBinaryDxfSentinel) {
    binary_ = true;
    position_ = kBinaryDxfSentinel.size();
    // R12 files give the first 0 group in one byte, followed by "SECTION".
    oneByteCodes_ = text_.size() > position_ + 1 && text_[position_] == 0 && text_[position_ + 1] != 0;
  }
}

bool DxfTextReader::line(std::string_view& out) {
  if (position_ >= text_.size()) return false;
  // Lines are short: a plain scan beats a search call per line.
  const char* const first = text_.data() + position_;
  const char* const last = text_.data() + text_.size();
  const char* at = first;
  while (at != last && *at != '\n') ++at;
  out = std::string_view(first, static_cast<std::size_t>(at - first));
  if (!out.empty() && out.back() == '\r') out.remove_suffix(1);
  position_ = at == last ? text_.size() : static_cast<std::size_t>(at - text_.data()) + 1;
  ++lineNumber_;
  return true;
}

bool DxfTextReader::fail(std::size_t line, const char* what) {
  failed_ = true;
  message_ = (binary_ ? L"binary DXF byte " : L"DXF line ") + std::to_wstring(line) + L": " + utf8ToWide(what);
  return false;
}

// Control characters come as ^ and the character plus 0x40 ("^ " for a caret
// itself), characters of any code point as \U+XXXX.
void DxfTextReader::decodeText(std::string_view bytes, std::wstring& out) const {
  // Plain ASCII, as most values are, is the same in every code page.
  if (std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x80 && b != '^' && b != '\\';
      })) {
    out.assign(bytes.begin(), bytes.end());
    return;
  }
  const std::wstring text = codePage_ == 0 ? utf8ToWide(bytes) : codePageToWide(codePage_, bytes);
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

const char* DxfTextReader::readThrough() const {
  return text_.data() + std::min(peeked_ ? peeked_->begin : position_, text_.size());
}

bool DxfTextReader::rawGroup(Raw& raw) {
  if (peeked_) {
    raw = std::move(*peeked_);
    peeked_.reset();
    return true;
  }
  // Comments are passed over.
  do {
    if (failed_ || !(binary_ ? binaryGroup(raw) : textGroup(raw))) return false;
  } while (raw.code == 999);
  return true;
}

bool DxfTextReader::textGroup(Raw& raw) {
  std::string_view codeLine;
  raw.begin = position_;
  if (!line(codeLine)) return false;
  raw.isOwned = false;
  raw.codeLine = lineNumber_;
  std::int64_t code64 = 0;
  if (!parseGroupCode(codeLine, code64) || code64 < -32768 || code64 > 32767) return fail(raw.codeLine, "a group code was expected");
  raw.code = static_cast<int>(code64);
  if (!line(raw.value)) return fail(raw.codeLine, "the group has no value line");
  raw.valueLine = lineNumber_;
  return true;
}

bool DxfTextReader::nextItem(DxfItem& item) {
  Raw raw;
  if (!rawGroup(raw)) return false;
  // The item starts anew, keeping the room of its text and bytes.
  item.code = raw.code;
  item.kind = DxfValue::kNone;
  item.integer = 0;
  item.real[0] = item.real[1] = item.real[2] = 0.0;
  item.dimensions = 3;
  item.precision = -1;
  item.text.clear();
  item.bytes.clear();
  item.id = AcDbObjectId();
  item.handle = 0;
  const bool decodes = decodes_ == nullptr || decodes_(raw.code);
  const std::string_view valueLine = raw.view();
  switch (resbufValueKind(raw.code)) {
    case ResbufValue::None:
      item.kind = DxfValue::kNone;
      break;
    case ResbufValue::Real:
      item.kind = DxfValue::kReal;
      if (!parseReal(valueLine, item.real[0])) return fail(raw.valueLine, "a real number was expected");
      break;
    case ResbufValue::Point2d:
    case ResbufValue::Point3d: {
      item.kind = DxfValue::kPoint;
      if (!parseReal(valueLine, item.real[0])) return fail(raw.valueLine, "a coordinate was expected");
      // The y and z groups follow the x group.
      item.dimensions = 1;
      Raw next;
      while (item.dimensions < 3 && rawGroup(next)) {
        if (next.code != item.code + 10 * item.dimensions) {
          peeked_ = std::move(next);
          break;
        }
        if (!parseReal(next.view(), item.real[item.dimensions])) return fail(next.valueLine, "a coordinate was expected");
        ++item.dimensions;
      }
      if (failed_) return false;
      if (item.dimensions < 2) return fail(peeked_ ? peeked_->codeLine : lineNumber_, "a point lacks its y coordinate");
      break;
    }
    case ResbufValue::Int16:
    case ResbufValue::Int32:
    case ResbufValue::Int64:
      item.kind = DxfValue::kInteger;
      if (!parseInteger(valueLine, item.integer)) return fail(raw.valueLine, "an integer was expected");
      break;
    case ResbufValue::Name: {
      item.kind = DxfValue::kObjectId;
      if (parseHex(valueLine, item.handle)) break;
      // Older writers name the record (or leave the group empty); digits
      // that are too many for a handle stay an error.
      const std::string_view value = trim(valueLine);
      if (!value.empty() && value.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos)
        return fail(raw.valueLine, "a handle was expected");
      item.handle = 0;
      if (decodes) decodeText(value, item.text);
      break;
    }
    case ResbufValue::Binary: {
      item.kind = DxfValue::kBinary;
      const std::string_view hex = trim(valueLine);
      if (hex.size() % 2 != 0) return fail(raw.valueLine, "binary data has an odd number of digits");
      item.bytes.resize(hex.size() / 2);
      for (std::size_t i = 0; i < item.bytes.size(); ++i) {
        const int hi = hexDigit(hex[2 * i]);
        const int lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return fail(raw.valueLine, "binary data holds a non-hexadecimal digit");
        item.bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
      }
      break;
    }
    case ResbufValue::String:
    case ResbufValue::Unknown:
      item.kind = DxfValue::kText;
      if (decodes) decodeText(raw.code == 0 ? trim(valueLine) : valueLine, item.text);
      break;
  }
  return true;
}

bool DxfTextReader::nextRecord(std::vector<DxfItem>& items) {
  // The items of the last record are filled again in place, so that their
  // texts keep their room; those a shorter record leaves over wait apart.
  std::size_t count = 0;
  auto slot = [&]() -> DxfItem& {
    if (count == items.size()) {
      if (!spare_.empty()) {
        items.push_back(std::move(spare_.back()));
        spare_.pop_back();
      } else {
        items.emplace_back();
      }
    }
    return items[count++];
  };
  auto keep = [&] {
    while (items.size() > count) {
      if (spare_.size() < 256) spare_.push_back(std::move(items.back()));
      items.pop_back();
    }
  };
  if (failed_) {
    keep();
    return false;
  }
  if (hasNext_) {
    std::swap(slot(), next_);
    hasNext_ = false;
  } else if (!nextItem(slot())) {
    --count;
    keep();
    return false;
  }
  while (true) {
    DxfItem& item = slot();
    if (!nextItem(item)) {
      --count;
      break;
    }
    if (item.code == 0) {
      std::swap(item, next_);
      hasNext_ = true;
      --count;
      keep();
      return true;
    }
  }
  keep();
  return !failed_;
}

unsigned dxfCodePage(std::string_view text) {
  // The header's first groups: $ACADVER and $DWGCODEPAGE come before any text.
  DxfTextReader reader(text);
  DxfItem item;
  std::wstring variable, version, page;
  for (int groups = 0; groups < 100000 && reader.nextItem(item); ++groups) {
    if (item.code == 0 && item.text == L"ENDSEC") break;
    if (item.code == 9) variable = item.text;
    else if (variable == L"$ACADVER" && item.kind == DxfValue::kText) version = item.text;
    else if (variable == L"$DWGCODEPAGE" && item.kind == DxfValue::kText) page = item.text;
  }
  if (version.empty() || version >= L"AC1021") return 0;
  const unsigned number = codePageFromName(page);
  return number != 0 ? number : kAnsiCodePage;
}

Acad::ErrorStatus parseDxfText(std::string_view text, std::vector<DxfItem>& items, std::wstring& message) {
  items.clear();
  message.clear();
  // Two lines a group: the list is allocated once.
  items.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) / 2 + 1);
  DxfTextReader reader(text);
  DxfItem item;
  while (reader.nextItem(item)) items.push_back(std::move(item));
  if (reader.failed()) {
    message = reader.message();
    return Acad::eDxfReadFailed;
  }
  return Acad::eOk;
}

}  // namespace vlt::host
