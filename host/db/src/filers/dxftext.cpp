// ASCII DXF text read into DXF items.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "acad/resbuf.h"
#include "core/codepage.h"
#include "core/textcodec.h"
#include "db/memorydxffiler.h"
#include "filers/dxfscan.h"

namespace vlt::host {

using dxfscan::hexDigit;
using dxfscan::parseGroupCode;
using dxfscan::trim;

DxfTextReader::DxfTextReader(std::string_view text) : text_(text) {
  if (text_.size() >= 3 && std::memcmp(text_.data(), "\xEF\xBB\xBF", 3) == 0) text_.remove_prefix(3);
  if (text_.substr(0, kBinaryDxfSentinel.size()) == kBinaryDxfSentinel) {
    binary_ = true;
    position_ = kBinaryDxfSentinel.size();
    // R12 files give the first 0 group in one byte, followed by "SECTION".
    oneByteCodes_ = text_.size() > position_ + 1 && text_[position_] == 0 && text_[position_ + 1] != 0;
  }
}

namespace {

// Items and groups change places member by member: std::swap's three moves
// of a whole item cost more than the swap of its few members. A group's own
// bytes (binary DXF) are swapped only where one of the two holds some.
[[gnu::always_inline]] inline void swapItems(DxfItem& a, DxfItem& b) noexcept {
  std::swap(a.code, b.code);
  std::swap(a.kind, b.kind);
  std::swap(a.integer, b.integer);
  std::swap(a.real, b.real);
  std::swap(a.dimensions, b.dimensions);
  std::swap(a.precision, b.precision);
  a.text.swap(b.text);
  a.bytes.swap(b.bytes);
  std::swap(a.id, b.id);
  std::swap(a.handle, b.handle);
}

template <class Group>
[[gnu::always_inline]] inline void swapGroups(Group& a, Group& b) noexcept {
  std::swap(a.code, b.code);
  std::swap(a.isOwned, b.isOwned);
  std::swap(a.value, b.value);
  if (a.isOwned || b.isOwned) a.owned.swap(b.owned);
  std::swap(a.codeLine, b.codeLine);
  std::swap(a.valueLine, b.valueLine);
  std::swap(a.begin, b.begin);
}

}  // namespace

// The steps of reading each group are inlined into it.
[[gnu::always_inline]] inline bool DxfTextReader::line(std::string_view& out) {
  if (!dxfscan::nextLine(text_, position_, ahead_, out)) return false;
  ++lineNumber_;
  return true;
}

bool DxfTextReader::fail(std::size_t line, const char* what) {
  failed_ = true;
  message_ = (binary_ ? L"binary DXF byte " : L"DXF line ") + std::to_wstring(line) + L": " + utf8ToWide(what);
  return false;
}

void DxfTextReader::mend(std::size_t line, const std::wstring& what) {
  // A file with many is told of the first ones.
  constexpr std::size_t kMendsKept = 100;
  if (mends_.size() < kMendsKept) mends_.push_back(L"DXF line " + std::to_wstring(line) + L": " + what);
}

// The reals the plain reader does not take (the callers try it first,
// inline): a decimal comma where the point belongs.
bool DxfTextReader::readReal(const Raw&, std::string_view value, std::size_t line, double& out) {
  if (dxfscan::readReal(value, out)) return true;
  if (binary_ || value.find(',') == std::string_view::npos) return false;
  std::string dotted(value);
  std::replace(dotted.begin(), dotted.end(), ',', '.');
  if (!dxfscan::readReal(dotted, out)) return false;
  if (!recover_) {
    recoverable_ = true;
    return false;
  }
  if (commas_++ == 0)
    firstComma_ = L"DXF line " + std::to_wstring(line) + L": the number \"" +
                  utf8ToWide(std::string(dxfscan::trim(value))) + L"\"";
  return true;
}

std::vector<std::wstring> DxfTextReader::takeMends() {
  if (commas_ > 0) {
    mends_.push_back(firstComma_ + (commas_ > 1 ? L" and " + std::to_wstring(commas_ - 1) + L" more" : L"") +
                     (commas_ > 1 ? L" are" : L" is") + L" read with a decimal comma as the point");
    commas_ = 0;
  }
  return std::exchange(mends_, {});
}

void DxfTextReader::decodeText(std::string_view bytes, std::wstring& out) const {
  dxfscan::decodeText(bytes, codePage_, out);
}

const char* DxfTextReader::nextRecordStart() const {
  return text_.data() + (hasNext_ ? nextBegin_ : std::min(position_, text_.size()));
}

// The next record's 0 group, read ahead, owns its value too; its text stays
// for a survey of the records from there on.
const char* DxfTextReader::readThrough() const {
  return text_.data() + std::min(hasNext_ ? nextBegin_ : hasPeeked_ ? peeked_.begin : position_, text_.size());
}

[[gnu::always_inline]] inline bool DxfTextReader::rawGroup(Raw& raw) {
  if (hasPeeked_) {
    swapGroups(raw, peeked_);
    hasPeeked_ = false;
    return true;
  }
  // Comments are passed over.
  do {
    if (failed_ || !(binary_ ? binaryGroup(raw) : textGroup(raw))) return false;
  } while (raw.code == 999);
  return true;
}

[[gnu::always_inline]] inline bool DxfTextReader::textGroup(Raw& raw) {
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
  if (!readItem(item)) return false;
  // An item alone has no record to find its y in.
  if (lonePoint_) {
    lonePoint_ = false;
    return fail(lonePointLine_, "a point lacks its y coordinate");
  }
  return true;
}

bool DxfTextReader::readItem(DxfItem& item) {
  Raw& raw = group_;
  if (!rawGroup(raw)) return false;
  // The item starts anew, keeping the room of its text and bytes.
  item.code = raw.code;
  item.kind = DxfValue::kNone;
  item.integer = 0;
  item.real[0] = item.real[1] = item.real[2] = 0.0;
  item.dimensions = 3;
  item.precision = -1;
  item.bytes.clear();
  item.id = AcDbObjectId();
  item.handle = 0;
  const bool decodes = decodes_ == nullptr || decodes_(raw.code);
  const std::string_view valueLine = raw.view();
  const ResbufValue groupKind = dxfscan::groupKind(raw.code);
  // A text decoded is written over whole (one of the length it had, as
  // the same group of the record before often left it, without filling it
  // first); any other item holds none.
  if ((groupKind != ResbufValue::String && groupKind != ResbufValue::Unknown) || !decodes) item.text.clear();
  switch (groupKind) {
    case ResbufValue::None:
      item.kind = DxfValue::kNone;
      break;
    case ResbufValue::Real:
      item.kind = DxfValue::kReal;
      if (!dxfscan::readReal(valueLine, item.real[0]) && !readReal(raw, valueLine, raw.valueLine, item.real[0]))
        return fail(raw.valueLine, "a real number was expected");
      break;
    case ResbufValue::Point2d:
    case ResbufValue::Point3d: {
      item.kind = DxfValue::kPoint;
      if (!dxfscan::readReal(valueLine, item.real[0]) && !readReal(raw, valueLine, raw.valueLine, item.real[0]))
        return fail(raw.valueLine, "a coordinate was expected");
      // The y and z groups follow the x group.
      item.dimensions = 1;
      Raw& next = following_;
      while (item.dimensions < 3 && rawGroup(next)) {
        if (next.code != item.code + 10 * item.dimensions) {
          swapGroups(peeked_, next);
          hasPeeked_ = true;
          break;
        }
        const std::string_view coordinate = next.view();
        if (!dxfscan::readReal(coordinate, item.real[item.dimensions]) &&
            !readReal(next, coordinate, next.valueLine, item.real[item.dimensions]))
          return fail(next.valueLine, "a coordinate was expected");
        ++item.dimensions;
      }
      if (failed_) return false;
      if (item.dimensions < 2) {
        // The y may stand elsewhere in the record (looked for at its end).
        if (!lonePoint_) lonePointLine_ = hasPeeked_ ? peeked_.codeLine : lineNumber_;
        lonePoint_ = true;
      }
      break;
    }
    case ResbufValue::Int16:
    case ResbufValue::Int32:
    case ResbufValue::Int64:
      item.kind = DxfValue::kInteger;
      if (!dxfscan::readInteger(valueLine, item.integer)) return fail(raw.valueLine, "an integer was expected");
      break;
    case ResbufValue::Name: {
      item.kind = DxfValue::kObjectId;
      if (dxfscan::readHex(valueLine, item.handle)) break;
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
    swapItems(slot(), next_);
    hasNext_ = false;
  } else if (!readItem(slot())) {
    --count;
    keep();
    return false;
  }
  while (true) {
    DxfItem& item = slot();
    if (!readItem(item)) {
      --count;
      break;
    }
    if (item.code == 0) {
      swapItems(item, next_);
      hasNext_ = true;
      nextBegin_ = group_.begin;
      --count;
      if (lonePoint_ && !joinCoordinates(items, count)) {
        keep();
        return false;
      }
      keep();
      return true;
    }
  }
  if (lonePoint_ && !failed_ && !joinCoordinates(items, count)) {
    keep();
    return false;
  }
  keep();
  return !failed_;
}

bool DxfTextReader::joinCoordinates(std::vector<DxfItem>& items, std::size_t& count) {
  lonePoint_ = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (items[i].kind != DxfValue::kPoint || items[i].dimensions >= 2) continue;
    // The y group, then the z group, wherever they stand in the record.
    for (int axis = 1; axis < 3 && items[i].dimensions == axis; ++axis) {
      for (std::size_t k = 0; k < count; ++k) {
        if (k == i || items[k].kind != DxfValue::kReal || items[k].code != items[i].code + 10 * axis) continue;
        if (!recover_) {
          recoverable_ = true;
          return fail(lonePointLine_, "a point lacks its y coordinate (it stands apart in the record)");
        }
        items[i].real[axis] = items[k].real[0];
        ++items[i].dimensions;
        std::rotate(items.begin() + static_cast<std::ptrdiff_t>(k), items.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                    items.begin() + static_cast<std::ptrdiff_t>(count));
        --count;
        if (k < i) --i;
        break;
      }
    }
    const DxfItem& point = items[i];
    if (point.dimensions < 2) {
      recoverable_ = false;
      return fail(lonePointLine_, "a point lacks its y coordinate");
    }
    mend(lonePointLine_, L"the coordinates of group " + std::to_wstring(point.code) +
                             L" stand apart from it in the record: joined to it");
  }
  return true;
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
