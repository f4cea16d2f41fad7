// The host's DXF filer over an item list.
#include "db/memorydxffiler.h"

#include "filers/dxfscan.h"

#include <cstring>
#include <cwchar>

#include "acad/resbuf.h"
#include "core/acstring.h"
#include "db/dbmain.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/scale.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"

namespace vlt::host {

DxfItem DxfItem::makeText(int code, std::wstring value) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kText;
  item.text = std::move(value);
  return item;
}

DxfItem DxfItem::makeInteger(int code, std::int64_t value) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kInteger;
  item.integer = value;
  return item;
}

// The value is stored in full; precision only travels beside it and does not round it.
DxfItem DxfItem::makeReal(int code, double value, int precision) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kReal;
  item.real[0] = value;
  item.precision = precision;
  return item;
}

// Any dimensions value but 2 counts as 3. With 2 the z is forced to zero, so makePoint(10, 1, 2,
// 5, 2) holds (1, 2, 0) and a reader taking three coordinates finds a defined z.
DxfItem DxfItem::makePoint(int code, double x, double y, double z, int dimensions, int precision) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kPoint;
  item.real[0] = x;
  item.real[1] = y;
  item.real[2] = dimensions == 2 ? 0.0 : z;
  item.dimensions = dimensions == 2 ? 2 : 3;
  item.precision = precision;
  return item;
}

DxfItem DxfItem::makeId(int code, const AcDbObjectId& id) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kObjectId;
  item.id = id;
  // A null id gets handle 0 without being asked for one.
  item.handle = id.isNull() ? 0 : id.handle().value();
  return item;
}

MemoryDxfFiler::MemoryDxfFiler(AcDb::FilerType type, AcDbDatabase* database)
    : type_(type), database_(database) {}

MemoryDxfFiler::~MemoryDxfFiler() = default;

// Replaces the list and opens the window to all of it, so setReadWindow has to be called after
// this, not before.
void MemoryDxfFiler::setItems(std::vector<DxfItem> items) {
  items_ = std::move(items);
  begin_ = 0;
  end_ = static_cast<std::size_t>(-1);
  rewindFiler();
}

// Limits reading to the items from begin up to but not including end. The bounds are stored as
// given and clipped when used: begin in rewindFiler, end in windowEnd.
void MemoryDxfFiler::setReadWindow(std::size_t begin, std::size_t end) {
  begin_ = begin;
  end_ = end;
  rewindFiler();
}

void MemoryDxfFiler::setDwgVersion(AcDb::AcDbDwgVersion version, AcDb::MaintenanceReleaseVersion maintenance) {
  version_ = version;
  maintenance_ = maintenance;
}

Acad::ErrorStatus MemoryDxfFiler::dwgVersion(AcDb::AcDbDwgVersion& version,
                                             AcDb::MaintenanceReleaseVersion& maintenance) const {
  version = version_;
  maintenance = maintenance_;
  return Acad::eOk;
}

int MemoryDxfFiler::rewindFiler() {
  // A begin past the list is clipped to its size: with 5 items and begin 8 the position is 5, and
  // the next read reports the end.
  position_ = std::min(begin_, items_.size());
  // The largest size_t marks that there is no item to push back.
  lastRead_ = static_cast<std::size_t>(-1);
  readPastEnd_ = false;
  return 0;
}

namespace {

// Clips the window to the list. The largest size_t, set by setItems, therefore means up to the
// last item, also when items are added later.
std::size_t windowEnd(std::size_t end, std::size_t size) { return end < size ? end : size; }

// Writes the full 64 bits. On a little-endian platform the narrower integer members of the union
// then show the low bits, so a small value such as 5 reads the same through each.
void setInteger(resbuf* rb, std::int64_t value) { rb->resval.mnInt64 = value; }

}  // namespace

// Looks at the whole list, while atEndOfObject looks at the window. At the end of a window in the
// middle of the list this is still false.
bool MemoryDxfFiler::atEOF() { return position_ >= items_.size(); }

bool MemoryDxfFiler::atEndOfObject() { return position_ >= windowEnd(end_, items_.size()); }

// The reads below tell the end of the window as this filer keeps it, without
// a call through the table of virtual functions for each group.

