/*
 * Gives objects one abstract channel for filing their fields, so the same dwgOutFields and
 * dwgInFields code can serve a drawing file, an undo record or a copy, depending on the concrete
 * filer passed in. Nearly all item calls are pure virtual; the base keeps a status and supplies
 * overloaded shorthands that forward to the virtual calls by argument type. Data is read back by
 * position, so the reading side has to repeat the writing side's calls in the same order and with
 * the same types. An object may branch on the filer kind or the format version, and both sides
 * then have to branch alike.
 */
#pragma once
// The binary filer interface through which objects write and read their
// fields (files, undo, copies, cloning), the filer kinds and the drawing
// format versions.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "rx/rxclass.h"

// Forward declarations are enough here because the signatures, the inline shorthands included, use
// these types through pointers and references alone. A source file that creates or looks into such
// a value has to include that type's own header.
class AcString;
class AcGePoint2d;
class AcGePoint3d;
class AcGeVector2d;
class AcGeVector3d;
class AcGeScale3d;
class AcDbDatabase;
class AcDbHandle;
class AcDbObjectId;
class AcDbSoftPointerId;
class AcDbHardPointerId;
class AcDbSoftOwnershipId;
class AcDbHardOwnershipId;
class AcDbAuditInfo;
struct ads_binary;

namespace AcDb {

// What a filer is used for. Objects may file differently for some kinds
// (for example skip derived data in undo records); the values are fixed.
enum FilerType {
  kFileFiler = 0,
  kCopyFiler = 1,
  kUndoFiler = 2,
  kBagFiler = 3,
  kIdXlateFiler = 4,
  kPageFiler = 5,
  kDeepCloneFiler = 6,
  kIdFiler = 7,
  kPurgeFiler = 8,
  kWblockCloneFiler = 9,
};

// Drawing format versions, in the host's numbering. Versions below
// kDHL_1021 store 8-bit texts; kDHL_1012 and below are the R12 format.
enum AcDbDwgVersion {
  // Compare versions by these values, not by the digits in the names: kDHL_1500 (22) comes before
  // kDHL_1015 (23), and kDHL_2100a (26) is still below kDHL_1021 (27), so it falls under the 8-bit
  // text rule.
  kDHL_MC0_0 = 0,
  kDHL_AC1_2 = 1,
  kDHL_AC1_40 = 2,
  kDHL_AC1_50 = 3,
  kDHL_AC2_20 = 4,
  kDHL_AC2_10 = 5,
  kDHL_AC2_21 = 6,
  kDHL_AC2_22 = 7,
  kDHL_1001 = 8,
  kDHL_1002 = 9,
  kDHL_1003 = 10,
  kDHL_1004 = 11,
  kDHL_1005 = 12,
  kDHL_1006 = 13,
  kDHL_1007 = 14,
  kDHL_1008 = 15,
  kDHL_1009 = 16,
  kDHL_1010 = 17,
  kDHL_1011 = 18,
  kDHL_1012 = 19,
  kDHL_1013 = 20,
  kDHL_1014 = 21,
  kDHL_1500 = 22,
  kDHL_1015 = 23,
  kDHL_1800a = 24,
  kDHL_1800 = 25,
  kDHL_2100a = 26,
  kDHL_1021 = 27,
  kDHL_2400a = 28,
  kDHL_1024 = 29,
  kDHL_2700a = 30,
  kDHL_1027 = 31,
  kDHL_3200a = 32,
  kDHL_1032 = 33,
  // A version added after kDHL_1032 takes effect as the newest when this alias is moved to it.
  // kDHL_CURRENT follows, and with it the default version of writeDxf in db/drawingfile.h.
  kDHL_Newest = kDHL_1032,
  kDHL_CURRENT = kDHL_Newest,
  // The two values from here on are larger than every real version, so a test such as version >=
  // kDHL_1021 is also true for kDHL_Unknown. Code that may meet an unknown version has to check
  // for it before comparing.
  kDHL_Unknown = 32766,
  kDHL_Max = 32767,
};

// Goes with a drawing version as its finer step; dwgVersion gives both together. The named values
// leave gaps, but the enum can hold the numbers between them, such as 8, so a switch over the
// names needs a default branch. As with the drawing versions, the unknown value is above the
// newest one.
enum MaintenanceReleaseVersion {
  kMRelease0 = 0,
  kMRelease1 = 1,
  kMRelease7 = 7,
  kMReleaseNewest = 126,
  kMReleaseCurrent = kMReleaseNewest,
  kMReleaseUnknown = 32766,
  kMReleaseMax = 32767,
};

}  // namespace AcDb

