#pragma once
// The host's binary DWG filer: values in a byte buffer (in the fixed or
// the compact encoding) and the object references beside it.
#include "core/acstring.h"
#include "db/dbid.h"
#include "db/dwgfiler.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <typeinfo>
#include <optional>
#include <vector>

namespace vlt::host {

// The four kinds of object reference, as the filer records them.
enum class ReferenceKind : std::uint8_t {
  kSoftPointer = 0,
  kHardPointer = 1,
  kSoftOwnership = 2,
  kHardOwnership = 3,
};

// One reference written through the filer. The bytes hold the index of the
// reference in the filer's list (or kNullReference for a null id), so that
// drawing files and cloning translate the ids without touching the bytes.
struct DwgReference {
  ReferenceKind kind = ReferenceKind::kSoftPointer;
  AcDbObjectId id;
  friend bool operator==(const DwgReference&, const DwgReference&) = default;
};

inline constexpr std::uint32_t kNullReference = 0xFFFFFFFFu;

// How a filer lays out its values.
// - kFixed: each number in the bytes of its type, little-endian; reals and
//   the coordinates of points as eight bytes; texts as a 32-bit count
//   (kNullReference for a null text) and UTF-16 code units; references as
//   32-bit indices; binary chunks with a 32-bit length. Undo, copies and
//   the DXF forms of records use it; so did drawing files before format 4.
// - kCompact: the records of drawing files from format 4 on. Integers of 16
//   bits and more as variable-length numbers (seven bits a byte, signed
//   and unsigned alike by their signed value, small magnitudes shortest);
//   8-bit integers and bools as one byte; reals and each coordinate in the
//   shortest of four forms (zero: no bytes; m / 10^k with k < 8 as one
//   number; a single-precision value; eight bytes), the forms of a point's
//   coordinates together in one leading byte; texts as one number (0 for a
//   null text, else 1 + (units << 1 | wide)) and then one byte a character
//   when every character is below 256, else UTF-16 code units; references
//   as one number, 0 for none, else the index + 1. Every value takes at
//   least one byte. Raw bytes (readBytes/writeBytes) are the same in both.
enum class FilerEncoding : std::uint8_t { kFixed, kCompact };

// Every write goes to the current position (overwriting or extending the
// data) and moves it on; every read takes the bytes at the position. A read
// that needs more bytes than are left, a text or chunk length larger than
// the data left, or a reference index outside the list fails: the output
// gets its zero value (empty text, null id, null buffer), the position goes
// to the end of the data and the filer status becomes eInvalidInput; it
// stays until reset. Nothing is ever read outside the buffer.
//
// A filer may also read bytes it does not own, in place (a record inside a
// drawing file being read, an undo snapshot): nothing is copied, and the
// bytes must stay while the filer reads them. A write to such a filer
// first copies them into a buffer of its own.
class BinaryDwgFiler : public AcDbDwgFiler {
 public:
  explicit BinaryDwgFiler(AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* database = nullptr);
  // A filer positioned at the start of the given data, for reading.
  BinaryDwgFiler(std::vector<std::uint8_t> data, std::vector<DwgReference> references,
                 AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* database = nullptr);
  // A filer positioned at the start of bytes it reads in place.
  BinaryDwgFiler(std::span<const std::uint8_t> borrowed, std::vector<DwgReference> references,
                 AcDb::FilerType type = AcDb::kFileFiler, AcDbDatabase* database = nullptr);

  // The filer's own buffer; a filer reading in place copies its bytes into
  // it first (bytes() does not).
  const std::vector<std::uint8_t>& data() const;
  // The bytes the filer reads and writes, its own or borrowed.
  std::span<const std::uint8_t> bytes() const { return {base(), size()}; }
  // How many bytes lie after the position.
  std::size_t bytesLeft() const { return left(); }
  const std::vector<DwgReference>& references() const { return references_; }
  std::vector<DwgReference>& references() { return references_; }
  // Replaces the data and references and goes back to the start.
  void reset(std::vector<std::uint8_t> data, std::vector<DwgReference> references);
  // Reads `borrowed` in place from its start, with these references.
  void borrow(std::span<const std::uint8_t> borrowed, std::vector<DwgReference> references);
  // Empties the filer and resets its status.
  void clear();
  void rewind() { position_ = 0; }
  bool atEnd() const { return position_ >= size(); }