// The value goes into the union by what the item holds; an integer under a
// real code reads as that real and a real under an integer code as its
// integer part, so that readers taking a code's own kind find the value.
Acad::ErrorStatus MemoryDxfFiler::readResBuf(resbuf* rb) {
  if (rb == nullptr) return Acad::eInvalidInput;
  // Clears what an earlier read left in the union, so an item without a value reads as zero.
  std::memset(&rb->resval, 0, sizeof(rb->resval));
  rb->restype = static_cast<Adesk::Int16>(AcDb::kDxfInvalid);
  if (position_ >= windowEnd(end_, items_.size())) {
    // A read past the end fails in the return value and in the filer status as well, so a caller
    // that checks only filerStatus later still learns of it. Clearing lastRead_ makes a following
    // pushBackItem fail.
    readPastEnd_ = true;
    lastRead_ = static_cast<std::size_t>(-1);
    setFilerStatus(Acad::eInvalidInput);
    return Acad::eInvalidInput;
  }
  // Kept before the position advances, so that pushBackItem can return to this item.
  lastRead_ = position_;
  DxfItem& item = items_[position_++];
  rb->restype = static_cast<Adesk::Int16>(item.code);
  switch (item.kind) {
    case DxfValue::kNone:
      break;
    case DxfValue::kText:
      // Points into the item's own text, with no copy made. The filer keeps ownership, and the
      // pointer holds only while the list is unchanged; replacing or adding items can end it.
      rb->resval.rstring = item.text.data();
      break;
    case DxfValue::kInteger:
      if (dxfscan::groupKind(item.code) == ResbufValue::Real)
        rb->resval.rreal = static_cast<double>(item.integer);
      else
        setInteger(rb, item.integer);
      break;
    case DxfValue::kReal: {
      const ResbufValue nominal = dxfscan::groupKind(item.code);
      if (nominal == ResbufValue::Int16 || nominal == ResbufValue::Int32 || nominal == ResbufValue::Int64)
        setInteger(rb, static_cast<std::int64_t>(item.real[0]));
      else
        rb->resval.rreal = item.real[0];
      break;
    }
    case DxfValue::kPoint:
      rb->resval.rpoint[0] = item.real[0];
      rb->resval.rpoint[1] = item.real[1];
      rb->resval.rpoint[2] = item.real[2];
      break;
    case DxfValue::kBinary:
      // The length field is a signed 16-bit number, so it is capped at 32767. Without the cap
      // 40000 bytes would show as a length of -25536.
      rb->resval.rbinary.clen = static_cast<Adesk::Int16>(item.bytes.size() > 0x7FFF ? 0x7FFF : item.bytes.size());
      rb->resval.rbinary.buf = item.bytes.empty() ? nullptr : reinterpret_cast<char*>(item.bytes.data());
      break;
    case DxfValue::kObjectId:
      acdbGetAdsName(rb->resval.rlname, item.id);
      break;
  }
  return Acad::eOk;
}

// Goes back by one item only. After reading item 4 the position is 5 and returns to 4; a second
// call fails because lastRead_ was cleared. The test for the marker value is needed first, since
// adding 1 to it wraps to 0 and would match a position of 0.
Acad::ErrorStatus MemoryDxfFiler::pushBackItem() {
  if (lastRead_ == static_cast<std::size_t>(-1) || lastRead_ + 1 != position_) return Acad::eInvalidInput;
  position_ = lastRead_;
  lastRead_ = static_cast<std::size_t>(-1);
  return Acad::eOk;
}

// Tests for a subclass marker at the current position and steps over it on a match. Without a
// match nothing moves, so the caller can try another name. In the mode without markers any
// non-null name matches.
bool MemoryDxfFiler::atSubclassData(const ACHAR* subclassName) {
  if (subclassName == nullptr) return false;
  if (withoutSubclassMarkers_) {
    // Every subclass reads the groups of the whole object.
    position_ = begin_;
    lastRead_ = static_cast<std::size_t>(-1);
    return true;
  }
  if (position_ >= windowEnd(end_, items_.size())) return false;
  const DxfItem& item = items_[position_];
  // Name and marker must agree exactly, including case.
  if (item.code != AcDb::kDxfSubclass || item.kind != DxfValue::kText || item.text != subclassName) return false;
  // The marker counts as the last item read, so pushBackItem can bring it back.
  lastRead_ = position_++;
  return true;
}

