#pragma once
// One filed value: how a member is written to and read from a binary filer
// (its item kind) and a DXF filer (its group code and the kind of the write),
// and how it reads in a listing. Members may be integers, enumerations,
// bools, reals, texts (CString, std::wstring, AcString; a std::string is a
// narrow text in the host's ANSI code page, filed as the wide text it
// converts to), points, vectors and object ids; the item kind says how they
// are filed.
#include "acad/resbuf.h"
#include "core/acstring.h"
#include "core/textcodec.h"
#include "db/dbid.h"
#include "db/dbmain.h"
#include "db/dwgfiler.h"
#include "db/dxffiler.h"
#include "db/dxfitemvalue.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "ge/vector2d.h"
#include "ge/vector3d.h"
#include "mfc/cstring.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>


namespace vlt::kit {

// How a value is written: the filer call that files it.
enum class Item {
  Bool,           // writeBool (one byte; DXF 290-style)
  Boolean,        // writeBoolean (a 32-bit flag word in binary, filed as it stands)
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  Double,
  String,
  Utf8String,     // a std::string held in UTF-8, filed as a text (others: as String)
  Point2d,
  Point3d,
  Vector2d,       // writeVector2d
  Vector3d,
  BinaryChunk,    // writeBChunk (DXF 310)
  SoftPointer,
  HardPointer,
  SoftOwnership,
  HardOwnership,
};

// A DXF group: its code and the write that files the value under it.
struct Group {
  int code = 0;
  Item item = Item::Int16;
};

namespace detail {

template <class M>
inline constexpr bool kIsText =
    std::is_same_v<M, CString> || std::is_same_v<M, std::wstring> || std::is_same_v<M, AcString>;
// A narrow text in the ANSI code page.
template <class M>
inline constexpr bool kIsNarrowText = std::is_same_v<M, std::string>;
inline CString wideOf(const std::string& text) { return CString(vlt::host::ansiToWide(text).c_str()); }
inline std::string narrowOf(const CString& text) { return vlt::host::wideToAnsi(text.GetString()); }
template <class M>
inline constexpr bool kIsNumber = std::is_arithmetic_v<M> || std::is_enum_v<M>;
template <class M>
inline constexpr bool kIsId = std::is_base_of_v<AcDbObjectId, M>;
// A fixed-size value filed as one binary chunk (vltbase's VLT_CBinaryChunk):
// its descriptor, and `assign` that takes a stored chunk by the one-byte
// rule (0 or 1 bytes change nothing).
template <class M>
concept Chunk = requires(M m, const M& c, const ads_binary& stored) {
  { c.binary() } -> std::convertible_to<const ads_binary&>;
  m.assign(stored);
};

template <class M>
const wchar_t* textPtr(const M& value) {
  if constexpr (std::is_same_v<M, std::wstring>) {
    return value.c_str();
  } else if constexpr (std::is_same_v<M, AcString>) {
    return value.kwszPtr();
  } else {
    return value.GetString();
  }
}

// A real as a 64-bit integer, truncated: a real beyond the integers' range
// gives its end, one that is not a number 0 (a plain cast of either is
// undefined, and a real member is asked for its integer whatever it holds).
inline std::int64_t integerOfReal(double value) {
  constexpr double kBeyond = 9223372036854775808.0;  // 2^63
  if (std::isnan(value)) return 0;
  if (value >= kBeyond) return std::numeric_limits<std::int64_t>::max();
  if (value < -kBeyond) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

// The member's number as a 64-bit integer / a real.
template <class M>
std::int64_t integerOf(const M& value) {
  if constexpr (std::is_enum_v<M>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_floating_point_v<M>) {
    return integerOfReal(static_cast<double>(value));
  } else {
    return static_cast<std::int64_t>(value);
  }
}

// An enumeration filed as a number must hold every number it reads: one with
// no fixed type holds only the range its enumerators span, and any other
// value read into it would be undefined at every later use.
template <class M>
inline constexpr bool kHoldsEveryNumber = !std::is_enum_v<M> || requires { M{std::underlying_type_t<M>{}}; };

template <class M>
void setNumber(M& member, std::int64_t value) {
  static_assert(kHoldsEveryNumber<M>, "an enumeration filed as a number needs a fixed underlying type");
  member = static_cast<M>(value);
}

template <class M>
void setReal(M& member, double value) {
  static_assert(kHoldsEveryNumber<M>, "an enumeration filed as a number needs a fixed underlying type");
  if constexpr (std::is_floating_point_v<M>) {
    member = static_cast<M>(value);
  } else {
    member = static_cast<M>(integerOfReal(value));
  }
}

// A number filed as a binary chunk of its own bytes: the writer files the
// member's bytes, a reader copies the first bytes of a stored chunk that is
// not empty (no more than the member holds) and keeps the member otherwise.
// A Boolean member is set by whether its stored byte is other than 0, and an
// enumeration takes the bytes as its underlying number: a stored byte is
// never a Boolean's or an enumeration's representation as it stands.
template <class M>
ads_binary ownBytes(const M& member) {
  return ads_binary{static_cast<Adesk::Int16>(sizeof(M)), const_cast<char*>(reinterpret_cast<const char*>(&member))};
}
template <class M>
void takeOwnBytes(const ads_binary& stored, M& member) {
  static_assert(kHoldsEveryNumber<M>, "an enumeration filed as a number needs a fixed underlying type");
  if (stored.clen <= 0 || stored.buf == nullptr) return;
  const std::size_t taken = std::min<std::size_t>(static_cast<std::size_t>(stored.clen), sizeof(M));
  if constexpr (std::is_same_v<M, bool>) {
    member = stored.buf[0] != 0;
  } else if constexpr (std::is_enum_v<M>) {
    auto number = static_cast<std::underlying_type_t<M>>(member);
    std::memcpy(&number, stored.buf, std::min(taken, sizeof(number)));
    member = static_cast<M>(number);
  } else {
    std::memcpy(&member, stored.buf, taken);
  }
}

// Texts and binary chunks read from the host's own binary filer (that
// class itself, not one derived from it) straight from its bytes: no text
// buffer or chunk buffer handed out and freed per item, the same bytes
// taken and the same values given. False, nothing read, from any other
// filer. A text ends at its first null character, as through a buffer; a
// chunk's bytes are seen in place, valid until the filer's data changes.
bool readBinaryText(AcDbDwgFiler& filer, std::wstring& text);
bool readBinaryChunk(AcDbDwgFiler& filer, ads_binary& chunk, Acad::ErrorStatus& es);

}  // namespace detail

// Writes `value` as one binary item of `item`.
template <class M>
void writeDwg(AcDbDwgFiler& filer, Item item, const M& value) {
  if constexpr (detail::kIsNumber<M>) {
    const std::int64_t n = detail::integerOf(value);
    switch (item) {
      case Item::Bool: filer.writeBool(n != 0); return;
      case Item::Boolean: filer.writeBoolean(static_cast<Adesk::Boolean>(n)); return;
      case Item::Int8: filer.writeInt8(static_cast<Adesk::Int8>(n)); return;
      case Item::UInt8: filer.writeUInt8(static_cast<Adesk::UInt8>(n)); return;
      case Item::Int16: filer.writeInt16(static_cast<Adesk::Int16>(n)); return;
      case Item::UInt16: filer.writeUInt16(static_cast<Adesk::UInt16>(n)); return;
      case Item::Int32: filer.writeInt32(static_cast<Adesk::Int32>(n)); return;
      case Item::UInt32: filer.writeUInt32(static_cast<Adesk::UInt32>(n)); return;
      case Item::Int64: filer.writeInt64(n); return;
      case Item::Double: filer.writeDouble(static_cast<double>(value)); return;
      case Item::BinaryChunk: filer.writeBChunk(detail::ownBytes(value)); return;
      default: filer.setFilerStatus(Acad::eInvalidInput); return;
    }
  } else if constexpr (detail::kIsText<M>) {
    filer.writeString(detail::textPtr(value));
  } else if constexpr (std::is_same_v<M, AcGePoint2d>) {
    filer.writePoint2d(value);
  } else if constexpr (std::is_same_v<M, AcGePoint3d>) {
    filer.writePoint3d(value);
  } else if constexpr (std::is_same_v<M, AcGeVector3d>) {
    filer.writeVector3d(value);
  } else if constexpr (std::is_same_v<M, AcGeVector2d>) {
    filer.writeVector2d(value);
  } else if constexpr (detail::Chunk<M>) {
    filer.writeBChunk(value.binary());
  } else if constexpr (detail::kIsId<M>) {
    switch (item) {
      case Item::SoftPointer: filer.writeSoftPointerId(value); return;
      case Item::HardPointer: filer.writeHardPointerId(value); return;
      case Item::SoftOwnership: filer.writeSoftOwnershipId(value); return;
      default: filer.writeHardOwnershipId(value); return;
    }
  } else {
    static_assert(sizeof(M) == 0, "no binary form for this member type");
  }
}

// Reads one binary item of `item` into `member`; a failed read gives the
// filer's zero value, as the host's filers do.
template <class M>
void readDwg(AcDbDwgFiler& filer, Item item, M& member) {
  if constexpr (detail::kIsNumber<M>) {
    switch (item) {
      case Item::Bool: { bool v = false; filer.readBool(&v); detail::setNumber(member, v ? 1 : 0); return; }
      case Item::Boolean: { Adesk::Boolean v = 0; filer.readBoolean(&v); detail::setNumber(member, v); return; }
      case Item::Int8: { Adesk::Int8 v = 0; filer.readInt8(&v); detail::setNumber(member, v); return; }
      case Item::UInt8: { Adesk::UInt8 v = 0; filer.readUInt8(&v); detail::setNumber(member, v); return; }
      case Item::Int16: { Adesk::Int16 v = 0; filer.readInt16(&v); detail::setNumber(member, v); return; }
      case Item::UInt16: { Adesk::UInt16 v = 0; filer.readUInt16(&v); detail::setNumber(member, v); return; }
      case Item::Int32: { Adesk::Int32 v = 0; filer.readInt32(&v); detail::setNumber(member, v); return; }
      case Item::UInt32: { Adesk::UInt32 v = 0; filer.readUInt32(&v); detail::setNumber(member, v); return; }
      case Item::Int64: { Adesk::Int64 v = 0; filer.readInt64(&v); detail::setNumber(member, v); return; }
      case Item::Double: { double v = 0.0; filer.readDouble(&v); detail::setReal(member, v); return; }
      case Item::BinaryChunk: {
        ads_binary stored{0, nullptr};
        if (Acad::ErrorStatus es = Acad::eOk; detail::readBinaryChunk(filer, stored, es)) {
          if (es == Acad::eOk && filer.filerStatus() == Acad::eOk) detail::takeOwnBytes(stored, member);
          return;
        }
        if (filer.readBChunk(&stored) == Acad::eOk && filer.filerStatus() == Acad::eOk)
          detail::takeOwnBytes(stored, member);
        if (stored.buf != nullptr) acdbFree(stored.buf);
        return;
      }
      default: filer.setFilerStatus(Acad::eInvalidInput); return;
    }
  } else if constexpr (detail::kIsText<M>) {
    if constexpr (std::is_same_v<M, std::wstring>) {
      if (detail::readBinaryText(filer, member)) return;
    } else {
      std::wstring read;
      if (detail::readBinaryText(filer, read)) {
        member = M(std::move(read));
        return;
      }
    }
    ACHAR* text = nullptr;
    filer.readString(&text);
    member = M(text != nullptr ? text : L"");
    acutDelBuffer(text);
  } else if constexpr (std::is_same_v<M, AcGePoint2d>) {
    AcGePoint2d v;
    filer.readPoint2d(&v);
    member = v;
  } else if constexpr (std::is_same_v<M, AcGePoint3d>) {
    AcGePoint3d v;
    filer.readPoint3d(&v);
    member = v;
  } else if constexpr (std::is_same_v<M, AcGeVector3d>) {
    AcGeVector3d v;
    filer.readVector3d(&v);
    member = v;
  } else if constexpr (std::is_same_v<M, AcGeVector2d>) {
    AcGeVector2d v;
    filer.readVector2d(&v);
    member = v;
  } else if constexpr (detail::Chunk<M>) {
    ads_binary stored{0, nullptr};
    if (Acad::ErrorStatus es = Acad::eOk; detail::readBinaryChunk(filer, stored, es)) {
      if (es == Acad::eOk && filer.filerStatus() == Acad::eOk) member.assign(stored);
      return;
    }
    if (filer.readBChunk(&stored) == Acad::eOk && filer.filerStatus() == Acad::eOk) member.assign(stored);
    if (stored.buf != nullptr) acdbFree(stored.buf);
  } else if constexpr (detail::kIsId<M>) {
    switch (item) {
      case Item::SoftPointer: { AcDbSoftPointerId v; filer.readSoftPointerId(&v); member = M(v); return; }
      case Item::HardPointer: { AcDbHardPointerId v; filer.readHardPointerId(&v); member = M(v); return; }
      case Item::SoftOwnership: { AcDbSoftOwnershipId v; filer.readSoftOwnershipId(&v); member = M(v); return; }
      default: { AcDbHardOwnershipId v; filer.readHardOwnershipId(&v); member = M(v); return; }
    }
  } else {
    static_assert(sizeof(M) == 0, "no binary form for this member type");
  }
}

namespace detail {
// Hidden: each module holds its own, so the pointers a description keeps
// to them cost no look-up by name when the module is loaded.
template <class M, class V, Acad::ErrorStatus (AcDbDwgFiler::*Read)(V*)>
__attribute__((visibility("hidden"))) void readNumberAs(AcDbDwgFiler& filer, M& member, bool keep) {
  V v{};
  (filer.*Read)(&v);
  if (keep && filer.filerStatus() != Acad::eOk) return;
  if constexpr (std::is_same_v<V, double>) {
    setReal(member, v);
  } else if constexpr (std::is_same_v<V, bool>) {
    setNumber(member, v ? 1 : 0);
  } else {
    setNumber(member, v);
  }
}

template <class M>
struct NumberReaderOf {
  using type = std::nullptr_t;
};
template <class M>
  requires kIsNumber<M>
struct NumberReaderOf<M> {
  using type = void (*)(AcDbDwgFiler& filer, M& member, bool keep);
};
}  // namespace detail

// The binary reader of a number member filed as `item`, for a description
// to choose once rather than at each read: it reads as readDwg does; with
// `keep`, a failed read leaves the member as it was. Null for a member that
// is no number, or an item that is no single number (readDwg reads those).
template <class M>
using NumberReader = typename detail::NumberReaderOf<M>::type;
template <class M>
NumberReader<M> numberReader(Item item) {
  if constexpr (!detail::kIsNumber<M>) {
    return nullptr;
  } else {
    using F = AcDbDwgFiler;
    switch (item) {
      case Item::Bool: return &detail::readNumberAs<M, bool, &F::readBool>;
      case Item::Boolean: return &detail::readNumberAs<M, Adesk::Boolean, &F::readBoolean>;
      case Item::Int8: return &detail::readNumberAs<M, Adesk::Int8, &F::readInt8>;
      case Item::UInt8: return &detail::readNumberAs<M, Adesk::UInt8, &F::readUInt8>;
      case Item::Int16: return &detail::readNumberAs<M, Adesk::Int16, &F::readInt16>;
      case Item::UInt16: return &detail::readNumberAs<M, Adesk::UInt16, &F::readUInt16>;
      case Item::Int32: return &detail::readNumberAs<M, Adesk::Int32, &F::readInt32>;
      case Item::UInt32: return &detail::readNumberAs<M, Adesk::UInt32, &F::readUInt32>;
      case Item::Int64: return &detail::readNumberAs<M, Adesk::Int64, &F::readInt64>;
      case Item::Double: return &detail::readNumberAs<M, double, &F::readDouble>;
      default: return nullptr;
    }
  }
}

// Writes `value` under `group`.
template <class M>
void writeDxf(AcDbDxfFiler& filer, Group group, const M& value) {
  const int code = group.code;
  if constexpr (detail::kIsNumber<M>) {
    const std::int64_t n = detail::integerOf(value);
    switch (group.item) {
      case Item::Bool: filer.writeBool(code, n != 0); return;
      case Item::Boolean: filer.writeBoolean(code, n != 0); return;
      case Item::Int8: filer.writeInt8(code, static_cast<Adesk::Int8>(n)); return;
      case Item::UInt8: filer.writeUInt8(code, static_cast<Adesk::UInt8>(n)); return;
      case Item::Int16: filer.writeInt16(code, static_cast<Adesk::Int16>(n)); return;
      case Item::UInt16: filer.writeUInt16(code, static_cast<Adesk::UInt16>(n)); return;
      case Item::Int32: filer.writeInt32(code, static_cast<Adesk::Int32>(n)); return;
      case Item::UInt32: filer.writeUInt32(code, static_cast<Adesk::UInt32>(n)); return;
      case Item::Int64: filer.writeInt64(code, n); return;
      case Item::Double: filer.writeDouble(code, static_cast<double>(value)); return;
      case Item::BinaryChunk: filer.writeBChunk(code, detail::ownBytes(value)); return;
      default: filer.setFilerStatus(Acad::eInvalidInput); return;
    }
  } else if constexpr (detail::kIsText<M>) {
    filer.writeString(code, detail::textPtr(value));
  } else if constexpr (std::is_same_v<M, AcGePoint2d>) {
    filer.writePoint2d(code, value);
  } else if constexpr (std::is_same_v<M, AcGePoint3d>) {
    filer.writePoint3d(code, value);
  } else if constexpr (std::is_same_v<M, AcGeVector3d>) {
    filer.writeVector3d(code, value);
  } else if constexpr (std::is_same_v<M, AcGeVector2d>) {
    if (group.item == Item::Point2d) {
      filer.writePoint2d(code, AcGePoint2d(value.x, value.y));
    } else {
      filer.writeVector2d(code, value);
    }
  } else if constexpr (detail::Chunk<M>) {
    filer.writeBChunk(code, value.binary());
  } else if constexpr (detail::kIsId<M>) {
    filer.writeObjectId(code, value);
  } else {
    static_assert(sizeof(M) == 0, "no DXF form for this member type");
  }
}

// Whether a group read as `kind` holds finite numbers only: a real, or
// each coordinate of a point, that is no number or infinite is taken by no
// reader of a record (a writer would file what no reader takes back);
// groups of other kinds hold no reals.
bool finiteReals(const resbuf& item, vlt::host::ResbufValue kind);

// Takes the value of `item` (just read from `filer`) into `member` when the
// item holds a value of the member's kind; false, the member unchanged,
// otherwise (and for a real or point that is not finite).
template <class M>
bool takeDxf(AcDbDxfFiler& filer, const resbuf& item, M& member) {
  using vlt::host::ResbufValue;
  const ResbufValue kind = vlt::host::resbufValueKind(item.restype);
  if constexpr (detail::kIsNumber<M>) {
    if (!vlt::host::dxfItemHolds(filer, item, kind)) return false;
    switch (kind) {
      case ResbufValue::Binary: detail::takeOwnBytes(item.resval.rbinary, member); return true;
      case ResbufValue::Int16: detail::setNumber(member, item.resval.rint); return true;
      case ResbufValue::Int32: detail::setNumber(member, item.resval.rlong); return true;
      case ResbufValue::Int64: detail::setNumber(member, item.resval.mnInt64); return true;
      case ResbufValue::Real:
        if (!finiteReals(item, kind)) return false;
        detail::setReal(member, item.resval.rreal);
        return true;
      default: return false;
    }
  } else if constexpr (detail::kIsText<M>) {
    if (!vlt::host::dxfItemHolds(filer, item, ResbufValue::String) || item.resval.rstring == nullptr) return false;
    member = M(item.resval.rstring);
    return true;
  } else if constexpr (std::is_same_v<M, AcGePoint2d>) {
    if (kind != ResbufValue::Point2d && kind != ResbufValue::Point3d) return false;
    if (!vlt::host::dxfItemHolds(filer, item, kind) || !finiteReals(item, kind)) return false;
    member.set(item.resval.rpoint[0], item.resval.rpoint[1]);
    return true;
  } else if constexpr (std::is_same_v<M, AcGePoint3d> || std::is_same_v<M, AcGeVector3d>) {
    if (kind != ResbufValue::Point3d && kind != ResbufValue::Point2d) return false;
    if (!vlt::host::dxfItemHolds(filer, item, kind) || !finiteReals(item, kind)) return false;
    member.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
    return true;
  } else if constexpr (std::is_same_v<M, AcGeVector2d>) {
    if (kind != ResbufValue::Point3d && kind != ResbufValue::Point2d) return false;
    if (!vlt::host::dxfItemHolds(filer, item, kind) || !finiteReals(item, kind)) return false;
    member.set(item.resval.rpoint[0], item.resval.rpoint[1]);
    return true;
  } else if constexpr (detail::Chunk<M>) {
    if (!vlt::host::dxfItemHolds(filer, item, ResbufValue::Binary)) return false;
    member.assign(item.resval.rbinary);
    return true;
  } else if constexpr (detail::kIsId<M>) {
    if (!vlt::host::dxfItemHolds(filer, item, ResbufValue::Name)) return false;
    AcDbObjectId id;
    // A null reference (handle 0) is a null id.
    if (item.resval.rlname[0] != 0 && acdbGetObjectId(id, item.resval.rlname) != Acad::eOk) return false;
    member = M(id);
    return true;
  } else {
    static_assert(sizeof(M) == 0, "no DXF form for this member type");
  }
}

// The text of a number, real, point or id in a listing.
std::wstring listingText(std::int64_t value);
std::wstring listingReal(double value);
std::wstring listingPoint(const double* xyz, int dimensions);
std::wstring listingId(const AcDbObjectId& id);
// A binary chunk as its bytes in hexadecimal.
std::wstring listingBytes(const ads_binary& chunk);

// Takes `item` by position: the value of the kind `as` names (DXF item of
// the field) whatever its group code. An integer of any width is taken as
// its low 32 bits and then as the width of `as` (Bool and Boolean as 16
// bits, as the host's flag groups hold them), never a real; a real only
// from a real; a text; a point of either kind; an object name; a binary
// chunk. False, the member unchanged, for a value of another kind.
// Whether the group's code is an integer's (its value is held as one).
bool integerCode(const resbuf& item);
bool positionalInteger(AcDbDxfFiler& filer, const resbuf& item, Item as, std::int64_t& value);
template <class M>
bool takePositional(AcDbDxfFiler& filer, const resbuf& item, Item as, M& member) {
  using vlt::host::ResbufValue;
  const ResbufValue kind = vlt::host::resbufValueKind(item.restype);
  if constexpr (detail::kIsNumber<M>) {
    if (as == Item::BinaryChunk) return kind == ResbufValue::Binary && takeDxf(filer, item, member);
    if (as == Item::Double) {
      // A real under an integer's code is held as its integer part.
      if (integerCode(item) || !vlt::host::dxfItemHolds(filer, item, ResbufValue::Real) ||
          !finiteReals(item, ResbufValue::Real))
        return false;
      detail::setReal(member, item.resval.rreal);
      return true;
    }
    std::int64_t value = 0;
    if (!positionalInteger(filer, item, as, value)) return false;
    detail::setNumber(member, value);
    return true;
  } else if constexpr (detail::kIsText<M> || detail::kIsId<M> || detail::Chunk<M>) {
    return takeDxf(filer, item, member);
  } else {
    if (kind != ResbufValue::Point3d && kind != ResbufValue::Point2d) return false;
    return takeDxf(filer, item, member);
  }
}

template <class M>
std::wstring listingTextOf(const M& value) {
  if constexpr (std::is_floating_point_v<M>) {
    return listingReal(value);
  } else if constexpr (detail::kIsNumber<M>) {
    return listingText(detail::integerOf(value));
  } else if constexpr (detail::kIsText<M>) {
    return detail::textPtr(value);
  } else if constexpr (std::is_same_v<M, AcGePoint2d>) {
    const double xy[2] = {value.x, value.y};
    return listingPoint(xy, 2);
  } else if constexpr (std::is_same_v<M, AcGePoint3d> || std::is_same_v<M, AcGeVector3d>) {
    const double xyz[3] = {value.x, value.y, value.z};
    return listingPoint(xyz, 3);
  } else if constexpr (std::is_same_v<M, AcGeVector2d>) {
    const double xy[2] = {value.x, value.y};
    return listingPoint(xy, 2);
  } else if constexpr (detail::Chunk<M>) {
    return listingBytes(value.binary());
  } else if constexpr (detail::kIsId<M>) {
    return listingId(value);
  } else {
    static_assert(sizeof(M) == 0, "no listing form for this member type");
  }
}

// A narrow text (ANSI code page, or UTF-8 as Item::Utf8String) as the wide
// text it converts to. A failed UTF-8 read keeps the member.
inline void writeDwg(AcDbDwgFiler& filer, Item item, const std::string& value) {
  if (item == Item::Utf8String) {
    filer.writeString(AcString(value.c_str(), AcString::Utf8));
    return;
  }
  writeDwg(filer, item, detail::wideOf(value));
}
inline void readDwg(AcDbDwgFiler& filer, Item item, std::string& member) {
  if (item == Item::Utf8String) {
    AcString text;
    if (filer.readString(text) == Acad::eOk && filer.filerStatus() == Acad::eOk) member = text.utf8Ptr();
    return;
  }
  CString wide;
  readDwg(filer, item, wide);
  member = detail::narrowOf(wide);
}
inline void writeDxf(AcDbDxfFiler& filer, Group group, const std::string& value) {
  if (group.item == Item::Utf8String) {
    filer.writeString(group.code, AcString(value.c_str(), AcString::Utf8));
    return;
  }
  writeDxf(filer, group, detail::wideOf(value));
}
inline bool takeDxf(AcDbDxfFiler& filer, const resbuf& item, std::string& member) {
  CString wide;
  if (!takeDxf(filer, item, wide)) return false;
  member = detail::narrowOf(wide);
  return true;
}
// A group's text into a std::string held in UTF-8.
inline bool takeDxfUtf8(AcDbDxfFiler& filer, const resbuf& item, std::string& member) {
  std::wstring wide;
  if (!takeDxf(filer, item, wide)) return false;
  member = vlt::host::wideToUtf8(wide);
  return true;
}
inline bool takePositional(AcDbDxfFiler& filer, const resbuf& item, Item as, std::string& member) {
  return as == Item::Utf8String ? takeDxfUtf8(filer, item, member) : takeDxf(filer, item, member);
}
inline std::wstring listingTextOf(const std::string& value) { return vlt::host::ansiToWide(value); }

// Reads one binary item of `item` into `member` only when the read succeeds:
// true with the member set, false with the member kept as it was (the
// filer's status tells why). For the readers of a class's own steps that go
// on after an item fails.
template <class M>
bool readDwgKeeping(AcDbDwgFiler& filer, Item item, M& member) {
  M read{};
  readDwg(filer, item, read);
  if (filer.filerStatus() != Acad::eOk) return false;
  member = std::move(read);
  return true;
}

}  // namespace vlt::kit