  // Where the host's own part of the record (the object's base part)
  // begins: the size of the data when the first object base part was
  // written into the filer. Most classes write it first (0); a class that
  // files a field of its own before it moves it on. Unset until then;
  // cleared with the data.
  void noteBasePart();
  std::optional<std::uint32_t> basePartOffset() const { return basePartOffset_; }

  void setFilerType(AcDb::FilerType type) { type_ = type; }
  void setDatabase(AcDbDatabase* database) { database_ = database; }
  void setDwgVersion(AcDb::AcDbDwgVersion version, AcDb::MaintenanceReleaseVersion maintenance);
  // The version of the host's drawing format the bytes come from, for
  // records whose later fields older drawings lack; 0 (the default) for
  // the current format.
  void setFormatVersion(std::uint32_t version) { formatVersion_ = version; }
  std::uint32_t formatVersion() const { return formatVersion_; }
  // The layout of the values (kFixed unless set); kept through clear() and
  // reset().
  void setEncoding(FilerEncoding encoding) { encoding_ = encoding; }
  FilerEncoding encoding() const { return encoding_; }
  // Whether `count` items of `fixedSize` bytes each in the fixed encoding
  // may lie in the data left: the bound a reader puts on a count before it
  // makes room for what it counts. In the compact encoding an item may be
  // a single byte.
  bool mayHold(std::uint64_t count, std::uint64_t fixedSize) const {
    const std::uint64_t each = encoding_ == FilerEncoding::kCompact || fixedSize == 0 ? 1 : fixedSize;
    return count <= left() / each;
  }

  AcDb::FilerType filerType() const override { return type_; }
  AcDbDatabase* database() const override { return database_; }
  Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                               AcDb::MaintenanceReleaseVersion& maintenance) const override;
  bool usesReferences() const override { return true; }

  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;

  Acad::ErrorStatus readString(ACHAR** text) override;
  Acad::ErrorStatus writeString(const ACHAR* text) override;
  Acad::ErrorStatus readString(AcString& text) override;
  Acad::ErrorStatus writeString(const AcString& text) override;

  Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
  Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
  // A binary chunk read as readBChunk reads it (the same bytes taken, the
  // same checks and status), its bytes seen where they lie instead of
  // copied into a buffer of their own: the view holds until the filer's
  // data changes. An empty view for an empty chunk or a failed read.
  Acad::ErrorStatus readBChunkInPlace(std::span<const std::uint8_t>& bytes);

  Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;

