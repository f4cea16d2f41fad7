#pragma once
// The DXF filer interface: objects write their fields as (group code, value)
// items and read them back one item at a time into a result buffer.
#include "core/acad_status.h"
#include "core/adesk.h"
#include "db/dwgfiler.h"

#include <string>
#include "db/dxfcode.h"

struct resbuf;

// Group codes are plain integers so that callers may give a number or an
// AcDb::DxfCode. A typed write is accepted whatever the nominal type of its
// code and keeps its value whole (a 32-bit value under 70, a 16-bit value
// under 90); see readResBuf for what a reader then finds in the buffer.
class AcDbDxfFiler : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbDxfFiler);

  AcDbDxfFiler();
  AcDbDxfFiler(const AcDbDxfFiler&) = delete;
  AcDbDxfFiler& operator=(const AcDbDxfFiler&) = delete;
  ~AcDbDxfFiler() override = default;

  // Moves the read position back to the first item; 0 on success.
  virtual int rewindFiler() = 0;

  virtual Acad::ErrorStatus filerStatus() const;
  virtual AcDb::FilerType filerType() const = 0;
  virtual void setFilerStatus(Acad::ErrorStatus status);
  virtual void resetFilerStatus();

  // Records a failure with a message (Windows printf conventions: %s is a
  // wide string). Returns the status.
  virtual Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR* format, ...);
  virtual Acad::ErrorStatus setError(const ACHAR* format, ...);
  virtual const ACHAR* errorMessage() const;

  virtual Acad::ErrorStatus dwgVersion(AcDb::AcDbDwgVersion& version,
                                       AcDb::MaintenanceReleaseVersion& maintenance) const;
  // Significant digits of doubles written with kDfltPrec; 17 (the default)
  // writes the shortest text that reads back to the same double.
  virtual int precision() const;
  virtual void setPrecision(int digits);
  virtual AcDbDatabase* database() const;
  virtual bool includesDefaultValues() const;

  // Reading. readResBuf fills restype with the group code and the union
  // with the value. Integers of every width are stored sign-extended to 64
  // bits over the union, so rint, rlong and mnInt64 each show the value's
  // low 16, 32 and 64 bits, whatever width it was written with. Points and
  // vectors fill rpoint (z 0 for 2d values), ids fill rlname (turn them
  // back with acdbGetObjectId), chunks fill rbinary. Texts and chunk data
  // belong to the filer and stay valid until the filer is destroyed.
  // Reading past the object's last item (or the data's) fails with
  // eInvalidInput, records it in the filer status and leaves restype
  // kDxfInvalid with a zero value.
  virtual Acad::ErrorStatus readResBuf(resbuf* item) = 0;
  Acad::ErrorStatus readItem(resbuf* item) { return readResBuf(item); }
  // Makes the last item read the next one to be read again (once).
  virtual Acad::ErrorStatus pushBackItem() = 0;
  virtual bool atEOF() = 0;
  // True when the next item is the subclass marker (100) of that name; the
  // marker is then consumed. Otherwise nothing is consumed.
  virtual bool atSubclassData(const ACHAR* subclassName) = 0;
  // True when the next item starts extended data (1001); not consumed.
  virtual bool atExtendedData() = 0;
  // True when the object's items are all read.
  virtual bool atEndOfObject() = 0;
  // True when the next item starts an embedded object (101); consumed.
  virtual bool atEmbeddedObjectStart() = 0;

  // Writing.
  virtual Acad::ErrorStatus writeResBuf(const resbuf& item) = 0;
  virtual Acad::ErrorStatus writeObjectId(int code, const AcDbObjectId& id) = 0;
  virtual Acad::ErrorStatus writeString(int code, const ACHAR* text) = 0;
  virtual Acad::ErrorStatus writeString(int code, const AcString& text) = 0;
  virtual Acad::ErrorStatus writeBChunk(int code, const ads_binary& chunk) = 0;
  virtual Acad::ErrorStatus writeAcDbHandle(int code, const AcDbHandle& handle) = 0;
  virtual Acad::ErrorStatus writeInt64(int code, Adesk::Int64 value) = 0;
  virtual Acad::ErrorStatus writeInt32(int code, Adesk::Int32 value) = 0;
  virtual Acad::ErrorStatus writeInt16(int code, Adesk::Int16 value) = 0;
  virtual Acad::ErrorStatus writeInt8(int code, Adesk::Int8 value) = 0;
  virtual Acad::ErrorStatus writeUInt64(int code, Adesk::UInt64 value) = 0;
  virtual Acad::ErrorStatus writeUInt32(int code, Adesk::UInt32 value) = 0;
  virtual Acad::ErrorStatus writeUInt16(int code, Adesk::UInt16 value) = 0;
  virtual Acad::ErrorStatus writeUInt8(int code, Adesk::UInt8 value) = 0;
  virtual Acad::ErrorStatus writeBoolean(int code, Adesk::Boolean value) = 0;
  virtual Acad::ErrorStatus writeBool(int code, bool value) = 0;
  virtual Acad::ErrorStatus writeDouble(int code, double value, int prec = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writePoint2d(int code, const AcGePoint2d& value, int prec = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writePoint3d(int code, const AcGePoint3d& value, int prec = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeVector2d(int code, const AcGeVector2d& value, int prec = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeVector3d(int code, const AcGeVector3d& value, int prec = AcDb::kDfltPrec) = 0;
  virtual Acad::ErrorStatus writeScale3d(int code, const AcGeScale3d& value, int prec = AcDb::kDfltPrec) = 0;
  // Starts an embedded object (group 101 "Embedded Object").
  virtual Acad::ErrorStatus writeEmbeddedObjectStart() = 0;
  // Starts the extended data of the object being written.
  virtual Acad::ErrorStatus writeXDataStart() = 0;

  Acad::ErrorStatus writeBinaryChunk(int code, const ads_binary& chunk) { return writeBChunk(code, chunk); }

  // Typed shorthands of the calls above.
  Acad::ErrorStatus writeItem(const resbuf& v) { return writeResBuf(v); }
  Acad::ErrorStatus writeItem(int code, const AcDbObjectId& v) { return writeObjectId(code, v); }
  Acad::ErrorStatus writeItem(int code, const ACHAR* v) { return writeString(code, v); }
  Acad::ErrorStatus writeItem(int code, const AcString& v) { return writeString(code, v); }
  Acad::ErrorStatus writeItem(int code, const ads_binary& v) { return writeBChunk(code, v); }
  Acad::ErrorStatus writeItem(int code, const AcDbHandle& v) { return writeAcDbHandle(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int64 v) { return writeInt64(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int32 v) { return writeInt32(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int16 v) { return writeInt16(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::Int8 v) { return writeInt8(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::UInt64 v) { return writeUInt64(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::UInt32 v) { return writeUInt32(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::UInt16 v) { return writeUInt16(code, v); }
  Acad::ErrorStatus writeItem(int code, Adesk::UInt8 v) { return writeUInt8(code, v); }
  Acad::ErrorStatus writeItem(int code, bool v) { return writeBool(code, v); }
  Acad::ErrorStatus writeItem(int code, double v, int prec = AcDb::kDfltPrec) { return writeDouble(code, v, prec); }
  Acad::ErrorStatus writeItem(int code, const AcGePoint2d& v, int prec = AcDb::kDfltPrec) { return writePoint2d(code, v, prec); }
  Acad::ErrorStatus writeItem(int code, const AcGePoint3d& v, int prec = AcDb::kDfltPrec) { return writePoint3d(code, v, prec); }
  Acad::ErrorStatus writeItem(int code, const AcGeVector2d& v, int prec = AcDb::kDfltPrec) { return writeVector2d(code, v, prec); }
  Acad::ErrorStatus writeItem(int code, const AcGeVector3d& v, int prec = AcDb::kDfltPrec) { return writeVector3d(code, v, prec); }
  Acad::ErrorStatus writeItem(int code, const AcGeScale3d& v, int prec = AcDb::kDfltPrec) { return writeScale3d(code, v, prec); }

 private:
  Acad::ErrorStatus status_ = Acad::eOk;
  int precision_ = 17;
  std::wstring message_;
};