// The binary filer. Every read and write returns a status; a failed read
// leaves a defined value (zero, empty, null) in its output and records the
// failure in the filer status, which stays until reset.
class AcDbDwgFiler : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDwgFiler);

  AcDbDwgFiler();
  // Copying is ruled out: a copy would have its own status_, and a failure recorded in one filer
  // would not show in the other. Hand filers on by pointer or reference.
  AcDbDwgFiler(const AcDbDwgFiler&) = delete;
  AcDbDwgFiler& operator=(const AcDbDwgFiler&) = delete;
  ~AcDbDwgFiler() override = default;

  // Since a failure stays recorded, an object can read a run of fields and check this once at the
  // end. A value that steers further work, such as a count, is better checked at once: a failed
  // read leaves zero, which looks the same as a genuine count of zero.
  virtual Acad::ErrorStatus filerStatus() const;
  // A field skipped for one kind on writing must be skipped for that kind on reading too;
  // otherwise each later read takes the item before the one it expects.
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus status);
  virtual void resetFilerStatus();

  // The four kinds of reference are separate items, and a drawing record keeps the kind beside the
  // handle. Changing the kind a field is written with therefore changes the record, and the
  // matching read has to change with it.
  virtual Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) = 0;
  virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) = 0;
  virtual Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) = 0;
  virtual Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) = 0;
  virtual Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) = 0;
  virtual Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) = 0;

  // Strings. The ACHAR** form hands out a buffer the caller frees with
  // acutDelBuffer (or acdbFree); a null string reads back as null.
  virtual Acad::ErrorStatus readString(ACHAR** text) = 0;
  virtual Acad::ErrorStatus writeString(const ACHAR* text) = 0;
  // Fills the caller's string, so there is no buffer to free, unlike the ACHAR** form.
  virtual Acad::ErrorStatus readString(AcString& text) = 0;
  virtual Acad::ErrorStatus writeString(const AcString& text) = 0;

  // A binary chunk; the buffer handed out on read is the caller's to free.
  virtual Acad::ErrorStatus readBChunk(ads_binary* chunk) = 0;
  virtual Acad::ErrorStatus writeBChunk(const ads_binary& chunk) = 0;

  virtual Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) = 0;

  virtual Acad::ErrorStatus readInt64(Adesk::Int64* value) = 0;
  virtual Acad::ErrorStatus writeInt64(Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
  virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
  virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus readInt8(Adesk::Int8* value) = 0;
  virtual Acad::ErrorStatus writeInt8(Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus readUInt64(Adesk::UInt64* value) = 0;
  virtual Acad::ErrorStatus writeUInt64(Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
  virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus readUInt16(Adesk::UInt16* value) = 0;
  virtual Acad::ErrorStatus writeUInt16(Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus readUInt8(Adesk::UInt8* value) = 0;
  virtual Acad::ErrorStatus writeUInt8(Adesk::UInt8 value) = 0;

  // The 32-bit Boolean and the one-byte bool are different items.
  virtual Acad::ErrorStatus readBoolean(Adesk::Boolean* value) = 0;
  virtual Acad::ErrorStatus writeBoolean(Adesk::Boolean value) = 0;
  virtual Acad::ErrorStatus readBool(bool* value) = 0;
  virtual Acad::ErrorStatus writeBool(bool value) = 0;

  virtual Acad::ErrorStatus readDouble(double* value) = 0;
  virtual Acad::ErrorStatus writeDouble(double value) = 0;
  virtual Acad::ErrorStatus readPoint2d(AcGePoint2d* value) = 0;
  virtual Acad::ErrorStatus writePoint2d(const AcGePoint2d& value) = 0;
  virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
  virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
  virtual Acad::ErrorStatus readVector2d(AcGeVector2d* value) = 0;
  virtual Acad::ErrorStatus writeVector2d(const AcGeVector2d& value) = 0;
  virtual Acad::ErrorStatus readVector3d(AcGeVector3d* value) = 0;
  virtual Acad::ErrorStatus writeVector3d(const AcGeVector3d& value) = 0;
  virtual Acad::ErrorStatus readScale3d(AcGeScale3d* value) = 0;
  virtual Acad::ErrorStatus writeScale3d(const AcGeScale3d& value) = 0;

  // A raw block of bytes without a length of its own.
  virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) = 0;
  // The reader must know the length beforehand, from a fixed size or from a count filed earlier.
  // To file 12 bytes of varying data, write the count 12 first, then the bytes; on reading, check
  // the count before sizing the buffer.
  virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) = 0;

  // A pointer value, for in-memory filers only.
  virtual Acad::ErrorStatus readAddress(void** address) = 0;
  virtual Acad::ErrorStatus writeAddress(const void* address) = 0;

  // Position in the filer's data: method 0 from the start, 1 from the
  // current position, 2 from the end.
  virtual Acad::ErrorStatus seek(Adesk::Int64 offset, int method) = 0;
  // The value can be given back to seek with method 0 to return to this place. If tell() gave 40
  // and the position is now 48, seek(40, 0) and seek(-8, 1) lead to the same position.
  virtual Adesk::Int64 tell() const = 0;

  // This call and the three after it are not pure, so a concrete filer that does not override them
  // answers with the base's version. Objects use the version given here to decide which fields a
  // record has.
  virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                                       AcDb::MaintenanceReleaseVersion& maintenance) const;
  virtual bool usesReferences() const;
  virtual AcDbAuditInfo* getAuditInfo() const;
  virtual AcDbDatabase* database() const;

  // Typed shorthands of the calls above.
  Acad::ErrorStatus readItem(AcDbHardOwnershipId* v) { return readHardOwnershipId(v); }
  // The overload follows from the declared type of the argument, so changing a member from
  // Adesk::Int16 to Adesk::Int32 silently changes the item filed. Cast constants to the intended
  // type, and read into a variable of the type that was written.
  Acad::ErrorStatus writeItem(const AcDbHardOwnershipId& v) { return writeHardOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbSoftOwnershipId* v) { return readSoftOwnershipId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftOwnershipId& v) { return writeSoftOwnershipId(v); }
  Acad::ErrorStatus readItem(AcDbHardPointerId* v) { return readHardPointerId(v); }
  Acad::ErrorStatus writeItem(const AcDbHardPointerId& v) { return writeHardPointerId(v); }
  Acad::ErrorStatus readItem(AcDbSoftPointerId* v) { return readSoftPointerId(v); }
  Acad::ErrorStatus writeItem(const AcDbSoftPointerId& v) { return writeSoftPointerId(v); }
  Acad::ErrorStatus readItem(ACHAR** v) { return readString(v); }
  // A null pointer is a valid text here. Reading it back through the ACHAR** overload hands out a
  // buffer under the same ownership rule as readString.
  Acad::ErrorStatus writeItem(const ACHAR* v) { return writeString(v); }
  Acad::ErrorStatus readItem(AcString& v) { return readString(v); }
  Acad::ErrorStatus writeItem(const AcString& v) { return writeString(v); }
  Acad::ErrorStatus readItem(ads_binary* v) { return readBChunk(v); }
  Acad::ErrorStatus writeItem(const ads_binary& v) { return writeBChunk(v); }
  Acad::ErrorStatus readItem(AcDbHandle* v) { return readAcDbHandle(v); }
  Acad::ErrorStatus writeItem(const AcDbHandle& v) { return writeAcDbHandle(v); }
  Acad::ErrorStatus readItem(Adesk::Int64* v) { return readInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::Int64 v) { return writeInt64(v); }
  Acad::ErrorStatus readItem(Adesk::Int32* v) { return readInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::Int32 v) { return writeInt32(v); }
  Acad::ErrorStatus readItem(Adesk::Int16* v) { return readInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::Int16 v) { return writeInt16(v); }
  Acad::ErrorStatus readItem(Adesk::Int8* v) { return readInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::Int8 v) { return writeInt8(v); }
  Acad::ErrorStatus readItem(Adesk::UInt64* v) { return readUInt64(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt64 v) { return writeUInt64(v); }
  Acad::ErrorStatus readItem(Adesk::UInt32* v) { return readUInt32(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt32 v) { return writeUInt32(v); }
  Acad::ErrorStatus readItem(Adesk::UInt16* v) { return readUInt16(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt16 v) { return writeUInt16(v); }
  Acad::ErrorStatus readItem(Adesk::UInt8* v) { return readUInt8(v); }
  Acad::ErrorStatus writeItem(Adesk::UInt8 v) { return writeUInt8(v); }
  // Stands for the one-byte item. No shorthand is declared for Adesk::Boolean, so call readBoolean
  // and writeBoolean by name for that item.
  Acad::ErrorStatus readItem(bool* v) { return readBool(v); }
  Acad::ErrorStatus writeItem(bool v) { return writeBool(v); }
  Acad::ErrorStatus readItem(double* v) { return readDouble(v); }
  Acad::ErrorStatus writeItem(double v) { return writeDouble(v); }
  Acad::ErrorStatus readItem(AcGePoint2d* v) { return readPoint2d(v); }
  Acad::ErrorStatus writeItem(const AcGePoint2d& v) { return writePoint2d(v); }
  Acad::ErrorStatus readItem(AcGePoint3d* v) { return readPoint3d(v); }
  Acad::ErrorStatus writeItem(const AcGePoint3d& v) { return writePoint3d(v); }
  Acad::ErrorStatus readItem(AcGeVector2d* v) { return readVector2d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector2d& v) { return writeVector2d(v); }
  Acad::ErrorStatus readItem(AcGeVector3d* v) { return readVector3d(v); }
  Acad::ErrorStatus writeItem(const AcGeVector3d& v) { return writeVector3d(v); }
  Acad::ErrorStatus readItem(AcGeScale3d* v) { return readScale3d(v); }
  Acad::ErrorStatus writeItem(const AcGeScale3d& v) { return writeScale3d(v); }
  Acad::ErrorStatus readItem(void* buffer, Adesk::UIntPtr length) { return readBytes(buffer, length); }
  // The second argument selects the raw-block form; the length is not filed with the bytes.
  Acad::ErrorStatus writeItem(const void* buffer, Adesk::UIntPtr length) { return writeBytes(buffer, length); }
  // Has no writing counterpart among the shorthands; write the pointer with writeAddress.
  Acad::ErrorStatus readItem(void** v) { return readAddress(v); }

 private:
  // Private, so derived filers record and clear failures through setFilerStatus and
  // resetFilerStatus.
  Acad::ErrorStatus status_ = Acad::eOk;
};