  Acad::ErrorStatus readInt64(Adesk::Int64* value) override;
  Acad::ErrorStatus writeInt64(Adesk::Int64 value) override;
  Acad::ErrorStatus readInt32(Adesk::Int32* value) override;
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) override;
  Acad::ErrorStatus readInt16(Adesk::Int16* value) override;
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) override;
  Acad::ErrorStatus readInt8(Adesk::Int8* value) override;
  Acad::ErrorStatus writeInt8(Adesk::Int8 value) override;
  Acad::ErrorStatus readUInt64(Adesk::UInt64* value) override;
  Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) override;
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value) override;
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) override;
  Acad::ErrorStatus readUInt16(Adesk::UInt16* value) override;
  Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) override;
  Acad::ErrorStatus readUInt8(Adesk::UInt8* value) override;
  Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) override;

  Acad::ErrorStatus readBoolean(Adesk::Boolean* value) override;
  Acad::ErrorStatus writeBoolean(Adesk::Boolean value) override;
  Acad::ErrorStatus readBool(bool* value) override;
  Acad::ErrorStatus writeBool(bool value) override;

  Acad::ErrorStatus readDouble(double* value) override;
  Acad::ErrorStatus writeDouble(double value) override;
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value) override;
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) override;
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value) override;
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) override;
  Acad::ErrorStatus readVector2d(AcGeVector2d* value) override;
  Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) override;
  Acad::ErrorStatus readVector3d(AcGeVector3d* value) override;
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) override;
  Acad::ErrorStatus readScale3d(AcGeScale3d* value) override;
  Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) override;

  Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus readAddress(void** address) override;
  Acad::ErrorStatus writeAddress(const void* address) override;

  Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override;
  Adesk::Int64 tell() const override { return static_cast<Adesk::Int64>(position_); }

  // The text forms underneath the string calls; `isNull` tells a null text
  // from an empty one.
  Acad::ErrorStatus writeWide(const wchar_t* text, std::size_t length, bool isNull);
  Acad::ErrorStatus readWide(std::wstring& text, bool& isNull);
  // A text the record holds as one byte a character (the compact
  // encoding's narrow form), read as those bytes into `text` without a wide
  // copy; false, reading nothing and changing no status, for a text held in
  // any other form (null, UTF-16 units, the fixed encoding, or cut short),
  // which readString then reads.
  bool readByteText(std::string& text);
  // Reals and the coordinates of points, vectors and scales (`count` of
  // them, one to three) in the filer's encoding.
  Acad::ErrorStatus writeReals(const double* values, int count);
  Acad::ErrorStatus readReals(double* values, int count);
  // `count` reals each filed on its own, as that many readDouble calls
  // read them (the same bytes taken, values and status), in one call: the
  // geometry values filed a coordinate at a time.
  Acad::ErrorStatus readLoneReals(double* values, int count);

  // The fields every entity's record holds after the object's base part,
  // in the order it files them.
  struct EntityFields {
    AcDbObjectId layer;
    std::uint32_t color = 0;
    AcString colorName;
    AcString bookName;
    AcDbObjectId linetype;
    double linetypeScale = 1.0;
    std::int16_t lineWeight = 0;
    std::int16_t visibility = 0;
    std::uint32_t transparency = 0;
    AcDbObjectId plotStyle;
    AcDbObjectId material;
  };
  // Reads them as the calls one by one read them (the same bytes taken,
  // values and status), in one call. The common record (compact, no colour
  // or book name, every field well formed) is decoded in place; any other
  // goes through the readers one by one.
  Acad::ErrorStatus readEntityFields(EntityFields& fields);

 private:
  Acad::ErrorStatus put(const void* bytes, std::size_t count);
  Acad::ErrorStatus take(void* bytes, std::size_t count);
  Acad::ErrorStatus fail();
  const std::uint8_t* base() const { return borrowed_ ? view_.data() : data_.data(); }
  std::size_t size() const { return borrowed_ ? view_.size() : data_.size(); }
  std::size_t left() const { return position_ < size() ? size() - position_ : 0; }
  // Copies borrowed bytes into the filer's own buffer.
  void own() const;
  Acad::ErrorStatus writeReference(ReferenceKind kind, const AcDbObjectId& id);
  Acad::ErrorStatus readReference(ReferenceKind kind, AcDbObjectId& id);
  template <class T>
  Acad::ErrorStatus putValue(T value);
  template <class T>
  Acad::ErrorStatus takeValue(T* value);
  // The compact forms.
  template <class T>
  Acad::ErrorStatus putCompact(T value);
  template <class T>
  Acad::ErrorStatus takeCompact(T* value);
  Acad::ErrorStatus putNumber(std::uint64_t value);
  Acad::ErrorStatus writeCompactText(const wchar_t* text, std::size_t length, bool isNull);
  Acad::ErrorStatus readCompactText(std::wstring& text, bool& isNull);
  // readString of a text that is not one of the short common ones.
  [[gnu::noinline]] Acad::ErrorStatus readWholeString(AcString& text);
  bool takeNumber(unsigned bits, std::uint64_t& value);
  [[gnu::noinline]] bool takeLongerNumber(unsigned bits, std::uint64_t& value);

  mutable std::vector<std::uint8_t> data_;
  mutable std::span<const std::uint8_t> view_;
  mutable bool borrowed_ = false;
  std::vector<DwgReference> references_;
  std::size_t position_ = 0;
  AcDb::FilerType type_ = AcDb::kFileFiler;
  AcDbDatabase* database_ = nullptr;
  AcDb::AcDbDwgVersion version_ = AcDb::kDHL_CURRENT;
  AcDb::MaintenanceReleaseVersion maintenance_ = AcDb::kMReleaseCurrent;
  std::uint32_t formatVersion_ = 0;
  FilerEncoding encoding_ = FilerEncoding::kFixed;
  std::optional<std::uint32_t> basePartOffset_;
};

// The filer as the binary one, or null when it is another. A filer of the
// class itself (every drawing, undo and clone filer) is told by its type
// alone, without the search of a cast through the hierarchy.
inline const BinaryDwgFiler* binaryFilerOf(const AcDbDwgFiler& filer) {
  if (typeid(filer) == typeid(BinaryDwgFiler)) return static_cast<const BinaryDwgFiler*>(&filer);
  return dynamic_cast<const BinaryDwgFiler*>(&filer);
}
inline BinaryDwgFiler* binaryFilerOf(AcDbDwgFiler& filer) {
  return const_cast<BinaryDwgFiler*>(binaryFilerOf(static_cast<const AcDbDwgFiler&>(filer)));
}

}  // namespace vlt::host
