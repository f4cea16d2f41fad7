// The head of hand records.
#include "vltmodulekit/handrecord.h"

#include "db/dbmain.h"
#include "db/dxfitemvalue.h"

#include <algorithm>

namespace vlt::kit {

Acad::ErrorStatus HandRecordHead::dxfVersion(AcDbDxfFiler& filer, int& version) const {
  resbuf item{};
  std::int64_t stored = 0;
  if (rules_) {
    PositionalDxfReader in(filer, *rules_);
    if (!in.value(dxf_.item, stored)) return filer.filerStatus();
  } else if (form_ == DxfForm::ByPosition) {
    DxfRead in{filer, 0, DxfForm::ByPosition, false};
    if (!in.next(item, dxf_.code)) return filer.filerStatus();
    if (!takePositional(filer, item, dxf_.item, stored)) {
      in.refuse(dxf_.code);
      return filer.filerStatus();
    }
  } else {
    if (unreadAsRead_) {
      const Acad::ErrorStatus read = filer.readResBuf(&item);
      if (read != Acad::eOk) return filer.filerStatus() != Acad::eOk ? filer.filerStatus() : read;
      filer.pushBackItem();
    }
    if (!expectGroup(filer, item, dxf_.code, true, expected_)) return missingVersion_.value_or(filer.filerStatus());
    if (!takeDxf(filer, item, stored)) {
      refuseGroup(filer, dxf_.code);
      return filer.filerStatus();
    }
  }
  // Compared without sign, as the version group's width holds it.
  std::uint64_t value = static_cast<std::uint64_t>(stored);
  switch (dxf_.item) {
    case Item::Int16:
    case Item::UInt16: value = static_cast<std::uint16_t>(stored); break;
    case Item::Int32:
    case Item::UInt32: value = static_cast<std::uint32_t>(stored); break;
    default: break;
  }
  if (value > static_cast<std::uint64_t>(current_) || stored < oldestDxf_) {
    if (givesRefused_) version = static_cast<int>(stored);
    return newer_;
  }
  version = static_cast<int>(stored);
  notice(version);
  return Acad::eOk;
}

void HandRecordHead::notice(int stored) const {
  if (app_ != nullptr && moduleHooks().versionRead != nullptr) moduleHooks().versionRead(stored, current_, app_);
}

bool CodedDxfItems::more() { return !filer_.atEndOfObject() && !filer_.atExtendedData(); }

bool CodedDxfItems::take(std::initializer_list<int> codes) {
  using vlt::host::ResbufValue;
  if (!more()) return false;
  resbuf item{};
  if (filer_.readResBuf(&item) != Acad::eOk) return false;
  const bool listed = std::find(codes.begin(), codes.end(), item.restype) != codes.end();
  ResbufValue kind = vlt::host::resbufValueKind(item.restype);
  bool holds = vlt::host::dxfItemHolds(filer_, item, kind);
  // An integer of another width is taken by its low bits.
  for (ResbufValue integer : {ResbufValue::Int16, ResbufValue::Int32, ResbufValue::Int64}) {
    if (holds || (kind != ResbufValue::Int16 && kind != ResbufValue::Int32 && kind != ResbufValue::Int64)) break;
    holds = vlt::host::dxfItemHolds(filer_, item, integer);
  }
  if (!listed || !holds) {
    filer_.pushBackItem();
    return false;
  }
  item_ = item;
  return true;
}

bool CodedDxfItems::expect(std::initializer_list<int> codes) {
  if (take(codes)) return true;
  filer_.setError(failure_, L"\nError: expected group code %d", *codes.begin());
  return false;
}

Acad::ErrorStatus writeDxfBytes(AcDbDxfFiler& filer, int countCode, const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kChunk = 127;
  filer.writeInt32(countCode, static_cast<Adesk::Int32>(size));
  for (std::size_t at = 0; data != nullptr && at < size; at += kChunk) {
    ads_binary chunk{};
    chunk.clen = static_cast<Adesk::Int16>(std::min(kChunk, size - at));
    chunk.buf = const_cast<char*>(reinterpret_cast<const char*>(data + at));
    filer.writeBChunk(AcDb::kDxfBinaryChunk, chunk);
  }
  return filer.filerStatus();
}

Acad::ErrorStatus readDxfBytes(AcDbDxfFiler& filer, int countCode, std::vector<std::uint8_t>& out) {
  out.clear();
  std::int64_t size = 0;
  if (!takeGroup(filer, countCode, size)) return filer.filerStatus();
  if (size < 0) {
    filer.setFilerStatus(Acad::eInvalidInput);
    return filer.filerStatus();
  }
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < static_cast<std::uint64_t>(size)) {
    resbuf item{};
    if (!expectGroup(filer, item, AcDb::kDxfBinaryChunk)) return filer.filerStatus();
    if (!vlt::host::dxfItemHolds(filer, item, vlt::host::ResbufValue::Binary)) {
      filer.pushBackItem();
      filer.setError(Acad::eInvalidDxfCode, L"nError: expected group code %d", AcDb::kDxfBinaryChunk);
      return filer.filerStatus();
    }
    const auto* from = reinterpret_cast<const std::uint8_t*>(item.resval.rbinary.buf);
    const int length = item.resval.rbinary.clen;
    if (from == nullptr || length <= 0 ||
        bytes.size() + static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(size)) {
      filer.setFilerStatus(Acad::eInvalidInput);
      return filer.filerStatus();
    }
    bytes.insert(bytes.end(), from, from + length);
  }
  out = std::move(bytes);
  return filer.filerStatus();
}

AcDbObjectId CodedDxfItems::id() const {
  AcDbObjectId id;
  if (item_.resval.rlname[0] == 0 || acdbGetObjectId(id, item_.resval.rlname) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

}  // namespace vlt::kit
