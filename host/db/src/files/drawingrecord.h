#pragma once
// The frame of one object record in a drawing file's object section: the
// object's handle, class, owner, where its base part begins, its fields,
// its references and its graphics.
//
// Formats 1 to 3, little-endian: UInt64 handle, UInt32 class, UInt64 owner,
// UInt32 base part offset (from format 3 on), UInt32 field length and the
// fields, UInt32 reference count and each reference as UInt8 kind and UInt64
// handle, UInt32 graphics length and the graphics. The fields are in the
// filer's fixed encoding.
//
// Format 4, every number variable-length (filers/compactvalues.h): the
// handle as the signed difference from the record before's (zigzag), the
// class as index << 1 | fixed, the owner as the signed difference from the
// record before's owner, the base part offset, the field length and the
// fields, the reference count and each reference as (zigzag difference of
// its handle from the handle before it, the first from the owner) << 2 |
// kind (a difference too large for that: all its bits set, then the
// difference on its own), the graphics length and the graphics. The fields
// are in the compact encoding, or in the fixed one where `fixed` is set (a
// record a proxy kept from an older drawing).
//
// Format 5 as format 4, but for the graphics: their length is stored << 1
// | packed; packed graphics are their unpacked length and then the raw
// deflate stream of the bytes (libdeflate), the length counting both.
// Graphics are packed where that makes them smaller.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "db/binarydwgfiler.h"
#include "filers/compactvalues.h"

namespace vlt::host {

inline constexpr std::uint32_t kFirstCompactFormat = 4;
inline constexpr std::uint32_t kFirstPackedGraphicsFormat = 5;

struct RecordFrame {
  std::uint64_t handle = 0;
  std::uint32_t classIndex = 0;
  std::uint64_t owner = 0;
  std::uint32_t baseOffset = 0;
  FilerEncoding encoding = FilerEncoding::kFixed;
  std::span<const std::uint8_t> fields;
  // As the file holds them: packed when `graphicsSize` is not 0 (their
  // unpacked size), else the graphics themselves.
  std::span<const std::uint8_t> graphics;
  std::uint64_t graphicsSize = 0;
};

// Graphics packed as a frame of format 5 holds them, when that is smaller
// than they are; empty otherwise.
std::vector<std::uint8_t> packGraphics(std::span<const std::uint8_t> graphics);
// The graphics of a frame, unpacked where they are packed; false (and none)
// when the packed bytes do not unpack to the size the frame gives.
bool unpackGraphics(const RecordFrame& frame, std::vector<std::uint8_t>& graphics);

// Appends the frames of a format-5 object section to `out` (the graphics
// packed where that makes them smaller).
class RecordFrameWriter {
 public:
  explicit RecordFrameWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // References to null or erased objects are written as none.
  void append(const RecordFrame& frame, const std::vector<DwgReference>& references);

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t handle_ = 0;
  std::uint64_t owner_ = 0;
};

inline constexpr std::uint64_t kReferenceEscape = (std::uint64_t{1} << 62) - 1;

// The fewest bytes a record takes in an object section of `format`.
constexpr std::size_t smallestRecord(std::uint32_t format) {
  return format >= kFirstCompactFormat ? 7 : 8 + 4 + 8 + 4 + 4 + 4;
}

// Takes frames one by one from a cursor over an object section of the
// given format: `take(T&)` for little-endian values, `number(bits, v)` for
// variable-length ones, `skip(count, fromMark)` and `marked(fromMark,
// count)` for the bytes of the fields and graphics (valid until the next
// frame), `left()`.
class RecordFrameReader {
 public:
  explicit RecordFrameReader(std::uint32_t format) : format_(format) {}

  // Takes the next frame; each reference's handle becomes an id through
  // `idOf`. Gives what is wrong with the record, or null.
  template <class Cursor, class IdOf>
  const wchar_t* next(Cursor& f, RecordFrame& frame, std::vector<DwgReference>& refs, IdOf&& idOf);

 private:
  template <class Cursor, typename T>
  bool length(Cursor& f, T& value) {
    if (format_ < kFirstCompactFormat) return f.take(value);
    std::uint64_t v = 0;
    if (!f.number(8 * sizeof(T), v)) return false;
    value = static_cast<T>(v);
    return true;
  }

