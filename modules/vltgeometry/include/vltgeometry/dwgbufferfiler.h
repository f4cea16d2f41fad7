#pragma once
// A binary filer that writes nowhere: every value written stays in memory
// with its type, and reads hand the values back in the order written, each
// checking that the next value has the type it asks for. One object files
// itself out into it and another of its class files itself in from it (the
// hand-over of a segmented curve). A copy filer unless set otherwise.
#include "db/dwgfiler.h"
#include "vltmodulekit/fields/wholevaluefilers.h"

#include <boost/any.hpp>

#include <deque>

namespace vlt {

class DwgBufferFiler : public AcDbDwgFiler, public vlt::kit::WholeValueFiler {
 public:
  ACRX_DECLARE_MEMBERS(DwgBufferFiler);

  DwgBufferFiler();
  // The status, type and every value held (byte blocks copied).
  DwgBufferFiler(const DwgBufferFiler& other);
  ~DwgBufferFiler() override;

  void setFilerType(AcDb::FilerType type) { m_type = type; }

  Acad::ErrorStatus filerStatus() const override { return m_status; }
  AcDb::FilerType filerType() const override { return m_type; }
  void setFilerStatus(Acad::ErrorStatus status) override { m_status = status; }
  void resetFilerStatus() override { m_status = Acad::eOk; }

  // Reads: a null output is reported and gives eInvalidInput (nothing is
  // consumed); so does an empty filer. The front value of the asked type is
  // taken (readInt16 takes an unsigned 16-bit value too); a value of another
  // type is dropped, the output stays and the answer is eInvalidInput.
  Acad::ErrorStatus readHardOwnershipId(AcDbHardOwnershipId* id) override;
  Acad::ErrorStatus writeHardOwnershipId(const AcDbHardOwnershipId& id) override;
  Acad::ErrorStatus readSoftOwnershipId(AcDbSoftOwnershipId* id) override;
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbSoftOwnershipId& id) override;
  Acad::ErrorStatus readHardPointerId(AcDbHardPointerId* id) override;
  Acad::ErrorStatus writeHardPointerId(const AcDbHardPointerId& id) override;
  Acad::ErrorStatus readSoftPointerId(AcDbSoftPointerId* id) override;
  Acad::ErrorStatus writeSoftPointerId(const AcDbSoftPointerId& id) override;
  // The ACHAR** form always hands out a new text (empty after a failed
  // read), which the caller frees.
  Acad::ErrorStatus readString(ACHAR** text) override;
  Acad::ErrorStatus writeString(const ACHAR* text) override;
  Acad::ErrorStatus readString(AcString& text) override;
  Acad::ErrorStatus writeString(const AcString& text) override;
  // A block above 32767 bytes, which the chunk cannot describe, is taken
  // and refused: eInvalidInput, no buffer, length 0.
  Acad::ErrorStatus readBChunk(ads_binary* chunk) override;
  Acad::ErrorStatus writeBChunk(const ads_binary& chunk) override;
  Acad::ErrorStatus readAcDbHandle(AcDbHandle* handle) override;
  Acad::ErrorStatus writeAcDbHandle(const AcDbHandle& handle) override;
  // 64-bit integers do not travel: writes store nothing, reads leave
  // their output (both eOk).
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
  // The Boolean item with its whole word (readBoolean gives it as 0 or 1),
  // for a record that keeps a number in a Boolean field.
  Acad::ErrorStatus readBooleanWord(Adesk::Int32* value) override;
  Acad::ErrorStatus writeBooleanWord(Adesk::Int32 value) override;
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
  // Copies at most `length` bytes of the block read.
  Acad::ErrorStatus readBytes(void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UIntPtr length) override;
  Acad::ErrorStatus readAddress(void** address) override;
  Acad::ErrorStatus writeAddress(const void* address) override;
  // Not supported: reported, eNotImplementedYet, nothing moves.
  Acad::ErrorStatus seek(Adesk::Int64 offset, int method) override;
  // Reported; the number of values still held.
  Adesk::Int64 tell() const override;

 private:
  template <class T>
  Acad::ErrorStatus take(T* out);
  template <class T>
  Acad::ErrorStatus put(T value);

  Acad::ErrorStatus m_status = Acad::eOk;
  AcDb::FilerType m_type = AcDb::kCopyFiler;
  std::deque<boost::any> m_values;
};

}  // namespace vlt