// Only looks: the application name stays the next item to read, unlike the markers that
// atSubclassData and atEmbeddedObjectStart step over.
bool MemoryDxfFiler::atExtendedData() {
  return position_ < windowEnd(end_, items_.size()) && items_[position_].code == AcDb::kDxfRegAppName;
}

bool MemoryDxfFiler::atEmbeddedObjectStart() {
  if (position_ >= windowEnd(end_, items_.size()) || items_[position_].code != AcDb::kDxfEmbeddedObjectStart) return false;
  lastRead_ = position_++;
  return true;
}

// All writes end here. Items go to the end of the list, whatever the read position or window is.
Acad::ErrorStatus MemoryDxfFiler::add(DxfItem item) {
  items_.push_back(std::move(item));
  return Acad::eOk;
}

// The default marker is replaced by the filer's own precision. A result outside 1 to 16, such as 0
// or 17, becomes -1.
int MemoryDxfFiler::digits(int prec) const {
  const int d = prec == AcDb::kDfltPrec ? precision() : prec;
  return d >= 1 && d <= 16 ? d : -1;
}

// The union does not say which member is filled, so the group code decides. This is the
// counterpart of readResBuf, and most kinds go on to the typed writers below.
Acad::ErrorStatus MemoryDxfFiler::writeResBuf(const resbuf& rb) {
  const int code = rb.restype;
  switch (resbufValueKind(code)) {
    case ResbufValue::None:
    case ResbufValue::Unknown: {
      // Only the code is kept, as there is no kind by which to read the union.
      DxfItem item;
      item.code = code;
      return add(std::move(item));
    }
    case ResbufValue::Real:
      return writeDouble(code, rb.resval.rreal);
    case ResbufValue::Point2d:
      return add(DxfItem::makePoint(code, rb.resval.rpoint[0], rb.resval.rpoint[1], 0.0, 2));
    case ResbufValue::Point3d:
      return add(DxfItem::makePoint(code, rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    case ResbufValue::Int16:
      // Each width reads its own member, because the wider bytes of the union need not have been
      // set.
      return writeInt16(code, rb.resval.rint);
    case ResbufValue::Int32:
      return writeInt32(code, rb.resval.rlong);
    case ResbufValue::Int64:
      return writeInt64(code, rb.resval.mnInt64);
    case ResbufValue::String:
      return writeString(code, rb.resval.rstring);
    case ResbufValue::Name: {
      AcDbObjectId id;
      acdbGetObjectId(id, rb.resval.rlname);
      return writeObjectId(code, id);
    }
    case ResbufValue::Binary:
      return writeBChunk(code, rb.resval.rbinary);
  }
  return Acad::eInvalidInput;
}

Acad::ErrorStatus MemoryDxfFiler::writeObjectId(int code, const AcDbObjectId& id) {
  return add(DxfItem::makeId(code, id));
}

Acad::ErrorStatus MemoryDxfFiler::writeString(int code, const ACHAR* text) {
  // A null pointer is stored as empty text, since building a wstring from null is undefined.
  return add(DxfItem::makeText(code, text != nullptr ? std::wstring(text) : std::wstring()));
}

Acad::ErrorStatus MemoryDxfFiler::writeString(int code, const AcString& text) {
  // Takes the length from the string itself instead of searching for the terminator.
  return add(DxfItem::makeText(code, std::wstring(text.kwszPtr(), text.length())));
}

// Copies the bytes, so the caller keeps its buffer. A length of zero or less gives an empty item;
// a positive length with a null buffer is refused before anything is added.
Acad::ErrorStatus MemoryDxfFiler::writeBChunk(int code, const ads_binary& chunk) {
  DxfItem item;
  item.code = code;
  item.kind = DxfValue::kBinary;
  if (chunk.clen > 0) {
    if (chunk.buf == nullptr) return Acad::eInvalidInput;
    item.bytes.assign(reinterpret_cast<const std::uint8_t*>(chunk.buf),
                      reinterpret_cast<const std::uint8_t*>(chunk.buf) + chunk.clen);
  }
  return add(std::move(item));
}

Acad::ErrorStatus MemoryDxfFiler::writeAcDbHandle(int code, const AcDbHandle& handle) {
  // Room for the 16 hex digits of a 64-bit handle and the terminator. The handle is stored as
  // text, not as an object id.
  wchar_t hex[17] = {};
  handle.getIntoAsciiBuffer(hex, 17);
  return add(DxfItem::makeText(code, hex));
}

// All integer widths are widened to one 64-bit item, so the width written is not kept; on reading,
// the group code decides how the value is taken.
Acad::ErrorStatus MemoryDxfFiler::writeInt64(int code, Adesk::Int64 v) { return add(DxfItem::makeInteger(code, v)); }
Acad::ErrorStatus MemoryDxfFiler::writeInt32(int code, Adesk::Int32 v) { return add(DxfItem::makeInteger(code, v)); }
Acad::ErrorStatus MemoryDxfFiler::writeInt16(int code, Adesk::Int16 v) { return add(DxfItem::makeInteger(code, v)); }
Acad::ErrorStatus MemoryDxfFiler::writeInt8(int code, Adesk::Int8 v) { return add(DxfItem::makeInteger(code, v)); }
// Widening keeps unsigned values positive: 4294967295 stays that number and does not become -1.
Acad::ErrorStatus MemoryDxfFiler::writeUInt32(int code, Adesk::UInt32 v) { return add(DxfItem::makeInteger(code, v)); }
Acad::ErrorStatus MemoryDxfFiler::writeUInt16(int code, Adesk::UInt16 v) { return add(DxfItem::makeInteger(code, v)); }
Acad::ErrorStatus MemoryDxfFiler::writeUInt8(int code, Adesk::UInt8 v) { return add(DxfItem::makeInteger(code, v)); }
Acad::ErrorStatus MemoryDxfFiler::writeBool(int code, bool v) { return add(DxfItem::makeInteger(code, v ? 1 : 0)); }

// Kept as its bit pattern: read back through mnInt64 it is the same value.
Acad::ErrorStatus MemoryDxfFiler::writeUInt64(int code, Adesk::UInt64 v) {
  // The highest unsigned value is held as -1 and turns back when read as unsigned.
  return add(DxfItem::makeInteger(code, static_cast<std::int64_t>(v)));
}

Acad::ErrorStatus MemoryDxfFiler::writeBoolean(int code, Adesk::Boolean v) {
  return add(DxfItem::makeInteger(code, static_cast<std::int64_t>(v)));
}

Acad::ErrorStatus MemoryDxfFiler::writeDouble(int code, double v, int prec) {
  return add(DxfItem::makeReal(code, v, digits(prec)));
}

Acad::ErrorStatus MemoryDxfFiler::writePoint2d(int code, const AcGePoint2d& v, int prec) {
  return add(DxfItem::makePoint(code, v.x, v.y, 0.0, 2, digits(prec)));
}

Acad::ErrorStatus MemoryDxfFiler::writePoint3d(int code, const AcGePoint3d& v, int prec) {
  return add(DxfItem::makePoint(code, v.x, v.y, v.z, 3, digits(prec)));
}

Acad::ErrorStatus MemoryDxfFiler::writeVector2d(int code, const AcGeVector2d& v, int prec) {
  // Stored as the same kind of item as a point; nothing in it marks a direction, so readers take
  // both from rpoint.
  return add(DxfItem::makePoint(code, v.x, v.y, 0.0, 2, digits(prec)));
}

Acad::ErrorStatus MemoryDxfFiler::writeVector3d(int code, const AcGeVector3d& v, int prec) {
  return add(DxfItem::makePoint(code, v.x, v.y, v.z, 3, digits(prec)));
}

Acad::ErrorStatus MemoryDxfFiler::writeScale3d(int code, const AcGeScale3d& v, int prec) {
  // All three factors share one point item under one code, unlike the scale writers of AcGeDxfIO,
  // which put out a separate real for each.
  return add(DxfItem::makePoint(code, v.sx, v.sy, v.sz, 3, digits(prec)));
}

Acad::ErrorStatus MemoryDxfFiler::writeEmbeddedObjectStart() {
  // atEmbeddedObjectStart recognises this item by its code alone and does not compare the text.
  return add(DxfItem::makeText(AcDb::kDxfEmbeddedObjectStart, L"Embedded Object"));
}

// Extended data starts with its first application name (1001).
Acad::ErrorStatus MemoryDxfFiler::writeXDataStart() { return Acad::eOk; }

}  // namespace vlt::host