  std::uint32_t format_;
  std::uint64_t handle_ = 0;
  std::uint64_t owner_ = 0;
};

template <class Cursor, class IdOf>
const wchar_t* RecordFrameReader::next(Cursor& f, RecordFrame& frame, std::vector<DwgReference>& refs, IdOf&& idOf) {
  frame = RecordFrame();
  const bool compact = format_ >= kFirstCompactFormat;
  if (compact) {
    std::uint64_t handle = 0, cls = 0, owner = 0;
    if (!f.number(64, handle) || !f.number(33, cls) || !f.number(64, owner)) return L"is cut short";
    handle_ += compact::unzigzag(handle);
    owner_ += compact::unzigzag(owner);
    frame.handle = handle_;
    frame.owner = owner_;
    frame.classIndex = static_cast<std::uint32_t>(cls >> 1);
    frame.encoding = (cls & 1) != 0 ? FilerEncoding::kFixed : FilerEncoding::kCompact;
  } else if (!f.take(frame.handle) || !f.take(frame.classIndex) || !f.take(frame.owner)) {
    return L"is cut short";
  }
  std::uint32_t fieldLength = 0;
  if ((format_ >= 3 && !length(f, frame.baseOffset)) || !length(f, fieldLength)) return L"is cut short";
  if (fieldLength > f.left()) return L"is longer than the data";
  if (frame.baseOffset > fieldLength) return L"has its base part beyond its data";
  std::size_t fieldsAt = 0;
  std::uint32_t refCount = 0;
  if (!f.skip(fieldLength, fieldsAt) || !length(f, refCount)) return L"is cut short";
  if (refCount > f.left() / (compact ? 1 : 9)) return L"counts more references than it holds";
  // Most records hold as many references as the one before: the list is
  // only written over then.
  if (refs.size() != refCount) refs.resize(refCount);
  std::uint64_t previous = frame.owner;
  for (DwgReference& ref : refs) {
    std::uint8_t kind = 0;
    std::uint64_t target = 0;
    if (compact) {
      std::uint64_t word = 0;
      if (!f.number(64, word)) return L"is cut short";
      kind = static_cast<std::uint8_t>(word & 3);
      std::uint64_t difference = word >> 2;
      if (difference == kReferenceEscape && !f.number(64, difference)) return L"is cut short";
      previous += compact::unzigzag(difference);
      target = previous;
    } else {
      if (!f.take(kind) || !f.take(target)) return L"is cut short";
      if (kind > 3) return L"holds a reference of an unknown kind";
    }
    ref.kind = static_cast<ReferenceKind>(kind);
    ref.id = idOf(target);
  }
  std::uint32_t graphicsLength = 0;
  std::size_t graphicsAt = 0;
  if (format_ >= kFirstPackedGraphicsFormat) {
    std::uint64_t word = 0;
    if (!f.number(33, word)) return L"is cut short";
    graphicsLength = static_cast<std::uint32_t>(word >> 1);
    if ((word & 1) != 0) {
      std::uint64_t size = 0;
      const std::size_t before = f.left();
      if (!f.number(64, size)) return L"is cut short";
      const std::size_t sizeBytes = before - f.left();
      if (sizeBytes > graphicsLength) return L"has packed graphics longer than their block";
      graphicsLength -= static_cast<std::uint32_t>(sizeBytes);
      // Deflate packs at most 1032 to 1.
      if (size == 0 || size > std::uint64_t{graphicsLength} * 1032 + 64 || size > (std::uint64_t{1} << 32))
        return L"gives packed graphics a size they cannot have";
      frame.graphicsSize = size;
    }
  } else if (!length(f, graphicsLength)) {
    return L"is cut short";
  }
  if (graphicsLength > f.left()) return L"is longer than the data";
  if (!f.skip(graphicsLength, graphicsAt)) return L"is cut short";
  frame.fields = f.marked(fieldsAt, fieldLength);
  frame.graphics = f.marked(graphicsAt, graphicsLength);
  return nullptr;
}

}  // namespace vlt::host
